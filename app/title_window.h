// The title window: tower or practice. Closing it by the close box means quit.
#pragma once

#include <QDialog>
#include <QPushButton>

#include "world/maze_kind.h"

namespace orvane {

class TitleWindow : public QDialog {
  Q_OBJECT
 public:
  // towerPicture: the tower button's picture (an SVG file beside the program).
  TitleWindow(const QIcon& icon, const QString& towerPicture);

 signals:
  // Practice, Tower, or Quit when the title is closed.
  void chosen(orvane::Mode mode);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override { close(); }  // Escape is the close box

 private:
  void Choose(Mode mode);
  QPushButton* towerButton_ = nullptr;
  QPushButton* practiceButton_ = nullptr;
  bool decided_ = false;
};

}  // namespace orvane
