// Music and Waves that stand in for the real audio until it is ready, so the game can start
// before the sound device opens. Until then the tune the game wants is remembered (and reported
// as playing, so the loop does not restart it); when the audio arrives that tune starts from the
// beginning. Effects asked for before that are dropped: they would come late.
#pragma once

#include <optional>
#include <string>

#include "platform/audio.h"

namespace orvane {

class AudioRelay : public Music, public Waves {
 public:
  // From now on every call goes to these; a tune wanted meanwhile opens and starts.
  void Attach(Music& music, Waves& waves) {
    music_ = &music;
    waves_ = &waves;
    if (!wantedTune_) return;
    if (music.Open(*wantedTune_) && wantedPlaying_) music.PlayFromStart();
    wantedTune_.reset();
  }
  bool Attached() const { return music_ != nullptr; }
  // The tune asked for while waiting, if any.
  const std::optional<std::string>& WantedTune() const { return wantedTune_; }

  bool Open(const std::string& path) override {
    if (music_) return music_->Open(path);
    wantedTune_ = path;
    wantedPlaying_ = false;
    return true;
  }
  void PlayFromStart() override {
    if (music_) music_->PlayFromStart();
    else wantedPlaying_ = wantedTune_.has_value();
  }
  MusicStatus Status() override {
    if (music_) return music_->Status();
    if (!wantedTune_) return MusicStatus::NotOpen;
    return wantedPlaying_ ? MusicStatus::Playing : MusicStatus::Stopped;
  }
  void Stop() override {
    if (music_) music_->Stop();
    else wantedPlaying_ = false;
  }
  void Close() override {
    if (music_) music_->Close();
    else wantedTune_.reset(), wantedPlaying_ = false;
  }
  void Play(const std::string& path) override {
    if (waves_) waves_->Play(path);
  }

 private:
  Music* music_ = nullptr;
  Waves* waves_ = nullptr;
  std::optional<std::string> wantedTune_;
  bool wantedPlaying_ = false;
};

}  // namespace orvane
