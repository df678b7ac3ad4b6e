// 設定 → キー設定…: the player's keys of the main keyboard, one row a move (the panel's fourteen
// buttons, then the map, the marks and full screen). A row's key is changed by pressing the new
// one; a key another move holds is offered for a swap of the two, and refused where that cannot
// be, naming the holder. The keypad's keys stay as printed.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <optional>

#include "app/key_events.h"
#include "play/key_bindings.h"

namespace orvane {

class KeyDialog : public QDialog {
  Q_OBJECT

 public:
  // physicalKeys: which key a key event is, whatever Shift made of it (none: the events' own word).
  KeyDialog(const KeyBindings& keys, QWidget* parent, PhysicalKeys* physicalKeys = nullptr);
  // The keys as the player left them (the caller keeps them when the dialog is accepted).
  const KeyBindings& keys() const { return keys_; }

  // The next key pressed goes to this row (as double-clicking it, or its button, does).
  void AwaitKeyFor(int row);
  // A key pressed while a row awaits one: Escape gives up, modifiers alone wait on.
  void TakeKey(int qtKey, Qt::KeyboardModifiers mods);
  // The question whether to swap two actions' keys (a box; tests answer it themselves).
  void SetSwapQuestion(std::function<bool(const QString& question)> ask) { askSwap_ = std::move(ask); }
  // For tests: the list, and the line that says what became of the last key.
  QTableWidget* table() const { return table_; }
  QLabel* notice() const { return notice_; }

 protected:
  bool event(QEvent* event) override;

 private:
  void FillRows();
  void StopAwaiting();
  void TakeName(const std::string& name, bool onKeypad);
  // The key is another action's: swap the two keys if the player agrees; false when they cannot be.
  bool OfferSwap(KeyAction action, const QString& rowName, const std::string& key, const KeyHolder& holder);
  QString HolderName(const KeyHolder& holder) const;
  bool AskSwap(const QString& question);

  KeyBindings keys_;
  QTableWidget* table_ = nullptr;
  QLabel* notice_ = nullptr;
  QPushButton* changeButton_ = nullptr;
  std::optional<int> awaiting_;  // the row a key is awaited for
  PhysicalKeys ownPhysicalKeys_;
  PhysicalKeys* physicalKeys_ = nullptr;
  std::function<bool(const QString&)> askSwap_;
};

}  // namespace orvane
