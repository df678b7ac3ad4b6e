// SIGTERM, SIGINT and SIGHUP (logout, kill, Ctrl+C, a closed terminal) as a Qt signal on the event
// loop. A signal handler may do next to nothing safely, so it only writes the signal's number into
// a socket pair; a socket notifier reads it on the event loop and emits received().
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace orvane {

class TerminationSignals : public QObject {
  Q_OBJECT
 public:
  // Installs the handlers; one object at a time. The destructor puts the default handlers back.
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;
  bool Installed() const { return notifier_ != nullptr; }

 signals:
  void received(int signalNumber);

 private:
  void Drain();
  int fds_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace orvane
