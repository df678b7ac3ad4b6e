/*
 * Qt adapters of the desktop ports. Every message and question goes through one QMessageBox helper
 * that shows its text as plain text with Qt line breaks, and the name box strips control and
 * format characters from what is typed. Once StopAsking has set stopped_, each dialog returns at
 * once without showing a box. The clock seed mixes wall time with system entropy, and the beep is
 * Qt's.
 */
#include "platform/qt/qt_desktop.h"

#include <QApplication>
#include <QDateTime>
#include <QInputDialog>
#include <QMessageBox>
#include <QRandomGenerator>
#include <cstdio>

namespace orvane {

// CRLF pairs are replaced before bare CRs, so each pair becomes one line break and not two:
// "a\r\nb\rc" becomes "a\nb\nc".
QString DialogText(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace("\r\n", "\n");
  s.replace('\r', '\n');
  return s;
}

// Works on whole code points (UCS-4), so a character outside the basic plane is judged as one
// letter rather than as two surrogate halves.
QString WithoutControlCharacters(const QString& text) {
  QList<uint> kept;
  for (const uint letter : text.toUcs4()) {
    const QChar::Category category = QChar::category(char32_t(letter));
    if (category != QChar::Other_Control && category != QChar::Other_Format) kept.append(letter);
  }
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size());
}

namespace {

// A box whose text is never read as markup.
int ShowPlainBox(QWidget* parent, QMessageBox::Icon icon, const std::string& caption, const std::string& text,
                 QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, QString::fromStdString(caption), DialogText(text), buttons, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(defaultButton);
  return box.exec();
}

}  // namespace

bool QtDialogs::YesNo(const std::string& caption, const std::string& text) {
  if (stopped_) return false;
  // When stopped, the question is answered No without a box; otherwise only the Yes button gives
  // true, and Yes is the default.
  return ShowPlainBox(parent_, QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                      QMessageBox::Yes) == QMessageBox::Yes;
}

std::string QtDialogs::Input(const std::string& prompt, const std::string& title) {
  if (stopped_) return {};
  bool ok = false;
  const QString name = QInputDialog::getText(parent_, QString::fromStdString(title), DialogText(prompt),
                                             QLineEdit::Normal, QString(), &ok);
  // A cancelled box gives an empty string, the same as a stopped one.
  return ok ? WithoutControlCharacters(name).toStdString() : std::string();
}

void QtDialogs::Message(const std::string& caption, const std::string& text) {
  if (stopped_) {
    // With no box to show, the message goes to the error output, its CRs turned into line breaks.
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), DialogText(text).toStdString().c_str());
    return;
  }
  ShowPlainBox(parent_, QMessageBox::Information, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

uint64_t QtClock::SeedTicks() {
  // The wall clock plus the system's entropy, so two mazes built in the same millisecond differ.
  return static_cast<uint64_t>(QDateTime::currentMSecsSinceEpoch()) ^ QRandomGenerator::system()->generate64();
}

void QtBeep::Beep() { QApplication::beep(); }

}  // namespace orvane
