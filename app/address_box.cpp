/*
 * Shows a link the desktop cannot open, or one that names no recipient, in a small box of
 * read-only fields with copy buttons. OpenLinkOrShowIt decides: a mailto link with an empty path
 * goes straight to the box, and any other link is handed to the shell with a callback that opens
 * the box. AddressFields splits the link into captioned fields and ShowAddressBox lays them out,
 * one grid row each.
 */
#include "app/address_box.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrlQuery>

namespace orvane {
namespace {

// A mail link that names no one: the game was built without the maker's mail address.
bool HasNoRecipient(const QUrl& link) { return link.scheme() == "mailto" && link.path().isEmpty(); }

}  // namespace

std::vector<std::pair<QString, QString>> AddressFields(const QUrl& link) {
  // Any link other than mailto is shown whole, in a single field.
  if (link.scheme() != "mailto")
    return {{QCoreApplication::translate("orvane::AddressBox", "アドレス"), link.toString()}};
  std::vector<std::pair<QString, QString>> fields;
  if (!link.path().isEmpty())
    fields.emplace_back(QCoreApplication::translate("orvane::AddressBox", "宛先"), link.path());
  // The subject is fully decoded, so it shows percent-escaped characters as plain text. A link
  // with neither address nor subject yields no fields, and the box then shows only the note and
  // OK.
  const QString subject = QUrlQuery(link).queryItemValue("subject", QUrl::FullyDecoded);
  if (!subject.isEmpty()) fields.emplace_back(QCoreApplication::translate("orvane::AddressBox", "件名"), subject);
  return fields;
}

QDialog* ShowAddressBox(QWidget* parent, const QUrl& link) {
  auto* box = new QDialog(parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowTitle(QStringLiteral("Orvane"));
  auto* grid = new QGridLayout(box);
  // The note explains why the box appeared: no recipient configured, or no program to open the
  // link.
  auto* note = new QLabel(
      HasNoRecipient(link)
          ? QCoreApplication::translate("orvane::AddressBox",
                                        "メールの宛先は設定されていません。\n下の件名をコピーしてお使いください。")
          : QCoreApplication::translate(
                "orvane::AddressBox",
                "開くことのできるプログラムが見つかりませんでした。\n下の文字をコピーしてお使いください。"),
      box);
  note->setObjectName(QStringLiteral("note"));
  grid->addWidget(note, 0, 0, 1, 3);
  int row = 1;
  for (const auto& [caption, text] : AddressFields(link)) {
    auto* field = new QLineEdit(text, box);
    field->setReadOnly(true);
    field->setObjectName(QStringLiteral("field%1").arg(row));
    // The field is sized to its whole text plus a small margin, so a long address shows without
    // scrolling.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(text) + 16);
    auto* copy = new QPushButton(QCoreApplication::translate("orvane::AddressBox", "コピー"), box);
    // The field is the connection's context, so the connection ends when the field is destroyed
    // with the box.
    QObject::connect(copy, &QPushButton::clicked, field, [field] {
      QApplication::clipboard()->setText(field->text());
      field->selectAll();
    });
    grid->addWidget(new QLabel(caption, box), row, 0);
    grid->addWidget(field, row, 1);
    grid->addWidget(copy, row, 2);
    ++row;
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, box);
  QObject::connect(buttons, &QDialogButtonBox::accepted, box, &QDialog::accept);
  grid->addWidget(buttons, row, 0, 1, 3);
  box->show();
  box->raise();
  box->activateWindow();
  return box;
}

// Builds the URL once, both to test for a recipient and to hand to the box later.
void OpenLinkOrShowIt(QWidget* parent, Shell& shell, const QString& link) {
  const QUrl url(link);
  if (HasNoRecipient(url)) {  // no address: nothing to hand over
    ShowAddressBox(parent, url);
    return;
  }
  // The desktop may give up later (an opener with nothing behind it): the box comes then.
  shell.Open(link.toStdString(), [box = QPointer<QWidget>(parent), url] {
    if (box) ShowAddressBox(box, url);
  });
}

}  // namespace orvane
