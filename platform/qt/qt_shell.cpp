#include "platform/qt/qt_shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QString>

namespace orvane {
namespace {

// "https://...", "mailto:..." and the like; a one-letter scheme is a Windows drive, not a link.
bool IsLink(const QUrl& url) { return url.isValid() && url.scheme().size() > 1 && url.scheme() != "file"; }

}  // namespace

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

bool QtShell::Open(const std::string& target) {
  const QUrl url = TargetUrl(target);
  return !url.isEmpty() && QDesktopServices::openUrl(url);
}

}  // namespace orvane
