#include "app/about_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "about/version_info.h"
#include "app/address_box.h"
#include "app/fonts.h"
#include "app/twips.h"

namespace orvane {
namespace {

// The box's inner size, its controls and the frames around the links, in 1/1440 inch.
constexpr int BoxWidth = 2535, BoxHeight = 3315;
constexpr TwipRect IconPlace{540, 60, 1440, 1440};
constexpr TwipRect BetaPlace{2040, 1500, 420, 600};
constexpr int NameTop = 1560, VersionTop = 1800;  // both centred across the box
constexpr TwipRect MakerPlace{240, 2040, 2055, 195};
constexpr TwipRect MailLinkPlace{120, 2280, 2295, 255};
constexpr TwipRect HomeLinkPlace{120, 2520, 2295, 255};
constexpr TwipRect OkPlace{360, 2880, 1815, 375};
constexpr int FrameLeft = 120, FrameRight = 2400;
constexpr int MailFrameTop = 2280, MailFrameBottom = 2520;  // around "Send Mail "
constexpr int HomeFrameTop = 2520, HomeFrameBottom = 2760;  // around "Visit Home Page"

// Font sizes in points.
constexpr double NamePoints = 12, BetaPoints = 27.75, VersionPoints = 9, MakerPoints = 9.75;
constexpr double MailPoints = 9, HomePoints = 11.25, OkPoints = 12;

QFont Font(const QStringList& families, double points, bool bold, QFont::StyleHint hint) {
  QFont f;
  f.setFamilies(families);
  f.setStyleHint(hint);
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

QFont Courier(double points) {
  return Font({"Courier New", "Liberation Mono", "DejaVu Sans Mono"}, points, false, QFont::TypeWriter);
}

}  // namespace

AboutWindow::AboutWindow(Shell& shell, const QIcon& icon, QWidget* parent, MakerAddresses addresses)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      shell_(shell),
      addresses_(addresses) {
  setObjectName("aboutBox");
  setWindowTitle(tr("バージョン情報"));
  setWindowIcon(icon);
  setModal(false);
  setMouseTracking(true);

  iconPicture_ = AddLabel("iconPicture", {}, font());
  iconPicture_->setScaledContents(true);
  iconPicture_->setAttribute(Qt::WA_TransparentForMouseEvents);
  appName_ = AddLabel("appName", tr("テスト"), GothicFont(NamePoints, true));
  betaMark_ = AddLabel("betaMark", "β", GothicFont(BetaPoints, true));
  versionText_ = AddLabel("versionText", "", Courier(VersionPoints));
  makerName_ = AddLabel("makerName", "Pellion",
                        Font({"Times New Roman", "Liberation Serif", "DejaVu Serif"}, MakerPoints, true, QFont::Serif));
  mailLink_ = AddLabel("mailLink", tr("Send Mail "), Courier(MailPoints));
  homeLink_ = AddLabel("homeLink", tr("Visit Home Page"), Courier(HomePoints));
  for (QLabel* link : {homeLink_, mailLink_}) link->setCursor(Qt::PointingHandCursor);

  okButton_ = new QPushButton("OK", this);
  okButton_->setObjectName("okButton");
  okButton_->setFont(Courier(OkPoints));
  okButton_->setDefault(true);
  okButton_->setMouseTracking(true);
  okButton_->installEventFilter(this);
  PlaceAll();
}

QLabel* AboutWindow::AddLabel(const char* name, const QString& text, const QFont& font) {
  auto* label = new QLabel(text, this);
  label->setObjectName(name);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  label->setMouseTracking(true);
  label->installEventFilter(this);
  return label;
}

int AboutWindow::Px(int twips) const { return orvane::Px(this, twips); }

QRect AboutWindow::PxRect(const TwipRect& place) const {
  return {Px(place.left), Px(place.top), Px(place.width), Px(place.height)};
}

void AboutWindow::PlaceAll() {
  setFixedSize(Px(BoxWidth), Px(BoxHeight));
  iconPicture_->setGeometry(PxRect(IconPlace));
  betaMark_->setGeometry(PxRect(BetaPlace));
  QPalette betaColours = betaMark_->palette();
  betaColours.setColor(QPalette::WindowText, palette().color(QPalette::Dark));
  betaMark_->setPalette(betaColours);
  // The name and the version are sized to their text and centred in the box.
  for (auto [label, top] : {std::pair{appName_, NameTop}, std::pair{versionText_, VersionTop}}) {
    label->adjustSize();
    label->move((width() - label->width()) / 2, Px(top));
  }
  makerName_->setGeometry(PxRect(MakerPlace));
  mailLink_->setGeometry(PxRect(MailLinkPlace));
  homeLink_->setGeometry(PxRect(HomeLinkPlace));
  okButton_->setGeometry(PxRect(OkPlace));
}

void AboutWindow::CentreOnScreen() {
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (s == nullptr) return;
  const QRect area = s->geometry();
  move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void AboutWindow::Present(const QString& title, bool beta) {
  const int side = Px(IconPlace.width);
  iconPicture_->setPixmap(windowIcon().pixmap(QSize(side, side)));
  appName_->setText(title);
  versionText_->setText(QString::fromStdString(VersionText()));
  betaMark_->setVisible(beta);
  PlaceAll();
  if (!isVisible()) CentreOnScreen();  // first showing, or again after it was closed
  show();
  raise();
  activateWindow();
}

void AboutWindow::OpenLink(const QString& target) { OpenLinkOrShowIt(this, shell_, target); }

void AboutWindow::Handle(AboutEvent event) {
  const LinkFrames before = frames_;
  frames_ = Apply(frames_, event);
  if (frames_ == before) return;
  for (auto [label, bold] : {std::pair{homeLink_, frames_.homeBold}, std::pair{mailLink_, frames_.mailBold}}) {
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
  }
  update();
}

// Press, release and click on a link; a click is a left release over the label it was pressed on.
bool AboutWindow::LinkMouse(QLabel* link, QEvent* event) {
  const bool home = link == homeLink_;
  switch (event->type()) {
    case QEvent::MouseMove:
      Handle(home ? AboutEvent::MoveOverHomeLink : AboutEvent::MoveOverMailLink);
      return true;  // a label ignores moves, which would reach the box beneath
    case QEvent::MouseButtonPress: Handle(home ? AboutEvent::HomeLinkDown : AboutEvent::MailLinkDown); return true;
    case QEvent::MouseButtonRelease: {
      Handle(home ? AboutEvent::HomeLinkUp : AboutEvent::MailLinkUp);
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton || !link->rect().contains(mouse->position().toPoint())) return true;
      if (home && addresses_.homePage.empty()) {
        emit helpPageWanted();
      } else if (home) {
        OpenLink(QString::fromUtf8(addresses_.homePage.data(), static_cast<qsizetype>(addresses_.homePage.size())));
      } else {
        const std::string subject =
            AboutMailSubject(appName_->text().toStdString(), versionText_->text().toStdString());
        OpenLink(QString::fromStdString(MailLink(addresses_.mail, subject)));
        Handle(AboutEvent::MailLinkOpened);
      }
      return true;
    }
    default: return false;
  }
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == homeLink_ || watched == mailLink_) return LinkMouse(static_cast<QLabel*>(watched), event);
  if (event->type() == QEvent::MouseMove) {
    // OK, the name and the version clear the frames like the box itself; the other labels do nothing.
    if (watched == okButton_ || watched == appName_ || watched == versionText_) Handle(AboutEvent::MoveOverBox);
    return watched != okButton_;
  }
  if (watched == okButton_ && event->type() == QEvent::MouseButtonRelease)
    OkReleased(static_cast<QMouseEvent*>(event)->button());
  return QDialog::eventFilter(watched, event);
}

void AboutWindow::mouseMoveEvent(QMouseEvent* event) {
  Handle(AboutEvent::MoveOverBox);
  QDialog::mouseMoveEvent(event);
}

// Left button: close. Any other button: the small version message; the box stays open.
void AboutWindow::OkReleased(Qt::MouseButton button) {
  if (button == Qt::LeftButton) {
    close();
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, tr("バージョン情報表示フォーム"), tr("Version 9 Corvel"), QMessageBox::Ok, this);
  box.exec();
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      close();  // OK is the default and the cancel button
      return;
    default: QDialog::keyPressEvent(event);
  }
}

