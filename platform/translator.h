// The player's language: every text the game says is written in Japanese in the code and looked up
// here when it is shown. The translation tools find the texts by their marks: Text("…") in lists
// and Say("…") in the game's words (flow/player_words.h), the windows' own tr("…").
#pragma once

#include <string>

namespace orvane {

class Translator {
 public:
  virtual ~Translator() = default;
  // The text in the player's language; the text itself where there is no translation. The
  // context is the place the tools found it in: "orvane" for a list, "orvane::Words" for the words.
  virtual std::string Translate(const char* context, const char* source) const = 0;
};

// Marks a text in a list for the translation tools; it is translated where it is shown.
constexpr const char* Text(const char* source) { return source; }

// The texts as written: Japanese. For tools and tests, and where no translation is installed.
class SourceTexts : public Translator {
 public:
  std::string Translate(const char*, const char* source) const override { return source; }
};

// The context of the texts marked in lists at namespace level.
inline constexpr const char* ListContext = "orvane";

}  // namespace orvane
