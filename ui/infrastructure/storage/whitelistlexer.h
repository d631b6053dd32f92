#ifndef WHITELISTLEXER_H
#define WHITELISTLEXER_H

#include <QtCore/QByteArray>
#include <QtCore/QObject>

// Scanner of white-list field descriptions. A single pass over the bytes;
// tokens are pointers into the description, nothing is allocated per token.
class WhiteListLexer
{
    Q_GADGET
public:
    enum Token {
        InvalidToken = 0,
        FieldPath = 1,
        SimpleLiteral = 2,
        WildcardPath = 3,
        AliasName = 4,
        FieldTypeSeparator = 5,
        Eof = 6
    };
    Q_ENUM(Token)

    WhiteListLexer();

    void start(QByteArray *text);
    Token readToken();
    // The last token's text (inside the brackets for an alias; null at the
    // end). raw: a view on the description's bytes instead of a copy.
    QByteArray lastTokenString(bool raw) const;
    // The message, the description and a caret under the last token.
    QByteArray error(const QByteArray &message) const;
    // Byte offset of the last token in the description, -1 before the first.
    int lastTokenOffset() const;

    static const char *tokenName(Token token);

private:
    bool isEscape(const char *p) const;
    bool startsSegment(const char *p) const;
    const char *skipSegment(const char *p, bool *escaped) const;

    QByteArray *m_source = nullptr;
    const char *m_begin = nullptr;
    const char *m_end = nullptr;
    const char *m_cursor = nullptr;
    const char *m_tokenStart = nullptr;
    const char *m_tokenEnd = nullptr;
    Token m_lastToken = InvalidToken;
};

#endif // WHITELISTLEXER_H
