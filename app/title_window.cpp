#include "app/title_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QSvgWidget>

#include "app/twips.h"

namespace orvane {

TitleWindow::TitleWindow(const QIcon& icon, const QString& towerPicture) {
  setWindowTitle("Orvane");
  setWindowIcon(icon);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(Px(this, 2085), Px(this, 1455));

  cmdTower_ = new QPushButton(this);
  PlaceTwips(cmdTower_, this, 120, 120, 855, 1215);
  cmdTower_->setDefault(true);
  cmdTower_->setAutoDefault(true);
  // The picture and its caption sit on the button; clicks go through to it.
  auto* picture = new QSvgWidget(towerPicture, cmdTower_);
  PlaceTwips(picture, this, 60, 60, 720, 1035);
  picture->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* caption = new QLabel("塔に登る", cmdTower_);
  caption->setFont(GothicFont(9));
  caption->setAlignment(Qt::AlignCenter);
  PlaceTwips(caption, this, 0, 60 + 840, 855, 255);
  caption->setAttribute(Qt::WA_TransparentForMouseEvents);

  cmdPractice_ = new QPushButton("練習", this);
  cmdPractice_->setFont(GothicFont(12));
  PlaceTwips(cmdPractice_, this, 1080, 120, 855, 1215);
  cmdPractice_->setAutoDefault(false);

  connect(cmdTower_, &QPushButton::clicked, this, [this] { Choose(1); });
  connect(cmdPractice_, &QPushButton::clicked, this, [this] { Choose(0); });
  cmdTower_->setFocus();
}

void TitleWindow::Choose(int mode) {
  if (decided_) return;
  decided_ = true;
  emit chosen(mode);
  close();
}

void TitleWindow::closeEvent(QCloseEvent* event) {
  if (!decided_) {
    decided_ = true;
    emit chosen(-1);
  }
  event->accept();
}

}  // namespace orvane
