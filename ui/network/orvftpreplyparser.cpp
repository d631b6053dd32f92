#include "network/orvftpreplyparser.h"

#include <QtCore/QRegularExpression>

#include <cctype>

namespace {

bool startsWithCode(const QByteArray &line)
{
    return line.size() >= 3 && std::isdigit(uchar(line[0])) && std::isdigit(uchar(line[1]))
           && std::isdigit(uchar(line[2]));
}

} // namespace

void OrvFtpReplyParser::append(const QByteArray &bytes)
{
    if (!m_failed)
        m_buffer.append(bytes);
}

void OrvFtpReplyParser::clear()
{
    m_buffer.clear();
    m_firstLine.clear();
    m_detail.clear();
    m_replyLength = 0;
    m_failed = false;
    m_error.clear();
}

OrvFtpReplyParser::Status OrvFtpReplyParser::fail(const QString &error)
{
    m_failed = true;
    m_error = error;
    m_buffer.clear();
    return Error;
}

OrvFtpReplyParser::Status OrvFtpReplyParser::next(int *code, QString *detail)
{
    if (m_failed)
        return Error;
    for (;;) {
        const qsizetype end = m_buffer.indexOf('\n');
        if (end < 0) {
            if (m_buffer.size() > MaxLineLength)
                return fail(QStringLiteral("Reply line too long"));
            return NeedMore;
        }
        if (end > MaxLineLength)
            return fail(QStringLiteral("Reply line too long"));
        QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end + 1);
        if (line.endsWith('\r'))
            line.chop(1);

        m_replyLength += int(line.size()) + 1;
        if (m_replyLength > MaxReplyLength)
            return fail(QStringLiteral("Reply too long"));

        if (m_firstLine.isEmpty()) {
            if (!startsWithCode(line) || (line.size() > 3 && line[3] != ' ' && line[3] != '-'))
                return fail(QStringLiteral("Malformed reply"));
            if (line.size() > 3 && line[3] == '-') {
                m_firstLine = line.left(3);
                m_detail = QString::fromUtf8(line.mid(4));
                continue;
            }
            *code = line.left(3).toInt();
            *detail = QString::fromUtf8(line.mid(4));
            m_replyLength = 0;
            return ReplyReady;
        }

        // Inside a multi-line reply: any line but the closing one is text.
        if (line.startsWith(m_firstLine) && (line.size() == 3 || line[3] == ' ')) {
            *code = m_firstLine.toInt();
            *detail = m_detail + QLatin1Char('\n') + QString::fromUtf8(line.mid(4));
            m_firstLine.clear();
            m_detail.clear();
            m_replyLength = 0;
            return ReplyReady;
        }
        m_detail += QLatin1Char('\n') + QString::fromUtf8(line);
    }
}

bool OrvFtpReplyParser::parseSize(const QString &detail, qint64 *size)
{
    const QString text = detail.trimmed();
    if (text.isEmpty() || text.at(0) < QLatin1Char('0') || text.at(0) > QLatin1Char('9'))
        return false;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    if (!ok)
        return false;
    *size = value;
    return true;
}

bool OrvFtpReplyParser::parsePassive(const QString &detail, QString *host, quint16 *port)
{
    static const QRegularExpression pattern(
        QStringLiteral("([0-9]+),([0-9]+),([0-9]+),([0-9]+),([0-9]+),([0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(detail);
    if (!match.hasMatch())
        return false;
    int numbers[6];
    for (int i = 0; i < 6; ++i) {
        const QStringView digits = match.capturedView(i + 1);
        // More than three digits cannot be 0..255, and would overflow toInt.
        if (digits.size() > 3)
            return false;
        numbers[i] = digits.toInt();
        if (numbers[i] > 255)
            return false;
    }
    const int value = numbers[4] * 256 + numbers[5];
    if (value == 0)
        return false;
    *host = QStringLiteral("%1.%2.%3.%4").arg(numbers[0]).arg(numbers[1]).arg(numbers[2]).arg(numbers[3]);
    *port = quint16(value);
    return true;
}
