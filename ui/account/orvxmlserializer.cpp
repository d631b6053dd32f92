#include "account/orvxmlserializer.h"

#include <QtCore/QIODevice>
#include <QtCore/QTextStream>

#include <functional>

namespace {

const QLatin1String ItemsClose("</items>");

// The text between open and close tag of a line, or a null string when the
// line does not hold the closing tag.
QString between(const QString &line, QLatin1String open, QLatin1String close)
{
    const int end = line.indexOf(close);
    if (end < 0)
        return QString();
    const int start = line.lastIndexOf(open, end);
    const int from = start < 0 ? 0 : start + open.size();
    return OrvXmlSerializer::unescaped(line.mid(from, end - from));
}

void readPairs(QTextStream &stream, const std::function<void(const QString &, const QString &)> &insert)
{
    QString key;
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (line.trimmed() == ItemsClose)
            break;
        if (line.contains(QLatin1String("</key>"))) {
            key = between(line, QLatin1String("<key>"), QLatin1String("</key>"));
        } else if (line.contains(QLatin1String("</value>"))) {
            insert(key, between(line, QLatin1String("<value>"), QLatin1String("</value>")));
            key.clear();
        }
    }
}

void readIds(QTextStream &stream, const std::function<void(OrvId)> &insert)
{
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (line.trimmed() == ItemsClose)
            break;
        if (line.contains(QLatin1String("</item>")))
            insert(OrvId(between(line, QLatin1String("<item>"), QLatin1String("</item>")).trimmed().toLongLong()));
    }
}

template<typename Hash, typename KeyText, typename ValueText>
void writePairs(const Hash &hash, QTextStream &stream, KeyText keyText, ValueText valueText)
{
    stream << "<items>\n";
    for (auto it = hash.constBegin(); it != hash.constEnd(); ++it) {
        stream << "\t<item>\n";
        stream << "\t\t<key>" << OrvXmlSerializer::escaped(keyText(it.key())) << "</key>\n";
        stream << "\t\t<value>" << OrvXmlSerializer::escaped(valueText(it.value())) << "</value>\n";
        stream << "\t</item>\n";
    }
    stream << "</items>\n";
}

} // namespace

OrvXmlSerializer *OrvXmlSerializer::instance()
{
    static OrvXmlSerializer serializer;
    return &serializer;
}

QString OrvXmlSerializer::escaped(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': result += QLatin1String("&amp;"); break;
        case '<': result += QLatin1String("&lt;"); break;
        case '>': result += QLatin1String("&gt;"); break;
        case '\n': result += QLatin1String("&#10;"); break;
        case '\r': result += QLatin1String("&#13;"); break;
        default: result += c;
        }
    }
    return result;
}

QString OrvXmlSerializer::unescaped(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    static const QList<QPair<QLatin1String, QChar>> entities = {
        {QLatin1String("&lt;"), QLatin1Char('<')},   {QLatin1String("&gt;"), QLatin1Char('>')},
        {QLatin1String("&#10;"), QLatin1Char('\n')}, {QLatin1String("&#13;"), QLatin1Char('\r')},
        {QLatin1String("&amp;"), QLatin1Char('&')},
    };
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        bool replaced = false;
        if (text.at(i) == QLatin1Char('&')) {
            for (const auto &entity : entities) {
                if (QStringView(text).mid(i).startsWith(entity.first)) {
                    result += entity.second;
                    i += entity.first.size() - 1;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            result += text.at(i);
    }
    return result;
}

void OrvXmlSerializer::serializeContainer(const QHash<QString, QString> &hash, QTextStream &stream) const
{
    writePairs(
        hash, stream, [](const QString &k) { return k; }, [](const QString &v) { return v; });
}

void OrvXmlSerializer::serializeContainer(const QHash<OrvId, int> &hash, QTextStream &stream) const
{
    writePairs(
        hash, stream, [](OrvId k) { return k.toString(); }, [](int v) { return QString::number(v); });
}

void OrvXmlSerializer::deserializeContainer(QHash<QString, QString> &hash, QTextStream &stream) const
{
    readPairs(stream, [&hash](const QString &key, const QString &value) { hash.insert(key, value); });
}

void OrvXmlSerializer::deserializeContainer(QHash<OrvId, int> &hash, QTextStream &stream) const
{
    readPairs(stream, [&hash](const QString &key, const QString &value) {
        hash.insert(OrvId(key.trimmed().toLongLong()), value.trimmed().toInt());
    });
}

void OrvXmlSerializer::deserializeSingleContainer(QList<OrvId> &list, QTextStream &stream) const
{
    readIds(stream, [&list](OrvId id) { list.append(id); });
}

void OrvXmlSerializer::deserializeSingleContainer(QSet<OrvId> &set, QTextStream &stream) const
{
    readIds(stream, [&set](OrvId id) { set.insert(id); });
}

void OrvXmlSerializer::serialize(const QHash<OrvId, int> &hash, QString &text) const
{
    QTextStream stream(&text, QIODevice::ReadWrite);
    serializeContainer(hash, stream);
}

void OrvXmlSerializer::deserialize(QHash<OrvId, int> &hash, const QString &text) const
{
    QString copy = text;
    QTextStream stream(&copy, QIODevice::ReadOnly);
    deserializeContainer(hash, stream);
}
