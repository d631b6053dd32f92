#ifndef ORVDATASTORAGE_P_H
#define ORVDATASTORAGE_P_H

#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvrecordtable.h"
#include "infrastructure/storage/orvvariantcompare.h"

#include <QtCore/QBasicTimer>
#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QPointer>

class OrvDataStorageQuery;

// A unique-table key: the record layer's equality and hash, so that texts
// spread over the table instead of sharing one bucket.
struct OrvUniqueValueKey
{
    QVariant value;
    friend bool operator==(const OrvUniqueValueKey &a, const OrvUniqueValueKey &b)
    {
        return Orv::variantEquals(a.value, b.value);
    }
};

inline size_t qHash(const OrvUniqueValueKey &key, size_t seed = 0)
{
    return Orv::variantHash(key.value, seed);
}

class OrvDataStoragePrivate
{
public:
    typedef QHash<OrvUniqueValueKey, int> UniqueTable;

    ~OrvDataStoragePrivate();

    void takeOutOfIndexes(int id, const OrvDataStorageItem &item);
    void putIntoIndexes(int id, const OrvDataStorageItem &item);
    void fireRemoved(const OrvDataStorageItem &item);
    // Counts removed records; once a quarter of the table went, the records
    // left in thinned-out load slabs move out so that the slabs are freed.
    void noteRemoved(int count);
    void applyUniqueKeys(int id, const OrvDataStorageItem &item);
    void forgetUniqueValues(int id);
    int rowIdFor(const OrvDataStorageItem &item);
    void logInconsistent() const;

    // Selection steps.
    bool checkSelectable(const OrvDataStorageQuery &query) const;
    void selectByPrimaryKey(const OrvDataStorageQuery &query, int key, QList<int> *result) const;
    void selectByPrimaryKeys(const OrvDataStorageQuery &query, const QList<QVariant> &keys, QList<int> *result) const;
    void filterSelectResults(const OrvDataStorageQuery &query, const Orv::Index *sortIndex, int first, int last,
                             const Orv::Index *index, QList<int> *result, quint64 skip = 0) const;
    void filterSelectResults(const OrvDataStorageQuery &query, const Orv::Index *sortIndex, const QList<int> &ids,
                             QList<int> *result, quint64 skip = 0) const;
    void orderResults(const OrvDataStorageQuery &query, QList<int> *ids, const Orv::Index *sortIndex = nullptr) const;

    Orv::RecordTable items;
    int nextId = 0;
    // Not owned by this pointer: a destroyed loader reads as none.
    QPointer<OrvAbstractDataStorageLoader> loader;
    QMap<QString, QString> packageVersions;
    QString lastDataVersion;
    QMap<QByteArray, Orv::Index *> indexes;
    QMap<QByteArray, UniqueTable> uniqueValues;
    OrvDataSchema *schema = nullptr;
    OrvDataStorage *q_ptr = nullptr;
    QBasicTimer releaseTimer;
    Orv::RecordTable pendingRelease;
    QList<int> pendingReleaseIds;
    QList<int> rawInsertedIds;
    QList<OrvDataStorageTrigger *> triggers;
    bool indexesNeedUpdate = false;
    int removedSinceCompaction = 0;
    QByteArray primaryKey;
    // The primary key's field index in `schema`, looked up once; valid
    // while primaryKeySchema is the schema.
    OrvDataSchema *primaryKeySchema = nullptr;
    int primaryKeyIndex = -1;
};

#endif // ORVDATASTORAGE_P_H
