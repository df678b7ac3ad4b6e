#include "platform/qt/qt_signals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace orvane {
namespace {

constexpr int Handled[] = {SIGTERM, SIGINT, SIGHUP};

// The handler can reach nothing but a plain global: the write end of the socket pair.
volatile sig_atomic_t signalWriteFd = -1;

void OnSignal(int signalNumber) {
  const int savedErrno = errno;
  const unsigned char byte = static_cast<unsigned char>(signalNumber);
  if (signalWriteFd >= 0) (void)!write(signalWriteFd, &byte, 1);
  errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  if (signalWriteFd >= 0 || socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds_) != 0) return;
  signalWriteFd = fds_[1];
  notifier_ = std::make_unique<QSocketNotifier>(fds_[0], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &TerminationSignals::Drain);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : Handled) sigaction(s, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
  if (!notifier_) return;
  for (int s : Handled) std::signal(s, SIG_DFL);
  signalWriteFd = -1;
  notifier_.reset();
  close(fds_[0]);
  close(fds_[1]);
}

void TerminationSignals::Drain() {
  unsigned char byte = 0;
  while (read(fds_[0], &byte, 1) == 1) emit received(byte);
}

}  // namespace orvane

// Compiled here rather than in a file of its own, which would read the Qt headers once more.
#include "moc_qt_signals.cpp"
