// The command line: help and version answer at once, Qt's own options pass, anything else is an error.
#include <QtTest>

#include "about/program_version.h"
#include "app/command_line.h"

namespace orvane {

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives the arguments, the expected action and a substring of the text; an empty
  // substring always matches.
  void actions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("textHas");
    // The actions are stored as int because QTest columns and QFETCH take the plain type here.
    const auto play = int(CommandAction::Play), fail = int(CommandAction::Fail);
    const auto help = int(CommandAction::ShowHelp), version = int(CommandAction::ShowVersion);
    QTest::newRow("nothing") << QStringList{"/usr/bin/orvane"} << play << "";
    QTest::newRow("--help") << QStringList{"/usr/bin/orvane", "--help"} << help << "Usage: orvane [options]";
    QTest::newRow("-h") << QStringList{"orvane", "-h"} << help << "--version";
    QTest::newRow("--version") << QStringList{"orvane", "--version"} << version << "Orvane ";
    QTest::newRow("-v") << QStringList{"orvane", "-v"} << version << "Orvane ";
    // Help wins even when an unknown option appears earlier.
    QTest::newRow("help beside a mistake") << QStringList{"orvane", "--bogus", "--help"} << help << "--help";
    QTest::newRow("unknown long") << QStringList{"orvane", "--bogus"} << fail << "'bogus'";
    QTest::newRow("unknown short") << QStringList{"orvane", "-x"} << fail << "'x'";
    QTest::newRow("stray argument") << QStringList{"orvane", "maze.txt"} << fail << "'maze.txt'";
    // Qt's own options are accepted whether they take a value, use two dashes, use = or are bare
    // flags.
    QTest::newRow("Qt platform") << QStringList{"orvane", "-platform", "offscreen"} << play << "";
    QTest::newRow("Qt platform, two dashes") << QStringList{"orvane", "--platform", "offscreen"} << play << "";
    QTest::newRow("Qt style with =") << QStringList{"orvane", "-style=fusion"} << play << "";
    QTest::newRow("Qt flag") << QStringList{"orvane", "-reverse"} << play << "";
    // The self-check option is accepted but left out of the help text, as checked below.
    QTest::newRow("self-check") << QStringList{"orvane", "--self-check"} << int(CommandAction::SelfCheck) << "";
  }
  void actions() {
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, textHas);
    const CommandLine line = ReadCommandLine(arguments);
    QCOMPARE(int(line.action), action);
    // On failure the whole text is printed, so a wrong message is easy to read.
    QVERIFY2(line.text.contains(textHas), qPrintable(line.text));
  }

  void versionLineIsTheProgramsVersion() {
    const ProgramVersion& v = CurrentVersion;
    // The version line is the program name and major.minor.revision, ending with a newline.
    QCOMPARE(ReadCommandLine({"orvane", "--version"}).text,
             QString("Orvane %1.%2.%3\n").arg(v.major).arg(v.minor).arg(v.revision));
  }

  void helpListsOnlyThePlayersOptions() {
    const QString text = ReadCommandLine({"orvane", "--help"}).text;
    QVERIFY(!text.contains("self-check"));
    QVERIFY(!text.contains("platform"));
    QVERIFY(!text.contains("<executable_name>"));
  }

  // Answer gives exit code 2 for an error and 0 for the version.
  void errorsExitWithTwoAndTheRestWithZero() {
    QCOMPARE(Answer(ReadCommandLine({"orvane", "--bogus"})), 2);
    QCOMPARE(Answer(ReadCommandLine({"orvane", "--version"})), 0);
  }
};

}  // namespace orvane

QTEST_MAIN(orvane::CommandLineTest)
#include "command_line_test.moc"
