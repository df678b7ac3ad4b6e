// Draws the view of one pose into a PNG, with either renderer. Not part of the game.
//   render OUT.png [--poly] [--size WxH] [--practice DIM GRADE SEED | --tower FLOOR | --figure DIM Blank|Circle]
//                  [--pos X,Y,Z,W] [--turns K,K,...] [--glide OFFSET] [--animate step|turn INDEX LEVEL]
// Cells are grid coordinates (the box is 4..16); turns are the turn button indices 0..11,
// applied in order; the glide is the part of a step not yet shown, in ten-thousandths of a
// cell along the facing axis (negative while stepping back), for the ray-caster only.
// --animate writes every frame of one step (INDEX 0 forward, 1 back) or turn (INDEX 0..11) at
// animation LEVEL 0..6 as OUT_00.png, OUT_01.png, ...
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "flow/player_words.h"
#include "platform/qt/qt_canvas.h"
#include "play/motion.h"
#include "testkit/maze_rig.h"
#include "view/renderers.h"
#include "world/builders.h"

using namespace orvane;

namespace {

struct Options {
  std::string out;
  bool poly = false;
  int width = 390, height = 390;
  std::string mode = "practice";
  std::vector<int> build = {4, 1, 1};
  std::string figure;
  bool hasPos = false;
  Vec4 pos = PracticeStartCell;
  std::vector<int> turns;
  int32_t glide = 0;
  std::string animate;  // "step" or "turn"
  int animIndex = 0, animLevel = 3;
};

int Usage(const char* why) {
  std::fprintf(stderr,
               "render: %s\n"
               "usage: render OUT.png [--poly] [--size WxH]\n"
               "              [--practice DIM GRADE SEED | --tower FLOOR | --figure DIM Blank|Circle]\n"
               "              [--pos X,Y,Z,W] [--turns K,K,...] [--glide OFFSET]\n"
               "              [--animate step|turn INDEX LEVEL]\n",
               why);
  return 2;
}

std::vector<int> Numbers(const std::string& text) {
  std::vector<int> out;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) out.push_back(std::atoi(item.c_str()));
  return out;
}

// Returns an error text, or empty when the command line is good.
std::string Parse(int argc, char** argv, Options& o) {
  if (argc < 2 || argv[1][0] == '-') return "no output file";
  o.out = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    auto need = [&](int n) { return i + n < argc; };
    if (a == "--poly") o.poly = true;
    else if (a == "--size" && need(1)) {
      if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2 || o.width < 39 || o.height < 39 ||
          o.width > 8000 || o.height > 8000)
        return "size must be WxH, each 39..8000";
    } else if (a == "--practice" && need(3)) {
      o.mode = "practice";
      o.build = {std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), std::atoi(argv[i + 3])};
      i += 3;
      if (o.build[0] < 2 || o.build[0] > 4 || o.build[1] < 1 || o.build[1] > 4) return "practice DIM 2..4 GRADE 1..4";
    } else if (a == "--tower" && need(1)) {
      o.mode = "tower";
      o.build = {std::atoi(argv[++i])};
      if (o.build[0] < 1 || o.build[0] > 30000) return "tower FLOOR 1..30000";
    } else if (a == "--figure" && need(2)) {
      o.mode = "figure";
      o.build = {std::atoi(argv[i + 1])};
      o.figure = argv[i + 2];
      i += 2;
      if (o.build[0] < 2 || o.build[0] > 4 || (o.figure != "Blank" && o.figure != "Circle"))
        return "figure DIM 2..4 Blank|Circle";
    } else if (a == "--pos" && need(1)) {
      const std::vector<int> p = Numbers(argv[++i]);
      if (p.size() != 4) return "pos needs four coordinates";
      for (int k = 0; k < 4; ++k) {
        if (!InBox(p[k])) return "pos coordinates must lie in the box, 4..16";
        o.pos[k] = p[k];
      }
      o.hasPos = true;
    } else if (a == "--turns" && need(1)) {
      o.turns = Numbers(argv[++i]);
      for (int k : o.turns)
        if (k < 0 || k > 11) return "turns are 0..11";
    } else if (a == "--glide" && need(1)) {
      o.glide = std::atoi(argv[++i]);
      if (o.glide <= -10000 || o.glide >= 10000) return "glide must lie in -9999..9999";
    } else if (a == "--animate" && need(3)) {
      o.animate = argv[i + 1];
      o.animIndex = std::atoi(argv[i + 2]);
      o.animLevel = std::atoi(argv[i + 3]);
      i += 3;
      if ((o.animate != "step" && o.animate != "turn") || o.animLevel < 0 || o.animLevel > 6)
        return "--animate takes step|turn, an index and a level 0..6";
    } else {
      return "unknown or incomplete option " + a;
    }
  }
  return {};
}

