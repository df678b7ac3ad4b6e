// Maze builds beside their reference: drawing the same number of random values the build drew.
// The figure that matters is the ratio build / draws (see the "ratio" counter).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "testkit/maze_rig.h"

namespace orvane {
namespace {

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Draws n values from a freshly seeded source, as the reference for a build that drew n.
double TimeDraws(uint64_t n, uint64_t seed) {
  Random r;
  r.SeedClock(seed);
  double sink = 0;
  const auto t0 = Now();
  for (uint64_t i = 0; i < n; ++i) sink += r.Next();
  const double t = Now() - t0;
  benchmark::DoNotOptimize(sink);
  return t;
}

void Report(benchmark::State& state, double buildSeconds, double drawSeconds, uint64_t draws) {
  state.counters["draws"] = static_cast<double>(draws);
  state.counters["build_ms"] = buildSeconds * 1e3;
  state.counters["draws_ms"] = drawSeconds * 1e3;
  state.counters["ratio"] = drawSeconds > 0 ? buildSeconds / drawSeconds : 0;
}

void BM_PracticeMaze(benchmark::State& state) {
  MazeRig rig;
  const auto dimension = static_cast<Dimension>(state.range(0));
  const auto grade = static_cast<Grade>(state.range(1) - 1);
  double build = 0, draw = 0;
  uint64_t draws = 0, seed = 1;
  for (auto _ : state) {
    const auto t0 = Now();
    const MazeStats s = rig.Practice(dimension, grade, seed).stats;
    build += Now() - t0;
    state.PauseTiming();
    draw += TimeDraws(s.draws, seed++);
    draws += s.draws;
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  Report(state, build / n, draw / n, draws / state.iterations());
}

void BM_TowerFloor(benchmark::State& state) {
  MazeRig rig;
  const int floor = static_cast<int>(state.range(0));
  double build = 0, draw = 0;
  uint64_t draws = 0;
  for (auto _ : state) {
    const auto t0 = Now();
    const MazeStats s = rig.Tower(floor).stats;
    build += Now() - t0;
    state.PauseTiming();
    draw += TimeDraws(s.draws, 7);
    draws = s.draws;
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  Report(state, build / n, draw / n, draws);
}

BENCHMARK(BM_PracticeMaze)
    ->ArgsProduct({{2, 3, 4}, {1, 2, 3, 4}})
    ->ArgNames({"dim", "grade"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TowerFloor)
    ->Arg(1)
    ->Arg(50)
    ->Arg(99)
    ->Arg(112)
    ->Arg(1000)
    ->ArgName("floor")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
