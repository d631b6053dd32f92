#ifndef ORVNETWORKREDACTION_H
#define ORVNETWORKREDACTION_H

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QUrl;

// Hides secret query values (PINs, passwords, hashes, activation codes)
// before an address or form body is logged or journalled.
namespace OrvNetworkRedaction {

// True for a query item name whose value must never be shown.
bool isSecretName(const QString &name);
// The query string (or form body) with every secret value replaced.
QByteArray redactQuery(const QByteArray &query);
QUrl redactUrl(const QUrl &url);
// The encoded URL text with secret values replaced.
QString redactedText(const QUrl &url);

} // namespace OrvNetworkRedaction

#endif // ORVNETWORKREDACTION_H
