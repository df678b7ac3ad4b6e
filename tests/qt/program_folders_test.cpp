// Portable or installed: which folders the program picks, and that a started game writes only there.
#include <QDir>
#include <QFile>
#include <QtTest>

#include "app/game_window.h"
#include "app/program_folders.h"
#include "app/start.h"
#include "testkit/temp_folder.h"

namespace orvane {

// A scratch tree: prefix/bin (the program), prefix/share/orvane (installed data), work, user.
class Tree {
 public:
  // QDir::cleanPath folds the joined path into one canonical string, so values built here compare
  // equal to what ChooseFolders returns for the same folder.
  QString Path(const QString& relative) const { return QDir::cleanPath(root_.filePath(relative)); }
  // mkpath creates every missing parent too, so "prefix/share/orvane" works on an empty tree.
  void Make(const QString& relative) const { QDir().mkpath(Path(relative)); }
  // The folder is made even for an empty name list, so the "no data anywhere" row still has an
  // empty share/orvane folder; the layout choice must then rest on files, not on the folder
  // existing.
  void PutData(const QString& folder, const QStringList& names) const {
    Make(folder);
    // The folder holding the test binary holds the build's data files, which are the sources
    // copied into the tree.
    const QDir built(QCoreApplication::applicationDirPath());  // the build's own data files
    for (const QString& name : names) QFile::copy(built.filePath(name), QDir(Path(folder)).filePath(name));
  }
  // Every file under the tree, relative to it.
  QStringList Files() const {
    // Lists files only, never folders, so an empty folder the game creates does not show up in the
    // before and after comparison.
    QStringList found;
    QDirIterator it(root_.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) found << QDir(root_.path()).relativeFilePath(it.next());
    // Sorting makes the list independent of the iterator's order, so two listings of the same tree
    // compare equal.
    found.sort();
    return found;
  }

 private:
  // scratch_ is declared before root_, so root_'s initializer reads an already constructed
  // TempFolder; reversing the two members would read it before construction.
  TempFolder scratch_;
  QDir root_{scratch_.Path()};
};

// The game's folder fields are std::string, so expected paths are converted before QCOMPARE.
std::string Local(const Tree& tree, const QString& relative) { return tree.Path(relative).toStdString(); }

class ProgramFoldersTest : public QObject {
  Q_OBJECT

 private slots:
  // The player's data folder as the XDG rules read the environment: a relative or empty
  // XDG_DATA_HOME is ignored, and so is a relative HOME.
  void playerDataFolderFollowsTheXdgRules_data() {
    // A null QVariant stands for an unset variable, which keeps it apart from an empty string: the
    // "empty" and "no XDG_DATA_HOME" rows differ only in this.
    QTest::addColumn<QVariant>("xdgDataHome");  // a null QVariant: not set
    QTest::addColumn<QVariant>("home");
    QTest::addColumn<QString>("accountHome");
    QTest::addColumn<QString>("expected");
    const QVariant unset;
    QTest::newRow("absolute XDG_DATA_HOME") << QVariant("/data") << QVariant("/home/p") << "/home/a"
                                            << "/data/Orvane";
    QTest::newRow("relative XDG_DATA_HOME") << QVariant("data") << QVariant("/home/p") << "/home/a"
                                            << "/home/p/.local/share/Orvane";
    QTest::newRow("dot XDG_DATA_HOME") << QVariant("./") << QVariant("/home/p") << "/home/a"
                                       << "/home/p/.local/share/Orvane";
    QTest::newRow("empty XDG_DATA_HOME") << QVariant("") << QVariant("/home/p") << "/home/a"
                                         << "/home/p/.local/share/Orvane";
    // The trailing slash in HOME still yields a single slash before .local.
    QTest::newRow("no XDG_DATA_HOME") << unset << QVariant("/home/p/") << "/home/a"
                                      << "/home/p/.local/share/Orvane";
    QTest::newRow("HOME unset") << unset << unset << "/home/a"
                                << "/home/a/.local/share/Orvane";
    // Both values are relative here, so both are skipped and the account's home is used.
    QTest::newRow("relative HOME") << QVariant("data") << QVariant("p") << "/home/a"
                                   << "/home/a/.local/share/Orvane";
    // With no absolute candidate at all, the result is the empty string.
    QTest::newRow("nothing absolute") << unset << QVariant("") << ""
                                      << "";
  }
  void playerDataFolderFollowsTheXdgRules() {
    QFETCH(QVariant, xdgDataHome);
    QFETCH(QVariant, home);
    QFETCH(QString, accountHome);
    QFETCH(QString, expected);
    // Fields are set only for non-null rows, so an unset variable keeps the structure's default.
    DataFolderEnvironment env;
    if (!xdgDataHome.isNull()) env.xdgDataHome = xdgDataHome.toString();
    if (!home.isNull()) env.home = home.toString();
    env.accountHome = accountHome;
    QCOMPARE(PlayerDataFolder(env), expected);
  }

