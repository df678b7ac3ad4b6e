// The player's language: 設定 → 言語 ticks the language in use, keeps a choice for the next start and
// says so; English without a usable translation is said and played in Japanese; a run in English
// shows the title, the menus, a maze built through them and the stair question in English.
// The English translation is the one the build made beside the test.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "app/game_window.h"
#include "app/start.h"
#include "app/title_window.h"
#include "flow/game.h"
#include "testkit/temp_folder.h"

using namespace orvane;

namespace {

// Kana, kanji and the full-width forms: what an English player cannot read.
bool HasJapanese(const QString& text) {
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x3000 && u <= 0x9fff) || (u >= 0xff00 && u <= 0xffef)) return true;
  }
  return false;
}

// Every text the window and its menus show, but the language menu's 日本語 (named in its own words).
QStringList JapaneseTextsIn(const QWidget& window) {
  QStringList found;
  const auto check = [&found](const QString& text) {
    if (HasJapanese(text) && text != "日本語") found << text;
  };
  check(window.windowTitle());
  for (const QLabel* l : window.findChildren<QLabel*>()) check(l->text());
  for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) check(b->text() + b->toolTip());
  for (const QMenu* m : window.findChildren<QMenu*>()) {
    check(m->title());
    for (const QAction* a : m->actions()) check(a->text());
  }
  return found;
}

