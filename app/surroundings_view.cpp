#include "app/surroundings_view.h"

#include <QPainter>

#include "flow/game.h"
#include "flow/player_words.h"
#include "play/readouts.h"
#include "play/surroundings.h"
#include "view/map_picture.h"

namespace orvane {
namespace {

// Where each direction stands in the 3 x 3 figure; the top-left corner holds the title.
struct Slot {
  ViewDirection direction;
  int column, row;
};
constexpr Slot Slots[] = {{ViewDirection::Up, 1, 0},    {ViewDirection::FourthPlus, 2, 0},
                          {ViewDirection::Left, 0, 1},  {ViewDirection::Forward, 1, 1},
                          {ViewDirection::Right, 2, 1}, {ViewDirection::Back, 0, 2},
                          {ViewDirection::Down, 1, 2},  {ViewDirection::FourthMinus, 2, 2}};
constexpr QSize BoxSize{64, 40};  // one neighbour, in logical pixels
constexpr int BoxGap = 3;
constexpr int FigureCells = 3;

Rgb KindColour(CellKind kind) {
  switch (kind) {
    case CellKind::Open: return map_colours::SeenOpen;
    case CellKind::Goal: return map_colours::Goal;
    case CellKind::Wall: break;
  }
  return map_colours::Wall;
}

// Dark text on the light colours, light text on the wall's blue.
QColor TextOn(CellKind kind) { return kind == CellKind::Wall ? QColor(Qt::white) : QColor(Qt::black); }

}  // namespace

SurroundingsView::SurroundingsView(const Game& game, QWidget* parent) : QWidget(parent), game_(game) {
  setFocusPolicy(Qt::NoFocus);
  setMinimumSize(sizeHint());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize SurroundingsView::sizeHint() const {
  return {FigureCells * BoxSize.width() + (FigureCells - 1) * BoxGap,
          FigureCells * BoxSize.height() + (FigureCells - 1) * BoxGap};
}

void SurroundingsView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  const World& w = game_.world();
  const QRect title(0, 0, BoxSize.width(), BoxSize.height());
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(title, Qt::AlignCenter, tr("まわり"));
  for (const Neighbour& n : Surroundings(w)) {
    for (const Slot& s : Slots) {
      if (s.direction != n.direction) continue;
      const QRect box(s.column * (BoxSize.width() + BoxGap), s.row * (BoxSize.height() + BoxGap), BoxSize.width(),
                      BoxSize.height());
      const Rgb c = KindColour(n.kind);
      p.fillRect(box, QColor(RedOf(c), GreenOf(c), BlueOf(c)));
      p.setPen(TextOn(n.kind));
      const Words words = game_.words();
      const QString name = QString::fromStdString(words.ViewDirectionName(n.direction));
      const QString axis = QString::fromStdString(words.AxisCaption(AxisOf(w.facing, n.viewAxis, n.sign)));
      p.drawText(box, Qt::AlignCenter, name + "\n" + axis);
    }
  }
}

}  // namespace orvane

// Compiled here rather than in a file of its own, which would read the Qt headers once more.
#include "moc_surroundings_view.cpp"
