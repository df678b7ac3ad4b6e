/*
 * Turns Qt window and screen geometry into the layout module's Rect and Size and lets FitInside or
 * PlaceBeside choose the outer rectangle. The client area is then resized to that rectangle less
 * the frame margins, and the window is moved to its corner. Two helpers hand the keyboard back to
 * the game window, one raising it and one not.
 */
#include "app/window_placement.h"

#include <QScreen>

#include "view/layout.h"

namespace orvane {

void FitOnScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect frame = window->frameGeometry();
  // For a frame of 816 × 639 around an 800 × 600 client, the margins are 16 × 39, and a fitted
  // 1000 × 700 gives a client of 984 × 661.
  const QSize margins = frame.size() - window->size();
  const QSize minimum = window->minimumSize() + margins;
  const Rect fitted = FitInside({frame.x(), frame.y(), frame.width(), frame.height()},
                                {area.x(), area.y(), area.width(), area.height()}, {minimum.width(), minimum.height()});
  // resize takes the client size and move takes the frame's corner, so the margins are taken off
  // only the size.
  window->resize(fitted.width - margins.width(), fitted.height - margins.height());
  window->move(fitted.left, fitted.top);
}

namespace {

Rect ToRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The frame around a window's client area; before the window manager has framed it, that of a
// window it has (the same manager draws both), or none.
QSize FrameOf(const QWidget* window, const QWidget& framed) {
  const QSize own = window->frameGeometry().size() - window->size();
  // A shown window keeps its own margins even when empty. A hidden one whose margins are not
  // positive both ways borrows the game window's.
  if (!own.isEmpty() || window->isVisible()) return own;
  return framed.frameGeometry().size() - framed.size();
}

}  // namespace

void PlaceBesideOnScreen(QWidget* window, const QWidget& game, const QRect& keepClear, const QSize& legible) {
  const QScreen* screen = game.screen();
  if (!screen) return;
  const QSize frame = FrameOf(window, game);
  const QSize least = window->minimumSize() + frame;
  // The three candidates, all outer sizes: the present size, the legible size raised to at least
  // the minimum, and the minimum.
  const QSize wanted = window->size() + frame, readable = legible.expandedTo(window->minimumSize()) + frame;
  const auto size = [](QSize s) { return Size{s.width(), s.height()}; };
  const Rect r = PlaceBeside({size(wanted), size(readable), size(least)}, ToRect(screen->availableGeometry()),
                             ToRect(game.frameGeometry()), ToRect(keepClear));
  window->resize(r.width - frame.width(), r.height - frame.height());
  window->move(r.left, r.top);
}

void GiveKeysToGame(QWidget* gameWindow) {
  // A hidden game window is left alone.
  if (gameWindow && gameWindow->isVisible()) gameWindow->activateWindow();
}

void ReturnFocusToGame(QWidget* gameWindow) {
  if (!gameWindow || !gameWindow->isVisible()) return;
  gameWindow->raise();
  gameWindow->activateWindow();
}

}  // namespace orvane
