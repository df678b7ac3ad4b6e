#include "app/surroundings_view.h"

#include <QPainter>

#include "app/key_events.h"
#include "flow/game.h"
#include "flow/player_words.h"
#include "play/goal_route.h"
#include "play/neighbour_moves.h"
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
constexpr int BoxGap = 3, BoxPadding = 4, BoxLines = 2;
constexpr int FigureCells = 3;
constexpr int NearerFrame = 3;                     // the outline of a way nearer the goal
constexpr int NearerEdge = 2;                      // and its edge, in palettes that edge it
constexpr int WaitingFrame = 2;                    // the outline of a way while a look comes first
constexpr int LookPlatePadding = NearerFrame + 3;  // room inside the look line's frame

QColor Colour(Rgb c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// The box's fill and pattern: the map's colours; walls hatched, the goal crossed, the stairs lined.
QBrush PatternOf(CellKind kind, bool tower, const MapColours& colours) {
  switch (kind) {
    case CellKind::Open: return Qt::NoBrush;
    case CellKind::Wall: return QBrush(Colour(colours.wallHatch), Qt::BDiagPattern);
    case CellKind::Goal: break;
  }
  return QBrush(Colour(colours.goalDark), tower ? Qt::HorPattern : Qt::CrossPattern);
}

Rgb FillOf(CellKind kind, const MapColours& colours) {
  switch (kind) {
    case CellKind::Open: return colours.seenOpen;
    case CellKind::Goal: return colours.goal;
    case CellKind::Wall: break;
  }
  return colours.wall;
}

// The outline of a way nearer the goal; an edged one has its edge drawn inside it.
void OutlineNearer(QPainter& p, const QRect& box, const EdgedMark& nearer) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Colour(nearer.colour), NearerFrame));
  p.drawRect(box.adjusted(1, 1, -2, -2));
  if (!nearer.edge) return;
  p.setPen(QPen(Colour(*nearer.edge), NearerEdge));
  p.drawRect(box.adjusted(NearerFrame, NearerFrame, -NearerFrame - 1, -NearerFrame - 1));
}

// While a look is worth its key the ways wait for it: thin and dashed, so the look is read first.
void OutlineAfterLooking(QPainter& p, const QRect& box, const EdgedMark& nearer) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Colour(nearer.colour), WaitingFrame, Qt::DashLine));
  p.drawRect(box.adjusted(1, 1, -2, -2));
}

}  // namespace

