#ifndef ORVDATASTORAGEQUERY_H
#define ORVDATASTORAGEQUERY_H

#include "infrastructure/storage/storagequerycondition.h"
#include "infrastructure/storage/storagequerysortorder.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QSharedDataPointer>
#include <QtCore/QString>
#include <QtCore/QVariant>

class OrvDataSchema;
class OrvDataStorage;
class OrvDataStorageItem;
class OrvDataStorageQueryData;

// A parsed storage query: conditions joined by AND, sort orders and the
// arguments bound to its placeholders %1, %2, ...
//
//   "channelId = %1 AND start < %2 ORDER BY start, title DESC"
//
// Query texts are program constants; outside values go in as arguments.
class OrvDataStorageQuery
{
public:
    OrvDataStorageQuery();
    explicit OrvDataStorageQuery(OrvDataStorage *storage);
    OrvDataStorageQuery(const OrvDataStorageQuery &other);
    OrvDataStorageQuery &operator=(const OrvDataStorageQuery &other);
    ~OrvDataStorageQuery();

    void setStorage(OrvDataStorage *storage);
    OrvDataSchema *schema() const;
    QString toString() const;

    // Parses the text into this query, without the parser's cache.
    void prepare(const QString &text);
    void prepare(const char *text);

    void bindValue(int n, const QVariant &value);
    void bindValue(int n, const QSet<QVariant> &values);
    void bindValue(int n, const QList<QVariant> &values);
    void bindValue(int n, const QSet<int> &values);

    // The cached parse of the text with the arguments bound.
    static OrvDataStorageQuery fromString(const QString &text, const QList<QVariant> &args);

    bool matchItem(const OrvDataStorageItem &item) const;
    bool matchItemSkipFirstCondition(const OrvDataStorageItem &item) const;

    const QList<StorageQueryCondition> &conditions() const;
    const QList<StorageQuerySortOrder> &sortOrders() const;
    // The field of the first sort order; empty for none.
    QByteArray sortField() const;
    // True when some condition could not be parsed (kind 0).
    bool hasUnknownCondition() const;
    // True for the query whose parse has just logged its conditions that
    // could not be parsed, so that its first use need not log them again.
    bool isParseFailureReported() const;

private:
    friend class StorageQueryParser;
    friend class StorageQueryParserPrivate;
    QSharedDataPointer<OrvDataStorageQueryData> d;
};

#endif // ORVDATASTORAGEQUERY_H
