// A 16-bit mono PCM WAV writer for the game's own sound effects.
#pragma once

#include <cstdint>
#include <vector>

namespace orvane {

// Samples in -1..1 (clipped), written as 16-bit little-endian PCM with a canonical 44-byte header.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, uint32_t sampleRate);

}  // namespace orvane
