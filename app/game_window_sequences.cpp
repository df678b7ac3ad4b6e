// The windows and sequences the game window opens: ranking table, About box, tower ending.
#include <QCoreApplication>

#include "about/version_info.h"
#include "app/about_window.h"
#include "app/address_box.h"
#include "app/game_window.h"
#include "app/help_window.h"
#include "app/ranking_window.h"
#include "app/twips.h"
#include "app/window_placement.h"
#include "flow/ending.h"
#include "flow/game.h"

namespace orvane {

// Creates the ranking window on the first call only, then keeps it; later calls refill the
// existing window with the twelve times and names and bring it to the front. The Qt::Window flag
// makes it a top-level window even though the game window is its parent.
void GameWindow::ShowRanking(const std::array<std::string, 12>& times, const std::array<std::string, 12>& names) {
  if (!ranking_) {
    ranking_ = new RankingWindow(this);
    ranking_->setWindowFlag(Qt::Window);
    ranking_->setWindowIcon(icon_);
  }
  ranking_->Fill(RankingTable{times, names});
  ranking_->show();
  ranking_->raise();
  ranking_->activateWindow();
}

// Returns false when no ranking window exists yet or it is hidden, so the caller can tell whether
// there was a ranking to bring forward.
bool GameWindow::RaiseRanking() {
  if (!ranking_ || !ranking_->isVisible()) return false;
  ranking_->raise();
  ranking_->activateWindow();
  return true;
}

void GameWindow::ShowHelpPage(const std::string& path) {
  if (!help_) {
    help_ = new HelpWindow(shell_, this);
    // Only a newly created help window is placed: it is offset down and right from the game
    // window's frame, then kept on screen. A reused one stays where the player left it.
    const int offset = Px(this, window_places::OpenedWindowOffset);
    help_->move(frameGeometry().topLeft() + QPoint(offset, offset));
    FitOnScreen(help_);
  }
  help_->setWindowIcon(icon_);
  help_->ShowPage(QString::fromStdString(path));
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void GameWindow::ShowAbout() {
  if (!about_) {
    about_ = new AboutWindow(shell_, icon_, this);
    // The About window's request for help goes through Run to the game's OpenHelp, not to the help
    // window directly.
    connect(about_, &AboutWindow::helpPageWanted, this, [this] { Run([this] { game_->OpenHelp(); }); });
  }
  about_->setWindowIcon(icon_);
  about_->Present(ProgramName, false);
  about_->raise();
  about_->activateWindow();
}

// Lines 0..31 as copies of the first line; created once, reused by a second ending.
void GameWindow::LayOutEnding() {
  while (clearLines_.size() < EndingLineCount) {
    auto* copy = new QLabel(clearText_);
    copy->setAlignment(clearLines_[0]->alignment());
    copy->setPalette(clearLines_[0]->palette());
    clearLines_.push_back(copy);
  }
  const int width = clearLines_[0]->width();
  const double firstSize = clearLines_[0]->font().pointSizeF();
  for (int i = 0; i < EndingLineCount; ++i) {
    QFont f = clearLines_[0]->font();
    if (i > 1) f.setPointSizeF(EndingSmallFont);
    else f.setPointSizeF(firstSize);
    clearLines_[i]->setFont(f);
    clearLines_[i]->setGeometry(0, Px(this, EndingLineTop(i)), width, Px(this, EndingLineHeight));
    const char* line = EndingLines[i];
    // An empty entry in EndingLines gives an empty label instead of being passed to translate.
    clearLines_[i]->setText(line[0] == '\0' ? QString() : QCoreApplication::translate(ListContext, line));
    clearLines_[i]->show();
  }
  clearText_->resize(clearText_->width(), Px(this, EndingBoxHeight()));
}

// The frame timer is stopped and input blocked before the first step. Input is unblocked only once
// the sequence reports Done, just before done runs.
void GameWindow::PlayEnding(std::function<void()> done) {
  frameTimer_.stop();
  SetInputBlocked(true);
  LayOutEnding();
  PlayEndingStep(std::make_shared<EndingSequence>(), std::move(done));
}

// Runs one step, then schedules the next after the step's delay scaled by endingTimeScale_. The
// shared sequence and the done callback are carried from step to step in the timer lambda.
void GameWindow::PlayEndingStep(std::shared_ptr<EndingSequence> sequence, std::function<void()> done) {
  if (sequence->Done()) {
    SetInputBlocked(false);
    done();
    return;
  }
  const EndingStep s = sequence->Next();
  if (s.kind == EndingStep::Kind::ShowPanel) {
    CentreOverlays();
    clearPanel_->show();
    clearPanel_->raise();
  }
  if (s.kind == EndingStep::Kind::OpenMail) OpenLinkOrShowIt(this, shell_, QString::fromStdString(EndingMailLink()));
  // boxTop is in twips; dividing by the window's twips per pixel gives the text box's top in
  // pixels. repaint then draws the panel at once rather than on the next event pass.
  clearText_->move(clearText_->x(), static_cast<int>(s.boxTop / TwipsPerPixel(this)));
  clearPanel_->repaint();
  After(static_cast<int>(s.delayMs * endingTimeScale_),
        [this, sequence, done = std::move(done)] { PlayEndingStep(sequence, done); });
}

}  // namespace orvane