SurroundingsView::SurroundingsView(const Game& game, QWidget* parent) : QWidget(parent), game_(game) {
  setFocusPolicy(Qt::NoFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SurroundingsView::ShowKeys(const KeyBindings& keys) {
  keys_ = keys;
  update();
}

// Wide enough for the longest name with its axis, and for the longest keys with the longest state.
QSize SurroundingsView::BoxSize() const {
  const QFontMetrics& fm = fontMetrics();
  const Words words = game_.words();
  int width = fm.horizontalAdvance(tr("まわり"));
  for (int d = 0; d < ViewDirectionCount; ++d) {
    const QString name = QString::fromStdString(words.ViewDirectionName(static_cast<ViewDirection>(d)));
    width = std::max(width, fm.horizontalAdvance(name + "  " + QString::fromStdString(words.AxisCaption({3, -1}))));
  }
  for (const QString& state :
       {QString::fromStdString(words.KnowledgeWord(Knowledge::Unknown)),
        QString::fromStdString(words.KnowledgeWord(Knowledge::Visited)), tr("階段"), tr("ゴール")})
    width = std::max(width, fm.horizontalAdvance(QStringLiteral("⇧PgDn W  ") + state));
  return {width + 2 * BoxPadding, BoxLines * fm.height() + 2 * BoxPadding};
}

// The figure, and the line for the look under it.
QSize SurroundingsView::sizeHint() const {
  const QSize box = BoxSize();
  return {FigureCells * box.width() + (FigureCells - 1) * BoxGap,
          FigureCells * (box.height() + BoxGap) + LookLineHeight()};
}

// "A W", "⇧S W": the main keyboard's key of each move, a Shift written as ⇧.
QString SurroundingsView::KeysTo(int direction) const {
  QStringList keys;
  for (const std::string& portable : KeysToNeighbour(game_.world(), static_cast<ViewDirection>(direction), keys_))
    keys << KeyLabel(portable);
  return keys.join(QLatin1Char(' '));
}

QString SurroundingsView::KeyLabel(const std::string& portable) const {
  QString key = KeyNameForPlayer(portable);
  if (key.startsWith(QStringLiteral("Shift+"))) key = QStringLiteral("⇧") + key.mid(6);
  return key;
}

const PlannedRoute& SurroundingsView::PlanToGoal(const World& w, const Exploration& e) {
  const PlanInputs inputs{e.maze,         w.position, *e.goal,     w.facing,
                          e.shownCells,   e.steps,    e.turnsHere, !game_.animation().IsOff(),
                          e.shortestRoute};
  if (planInputs_ == inputs) return plan_;
  plan_ = PlanTowardGoal(w, e, *e.goal);
  const StillViewShows shows = [this](const World& turned, std::vector<uint8_t>& shown) {
    game_.NoteCellsAStillViewShows(turned, shown);
  };
  look_ = BestLook(w, e, plan_, shows, lookScratch_);
  planInputs_ = inputs;
  return plan_;
}

void SurroundingsView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  const World& w = game_.world();
  const Exploration& e = game_.exploration();
  const Words words = game_.words();
  const bool tower = w.mode == Mode::Tower;
  const MapColours& colours = game_.palette().map;
  // The ways worth trying towards the goal: the first steps of the shortest way the map allows.
  const PlannedRoute* route = game_.menus().goalHintOn && e.goal ? &PlanToGoal(w, e) : nullptr;
  const QSize size = BoxSize();
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, tr("まわり"));
  for (const Neighbour& n : Surroundings(w)) {
    const Slot* slot =
        std::find_if(std::begin(Slots), std::end(Slots), [&n](const Slot& s) { return s.direction == n.direction; });
    const QRect box(slot->column * (size.width() + BoxGap), slot->row * (size.height() + BoxGap), size.width(),
                    size.height());
    const Rgb fill = FillOf(n.kind, colours);
    p.fillRect(box, Colour(fill));
    p.fillRect(box, PatternOf(n.kind, tower, colours));
    QString what;
    if (n.kind == CellKind::Wall) what = tr("壁");
    else if (n.kind == CellKind::Goal)
      what = KeysTo(static_cast<int>(n.direction)) + "  " + (tower ? tr("階段") : tr("ゴール"));
    else
      what = KeysTo(static_cast<int>(n.direction)) + "  " +
             QString::fromStdString(words.KnowledgeWord(KnowledgeBefore(e, w, n.cell, w.position)));
    const QString name = QString::fromStdString(words.ViewDirectionName(n.direction));
    const QString axis = QString::fromStdString(words.AxisCaption(AxisOf(w.facing, n.viewAxis, n.sign)));
    // The words stand on a plate of the box's own colour, so the pattern never crosses them.
    const QRect text = box.adjusted(BoxPadding, BoxPadding, -BoxPadding, -BoxPadding);
    const QString lines = name + "  " + axis + "\n" + what;
    const QRect used = p.boundingRect(text, Qt::AlignCenter, lines);
    p.fillRect(used.adjusted(-2, 0, 2, 0), Colour(fill));
    p.setPen(Colour(TextOn(fill)));
    p.drawText(text, Qt::AlignCenter, lines);
    if (route && route->firstStep[static_cast<size_t>(n.direction)]) {
      if (look_) OutlineAfterLooking(p, box, colours.nearer);
      else OutlineNearer(p, box, colours.nearer);
    }
  }
  if (route) PaintLookHint(p, FigureCells * (size.height() + BoxGap));
}

int SurroundingsView::LookLineHeight() const { return fontMetrics().height() + 2 * LookPlatePadding; }

// "まず見回す ⇧D → まだ見ていない 5 マス": the turn's keys and what its view would add to the way, in
// bold and framed like the ways to the goal, so that it is read before them.
void SurroundingsView::PaintLookHint(QPainter& p, int top) {
  if (!look_) return;
  const QString keys = KeyLabel(MainKeysForMove(keys_, look_->turn).front());
  const QString text = tr("まず見回す %1 → まだ見ていない %2 マス").arg(keys).arg(look_->unseenCells);
  QFont bold = font();
  bold.setBold(true);
  p.setFont(bold);
  const int textWidth = QFontMetrics(bold).horizontalAdvance(text);
  const QRect plate((width() - textWidth) / 2 - LookPlatePadding, top, textWidth + 2 * LookPlatePadding,
                    LookLineHeight());
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(plate, Qt::AlignCenter, text);
  OutlineNearer(p, plate, game_.palette().map.nearer);
  p.setFont(font());
}

}  // namespace orvane

// Compiled here rather than in a file of its own, which would read the Qt headers once more.
#include "moc_surroundings_view.cpp"
