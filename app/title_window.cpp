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

  towerButton_ = new QPushButton(this);
  PlaceTwips(towerButton_, this, 120, 120, 855, 1215);
  towerButton_->setDefault(true);
  towerButton_->setAutoDefault(true);
  // The picture and its caption sit on the button; clicks go through to it.
  auto* picture = new QSvgWidget(towerPicture, towerButton_);
  PlaceTwips(picture, this, 60, 60, 720, 1035);
  picture->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* caption = new QLabel("塔に登る", towerButton_);
  caption->setFont(GothicFont(9));
  caption->setAlignment(Qt::AlignCenter);
  PlaceTwips(caption, this, 0, 60 + 840, 855, 255);
  caption->setAttribute(Qt::WA_TransparentForMouseEvents);

  practiceButton_ = new QPushButton("練習", this);
  practiceButton_->setFont(GothicFont(12));
  PlaceTwips(practiceButton_, this, 1080, 120, 855, 1215);
  practiceButton_->setAutoDefault(false);

  connect(towerButton_, &QPushButton::clicked, this, [this] { Choose(Mode::Tower); });
  connect(practiceButton_, &QPushButton::clicked, this, [this] { Choose(Mode::Practice); });
  towerButton_->setFocus();
}

void TitleWindow::Choose(Mode mode) {
  if (decided_) return;
  decided_ = true;
  emit chosen(mode);
  close();
}

void TitleWindow::closeEvent(QCloseEvent* event) {
  if (!decided_) {
    decided_ = true;
    emit chosen(Mode::Quit);
  }
  event->accept();
}

}  // namespace orvane
