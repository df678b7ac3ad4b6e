// What kind of game and maze is being played: the mode, the number of axes, the practice grade and
// the fixed figures. Menus, settings and files speak in numbers; those are converted where they
// come in, and everything inside uses these types.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

enum class Mode : int8_t {
  ChoosingMode,  // the title window is still open
  Quit,          // the title was closed
  Practice,
  Tower,
};

// Mazes use the first two, three or all four axes of the grid.
enum class Dimension : int8_t { Two = 2, Three = 3, Four = 4 };
constexpr int AxisCount(Dimension d) { return static_cast<int>(d); }
// Only a damaged or hand-made world holds any other value.
constexpr bool IsMazeDimension(Dimension d) { return AxisCount(d) >= 2 && AxisCount(d) <= 4; }
// Menu items and record keys number the dimensions 1..3 for 2-D..4-D.
std::optional<Dimension> DimensionFromNumber(int number);
constexpr int DimensionNumber(Dimension d) { return AxisCount(d) - 1; }

// The four practice grades, "初級" to "特級".
enum class Grade : int8_t { Beginner, Intermediate, Advanced, Expert };
inline constexpr int GradeCount = 4;
constexpr int GradeIndex(Grade g) { return static_cast<int>(g); }
// Grade by index 0..3 (menu item and record key), nothing otherwise.
std::optional<Grade> GradeFromIndex(int index);
// How hard the carving walk makes a practice maze of this grade: 1, 3, 5 or 7.
constexpr int16_t GradeDifficulty(Grade g) { return static_cast<int16_t>(2 * GradeIndex(g) + 1); }

// The fixed figures of the practice menu: an empty box ("Blank") and a ball in it ("Circle").
enum class Figure : int8_t { Blank, Circle };
std::optional<Figure> FigureNamed(const std::string& name);

}  // namespace orvane
