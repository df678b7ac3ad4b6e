#include "app/keypad_keys.h"

namespace orvane {

std::optional<int> KeypadDigit(int qtKey, Qt::KeyboardModifiers mods) {
  if (!(mods & Qt::KeypadModifier)) return std::nullopt;
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey - Qt::Key_0;
  if (!(mods & Qt::ShiftModifier)) return std::nullopt;  // navigation keys: Num Lock is off
  switch (qtKey) {
    case Qt::Key_Insert: return 0;
    case Qt::Key_End: return 1;
    case Qt::Key_Down: return 2;
    case Qt::Key_PageDown: return 3;
    case Qt::Key_Left: return 4;
    case Qt::Key_Clear: return 5;
    case Qt::Key_Right: return 6;
    case Qt::Key_Home: return 7;
    case Qt::Key_Up: return 8;
    case Qt::Key_PageUp: return 9;
    default: return std::nullopt;
  }
}

bool HasModifier(Qt::KeyboardModifiers mods) {
  return (mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
}

}  // namespace orvane
