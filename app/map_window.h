// The map window: the local map around the player (or the whole box, a key or a click away), the
// small figure of the player's neighbours and the status line. Modeless; the game window keeps
// one for the session, so it reopens where the player left it. It never takes the keyboard from
// the game: the game window hears the keys pressed here too.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <optional>

#include "app/map_legend.h"
#include "app/map_view.h"
#include "app/surroundings_view.h"
#include "world/maze_kind.h"

class QBoxLayout;
class QVBoxLayout;

namespace orvane {

class Game;

class MapWindow : public QWidget {
  Q_OBJECT

 public:
  MapWindow(Game& game, QWidget* owner);
  // The game changed: a step, a turn, a mark, a build or a return to the start.
  void Refresh();
  // Placed beside `game` the first time (clear of `keepClear`, the game window's panel, in screen
  // coordinates), where the player left it afterwards; shown without taking the keyboard.
  void Present(QWidget& game, const QRect& keepClear);
  void ToggleOverview();
  // Over a full-screen game: moved (and shrunk where it must be) clear of `keepClear`, the game's
  // panel; back where it stood once the game leaves full screen.
  void StayClearOf(QWidget& game, const QRect& keepClear);
  void ReturnToItsPlace();
  // The keys in force: the legend names the key that marks a cell, the neighbours' figure the keys
  // of the moves.
  void ShowKeys(const KeyBindings& keys);
  // A button for one of the game's commands (undo), in the side column.
  void AddButtonFor(QAction* action, const QString& caption);
  // The map's own keys (zoom, overview), for the game window to hear as well.
  QList<QAction*> Keys() const { return keys_; }

  MapView* view() const { return view_; }
  MapLegend* legend() const { return legend_; }
  QLabel* status() const { return status_; }
  SurroundingsView* surroundings() const { return surroundings_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void AddZoomKeys();
  QLayout* LayerBar();
  void ShowOverview(bool overview);
  void ShowLayer();
  void ShowMarkKey(const QString& key);
  void ArrangeSideColumn();
  QSize SizeFor(double cell, bool figureBeside) const;
  QSize OverviewPicture() const;
  QSize SideColumnSize() const;
  QSize LeastSize() const;
  QSize FirstSize() const;
  QSize LegibleSize(const QWidget& game) const;

  Game& game_;
  MapView* view_ = nullptr;
  MapLegend* legend_ = nullptr;
  QWidget* layerBar_ = nullptr;  // the 4-D overview's layer: "z −", the layer, "z +"
  QLabel* layerLabel_ = nullptr;
  SurroundingsView* surroundings_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* overviewButton_ = nullptr;
  QBoxLayout* body_ = nullptr;
  QVBoxLayout* side_ = nullptr;
  QList<QAction*> keys_;
  bool placed_ = false;
  std::optional<QRect> placeBeforeFullScreen_;
  Dimension shownDimension_ = Dimension::Two;
};

}  // namespace orvane
