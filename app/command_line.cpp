#include "app/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

#include "about/program_version.h"
#include "about/version_info.h"

namespace orvane {
namespace {

// The options QGuiApplication, QApplication and the X11 plugin take out of the command line
// themselves; they are known here only so that they are not called unknown.
const char* const QtOptionsWithValue[] = {"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qwindowgeometry",
                                          "geometry",
                                          "qwindowtitle",
                                          "title",
                                          "qwindowicon",
                                          "icon",
                                          "session",
                                          "style",
                                          "stylesheet",
                                          "display",
                                          "name",
                                          "visual",
                                          "ncols",
                                          "qmljsdebugger"};
const char* const QtFlags[] = {"reverse", "widgetcount", "testability", "sync", "cmap", "nograb", "dograb"};

void AddQtOptions(QCommandLineParser& parser) {
  for (const char* name : QtOptionsWithValue) {
    QCommandLineOption option(name, "", "value");
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : QtFlags) {
    QCommandLineOption option(name);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// What a player needs before the first window, in plain ASCII for any terminal.
constexpr const char* HelpKeysNote =
    "\nPlay with the numeric keypad, or with W, S, A, D, R, F, Q, E and the arrows;\n"
    "Shift turns toward ana or kata, the two ways of the fourth axis.\n"
    "Settings > Keys... changes the keys. man 6 orvane lists every key and setting.\n";

QString VersionLine() {
  const ProgramVersion& v = CurrentVersion;
  return QString("%1 %2.%3.%4\n").arg(ProgramName).arg(v.major).arg(v.minor).arg(v.revision);
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
  const QString program = arguments.isEmpty() ? QString("orvane") : QFileInfo(arguments.first()).fileName();
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);  // -platform is one word
  parser.setApplicationDescription("A first-person maze game on grids of two, three and four dimensions.");
  const QCommandLineOption help({"h", "help"}, "Show this help and quit.");
  const QCommandLineOption version({"v", "version"}, "Show the version and quit.");
  const QCommandLineOption language("lang", "Play this run only in Japanese (ja) or English (en).", "ja|en");
  QCommandLineOption selfCheck("self-check");
  selfCheck.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOptions({help, version, language, selfCheck});
  AddQtOptions(parser);

  const bool parsed = parser.parse(arguments);
  // Asking for help or the version is answered even beside a mistake.
  if (parser.isSet(help)) {
    // The parser's own usage line needs an application object for the program's name, and the
    // help comes before there is one: the line is written here.
    QString text = parser.helpText();
    text.replace(0, text.indexOf('\n'), QString("Usage: %1 [options]").arg(program));
    text += QString::fromLatin1(HelpKeysNote);
    return {CommandAction::ShowHelp, text, {}};
  }
  if (parser.isSet(version)) return {CommandAction::ShowVersion, VersionLine(), {}};
  QString error;
  if (!parsed) error = parser.errorText();
  else if (!parser.positionalArguments().isEmpty())
    error = QString("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
  else if (parser.isSet(language) && parser.value(language) != "ja" && parser.value(language) != "en")
    error = QString("Unknown language '%1' (ja or en).").arg(parser.value(language));
  if (!error.isEmpty()) {
    return {CommandAction::Fail, QString("%1: %2\nTry '%1 --help' for the options.\n").arg(program, error), {}};
  }
  return {parser.isSet(selfCheck) ? CommandAction::SelfCheck : CommandAction::Play, {}, parser.value(language)};
}

int Answer(const CommandLine& line) {
  const QByteArray text = line.text.toLocal8Bit();
  const bool failed = line.action == CommandAction::Fail;
  std::fputs(text.constData(), failed ? stderr : stdout);
  return failed ? UsageErrorExitCode : 0;
}

}  // namespace orvane
