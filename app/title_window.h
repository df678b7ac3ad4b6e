// The title window: tower or practice. Closing it by the close box means quit.
#pragma once

#include <QDialog>
#include <QPushButton>

namespace orvane {

class TitleWindow : public QDialog {
  Q_OBJECT
 public:
  // towerPicture: the tower button's picture (an SVG file beside the program).
  TitleWindow(const QIcon& icon, const QString& towerPicture);
  QPushButton* towerButton() const { return cmdTower_; }
  QPushButton* practiceButton() const { return cmdPractice_; }

 signals:
  // 0 practice, 1 tower, -1 quit.
  void chosen(int mode);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override { close(); }  // Escape is the close box

 private:
  void Choose(int mode);
  QPushButton* cmdTower_ = nullptr;
  QPushButton* cmdPractice_ = nullptr;
  bool decided_ = false;
};

}  // namespace orvane
