// Every text of the windows fits its control, in Japanese and in English: the game window in each
// state that shows words (practice, a graded maze, the tower, the clear panel, the wait notice, the
// ending), the map window, the title, the ranking table and the About box. A text is measured in the
// control's own font, line by line, against the room the control gives it; the menu bar must show
// every menu without folding some away.
#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include "app/about_window.h"
#include "app/game_window.h"
#include "app/map_window.h"
#include "app/ranking_window.h"
#include "app/start.h"
#include "app/surroundings_view.h"
#include "app/title_window.h"
#include "flow/game.h"
#include "flow/player_words.h"
#include "testkit/temp_folder.h"

using namespace orvane;

namespace {

// The neighbours' figure of the map window: 3 x 3 boxes with this gap between them.
constexpr int NeighbourBoxes = 3, NeighbourGap = 3;

QString Misfit(const QString& text, const QWidget* control, int needed, int room) {
  return QStringLiteral("\"%1\" (%2) needs %3 px, has %4 px")
      .arg(text, QString::fromLatin1(control->metaObject()->className()))
      .arg(needed)
      .arg(room);
}

int WidestLine(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// Room for a label's text: its contents less its margins and its indent (a framed label indents
// by half an "x" when it is given no indent of its own, as QLabel does).
void CheckLabel(const QLabel* label, QStringList& misfits) {
  if (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull()) return;
  const QFontMetrics metrics = label->fontMetrics();
  int indent = label->indent();
  if (indent < 0) indent = label->frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
  const int room = label->contentsRect().width() - 2 * label->margin() - (indent > 0 ? indent : 0);
  const int needed = WidestLine(metrics, label->text());
  if (needed > room) misfits << Misfit(label->text(), label, needed, room);
}

// Room for a button's text: what the style leaves for its label inside its frame.
void CheckButton(const QAbstractButton* button, QStringList& misfits) {
  if (button->text().isEmpty()) return;
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  const int room = contents.width();
  const int needed = WidestLine(button->fontMetrics(), button->text());
  if (needed > room) misfits << Misfit(button->text(), button, needed, room);
}

// A control a layout pushed past the edge of what holds it shows only part of its text.
void CheckInsideParent(const QWidget* control, const QString& text, QStringList& misfits) {
  const QWidget* parent = control->parentWidget();
  if (text.isEmpty() || !parent || parent->rect().contains(control->geometry())) return;
  misfits << QStringLiteral("\"%1\" stands at %2,%3 %4 x %5, outside the %6 x %7 of what holds it")
                 .arg(text)
                 .arg(control->x())
                 .arg(control->y())
                 .arg(control->width())
                 .arg(control->height())
                 .arg(parent->width())
                 .arg(parent->height());
}

// Every visible label and button of a window, and its menu bar's titles.
QStringList Misfits(const QWidget* window) {
  QStringList misfits;
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(window)) continue;
    CheckLabel(label, misfits);
    CheckInsideParent(label, label->text(), misfits);
  }
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(window)) continue;
    CheckButton(button, misfits);
    CheckInsideParent(button, button->text(), misfits);
  }
  if (const auto* main = qobject_cast<const QMainWindow*>(window)) {
    const QMenuBar* bar = main->menuBar();
    for (QAction* menu : bar->actions()) {
      const QRect place = bar->actionGeometry(menu);
      if (place.isEmpty() || place.right() >= bar->width())
        misfits << QStringLiteral("menu \"%1\" does not fit the menu bar (%2 px)").arg(menu->text()).arg(bar->width());
    }
  }
  return misfits;
}

