#include "app/map_window.h"

#include <QAction>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <cmath>
#include <utility>

#include "app/key_events.h"
#include "app/window_placement.h"
#include "flow/game.h"
#include "flow/player_words.h"

namespace orvane {
namespace {

// How to read the map, beyond the key under it; %1 is the mark key.
const char* const Legend = QT_TRANSLATE_NOOP(
    "orvane::MapWindow",
    "見えたマス: 画面に映った通路（点）と壁（斜線）。通ったマスは白、まだ知らないマスは暗い灰色\n"
    "ゴールは市松模様、塔の階段は段の形で、いつも見えます。印は %1 キーかクリックでつける・消す\n"
    "向き: ▶ 矢印は断面の中の向き、● +z　○ −z　◆ +w　◇ −w（現在地の断面の名前の横にも書く）\n"
    "近くの図: 真ん中が現在地の断面、上が z+1、下が z−1、左右が w∓1。断面の中は x が右、y が上。黄色の枠は向いている断面\n"
    "ホイール・Ctrl++ / Ctrl+− / Ctrl+0: 拡大・縮小・元の大きさ　Tab: 全体図と近くの図");

// The first size gives the local map cells of about this many logical pixels; the screen's room
// bounds it when the window is placed.
constexpr int FirstCellPx = 20;
constexpr int LegibleCellPx = 18;  // in device pixels, with room to spare over the least, 16
constexpr int FirstSpanCells = 9;
// The overview's cells at the first size: at least this many device pixels.
constexpr int OverviewCellPx = 8;
constexpr int ContentMargin = 4, Spacing = 6;
constexpr int StatusLines = 2;  // the status line wraps onto a second in a narrow window

// Slices across and down in the local map's first view, per dimension.
QSize SlicesOf(Dimension d) {
  switch (d) {
    case Dimension::Two: return {1, 1};
    case Dimension::Three: return {1, 3};
    case Dimension::Four: break;
  }
  return {3, 3};
}

}  // namespace

MapWindow::MapWindow(Game& game, QWidget* owner) : QWidget(owner, Qt::Tool), game_(game) {
  setWindowTitle(tr("地図"));
  setAttribute(Qt::WA_ShowWithoutActivating);  // the keyboard stays with the game window
  view_ = new MapView(game, this);
  legend_ = new MapLegend(game, this);
  ShowMarkKey("M");
  surroundings_ = new SurroundingsView(game, this);
  status_ = new QLabel(this);
  status_->setWordWrap(true);
  status_->setTextInteractionFlags(Qt::NoTextInteraction);
  overviewButton_ = new QPushButton(this);
  overviewButton_->setFocusPolicy(Qt::NoFocus);
  connect(overviewButton_, &QPushButton::clicked, this, [this] { ToggleOverview(); });

  auto* side = side_ = new QVBoxLayout;
  side->addWidget(surroundings_, 0, Qt::AlignHCenter);
  side->addWidget(overviewButton_);
  side->addWidget(status_, 1);
  auto* picture = new QVBoxLayout;
  picture->addWidget(view_, 1);
  picture->addLayout(LayerBar());
  picture->addWidget(legend_);
  body_ = new QBoxLayout(QBoxLayout::TopToBottom, this);
  body_->setContentsMargins(ContentMargin, ContentMargin, ContentMargin, ContentMargin);
  body_->addLayout(picture, 1);
  body_->addLayout(side);
  AddZoomKeys();
  ShowOverview(game.world().dimension == Dimension::Two);
  setMinimumSize(LeastSize());
}

void MapWindow::AddZoomKeys() {
  const auto add = [this](const QList<QKeySequence>& keys, auto handler) {
    auto* a = new QAction(this);
    a->setShortcuts(keys);
    connect(a, &QAction::triggered, this, handler);
    addAction(a);
    keys_ << a;
  };
  add({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, [this] { view_->Zoom(1); });
  add({QKeySequence::ZoomOut}, [this] { view_->Zoom(-1); });
  add({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { view_->ResetZoom(); });
  add({QKeySequence(Qt::Key_Tab)}, [this] { ToggleOverview(); });
}

// The 4-D overview shows one z-layer at a time: two buttons step through the others.
QLayout* MapWindow::LayerBar() {
  layerBar_ = new QWidget(this);
  auto* bar = new QHBoxLayout(layerBar_);
  bar->setContentsMargins(0, 0, 0, 0);
  const auto button = [this, bar](const QString& text, int steps) {
    auto* b = new QPushButton(text, layerBar_);
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QPushButton::clicked, this, [this, steps] {
      view_->BrowseLayer(steps);
      ShowLayer();
    });
    bar->addWidget(b);
  };
  button(tr("◀ z −1"), -1);
  layerLabel_ = new QLabel(layerBar_);
  layerLabel_->setAlignment(Qt::AlignCenter);
  bar->addWidget(layerLabel_, 1);
  button(tr("z +1 ▶"), 1);
  auto* holder = new QVBoxLayout;
  holder->setContentsMargins(0, 0, 0, 0);
  holder->addWidget(layerBar_);
  return holder;
}

void MapWindow::ShowLayer() {
  const bool shown = view_->ShowsOverview() && game_.world().dimension == Dimension::Four;
  layerBar_->setVisible(shown);
  if (!shown) return;
  const int layer = view_->LayerShown() - BoxLow, own = game_.world().position[2] - BoxLow;
  layerLabel_->setText(layer == own ? tr("z=%1 の層（現在地）").arg(layer)
                                    : tr("z=%1 の層（現在地は z=%2）").arg(layer).arg(own));
}

void MapWindow::ShowOverview(bool overview) {
  view_->ShowOverview(overview);
  overviewButton_->setText(overview ? tr("近くの図 (Tab)") : tr("全体図 (Tab)"));
  ShowLayer();
}

void MapWindow::AddButtonFor(QAction* action, const QString& caption) {
  auto* button = new QPushButton(caption, this);
  button->setFocusPolicy(Qt::NoFocus);
  connect(button, &QPushButton::clicked, action, &QAction::trigger);
  side_->insertWidget(side_->indexOf(overviewButton_) + 1, button);
}

void MapWindow::ShowKeys(const KeyBindings& keys) {
  ShowMarkKey(KeyNameForPlayer(keys[KeyAction::Mark]));
  surroundings_->ShowKeys(keys);
}

void MapWindow::ShowMarkKey(const QString& key) {
  view_->setToolTip(tr(Legend).arg(key));
  legend_->ShowMarkKey(key);
}

void MapWindow::ToggleOverview() { ShowOverview(!view_->ShowsOverview()); }

void MapWindow::Refresh() {
  const World& w = game_.world();
  if (w.dimension != shownDimension_) {  // a new kind of maze: its own first view
    shownDimension_ = w.dimension;
    ShowOverview(w.dimension == Dimension::Two);
    setMinimumSize(LeastSize());
    ArrangeSideColumn();
  }
  status_->setText(
      QString::fromStdString(game_.words().MapStatusText(game_.exploration(), w, game_.menus().goalHintOn)));
  view_->Refresh();
  ShowLayer();
  legend_->update();
  surroundings_->update();
}

// The neighbours' figure goes beside the map or below it, whichever leaves the map's cells larger
// and fits the window.
void MapWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ArrangeSideColumn();
}

void MapWindow::ArrangeSideColumn() {
  const QSize slices = SlicesOf(game_.world().dimension);
  const QSize side = SideColumnSize(), room = size() - QSize(2 * ContentMargin, 2 * ContentMargin);
  const auto cellIn = [&slices](int width, int height) {
    return std::min(width / slices.width(), height / slices.height());
  };
  const int belowHeight = room.height() - side.height() - Spacing - legend_->heightForWidth(room.width());
  const int besideWidth = room.width() - side.width() - Spacing;
  const bool besideFits = besideWidth >= view_->minimumSize().width();
  const bool beside = besideFits && (belowHeight < view_->minimumSize().height() ||
                                     cellIn(besideWidth, room.height() - legend_->heightForWidth(besideWidth)) >
                                         cellIn(room.width(), belowHeight));
  body_->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

// The figure, the buttons under it and the status line.
QSize MapWindow::SideColumnSize() const {
  const int buttons = overviewButton_->sizeHint().height();
  return {surroundings_->sizeHint().width(),
          surroundings_->sizeHint().height() + 2 * (buttons + Spacing) + StatusLines * fontMetrics().height()};
}

// The smallest window: the least picture with the key and the side column below it.
QSize MapWindow::LeastSize() const {
  const QSize side = SideColumnSize();
  const int width = std::max(view_->minimumSize().width(), side.width());
  return QSize(width, view_->minimumSize().height() + legend_->heightForWidth(width) + side.height() + 2 * Spacing) +
         QSize(2 * ContentMargin, 2 * ContentMargin);
}

void MapWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The picture for local map cells of `cell` logical pixels, and at least room for the overview at
// OverviewCellPx device pixels; the key under it, and the figure and status below it (tall) or
// beside it (wide).
QSize MapWindow::SizeFor(double cell, bool figureBeside) const {
  const QSize slices = SlicesOf(game_.world().dimension);
  const int cells = static_cast<int>(std::ceil(FirstSpanCells * cell)), gap = static_cast<int>(std::ceil(cell / 2));
  const int band = fontMetrics().height() + 2 * ContentMargin;
  QSize picture(slices.width() * (cells + gap), slices.height() * (cells + gap + band) + band);
  picture = picture.expandedTo(OverviewPicture());
  const QSize side = SideColumnSize();
  const int key = legend_->heightForWidth(figureBeside ? picture.width() : std::max(picture.width(), side.width()));
  const QSize content =
      figureBeside
          ? QSize(picture.width() + Spacing + side.width(), std::max(picture.height() + key + Spacing, side.height()))
          : QSize(std::max(picture.width(), side.width()), picture.height() + key + side.height() + 2 * Spacing);
  return content + QSize(2 * ContentMargin, 2 * ContentMargin);
}

// The smallest picture that shows the overview's slices (as many rows as the layout picks) with
// cells of OverviewCellPx device pixels, in logical pixels.
QSize MapWindow::OverviewPicture() const {
  const Dimension d = game_.world().dimension;
  const qreal dpr = devicePixelRatioF();
  const int band = static_cast<int>(std::ceil((fontMetrics().height() + 4) * dpr));
  for (int width = OverviewCellPx * BoxCells; width < 4096; width += OverviewCellPx * BoxCells / 2)
    for (int height = width / 2; height <= width * 2; height += OverviewCellPx * BoxCells / 2)
      if (LayOutOverview(d, width, height, {band, 0}).cell >= OverviewCellPx)
        return QSize(static_cast<int>(std::ceil(width / dpr)), static_cast<int>(std::ceil(height / dpr)));
  return {};
}

QSize MapWindow::FirstSize() const { return SizeFor(FirstCellPx, false); }

// The smallest window whose cells are still LegibleCellPx on the screen: the figure below the map
// where the screen is tall enough for that, else beside it.
QSize MapWindow::LegibleSize(const QWidget& game) const {
  const double cell = LegibleCellPx / devicePixelRatioF();
  const QSize tall = SizeFor(cell, false).expandedTo(minimumSize());
  const QSize frame = game.frameGeometry().size() - game.size();
  const QScreen* screen = game.screen();
  if (screen && tall.height() + frame.height() <= screen->availableGeometry().height()) return tall;
  return SizeFor(cell, true);
}

void MapWindow::StayClearOf(QWidget& game, const QRect& keepClear) {
  if (!frameGeometry().intersects(keepClear)) return;
  if (!placeBeforeFullScreen_) placeBeforeFullScreen_ = geometry();
  PlaceBesideOnScreen(this, game, keepClear, LegibleSize(game));
}

void MapWindow::ReturnToItsPlace() {
  if (const auto place = std::exchange(placeBeforeFullScreen_, std::nullopt)) setGeometry(*place);
}

void MapWindow::Present(QWidget& game, const QRect& keepClear) {
  Refresh();
  if (!placed_) {
    placed_ = true;
    resize(FirstSize());
    PlaceBesideOnScreen(this, game, keepClear, LegibleSize(game));
  }
  show();
  raise();
  GiveKeysToGame(&game);
  // The window manager may hand the keyboard to a new window after it is mapped: take it back.
  QTimer::singleShot(0, &game, [&game] { GiveKeysToGame(&game); });
}

}  // namespace orvane

// Compiled here rather than in a file of its own, which would read the Qt headers once more.
#include "moc_map_window.cpp"
