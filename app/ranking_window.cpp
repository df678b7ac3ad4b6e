#include "app/ranking_window.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QString>
#include <cmath>

#include "app/twips.h"
#include "app/window_placement.h"
#include "flow/player_words.h"

namespace orvane {
namespace {

constexpr int OuterWidthTwips = 5055;
constexpr int OuterHeightTwips = 2385;
// A single fixed border and a caption bar, as the window had them: 4 px a side, 20 px caption.
constexpr int BorderTwips = 60;
constexpr int CaptionTwips = 300;

void Dress(QLabel* label, const QString& objectName, Qt::Alignment align) {
  label->setObjectName(objectName);
  // Names are typed by players: never read them as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(align | Qt::AlignVCenter);
}

QLabel* MakeLabel(QWidget* parent, const QString& objectName, const QString& text, Qt::Alignment align) {
  auto* label = new QLabel(text, parent);
  Dress(label, objectName, align);
  return label;
}

}  // namespace

// A name cut to its cell with "…" where it is longer; the whole name is in the tooltip.
class RankingWindow::NameLabel : public QLabel {
 public:
  NameLabel(QWidget* parent, const QString& objectName) : QLabel(parent) {
    Dress(this, objectName, Qt::AlignLeft);
    // A long name is cut at the cell's edge instead of widening the fixed window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  }
  void SetName(const QString& name) {
    name_ = name;
    setToolTip(PlainTextToolTip(name));
    Elide();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    Elide();
  }

 private:
  void Elide() { setText(fontMetrics().elidedText(name_, Qt::ElideRight, contentsRect().width())); }
  QString name_;
};

// Tooltips take anything that looks like markup as rich text; the name is escaped and kept as
// typed, blanks included, so it always reads as the letters the player entered.
QString PlainTextToolTip(const QString& text) {
  return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

QSize RankingWindow::OuterSize(int dpiX, int dpiY) {
  return {PxAtDpi(OuterWidthTwips, dpiX), PxAtDpi(OuterHeightTwips, dpiY)};
}

QSize RankingWindow::ClientSize(int dpiX, int dpiY) {
  return {PxAtDpi(OuterWidthTwips - 2 * BorderTwips, dpiX),
          PxAtDpi(OuterHeightTwips - 2 * BorderTwips - CaptionTwips, dpiY)};
}

RankingWindow::RankingWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(tr("ランキング表"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(0);

  const QString dims[] = {tr("２次元"), tr("３次元"), tr("４次元")};
  for (int g = 0; g < 4; ++g)
    grid->addWidget(MakeLabel(this, QStringLiteral("grade%1").arg(g),
                              QCoreApplication::translate(ListContext, GradeCaptions[g]), Qt::AlignHCenter),
                    0, 1 + g);
  for (int d = 0; d < 3; ++d) {
    // Each dimension takes two grid rows: the names, then the times under them.
    grid->addWidget(MakeLabel(this, QStringLiteral("dimension%1").arg(d), dims[d], Qt::AlignLeft), 1 + 2 * d, 0, 2, 1);
    for (int g = 0; g < 4; ++g) {
      const int k = 4 * d + g;
      nameLabels_[k] = new NameLabel(this, QStringLiteral("name%1").arg(k));
      timeLabels_[k] = MakeLabel(this, QStringLiteral("time%1").arg(k), QString(), Qt::AlignRight);
      grid->addWidget(nameLabels_[k], 1 + 2 * d, 1 + g);
      grid->addWidget(timeLabels_[k], 2 + 2 * d, 1 + g);
    }
  }
  for (int c = 1; c <= 4; ++c) grid->setColumnStretch(c, 1);
  setFixedSize(ClientSize(logicalDpiX(), logicalDpiY()));
}

void RankingWindow::Fill(const RankingTable& table) {
  for (int k = 0; k < 12; ++k) {
    nameLabels_[k]->SetName(QString::fromStdString(table.names[k]));
    timeLabels_[k]->setText(QString::fromStdString(table.times[k]));
  }
}

void RankingWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// However the table goes away (Escape, its close box, the game's own close), the game window gets
// the keyboard back, so the keys play again without a click.
void RankingWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  ReturnFocusToGame(parentWidget());
}

}  // namespace orvane

// Compiled here rather than in a file of its own, which would read the Qt headers once more.
#include "moc_ranking_window.cpp"
