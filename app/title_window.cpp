#include "app/title_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSvgWidget>

#include "app/fonts.h"
#include "app/twips.h"

namespace orvane {
namespace {

// The window and its two buttons, in 1/1440 inch; the tower button holds its picture and caption.
constexpr int TitleWidth = 2085, TitleHeight = 1455;
constexpr TwipRect TowerButtonPlace{120, 120, 855, 1215};
constexpr TwipRect TowerPicturePlace{60, 60, 720, 1035};
constexpr TwipRect TowerCaptionPlace{0, 900, 855, 255};
constexpr TwipRect PracticeButtonPlace{1080, 120, 855, 1215};
constexpr double CaptionPoints = 9, PracticePoints = 12;
// A caption wider than its button ("Practice") is set smaller, in these steps, down to the least.
constexpr double ShrinkStepPoints = 0.5, LeastPoints = 7;

// The button's font, made smaller until its caption fits inside the button's frame.
void FitCaption(QPushButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
  QFont font = button->font();
  while (QFontMetrics(font).horizontalAdvance(button->text()) > room && font.pointSizeF() > LeastPoints)
    font.setPointSizeF(font.pointSizeF() - ShrinkStepPoints);
  button->setFont(font);
}

}  // namespace

TitleWindow::TitleWindow(const QIcon& icon, const QString& towerPicture) {
  setWindowTitle("Orvane");
  setWindowIcon(icon);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(Px(this, TitleWidth), Px(this, TitleHeight));

  towerButton_ = new QPushButton(this);
  PlaceTwips(towerButton_, this, TowerButtonPlace);
  towerButton_->setDefault(true);
  towerButton_->setAutoDefault(true);
  // The picture and its caption sit on the button; clicks go through to it.
  auto* picture = new QSvgWidget(towerPicture, towerButton_);
  PlaceTwips(picture, this, TowerPicturePlace);
  picture->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* caption = new QLabel(tr("塔に登る"), towerButton_);
  caption->setFont(GothicFont(CaptionPoints));
  caption->setAlignment(Qt::AlignCenter);
  PlaceTwips(caption, this, TowerCaptionPlace);
  caption->setAttribute(Qt::WA_TransparentForMouseEvents);

  practiceButton_ = new QPushButton(tr("練習"), this);
  practiceButton_->setFont(GothicFont(PracticePoints));
  PlaceTwips(practiceButton_, this, PracticeButtonPlace);
  FitCaption(practiceButton_);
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

// Compiled here rather than in a file of its own, which would read the Qt headers once more.
#include "moc_title_window.cpp"
