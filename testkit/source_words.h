// The game's words as written, in Japanese, for tests that check what the player is told.
#pragma once

#include "flow/player_words.h"
#include "platform/translator.h"

namespace orvane {

// The texts never change, so one shared instance serves every test.
inline const Words& JapaneseWords() {
  static const SourceTexts texts;
  static const Words words(texts);
  return words;
}

}  // namespace orvane
