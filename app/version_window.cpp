/*
 * Builds and runs the About box. Its labels and OK are placed in 1/1440 inch by PlaceAll, which
 * SHOWVERSION calls again after filling in the texts. Mouse events on the labels and OK reach
 * eventFilter, which turns them into AboutEvents. Handle folds each event into frames_ through
 * Apply and repaints only when the frames changed. paintEvent then draws the fixed border and,
 * from frames_, the edges around the two links. Clicking a link hands the home page or a mail link
 * to the Shell.
 */
#include "app/version_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

#include "app/twips.h"
#include <QPushButton>
#include <QScreen>

#include "about/maker.h"
#include "about/version_info.h"

namespace orvane {
namespace {

// The box's inner size and the frames around the links, in 1/1440 inch.
constexpr int kWidth = 2535, kHeight = 3315;
constexpr int kFrameLeft = 120, kFrameRight = 2400;
constexpr int kLine1Top = 2280, kLine1Bottom = 2520;   // around "Send Mail "
constexpr int kLine2Top = 2520, kLine2Bottom = 2760;   // around "Visit Home Page"

// setFamilies takes the list as fallbacks in order; the style hint picks a generic face when none
// of them is installed.
QFont Font(const QStringList& families, double points, bool bold, QFont::StyleHint hint) {
  QFont f;
  f.setFamilies(families);
  f.setStyleHint(hint);
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

QFont Gothic(double points) {
  return Font({"MS PGothic", "IPAPGothic", "IPAGothic", "Noto Sans CJK JP"}, points, true, QFont::SansSerif);
}
QFont Courier(double points) {
  return Font({"Courier New", "Liberation Mono", "DejaVu Sans Mono"}, points, false, QFont::TypeWriter);
}

}  // namespace

VersionWindow::VersionWindow(Shell& shell, const QIcon& icon, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      shell_(shell) {
  setObjectName("frmVersion");
  setWindowTitle("バージョン情報");
  setWindowIcon(icon);
  setModal(false);
  setMouseTracking(true);

  // The icon label starts with no text; its pixmap is set in SHOWVERSION. Being transparent to the
  // mouse, moves over it reach the form's mouseMoveEvent and clear the frames.
  imgIcon_ = AddLabel("imgIcon", {}, font());
  imgIcon_->setScaledContents(true);
  imgIcon_->setAttribute(Qt::WA_TransparentForMouseEvents);
  lblAppName_ = AddLabel("lblAppName", "テスト", Gothic(12));
  lblBeta_ = AddLabel("lblBeta", "β", Gothic(27.75));
  lblVersion_ = AddLabel("lblVersion", "Label3", Courier(9));
  label3_ = AddLabel("Label3", "Pellion",
                     Font({"Times New Roman", "Liberation Serif", "DejaVu Serif"}, 9.75, true, QFont::Serif));
  label2_ = AddLabel("Label2", "Send Mail ", Courier(9));
  label1_ = AddLabel("Label1", "Visit Home Page", Courier(11.25));
  // Only the two links show the hand cursor.
  for (QLabel* link : {label1_, label2_}) link->setCursor(Qt::PointingHandCursor);

  command1_ = new QPushButton("OK", this);
  command1_->setObjectName("Command1");
  command1_->setFont(Courier(12));
  command1_->setDefault(true);
  command1_->setMouseTracking(true);
  // The filter lets eventFilter see OK's moves and releases before the button does.
  command1_->installEventFilter(this);
  PlaceAll();
}

QLabel* VersionWindow::AddLabel(const char* name, const QString& text, const QFont& font) {
  auto* label = new QLabel(text, this);
  label->setObjectName(name);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  label->setMouseTracking(true);
  // Every label goes through eventFilter, which decides per label what a mouse event does.
  label->installEventFilter(this);
  return label;
}

int VersionWindow::Px(int twips) const { return orvane::Px(this, twips); }

QRect VersionWindow::TwipRect(int left, int top, int width, int height) const {
  return {Px(left), Px(top), Px(width), Px(height)};
}

void VersionWindow::PlaceAll() {
  // At 96 dpi this gives 169 by 221 pixels (2535 × 96 / 1440 rounds to 169).
  setFixedSize(Px(kWidth), Px(kHeight));
  imgIcon_->setGeometry(TwipRect(540, 60, 1440, 1440));
  lblBeta_->setGeometry(TwipRect(2040, 1500, 420, 600));
  QPalette betaColours = lblBeta_->palette();
  // The beta mark takes the palette's Dark colour.
  betaColours.setColor(QPalette::WindowText, palette().color(QPalette::Dark));
  lblBeta_->setPalette(betaColours);
  // The name and the version are sized to their text and centred in the box.
  for (auto [label, top] : {std::pair{lblAppName_, 1560}, std::pair{lblVersion_, 1800}}) {
    // The label is sized to its new text first, so the centring uses its real width: a 169 pixel
    // box and an 80 pixel label give x = 44.
    label->adjustSize();
    label->move((width() - label->width()) / 2, Px(top));
  }
  label3_->setGeometry(TwipRect(240, 2040, 2055, 195));
  label2_->setGeometry(TwipRect(120, 2280, 2295, 255));
  label1_->setGeometry(TwipRect(120, 2520, 2295, 255));
  command1_->setGeometry(TwipRect(360, 2880, 1815, 375));
}

void VersionWindow::CentreOnScreen() {
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (s == nullptr) return;
  const QRect area = s->geometry();
  move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void VersionWindow::SHOWVERSION(const QString& strTitle, int32_t tmpBeta) {
  // One inch, the same as imgIcon_'s frame: 96 pixels at 96 dpi.
  const int side = Px(1440);
  imgIcon_->setPixmap(windowIcon().pixmap(QSize(side, side)));
  lblAppName_->setText(strTitle);
  lblVersion_->setText(QString::fromStdString(VersionText()));
  // Any nonzero tmpBeta shows the mark.
  lblBeta_->setVisible(tmpBeta != 0);
  PlaceAll();
  if (!isVisible()) CentreOnScreen();   // first showing, or again after it was closed
  show();
  raise();
  activateWindow();
}

void VersionWindow::ExecuteFile(const QString& Filename) { shell_.Open(Filename.toStdString()); }

void VersionWindow::Handle(AboutEvent event) {
  // When Apply leaves the frames as they were, nothing is restyled or repainted, so repeated moves
  // over the same place cost nothing.
  const LinkFrames before = frames_;
  frames_ = Apply(frames_, event);
  if (frames_ == before) return;
  // Each link's boldness follows frames_ and is set on every change.
  for (auto [label, bold] : {std::pair{label1_, frames_.label1Bold}, std::pair{label2_, frames_.label2Bold}}) {
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
  }
  update();
}

// Press, release and click on a link; a click is a left release over the label it was pressed on.
bool VersionWindow::LinkMouse(QLabel* link, QEvent* event) {
  // Only label1_ and label2_ reach here, so anything that is not label1_ is the mail link.
  const bool home = link == label1_;
  switch (event->type()) {
    case QEvent::MouseMove:
      Handle(home ? AboutEvent::MoveOverLabel1 : AboutEvent::MoveOverLabel2);
      return true;   // a label ignores moves, which would reach the form beneath
    case QEvent::MouseButtonPress:
      Handle(home ? AboutEvent::Label1Down : AboutEvent::Label2Down);
      return true;
    case QEvent::MouseButtonRelease: {
      Handle(home ? AboutEvent::Label1Up : AboutEvent::Label2Up);
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // The Up event is handled before this test, so the frame returns to rest even when the
      // release is no click.
      if (mouse->button() != Qt::LeftButton || !link->rect().contains(mouse->position().toPoint())) return true;
      if (home) {
        ExecuteFile(MakerHomePage);                                        // Label1_Click
      } else {
        ExecuteFile(QString::fromStdString(
            MailLink(lblAppName_->text().toStdString(), lblVersion_->text().toStdString())));   // Label2_Click
        // Only the mail link has a click event for the frames; the home page link has none.
        Handle(AboutEvent::Label2Click);
      }
      return true;
    }
    default:
      return false;
  }
}

bool VersionWindow::eventFilter(QObject* watched, QEvent* event) {
  // The links take every event here; LinkMouse returns false for the kinds it ignores, so those go
  // on to the label.
  if (watched == label1_ || watched == label2_) return LinkMouse(static_cast<QLabel*>(watched), event);
  if (event->type() == QEvent::MouseMove) {
    // OK, the name and the version clear the frames like the form; the other labels do nothing.
    if (watched == command1_ || watched == lblAppName_ || watched == lblVersion_) Handle(AboutEvent::MoveOverForm);
    // Moves over OK are passed on so the button keeps its hover; moves over any label are
    // consumed.
    return watched != command1_;
  }
  // The release is not consumed, so OK still sees it after Command1_MouseUp, which may already
  // have closed the box.
  if (watched == command1_ && event->type() == QEvent::MouseButtonRelease)
    Command1_MouseUp(static_cast<QMouseEvent*>(event)->button());
  return QDialog::eventFilter(watched, event);
}

void VersionWindow::mouseMoveEvent(QMouseEvent* event) {
  Handle(AboutEvent::MoveOverForm);   // Form_MouseMove
  QDialog::mouseMoveEvent(event);
}

// Left button: close. Any other button: the small version message; the box stays open.
void VersionWindow::Command1_MouseUp(Qt::MouseButton button) {
  if (button == Qt::LeftButton) {
    close();
    return;
  }
  // exec runs the message box modally over this box and returns when it is dismissed.
  QMessageBox box(QMessageBox::NoIcon, "バージョン情報表示フォーム", "Version 9 Corvel", QMessageBox::Ok, this);
  box.exec();
}

void VersionWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      close();   // OK is the default and the cancel button
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void VersionWindow::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter p(this);
  const QColor shadow = palette().color(QPalette::Dark);    // the inactive caption colour
  const QColor light = palette().color(QPalette::Light);    // the caption text colour
  const int w = width(), h = height();
  // The fixed 3-D border: two shadow pixels and a light one along the top and left,
  // a light pixel and a shadow one along the bottom and right.
  p.fillRect(0, 0, w, 3, light);
  p.fillRect(0, 0, 3, h, light);
  // The shadow bands overwrite the outer two of the three light pixels just laid, leaving the
  // third light; reversing the order would leave only light.
  p.fillRect(0, 0, w, 2, shadow);
  p.fillRect(0, 0, 2, h, shadow);
  p.fillRect(0, h - 2, w, 2, shadow);
  p.fillRect(w - 2, 0, 2, h, shadow);
  // The one light pixel covers the outer shadow pixel, so the bottom and right read shadow inside,
  // light outside. At h = 221, row 219 stays shadow and row 220 turns light.
  p.fillRect(0, h - 1, w, 1, light);
  p.fillRect(w - 1, 0, 1, h, light);

  // A white edge is pure white; any other edge takes the shadow colour.
  auto colour = [&](Edge e) { return e == Edge::White ? QColor(Qt::white) : shadow; };
  const int l = Px(kFrameLeft), r = Px(kFrameRight);
  if (frames_.line1Visible) {
    const int t = Px(kLine1Top), b = Px(kLine1Bottom);
    // line1's edges are stored in the order top, left, bottom, right.
    p.setPen(colour(frames_.line1[0])); p.drawLine(l, t, r, t);   // top
    p.setPen(colour(frames_.line1[1])); p.drawLine(l, t, l, b);   // left
    p.setPen(colour(frames_.line1[2])); p.drawLine(l, b, r, b);   // bottom
    p.setPen(colour(frames_.line1[3])); p.drawLine(r, t, r, b);   // right
  }
  if (frames_.line2Visible) {
    const int t = Px(kLine2Top), b = Px(kLine2Bottom);
    p.setPen(colour(frames_.line2[0])); p.drawLine(l, t, l, b);   // left
    p.setPen(colour(frames_.line2[1])); p.drawLine(l, b, r, b);   // bottom
    p.setPen(colour(frames_.line2[2])); p.drawLine(l, t, r, t);   // top
    p.setPen(colour(frames_.line2[3])); p.drawLine(r, t, r, b);   // right
  }
}

}  // namespace orvane
