#include "social/networks/orvsocialutils.h"

#include "core/json.h"

#include <QtCore/QEventLoop>
#include <QtCore/QMessageAuthenticationCode>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

namespace {

// The next occurrence of a needle at or after a position that only grows:
// each search starts past the previous hit, so a walk over a page costs one
// pass per needle however many candidate tags it has.
class OrvSocialUtilsNextOf
{
public:
    OrvSocialUtilsNextOf(const QString &text, const QString &needle)
        : m_text(text)
        , m_needle(needle)
    {
    }
    qsizetype from(qsizetype position)
    {
        if (m_position == -1)
            return -1;
        if (m_position < position)
            m_position = m_text.indexOf(m_needle, position);
        return m_position;
    }

private:
    const QString &m_text;
    const QString m_needle;
    qsizetype m_position = -2;
};

struct OrvSocialUtilsForm
{
    qsizetype start = -1;
    qsizetype end = -1; // one past "</form>"
};

// Every <form ...> ... </form> in order of its start, as the expression
// "<form[^>]*id=\"ID\".*</form>" with minimal repetitions would find them,
// overlapping ones included. The callback returns false to stop.
template<typename Callback>
void orvSocialUtilsForEachForm(const QString &page, const QString &formId, Callback callback)
{
    static const QString Open = QStringLiteral("<form");
    static const QString Close = QStringLiteral("</form>");
    OrvSocialUtilsNextOf nextOpen(page, Open);
    OrvSocialUtilsNextOf nextClose(page, Close);
    OrvSocialUtilsNextOf nextGreater(page, QStringLiteral(">"));
    OrvSocialUtilsNextOf nextId(page, QStringLiteral("id=\"") + formId + QLatin1Char('"'));
    const qsizetype idLength = formId.size() + 5;
    qsizetype position = 0;
    for (;;) {
        const qsizetype start = nextOpen.from(position);
        if (start < 0)
            return;
        position = start + 1;
        qsizetype bodyFrom = start + Open.size();
        if (!formId.isEmpty()) {
            const qsizetype id = nextId.from(bodyFrom);
            if (id < 0)
                return;
            const qsizetype greater = nextGreater.from(bodyFrom);
            if (greater >= 0 && greater < id)
                continue; // the id is not in this tag
            bodyFrom = id + idLength;
        }
        const qsizetype close = nextClose.from(bodyFrom);
        if (close < 0)
            return;
        if (!callback(OrvSocialUtilsForm{start, close + Close.size()}))
            return;
    }
}

QString orvSocialUtilsFormText(const QString &page, const OrvSocialUtilsForm &form)
{
    if (form.start < 0)
        return QString();
    QString text = page.mid(form.start, form.end - form.start);
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

// The value of attribute="..." in a text: what follows the first
// occurrence up to the next double quote; empty when absent or unclosed.
QString orvSocialUtilsAttribute(const QString &text, const QString &attributeWithQuote)
{
    const qsizetype at = text.indexOf(attributeWithQuote);
    if (at < 0)
        return QString();
    const qsizetype from = at + attributeWithQuote.size();
    const qsizetype quote = text.indexOf(QLatin1Char('"'), from);
    if (quote < 0)
        return QString();
    return text.mid(from, quote - from);
}

// The first "<option ...selected ...>...</option>" of a list body.
QString orvSocialUtilsSelectedOption(const QString &body)
{
    static const QString Open = QStringLiteral("<option");
    static const QString Close = QStringLiteral("</option>");
    static const QString Selected = QStringLiteral("selected");
    OrvSocialUtilsNextOf nextOpen(body, Open);
    OrvSocialUtilsNextOf nextSelected(body, Selected);
    OrvSocialUtilsNextOf nextGreater(body, QStringLiteral(">"));
    OrvSocialUtilsNextOf nextClose(body, Close);
    qsizetype position = 0;
    for (;;) {
        const qsizetype start = nextOpen.from(position);
        if (start < 0)
            return QString();
        position = start + 1;
        const qsizetype selected = nextSelected.from(start + Open.size());
        if (selected < 0)
            return QString();
        const qsizetype greater = nextGreater.from(start + Open.size());
        if (greater >= 0 && greater < selected)
            continue;
        const qsizetype close = nextClose.from(selected + Selected.size());
        if (close < 0)
            return QString();
        return body.mid(start, close + Close.size() - start);
    }
}

bool orvSocialUtilsIsMap(const QVariant &value)
{
    const int type = value.userType();
    return type == QMetaType::QVariantMap || type == QMetaType::QVariantHash;
}

bool orvSocialUtilsIsList(const QVariant &value)
{
    const int type = value.userType();
    return type == QMetaType::QVariantList || type == QMetaType::QStringList;
}

QList<OrvDataStorageItem> orvSocialUtilsItems(const QVariantList &array, const OrvSocial::FieldNameMap &names,
                                              const QVariantMap &extraMembers, int depth);

void orvSocialUtilsMapInto(OrvDataStorageItem &item, const QVariantMap &object, const OrvSocial::FieldNameMap &names,
                           const QString &prefix, int depth)
{
    if (depth >= OrvSocial::MaxRecordDepth)
        return;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QString flat = prefix.isEmpty() ? it.key() : prefix + QLatin1Char('_') + it.key();
        QVariant value = it.value();
        if (orvSocialUtilsIsMap(value)) {
            orvSocialUtilsMapInto(item, value.toMap(), names, flat, depth + 1);
            continue;
        }
        if (orvSocialUtilsIsList(value)) {
            const QList<OrvDataStorageItem> records = orvSocialUtilsItems(value.toList(), names, QVariantMap(), depth + 1);
            if (records.isEmpty())
                continue;
            value = OrvSocial::dataItemToVariantList(records);
        }
        const QByteArray field = names.value(flat, flat).toUtf8();
        if (field.isEmpty())
            continue;
        item.insert(field.constData(), value);
    }
}

QList<OrvDataStorageItem> orvSocialUtilsItems(const QVariantList &array, const OrvSocial::FieldNameMap &names,
                                              const QVariantMap &extraMembers, int depth)
{
    QList<OrvDataStorageItem> records;
    if (depth >= OrvSocial::MaxRecordDepth)
        return records;
    for (const QVariant &element : array) {
        if (!orvSocialUtilsIsMap(element))
            continue;
        QVariantMap members = element.toMap();
        for (auto it = extraMembers.constBegin(); it != extraMembers.constEnd(); ++it)
            members.insert(it.key(), it.value());
        OrvDataStorageItem record;
        orvSocialUtilsMapInto(record, members, names, QString(), depth);
        records.append(record);
    }
    return records;
}

} // namespace

