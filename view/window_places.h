// Where the game window's controls stand, as the window was designed: in 1/1440 inch (twips),
// the unit its layout works in (view/layout.h). One table, so a place is written once.
#pragma once

#include <array>
#include <cstdint>

#include "view/layout.h"

namespace orvane {

struct TwipRect {
  int32_t left, top, width, height;
};

namespace window_places {

// The window itself, and its client area below the menu bar, tall enough that the clock at the
// foot of the panel shows whole with today's larger fonts and window frames.
inline constexpr int32_t WindowLeft = 1500, WindowTop = 1080;
inline constexpr int32_t ClientWidth = 8490, ClientHeight = 6300;

// The control panel hugs the right edge; its top and height never change.
inline constexpr int32_t PanelTop = 120, PanelHeight = 6135;
inline constexpr int32_t WidePanelWidth = 1935, NarrowPanelWidth = 1450;

// Inside the panel: the two step buttons, then the twelve turn buttons in six rows of two, each
// row with its plane's name beside it.
inline constexpr TwipRect ForwardButton{0, 120, 1575, 375};
inline constexpr TwipRect BackButton{0, 2640, 1575, 375};
inline constexpr TwipRect FirstTurnButton{0, 480, 795, 375};
inline constexpr int32_t TurnColumnStep = 780, TurnRowStep = 360;
inline constexpr TwipRect FirstPlaneLabel{1560, 480, 375, 255};
inline constexpr TwipRect DirectionCaption{0, 3240, 735, 255};  // "方向"
// The direction labels: facing, left, up, fourth, right, down, opposite of the fourth.
inline constexpr std::array<TwipRect, 7> DirectionLabels = {{{240, 3540, 1455, 255},
                                                             {120, 4260, 735, 255},
                                                             {600, 4020, 735, 255},
                                                             {120, 4800, 1605, 255},
                                                             {1020, 4260, 735, 255},
                                                             {600, 4500, 735, 255},
                                                             {120, 5100, 1575, 255}}};
// Right-aligned against the wide panel's right edge: placed at 540, it ran 60 past that edge, which
// cut off the end of its text.
inline constexpr int32_t FacingSuffixWidth = 1455;
inline constexpr TwipRect FacingSuffix{WidePanelWidth - FacingSuffixWidth, 3780, FacingSuffixWidth,
                                       255};  // "を向いています。"
inline constexpr TwipRect TimeCaption{0, 5340, 855, 375};
inline constexpr TwipRect Clock{720, 5640, 1095, 375};

// The position strip along the bottom.
inline constexpr int32_t WideStripWidth = 6675;
inline constexpr int32_t WideGoalLeft = 4300, NarrowGoalLeft = 1400;
inline constexpr TwipRect PositionLabel{0, 0, 3120, StripHeight};
inline constexpr TwipRect GoalCaption{3120, 0, 1320, StripHeight};  // "ゴールは"
inline constexpr TwipRect GoalLabel{4440, 0, GoalLabelWidth, StripHeight};

// Overlays centred in the view: the wait notice, and the clear panel with its lines of text.
inline constexpr TwipRect WaitNotice{0, 0, 3000, 735};
inline constexpr TwipRect ClearPanel{0, 0, 5895, 2655};
inline constexpr TwipRect ClearText{120, 0, 5655, 2655};
inline constexpr TwipRect ClearTitle{0, 120, 5655, 1320};
inline constexpr TwipRect FirstClearLine{0, 1440, 5655, 375};

// A window opened from the game (help) stands this far right and down of the game window.
inline constexpr int32_t OpenedWindowOffset = 600;

}  // namespace window_places
}  // namespace orvane
