#include "platform/sdl/mixer_library.h"

#include <dlfcn.h>

#include "platform/sdl/mixer_calls.h"

namespace orvane {
namespace {

// Looks `name` up and stores it in `call`; false when the library lacks it.
template <typename Call>
bool Find(void* library, const char* name, Call& call) {
  call = reinterpret_cast<Call>(dlsym(library, name));
  return call != nullptr;
}

// The reason the last dlopen or dlsym failed.
std::string LoaderFailure() {
  const char* reason = dlerror();
  return reason != nullptr ? reason : "unknown reason";
}

}  // namespace

LoadedMixer LoadMixer(const char* library) {
  void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return {nullptr, LoaderFailure()};
  auto c = std::make_unique<MixerCalls>();
  const bool complete =
      Find(handle, "SDL_SetHint", c->setHint) && Find(handle, "SDL_InitSubSystem", c->initSubSystem) &&
      Find(handle, "SDL_QuitSubSystem", c->quitSubSystem) && Find(handle, "SDL_Quit", c->quitSdl) &&
      Find(handle, "Mix_Init", c->init) && Find(handle, "Mix_Quit", c->quit) &&
      Find(handle, "Mix_OpenAudio", c->openAudio) && Find(handle, "Mix_CloseAudio", c->closeAudio) &&
      Find(handle, "Mix_AllocateChannels", c->allocateChannels) && Find(handle, "Mix_LoadMUS", c->loadMusic) &&
      Find(handle, "Mix_FreeMusic", c->freeMusic) && Find(handle, "Mix_PlayMusic", c->playMusic) &&
      Find(handle, "Mix_PlayingMusic", c->playingMusic) && Find(handle, "Mix_HaltMusic", c->haltMusic) &&
      Find(handle, "Mix_LoadWAV", c->loadWave) && Find(handle, "Mix_FreeChunk", c->freeChunk) &&
      Find(handle, "Mix_PlayChannel", c->playChannel) && Find(handle, "Mix_HaltChannel", c->haltChannel);
  // Optional, and looked up only in a complete library (a failed look-up would replace the reason
  // the library is refused): an older SDL keeps a thread's error text until the process ends, and
  // telling the tune's end is welcome but not needed (the game also looks once a second). A library
  // without them stays null there.
  if (complete) {
    Find(handle, "SDL_TLSCleanup", c->cleanUpThread);
    Find(handle, "Mix_HookMusicFinished", c->hookMusicFinished);
  }
  if (complete) return {std::move(c), {}};
  LoadedMixer none{nullptr, LoaderFailure()};
  dlclose(handle);  // not the library we know, and nothing of it started: a silent game
  return none;
}

std::string MixerLibraryFailure(const char* library) { return LoadMixer(library).failure; }

}  // namespace orvane
