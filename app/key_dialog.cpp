/*
 * Shows and edits the player's main-keyboard bindings in a three-column table: the move, its keys,
 * and its keypad key. Rows() builds the row list afresh on each call, first the MoveCaptions
 * entries and then OtherRows. FillRows, AwaitKeyFor, TakeName and HolderName all index into that
 * list, so a table row number always selects the same entry. Choosing a row sets awaiting_ and
 * grabs the keyboard; event() then sends the next key press, as its physical key, through TakeKey
 * to TakeName. TakeName checks the key, then binds it or offers a swap. The edited bindings stay
 * in keys_ until the caller reads keys().
 */
#include "app/key_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QVBoxLayout>
#include <vector>

#include "app/key_events.h"
#include "app/move_captions.h"
#include "play/key_map.h"

namespace orvane {
namespace {

// The rows: the panel's buttons in their order (app/move_captions.h), then the keys that are no
// moves.
struct OtherRow {
  const char* caption;
  KeyAction action;
};
// Each caption is marked for translation under the dialog's context and is translated when Rows()
// builds the rows.
constexpr OtherRow OtherRows[] = {{QT_TRANSLATE_NOOP("orvane::KeyDialog", "地図"), KeyAction::Map},
                                  {QT_TRANSLATE_NOOP("orvane::KeyDialog", "印をつける・消す"), KeyAction::Mark},
                                  {QT_TRANSLATE_NOOP("orvane::KeyDialog", "全画面"), KeyAction::FullScreen}};
// What the fixed keys do, beyond the moves the arrows and page keys make.
const char* const FixedUseCaptions[] = {QT_TRANSLATE_NOOP("orvane::KeyDialog", "スタート地点に戻る"),
                                        QT_TRANSLATE_NOOP("orvane::KeyDialog", "同じ条件でもう一度"),
                                        QT_TRANSLATE_NOOP("orvane::KeyDialog", "座標を見る"),
                                        QT_TRANSLATE_NOOP("orvane::KeyDialog", "地図の全体図・近くの図"),
                                        QT_TRANSLATE_NOOP("orvane::KeyDialog", "地図の拡大・縮小"),
                                        QT_TRANSLATE_NOOP("orvane::KeyDialog", "ボックスの操作"),
                                        QT_TRANSLATE_NOOP("orvane::KeyDialog", "一手戻る")};

// One table row. A move row carries its move, and action and shift name the binding that produces
// it. Shifted rows are shown greyed and refuse a key of their own.
struct Row {
  QString caption;
  std::optional<Move> move;  // the fourteen buttons' moves
  KeyAction action;          // the key's action: for a move, the one whose key (with Shift) makes it
  bool shift;
};

// The order is fixed and the list is rebuilt on each call, so the same index always gives the same
// row.
std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const MoveCaption& c : MoveCaptions) {
    const MoveKey key = KeyForMove(c.move);
    rows.push_back({MoveName(c.move), c.move, key.action, key.shift});
  }
  for (const OtherRow& o : OtherRows)
    rows.push_back({QCoreApplication::translate("orvane::KeyDialog", o.caption), std::nullopt, o.action, false});
  return rows;
}

// The row of an action's key, with Shift or without; a roll's with Shift is the roll's own.
const Row& RowOf(const std::vector<Row>& rows, KeyAction action, bool shift) {
  for (const Row& r : rows)
    if (r.action == action && r.shift == shift) return r;
  // With no exact match, a shifted lookup retries without Shift. An unshifted miss falls back to
  // the first row rather than failing.
  return shift ? RowOf(rows, action, false) : rows.front();
}

enum Column { MoveColumn, KeyColumn, KeypadColumn, ColumnCount };
// The dialog's initial width in pixels; the height comes from sizeHint once the table's minimum
// height is set.
constexpr int FirstWidth = 480;
constexpr int RowPadding = 8;  // pixels above and below a row's text, together

// A non-move row shows its single bound key. A move row joins the names of every main key
// MainKeysForMove finds for it, using KeyList's separator.
QString KeysText(const KeyBindings& keys, const Row& row) {
  if (!row.move) return KeyNameForPlayer(keys[row.action]);
  QStringList names;
  for (const std::string& k : MainKeysForMove(keys, *row.move)) names << KeyNameForPlayer(k);
  return KeyList(names);
}

QString KeypadText(const Row& row) {
  const std::optional<KeypadPress> press = row.move ? KeypadKeyForMove(*row.move) : std::nullopt;
  // Rows without a keypad key, which includes every non-move row, show a dash.
  if (!press) return QString::fromUtf8("―");
  // For example, a press with modified set and digit 8 reads "Shift+8".
  return (press->modified ? QStringLiteral("Shift+") : QString()) + QString::number(press->digit);
}

}  // namespace

