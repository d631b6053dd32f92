#ifndef ORVSOCIALUTILS_H
#define ORVSOCIALUTILS_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariant>

class QObject;
class QRegularExpression;

// Stateless helpers of the social-network logins and engines: JSON answers,
// login-page scraping, percent-encoding, HMAC-SHA1, key-value texts, a wait
// for a signal and the conversion of parsed JSON into records.
//
// Page scraping walks the text with indexOf, so a page of unclosed tags
// costs one pass, never a backtracking search.
namespace OrvSocial {

using FieldNameMap = QMap<QString, QString>;
using QueryItems = QList<QPair<QString, QString>>;

// Records nested deeper than this are dropped by the conversions.
constexpr int MaxRecordDepth = 32;

// Objects become QVariantMap, arrays QVariantList; integers keep 64 bits.
QVariant parseJson(const QString &text);
QString sanitizeStringForJson(const QString &text);
// UTF-8, every byte but letters, digits and "-._~" as %XX.
QByteArray encode(const QString &text);
QString decode(const QByteArray &bytes);
// Capture 1 of the first or the last match; empty when nothing matches.
QString firstCap(const QString &text, const QRegularExpression &expression);
QString lastCap(const QString &text, const QRegularExpression &expression);

// The first (last) <form>...</form> of the page, with the id attribute
// given when formId is not empty, "&amp;" turned into "&".
QString htmlForm(const QString &page, const QString &formId);
QString lastHtmlForm(const QString &page, const QString &formId);
// The form's action attribute read as an encoded address.
QUrl htmlFormActionUrl(const QString &form);
// Named <select> (its selected option's value), <input> and <button>
// fields; later names win. With encodeValues every value is encode()d.
QVariantMap htmlInputs(const QString &form, bool encodeValues);

// "\\uXXXX" escapes turned into the UTF-16 code unit they name.
QString escapeUnicodeString(const QString &text);
// HMAC-SHA1 in Base64.
QByteArray hmacSha1(QByteArray key, const QByteArray &message);

QString queryItemsToString(const QueryItems &items, const QString &separator1, const QString &separator2);
QVariantMap stringToVariantMap(const QString &text, const QString &separator1, const QString &separator2);
QString variantMapToString(const QVariantMap &map, const QString &separator1, const QString &separator2);
// Adds name=value to the address's query, both encoded once, so "+", "&",
// "%" and "=" in a value arrive as typed.
void addQueryItem(QUrl &url, const QString &name, const QString &value);

// The name=value items of an address's fragment, values decoded once.
QVariantMap fragmentItems(const QUrl &url);

// Runs a nested event loop until the object emits the signal (such as
// SIGNAL(finished())) or is destroyed. Returns the loop's exit code.
int wait(QObject *object, const char *signal);

// JSON object into the record, nested objects flattened as
// "parent_child", arrays of objects as record lists.
void mapToDataItem(OrvDataStorageItem &item, const QVariantMap &object, const FieldNameMap &names,
                   const QString &prefix);
QList<OrvDataStorageItem> dataItemList(const QVariantList &array, const FieldNameMap &names,
                                       const QVariantMap &extraMembers);
QVariantList dataItemToVariantList(const QList<OrvDataStorageItem> &items);

} // namespace OrvSocial

#endif // ORVSOCIALUTILS_H