QString English(const char* context, const char* japanese) { return QCoreApplication::translate(context, japanese); }

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TempFolder> scratch_;
  std::unique_ptr<Program> program_;

  QString Folder() const { return QString::fromStdString(scratch_->Path()); }
  QString Settings() const { return QString::fromStdString(scratch_->Read("Orvane.ini")); }
  // The game as installed data and settings lie beside the program: the test's own data folder.
  void Start(std::optional<Language> language = std::nullopt, Mode mode = Mode::Practice) {
    const QDir data(QCoreApplication::applicationDirPath());
    ProgramFolders folders = PortableFolders(data.path(), Folder());
    folders.game.settings = scratch_->Path().string();
    program_ = std::make_unique<Program>(folders, language);
    program_->Begin(mode);
  }
  GameWindow& window() { return program_->window(); }

 private slots:
  void init() { scratch_ = std::make_unique<TempFolder>(); }
  void cleanup() {
    program_.reset();
    scratch_.reset();
  }

  void theLanguageMenuKeepsTheChoiceForTheNextStart() {
    Start();
    QMenu* languages = nullptr;
    for (QAction* a : window().menu("設定")->actions())
      if (a->menu() && a->text().startsWith("言語")) languages = a->menu();
    QVERIFY(languages);
    const auto items = languages->actions();
    QCOMPARE(items[0]->text(), QString("日本語"));
    QCOMPARE(items[1]->text(), QString("English"));
    QAction* note = items.back();
    QVERIFY(items[0]->isChecked() && !note->isVisible());

    items[1]->trigger();
    QVERIFY(items[1]->isChecked() && !items[0]->isChecked());
    QVERIFY(note->isVisible() && !note->isEnabled());  // a note, not a command
    QVERIFY(Settings().contains("Language=en"));
    QCOMPARE(window().menu("設定")->title(), QString("設定"));  // this run stays in Japanese

    items[0]->trigger();
    QVERIFY(!note->isVisible());
    QVERIFY(Settings().contains("Language=ja"));
  }

  // The menu ticks the language in use, whatever the file says (--lang overrules it for the run);
  // choosing the other keeps it for the next start and says so.
  void theLanguageMenuTicksTheLanguageInUse_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("running");
    QTest::newRow("file ja, --lang en") << "ja"
                                        << "en";
    QTest::newRow("file en, --lang ja") << "en"
                                        << "ja";
    QTest::newRow("file en, no --lang") << "en"
                                        << "";
  }
  void theLanguageMenuTicksTheLanguageInUse() {
    QFETCH(QString, stored);
    QFETCH(QString, running);
    scratch_->Write("Orvane.ini", "[Orvane]\r\nLanguage=" + stored.toStdString() + "\r\n");
    Start(running.isEmpty() ? std::nullopt : std::optional(LanguageNamed(running)));
    const bool english = (running.isEmpty() ? stored : running) == "en";
    QMenu* languages = nullptr;
    for (QMenu* m : window().findChildren<QMenu*>())
      if (m->title().contains("Language")) languages = m;
    QVERIFY(languages);
    const auto items = languages->actions();
    QAction* note = items.back();
    QCOMPARE(items[1]->isChecked(), english);
    QCOMPARE(items[0]->isChecked(), !english);
    QVERIFY(!note->isVisible());

    QAction* other = items[english ? 0 : 1];
    other->trigger();
    QVERIFY(other->isChecked() && !items[english ? 1 : 0]->isChecked());
    QVERIFY(note->isVisible());
    QVERIFY2(Settings().contains(english ? "Language=ja" : "Language=en"), qPrintable(Settings()));
  }

  // English asked for without a usable translation: said once, in both languages, naming the file;
  // the game then plays in Japanese.
  void aMissingOrDamagedTranslationIsSaidOnce_data() {
    QTest::addColumn<QByteArray>("qm");  // empty: no file at all
    QFile built(QDir(QCoreApplication::applicationDirPath()).filePath(EnglishTranslationFile));
    QVERIFY(built.open(QIODevice::ReadOnly));
    const QByteArray whole = built.readAll();
    QFile qtOwn(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ja.qm");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a translation") << QByteArray("this is no translation file\n");
    QTest::newRow("cut short") << whole.left(whole.size() / 3);
    if (qtOwn.open(QIODevice::ReadOnly)) QTest::newRow("another program's") << qtOwn.readAll();
  }
  void aMissingOrDamagedTranslationIsSaidOnce() {
    QFETCH(QByteArray, qm);
    // The data beside the program, but the translation of the test's own.
    const QDir built(QCoreApplication::applicationDirPath());
    const QString data = QDir(Folder()).filePath("data");
    QVERIFY(QDir().mkpath(data));
    for (const QString& name : built.entryList(QDir::Files))
      if (!name.endsWith(".qm") && !QFileInfo(built.filePath(name)).isExecutable())
        QVERIFY(QFile::copy(built.filePath(name), QDir(data).filePath(name)));
    if (!qm.isEmpty()) scratch_->Write("data/" + std::string(EnglishTranslationFile), qm.toStdString());

    QStringList said;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        said << box->text();
        box->accept();
      }
    });
    answer.start(10);
    ProgramFolders folders = PortableFolders(data, Folder());
    folders.game.settings = scratch_->Path().string();
    program_ = std::make_unique<Program>(folders, Language::English);
    QVERIFY(program_->Begin(Mode::Practice));
    QTest::qWait(50);
    QCOMPARE(said.size(), 1);
    for (const char* words : {"英語の翻訳ファイル", "The English translation", "orvane_en.qm", "Japanese"})
      QVERIFY2(said[0].contains(QString::fromUtf8(words)), qPrintable(said[0]));
    QVERIFY(window().menu("設定"));  // in Japanese, the boxes' buttons too
    QMessageBox question(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No);
    QVERIFY2(question.button(QMessageBox::Yes)->text().startsWith("はい"),
             qPrintable(question.button(QMessageBox::Yes)->text()));
    QAction* english = nullptr;
    for (QAction* a : window().findChildren<QAction*>())
      if (a->text() == "English") english = a;
    QVERIFY(english && !english->isChecked());
  }

  void anEnglishRunShowsNoJapanese() {
    {
      Start(Language::English);
      TitleWindow title{QIcon(), QString()};
      const QStringList left = JapaneseTextsIn(title);
      QVERIFY2(left.isEmpty(), qPrintable(left.join(" | ")));
    }
    // 迷路 → 作成 → 4次元 → 初級, found by their English names.
    QMenu* maze = window().menu(English("orvane::GameWindow", "迷路"));
    QVERIFY(maze && maze->title() != "迷路");
    QMenu* create = window().menu(English("orvane::GameWindow", "作成"));
    QMenu* four = window().menu(English("orvane::GameWindow", "4次元"));
    QVERIFY(create && four);
    emit four->aboutToShow();  // opening the menu selects the dimension
    QAction* beginner = nullptr;
    for (QAction* a : four->actions())
      if (a->text() == English("orvane", "初級")) beginner = a;
    QVERIFY(beginner);
    beginner->trigger();
    QCOMPARE(program_->game().world().dimension, Dimension::Four);
    QVERIFY(program_->game().world().grade == Grade::Beginner);
    const QStringList left = JapaneseTextsIn(window());
    QVERIFY2(left.isEmpty(), qPrintable(left.join(" | ")));
    QVERIFY2(window().windowTitle().startsWith("4"), qPrintable(window().windowTitle()));
  }

  void theStairQuestionAsksInEnglish() {
    Start(Language::English, Mode::Tower);
    Game& game = program_->game();
    game.SetAnimation(AnimationSetting::Off());
    World& w = game.world();
    // The staircase one step ahead: the cell before it along x opened, the player there facing +x.
    const Vec4 stairs = w.stairs;
    const int side = InBox(stairs[0] - 1) ? -1 : 1;
    w.position = {stairs[0] + side, stairs[1], stairs[2], stairs[3]};
    w.Cell(w.position) = CellOpen;
    w.facing = IdentityDir();
    if (side > 0) {  // face -x: two quarter turns
      QTest::keyClick(&window(), Qt::Key_4, Qt::KeypadModifier);
      QTest::keyClick(&window(), Qt::Key_4, Qt::KeypadModifier);
    }
    QString question;
    QStringList buttons;
    QTimer::singleShot(0, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      question = box->text();
      for (QAbstractButton* b : box->buttons()) buttons << b->text();
      box->button(QMessageBox::No)->click();
    });
    QTest::keyClick(&window(), Qt::Key_5, Qt::KeypadModifier);
    QVERIFY(!question.isEmpty());
    QVERIFY2(!HasJapanese(question + buttons.join(" ")), qPrintable(question + buttons.join(" ")));
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(w.floor, 1);  // declined
  }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
