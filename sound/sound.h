// The tune loop, the wave effects and opening documents, over the audio and shell ports.
#pragma once

#include <string>
#include <utility>

#include "platform/audio.h"
#include "platform/desktop.h"

namespace orvane {

class Sound {
 public:
  Sound(Music& music, Waves& waves, Shell& shell, std::string programDir)
      : music_(music), waves_(waves), shell_(shell), programDir_(std::move(programDir)) {}

  // Opens a tune from the program's folder and plays it from the start.
  void PlayMidi(const std::string& file);
  // Stops and closes the tune; safe when nothing is open.
  void StopMidi();
  // The loop check: a tune that has played to its end starts again; nothing open, nothing sent.
  void Timer2_Timer();
  // A wave effect from the working directory.
  void PlayWave(const std::string& file) { waves_.Play(file); }
  void ShellOpen(const std::string& target) { shell_.Open(target); }

  const std::string& ProgramDir() const { return programDir_; }

 private:
  Music& music_;
  Waves& waves_;
  Shell& shell_;
  std::string programDir_;
};

// Joins a folder and a file name with exactly one separator.
std::string JoinPath(const std::string& dir, const std::string& file);

}  // namespace orvane
