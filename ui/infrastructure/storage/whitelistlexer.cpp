#include "infrastructure/storage/whitelistlexer.h"

#include <QtCore/QMetaEnum>

namespace {

bool isNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
}

} // namespace

WhiteListLexer::WhiteListLexer() = default;

void WhiteListLexer::start(QByteArray *text)
{
    m_source = text;
    m_begin = text ? text->constData() : "";
    // The text ends at its first NUL byte.
    m_end = m_begin + (text ? qstrnlen(m_begin, size_t(text->size())) : 0);
    m_cursor = m_begin;
    m_tokenStart = nullptr;
    m_tokenEnd = nullptr;
    m_lastToken = InvalidToken;
}

bool WhiteListLexer::isEscape(const char *p) const
{
    return p < m_end && *p == '\\' && p + 1 < m_end && p[1] != '\n';
}

bool WhiteListLexer::startsSegment(const char *p) const
{
    return p < m_end && (isNameChar(*p) || isEscape(p));
}

const char *WhiteListLexer::skipSegment(const char *p, bool *escaped) const
{
    while (p < m_end) {
        if (isNameChar(*p)) {
            ++p;
        } else if (isEscape(p)) {
            *escaped = true;
            p += 2;
        } else {
            break;
        }
    }
    return p;
}

WhiteListLexer::Token WhiteListLexer::readToken()
{
    while (m_cursor < m_end && (*m_cursor == ' ' || *m_cursor == '\t'))
        ++m_cursor;
    m_tokenStart = m_cursor;
    Token token = InvalidToken;
    if (m_cursor >= m_end) {
        token = Eof;
    } else if (*m_cursor == ':') {
        ++m_cursor;
        token = FieldTypeSeparator;
    } else if (*m_cursor == '[') {
        const char *p = m_cursor + 1;
        while (p < m_end && isNameChar(*p))
            ++p;
        if (p > m_cursor + 1 && p < m_end && *p == ']') {
            m_cursor = p + 1;
            token = AliasName;
        } else {
            ++m_cursor;
        }
    } else if (startsSegment(m_cursor)) {
        bool escaped = false;
        bool slashed = false;
        const char *p = skipSegment(m_cursor, &escaped);
        token = SimpleLiteral;
        for (;;) {
            if (p < m_end && *p == '/') {
                if (p + 1 < m_end && p[1] == '*') {
                    p += 2;
                    token = WildcardPath;
                    break;
                }
                if (startsSegment(p + 1)) {
                    slashed = true;
                    p = skipSegment(p + 1, &escaped);
                    continue;
                }
            }
            break;
        }
        if (token != WildcardPath && (slashed || escaped))
            token = FieldPath;
        m_cursor = p;
    } else {
        ++m_cursor;
    }
    m_tokenEnd = m_cursor;
    m_lastToken = token;
    return token;
}

QByteArray WhiteListLexer::lastTokenString(bool raw) const
{
    if (!m_tokenStart || m_lastToken == Eof)
        return QByteArray();
    const char *from = m_tokenStart;
    const char *to = m_tokenEnd;
    if (m_lastToken == AliasName) {
        ++from;
        --to;
    }
    if (raw)
        return QByteArray::fromRawData(from, int(to - from));
    return QByteArray(from, int(to - from));
}

int WhiteListLexer::lastTokenOffset() const
{
    return m_tokenStart ? int(m_tokenStart - m_begin) : -1;
}

QByteArray WhiteListLexer::error(const QByteArray &message) const
{
    if (!m_tokenStart)
        return message;
    QByteArray text = message;
    text += '\n';
    text += QByteArray(m_begin, int(m_end - m_begin));
    text += '\n';
    text += QByteArray(lastTokenOffset(), ' ');
    text += "^ near here";
    return text;
}

const char *WhiteListLexer::tokenName(Token token)
{
    const char *name = QMetaEnum::fromType<Token>().valueToKey(token);
    return name ? name : "";
}

#include "moc_whitelistlexer.cpp"
