// frmVersion, the About box: icon, name, version, the maker, two links that behave like flat
// buttons, and OK.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>
#include <cstdint>

#include "about/link_frames.h"
#include "platform/desktop.h"

class QLabel;
class QPushButton;

namespace orvane {

class VersionWindow : public QDialog {
  Q_OBJECT

 public:
  VersionWindow(Shell& shell, const QIcon& icon, QWidget* parent = nullptr);

  // Fills the box and shows it without making it modal; tmpBeta 0 hides the beta mark.
  void SHOWVERSION(const QString& strTitle, int32_t tmpBeta);
  // Hands a document or link to the desktop.
  void ExecuteFile(const QString& Filename);

  const LinkFrames& Frames() const { return frames_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int Px(int twips) const;
  QRect TwipRect(int left, int top, int width, int height) const;
  QLabel* AddLabel(const char* name, const QString& text, const QFont& font);
  void PlaceAll();
  void CentreOnScreen();
  void Handle(AboutEvent event);
  bool LinkMouse(QLabel* link, QEvent* event);
  void Command1_MouseUp(Qt::MouseButton button);

  Shell& shell_;
  LinkFrames frames_;
  QLabel* imgIcon_ = nullptr;
  QLabel* lblAppName_ = nullptr;
  QLabel* lblBeta_ = nullptr;
  QLabel* lblVersion_ = nullptr;
  QLabel* label3_ = nullptr;
  QLabel* label2_ = nullptr;   // "Send Mail "
  QLabel* label1_ = nullptr;   // "Visit Home Page"
  QPushButton* command1_ = nullptr;
};

}  // namespace orvane
