#include "platform/sdl/mixer_library.h"

#include <dlfcn.h>

#include "platform/sdl/library_symbols.h"
#include "platform/sdl/mixer_calls.h"

namespace orvane {
namespace {}  // namespace

LoadedMixer LoadMixer(const char* library) {
  void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return {nullptr, LoaderFailure()};
  auto c = std::make_unique<MixerCalls>();
  const bool complete =
      FindCall(handle, "SDL_SetHint", c->setHint) && FindCall(handle, "SDL_InitSubSystem", c->initSubSystem) &&
      FindCall(handle, "SDL_QuitSubSystem", c->quitSubSystem) && FindCall(handle, "SDL_Quit", c->quitSdl) &&
      FindCall(handle, "Mix_Init", c->init) && FindCall(handle, "Mix_Quit", c->quit) &&
      FindCall(handle, "Mix_OpenAudio", c->openAudio) && FindCall(handle, "Mix_CloseAudio", c->closeAudio) &&
      FindCall(handle, "Mix_AllocateChannels", c->allocateChannels) && FindCall(handle, "Mix_LoadMUS", c->loadMusic) &&
      FindCall(handle, "Mix_FreeMusic", c->freeMusic) && FindCall(handle, "Mix_PlayMusic", c->playMusic) &&
      FindCall(handle, "Mix_PlayingMusic", c->playingMusic) && FindCall(handle, "Mix_HaltMusic", c->haltMusic) &&
      FindCall(handle, "Mix_LoadWAV", c->loadWave) && FindCall(handle, "Mix_FreeChunk", c->freeChunk) &&
      FindCall(handle, "Mix_PlayChannel", c->playChannel) && FindCall(handle, "Mix_HaltChannel", c->haltChannel);
  // Optional, and looked up only in a complete library (a failed look-up would replace the reason
  // the library is refused): an older SDL keeps a thread's error text until the process ends, and
  // telling the tune's end is welcome but not needed (the game also looks once a second). A library
  // without them stays null there.
  if (complete) {
    FindCall(handle, "SDL_TLSCleanup", c->cleanUpThread);
    FindCall(handle, "Mix_HookMusicFinished", c->hookMusicFinished);
  }
  if (complete) return {std::move(c), {}};
  LoadedMixer none{nullptr, LoaderFailure()};
  dlclose(handle);  // not the library we know, and nothing of it started: a silent game
  return none;
}

std::string MixerLibraryFailure(const char* library) { return LoadMixer(library).failure; }

}  // namespace orvane
