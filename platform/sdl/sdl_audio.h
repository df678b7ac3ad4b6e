// Music and Waves over SDL2_mixer: the tune through its MIDI backend, effects on one channel.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/sdl/mixer_library.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace orvane {

// Loads the mixer library and opens the mixer once; when either fails (no library, no audio
// device) everything stays silent. Meant to be made on the sound thread: loading takes a while.
class SdlAudio {
 public:
  explicit SdlAudio(std::function<void()> fallbackBeep, const char* mixerLibrary = MixerLibraryName);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  Music& music();
  Waves& waves();
  // Loads a tune ahead (the slow part: the MIDI player reads its sound font), so that the next
  // Open of the same path takes it at once. May run on another thread before the audio is used.
  void PreloadTune(const std::string& path) { music_.Preload(path); }
  bool IsOpen() const { return mix_ != nullptr; }
  // What SDL keeps for the calling thread (its last error text) goes: for a thread of the game's
  // own that made or used the audio, before it ends. The thread that closes the audio needs none.
  void LeaveThread() const;
  // Why the mixer library could not be loaded, in the system's words; empty when it was (the
  // game may still be silent: no audio device).
  const std::string& LibraryFailure() const { return libraryFailure_; }
  // `told` is called whenever the tune stops, at its end or stopped, so nothing need ask every few
  // milliseconds. It runs on the mixer's own thread (or the one that stopped the tune) while the
  // mixer is locked: it must only pass the word on, never call the audio. Empty: nothing is told.
  // Nothing is told either where the library cannot tell.
  void SetTuneStopped(std::function<void()> told);

 private:
  class SdlMusic : public Music {
   public:
    explicit SdlMusic(const MixerCalls* const& mix) : mix_(mix) {}
    ~SdlMusic() override;
    bool Open(const std::string& path) override;
    void PlayFromStart() override;
    MusicStatus Status() override;
    void Stop() override;
    void Close() override;
    void Preload(const std::string& path);
    void DropPreloaded();

   private:
    const MixerCalls* const& mix_;  // none while the mixer is not open
    _Mix_Music* tune_ = nullptr;
    _Mix_Music* preloaded_ = nullptr;  // loaded ahead from preloadedPath_, not yet opened
    std::string preloadedPath_;
  };

  class SdlWaves : public Waves {
   public:
    SdlWaves(const MixerCalls* const& mix, std::function<void()> beep) : mix_(mix), beep_(std::move(beep)) {}
    ~SdlWaves() override { Release(); }
    void Play(const std::string& path) override;
    void Release();

   private:
    const MixerCalls* const& mix_;  // none while the mixer is not open
    std::function<void()> beep_;
    Mix_Chunk* current_ = nullptr;  // kept until the next sound replaces it
  };

  static void TellTuneStopped();

  std::function<void()> tuneStopped_;
  std::unique_ptr<const MixerCalls> library_;
  std::string libraryFailure_;
  const MixerCalls* mix_ = nullptr;  // the library's calls, once the mixer is open
  SdlMusic music_{mix_};
  SdlWaves waves_;
};

}  // namespace orvane
