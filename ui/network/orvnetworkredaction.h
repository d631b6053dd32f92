#ifndef ORVNETWORKREDACTION_H
#define ORVNETWORKREDACTION_H

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

class QNetworkReply;
class QUrl;

// Hides secret query values (PINs, passwords, device proofs, activation
// numbers, promo codes) and the key segments of push subscription paths
// before an address, a form body, an answer or a text that may quote one is
// logged or journalled. Every line that shows a platform address goes
// through here.
namespace OrvNetworkRedaction {

// True for a query item name whose value must never be shown.
bool isSecretName(const QString &name);
// The query string (or form body) with every secret value replaced.
QByteArray redactQuery(const QByteArray &query);
QUrl redactUrl(const QUrl &url);
// The encoded URL text with secret values replaced, in the query and in
// the fragment alike, and the password of its user information masked.
QString redactedText(const QUrl &url);
// Any text (an error string, a log line) with the value of every
// "name=value" pair of a secret name replaced.
QString redactText(const QString &text);
// True for a header whose value carries a credential (Cookie, Set-Cookie,
// Authorization, Proxy-Authorization).
bool isSecretHeader(const QByteArray &name);
// Header lines "name: value\n" in their order, secret values masked.
QByteArray headerText(const QList<QPair<QByteArray, QByteArray>> &headers);
// An XML answer with the text of every element, and the value of every
// attribute, of a secret name masked (a profile's "pin", a device's
// "password"), for the journal; everything else as it came.
// Also a name/value pair (name="pin" value="...", or the text of an element
// named so) and comments or CDATA sections inside a secret element.
QByteArray redactXmlBody(const QByteArray &body);
// A JSON text with the value of every member of a secret name masked.
QByteArray redactJsonBody(const QByteArray &body);
// Any answer or request body for the journal: XML, JSON and form forms.
QByteArray redactBody(const QByteArray &body);
// The reply's error string, which quotes the whole address, redacted.
QString redactedErrorString(const QNetworkReply *reply);

} // namespace OrvNetworkRedaction

#endif // ORVNETWORKREDACTION_H
