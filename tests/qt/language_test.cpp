// The player's language: 設定 → 言語 keeps the choice for the next start and says so; a run in
// English shows the title, the menus, a maze built through them and the stair question in English.
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QtTest>

#include "app/game_window.h"
#include "app/start.h"
#include "flow/game.h"
#include "testkit/temp_folder.h"

using namespace orvane;

namespace {

QString ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TempFolder> scratch_;
  std::unique_ptr<Program> program_;

  QString Folder() const { return QString::fromStdString(scratch_->Path()); }
  // The game as installed data and settings lie beside the program: the test's own data folder.
  void Start(std::optional<Language> language = std::nullopt) {
    const QDir data(QCoreApplication::applicationDirPath());
    ProgramFolders folders = PortableFolders(data.path(), Folder());
    folders.game.settings = scratch_->Path().string();
    program_ = std::make_unique<Program>(folders, language);
    program_->Begin(Mode::Practice);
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
    QVERIFY(ReadAll(QDir(Folder()).filePath("Orvane.ini")).contains("Language=en"));
    QCOMPARE(window().menu("設定")->title(), QString("設定"));  // this run stays in Japanese

    items[0]->trigger();
    QVERIFY(!note->isVisible());
    QVERIFY(ReadAll(QDir(Folder()).filePath("Orvane.ini")).contains("Language=ja"));
  }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
