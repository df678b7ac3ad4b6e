// Where the desktop cannot open a link (no browser, no mail program), the address is shown in a
// small box instead, in fields the player can select and copy from.
#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>
#include <utility>
#include <vector>

#include "platform/desktop.h"

namespace orvane {

// The fields the box shows for a link: a mail link as its address (if it has one) and subject, any
// other link whole.
std::vector<std::pair<QString, QString>> AddressFields(const QUrl& link);

// Opens the box without making it modal; it deletes itself when closed.
QDialog* ShowAddressBox(QWidget* parent, const QUrl& link);

// Hands a link to the desktop, or shows it in the box where the desktop cannot open it. A mail link
// with no address goes straight to the box: there is no one to send it to, only a subject to copy.
void OpenLinkOrShowIt(QWidget* parent, Shell& shell, const QString& link);

}  // namespace orvane
