// SDL2_mixer loaded at run time instead of linked: the mixer and its MIDI player bring some forty
// shared libraries (fluidsynth, pulse, jack, FLAC, opus, ...), and linked they would all load
// before the first window. Loaded by the sound thread after the first frame, they cost the player
// nothing. The library stays loaded for the rest of the process: its threads may outlive the mixer.
#pragma once

#include <memory>
#include <string>

namespace orvane {

struct MixerCalls;

// The runtime library's name (its soname, as the Debian package libsdl2-mixer-2.0-0 installs it).
inline constexpr const char* MixerLibraryName = "libSDL2_mixer-2.0.so.0";

// The SDL and SDL_mixer calls the audio adapter makes, looked up in `library` (which brings SDL
// with it); none when it cannot be loaded or lacks one of them, and then the loader's reason.
struct LoadedMixer {
  std::unique_ptr<const MixerCalls> calls;
  std::string failure;  // the system's words, as "libX.so: cannot open shared object file: ..."
};
LoadedMixer LoadMixer(const char* library = MixerLibraryName);

// Why LoadMixer finds not everything it needs in `library`; empty when it does.
std::string MixerLibraryFailure(const char* library = MixerLibraryName);

}  // namespace orvane
