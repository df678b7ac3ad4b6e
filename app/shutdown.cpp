#include "app/shutdown.h"

#include <QApplication>
#include <QWidget>

namespace orvane {

void CloseAllWindows() {
  // A modal box runs an event loop inside a game command; closing it lets that command finish
  // (a cancelled box, as when the player closes it) before the windows go.
  for (int guard = 0; guard < 16; ++guard) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) break;
    modal->close();
  }
  QApplication::closeAllWindows();
}

}  // namespace orvane
