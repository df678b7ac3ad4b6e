/*
 * Maps a Qt key and its modifiers to the game's KeyPress. It records which game key was pressed,
 * whether it came from the keypad, and which of Shift, Control and Alt were held. Besides digits
 * and navigation keys it recognises W, S, A, D, R, F, Q and E; everything else is GameKey::Other.
 */
#include "app/keypad_keys.h"

namespace orvane {
namespace {

GameKey GameKeyFromQt(int qtKey) {
  // Digit keys map by offset from Digit0, so Key_3 gives Digit0 + 3.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
    return static_cast<GameKey>(static_cast<int>(GameKey::Digit0) + (qtKey - Qt::Key_0));
  switch (qtKey) {
    case Qt::Key_Insert: return GameKey::Insert;
    case Qt::Key_End: return GameKey::End;
    case Qt::Key_Down: return GameKey::Down;
    case Qt::Key_PageDown: return GameKey::PageDown;
    case Qt::Key_Left: return GameKey::Left;
    case Qt::Key_Clear: return GameKey::Clear;  // keypad 5 with Num Lock off
    case Qt::Key_Right: return GameKey::Right;
    case Qt::Key_Home: return GameKey::Home;
    case Qt::Key_Up: return GameKey::Up;
    case Qt::Key_PageUp: return GameKey::PageUp;
    case Qt::Key_W: return GameKey::W;
    case Qt::Key_S: return GameKey::S;
    case Qt::Key_A: return GameKey::A;
    case Qt::Key_D: return GameKey::D;
    case Qt::Key_R: return GameKey::R;
    case Qt::Key_F: return GameKey::F;
    case Qt::Key_Q: return GameKey::Q;
    case Qt::Key_E: return GameKey::E;
    default: return GameKey::Other;
  }
}

}  // namespace

KeyPress KeyPressFromQt(int qtKey, Qt::KeyboardModifiers mods) {
  return {GameKeyFromQt(qtKey), (mods & Qt::KeypadModifier) != 0, (mods & Qt::ShiftModifier) != 0,
          (mods & Qt::ControlModifier) != 0, (mods & Qt::AltModifier) != 0};
}

}  // namespace orvane
