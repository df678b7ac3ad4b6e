// Every port of the game faked, for tests that drive the game object headless.
#pragma once

#include "files/blocking_wait_room.h"
#include "flow/game.h"
#include "platform/fake/fakes.h"
#include "platform/translator.h"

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
  SourceTexts texts;
  BlockingWaitRoom waits;

  // The game keeps references: the fakes must outlive it.
  GamePorts Ports() { return Ports(canvas, display); }
  // The same with a real canvas and display, for tests of the game's windows.
  GamePorts Ports(Canvas& realCanvas, GameDisplay& realDisplay) {
    return {realCanvas, music, waves, shell, dialogs, clock, beep, realDisplay, texts, waits};
  }
};

}  // namespace orvane
