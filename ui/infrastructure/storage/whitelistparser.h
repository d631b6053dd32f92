#ifndef WHITELISTPARSER_H
#define WHITELISTPARSER_H

#include "infrastructure/storage/orvdataschema.h"
#include "infrastructure/storage/whitelistlexer.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>

class OrvGenericDataSchema;
class OrvWhiteListDataSchema;

// Parses white-list field descriptions, one at a time, into a schema:
//   entry = (SimpleLiteral | FieldPath) [AliasName] [":" SimpleLiteral] Eof
//   entry = WildcardPath [AliasName] Eof
class WhiteListParser
{
public:
    explicit WhiteListParser(OrvWhiteListDataSchema &schema);

    // False after a logged error; the schema is then unchanged.
    bool addFieldDescription(QByteArray *text);

    // The schema that holds the field of path, creating the item lists of
    // the first (length - skip) elements; null when a prefix names a field
    // that has no nested records.
    OrvGenericDataSchema *schemaForPath(const QList<QByteArray> &path, int skip);
    bool constructField(const QList<QByteArray> &path, const QByteArray &alias, OrvDataSchema::Type type);
    bool constructWildcardField(const QList<QByteArray> &path, const QByteArray &alias);
    bool error(const QByteArray &message);
    bool errorUnexpectedToken(WhiteListLexer::Token token);

private:
    bool prefixUsable(const QList<QByteArray> &path, int skip);

    WhiteListLexer m_lexer;
    OrvWhiteListDataSchema &m_schema;
};

#endif // WHITELISTPARSER_H
