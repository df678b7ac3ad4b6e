// The map window's small figure of the player's eight neighbours, named as the player turns:
// 前 in the middle, 左 右 上 下 around it, 後 and the fourth view axis's two ways in the corners.
// Each says what is there (open, wall, goal) in the map's colour and pattern, the world axis the
// panel names for it, the keys that take the player there with the keys in force, and whether the
// player went there, saw it or has neither. With the goal hint on, the ways that begin the shortest
// way to the goal the map allows (walls seen block, cells not seen may be open) are outlined, and a
// line under the figure names the turn in place whose view would show most of that way unseen
// (while it does, the ways' outlines are dashed: the look comes first).
#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "play/goal_route.h"
#include "play/key_bindings.h"
#include "play/look_hint.h"

namespace orvane {

class Game;

class SurroundingsView : public QWidget {
  Q_OBJECT

 public:
  SurroundingsView(const Game& game, QWidget* parent);
  // The keys named in the figure.
  void ShowKeys(const KeyBindings& keys);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QSize BoxSize() const;
  QString KeysTo(int direction) const;
  QString KeyLabel(const std::string& portable) const;
  void PaintLookHint(QPainter& p, int top);
  int LookLineHeight() const;
  // The way to the goal, worked out again only when what it depends on changed (a repaint alone
  // does not).
  const PlannedRoute& PlanToGoal(const World& w, const Exploration& e);

  struct PlanInputs {
    unsigned maze = 0;
    Vec4 position{}, goal{};
    Mat4 facing{};
    int shownCells = 0, steps = 0, turnsHere = 0;
    bool animationOn = false;
    std::optional<int> shortestRoute;
    bool operator==(const PlanInputs&) const = default;
  };
  const Game& game_;
  std::optional<PlanInputs> planInputs_;
  PlannedRoute plan_;
  std::optional<LookHint> look_;
  std::vector<uint8_t> lookScratch_;
  KeyBindings keys_ = DefaultKeyBindings();
};

}  // namespace orvane
