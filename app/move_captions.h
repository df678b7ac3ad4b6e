// The fourteen moves' captions, written once for every window that names a move: the panel's
// button, with the keypad key in brackets ("左(4)"; "S" is Shift), and the move's name where it
// stands alone, as in the key dialog's rows ("左"). In the panel's order: the two steps, then the
// twelve turns as TurnAt counts them.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>

#include "play/moves.h"

namespace orvane {

struct MoveCaption {
  Move move;
  const char* button;
  const char* name;
};

inline constexpr const char* MoveCaptionContext = "orvane::MoveCaptions";
inline constexpr int MoveCount = 2 + TurnCount;

inline const std::array<MoveCaption, MoveCount> MoveCaptions = {{
    {StepDirection::Forward, QT_TRANSLATE_NOOP("orvane::MoveCaptions", "前進(5)"),
     QT_TRANSLATE_NOOP("orvane::MoveCaptions", "前進")},
    {StepDirection::Back, QT_TRANSLATE_NOOP("orvane::MoveCaptions", "後退(2)"),
     QT_TRANSLATE_NOOP("orvane::MoveCaptions", "後退")},
    {TurnId::Left, QT_TRANSLATE_NOOP("orvane::MoveCaptions", "左(4)"), QT_TRANSLATE_NOOP("orvane::MoveCaptions", "左")},
    {TurnId::Right, QT_TRANSLATE_NOOP("orvane::MoveCaptions", "右(6)"),
     QT_TRANSLATE_NOOP("orvane::MoveCaptions", "右")},
    {TurnId::Up, QT_TRANSLATE_NOOP("orvane::MoveCaptions", "上(8)"), QT_TRANSLATE_NOOP("orvane::MoveCaptions", "上")},
    {TurnId::Down, QT_TRANSLATE_NOOP("orvane::MoveCaptions", "下(2)"), QT_TRANSLATE_NOOP("orvane::MoveCaptions", "下")},
    {TurnId::IntoFourth, QT_TRANSLATE_NOOP("orvane::MoveCaptions", "奥未(S5)"),
     QT_TRANSLATE_NOOP("orvane::MoveCaptions", "奥未")},
    {TurnId::OutOfFourth, QT_TRANSLATE_NOOP("orvane::MoveCaptions", "奥過(S0)"),
     QT_TRANSLATE_NOOP("orvane::MoveCaptions", "奥過")},
    {TurnId::RollLeft, QT_TRANSLATE_NOOP("orvane::MoveCaptions", "左振(7)"),
     QT_TRANSLATE_NOOP("orvane::MoveCaptions", "左振")},
    {TurnId::RollRight, QT_TRANSLATE_NOOP("orvane::MoveCaptions", "右振(9)"),
     QT_TRANSLATE_NOOP("orvane::MoveCaptions", "右振")},
    {TurnId::LeftIntoFourth, QT_TRANSLATE_NOOP("orvane::MoveCaptions", "左未(S4)"),
     QT_TRANSLATE_NOOP("orvane::MoveCaptions", "左未")},
    {TurnId::RightIntoFourth, QT_TRANSLATE_NOOP("orvane::MoveCaptions", "右未(S6)"),
     QT_TRANSLATE_NOOP("orvane::MoveCaptions", "右未")},
    {TurnId::UpIntoFourth, QT_TRANSLATE_NOOP("orvane::MoveCaptions", "上未(S8)"),
     QT_TRANSLATE_NOOP("orvane::MoveCaptions", "上未")},
    {TurnId::DownIntoFourth, QT_TRANSLATE_NOOP("orvane::MoveCaptions", "下未(S2)"),
     QT_TRANSLATE_NOOP("orvane::MoveCaptions", "下未")},
}};

inline const MoveCaption& CaptionOf(const Move& move) {
  for (const MoveCaption& c : MoveCaptions)
    if (c.move == move) return c;
  return MoveCaptions.front();
}

// In the player's language.
inline QString ButtonCaption(const Move& move) {
  return QCoreApplication::translate(MoveCaptionContext, CaptionOf(move).button);
}
inline QString MoveName(const Move& move) {
  return QCoreApplication::translate(MoveCaptionContext, CaptionOf(move).name);
}

}  // namespace orvane
