// The player's keys in the real windows: the キー設定 dialog binds, swaps, refuses and restores; the
// game window plays the bound keys (with Shift by the key, whatever character Shift makes), names
// them in its tooltips and keeps them over a restart.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "app/game_window.h"
#include "app/key_dialog.h"
#include "app/start.h"
#include "flow/game.h"
#include "testkit/temp_folder.h"

using namespace orvane;

namespace {

// The dialog's rows: the fourteen buttons' moves, then the map, the marks and full screen.
constexpr int ForwardRow = 0, BackRow = 1, LeftRow = 2, IntoFourthRow = 6, LeftIntoFourthRow = 10, MapRow = 14,
              MarkRow = 15;
// Shift+1 on a US keyboard as X delivers it: the 1 key's code, the exclam sym, Shift in the state.
constexpr quint32 XKeyCode1 = 10, XSymExclam = 0x21, XShiftState = 0x1;

}  // namespace

class KeySettingsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TempFolder> scratch_;
  std::unique_ptr<Program> program_;

  QString Folder() const { return QString::fromStdString(scratch_->Path()); }
  QString Settings() const { return QString::fromStdString(scratch_->Read("Orvane.ini")); }
  void Start(const QByteArray& ini = {}) {
    if (!ini.isEmpty()) {
      QFile f(QDir(Folder()).filePath("Orvane.ini"));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(ini);
    }
    for (const char* picture : {"orvane_icon.svg", "tower_button.svg"})
      QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(picture), QDir(Folder()).filePath(picture));
    program_ = std::make_unique<Program>(Folder(), Folder());
    program_->Begin(Mode::Practice);
    program_->game().SetAnimation(AnimationSetting::Off());
  }
  GameWindow& window() { return program_->window(); }
  Vec4 Position() { return program_->game().world().position; }

 private slots:
  void init() { scratch_ = std::make_unique<TempFolder>(); }
  void cleanup() {
    program_.reset();
    scratch_.reset();
  }

  void theDialogBindsRefusesAndRestores() {
    KeyDialog dialog(DefaultKeyBindings(), nullptr);
    QCOMPARE(dialog.table()->rowCount(), 17);
    QCOMPARE(dialog.table()->item(IntoFourthRow, 1)->text(), QString("Shift+W ・ Shift+↑"));

    dialog.AwaitKeyFor(ForwardRow);
    QTest::keyClick(&dialog, Qt::Key_I);  // the next key, whatever has the focus
    QCOMPARE(dialog.keys()[KeyAction::Forward], std::string("I"));
    QCOMPARE(dialog.table()->item(ForwardRow, 1)->text(), QString("I ・ ↑"));
    QCOMPARE(dialog.table()->item(IntoFourthRow, 1)->text(), QString("Shift+I ・ Shift+↑"));

    struct Refusal {
      int row;
      Qt::Key key;
      Qt::KeyboardModifiers mods;
      const char* named;  // what the notice names
    };
    // None of these can be swapped: the dialog asks nothing.
    bool asked = false;
    dialog.SetSwapQuestion([&asked](const QString&) { return asked = true; });
    const Refusal refusals[] = {
        {MapRow, Qt::Key_S, Qt::NoModifier, "後退"},                 // a move's key: it cannot take Ctrl+M
        {MapRow, Qt::Key_I, Qt::ShiftModifier, "奥未"},              // Shift with a move's key
        {MapRow, Qt::Key_F5, Qt::NoModifier, "スタート地点に戻る"},  // a menu's fixed key
        {BackRow, Qt::Key_Up, Qt::NoModifier, "前進"},               // an arrow that walks too
        {BackRow, Qt::Key_K, Qt::ControlModifier, "Ctrl"},           // moves take no modifiers
        {BackRow, Qt::Key_5, Qt::KeypadModifier, "テンキー"},        // the keypad keeps its digits
        {IntoFourthRow, Qt::Key_K, Qt::NoModifier, "Shift"},         // Shift rows follow their move
    };
    for (const Refusal& r : refusals) {
      const KeyBindings before = dialog.keys();
      dialog.AwaitKeyFor(r.row);
      dialog.TakeKey(r.key, r.mods);
      QCOMPARE(dialog.keys(), before);
      QVERIFY2(dialog.notice()->text().contains(QString::fromUtf8(r.named)), qPrintable(dialog.notice()->text()));
    }
    QVERIFY(!asked);

    dialog.AwaitKeyFor(MarkRow);
    dialog.TakeKey(Qt::Key_Shift, Qt::ShiftModifier);  // a modifier alone waits for its key
    dialog.TakeKey(Qt::Key_Escape, Qt::NoModifier);    // and Escape gives up
    QCOMPARE(dialog.keys()[KeyAction::Mark], std::string("M"));
    dialog.AwaitKeyFor(MapRow);
    dialog.TakeKey(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(dialog.keys()[KeyAction::Map], std::string("Ctrl+Shift+M"));

    for (QPushButton* b : dialog.findChildren<QPushButton*>())
      if (b->text() == "既定に戻す") b->click();
    QCOMPARE(dialog.keys(), DefaultKeyBindings());
  }

  // A key another action holds is offered for a swap, asked once: AZERTY's A and Q, and a move
  // with the mark. Declined, nothing changes.
  void theDialogSwapsTwoKeysOnOneConfirmation() {
    KeyDialog dialog(DefaultKeyBindings(), nullptr);
    QStringList questions;
    bool answer = false;
    dialog.SetSwapQuestion([&](const QString& question) {
      questions << question;
      return answer;
    });
    dialog.AwaitKeyFor(LeftRow);
    dialog.TakeKey(Qt::Key_Q, Qt::NoModifier);
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions[0].contains("左振") && questions[0].contains("Q"), qPrintable(questions[0]));
    QCOMPARE(dialog.keys(), DefaultKeyBindings());  // declined

    answer = true;
    dialog.AwaitKeyFor(LeftRow);
    dialog.TakeKey(Qt::Key_Q, Qt::NoModifier);
    QCOMPARE(questions.size(), 2);
    KeyBindings expected = DefaultKeyBindings();
    expected[KeyAction::Left] = "Q";
    expected[KeyAction::RollLeft] = "A";
    QCOMPARE(dialog.keys(), expected);
    QCOMPARE(dialog.table()->item(LeftRow, 1)->text(), QString("Q ・ ←"));
    QCOMPARE(dialog.table()->item(LeftIntoFourthRow, 1)->text(), QString("Shift+Q ・ Shift+←"));

    dialog.AwaitKeyFor(BackRow);
    dialog.TakeKey(Qt::Key_M, Qt::NoModifier);
    expected[KeyAction::Back] = "M";
    expected[KeyAction::Mark] = "S";
    QCOMPARE(dialog.keys(), expected);
    QCOMPARE(dialog.table()->item(MarkRow, 1)->text(), QString("S"));
  }

  // Without a question of the test's own, the swap is asked in a box with Yes and No.
  void theSwapIsAskedInABox() {
    KeyDialog dialog(DefaultKeyBindings(), nullptr);
    QString asked;
    QTimer::singleShot(0, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      asked = box->text();
      box->button(QMessageBox::Yes)->click();
    });
    dialog.AwaitKeyFor(ForwardRow);
    dialog.TakeKey(Qt::Key_S, Qt::NoModifier);
    QVERIFY2(asked.contains("後退"), qPrintable(asked));
    QCOMPARE(dialog.keys()[KeyAction::Forward], std::string("S"));
    QCOMPARE(dialog.keys()[KeyAction::Back], std::string("W"));
  }

  // Shift+1 as X delivers it ("!", the 1 key's code, the exclam sym) is named by its key.
  void theDialogNamesAShiftedKeyByTheKey() {
    PhysicalKeys physical(KeyboardLayout::Named("us"));
    KeyDialog dialog(DefaultKeyBindings(), nullptr, &physical);
    dialog.AwaitKeyFor(MapRow);
    QKeyEvent shiftOne(QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier, XKeyCode1, XSymExclam, XShiftState, "!");
    QApplication::sendEvent(&dialog, &shiftOne);
    QCOMPARE(dialog.keys()[KeyAction::Map], std::string("Shift+1"));
    QCOMPARE(dialog.table()->item(MapRow, 1)->text(), QString("Shift+1"));
  }

  // In the real window: a move bound to a digit or a punctuation key turns into the fourth axis
  // with Shift, on a US and a Dvorak layout.
  void aShiftedDigitOrPunctuationKeyMakesTheFourthAxisTurn_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("sym");
    QTest::addColumn<int>("turned");  // the view axis that now points along +w: 0 ahead, 1 left
    QTest::newRow("US, right on 1") << QByteArray("[Keys]\r\nRight=1\r\n") << "us"
                                    << "" << int(Qt::Key_Exclam) << 10 << 0x21 << 1;
    QTest::newRow("Dvorak, forward on ,") << QByteArray("[Keys]\r\nForward=,\r\n") << "us"
                                          << "dvorak" << int(Qt::Key_Less) << 25 << 0x3c << 0;
  }
  void aShiftedDigitOrPunctuationKeyMakesTheFourthAxisTurn() {
    QFETCH(QByteArray, ini);
    QFETCH(QString, layout);
    QFETCH(QString, variant);
    QFETCH(int, qtKey);
    QFETCH(int, keyCode);
    QFETCH(int, sym);
    QFETCH(int, turned);
    Start(ini);
    window().UseKeyboardLayout(KeyboardLayout::Named(layout.toStdString(), variant.toStdString()));
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::ShiftModifier, quint32(keyCode), quint32(sym), XShiftState,
                    QString(QChar(qtKey)));
    QApplication::sendEvent(window().view(), &press);
    const Mat4& facing = program_->game().world().facing;
    // Right into the fourth axis: left = old -fourth (-w); forward into it: forward = old fourth (+w).
    const int sign = turned == 1 ? -1 : 1;
    QCOMPARE(At(facing, 3, turned), sign);
    QCOMPARE(program_->game().world().position, (Vec4{4, 4, 4, 4}));  // turned, not stepped
  }

  void reboundKeysPlayAndShowInTheTooltipsAndMenus() {
    Start("[Keys]\r\nForward=I\r\nMap=F2\r\nMark=N\r\n");
    QCOMPARE(window().keys()[KeyAction::Forward], std::string("I"));
    const Vec4 start = Position();
    QTest::keyClick(&window(), Qt::Key_W);  // the old key does nothing now
    QCOMPARE(Position(), start);
    QTest::keyClick(&window(), Qt::Key_I);
    QCOMPARE(Position(), (Vec4{5, 4, 4, 4}));
    QTest::keyClick(&window(), Qt::Key_Up);  // the arrow stays
    QCOMPARE(Position(), (Vec4{6, 4, 4, 4}));
    QCOMPARE(window().MoveButtonTip(StepDirection::Forward), QString("テンキー 5 ・ I ・ ↑"));
    QCOMPARE(window().MoveButtonTip(TurnId::IntoFourth), QString("Shift+テンキー 5 ・ Shift+I ・ Shift+↑"));
    QCOMPARE(window().MoveButtonTip(TurnId::RollRight), QString("テンキー 9 ・ E"));
    QCOMPARE(window().action("地図")->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(window().action("印をつける・消す")->shortcut(), QKeySequence(Qt::Key_N));
  }

  void keptKeysOutliveARestartAndBrokenEntriesFallBack() {
    Start("[Orvane]\r\nMusic=1\r\n[Keys]\r\nBack=Ctrl+S\r\nLeft=zz\r\nRight=\r\nUp=K\r\n");
    KeyBindings expected = DefaultKeyBindings();
    expected[KeyAction::Up] = "K";  // the broken ones read as their defaults
    QCOMPARE(window().keys(), expected);

    expected[KeyAction::Back] = "J";
    expected[KeyAction::FullScreen] = "F12";
    window().KeepKeys(expected);
    const QString ini = Settings();
    QVERIFY2(ini.contains("Back=J") && ini.contains("FullScreen=F12") && ini.contains("Up=K"), qPrintable(ini));
    QVERIFY2(!ini.contains("Forward="), qPrintable(ini));  // keys left as they were are not written

    program_.reset();
    Start();
    QCOMPARE(window().keys(), expected);
    QTest::keyClick(&window(), Qt::Key_K);  // Up, as bound
    const Mat4& facing = program_->game().world().facing;
    QCOMPARE((Vec4{At(facing, 0, 0), At(facing, 1, 0), At(facing, 2, 0), At(facing, 3, 0)}), (Vec4{0, 0, 1, 0}));
  }
};

QTEST_MAIN(KeySettingsTest)
#include "key_settings_test.moc"
