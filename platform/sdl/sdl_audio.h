// Music and Waves over SDL2_mixer: the tune through its MIDI backend, effects on one channel.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace orvane {

// Opens the mixer once; when that fails (no audio device) everything stays silent.
class SdlAudio {
 public:
  explicit SdlAudio(std::function<void()> fallbackBeep);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  Music& music();
  Waves& waves();
  // Loads a tune ahead (the slow part: the MIDI player reads its sound font), so that the next
  // Open of the same path takes it at once. May run on another thread before the audio is used.
  void PreloadTune(const std::string& path) { music_.Preload(path); }
  bool IsOpen() const { return open_; }

 private:
  class SdlMusic : public Music {
   public:
    explicit SdlMusic(const bool& mixerOpen) : mixerOpen_(mixerOpen) {}
    ~SdlMusic() override;
    bool Open(const std::string& path) override;
    void PlayFromStart() override;
    MusicStatus Status() override;
    void Stop() override;
    void Close() override;
    void Preload(const std::string& path);
    void DropPreloaded();

   private:
    const bool& mixerOpen_;
    _Mix_Music* tune_ = nullptr;
    _Mix_Music* preloaded_ = nullptr;  // loaded ahead from preloadedPath_, not yet opened
    std::string preloadedPath_;
  };

  class SdlWaves : public Waves {
   public:
    SdlWaves(const bool& mixerOpen, std::function<void()> beep) : mixerOpen_(mixerOpen), beep_(std::move(beep)) {}
    ~SdlWaves() override { Release(); }
    void Play(const std::string& path) override;
    void Release();

   private:
    const bool& mixerOpen_;
    std::function<void()> beep_;
    Mix_Chunk* current_ = nullptr;  // kept until the next sound replaces it
  };

  bool open_ = false;
  SdlMusic music_{open_};
  SdlWaves waves_;
};

}  // namespace orvane
