// The looping tune and the wave effects, over the audio ports.
#pragma once

#include <string>
#include <utility>

#include "files/paths.h"
#include "platform/audio.h"

namespace orvane {

inline constexpr const char* TuneFile = "bgm.mid";

class Sound {
 public:
  // tuneFolder holds the tune; effectsFolder the effects (empty: the working directory).
  Sound(Music& music, Waves& waves, std::string tuneFolder, std::string effectsFolder = "")
      : music_(music), waves_(waves), tuneFolder_(std::move(tuneFolder)), effectsFolder_(std::move(effectsFolder)) {}

  // Opens the tune from the tune folder and plays it from the start; nothing while the music is off.
  void StartTune();
  // Stops and closes the tune; safe when nothing is open.
  void StopTune();
  // The loop: a tune that has played to its end starts again; nothing open, nothing sent.
  void RestartTuneIfEnded();
  // A wave effect from the effects folder; nothing while the effects are off.
  void PlayEffect(const std::string& file) {
    if (effectsOn_) waves_.Play(JoinPath(effectsFolder_, file));
  }

  // The player's switches. Music off stops the tune at once; on starts it from the beginning.
  void SetMusicOn(bool on);
  void SetEffectsOn(bool on) { effectsOn_ = on; }
  bool MusicOn() const { return musicOn_; }
  bool EffectsOn() const { return effectsOn_; }

 private:
  Music& music_;
  Waves& waves_;
  std::string tuneFolder_;
  std::string effectsFolder_;
  bool musicOn_ = true, effectsOn_ = true;
};

}  // namespace orvane