// The words the neighbours' figure draws in its boxes: a direction's name over an axis name.
QStringList NeighbourMisfits(const SurroundingsView& figure, const Words& words) {
  QStringList misfits;
  const int box = (figure.sizeHint().width() - (NeighbourBoxes - 1) * NeighbourGap) / NeighbourBoxes;
  const QFontMetrics metrics = figure.fontMetrics();
  QStringList texts{SurroundingsView::tr("まわり")};
  for (int d = 0; d < ViewDirectionCount; ++d)
    texts << QString::fromStdString(words.ViewDirectionName(static_cast<ViewDirection>(d)));
  for (int axis = 0; axis < 4; ++axis)
    for (int sign : {1, -1}) texts << QString::fromStdString(words.AxisCaption({axis, sign}));
  for (const QString& text : texts)
    if (metrics.horizontalAdvance(text) > box) misfits << Misfit(text, &figure, metrics.horizontalAdvance(text), box);
  return misfits;
}

}  // namespace

class TranslationFitTest : public QObject {
  Q_OBJECT

 private:
  TempFolder scratch_;  // the settings file and the progress file, for every test
  std::unique_ptr<Program> program_;

  // The game in the language of the test's row, its data (and translation) from beside the test.
  void Start(Mode mode) {
    QFETCH_GLOBAL(QString, language);
    const QString scratch = QString::fromStdString(scratch_.Path().string());
    QDir::setCurrent(scratch);
    ProgramFolders folders = PortableFolders(QCoreApplication::applicationDirPath(), scratch);
    folders.game.settings = scratch.toStdString();  // no settings file beside the program
    program_ = std::make_unique<Program>(folders, LanguageNamed(language));
    // A translation that did not load would measure the Japanese texts twice.
    const QString settings = QCoreApplication::translate("orvane::GameWindow", "設定");
    QCOMPARE(settings, language == "en" ? QString("Settings") : QString("設定"));
    QVERIFY(program_->Begin(mode));
    window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
  }
  Game& game() { return program_->game(); }
  GameWindow& window() { return program_->window(); }

  static void Expect(const QStringList& misfits) { QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("\n"))); }

 private slots:
  void initTestCase_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("Japanese") << "ja";
    QTest::newRow("English") << "en";
  }

  void cleanup() { program_.reset(); }

  void gameWindowInPractice() {
    Start(Mode::Practice);
    Expect(Misfits(&window()));
    game().SelectDimension(Dimension::Four);
    game().NewRandomMaze(Grade::Expert);  // the goal's coordinates in the strip
    Expect(Misfits(&window()));
  }

  void gameWindowInTheTower() {
    Start(Mode::Tower);
    Expect(Misfits(&window()));
  }

  void clearPanelAndWaitNotice() {
    Start(Mode::Practice);
    window().ShowClearPanel(game().words().ClearTimeText(59 * 60 + 59));
    Expect(Misfits(&window()));
    window().HideClearPanel();
    window().SetBusy(true);
    Expect(Misfits(&window()));
    window().SetBusy(false);
  }

  void ending() {
    Start(Mode::Tower);
    window().SetEndingTimeScale(0.002);
    bool done = false;
    window().PlayEnding([&] { done = true; });
    Expect(Misfits(&window()));  // every line is laid out while the first is shown
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
  }

  void mapWindowBothViews() {
    Start(Mode::Practice);
    window().ShowMap();
    MapWindow* map = window().mapWindow();
    QVERIFY(map);
    Expect(Misfits(map));
    QTest::keyClick(map, Qt::Key_Tab);
    Expect(Misfits(map));
    const auto* figure = map->findChild<SurroundingsView*>();
    QVERIFY(figure);
    Expect(NeighbourMisfits(*figure, game().words()));
  }

  void titleRankingAndAbout() {
    Start(Mode::Practice);
    TitleWindow title(program_->icon(), QDir(QCoreApplication::applicationDirPath()).filePath("tower_button.svg"));
    title.show();
    Expect(Misfits(&title));
    game().OpenRankingTable();
    QVERIFY(window().rankingWindow());
    Expect(Misfits(window().rankingWindow()));
    window().ShowAbout();
    QVERIFY(window().aboutWindow());
    Expect(Misfits(window().aboutWindow()));
  }
};

QTEST_MAIN(TranslationFitTest)
#include "translation_fit_test.moc"
