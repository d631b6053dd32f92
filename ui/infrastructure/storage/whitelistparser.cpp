#include "infrastructure/storage/whitelistparser.h"

#include "core/orvlogmessage.h"
#include "infrastructure/storage/orvmutabledataschema.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"

WhiteListParser::WhiteListParser(OrvWhiteListDataSchema &schema) : m_schema(schema)
{ }

bool WhiteListParser::error(const QByteArray &message)
{
    OrvLogMessage log(OrvLog::Warning, OrvLog::Core);
    log.nospace();
    log.appendRaw(QStringLiteral("Parsing error: ") + QString::fromUtf8(m_lexer.error(message)));
    return false;
}

bool WhiteListParser::errorUnexpectedToken(WhiteListLexer::Token token)
{
    return error(QByteArray("Unexpected token: ") + WhiteListLexer::tokenName(token));
}

bool WhiteListParser::addFieldDescription(QByteArray *text)
{
    m_lexer.start(text);
    const WhiteListLexer::Token first = m_lexer.readToken();
    if (first != WhiteListLexer::FieldPath && first != WhiteListLexer::SimpleLiteral && first != WhiteListLexer::WildcardPath)
        return errorUnexpectedToken(first);

    QByteArray pathText = m_lexer.lastTokenString(false);
    pathText.replace('\\', QByteArray());
    QList<QByteArray> path;
    if (first == WhiteListLexer::SimpleLiteral)
        path.append(pathText);
    else
        path = pathText.split('/');

    QByteArray alias;
    WhiteListLexer::Token token = m_lexer.readToken();
    if (token == WhiteListLexer::AliasName) {
        alias = m_lexer.lastTokenString(false);
        token = m_lexer.readToken();
    }

    if (first == WhiteListLexer::WildcardPath) {
        if (token != WhiteListLexer::Eof)
            return errorUnexpectedToken(token);
        path.removeLast(); // the star
        if (!prefixUsable(path, 1))
            return false;
        return constructWildcardField(path, alias);
    }

    OrvDataSchema::Type type = OrvDataSchema::String;
    if (token == WhiteListLexer::FieldTypeSeparator) {
        token = m_lexer.readToken();
        if (token != WhiteListLexer::SimpleLiteral)
            return errorUnexpectedToken(token);
        const QByteArray typeName = m_lexer.lastTokenString(true);
        token = m_lexer.readToken();
        if (token != WhiteListLexer::Eof)
            return errorUnexpectedToken(token);
        if (typeName == "bool")
            type = OrvDataSchema::Bool;
        else if (typeName == "int")
            type = OrvDataSchema::Int;
        else if (typeName == "uint")
            type = OrvDataSchema::UInt;
        else if (typeName == "float")
            type = OrvDataSchema::Float;
        else if (typeName == "intvector")
            type = OrvDataSchema::IntVector;
        else
            type = OrvDataSchema::Invalid;
    } else if (token != WhiteListLexer::Eof) {
        return errorUnexpectedToken(token);
    }
    const int skip = (type == OrvDataSchema::IntVector && path.size() >= 2) ? 2 : 1;
    if (!prefixUsable(path, skip))
        return false;
    return constructField(path, alias, type);
}

// A prefix that runs into a plain field cannot hold sub-records; refuse the
// description before anything is added.
bool WhiteListParser::prefixUsable(const QList<QByteArray> &path, int skip)
{
    const OrvDataSchema *current = &m_schema;
    for (qsizetype i = 0; i < path.size() - skip; ++i) {
        const int index = current->fieldIndex(path.at(i).constData());
        if (index == -1)
            return true;
        current = current->nestedItemSchema(index);
        if (!current || !dynamic_cast<const OrvGenericDataSchema *>(current))
            return error(QByteArray("Field has no nested records: ") + path.at(i));
    }
    return true;
}

OrvGenericDataSchema *WhiteListParser::schemaForPath(const QList<QByteArray> &path, int skip)
{
    OrvGenericDataSchema *current = &m_schema;
    for (qsizetype i = 0; i < path.size() - skip; ++i) {
        const char *name = path.at(i).constData();
        const int index = current->fieldIndex(name);
        if (index != -1) {
            current = dynamic_cast<OrvGenericDataSchema *>(current->nestedItemSchema(index));
            if (!current)
                return nullptr;
            continue;
        }
        const int added = current->addField(name, OrvDataSchema::Items);
        OrvWhiteListDataSchema *nested = new OrvWhiteListDataSchema;
        current->setNestedItemSchema(added, nested);
        current = nested;
    }
    return current;
}

bool WhiteListParser::constructField(const QList<QByteArray> &path, const QByteArray &alias, OrvDataSchema::Type type)
{
    const qsizetype n = path.size();
    QByteArray name = path.last();
    QByteArray listName;
    int skip = 1;
    if (type == OrvDataSchema::IntVector && n >= 2) {
        listName = path.at(n - 2);
        name = listName + '/' + path.last();
        skip = 2;
    }
    OrvGenericDataSchema *holder = schemaForPath(path, skip);
    if (!holder)
        return true;
    const int index = holder->addField(name.constData(), type);
    if (!listName.isEmpty())
        holder->addAlias(index, listName.constData());
    if (!alias.isEmpty())
        holder->addAlias(index, alias.constData());
    return true;
}

bool WhiteListParser::constructWildcardField(const QList<QByteArray> &path, const QByteArray &alias)
{
    if (path.isEmpty())
        return true;
    OrvGenericDataSchema *holder = schemaForPath(path, 1);
    if (!holder)
        return true;
    const int index = holder->addField(path.last().constData(), OrvDataSchema::Items);
    holder->setNestedItemSchema(index, new OrvMutableDataSchema);
    if (!alias.isEmpty())
        holder->addAlias(index, alias.constData());
    return true;
}
