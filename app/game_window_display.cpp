// What the game tells the game window.
#include <QApplication>
#include <QMenuBar>

#include "app/game_window.h"
#include "app/twips.h"
#include "flow/game.h"

namespace orvane {

namespace {
QColor ToQColor(Rgb c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
}  // namespace

void GameWindow::SetCaption(const std::string& text) { setWindowTitle(QString::fromStdString(text)); }

void GameWindow::SetGoalLabel(const std::string& text) { goalLabel_->setText(QString::fromStdString(text)); }

// Swatches 3 and 6 take their background from the given colours and their text colour from
// SwatchText under the game's palette, so this needs the game attached.
void GameWindow::SetDirectionLabels(const std::array<std::string, 7>& texts, Rgb swatch3, Rgb swatch6) {
  for (int i = 0; i < 7; ++i) directionLabels_[i]->setText(QString::fromStdString(texts[i]));
  for (auto [i, c] : {std::pair{3, swatch3}, std::pair{6, swatch6}}) {
    QPalette pal = directionLabels_[i]->palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    pal.setColor(QPalette::WindowText, ToQColor(SwatchText(game_->palette(), c)));
    directionLabels_[i]->setPalette(pal);
  }
}

void GameWindow::SetPositionText(const std::string& text) {
  positionText_ = text;
  ShowPosition();
}

void GameWindow::ShowPosition() {
  // An empty position text shows nothing at all, not the prefix alone.
  const QString prefix = positionPrefixed_ && !positionText_.empty() ? tr("現在地は ") : QString();
  positionLabel_->setText(prefix + QString::fromStdString(positionText_));
  positionStrip_->update();
}

void GameWindow::SetClockText(const std::string& text) { clockLabel_->setText(QString::fromStdString(text)); }

void GameWindow::SetClockRunning(bool running) {
  if (running) clockTimer_.start();
  else clockTimer_.stop();
}

void GameWindow::SetBusy(bool busy) {
  if (busy) {
    // Override cursors stack, so each SetBusy(true) must be paired with one SetBusy(false) for the
    // restore to return the normal cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CentreOverlays();
    waitNotice_->show();
    waitNotice_->raise();
    if (isVisible()) waitNotice_->repaint();  // the build that follows does not return to the event loop
  } else {
    QApplication::restoreOverrideCursor();
    waitNotice_->hide();
  }
}

void GameWindow::ShowClearPanel(const std::string& timeText) {
  clearLines_[1]->setText(QString::fromStdString(timeText));
  clearPanel_->show();
  clearPanel_->raise();
}

void GameWindow::HideClearPanel() { clearPanel_->hide(); }

// The strip slides out of or into view over about a quarter of a second.
void GameWindow::TogglePositionStrip() {
  const bool hiding = positionStrip_->isVisible();
  if (!hiding) {
    // Shown from just below the central widget's bottom edge, so it slides up into view.
    positionStrip_->move(positionStrip_->x(), centralWidget()->height());
    positionStrip_->show();
    positionStrip_->raise();
  }
  // Input stays blocked until the final step of the slide unblocks it.
  SetInputBlocked(true);
  SlideStep(0, hiding);
}

void GameWindow::SlideStep(int step, bool hiding) {
  constexpr int Steps = 16;
  const int shown = hiding ? Steps - step : step;
  // With a 32-pixel strip, step 4 of showing puts it at height−8 (4×32/16); step 4 of hiding puts
  // it at height−24 (12 shown).
  positionStrip_->move(positionStrip_->x(), centralWidget()->height() - shown * positionStrip_->height() / Steps);
  if (step < Steps) {
    // Positions 0 to 16 with 16 pauses of 16 ms each come to about 256 ms, scaled by the pacer.
    After(static_cast<int>(16 * pacer_.TimeScale()), [this, step, hiding] { SlideStep(step + 1, hiding); });
    return;
  }
  if (hiding) positionStrip_->hide();
  // The menu's check is set only now, after its triggered handler put it back.
  positionStripAction_->setChecked(!hiding);
  SetInputBlocked(false);
}

}  // namespace orvane
