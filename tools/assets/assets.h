// The game's own assets, made by code: the tune, two effects, two pictures and the help pages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sound/midi_file.h"

namespace orvane::assets {

inline constexpr uint32_t EffectRate = 22050;

MidiSong ComposeTune();          // bgm.mid
std::vector<float> MakeBump();   // dom.wav, at EffectRate
std::vector<float> MakeSwish();  // Za.wav, at EffectRate
std::string IconSvg();           // orvane_icon.svg
std::string TowerButtonSvg();    // tower_button.svg, 48 x 69
// The help page, in Japanese or in English.
enum class HelpLanguage { Japanese, English };
inline constexpr HelpLanguage HelpLanguages[] = {HelpLanguage::Japanese, HelpLanguage::English};
const char* HelpPageFileName(HelpLanguage language);  // orvane.html, orvane_en.html
std::string HelpPageHtml(HelpLanguage language);

}  // namespace orvane::assets
