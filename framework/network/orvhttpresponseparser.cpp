#include "orvhttpresponseparser.h"

#include <QtCore/QList>

namespace {

bool isDigits(const QByteArray &text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

} // namespace

qint64 OrvHttpResponseParser::parseLength(const QByteArray &text)
{
    const QByteArray t = text.trimmed();
    // Eighteen digits always fit a qint64.
    if (!isDigits(t) || t.size() > 18)
        return -1;
    return t.toLongLong();
}

qint64 OrvHttpResponseParser::contentRangeStart(const QByteArray &value)
{
    const QByteArray v = value.trimmed();
    if (!v.startsWith("bytes "))
        return -1;
    const QByteArray range = v.mid(6).trimmed();
    const qsizetype dash = range.indexOf('-');
    if (dash <= 0)
        return -1;
    return parseLength(range.left(dash));
}

bool OrvHttpResponseParser::parse(const QByteArray &text, OrvHttpResponseHeader *header)
{
    *header = OrvHttpResponseHeader();
    QList<QByteArray> lines;
    // Lines end in CR LF, LF CR or a lone CR or LF, as the ring cuts them.
    QByteArray current;
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            if (!current.isEmpty())
                lines.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    if (!current.isEmpty())
        lines.append(current);
    if (lines.isEmpty())
        return false;

    const QByteArray status = lines.takeFirst();
    const QList<QByteArray> words = status.split(' ');
    if (words.size() < 2 || !words.at(0).startsWith("HTTP/1.") || words.at(1).size() != 3 || !isDigits(words.at(1)))
        return false;
    const int code = words.at(1).toInt();
    if (code < 100)
        return false;
    const qsizetype reasonStart = words.at(0).size() + 1 + words.at(1).size() + 1;
    OrvHttpResponseHeader parsed(code, QString::fromLatin1(status.mid(reasonStart)));
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return false;
        parsed.setValue(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    }
    *header = parsed;
    return true;
}
