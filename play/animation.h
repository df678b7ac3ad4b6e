// How a step or turn is shown: at once (the polygon view), or as 2^level ray-cast frames.
#pragma once

#include <cstdint>

namespace orvane {

class AnimationSetting {
 public:
  static constexpr int MaxLevel = 6;  // "64段階"

  // One frame a move ("1段階").
  constexpr AnimationSetting() = default;
  static constexpr AnimationSetting Off() { return AnimationSetting(-1); }
  // 2^level frames a move; a level below 0 is off, one above 6 (only a hand-edited settings file
  // holds one) counts as 6, so a bad setting cannot ask for billions of frames.
  static constexpr AnimationSetting Level(int level) {
    return AnimationSetting(level < 0 ? -1 : (level > MaxLevel ? MaxLevel : level));
  }
  // The "設定" menu: item 0 "アニメーション無し", items 1..7 "1段階" to "64段階".
  static constexpr AnimationSetting FromMenuItem(int item) { return Level(item - 1); }

  constexpr bool IsOff() const { return level_ < 0; }
  // -1 when off; what the settings file stores.
  constexpr int level() const { return level_; }
  constexpr int MenuItem() const { return level_ + 1; }
  constexpr int32_t FramesPerMove() const { return IsOff() ? 1 : int32_t{1} << level_; }
  constexpr bool operator==(const AnimationSetting&) const = default;

 private:
  constexpr explicit AnimationSetting(int level) : level_(static_cast<int8_t>(level)) {}
  int8_t level_ = 0;
};

}  // namespace orvane
