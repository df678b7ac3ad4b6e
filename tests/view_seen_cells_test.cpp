// What the block ray-caster reports as seen: every cell a ray of the frame looks at, and the eye's
// own cell, against the step-by-step walk listing the cells it reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/view_worlds.h"
#include "view/ray_frame.h"
#include "view/ray_walk.h"
#include "view/renderers.h"

namespace orvane {
namespace {

using testing::TurnFrame;
using testing::ViewWorld;

DrawState StillView(const World& w) {
  RecordingCanvas c;
  DrawState ds;
  FillRayTables(ds);
  FitBlockGrid(w, ds, c);
  return ds;
}

// The cells the step-by-step walk reads over every block of the frame, and the eye's cell.
std::vector<uint8_t> ReferenceSeen(const World& w, const DrawState& ds) {
  std::vector<uint8_t> seen(GridCells, 0);
  const EyeShift eye = EyeOf(ds.glide, ds.view);
  auto note = [&seen](const Vec4& p) {
    for (int32_t c : p)
      if (!InGrid(c)) return;
    seen[CellIndex(p[0], p[1], p[2], p[3])] = 1;
  };
  Vec4 eyeCell{};
  for (int k = 0; k < 4; ++k) eyeCell[k] = w.position[k] - eye.cellShift[k];
  note(eyeCell);
  std::vector<Vec4> looked;
  for (int col = -BlockReach; col <= BlockReach; ++col)
    for (int row = -BlockReach; row <= BlockReach; ++row) {
      looked.clear();
      WalkRay(w, eye, RayOf(ds, col, row), &looked);
      for (const Vec4& p : looked) note(p);
    }
  return seen;
}

// The frame's hits block by block, cast with or without recording what was seen.
std::vector<RayHit> Hits(const World& w, const DrawState& ds, CrossingCache* cache, std::vector<uint8_t>* seen) {
  FrameCaster caster(w, ds, cache, seen);
  std::vector<RayHit> hits;
  for (int col = -BlockReach; col <= BlockReach; ++col)
    for (int row = -BlockReach; row <= BlockReach; ++row) hits.push_back(caster.Cast(col, row));
  return hits;
}

// "" when the two records agree, else the first cells where they differ (a whole record printed
// by the assertion would be 194481 numbers).
std::string Differences(const std::vector<uint8_t>& got, const std::vector<uint8_t>& expected) {
  if (got.size() != expected.size())
    return "sizes " + std::to_string(got.size()) + " and " + std::to_string(expected.size());
  std::string out;
  int shown = 0;
  for (int i = 0; i < GridCells && shown < 5; ++i)
    if (got[i] != expected[i]) {
      out += " cell " + std::to_string(i % 21) + "," + std::to_string(i / 21 % 21) + "," +
             std::to_string(i / 441 % 21) + "," + std::to_string(i / 9261) +
             (got[i] ? " seen, not expected;" : " not seen, expected;");
      ++shown;
    }
  return out;
}

size_t Count(const std::vector<uint8_t>& seen) {
  size_t n = 0;
  for (uint8_t s : seen) n += s;
  return n;
}

// Hand-made scenes in a solid box: the player in the middle of the box, facing +x (or +w in
// 4-D), in the plane z = w = 4 in 2-D and the slice w = 4 in 3-D.
enum class Scene { DeadEnd, Corridor, SideOpening, Goal };

struct SceneRow {
  int dimension;
  Scene scene;
  int32_t glide;  // along the facing axis, as during a step
  const char* name;
};

ViewWorld MakeScene(const SceneRow& r) {
  ViewWorld v;
  v.SolidBox();
  v.w.position = {8, 8, r.dimension == 2 ? BoxLow : 8, r.dimension == 4 ? 8 : BoxLow};
  if (r.dimension == 4) v.w.facing = Turned(v.w, v.w.facing, 4);  // forward along +w, x now the fourth way
  v.Set(v.w.position, CellOpen);
  if (r.scene == Scene::Corridor || r.scene == Scene::SideOpening) v.Corridor(3);
  if (r.scene == Scene::Goal) v.Corridor(2, CellGoal);
  // The side room opens leftwards in 2-D, upwards beyond.
  if (r.scene == Scene::SideOpening) v.Set(r.dimension == 2 ? v.Rel(2, 1, 0) : v.Rel(2, 0, 1), CellOpen);
  return v;
}

TEST(ViewSeenCells, HandMadeScenesAgreeWithTheStepByStepWalk) {
  const SceneRow rows[] = {
      {2, Scene::DeadEnd, 0, "2-D dead end"},
      {2, Scene::Corridor, 0, "2-D corridor"},
      {2, Scene::SideOpening, 0, "2-D side opening"},
      {2, Scene::Goal, 0, "2-D goal"},
      {2, Scene::Corridor, 8750, "2-D glide on"},
      {3, Scene::DeadEnd, 0, "3-D dead end"},
      {3, Scene::SideOpening, 0, "3-D side opening"},
      {3, Scene::Goal, 5000, "3-D goal, glide on"},
      {3, Scene::Corridor, -5000, "3-D glide back"},
      {4, Scene::DeadEnd, 0, "4-D dead end"},
      {4, Scene::Corridor, 0, "4-D corridor"},
      {4, Scene::SideOpening, 0, "4-D side opening"},
      {4, Scene::Goal, 0, "4-D goal"},
      {4, Scene::SideOpening, 156, "4-D glide on"},
      {4, Scene::Corridor, -9844, "4-D glide back"},
  };
  for (const SceneRow& r : rows) {
    ViewWorld v = MakeScene(r);
    DrawState ds = StillView(v.w);
    for (int k = 0; k < 4; ++k)
      if (At(v.w.facing, k, 0) != 0) ds.glide[k] = r.glide;
    std::vector<uint8_t> seen;
    const std::vector<RayHit> recorded = Hits(v.w, ds, nullptr, &seen);
    ASSERT_EQ(seen.size(), static_cast<size_t>(GridCells)) << r.name;
    EXPECT_EQ(Differences(seen, ReferenceSeen(v.w, ds)), "") << r.name;
    EXPECT_EQ(recorded, Hits(v.w, ds, nullptr, nullptr)) << r.name << ": recording changed a hit";

    auto seenAt = [&](int f, int l, int u) {
      return seen[CellIndex(v.Rel(f, l, u)[0], v.Rel(f, l, u)[1], v.Rel(f, l, u)[2], v.Rel(f, l, u)[3])] != 0;
    };
    const bool back = r.glide < 0;  // the eye is in the cell ahead, the player's cell behind it
    EXPECT_EQ(seenAt(0, 0, 0), !back) << r.name;
    EXPECT_FALSE(seenAt(-1, 0, 0)) << r.name << ": nothing behind the eye is looked at";
    if (r.scene == Scene::DeadEnd) {
      // Only the eye's cell is open: the rays stop at its five drawn neighbours.
      EXPECT_EQ(Count(seen), 6u) << r.name;
      for (const Vec4& n : {Vec4{1, 0, 0}, Vec4{0, 1, 0}, Vec4{0, -1, 0}, Vec4{0, 0, 1}, Vec4{0, 0, -1}})
        EXPECT_TRUE(seenAt(n[0], n[1], n[2])) << r.name << " neighbour " << n[0] << n[1] << n[2];
    } else {
      const int end = r.scene == Scene::Goal ? 3 : 4;
      for (int f = 1; f <= end; ++f) EXPECT_TRUE(seenAt(f, 0, 0)) << r.name << " cell " << f << " ahead";
      EXPECT_FALSE(seenAt(end + 1, 0, 0)) << r.name << ": the cell behind the end is hidden";
      EXPECT_FALSE(seenAt(1, 2, 0)) << r.name << ": a cell behind a side wall is hidden";
    }
    if (r.scene == Scene::SideOpening) {
      const Vec4 room = r.dimension == 2 ? Vec4{2, 1, 0} : Vec4{2, 0, 1};
      EXPECT_TRUE(seenAt(room[0], room[1], room[2])) << r.name << ": the side room";
    }
  }
}

// Built mazes from random cells and facings, still views, glides and turn frames, with and
// without kept crossing orders: the recorded cells are exactly what the walk reads, and the
// pictures stay the same.
TEST(ViewSeenCells, BuiltMazesAgreeWithTheStepByStepWalk) {
  uint32_t seed = 777;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  CrossingCache cache;
  for (int kind = 0; kind < 5; ++kind) {
    ViewWorld v;
    if (kind == 0) v.Figure(4, "Blank");
    else if (kind == 1) v.Figure(3, "Circle");
    else v.Practice(kind, 1 + kind % 4, 40 + kind);
    std::vector<Vec4> open;
    for (int i = 0; i < GridCells; ++i)
      if (v.w.cells[i] == CellOpen) open.push_back({i % 21, i / 21 % 21, i / 441 % 21, i / 9261});
    for (int pose = 0; pose < 3; ++pose) {
      v.w.position = open[next(static_cast<uint32_t>(open.size()))];
      for (int i = 0; i < 5; ++i) v.w.facing = Turned(v.w, v.w.facing, static_cast<int>(next(12)));
      int facing = 0;
      while (At(v.w.facing, facing, 0) == 0) ++facing;
      for (const int32_t glide : {0, 8750, -5000, 1}) {
        DrawState ds = StillView(v.w);
        if (glide == 1) ds.view = TurnFrame(v.w, static_cast<int>(next(12)), 1 + static_cast<int>(next(63)), 64);
        else ds.glide[facing] = glide;
        const std::string what =
            "world " + std::to_string(kind) + " pose " + std::to_string(pose) + " glide " + std::to_string(glide);
        std::vector<uint8_t> seen(GridCells, 0);
        const std::vector<RayHit> recorded = Hits(v.w, ds, &cache, &seen);
        EXPECT_EQ(Differences(seen, ReferenceSeen(v.w, ds)), "") << what;
        EXPECT_EQ(recorded, Hits(v.w, ds, &cache, nullptr)) << what;
      }
    }
  }
}

// The renderer's own entry: the same picture with the record as without, and a record that
// keeps what earlier frames saw.
TEST(ViewSeenCells, DrawBlockViewRecordsAndAddsToEarlierFrames) {
  ViewWorld v;
  v.Practice(4, 2, 5);
  const DrawState ds = StillView(v.w);
  RecordingCanvas plain, recording;
  DrawBlockView(v.w, ds, plain);
  std::vector<uint8_t> seen(GridCells, 0);
  const int far = CellIndex(BoxHigh, BoxHigh, BoxHigh, BoxHigh);
  seen[far] = 1;  // seen from elsewhere before
  DrawBlockView(v.w, ds, recording, nullptr, &seen);
  ASSERT_EQ(plain.ops.size(), recording.ops.size());
  for (size_t i = 0; i < plain.ops.size(); ++i) EXPECT_EQ(plain.ops[i].fill, recording.ops[i].fill) << i;
  std::vector<uint8_t> expected = ReferenceSeen(v.w, ds);
  expected[far] = 1;
  EXPECT_EQ(Differences(seen, expected), "");

  std::vector<uint8_t> tooShort;  // made the grid's size rather than written past its end
  DrawBlockView(v.w, ds, recording, nullptr, &tooShort);
  EXPECT_EQ(Differences(tooShort, ReferenceSeen(v.w, ds)), "");
}

// What a turn in place would show, worked out without drawing: the cells a still frame of that
// facing records, whatever orientation and glide the state last drew with.
TEST(ViewSeenCells, AStillViewNotedWithoutDrawingIsTheFrameItWouldDraw) {
  ViewWorld v;
  v.Practice(4, 2, 5);
  for (const int turn : {0, 4, 8, 10}) {
    World turned = v.w;
    turned.facing = Turned(v.w, v.w.facing, turn);
    DrawState drawnBefore = StillView(v.w);
    drawnBefore.glide[0] = 5000;  // mid-step in the old facing: neither may leak into the new view
    std::vector<uint8_t> noted(GridCells, 0);
    NoteCellsShownByBlocks(turned, drawnBefore, noted);
    EXPECT_EQ(Differences(noted, ReferenceSeen(turned, StillView(turned))), "") << "turn " << turn;
  }
}

}  // namespace
}  // namespace orvane
