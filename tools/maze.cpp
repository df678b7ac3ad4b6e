// Builds one maze and prints it, or its statistics. Not part of the game.
//   maze practice DIM GRADE SEED [--stats]     DIM 2..4, GRADE 1..4
//   maze tower FLOOR [X,Y,Z,W] [--stats]       FLOOR 1..32767; start cell defaults to 4,4,4,4
//   maze figure DIM Blank|Circle [--stats]
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "about/version_info.h"
#include "flow/player_words.h"
#include "testkit/maze_rig.h"

using namespace orvane;

namespace {

// Exit code 2 marks a command line this tool does not accept, as distinct from 1 for a refused
// build.
int Usage() {
  std::cerr << "usage: maze practice DIM(2-4) GRADE(1-4) SEED [--stats]\n"
               "       maze tower FLOOR [X,Y,Z,W] [--stats]\n"
               "       maze figure DIM(2-4) Blank|Circle [--stats]\n";
  return 2;
}

// Any code other than open, wall or goal is shown as '+'.
char Glyph(int16_t code) {
  switch (code) {
    case CellOpen: return '.';
    case CellWall: return '#';
    case CellGoal: return 'G';
    default: return '+';
  }
}

void PrintBox(const World& w) {
  // Axes beyond the maze's dimension collapse to the single slice at BoxLow, so a 2-dimensional
  // maze prints one slice.
  const int zTop = AxisCount(w.dimension) >= 3 ? BoxHigh : BoxLow;
  const int wTop = AxisCount(w.dimension) >= 4 ? BoxHigh : BoxLow;
  for (int wc = BoxLow; wc <= wTop; ++wc)
    for (int z = BoxLow; z <= zTop; ++z) {
      std::printf("slice z=%d w=%d (shown %d,%d); x across, y down\n", z, wc, z - 4, wc - 4);
      for (int y = BoxLow; y <= BoxHigh; ++y) {
        for (int x = BoxLow; x <= BoxHigh; ++x) std::putchar(Glyph(w.Cell(x, y, z, wc)));
        std::putchar('\n');
      }
    }
}

void PrintStats(const World& w, const MazeStats& s, double ms, const std::string& caption, const std::string& goal) {
  int open = 0;
  std::string goalCell = "none";
  // A scan of the whole grid counts open cells. If there are several goal cells the last one found
  // is reported, and "none" is reported when there is none.
  for (int i = 0; i < GridCells; ++i) {
    if (w.cells[i] == CellOpen) ++open;
    // The flat index is split into axes by stride: x = i % GridSize, and each higher axis divides
    // by its stride. w takes no modulo because it is the highest axis.
    if (w.cells[i] == CellGoal)
      goalCell = std::to_string(i % GridSize) + "," + std::to_string(i / AxisStride[1] % GridSize) + "," +
                 std::to_string(i / AxisStride[2] % GridSize) + "," + std::to_string(i / AxisStride[3]);
  }
  std::printf("caption: %s\ngoal label: %s\nopen cells: %d\ngoal cell: %s\ndifficulty: %d\n", caption.c_str(),
              goal.c_str(), open, goalCell.c_str(), w.difficulty);
  std::printf("wall colour: %d,%d,%d\njumps: %d\npicks: %llu\ndraws: %llu\nbuild time: %.3f ms\n", w.wallColour[0],
              w.wallColour[1], w.wallColour[2], s.jumps, static_cast<unsigned long long>(s.picks),
              static_cast<unsigned long long>(s.draws), ms);
}

// The whole argument as a number in lo..hi, nothing for anything else ("3x", "", "99999").
std::optional<long long> NumberIn(std::string_view text, long long lo, long long hi) {
  long long v = 0;
  // from_chars takes no leading plus sign or whitespace, so "+5" and " 5" are refused as well. A
  // value beyond long long sets an error code and is refused too.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi) return std::nullopt;
  return v;
}

// Expects exactly four comma-separated integers: "1,2,3" fails because its fourth part is empty,
// and "1,2,3,4,5" fails because the last part "4,5" is not a number. On failure, cell may already
// hold some of the parsed values.
bool ParseCell(std::string_view text, Vec4& cell) {
  for (int k = 0; k < 4; ++k) {
    const size_t comma = k < 3 ? text.find(',') : text.size();
    if (comma == std::string_view::npos) return false;
    const auto v = NumberIn(text.substr(0, comma), -32768, 32767);
    if (!v) return false;
    cell[k] = static_cast<int32_t>(*v);
    // After the fourth part, removing comma (the whole remaining length) empties the text.
    text.remove_prefix(k < 3 ? comma + 1 : comma);
  }
  return true;
}

// Builds what the command line asks for; nothing when it asks for nothing this tool knows.
std::optional<BuildResult> Build(MazeRig& rig, const std::string& mode, int args, char** argv) {
  // argv[2] always exists because main needs at least three arguments. An unreadable DIM becomes 0
  // - 1 = -1, and the practice and figure branches reject it through !dim. In tower mode argv[2]
  // is the floor, and dim goes unused.
  const auto dim = DimensionFromNumber(static_cast<int>(NumberIn(argv[2], 2, 4).value_or(0)) - 1);
  if (mode == "practice" && args == 5) {
    const auto gradeNumber = NumberIn(argv[3], 1, 4);
    const auto seed = NumberIn(argv[4], 0, std::numeric_limits<long long>::max());
    if (!dim || !gradeNumber || !seed) return std::nullopt;
    // The grade number 1..4, already range-checked, becomes index 0..3.
    return rig.Practice(*dim, *GradeFromIndex(static_cast<int>(*gradeNumber) - 1), static_cast<uint64_t>(*seed));
  }
  if (mode == "tower" && (args == 3 || args == 4)) {
    // Floors run from 1 to 32767, the int16_t maximum.
    const auto floor = NumberIn(argv[2], 1, std::numeric_limits<int16_t>::max());
    Vec4 start = PracticeStartCell;
    if (!floor || (args == 4 && !ParseCell(argv[3], start))) return std::nullopt;
    return rig.Tower(static_cast<int>(*floor), start);
  }
  if (mode == "figure" && args == 4) {
    if (!dim) return std::nullopt;
    if (const auto figure = FigureNamed(argv[3])) return rig.Figure(*dim, *figure);
    // Any other name builds nothing: the open box stays as it was, in the figures' colour.
    rig.w.dimension = *dim;
    rig.w.wallColour = PracticeWallColour;
    return BuildResult{};
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  // --stats counts only as the last argument. It is dropped from args, so the argument counts in
  // Build are the same with or without it.
  const bool stats = std::strcmp(argv[argc - 1], "--stats") == 0;
  const int args = argc - (stats ? 1 : 0);
  MazeRig rig;
  // The timing covers argument parsing as well as the build itself.
  const auto t0 = std::chrono::steady_clock::now();
  const std::optional<BuildResult> result = Build(rig, argv[1], args, argv);
  if (!result) return Usage();
  if (!result->Built()) {
    std::cerr << "maze: " << RefusalDetail(result->refusal, rig.w) << "\n";
    return 1;
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  // The window keeps its title "Orvane" unless the build names the maze.
  const SourceTexts japanese;
  const Words words(japanese);
  // The caption and goal label are rendered through Words over these source texts.
  const std::string caption = words.BuildCaption(*result, rig.w).value_or(ProgramName);
  // With --stats the statistics replace the printed slices.
  if (stats) PrintStats(rig.w, result->stats, ms, caption, words.GoalText(result->goal));
  else PrintBox(rig.w);
  return 0;
}
