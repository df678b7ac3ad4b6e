// Where the game reads and writes its files. The application decides (a folder the game was copied
// into, or an installed game with a data folder of the player's own); the game only uses them.
#pragma once

#include <string>

namespace orvane {

struct GameFolders {
  std::string tune;      // the looping tune "bgm.mid"
  std::string effects;   // the effects "dom.wav" and "Za.wav"; empty: the working directory
  std::string settings;  // "Orvane.ini", the animation setting and the best times
  std::string progress;  // the tower's progress file "tower" (and a damaged one kept aside)
  std::string helpPage;  // the help page, a full file path handed to the desktop
};

}  // namespace orvane
