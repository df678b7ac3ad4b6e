#include "platform/sdl/sdl_audio.h"

#include <atomic>

#include "platform/sdl/mixer_calls.h"

namespace orvane {
namespace {

constexpr int EffectsChannel = 0;
constexpr int SampleRate = 44100, Stereo = 2, BufferSamples = 2048;

// The mixer's hook takes a plain function and no context, and the mixer is one a process: the
// audio it reports to is kept here, for as long as it listens.
std::atomic<SdlAudio*> listeningAudio{nullptr};

}  // namespace

void SdlAudio::TellTuneStopped() {
  if (SdlAudio* audio = listeningAudio.load()) audio->tuneStopped_();
}

void SdlAudio::SetTuneStopped(std::function<void()> told) {
  if (mix_ == nullptr || mix_->hookMusicFinished == nullptr) return;
  mix_->hookMusicFinished(nullptr);  // takes the mixer's lock: no call is under way after it
  SdlAudio* self = this;
  listeningAudio.compare_exchange_strong(self, nullptr);
  tuneStopped_ = std::move(told);
  if (!tuneStopped_) return;
  listeningAudio.store(this);
  mix_->hookMusicFinished(&SdlAudio::TellTuneStopped);
}

SdlAudio::SdlAudio(std::function<void()> fallbackBeep, const char* mixerLibrary)
    : waves_(mix_, std::move(fallbackBeep)) {
  LoadedMixer loaded = LoadMixer(mixerLibrary);
  library_ = std::move(loaded.calls);
  libraryFailure_ = std::move(loaded.failure);
  if (!library_) return;
  const MixerCalls& m = *library_;
  // SDL would take SIGINT and SIGTERM for an event queue nobody reads here: the game would run on.
  m.setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (m.initSubSystem(SDL_INIT_AUDIO) != 0) return;
  m.init(MIX_INIT_MID);
  if (m.openAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) != 0) {
    m.quit();
    m.quitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  m.allocateChannels(1);  // one effects channel: a new sound cuts off the old one
  mix_ = library_.get();
}

SdlAudio::~SdlAudio() {
  if (mix_ != nullptr) {
    SetTuneStopped(nullptr);
    music_.Close();
    music_.DropPreloaded();
    waves_.Release();
    mix_->closeAudio();
    mix_->quit();
    mix_->quitSubSystem(SDL_INIT_AUDIO);
  }
  // What SDL keeps beside its subsystems (the hints set above) goes too, so nothing of it is left.
  if (library_) library_->quitSdl();
}

void SdlAudio::LeaveThread() const {
  if (library_ && library_->cleanUpThread) library_->cleanUpThread();
}

Music& SdlAudio::music() { return music_; }
Waves& SdlAudio::waves() { return waves_; }

SdlAudio::SdlMusic::~SdlMusic() {
  Close();
  DropPreloaded();
}

void SdlAudio::SdlMusic::DropPreloaded() {
  if (preloaded_ != nullptr) mix_->freeMusic(preloaded_);
  preloaded_ = nullptr;
}

void SdlAudio::SdlMusic::Preload(const std::string& path) {
  if (mix_ == nullptr || preloaded_ != nullptr) return;
  preloaded_ = mix_->loadMusic(path.c_str());
  preloadedPath_ = path;
}

bool SdlAudio::SdlMusic::Open(const std::string& path) {
  Close();
  if (mix_ == nullptr) return false;
  if (preloaded_ != nullptr && path == preloadedPath_) {
    tune_ = preloaded_;
    preloaded_ = nullptr;
    return true;
  }
  tune_ = mix_->loadMusic(path.c_str());
  return tune_ != nullptr;
}

void SdlAudio::SdlMusic::PlayFromStart() {
  if (tune_ == nullptr) return;
  mix_->playMusic(tune_, 0);  // once; the game's poll starts it again at its end
}

MusicStatus SdlAudio::SdlMusic::Status() {
  if (tune_ == nullptr) return MusicStatus::NotOpen;
  return mix_->playingMusic() ? MusicStatus::Playing : MusicStatus::Stopped;
}

void SdlAudio::SdlMusic::Stop() {
  if (tune_ != nullptr) mix_->haltMusic();
}

void SdlAudio::SdlMusic::Close() {
  if (tune_ == nullptr) return;
  mix_->haltMusic();
  mix_->freeMusic(tune_);
  tune_ = nullptr;
}

void SdlAudio::SdlWaves::Play(const std::string& path) {
  if (mix_ == nullptr) return;
  Mix_Chunk* next = mix_->loadWave(path.c_str());
  Release();  // a new sound, or the beep in its place, cuts off the old one
  if (next == nullptr) {
    if (beep_) beep_();
    return;
  }
  current_ = next;
  mix_->playChannel(EffectsChannel, current_, 0);
}

void SdlAudio::SdlWaves::Release() {
  if (current_ == nullptr) return;
  mix_->haltChannel(EffectsChannel);
  mix_->freeChunk(current_);
  current_ = nullptr;
}

}  // namespace orvane
