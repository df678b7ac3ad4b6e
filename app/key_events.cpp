#include "app/key_events.h"

#include <QKeySequence>
#include <QString>

namespace orvane {
namespace {

GameKey GameKeyFromQt(int qtKey) {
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
    default: return GameKey::Other;
  }
}

bool IsModifierOnly(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_unknown: return true;
    default: return false;
  }
}

struct ShownName {
  const char* portable;
  const char* shown;
};
constexpr ShownName ShownNames[] = {{"Up", "↑"},       {"Down", "↓"},       {"Left", "←"},
                                    {"Right", "→"},    {"PgUp", "Page Up"}, {"PgDown", "Page Down"},
                                    {"Ins", "Insert"}, {"Del", "Delete"},   {"Esc", "Esc"}};

}  // namespace

KeyPress KeyPressFromQt(int qtKey, Qt::KeyboardModifiers mods) {
  return {GameKeyFromQt(qtKey), (mods & Qt::KeypadModifier) != 0, (mods & Qt::ShiftModifier) != 0,
          (mods & Qt::ControlModifier) != 0, (mods & Qt::AltModifier) != 0};
}

std::string PortableKeyName(int qtKey, Qt::KeyboardModifiers mods) {
  if (IsModifierOnly(qtKey)) return {};
  const auto held =
      mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier);
  return QKeySequence(QKeyCombination(held, static_cast<Qt::Key>(qtKey)))
      .toString(QKeySequence::PortableText)
      .toStdString();
}

QString KeyNameForPlayer(const std::string& portableName) {
  QString name = QString::fromStdString(portableName);
  for (const ShownName& n : ShownNames) {
    const QString portable = QString::fromLatin1(n.portable);
    if (name == portable || name.endsWith(QLatin1Char('+') + portable))
      return name.left(name.size() - portable.size()) + QString::fromUtf8(n.shown);
  }
  return name;
}

}  // namespace orvane
