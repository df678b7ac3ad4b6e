#include "app/help_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "app/address_box.h"
#include "app/twips.h"
#include "app/window_placement.h"

namespace orvane {
namespace {
// The first size, in 1/1440 inch: a page column of the help's width and most of a screen's height.
constexpr int HelpWidthTwips = 10500, HelpHeightTwips = 11000;
}  // namespace

HelpWindow::HelpWindow(Shell& shell, QWidget* parent) : QWidget(parent, Qt::Window), shell_(shell) {
  setWindowTitle(tr("Orvane ヘルプ"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  browser_ = new QTextBrowser(this);
  browser_->setOpenLinks(false);  // every link goes through FollowLink
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
  layout->addWidget(browser_);
  resize(Px(this, HelpWidthTwips), Px(this, HelpHeightTwips));
}

void HelpWindow::ShowPage(const QString& path) {
  const QFileInfo page(path);
  if (page.isFile() && page.isReadable()) {
    browser_->setSource(QUrl::fromLocalFile(page.absoluteFilePath()), QTextDocument::HtmlResource);
  } else {
    browser_->setPlainText(tr("ヘルプのページが見つかりません。\n\n%1").arg(path));
  }
}

// A link within the page or to another local page is followed here; anything else is the desktop's.
void HelpWindow::FollowLink(const QUrl& link) {
  const QUrl target = browser_->source().resolved(link);
  if (target.isLocalFile()) {
    browser_->setSource(target);
    return;
  }
  shell_.Open(target.toString().toStdString(), [window = QPointer<HelpWindow>(this), target] {
    if (window) ShowAddressBox(window, target);
  });
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void HelpWindow::closeEvent(QCloseEvent* event) {
  ReturnFocusToGame(parentWidget());
  event->accept();
}

}  // namespace orvane

// Compiled here rather than in a file of its own, which would read the Qt headers once more.
#include "moc_help_window.cpp"