namespace OrvSocial {

QVariant parseJson(const QString &text)
{
    return QtJson::Json::parse(text);
}

QString sanitizeStringForJson(const QString &text)
{
    QString result = text;
    result.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    result.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return result;
}

QByteArray encode(const QString &text)
{
    return text.toUtf8().toPercentEncoding();
}

QString decode(const QByteArray &bytes)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

QString firstCap(const QString &text, const QRegularExpression &expression)
{
    return expression.match(text).captured(1);
}

QString lastCap(const QString &text, const QRegularExpression &expression)
{
    QString captured;
    QRegularExpressionMatchIterator it = expression.globalMatch(text);
    while (it.hasNext())
        captured = it.next().captured(1);
    return captured;
}

QString htmlForm(const QString &page, const QString &formId)
{
    OrvSocialUtilsForm found;
    orvSocialUtilsForEachForm(page, formId, [&found](const OrvSocialUtilsForm &form) {
        found = form;
        return false;
    });
    return orvSocialUtilsFormText(page, found);
}

QString lastHtmlForm(const QString &page, const QString &formId)
{
    OrvSocialUtilsForm found;
    orvSocialUtilsForEachForm(page, formId, [&found](const OrvSocialUtilsForm &form) {
        found = form;
        return true;
    });
    return orvSocialUtilsFormText(page, found);
}

QUrl htmlFormActionUrl(const QString &form)
{
    // Greedy: the capture runs to the last quote that still ends a match,
    // which is the one right after the value since it cannot hold a quote.
    const QString action = orvSocialUtilsAttribute(form, QStringLiteral("action=\""));
    return QUrl::fromEncoded(action.toUtf8());
}

QVariantMap htmlInputs(const QString &form, bool encodeValues)
{
    QVariantMap fields;
    const auto store = [&fields, encodeValues](const QString &name, const QString &value) {
        fields.insert(name, encodeValues ? QString::fromLatin1(encode(value)) : value);
    };

    static const QString SelectOpen = QStringLiteral("<select");
    static const QString SelectClose = QStringLiteral("</select>");
    static const QString NameAttribute = QStringLiteral("name=\"");
    static const QString ValueAttribute = QStringLiteral("value=\"");
    {
        OrvSocialUtilsNextOf nextOpen(form, SelectOpen);
        OrvSocialUtilsNextOf nextName(form, NameAttribute);
        OrvSocialUtilsNextOf nextGreater(form, QStringLiteral(">"));
        OrvSocialUtilsNextOf nextQuote(form, QStringLiteral("\""));
        OrvSocialUtilsNextOf nextClose(form, SelectClose);
        qsizetype position = 0;
        for (;;) {
            const qsizetype start = nextOpen.from(position);
            if (start < 0)
                break;
            position = start + 1;
            const qsizetype afterOpen = start + SelectOpen.size();
            const qsizetype name = nextName.from(afterOpen);
            if (name < 0)
                break;
            const qsizetype tagEnd = nextGreater.from(afterOpen);
            if (tagEnd < 0)
                break;
            if (tagEnd < name)
                continue; // no name in this tag
            const qsizetype nameFrom = name + NameAttribute.size();
            const qsizetype quote = nextQuote.from(nameFrom);
            if (quote < 0)
                break;
            const qsizetype greater = nextGreater.from(quote + 1);
            if (greater < 0)
                break;
            const qsizetype close = nextClose.from(greater + 1);
            if (close < 0)
                break;
            position = close + SelectClose.size();
            const QString fieldName = form.mid(nameFrom, quote - nameFrom);
            if (fieldName.isEmpty())
                continue;
            const QString option = orvSocialUtilsSelectedOption(form.mid(greater + 1, close - greater - 1));
            store(fieldName, orvSocialUtilsAttribute(option, ValueAttribute));
        }
    }
    {
        static const QString InputOpen = QStringLiteral("<input");
        static const QString ButtonOpen = QStringLiteral("<button");
        OrvSocialUtilsNextOf nextInput(form, InputOpen);
        OrvSocialUtilsNextOf nextButton(form, ButtonOpen);
        OrvSocialUtilsNextOf nextGreater(form, QStringLiteral(">"));
        qsizetype position = 0;
        for (;;) {
            const qsizetype input = nextInput.from(position);
            const qsizetype button = nextButton.from(position);
            qsizetype start = input;
            if (start < 0 || (button >= 0 && button < start))
                start = button;
            if (start < 0)
                break;
            const qsizetype end = nextGreater.from(start + 1);
            if (end < 0)
                break;
            position = end + 1;
            const QString tag = form.mid(start, end + 1 - start);
            const QString fieldName = orvSocialUtilsAttribute(tag, NameAttribute);
            if (!fieldName.isEmpty())
                store(fieldName, orvSocialUtilsAttribute(tag, ValueAttribute));
        }
    }
    return fields;
}

QString escapeUnicodeString(const QString &text)
{
    const auto isHex = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
    };
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) == QLatin1Char('\\') && i + 5 < text.size() && text.at(i + 1) == QLatin1Char('u')
            && isHex(text.at(i + 2)) && isHex(text.at(i + 3)) && isHex(text.at(i + 4)) && isHex(text.at(i + 5))) {
            result.append(QChar(char16_t(text.mid(i + 2, 4).toUShort(nullptr, 16))));
            i += 6;
            continue;
        }
        result.append(text.at(i));
        ++i;
    }
    return result;
}

