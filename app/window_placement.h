// Windows on the desktop: kept inside the screen's free area, and the keyboard handed back to the
// game window when a window opened from it goes away.
#pragma once

#include <QWidget>

namespace orvane {

// Moves the top-level window, and shrinks it where it is larger, to lie inside the free area of
// its screen (panels and docks excluded). Frame margins count once the window has them.
void FitOnScreen(QWidget* window);

// Puts a window opened from the game window beside it (see PlaceBeside): inside the free area of
// the game window's screen, frames counted (a window not shown yet is given the game window's
// frame), clear of keepClear (screen coordinates), at its present size where there is room, else
// at `legible`, else smaller down to the window's minimum size (client sizes).
void PlaceBesideOnScreen(QWidget* window, const QWidget& game, const QRect& keepClear, const QSize& legible);

// Activates the game window so its keys work without a click, leaving the window order alone (a
// window that overlaps the game window stays on top of it).
void GiveKeysToGame(QWidget* gameWindow);

// Activates the game window again so its keys work without a click, and raises it.
void ReturnFocusToGame(QWidget* gameWindow);

}  // namespace orvane
