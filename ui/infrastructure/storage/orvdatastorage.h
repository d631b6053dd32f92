#ifndef ORVDATASTORAGE_H
#define ORVDATASTORAGE_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvrecordtable.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <memory>

class OrvAbstractDataStorageLoader;
class OrvDataSchema;
class OrvDataStorageCursor;
class OrvDataStoragePrivate;
class OrvDataStorageQuery;
class OrvDataStorageTrigger;

namespace Orv {
class Index;
}

// The in-memory table of records keyed by a 32-bit row id (the primary-key
// field's value, or a counter), with plain and sorting indexes, unique keys,
// triggers, package versions, deferred release of bulk removals and
// selection by query.
class OrvDataStorage : public QObject
{
    Q_OBJECT
public:
    // In row-id order while the ids are dense; callers rely on no order.
    typedef Orv::RecordTable::iterator iterator;
    typedef Orv::RecordTable::const_iterator const_iterator;

    explicit OrvDataStorage(QObject *parent = nullptr);
    explicit OrvDataStorage(OrvDataSchema *schema, QObject *parent = nullptr);
    ~OrvDataStorage() override;

    // Structure.
    OrvDataSchema *schema() const;
    void setSchema(OrvDataSchema *schema);
    void setPrimaryKey(const QByteArray &key);
    QByteArray primaryKey() const;
    void setUniqueValuesForKey(const QByteArray &key, bool unique);
    bool isUniqueValuesForKey(const QByteArray &key) const;
    QList<QByteArray> uniqueKeys() const;
    void setUniqueKeys(const QList<QByteArray> &keys);
    void createIndexForKey(const QByteArray &key);
    void createSortingIndexForKey(const QByteArray &key);
    void removeIndexForKey(const QByteArray &key);
    void rebuildIndexes();
    void removeIndexes();
    void cloneIndexesFrom(const OrvDataStorage &other);
    void cloneStructureFrom(const OrvDataStorage &other);
    void swapData(OrvDataStorage *other);
    void setLoader(OrvAbstractDataStorageLoader *loader);
    OrvAbstractDataStorageLoader *loader() const;
    void addTrigger(OrvDataStorageTrigger *trigger);
    QString packageVersion(const QString &packageId) const;
    void setPackageVersion(const QString &packageId, const QString &version);
    QMap<QString, QString> allPackagesVersions() const;
    QStringList packagesId() const;
    QString lastDataVersion() const;
    void setLastDataVersion(const QString &version);
    bool checkIndexes() const;
    // The index filed under key, or null.
    const Orv::Index *index(const QByteArray &key) const;

    // Records.
    void insert(const OrvDataStorageItem &item);
    void insert(const QList<OrvDataStorageItem> &items);
    void rawInsert(const OrvDataStorageItem &item);
    // Makes room for count more records in the table and the indexes, so
    // that a bulk load does not grow them step by step.
    void reserve(int count);
    void updateIndexes();
    void updateIndexesIfNeeded();
    bool update(int id, const char *field, const QVariant &value);
    bool remove(int id);
    bool remove(const QList<int> &ids);
    OrvDataStorageItem takeFirst();
    void clear();
    OrvDataStorageItem data(int id) const;
    bool contains(int id) const;
    int count() const;
    bool isEmpty() const;
    OrvDataStorageItem findFirst() const;
    QList<int> select() const;
    QList<OrvDataStorageItem> selectData() const;
    QList<OrvDataStorageItem> selectData(const QList<int> &ids) const;
    iterator begin();
    iterator end();
    const_iterator constBegin() const;
    const_iterator constEnd() const;
    OrvDataStorageCursor *cursor();

    // Selection by query: the indexed path never scans; a query no index
    // serves is refused with one error line and an empty result.
    QList<int> select(const OrvDataStorageQuery &query) const;
    QList<int> select(const QString &query, const QList<QVariant> &args) const;
    QList<int> select(const QString &query, const QVariant &arg) const;
    QList<OrvDataStorageItem> selectData(const OrvDataStorageQuery &query) const;
    QList<OrvDataStorageItem> selectData(const QString &query, const QList<QVariant> &args) const;
    QList<OrvDataStorageItem> selectData(const QString &query, const QVariant &arg) const;
    OrvDataStorageItem findFirst(const OrvDataStorageQuery &query) const;
    OrvDataStorageItem findFirst(const QString &query, const QList<QVariant> &args) const;
    OrvDataStorageItem findFirst(const QString &query, const QVariant &arg) const;
    QList<int> selectUsingBruteForce(const OrvDataStorageQuery &query) const;
    QList<int> selectUsingBruteForce(const QString &query, const QList<QVariant> &args) const;
    QList<int> selectUsingBruteForce(const QString &query, const QVariant &arg) const;
    QList<OrvDataStorageItem> selectDataUsingBruteForce(const OrvDataStorageQuery &query) const;
    QList<OrvDataStorageItem> selectDataUsingBruteForce(const QString &query, const QList<QVariant> &args) const;
    QList<OrvDataStorageItem> selectDataUsingBruteForce(const QString &query, const QVariant &arg) const;
    OrvDataStorageItem findFirstUsingBruteForce(const OrvDataStorageQuery &query) const;
    OrvDataStorageItem findFirstUsingBruteForce(const QString &query, const QList<QVariant> &args) const;
    OrvDataStorageItem findFirstUsingBruteForce(const QString &query, const QVariant &arg) const;
    bool remove(const OrvDataStorageQuery &query);
    bool remove(const QString &query, const QList<QVariant> &args);
    bool remove(const QString &query, const QVariant &arg);
    void removeUsingBruteForce(const QString &query, const QList<QVariant> &args);
    void removeUsingBruteForce(const QString &query, const QVariant &arg);
    OrvDataStorageItem takeFirst(const QString &query, const QList<QVariant> &args);
    OrvDataStorageItem takeFirst(const QString &query, const QVariant &arg);
    void insertUnique(const OrvDataStorageItem &item, const QString &field);
    void removeAsync(const QString &query, const QVariant &arg);
    void removeAsync(const QString &query, const QList<QVariant> &args);

Q_SIGNALS:
    void removeFinished();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    Q_DISABLE_COPY(OrvDataStorage)
    Q_DECLARE_PRIVATE(OrvDataStorage)
    std::unique_ptr<OrvDataStoragePrivate> d_ptr;
};

#endif // ORVDATASTORAGE_H
