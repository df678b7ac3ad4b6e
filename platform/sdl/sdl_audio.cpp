#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace orvane {
namespace {

constexpr int EffectsChannel = 0;

}  // namespace

SdlAudio::SdlAudio(std::function<void()> fallbackBeep) : waves_(open_, std::move(fallbackBeep)) {
  // SDL would take SIGINT and SIGTERM for an event queue nobody reads here: the game would run on.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  Mix_Init(MIX_INIT_MID);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(1);  // one effects channel: a new sound cuts off the old one
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  music_.Close();
  music_.DropPreloaded();
  waves_.Release();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Music& SdlAudio::music() { return music_; }
Waves& SdlAudio::waves() { return waves_; }

SdlAudio::SdlMusic::~SdlMusic() {
  Close();
  DropPreloaded();
}

void SdlAudio::SdlMusic::DropPreloaded() {
  if (preloaded_ != nullptr) Mix_FreeMusic(preloaded_);
  preloaded_ = nullptr;
}

void SdlAudio::SdlMusic::Preload(const std::string& path) {
  if (!mixerOpen_ || preloaded_ != nullptr) return;
  preloaded_ = Mix_LoadMUS(path.c_str());
  preloadedPath_ = path;
}

bool SdlAudio::SdlMusic::Open(const std::string& path) {
  Close();
  if (!mixerOpen_) return false;
  if (preloaded_ != nullptr && path == preloadedPath_) {
    tune_ = preloaded_;
    preloaded_ = nullptr;
    return true;
  }
  tune_ = Mix_LoadMUS(path.c_str());
  return tune_ != nullptr;
}

void SdlAudio::SdlMusic::PlayFromStart() {
  if (tune_ == nullptr) return;
  Mix_PlayMusic(tune_, 0);  // once; the game's poll starts it again at its end
}

MusicStatus SdlAudio::SdlMusic::Status() {
  if (tune_ == nullptr) return MusicStatus::NotOpen;
  return Mix_PlayingMusic() ? MusicStatus::Playing : MusicStatus::Stopped;
}

void SdlAudio::SdlMusic::Stop() {
  if (tune_ != nullptr) Mix_HaltMusic();
}

void SdlAudio::SdlMusic::Close() {
  if (tune_ == nullptr) return;
  Mix_HaltMusic();
  Mix_FreeMusic(tune_);
  tune_ = nullptr;
}

void SdlAudio::SdlWaves::Play(const std::string& path) {
  if (!mixerOpen_) return;
  Mix_Chunk* next = Mix_LoadWAV(path.c_str());
  Release();  // a new sound, or the beep in its place, cuts off the old one
  if (next == nullptr) {
    if (beep_) beep_();
    return;
  }
  current_ = next;
  Mix_PlayChannel(EffectsChannel, current_, 0);
}

void SdlAudio::SdlWaves::Release() {
  if (current_ == nullptr) return;
  Mix_HaltChannel(EffectsChannel);
  Mix_FreeChunk(current_);
  current_ = nullptr;
}

}  // namespace orvane
