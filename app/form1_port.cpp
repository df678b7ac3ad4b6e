// What the game tells the game window.
#include <QApplication>
#include <QMenuBar>

#include "app/form1.h"
#include "app/twips.h"
#include "flow/game.h"

namespace orvane {

namespace {
// Builds an opaque QColor from the red, green and blue parts of an Rgb.
QColor ToQColor(Rgb c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
}  // namespace

void Form1::SetCaption(const std::string& text) { setWindowTitle(QString::fromStdString(text)); }

std::string Form1::Caption() const { return windowTitle().toStdString(); }

void Form1::SetGoalLabel(const std::string& text) { lblGoal_->setText(QString::fromStdString(text)); }

void Form1::SetDirection(const std::array<std::string, 7>& texts, Rgb swatch3, Rgb swatch6) {
  for (int i = 0; i < 7; ++i) lblHoukou_[i]->setText(QString::fromStdString(texts[i]));
  // Only labels 3 and 6 are recoloured; the other five keep their palettes.
  for (auto [i, c] : {std::pair{3, swatch3}, std::pair{6, swatch6}}) {
    QPalette pal = lblHoukou_[i]->palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    pal.setColor(QPalette::WindowText, Qt::white);
    lblHoukou_[i]->setPalette(pal);
  }
}

void Form1::SetPositionText(const std::string& text) {
  lblZahyou_->setText(QString::fromStdString(text));
  // Repaints the strip as well as setting the label.
  picture2_->update();
}

int32_t Form1::OuterWidthTwips() const { return Twips(this, frameGeometry().width()); }

void Form1::SetClockText(const std::string& text) { lbltime_->setText(QString::fromStdString(text)); }

void Form1::SetClockRunning(bool running) {
  if (running) timer1_.start();
  else timer1_.stop();
}

void Form1::SetBusy(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Centres the notice in the view's current size before it appears.
    CentreOverlays();
    lblWait_->show();
    lblWait_->raise();
    if (isVisible()) lblWait_->repaint();  // the build that follows does not return to the event loop
  } else {
    // Restores the cursor pushed by SetBusy(true), so busy and not-busy calls must come in pairs.
    QApplication::restoreOverrideCursor();
    lblWait_->hide();
  }
}

void Form1::ShowClearPanel(const std::string& timeText) {
  // Requires label5_ to hold at least two labels; entry 1 is the clear-time line.
  label5_[1]->setText(QString::fromStdString(timeText));
  picClear_->show();
  picClear_->raise();
}

void Form1::HideClearPanel() { picClear_->hide(); }

// The strip slides out of or into view over about a quarter of a second.
void Form1::mnuZahyou_Click() {
  const bool hiding = picture2_->isVisible();
  if (!hiding) {
    // When showing, the strip starts just below the bottom of the central widget, fully out of
    // sight.
    picture2_->move(picture2_->x(), centralWidget()->height());
    picture2_->show();
    picture2_->raise();
  }
  // Input stays blocked until the last step of SlideStep.
  SetInputBlocked(true);
  SlideStep(0, hiding);
}

void Form1::SlideStep(int step, bool hiding) {
  constexpr int Steps = 16;
  // shown is how many sixteenths of the strip are visible. For example, step 4 gives 4/16 while
  // showing and 12/16 while hiding.
  const int shown = hiding ? Steps - step : step;
  picture2_->move(picture2_->x(), centralWidget()->height() - shown * picture2_->height() / Steps);
  // Steps 0 to 16 are 17 positions with 16 pauses of 16 ms between them, about 256 ms in total.
  if (step < Steps) {
    After(16, [this, step, hiding] { SlideStep(step + 1, hiding); });
    return;
  }
  if (hiding) picture2_->hide();
  // The check mark is set only here, after the slide ends: checked when the strip is shown.
  mnuZahyou_->setChecked(!hiding);
  SetInputBlocked(false);
}

}  // namespace orvane
