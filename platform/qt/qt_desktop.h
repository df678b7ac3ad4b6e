// Qt adapters of the small desktop ports: modal boxes, the clock, the system beep.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include "platform/desktop.h"

namespace orvane {

// Modal boxes. Their texts are plain text: a path or a name in them is shown as it is, never taken
// for markup.
class QtDialogs : public Dialogs {
 public:
  void SetParent(QWidget* parent) { parent_ = parent; }
  // The game is ending from outside: from now on no box waits for the player. Messages go to the
  // error output, questions are answered No, and names are cancelled.
  void StopAsking() { stopped_ = true; }
  bool YesNo(const std::string& caption, const std::string& text) override;
  std::string Input(const std::string& prompt, const std::string& title) override;
  void Message(const std::string& caption, const std::string& text) override;

 private:
  QPointer<QWidget> parent_;
  bool stopped_ = false;
};

// One monotonic clock for the clock label and the clear times.
class QtClock : public Clock {
 public:
  QtClock() { timer_.start(); }
  double Now() override { return static_cast<double>(timer_.nsecsElapsed()) / 1e9; }
  uint64_t SeedTicks() override;

 private:
  QElapsedTimer timer_;
};

class QtBeep : public SystemBeep {
 public:
  void Beep() override;
};

// Text with bare CRs (the game's own line breaks) as Qt shows line breaks.
QString DialogText(const std::string& text);
// A typed or pasted name without control characters (escape, bell, backspace, line breaks, tabs)
// and format characters (direction marks and overrides, zero-width letters): what the name box
// hands on to be kept.
QString WithoutControlCharacters(const QString& text);

}  // namespace orvane
