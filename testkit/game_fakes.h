// Every port of the game faked, for tests that drive the game object headless.
#pragma once

#include "flow/game.h"
#include "platform/fake/fakes.h"

namespace orvane {

struct GameFakes {
  RecordingCanvas canvas;
  FakeMusic music;
  FakeWaves waves;
  FakeShell shell;
  ScriptedDialogs dialogs;
  ManualClock clock;
  FakeBeep beep;
  FakeGameDisplay display;

  // The game keeps references: the fakes must outlive it.
  GamePorts Ports() { return {canvas, music, waves, shell, dialogs, clock, beep, display}; }
};

}  // namespace orvane
