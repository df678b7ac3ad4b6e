// The running text of the help page in one language: the paragraphs and lists between the page's
// tables, which tools/assets/help_page.cpp builds the same for every language.
#pragma once

#include "tools/assets/assets.h"

namespace orvane::assets {

struct HelpProse {
  const char* htmlLanguage;  // the page's lang attribute
  const char* title;
  const char* beforeKeypad;    // what the game is, the two modes, the keypad's legend
  const char* afterKeypad;     // notes on the keypad, the keyboard without a keypad
  const char* afterKeyTable;   // up to the table of every other key
  const char* gamepad;         // the controller, up to its table
  const char* afterOtherKeys;  // the twelve turns
  const char* afterTurnTable;  // the read-outs, the map, the clock, up to the menu table
  const char* afterMenuTable;  // language, key settings, up to the table of the settings file
  const char* afterFileTable;  // where the files are, sounds
};

const HelpProse& JapaneseProse();
const HelpProse& EnglishProse();

}  // namespace orvane::assets
