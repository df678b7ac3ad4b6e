#include "platform/qt/qt_desktop.h"

#include <QApplication>
#include <QDateTime>
#include <QInputDialog>
#include <QMessageBox>
#include <QRandomGenerator>

namespace orvane {

QString DialogText(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace("\r\n", "\n");
  s.replace('\r', '\n');
  return s;
}

bool QtDialogs::YesNo(const std::string& caption, const std::string& text) {
  return QMessageBox::question(parent_, QString::fromStdString(caption), DialogText(text),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

std::string QtDialogs::Input(const std::string& prompt, const std::string& title) {
  bool ok = false;
  const QString name = QInputDialog::getText(parent_, QString::fromStdString(title), DialogText(prompt),
                                             QLineEdit::Normal, QString(), &ok);
  return ok ? name.toStdString() : std::string();
}

void QtDialogs::Message(const std::string& caption, const std::string& text) {
  QMessageBox::information(parent_, QString::fromStdString(caption), DialogText(text));
}

uint64_t QtClock::SeedTicks() {
  // The wall clock plus the system's entropy, so two mazes built in the same millisecond differ.
  return static_cast<uint64_t>(QDateTime::currentMSecsSinceEpoch()) ^ QRandomGenerator::system()->generate64();
}

void QtBeep::Beep() { QApplication::beep(); }

}  // namespace orvane
