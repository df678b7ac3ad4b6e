// Windows on the desktop: kept inside the screen's free area, and the keyboard handed back to the
// game window when a window opened from it goes away.
#pragma once

#include <QWidget>

namespace orvane {

// Moves the top-level window, and shrinks it where it is larger, to lie inside the free area of
// its screen (panels and docks excluded). Frame margins count once the window has them.
void FitOnScreen(QWidget* window);

// Activates the game window again so its keys work without a click.
void ReturnFocusToGame(QWidget* gameWindow);

}  // namespace orvane
