// Writes the game's own assets into the given folder: make_assets <outdir>.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "sound/midi_file.h"
#include "sound/wav_file.h"
#include "tools/assets/assets.h"

namespace {

// Replaces any existing file. The stream's failure flags accumulate, so the single check after
// close catches a failed open, write or close.
bool Write(const std::string& path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  if (!out) std::fprintf(stderr, "make_assets: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

// Overloads for binary encodings and for text such as SVG and HTML.
bool Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  return Write(path, bytes.data(), bytes.size());
}
bool Write(const std::string& path, const std::string& text) { return Write(path, text.data(), text.size()); }

}  // namespace

int main(int argc, char** argv) {
  namespace a = orvane::assets;
  // The current folder is used by default; the trailing slash lets the file names be appended
  // directly.
  const std::string dir = std::string(argc > 1 ? argv[1] : ".") + "/";
  bool ok = Write(dir + "bgm.mid", orvane::EncodeMidi(a::ComposeTune()));
  // The &= chain keeps going after a failure, so every asset is attempted and each failure is
  // reported before main returns 1.
  ok &= Write(dir + "dom.wav", orvane::EncodeWav(a::MakeBump(), a::EffectRate));
  ok &= Write(dir + "Za.wav", orvane::EncodeWav(a::MakeSwish(), a::EffectRate));
  ok &= Write(dir + "orvane_icon.svg", a::IconSvg());
  ok &= Write(dir + "tower_button.svg", a::TowerButtonSvg());
  // One help page is written for each listed language.
  for (const a::HelpLanguage language : a::HelpLanguages)
    ok &= Write(dir + a::HelpPageFileName(language), a::HelpPageHtml(language));
  return ok ? 0 : 1;
}
