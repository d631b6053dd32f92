#include "infrastructure/storage/storagequeryparser.h"

#include "infrastructure/storage/orvdatastoragequery.h"
#include "infrastructure/storage/orvdatastoragequery_p.h"
#include "core/orvlogmessage.h"
#include "infrastructure/storage/storagequerylexicalparser.h"

#include <QtCore/QCache>
#include <QtCore/QHash>
#include <QtCore/QRegularExpression>

class StorageQueryParserPrivate
{
public:
    static void parse(OrvDataStorageQuery *query, const QString &text);
    static StorageQueryCondition parseCondition(const QString &piece, bool *logged);
    static StorageQuerySortOrder parseSortOrder(const QString &item);

    QCache<QString, OrvDataStorageQuery> cache{100};
};

// Placeholder number of a value text, 0 when it is none.
static int valuePlaceholder(const QVariant &value)
{
    if (value.userType() != QMetaType::QString)
        return 0;
    const QString &text = *static_cast<const QString *>(value.constData());
    if (text.size() < 2 || text.at(0) != QLatin1Char('%'))
        return 0;
    bool ok = false;
    const uint n = QStringView(text).mid(1).toUInt(&ok);
    return ok && n > 0 && n < 0x7fffffffu ? int(n) : 0;
}

StorageQueryCondition StorageQueryParserPrivate::parseCondition(const QString &piece, bool *logged)
{
    StorageQueryCondition condition;
    const QStringList tokens = StorageQuery::LexicalParser(piece).tokensList();
    if (tokens.size() == 3) {
        condition.fieldName = tokens.at(0).toUtf8();
        const QString op = tokens.at(1).toUpper();
        if (op == QLatin1String("==") || op == QLatin1String("="))
            condition.kind = StorageQueryCondition::Equal;
        else if (op == QLatin1String(">"))
            condition.kind = StorageQueryCondition::Greater;
        else if (op == QLatin1String("<"))
            condition.kind = StorageQueryCondition::Less;
        else if (op == QLatin1String(">="))
            condition.kind = StorageQueryCondition::GreaterOrEqual;
        else if (op == QLatin1String("<="))
            condition.kind = StorageQueryCondition::LessOrEqual;
        else if (op == QLatin1String("!="))
            condition.kind = StorageQueryCondition::NotEqual;
        else if (op == QLatin1String("IN"))
            condition.kind = StorageQueryCondition::In;
        else if (op == QLatin1String("NOT_IN"))
            condition.kind = StorageQueryCondition::NotIn;
        condition.value = QVariant(tokens.at(2));
    } else if (tokens.size() == 2) {
        condition.fieldName = tokens.at(0).toUtf8();
        const QString op = tokens.at(1).toUpper();
        if (op == QLatin1String("IS_NULL"))
            condition.kind = StorageQueryCondition::Equal;
        else if (op == QLatin1String("NOT_NULL"))
            condition.kind = StorageQueryCondition::NotEqual;
    } else {
        OrvLogMessage(OrvLog::Error, OrvLog::Core) << "Cannot parse condition" << piece;
        *logged = true;
    }
    return condition;
}

StorageQuerySortOrder StorageQueryParserPrivate::parseSortOrder(const QString &item)
{
    StorageQuerySortOrder order;
    const QStringList tokens = StorageQuery::LexicalParser(item).tokensList();
    for (const QString &token : tokens) {
        if (token.compare(QLatin1String("ASC"), Qt::CaseInsensitive) == 0)
            order.direction = StorageQuerySortOrder::Ascending;
        else if (token.compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0)
            order.direction = StorageQuerySortOrder::Descending;
        else
            order.fieldName = token.toUtf8();
    }
    return order;
}

void StorageQueryParserPrivate::parse(OrvDataStorageQuery *query, const QString &text)
{
    static const QRegularExpression orderBy(QStringLiteral("ORDER BY "), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression andWord(QStringLiteral(" AND "), QRegularExpression::CaseInsensitiveOption);

    OrvDataStorageQuery parsed;
    parsed.d->schema = query->d->schema;
    parsed.d->text = text;

    const QString simplified = text.simplified();
    const QStringList parts = simplified.split(orderBy, Qt::KeepEmptyParts);
    const QString conditionPart = parts.value(0);
    const QString sortPart = parts.value(1);

    const QStringList pieces = conditionPart.split(andWord, Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        StorageQueryCondition condition = parseCondition(piece, &parsed.d->parseFailureReported);
        const int n = valuePlaceholder(condition.value);
        if (n)
            parsed.d->placeholders[n].append(int(parsed.d->conditions.size()));
        parsed.d->conditions.append(condition);
    }
    const QStringList items = sortPart.split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (const QString &item : items)
        parsed.d->sortOrders.append(parseSortOrder(item));
    *query = parsed;
}

StorageQueryParser::StorageQueryParser() : d(new StorageQueryParserPrivate)
{ }

StorageQueryParser::~StorageQueryParser() = default;

StorageQueryParser *StorageQueryParser::instance()
{
    static StorageQueryParser parser;
    return &parser;
}

const OrvDataStorageQuery *StorageQueryParser::parse(const QString &text)
{
    if (const OrvDataStorageQuery *cached = d->cache.object(text))
        return cached;
    OrvDataStorageQuery *query = new OrvDataStorageQuery;
    StorageQueryParserPrivate::parse(query, text);
    d->cache.insert(text, query, 1);
    return query;
}

void StorageQueryParser::parse(OrvDataStorageQuery *query, const QString &text)
{
    StorageQueryParserPrivate::parse(query, text);
}

int StorageQueryParser::cachedCount() const
{
    return int(d->cache.count());
}

bool StorageQueryParser::isCached(const QString &text) const
{
    return d->cache.contains(text);
}