KeyDialog::KeyDialog(const KeyBindings& keys, QWidget* parent, PhysicalKeys* physicalKeys)
    : QDialog(parent), keys_(keys), physicalKeys_(physicalKeys ? physicalKeys : &ownPhysicalKeys_) {
  setWindowTitle(tr("キー設定"));
  // Rows() is built here only to count the table's rows; FillRows puts in the texts.
  table_ = new QTableWidget(static_cast<int>(Rows().size()), ColumnCount, this);
  table_->setHorizontalHeaderLabels({tr("動き"), tr("キー"), tr("テンキー")});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->horizontalHeader()->setSectionResizeMode(KeyColumn, QHeaderView::Stretch);
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { AwaitKeyFor(row); });

  notice_ = new QLabel(tr("変えるキーの行を選んで「キーを変える」を押し、新しいキーを押してください。"), this);
  notice_->setWordWrap(true);
  notice_->setTextFormat(Qt::PlainText);  // a key may be "<"
  changeButton_ = new QPushButton(tr("キーを変える"), this);
  connect(changeButton_, &QPushButton::clicked, this, [this] {
    if (table_->currentRow() >= 0) AwaitKeyFor(table_->currentRow());
  });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* defaults = buttons->addButton(tr("既定に戻す"), QDialogButtonBox::ResetRole);
  // Any pending key wait is ended first, so the keyboard is released and the placeholder cleared
  // before the defaults are shown.
  connect(defaults, &QPushButton::clicked, this, [this] {
    StopAwaiting();
    keys_ = DefaultKeyBindings();
    FillRows();
    notice_->setText(tr("既定のキーに戻しました。"));
  });
  buttons->addButton(changeButton_, QDialogButtonBox::ActionRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(notice_);
  layout->addWidget(buttons);
  FillRows();
  table_->resizeColumnToContents(MoveColumn);
  table_->resizeColumnToContents(KeypadColumn);
  // Every row in view at once: rows as high as their text, the list as high as its rows.
  table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + RowPadding);
  // For example, 10 rows of 24 pixels, a 26-pixel header and a 1-pixel frame give 240 + 26 + 2 =
  // 268 pixels.
  table_->setMinimumHeight(table_->rowCount() * table_->verticalHeader()->defaultSectionSize() +
                           table_->horizontalHeader()->sizeHint().height() + 2 * table_->frameWidth());
  resize(FirstWidth, sizeHint().height());
}

void KeyDialog::FillRows() {
  const std::vector<Row> rows = Rows();
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const Row& row = rows[static_cast<size_t>(r)];
    const QString texts[ColumnCount] = {row.caption, KeysText(keys_, row), KeypadText(row)};
    for (int c = 0; c < ColumnCount; ++c) {
      auto* item = new QTableWidgetItem(texts[c]);
      // Shifted rows take the disabled text colour to show that they follow another row's key.
      if (row.shift) item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
      table_->setItem(r, c, item);
    }
  }
}

void KeyDialog::AwaitKeyFor(int row) {
  const std::vector<Row> rows = Rows();
  // Out-of-range rows are ignored, and any earlier wait is ended first, so only one row awaits a
  // key at a time.
  if (row < 0 || row >= static_cast<int>(rows.size())) return;
  StopAwaiting();
  table_->selectRow(row);
  const Row& r = rows[static_cast<size_t>(row)];
  if (r.shift) {  // a fourth-axis turn is its move's key with Shift
    const QString owner = RowOf(rows, r.action, false).caption;
    notice_->setText(
        tr("「%1」は「%2」のキーを Shift と押します。「%2」のキーを変えてください。").arg(r.caption, owner));
    return;
  }
  // awaiting_ is set before the keyboard is grabbed, so the next press reaching event() is taken
  // as this row's key.
  awaiting_ = row;
  table_->item(row, KeyColumn)->setText(tr("（新しいキー）"));
  notice_->setText(tr("「%1」の新しいキーを押してください（Esc でやめる）。").arg(r.caption));
  grabKeyboard();
}

// Does nothing when no row awaits a key. Otherwise it clears the wait, releases the keyboard and
// redraws every row, which also removes the "new key" placeholder.
void KeyDialog::StopAwaiting() {
  if (!awaiting_) return;
  awaiting_.reset();
  releaseKeyboard();
  FillRows();
}

// While a row awaits a key, a ShortcutOverride is accepted so no shortcut fires, and the key press
// itself is consumed here. Every other event goes to QDialog as usual.
bool KeyDialog::event(QEvent* event) {
  if (awaiting_ && event->type() == QEvent::ShortcutOverride) {
    event->accept();  // the key is the player's answer, no shortcut's
    return true;
  }
  if (awaiting_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    TakeKey(physicalKeys_->KeyOf(*key), key->modifiers());  // Shift+1, not "!"
    return true;
  }
  return QDialog::event(event);
}

