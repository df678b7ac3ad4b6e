// The looping tune and the wave effects, over the audio ports.
#pragma once

#include <string>
#include <utility>

#include "platform/audio.h"

namespace orvane {

inline constexpr const char* TuneFile = "bgm.mid";

class Sound {
 public:
  Sound(Music& music, Waves& waves, std::string programDir)
      : music_(music), waves_(waves), programDir_(std::move(programDir)) {}

  // Opens a tune from the program's folder and plays it from the start.
  void StartTune(const std::string& file = TuneFile);
  // Stops and closes the tune; safe when nothing is open.
  void StopTune();
  // The loop: a tune that has played to its end starts again; nothing open, nothing sent.
  void RestartTuneIfEnded();
  // A wave effect from the working directory.
  void PlayEffect(const std::string& file) { waves_.Play(file); }

  const std::string& ProgramDir() const { return programDir_; }

 private:
  Music& music_;
  Waves& waves_;
  std::string programDir_;
};

}  // namespace orvane
