/*
 * Builds a 44-byte RIFF/WAVE header for 16-bit mono PCM, with every number little-endian. Each
 * sample is then clipped to -1..1 and written as a signed 16-bit integer.
 */
#include "sound/wav_file.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane {
namespace {

void PutLittle(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, uint32_t sampleRate) {
  // Two bytes per mono sample: 100 samples make 200 data bytes.
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size counts everything after its own eight bytes: the 36 remaining header bytes plus
  // the data.
  PutLittle(out, 36 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLittle(out, 16, 4);  // PCM format chunk size
  PutLittle(out, 1, 2);   // PCM
  PutLittle(out, 1, 2);   // mono
  PutLittle(out, sampleRate, 4);
  PutLittle(out, sampleRate * 2, 4);  // bytes per second
  PutLittle(out, 2, 2);               // block align
  PutLittle(out, 16, 2);              // bits per sample
  PutTag(out, "data");
  PutLittle(out, dataBytes, 4);
  for (float s : samples) {
    const float clipped = std::clamp(s, -1.0f, 1.0f);
    // Scales by 32767 and rounds to nearest: -1 becomes -32767 and 0.5 becomes 16384 (16383.5
    // rounds to even).
    const auto v = static_cast<int16_t>(std::lrint(clipped * float{std::numeric_limits<int16_t>::max()}));
    // The cast through uint16_t keeps the two's-complement bits, so PutLittle writes a negative
    // sample correctly.
    PutLittle(out, static_cast<uint16_t>(v), 2);
  }
  return out;
}

}  // namespace orvane
