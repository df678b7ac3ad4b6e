// The About box: icon, name, version, the maker, two links that behave like flat
// buttons, and OK.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>

#include "about/link_frames.h"
#include "about/maker.h"
#include "platform/desktop.h"
#include "view/window_places.h"

class QLabel;
class QPushButton;

namespace orvane {

class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  AboutWindow(Shell& shell, const QIcon& icon, QWidget* parent = nullptr,
              MakerAddresses addresses = ConfiguredAddresses);

  // Fills the box and shows it without making it modal; the beta mark shows only for a beta.
  void Present(const QString& title, bool beta);
  // Hands a document or link to the desktop; one it cannot open is shown to copy.
  void OpenLink(const QString& target);

  const LinkFrames& Frames() const { return frames_; }

 signals:
  // The home link was clicked and there is no home page: the game's own help page stands for it.
  void helpPageWanted();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int Px(int twips) const;
  QRect PxRect(const TwipRect& place) const;
  QLabel* AddLabel(const char* name, const QString& text, const QFont& font);
  void PlaceAll();
  void CentreOnScreen();
  void Handle(AboutEvent event);
  bool LinkMouse(QLabel* link, QEvent* event);
  void OkReleased(Qt::MouseButton button);

  Shell& shell_;
  MakerAddresses addresses_;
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
