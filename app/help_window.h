// The help page shown by the game itself, for desktops that cannot open it (no browser, no
// handler for HTML). Links within the page work here; links out of it go to the desktop, or, where
// that fails too, their address is shown to copy.
#pragma once

#include <QString>
#include <QTextBrowser>
#include <QWidget>

#include "platform/desktop.h"

namespace orvane {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  HelpWindow(Shell& shell, QWidget* parent);
  // Shows the page at path; a missing or unreadable page is said so in the window.
  void ShowPage(const QString& path);
  QTextBrowser* browser() const { return browser_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FollowLink(const QUrl& link);

  Shell& shell_;
  QTextBrowser* browser_ = nullptr;
};

}  // namespace orvane