// Dimension and grade were checked by Parse.
void Build(const Options& o, MazeRig& rig) {
  BuildResult built;
  const Dimension dimension = static_cast<Dimension>(o.build[0]);
  if (o.mode == "tower") built = rig.Tower(o.build[0]);
  else if (o.mode == "figure") built = rig.Figure(dimension, *FigureNamed(o.figure));
  else built = rig.Practice(dimension, static_cast<Grade>(o.build[1] - 1), static_cast<uint64_t>(o.build[2]));
  ResetToStart(rig.w);
  const SourceTexts japanese;
  if (const auto caption = Words(japanese).BuildCaption(built, rig.w)) std::printf("%s\n", caption->c_str());
}

// Every frame of one animated step or turn, each to its own numbered file.
int WriteFrames(const Options& o, World& w, QtCanvas& canvas) {
  DrawState ds;
  FillRayTables(ds);
  canvas.Clear();
  FitBlockGrid(w, ds, canvas);
  const AnimationSetting animation = AnimationSetting::Level(o.animLevel);
  std::vector<Frame> frames;
  if (o.animate == "turn") {
    if (o.animIndex >= 0 && o.animIndex < TurnCount) frames = PlanTurn(w, TurnAt(o.animIndex), animation);
  } else {
    const StepDirection direction = o.animIndex == 1 ? StepDirection::Back : StepDirection::Forward;
    StepPlan plan = PlanStep(w, direction, animation);
    if (plan.kind != StepKind::Move) {
      std::fprintf(stderr, "render: the step is blocked (%s)\n", plan.kind == StepKind::Bump ? "wall" : "goal");
      return 1;
    }
    frames = std::move(plan.frames);
  }
  const std::string stem = o.out.size() > 4 && o.out.ends_with(".png") ? o.out.substr(0, o.out.size() - 4) : o.out;
  for (size_t i = 0; i < frames.size(); ++i) {
    ds.view = frames[i].view;
    ds.glide = frames[i].glide;
    DrawBlockView(w, ds, canvas);
    char name[32];
    std::snprintf(name, sizeof name, "_%02zu.png", i);
    if (!canvas.Image().save(QString::fromStdString(stem + name), "PNG")) {
      std::fprintf(stderr, "render: cannot write %s%s\n", stem.c_str(), name);
      return 1;
    }
  }
  std::printf("%zu frames -> %s_NN.png\n", frames.size(), stem.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (const std::string why = Parse(argc, argv, o); !why.empty()) return Usage(why.c_str());
  MazeRig rig;
  Build(o, rig);
  World& w = rig.w;
  if (o.hasPos) w.position = o.pos;
  for (int k : o.turns) w.facing = Turned(w, w.facing, k);
  if (w.Cell(w.position) != CellOpen)
    std::fprintf(stderr, "render: note: the eye's cell is not open (code %d)\n", w.Cell(w.position));

  QtCanvas canvas(o.width, o.height);
  if (!o.animate.empty()) return WriteFrames(o, w, canvas);
  if (o.poly) {
    DrawPolygonView(w, canvas, 4);
  } else {
    DrawState ds;
    FillRayTables(ds);
    canvas.Clear();
    FitBlockGrid(w, ds, canvas);
    for (int k = 0; k < 4; ++k)
      if (At(w.facing, k, 0) != 0) ds.glide[k] = o.glide;
    DrawBlockView(w, ds, canvas);
  }
  if (!canvas.Image().save(QString::fromStdString(o.out), "PNG")) {
    std::fprintf(stderr, "render: cannot write %s\n", o.out.c_str());
    return 1;
  }
  std::printf("pos %d,%d,%d,%d facing %d,%d,%d,%d -> %s\n", w.position[0], w.position[1], w.position[2], w.position[3],
              At(w.facing, 0, 0), At(w.facing, 1, 0), At(w.facing, 2, 0), At(w.facing, 3, 0), o.out.c_str());
  return 0;
}
