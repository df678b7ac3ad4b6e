#include "app/window_placement.h"

#include <QScreen>

#include "view/layout.h"

namespace orvane {

void FitOnScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect frame = window->frameGeometry();
  const QSize margins = frame.size() - window->size();
  const QSize minimum = window->minimumSize() + margins;
  const Rect fitted = FitInside({frame.x(), frame.y(), frame.width(), frame.height()},
                                {area.x(), area.y(), area.width(), area.height()}, {minimum.width(), minimum.height()});
  window->resize(fitted.width - margins.width(), fitted.height - margins.height());
  window->move(fitted.left, fitted.top);
}

void ReturnFocusToGame(QWidget* gameWindow) {
  if (!gameWindow || !gameWindow->isVisible()) return;
  gameWindow->raise();
  gameWindow->activateWindow();
}

}  // namespace orvane
