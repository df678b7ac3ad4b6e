// What one session keeps of the player's settings: the animation setting as it was read when play
// began (closing saves it only when it changed), and which settings' failed saves the player has
// already been told of (once a session each; a save that works says nothing).
#pragma once

#include <array>
#include <optional>

#include "play/animation.h"

namespace orvane {

// The settings the player switches and the game keeps in the settings file.
enum class PlayerSetting { Animation, Music, Effects, GoalHint, Language, Keys, Palette };
inline constexpr int PlayerSettingCount = 7;

struct SettingSaves {
  // None until the settings file has been read: a termination signal that closes the game while a
  // start-up box is open ends it before then, when the player has chosen nothing to save.
  std::optional<AnimationSetting> loadedAnimation;
  std::array<bool, PlayerSettingCount> told{};
};

// True the first time a save of this setting failed in the session: the player is to be told now.
inline bool FirstFailedSave(SettingSaves& saves, PlayerSetting setting) {
  bool& told = saves.told[static_cast<int>(setting)];
  const bool first = !told;
  told = true;
  return first;
}

}  // namespace orvane