  void layoutFollowsTheDataFiles_data() {
    QTest::addColumn<QStringList>("beside");     // data files beside the program
    QTest::addColumn<QStringList>("installed");  // data files in ../share/orvane
    QTest::addColumn<bool>("expectInstalled");
    const QStringList all = DataFileNames();
    QTest::newRow("build folder or copy") << all << QStringList{} << false;
    QTest::newRow("installed") << QStringList{} << all << true;
    QTest::newRow("both: beside wins") << all << all << false;
    // A single data file is enough to count a folder as holding the data.
    QTest::newRow("one file beside is enough") << QStringList{"orvane.html"} << all << false;
    QTest::newRow("one file installed is enough") << QStringList{} << QStringList{"bgm.mid"} << true;
    // With no files anywhere, the portable layout is chosen and the program's own folder is taken
    // as data.
    QTest::newRow("no data anywhere") << QStringList{} << QStringList{} << false;
  }
  void layoutFollowsTheDataFiles() {
    QFETCH(QStringList, beside);
    QFETCH(QStringList, installed);
    QFETCH(bool, expectInstalled);
    Tree tree;
    tree.Make("prefix/bin");
    tree.PutData("prefix/bin", beside);
    tree.PutData("prefix/share/orvane", installed);
    const ProgramFolders f = ChooseFolders(tree.Path("prefix/bin"), tree.Path("work"), tree.Path("user"));
    // Installed: read-only files come from share/orvane, while settings and progress go to the
    // user folder. Portable: settings and tune sit beside the program, and effects, progress and
    // the help page are in the work folder.
    if (expectInstalled) {
      QCOMPARE(f.layout, Layout::Installed);
      QCOMPARE(f.data, tree.Path("prefix/share/orvane"));
      QCOMPARE(f.game.tune, Local(tree, "prefix/share/orvane"));
      QCOMPARE(f.game.effects, Local(tree, "prefix/share/orvane"));
      QCOMPARE(f.game.settings, Local(tree, "user"));
      QCOMPARE(f.game.progress, Local(tree, "user"));
      QCOMPARE(f.game.helpPage, Local(tree, "prefix/share/orvane/orvane.html"));
    } else {
      QCOMPARE(f.layout, Layout::Portable);
      QCOMPARE(f.data, tree.Path("prefix/bin"));
      QCOMPARE(f.game.tune, Local(tree, "prefix/bin"));
      QCOMPARE(f.game.effects, Local(tree, "work"));
      QCOMPARE(f.game.settings, Local(tree, "prefix/bin"));
      QCOMPARE(f.game.progress, Local(tree, "work"));
      QCOMPARE(f.game.helpPage, Local(tree, "work/orvane.html"));
    }
  }

  void userFolderIsMadeWhenNeeded() {
    Tree tree;
    // Two entries name the same nested folder that does not exist yet, so both it and its parent
    // must be created; the rest are empty.
    GameFolders folders{"", "", Local(tree, "user/deep/Orvane"), Local(tree, "user/deep/Orvane"), ""};
    QString error;
    QVERIFY(MakeWritableFolders(folders, error));
    QVERIFY(QFileInfo(tree.Path("user/deep/Orvane")).isDir());
    tree.Make("blocked");
    // A plain file at the wanted path makes the folder impossible to create, and the error must
    // name that path.
    QFile file(tree.Path("blocked/Orvane"));  // a file where the folder should be
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    folders.settings = Local(tree, "blocked/Orvane");
    QVERIFY(!MakeWritableFolders(folders, error));
    QVERIFY2(error.contains(tree.Path("blocked/Orvane")), qPrintable(error));
  }

  // A started and closed game, in each layout: the settings land where the layout says and no
  // other file appears anywhere (the working directory and an install prefix stay as they were).
  void gameWritesOnlyWhereTheLayoutSays_data() {
    QTest::addColumn<bool>("install");
    QTest::addColumn<QString>("settingsFile");
    QTest::newRow("portable") << false << "prefix/bin/Orvane.ini";
    // user/Orvane does not exist beforehand, so the game itself has to create it.
    QTest::newRow("installed") << true << "user/Orvane/Orvane.ini";
  }
  void gameWritesOnlyWhereTheLayoutSays() {
    QFETCH(bool, install);
    QFETCH(QString, settingsFile);
    Tree tree;
    tree.Make("prefix/bin");
    tree.Make("work");
    tree.PutData(install ? "prefix/share/orvane" : "prefix/bin", DataFileNames());
    // The snapshot is taken after the data is copied, so only files the game writes can differ.
    const QStringList before = tree.Files();
    {
      // The inner scope destroys the Program before the second listing, so anything it writes on
      // closing is counted.
      Program program(ChooseFolders(tree.Path("prefix/bin"), tree.Path("work"), tree.Path("user/Orvane")));
      program.Begin(Mode::Tower);
      // A non-null icon shows that pictures were read from the chosen data folder in both layouts.
      QVERIFY(!program.icon().pixmap(16).isNull());  // the pictures come from the data folder
      program.window().close();
    }
    QStringList after = tree.Files();
    // removeOne must find the settings file; what remains must equal the snapshot, so no other
    // file was added or removed.
    QVERIFY2(after.removeOne(settingsFile), qPrintable(after.join(", ")));
    QCOMPARE(after, before);
  }
};

}  // namespace orvane

// QTEST_MAIN supplies main, which creates the application object and runs each private slot,
// feeding every _data row to its test.
QTEST_MAIN(orvane::ProgramFoldersTest)
#include "program_folders_test.moc"
