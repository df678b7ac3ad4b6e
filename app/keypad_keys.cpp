#include "app/keypad_keys.h"

namespace orvane {

std::optional<int> KeypadVirtualKey(int qtKey, Qt::KeyboardModifiers mods) {
  if (!(mods & Qt::KeypadModifier)) return std::nullopt;
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 96 + (qtKey - Qt::Key_0);
  if (!(mods & Qt::ShiftModifier)) return std::nullopt;  // navigation keys: Num Lock is off
  switch (qtKey) {
    case Qt::Key_Insert: return 96;
    case Qt::Key_End: return 97;
    case Qt::Key_Down: return 98;
    case Qt::Key_PageDown: return 99;
    case Qt::Key_Left: return 100;
    case Qt::Key_Clear: return 101;
    case Qt::Key_Right: return 102;
    case Qt::Key_Home: return 103;
    case Qt::Key_Up: return 104;
    case Qt::Key_PageUp: return 105;
    default: return std::nullopt;
  }
}

int ModifierMask(Qt::KeyboardModifiers mods) {
  return ((mods & Qt::ShiftModifier) ? 1 : 0) | ((mods & Qt::ControlModifier) ? 2 : 0) |
         ((mods & Qt::AltModifier) ? 4 : 0);
}

}  // namespace orvane
