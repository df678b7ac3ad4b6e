// The map's picture of tower floor 1 with every cell seen (every pattern drawn), at the map window's
// sizes: the local map at each zoom and the overview; and the way to the goal まわり outlines.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "play/goal_route.h"
#include "play/look_hint.h"
#include "testkit/maze_rig.h"
#include "view/map_picture.h"
#include "view/renderers.h"

namespace orvane {
namespace {

struct Walked {
  World w;
  Exploration e;
};

Walked FloorOneAfterAWalk() {
  MazeRig rig;
  rig.Tower(1);
  Walked out{rig.w, {}};
  StartExploring(out.e, out.w, out.w.stairs);
  std::fill(out.e.shown.begin(), out.e.shown.end(), uint8_t{1});  // everything seen: every pattern drawn
  out.w.position = {8, 8, 8, 8};
  return out;
}

// Side of the square picture in device pixels; 0 the local map, 1 the overview; the zoom.
void BM_MapPicture(benchmark::State& state) {
  static const Walked walked = FloorOneAfterAWalk();
  const int side = static_cast<int>(state.range(0));
  const bool overview = state.range(1) != 0;
  const int zoom = static_cast<int>(state.range(2));
  const MapMargins margins{20, 0};
  const MapLayout layout = overview ? LayOutOverview(walked.w.dimension, side, side, margins, zoom, walked.w.position)
                                    : LayOutLocalMap(walked.w, side, side, margins, zoom);
  for (auto _ : state) benchmark::DoNotOptimize(DrawMap(walked.w, walked.e, layout).pixels.data());
  state.counters["cell_px"] = layout.cell;
}
BENCHMARK(BM_MapPicture)
    ->ArgsProduct({{600, 1200}, {0}, {0, 2, 4}})
    ->ArgsProduct({{600, 1200}, {1}, {0}})
    ->Unit(benchmark::kMicrosecond);

// The way to the stairs of tower floor 1 that まわり outlines, worked out at each move and each
// repaint: 0 nothing seen yet (every cell may be crossed), 1 everything seen.
void BM_PlanTowardGoal(benchmark::State& state) {
  static const Walked walked = FloorOneAfterAWalk();
  World w = walked.w;
  Exploration e = walked.e;
  FindShortestRoute(e, w);  // the game knows it from the maze's first frame on
  w.position = e.start;
  if (state.range(0) == 0) std::fill(e.shown.begin(), e.shown.end(), uint8_t{0});
  for (auto _ : state) benchmark::DoNotOptimize(PlanTowardGoal(w, e, w.stairs).cells);
}
BENCHMARK(BM_PlanTowardGoal)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The look まわり names at the start of tower floor 1, once the first view is on the map: twelve
// still views of the renderer, 0 the ray-caster, 1 the polygon view at 390 x 390, without drawing.
// Worked out once for each change of place, facing or seen cells, as the plan is.
void BM_BestLook(benchmark::State& state) {
  MazeRig rig;
  rig.Tower(1);
  World& w = rig.w;
  Exploration e;
  StartExploring(e, w, w.stairs);
  FindShortestRoute(e, w);
  w.position = e.start;
  DrawState rays;
  FillRayTables(rays);
  const bool polygons = state.range(0) != 0;
  const StillViewShows shows = [&](const World& seen, std::vector<uint8_t>& shown) {
    if (polygons) NoteCellsShownByWalls(seen, 390, 390, 4, shown);
    else NoteCellsShownByBlocks(seen, rays, shown);
  };
  shows(w, e.shown);
  const PlannedRoute route = PlanTowardGoal(w, e, w.stairs);
  std::vector<uint8_t> scratch;
  for (auto _ : state) benchmark::DoNotOptimize(BestLook(w, e, route, shows, scratch));
  state.counters["unseen_on_way"] = static_cast<double>(route.unseenOnWay.size());
}
BENCHMARK(BM_BestLook)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvane
