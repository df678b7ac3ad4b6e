// The About box: icon, name, version, the maker, two links that behave like flat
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

class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  AboutWindow(Shell& shell, const QIcon& icon, QWidget* parent = nullptr);

  // Fills the box and shows it without making it modal; tmpBeta 0 hides the beta mark.
  void Present(const QString& strTitle, int32_t tmpBeta);
  // Hands a document or link to the desktop.
  void OpenLink(const QString& Filename);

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
  void OkReleased(Qt::MouseButton button);

  Shell& shell_;
  LinkFrames frames_;
  QLabel* iconPicture_ = nullptr;
  QLabel* appName_ = nullptr;
  QLabel* betaMark_ = nullptr;
  QLabel* versionText_ = nullptr;
  QLabel* makerName_ = nullptr;
  QLabel* mailLink_ = nullptr;  // "Send Mail "
  QLabel* homeLink_ = nullptr;  // "Visit Home Page"
  QPushButton* okButton_ = nullptr;
};

}  // namespace orvane
