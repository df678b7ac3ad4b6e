#include "platform/qt/qt_shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace orvane {
namespace {

// "https://...", "mailto:..." and the like; a one-letter scheme is a Windows drive, not a link.
bool IsLink(const QUrl& url) { return url.isValid() && url.scheme().size() > 1 && url.scheme() != "file"; }

// The freedesktop opener, where the desktop has one: it says by its exit status whether a handler
// took the job. Elsewhere Qt's own opener answers at once.
QString FreedesktopOpener() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  return QStandardPaths::findExecutable("xdg-open");
#else
  return {};
#endif
}

}  // namespace

QtShell::QtShell() : openers_(std::make_unique<QObject>()) {}

// An opener still running when the game closes is let go quietly: nobody is left to tell.
QtShell::~QtShell() {
  for (QProcess* process : openers_->findChildren<QProcess*>()) process->disconnect();
}

QUrl QtShell::TargetUrl(const std::string& target) {
  const QString text = QString::fromStdString(target).trimmed();
  if (text.isEmpty()) return {};
  const QUrl asUrl(text, QUrl::TolerantMode);
  if (IsLink(asUrl)) return asUrl;
  const QString path = asUrl.scheme() == "file" ? asUrl.toLocalFile() : text;
  const QFileInfo file(path);
  if (!file.exists()) return {};
  return QUrl::fromLocalFile(file.absoluteFilePath());
}

void QtShell::Open(const std::string& target, std::function<void()> failed) {
  const QUrl url = TargetUrl(target);
  if (url.isEmpty()) {
    failed();
    return;
  }
  const QString opener = FreedesktopOpener();
  if (opener.isEmpty()) {
    if (!QDesktopServices::openUrl(url)) failed();
    return;
  }
  // The argument goes to the opener as it is, never through a shell; a local file is an absolute
  // path, so it can never read as an option.
  auto* process = new QProcess(openers_.get());
  process->setProgram(opener);
  process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::finished, process, [process, failed](int code, QProcess::ExitStatus status) {
    if (status != QProcess::NormalExit || code != 0) failed();
    process->deleteLater();
  });
  QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    failed();
    process->deleteLater();
  });
  process->start();
}

}  // namespace orvane