void AboutWindow::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter p(this);
  const QColor shadow = palette().color(QPalette::Dark);  // the inactive caption colour
  const QColor light = palette().color(QPalette::Light);  // the caption text colour
  const int w = width(), h = height();
  // The fixed 3-D border: two shadow pixels and a light one along the top and left,
  // a light pixel and a shadow one along the bottom and right.
  p.fillRect(0, 0, w, 3, light);
  p.fillRect(0, 0, 3, h, light);
  p.fillRect(0, 0, w, 2, shadow);
  p.fillRect(0, 0, 2, h, shadow);
  p.fillRect(0, h - 2, w, 2, shadow);
  p.fillRect(w - 2, 0, 2, h, shadow);
  p.fillRect(0, h - 1, w, 1, light);
  p.fillRect(w - 1, 0, 1, h, light);

  auto colour = [&](Edge e) { return e == Edge::White ? QColor(Qt::white) : shadow; };
  const int l = Px(FrameLeft), r = Px(FrameRight);
  if (frames_.mailFrameVisible) {
    const int t = Px(MailFrameTop), b = Px(MailFrameBottom);
    p.setPen(colour(frames_.mailFrame[0]));
    p.drawLine(l, t, r, t);  // top
    p.setPen(colour(frames_.mailFrame[1]));
    p.drawLine(l, t, l, b);  // left
    p.setPen(colour(frames_.mailFrame[2]));
    p.drawLine(l, b, r, b);  // bottom
    p.setPen(colour(frames_.mailFrame[3]));
    p.drawLine(r, t, r, b);  // right
  }
  if (frames_.homeFrameVisible) {
    const int t = Px(HomeFrameTop), b = Px(HomeFrameBottom);
    p.setPen(colour(frames_.homeFrame[0]));
    p.drawLine(l, t, l, b);  // left
    p.setPen(colour(frames_.homeFrame[1]));
    p.drawLine(l, b, r, b);  // bottom
    p.setPen(colour(frames_.homeFrame[2]));
    p.drawLine(l, t, r, t);  // top
    p.setPen(colour(frames_.homeFrame[3]));
    p.drawLine(r, t, r, b);  // right
  }
}

}  // namespace orvane

// Compiled here rather than in a file of its own, which would read the Qt headers once more.
#include "moc_about_window.cpp"
