// Shell port over the desktop's opener: documents and links go to the desktop's handler, never
// through a command line. Where the desktop's opener is xdg-open, the game waits for its answer,
// so an opener with nothing behind it ("no method available") counts as a failure too.
#pragma once

#include <QObject>
#include <QUrl>
#include <memory>
#include <string>

#include "platform/desktop.h"

namespace orvane {

class QtShell : public Shell {
 public:
  QtShell();
  ~QtShell() override;
  void Open(const std::string& target, std::function<void()> failed) override;

  // A link (a scheme such as https: or mailto:) as a URL, anything else as a local file made
  // absolute against the working directory. An empty result means nothing to open.
  static QUrl TargetUrl(const std::string& target);

 private:
  std::unique_ptr<QObject> openers_;  // the running openers; they go with the shell
};

}  // namespace orvane