QByteArray hmacSha1(QByteArray key, const QByteArray &message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha1).toBase64();
}

QString queryItemsToString(const QueryItems &items, const QString &separator1, const QString &separator2)
{
    QStringList parts;
    parts.reserve(items.size());
    for (const QPair<QString, QString> &item : items)
        parts.append(item.first + separator1 + item.second);
    return parts.join(separator2);
}

QVariantMap stringToVariantMap(const QString &text, const QString &separator1, const QString &separator2)
{
    QVariantMap map;
    const QStringList parts = text.split(separator2, Qt::KeepEmptyParts);
    for (const QString &part : parts) {
        const QStringList pieces = part.split(separator1, Qt::KeepEmptyParts);
        if (pieces.size() >= 2)
            map.insert(pieces.at(0), pieces.at(1));
    }
    return map;
}

QString variantMapToString(const QVariantMap &map, const QString &separator1, const QString &separator2)
{
    QStringList parts;
    parts.reserve(map.size());
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        parts.append(it.key() + separator1 + it.value().toString());
    return parts.join(separator2);
}

void addQueryItem(QUrl &url, const QString &name, const QString &value)
{
    QString query = url.query(QUrl::FullyEncoded);
    if (url.hasQuery() && !query.isEmpty())
        query += QLatin1Char('&');
    query += QString::fromLatin1(encode(name) + '=' + encode(value));
    url.setQuery(query, QUrl::StrictMode);
}

QVariantMap fragmentItems(const QUrl &url)
{
    QVariantMap items = stringToVariantMap(url.fragment(QUrl::FullyEncoded), QStringLiteral("="), QStringLiteral("&"));
    for (auto it = items.begin(); it != items.end(); ++it)
        it.value() = decode(it.value().toString().toLatin1());
    return items;
}

int wait(QObject *object, const char *signal)
{
    if (!object)
        return -1;
    QEventLoop loop;
    if (!QObject::connect(object, signal, &loop, SLOT(quit())))
        return -1;
    QObject::connect(object, &QObject::destroyed, &loop, &QEventLoop::quit);
    return loop.exec();
}

void mapToDataItem(OrvDataStorageItem &item, const QVariantMap &object, const FieldNameMap &names,
                   const QString &prefix)
{
    orvSocialUtilsMapInto(item, object, names, prefix, 0);
}

QList<OrvDataStorageItem> dataItemList(const QVariantList &array, const FieldNameMap &names,
                                       const QVariantMap &extraMembers)
{
    return orvSocialUtilsItems(array, names, extraMembers, 0);
}

QVariantList dataItemToVariantList(const QList<OrvDataStorageItem> &items)
{
    QVariantList list;
    list.reserve(items.size());
    for (const OrvDataStorageItem &item : items)
        list.append(QVariant::fromValue(item));
    return list;
}

} // namespace OrvSocial
