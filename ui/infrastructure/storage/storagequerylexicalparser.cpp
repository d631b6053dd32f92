#include "infrastructure/storage/storagequerylexicalparser.h"

namespace StorageQuery {

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_') || c == QLatin1Char('|') || c == QLatin1Char('/')
           || c == QLatin1Char('-');
}

} // namespace

LexicalParser::LexicalParser(const QString &text) : m_text(text)
{ }

QString LexicalParser::token()
{
    const int n = int(m_text.size());
    while (m_position < n) {
        const int start = m_position;
        const QChar c = m_text.at(start);
        if ((c == QLatin1Char('"') || c == QLatin1Char('%')) && start + 1 < n && isWordChar(m_text.at(start + 1))) {
            if (c == QLatin1Char('"')) {
                // A quoted value runs to the last double quote of the text.
                const int close = int(m_text.lastIndexOf(QLatin1Char('"')));
                if (close <= start + 1) {
                    m_position = n;
                    return QString();
                }
                m_position = close + 1;
                return m_text.mid(start + 1, close - start - 1);
            }
            int end = start + 1;
            while (end < n && isWordChar(m_text.at(end)))
                ++end;
            m_position = end;
            return m_text.mid(start, end - start);
        }
        if (isWordChar(c)) {
            int end = start;
            while (end < n && isWordChar(m_text.at(end)))
                ++end;
            m_position = end;
            return m_text.mid(start, end - start);
        }
        const QChar next = start + 1 < n ? m_text.at(start + 1) : QChar();
        if (c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>')) {
            const int len = next == QLatin1Char('=') ? 2 : 1;
            m_position = start + len;
            return m_text.mid(start, len);
        }
        if (c == QLatin1Char('!') && next == QLatin1Char('=')) {
            m_position = start + 2;
            return m_text.mid(start, 2);
        }
        ++m_position;
    }
    return QString();
}

QStringList LexicalParser::tokensList()
{
    QStringList tokens;
    for (QString t = token(); !t.isEmpty(); t = token())
        tokens.append(t);
    return tokens;
}

} // namespace StorageQuery
