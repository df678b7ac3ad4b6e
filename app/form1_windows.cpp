// The windows and sequences the game window opens: ranking table, About box, tower ending.
#include "about/version_info.h"
#include "app/form1.h"
#include "app/ranking_window.h"
#include "app/twips.h"
#include "app/version_window.h"
#include "flow/ending.h"
#include "flow/game.h"

namespace orvane {

void Form1::ShowRanking(const std::array<std::string, 12>& times, const std::array<std::string, 12>& names) {
  // The window is created on first use, or again after it has been deleted, and then reused.
  if (!ranking_) {
    ranking_ = new RankingWindow(this);
    // Although it has a parent, the flag makes it a separate top-level window.
    ranking_->setWindowFlag(Qt::Window);
    ranking_->setWindowIcon(icon_);
  }
  // Each call refills the table with the latest times and names.
  ranking_->Fill(RankingTable{times, names});
  ranking_->show();
  ranking_->raise();
  ranking_->activateWindow();
}

bool Form1::RaiseRanking() {
  if (!ranking_ || !ranking_->isVisible()) return false;
  ranking_->raise();
  ranking_->activateWindow();
  return true;
}

void Form1::mnuHVarsion_Click() {
  // Created once with this window as its parent, then reused on later calls.
  if (!version_) version_ = new VersionWindow(shell_, icon_, this);
  version_->setWindowIcon(icon_);
  version_->SHOWVERSION("Orvane", 0);
  version_->raise();
  version_->activateWindow();
}

// Lines 0..31 as copies of the first line; created once, reused by a second ending.
void Form1::LayOutEnding() {
  // The vector only grows, so a second ending reuses the copies made by the first.
  while (label5_.size() < EndingLineCount) {
    auto* copy = new QLabel(picEnding_);
    copy->setAlignment(label5_[0]->alignment());
    copy->setPalette(label5_[0]->palette());
    label5_.push_back(copy);
  }
  const int width = label5_[0]->width();
  const double firstSize = label5_[0]->font().pointSizeF();
  for (int i = 0; i < EndingLineCount; ++i) {
    QFont f = label5_[0]->font();
    if (i > 1) f.setPointSizeF(EndingSmallFont);
    else f.setPointSizeF(firstSize);
    label5_[i]->setFont(f);
    // Each line is placed at a top position given in twips and converted to pixels.
    label5_[i]->setGeometry(0, Px(this, EndingLineTop(i)), width, Px(this, EndingLineHeight));
    label5_[i]->setText(QString::fromUtf8(EndingLines[i]));
    label5_[i]->show();
  }
  picEnding_->resize(picEnding_->width(), Px(this, EndingBoxHeight()));
}

void Form1::PlayEnding(std::function<void()> done) {
  // Stops the move animation and blocks input for the whole ending.
  frameTimer_.stop();
  SetInputBlocked(true);
  LayOutEnding();
  PlayEndingStep(std::make_shared<EndingSequence>(), std::move(done));
}

void Form1::PlayEndingStep(std::shared_ptr<EndingSequence> sequence, std::function<void()> done) {
  // Input is unblocked before done is called, so done may start new input at once.
  if (sequence->Done()) {
    SetInputBlocked(false);
    done();
    return;
  }
  const EndingStep s = sequence->Next();
  if (s.kind == EndingStep::Kind::ShowPanel) {
    CentreOverlays();
    picClear_->show();
    picClear_->raise();
  }
  // An OpenMail step asks the shell to open the ending's mail link.
  if (s.kind == EndingStep::Kind::OpenMail) shell_.Open(EndingMailLink());
  // boxTop is in twips; dividing by twips per pixel gives the pixel position.
  picEnding_->move(picEnding_->x(), static_cast<int>(s.boxTop / TwipsPerPixel(this)));
  picClear_->repaint();
  // The delay is scaled for tests; for example, 1000 ms at scale 0.01 becomes 10 ms.
  After(static_cast<int>(s.delayMs * endingTimeScale_),
        [this, sequence, done = std::move(done)] { PlayEndingStep(sequence, done); });
}

}  // namespace orvane
