// The game window's side of the controller: its moves and commands go where the keys' go.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

#include "app/game_window.h"
#include "flow/game.h"

namespace orvane {
namespace {

// Presses the box's default button (はい, OK), as Enter does.
void AnswerWithDefault(QWidget* box) {
  if (auto* message = qobject_cast<QMessageBox*>(box); message && message->defaultButton()) {
    message->defaultButton()->click();
    return;
  }
  for (QPushButton* button : box->findChildren<QPushButton*>())
    if (button->isDefault() && button->isVisible() && button->isEnabled()) {
      button->click();
      return;
    }
  if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->accept();
}

}  // namespace

void GameWindow::Obey(const PadOrder& order) {
  // A controller in the hand while another program has the keyboard is meant for that program.
  if (!QApplication::activeWindow()) return;
  const PadCommand* command = std::get_if<PadCommand>(&order);
  if (QWidget* box = QApplication::activeModalWidget()) {
    if (command && *command == PadCommand::Answer) AnswerWithDefault(box);
    return;
  }
  if (!game_ || sequence_) return;
  if (!command) {
    Submit(std::get<Move>(order));
    return;
  }
  switch (*command) {
    case PadCommand::Map: mapAction_->trigger(); break;
    case PadCommand::Mark: markAction_->trigger(); break;
    case PadCommand::ReturnToStart: returnAction_->trigger(); break;
    case PadCommand::Answer:  // the clear panel is the one thing a click answers outside a box
      if (clearPanel_->isVisible()) game_->DismissClearPanel();
      break;
  }
}

void GameWindow::SetGamepadAttached(bool attached) {
  if (attached == padAttached_) return;
  padAttached_ = attached;
  UseKeys(keys_);  // the tooltips
}

}  // namespace orvane
