// The four practice grades as the menus, the caption and the ranking table name them.
#pragma once

#include <array>

#include "world/maze_kind.h"

namespace orvane {

inline constexpr std::array<const char*, GradeCount> GradeCaptions = {"初級", "中級", "上級", "特級"};
constexpr const char* GradeCaption(Grade g) { return GradeCaptions[GradeIndex(g)]; }

}  // namespace orvane
