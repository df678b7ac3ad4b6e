// The SDL and SDL_mixer calls the audio adapter makes, as pointers into the loaded library.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

namespace orvane {

struct MixerCalls {
  decltype(&SDL_SetHint) setHint;
  decltype(&SDL_InitSubSystem) initSubSystem;
  decltype(&SDL_QuitSubSystem) quitSubSystem;
  decltype(&SDL_Quit) quitSdl;
  decltype(&SDL_TLSCleanup) cleanUpThread;  // none before SDL 2.0.16
  decltype(&Mix_Init) init;
  decltype(&Mix_Quit) quit;
  decltype(&Mix_OpenAudio) openAudio;
  decltype(&Mix_CloseAudio) closeAudio;
  decltype(&Mix_AllocateChannels) allocateChannels;
  decltype(&Mix_LoadMUS) loadMusic;
  decltype(&Mix_FreeMusic) freeMusic;
  decltype(&Mix_PlayMusic) playMusic;
  decltype(&Mix_PlayingMusic) playingMusic;
  decltype(&Mix_HaltMusic) haltMusic;
  decltype(&Mix_LoadWAV) loadWave;
  decltype(&Mix_FreeChunk) freeChunk;
  decltype(&Mix_PlayChannel) playChannel;
  decltype(&Mix_HaltChannel) haltChannel;
  decltype(&Mix_HookMusicFinished) hookMusicFinished;  // none in a library without it
};

}  // namespace orvane
