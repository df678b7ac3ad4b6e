// The four practice grades as the menus and the ranking table name them (Difficulty 1, 3, 5, 7).
#pragma once

#include <array>

namespace orvane {

inline constexpr std::array<const char*, 4> GradeCaptions = {"初級", "中級", "上級", "特級"};

}  // namespace orvane
