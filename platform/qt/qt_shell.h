// Shell port over QDesktopServices: documents and links go to the desktop's handler, never
// through a command line.
#pragma once

#include <QUrl>
#include <string>

#include "platform/desktop.h"

namespace orvane {

class QtShell : public Shell {
 public:
  // A missing local file opens nothing. True once the desktop has taken the job; a handler that
  // fails after it started (xdg-open without a browser behind it) is not seen here.
  bool Open(const std::string& target) override;

  // A link (a scheme such as https: or mailto:) as a URL, anything else as a local file made
  // absolute against the working directory. An empty result means nothing to open.
  static QUrl TargetUrl(const std::string& target);
};

}  // namespace orvane
