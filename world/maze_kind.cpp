/*
 * Converts the numbers and names that menus, settings and files use into the maze-kind types,
 * giving nothing for any unknown value.
 */
#include "world/maze_kind.h"

namespace orvane {

std::optional<Dimension> DimensionFromNumber(int number) {
  if (number < 1 || number > 3) return std::nullopt;
  // Number 1 becomes Dimension::Two (value 2), up to 3 becoming Four.
  return static_cast<Dimension>(number + 1);
}

std::optional<Grade> GradeFromIndex(int index) {
  if (index < 0 || index >= GradeCount) return std::nullopt;
  return static_cast<Grade>(index);
}

std::optional<Figure> FigureNamed(const std::string& name) {
  if (name == "Blank") return Figure::Blank;
  if (name == "Circle") return Figure::Circle;
  return std::nullopt;
}

}  // namespace orvane