void KeyDialog::TakeKey(int qtKey, Qt::KeyboardModifiers mods) {
  if (!awaiting_) return;
  // The keypad flag is left out of the name; TakeName checks it separately.
  const std::string name = PortableKeyName(qtKey, mods & ~Qt::KeypadModifier);
  if (name.empty()) return;  // a modifier alone: wait for the key it goes with
  // Only Escape with no modifiers cancels. Shift+Escape, for example, is named and checked like
  // any other key.
  if (qtKey == Qt::Key_Escape && mods == Qt::NoModifier) {
    StopAwaiting();
    notice_->setText(tr("キーは変わっていません。"));
    return;
  }
  TakeName(name, mods.testFlag(Qt::KeypadModifier));
}

void KeyDialog::TakeName(const std::string& name, bool onKeypad) {
  // The row is copied before StopAwaiting clears awaiting_, which the index depends on.
  const Row row = Rows()[static_cast<size_t>(*awaiting_)];
  const QString shown = KeyNameForPlayer(name);
  StopAwaiting();
  // The checks run in this order: keypad, bindable, fits the action, then Bind. The first three
  // refuse the key with a notice and leave keys_ as it was.
  if (onKeypad) {
    notice_->setText(tr("テンキーのキーはいつも印刷された数字として働くので、ほかの動きには使えません。"));
  } else if (!IsBindableKey(name)) {
    notice_->setText(tr("%1 は使えないキーです。").arg(shown));
  } else if (!KeyFitsAction(row.action, name)) {
    notice_->setText(
        tr("動きのキーに Shift・Ctrl・Alt は添えられません（Shift はそのキーで第4軸に回すときに使います）。"));
  } else if (const KeyHolder holder = Bind(keys_, row.action, name); !holder.Free()) {
    // The notice naming the holder appears only when no swap was possible.
    if (!OfferSwap(row.action, row.caption, name, holder))
      notice_->setText(
          tr("%1 はすでに「%2」に使われています。").arg(KeyNameForPlayer(holder.heldKey), HolderName(holder)));
  } else {
    FillRows();
    notice_->setText(tr("「%1」のキーを %2 にしました。").arg(row.caption, shown));
  }
}

bool KeyDialog::OfferSwap(KeyAction action, const QString& rowName, const std::string& key, const KeyHolder& holder) {
  // Swapped gives no bindings when the two keys cannot trade places; returning false then lets
  // TakeName show who holds the key.
  const std::optional<KeyBindings> swapped = Swapped(keys_, action, key);
  if (!swapped) return false;
  const QString other = HolderName(holder), shown = KeyNameForPlayer(key);
  // The row's current key is read before keys_ is replaced, because after the swap it becomes the
  // other action's key.
  const QString otherKey = KeyNameForPlayer(keys_[action]);
  if (!AskSwap(
          tr("%1 は「%2」のキーです。\n「%3」と「%2」のキーを入れ替えますか？\n（「%3」を %1、「%2」を %4 にします）")
              .arg(shown, other, rowName, otherKey))) {
    notice_->setText(tr("キーは変わっていません。"));
    // Declining still returns true: a swap was possible, so this notice is shown rather than the
    // holder notice.
    return true;
  }
  keys_ = *swapped;
  FillRows();
  notice_->setText(tr("「%1」を %2、「%3」を %4 にしました。").arg(rowName, shown, other, otherKey));
  return true;
}

bool KeyDialog::AskSwap(const QString& question) {
  // A function set by SetSwapQuestion answers instead of the box. Otherwise a modal Yes/No box
  // asks, with Yes as the default and plain text so that key names such as "<" show as they are.
  if (askSwap_) return askSwap_(question);
  QMessageBox box(QMessageBox::Question, windowTitle(), question, QMessageBox::Yes | QMessageBox::No, this);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

QString KeyDialog::HolderName(const KeyHolder& holder) const {
  // A holder is either an action or a fixed use. A fixed use that MoveActionOf maps to an action
  // is named by that action's row, shifted or not. Any other fixed use is named by its
  // FixedUseCaptions entry, counted from ReturnToStart.
  const std::optional<KeyAction> action = holder.action ? holder.action : MoveActionOf(*holder.fixed);
  if (action) return RowOf(Rows(), *action, holder.shifted).caption;
  return tr(FixedUseCaptions[static_cast<int>(*holder.fixed) - static_cast<int>(FixedUse::ReturnToStart)]);
}

}  // namespace orvane

// Compiled here rather than in a file of its own, which would read the Qt headers once more.
#include "moc_key_dialog.cpp"
