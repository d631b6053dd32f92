#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorage_p.h"

#include "infrastructure/storage/orvabstractdatastorageloader.h"
#include "infrastructure/storage/orvdataschema.h"
#include "infrastructure/storage/orvdatastoragecursor.h"
#include "infrastructure/storage/orvdatastorageitem_p.h"
#include "infrastructure/storage/orvdatastoragetrigger.h"
#include "infrastructure/storage/orvindex.h"
#include "infrastructure/storage/orvindexextractors.h"
#include "core/orvlogmessage.h"
#include "infrastructure/storage/orvmutabledataschema.h"

#include <QtCore/QTimerEvent>

#include <utility>

namespace {
const int kReleaseIntervalMs = 500;
const int kReleaseChunk = 1000;
// Removals fewer than this never start a compaction.
const int kCompactionMinimum = 256;
} // namespace

// ---------------------------------------------------------------- private

OrvDataStoragePrivate::~OrvDataStoragePrivate()
{
    qDeleteAll(indexes);
    releaseTimer.stop();
    items.clear();
    pendingRelease.clear();
    OrvDataSchema::release(schema);
}

void OrvDataStoragePrivate::fireRemoved(const OrvDataStorageItem &item)
{
    for (OrvDataStorageTrigger *trigger : std::as_const(triggers))
        trigger->itemRemoved(item);
}

void OrvDataStoragePrivate::noteRemoved(int count)
{
    removedSinceCompaction += count;
    if (removedSinceCompaction < qMax(kCompactionMinimum, items.size() / 4))
        return;
    removedSinceCompaction = 0;
    for (auto it = items.begin(); it != items.end(); ++it)
        it->leaveSparseSlab();
}

void OrvDataStoragePrivate::takeOutOfIndexes(int id, const OrvDataStorageItem &item)
{
    for (Orv::Index *index : std::as_const(indexes))
        index->remove(id, item);
    fireRemoved(item);
}

void OrvDataStoragePrivate::putIntoIndexes(int id, const OrvDataStorageItem &item)
{
    for (Orv::Index *index : std::as_const(indexes))
        index->insert(id, item);
    for (OrvDataStorageTrigger *trigger : std::as_const(triggers))
        trigger->itemAdded(item);
}

void OrvDataStoragePrivate::applyUniqueKeys(int id, const OrvDataStorageItem &item)
{
    for (auto it = uniqueValues.begin(); it != uniqueValues.end(); ++it) {
        OrvUniqueValueKey key{item.value(it.key())};
        const auto found = it.value().constFind(key);
        if (found != it.value().constEnd() && found.value() != id) {
            const int older = found.value();
            if (const OrvDataStorageItem *old = items.find(older)) {
                const OrvDataStorageItem record = *old;
                takeOutOfIndexes(older, record);
                items.remove(older);
            }
        }
        it.value().insert(key, id);
    }
}

void OrvDataStoragePrivate::forgetUniqueValues(int id)
{
    const OrvDataStorageItem *record = items.find(id);
    if (!record)
        return;
    for (auto table = uniqueValues.begin(); table != uniqueValues.end(); ++table) {
        if (!table.value().isEmpty())
            table.value().remove(OrvUniqueValueKey{record->value(table.key())});
    }
}

int OrvDataStoragePrivate::rowIdFor(const OrvDataStorageItem &item)
{
    if (primaryKey.isEmpty())
        return nextId++;
    const OrvDataStorageItemData *data = item.data_ptr();
    if (data->schema != schema)
        return item.valueAsInt(primaryKey.constData(), 0);
    if (primaryKeySchema != schema) {
        // A mutable schema may gain the field later: only a hit is kept.
        primaryKeyIndex = schema->fieldIndex(primaryKey.constData());
        primaryKeySchema = primaryKeyIndex == -1 ? nullptr : schema;
        if (primaryKeyIndex == -1)
            return 0;
    }
    const DataAtom atom = data->atom(primaryKeyIndex);
    if (!atom.hasValue())
        return 0;
    const int type = schema->fieldType(primaryKeyIndex);
    if (type == OrvDataSchema::Items || type == OrvDataSchema::IntVector || type == OrvDataSchema::Invalid)
        return 0;
    return OrvAtom::toInt(atom, type);
}

void OrvDataStoragePrivate::logInconsistent() const
{
    OrvLogMessage(OrvLog::Error, OrvLog::Core) << "Storage is in inconsistent state, remove is prohibited";
}

// ---------------------------------------------------------------- structure

OrvDataStorage::OrvDataStorage(QObject *parent) : OrvDataStorage(nullptr, parent)
{ }

OrvDataStorage::OrvDataStorage(OrvDataSchema *schema, QObject *parent) : QObject(parent), d_ptr(new OrvDataStoragePrivate)
{
    Q_D(OrvDataStorage);
    d->q_ptr = this;
    d->schema = schema ? schema : new OrvMutableDataSchema;
    d->schema->ref();
}

OrvDataStorage::~OrvDataStorage() = default;

OrvDataSchema *OrvDataStorage::schema() const
{
    Q_D(const OrvDataStorage);
    return d->schema;
}

void OrvDataStorage::setSchema(OrvDataSchema *schema)
{
    Q_D(OrvDataStorage);
    if (!schema || schema == d->schema)
        return;
    schema->ref();
    for (auto it = d->items.begin(); it != d->items.end(); ++it)
        it.value().migrate(schema);
    OrvDataSchema::release(d->schema);
    d->schema = schema;
    d->primaryKeySchema = nullptr;
}

void OrvDataStorage::setPrimaryKey(const QByteArray &key)
{
    Q_D(OrvDataStorage);
    d->primaryKey = key;
    d->primaryKeySchema = nullptr;
}

QByteArray OrvDataStorage::primaryKey() const
{
    Q_D(const OrvDataStorage);
    return d->primaryKey;
}

void OrvDataStorage::setUniqueValuesForKey(const QByteArray &key, bool unique)
{
    Q_D(OrvDataStorage);
    if (!unique) {
        d->uniqueValues.remove(key);
        return;
    }
    OrvDataStoragePrivate::UniqueTable table;
    const QList<int> ids = d->items.keys();
    for (int id : ids) {
        const OrvDataStorageItem *record = d->items.find(id);
        if (!record)
            continue;
        const OrvUniqueValueKey value{record->value(key)};
        const auto found = table.constFind(value);
        if (found != table.constEnd()) {
            const int older = found.value();
            const OrvDataStorageItem record = d->items.value(older);
            d->takeOutOfIndexes(older, record);
            d->items.remove(older);
        }
        table.insert(value, id);
    }
    d->uniqueValues.insert(key, table);
}

bool OrvDataStorage::isUniqueValuesForKey(const QByteArray &key) const
{
    Q_D(const OrvDataStorage);
    return d->uniqueValues.contains(key);
}

QList<QByteArray> OrvDataStorage::uniqueKeys() const
{
    Q_D(const OrvDataStorage);
    return d->uniqueValues.keys();
}

void OrvDataStorage::setUniqueKeys(const QList<QByteArray> &keys)
{
    Q_D(OrvDataStorage);
    if (keys == uniqueKeys())
        return;
    d->uniqueValues.clear();
    for (const QByteArray &key : keys)
        setUniqueValuesForKey(key, true);
}

void OrvDataStorage::createIndexForKey(const QByteArray &key)
{
    Q_D(OrvDataStorage);
    Orv::Index *index = new Orv::Index(d->schema, key, false);
    index->fill(*this);
    delete d->indexes.value(key, nullptr);
    d->indexes.insert(key, index);
}

void OrvDataStorage::createSortingIndexForKey(const QByteArray &key)
{
    Q_D(OrvDataStorage);
    Orv::Index *index = new Orv::Index(d->schema, key, true);
    index->fill(*this);
    delete d->indexes.value(key, nullptr);
    d->indexes.insert(key, index);
}

void OrvDataStorage::removeIndexForKey(const QByteArray &key)
{
    Q_D(OrvDataStorage);
    delete d->indexes.take(key);
}

void OrvDataStorage::rebuildIndexes()
{
    Q_D(OrvDataStorage);
    for (Orv::Index *index : std::as_const(d->indexes)) {
        index->clear();
        index->fill(*this);
    }
}

void OrvDataStorage::removeIndexes()
{
    Q_D(OrvDataStorage);
    qDeleteAll(d->indexes);
    d->indexes.clear();
}

void OrvDataStorage::cloneIndexesFrom(const OrvDataStorage &other)
{
    Q_D(OrvDataStorage);
    removeIndexes();
    for (auto it = other.d_func()->indexes.constBegin(); it != other.d_func()->indexes.constEnd(); ++it) {
        const Orv::Index *source = it.value();
        Orv::Index *index =
            new Orv::Index(const_cast<Orv::ScalarExtractor *>(source->scalarExtractor()),
                           const_cast<Orv::VectorExtractor *>(source->vectorExtractor()), source->hasSortingSupport());
        index->fill(*this);
        d->indexes.insert(it.key(), index);
    }
}

void OrvDataStorage::cloneStructureFrom(const OrvDataStorage &other)
{
    setSchema(other.schema());
    setPrimaryKey(other.primaryKey());
    setUniqueKeys(other.uniqueKeys());
    cloneIndexesFrom(other);
}

void OrvDataStorage::swapData(OrvDataStorage *other)
{
    if (!other || other == this)
        return;
    const bool mineRunning = d_ptr->releaseTimer.isActive();
    const bool theirsRunning = other->d_ptr->releaseTimer.isActive();
    d_ptr->releaseTimer.stop();
    other->d_ptr->releaseTimer.stop();
    // The records travel with what is built over them (indexes, unique
    // tables, versions, pending release, the structure they were read
    // into); the triggers and the loader belong to the storage object and
    // stay where they are.
    d_ptr.swap(other->d_ptr);
    d_ptr->q_ptr = this;
    other->d_ptr->q_ptr = other;
    std::swap(d_ptr->loader, other->d_ptr->loader);
    std::swap(d_ptr->triggers, other->d_ptr->triggers);
    // Timers deliver to the object that started them: restart them on
    // their new owners.
    if (theirsRunning)
        d_ptr->releaseTimer.start(kReleaseIntervalMs, this);
    if (mineRunning)
        other->d_ptr->releaseTimer.start(kReleaseIntervalMs, other);
}

void OrvDataStorage::setLoader(OrvAbstractDataStorageLoader *loader)
{
    Q_D(OrvDataStorage);
    if (loader == d->loader)
        return;
    // The loader replaced is only forgotten: it may live on its owner's
    // stack, and a heap loader parented here still goes with the storage.
    d->loader = loader;
    if (loader) {
        loader->setParent(this);
        loader->setStorage(this);
    }
}

OrvAbstractDataStorageLoader *OrvDataStorage::loader() const
{
    Q_D(const OrvDataStorage);
    return d->loader;
}

void OrvDataStorage::addTrigger(OrvDataStorageTrigger *trigger)
{
    Q_D(OrvDataStorage);
    if (trigger && !d->triggers.contains(trigger))
        d->triggers.append(trigger);
}

QString OrvDataStorage::packageVersion(const QString &packageId) const
{
    Q_D(const OrvDataStorage);
    return d->packageVersions.value(packageId);
}

void OrvDataStorage::setPackageVersion(const QString &packageId, const QString &version)
{
    Q_D(OrvDataStorage);
    d->packageVersions.insert(packageId, version);
}

QMap<QString, QString> OrvDataStorage::allPackagesVersions() const
{
    Q_D(const OrvDataStorage);
    return d->packageVersions;
}

QStringList OrvDataStorage::packagesId() const
{
    Q_D(const OrvDataStorage);
    return d->packageVersions.keys();
}

QString OrvDataStorage::lastDataVersion() const
{
    Q_D(const OrvDataStorage);
    return d->lastDataVersion;
}

void OrvDataStorage::setLastDataVersion(const QString &version)
{
    Q_D(OrvDataStorage);
    d->lastDataVersion = version;
}

bool OrvDataStorage::checkIndexes() const
{
    Q_D(const OrvDataStorage);
    for (auto it = d->indexes.constBegin(); it != d->indexes.constEnd(); ++it) {
        if (!it.value()->check(d->items, it.key()))
            return false;
    }
    for (auto it = d->uniqueValues.constBegin(); it != d->uniqueValues.constEnd(); ++it) {
        if (it.value().size() != qsizetype(d->items.size()))
            return false;
        for (auto item = d->items.constBegin(); item != d->items.constEnd(); ++item) {
            if (it.value().value(OrvUniqueValueKey{item.value().value(it.key())}, -1) != item.key())
                return false;
        }
    }
    return true;
}

const Orv::Index *OrvDataStorage::index(const QByteArray &key) const
{
    Q_D(const OrvDataStorage);
    return d->indexes.value(key, nullptr);
}

// ---------------------------------------------------------------- records

void OrvDataStorage::insert(const OrvDataStorageItem &item)
{
    Q_D(OrvDataStorage);
    OrvDataStorageItem copy(item);
    copy.migrate(d->schema);
    const int id = d->rowIdFor(copy);
    if (!d->primaryKey.isEmpty()) {
        if (const OrvDataStorageItem *stored = d->items.find(id)) {
            const OrvDataStorageItem old = *stored;
            // Found again on storing: a trigger may have changed the table.
            d->takeOutOfIndexes(id, old);
        }
        d->items.insert(id, copy);
        d->putIntoIndexes(id, copy);
        return;
    }
    d->items.insert(id, copy);
    d->putIntoIndexes(id, copy);
    d->applyUniqueKeys(id, copy);
}

void OrvDataStorage::insert(const QList<OrvDataStorageItem> &items)
{
    if (items.isEmpty())
        return;
    for (const OrvDataStorageItem &item : items)
        rawInsert(item);
    updateIndexes();
}

void OrvDataStorage::rawInsert(const OrvDataStorageItem &item)
{
    Q_D(OrvDataStorage);
    OrvDataStorageItem copy(item);
    copy.migrate(d->schema);
    const int id = d->rowIdFor(copy);
    if (const OrvDataStorageItem *stored = d->items.find(id)) {
        const OrvDataStorageItem old = *stored;
        for (Orv::Index *index : std::as_const(d->indexes))
            index->rawUpdate(id, old, copy);
        for (OrvDataStorageTrigger *trigger : std::as_const(d->triggers)) {
            trigger->itemRemoved(old);
            trigger->itemAdded(copy);
        }
        d->items.insert(id, copy);
    } else {
        d->items.insert(id, copy);
        for (Orv::Index *index : std::as_const(d->indexes))
            index->rawInsert(id, copy);
        for (OrvDataStorageTrigger *trigger : std::as_const(d->triggers))
            trigger->itemAdded(copy);
    }
    d->indexesNeedUpdate = true;
    d->rawInsertedIds.append(id);
}

void OrvDataStorage::reserve(int count)
{
    Q_D(OrvDataStorage);
    if (count <= 0)
        return;
    d->items.reserve(count);
    d->rawInsertedIds.reserve(d->rawInsertedIds.size() + count);
    for (Orv::Index *index : std::as_const(d->indexes))
        index->reserve(count);
}

void OrvDataStorage::updateIndexes()
{
    Q_D(OrvDataStorage);
    for (Orv::Index *index : std::as_const(d->indexes))
        index->updateMapToNodeList();
    // Taken, not copied: clearing a shared list would keep its room.
    QList<int> ids;
    ids.swap(d->rawInsertedIds);
    if (!d->uniqueValues.isEmpty()) {
        for (int id : ids)
            d->applyUniqueKeys(id, d->items.value(id));
    }
    // A load in no id order leaves room it will not use.
    d->items.squeeze();
    d->indexesNeedUpdate = false;
}

void OrvDataStorage::updateIndexesIfNeeded()
{
    Q_D(OrvDataStorage);
    if (d->indexesNeedUpdate)
        updateIndexes();
}

bool OrvDataStorage::update(int id, const char *field, const QVariant &value)
{
    Q_D(OrvDataStorage);
    const OrvDataStorageItem *stored = d->items.find(id);
    if (!stored)
        return false;
    OrvDataStorageItem record = *stored;
    Orv::Index *index = d->indexes.value(QByteArray(field), nullptr);
    if (index)
        index->remove(id, record);
    d->fireRemoved(record);
    if (value.isValid())
        record.insert(field, value);
    else
        record.remove(field);
    if (index)
        index->insert(id, record);
    for (OrvDataStorageTrigger *trigger : std::as_const(d->triggers))
        trigger->itemAdded(record);
    return true;
}

bool OrvDataStorage::remove(int id)
{
    Q_D(OrvDataStorage);
    if (d->indexesNeedUpdate) {
        d->logInconsistent();
        return false;
    }
    const OrvDataStorageItem *stored = d->items.find(id);
    if (!stored)
        return false;
    const OrvDataStorageItem record = *stored;
    d->takeOutOfIndexes(id, record);
    d->forgetUniqueValues(id);
    d->items.remove(id);
    return true;
}

bool OrvDataStorage::remove(const QList<int> &ids)
{
    Q_D(OrvDataStorage);
    if (d->indexesNeedUpdate) {
        d->logInconsistent();
        return false;
    }
    if (ids.isEmpty())
        return false;
    if (ids.size() > d->items.size() / 2) {
        // Most of the table: drop the records, rebuild the indexes once, then tell
        // the triggers.
        QList<OrvDataStorageItem> removed;
        removed.reserve(ids.size());
        for (int id : ids) {
            const OrvDataStorageItem *stored = d->items.find(id);
            if (!stored)
                continue;
            d->forgetUniqueValues(id);
            removed.append(*stored);
            d->items.remove(id);
        }
        if (!removed.isEmpty()) {
            rebuildIndexes();
            for (const OrvDataStorageItem &record : std::as_const(removed))
                d->fireRemoved(record);
            const int count = int(removed.size());
            removed.clear();
            d->noteRemoved(count);
        }
        return true;
    }
    // Few records: out of every index in one pass per index, then out of
    // the table, the triggers told in the order of the ids.
    QList<int> found;
    QList<OrvDataStorageItem> records;
    found.reserve(ids.size());
    records.reserve(ids.size());
    for (int id : ids) {
        if (const OrvDataStorageItem *stored = d->items.find(id)) {
            found.append(id);
            records.append(*stored);
        }
    }
    for (Orv::Index *index : std::as_const(d->indexes))
        index->remove(found, records);
    int count = 0;
    for (qsizetype i = 0; i < found.size(); ++i) {
        const int id = found.at(i);
        // An id given twice is gone after its first time.
        if (!d->items.find(id))
            continue;
        d->fireRemoved(records.at(i));
        d->forgetUniqueValues(id);
        d->items.remove(id);
        ++count;
    }
    records.clear();
    d->noteRemoved(count);
    return true;
}

OrvDataStorageItem OrvDataStorage::takeFirst()
{
    Q_D(OrvDataStorage);
    if (d->items.isEmpty())
        return OrvDataStorageItem::Null;
    // While a load is in progress the record could not be removed: taking
    // it would hand out a record that stays stored.
    if (d->indexesNeedUpdate) {
        d->logInconsistent();
        return OrvDataStorageItem::Null;
    }
    const auto it = d->items.constBegin();
    const OrvDataStorageItem record = it.value();
    remove(it.key());
    return record;
}

void OrvDataStorage::clear()
{
    Q_D(OrvDataStorage);
    // Gives the table's memory back too.
    d->items.clear();
    d->removedSinceCompaction = 0;
    for (Orv::Index *index : std::as_const(d->indexes))
        index->clear();
}

OrvDataStorageItem OrvDataStorage::data(int id) const
{
    Q_D(const OrvDataStorage);
    return d->items.value(id);
}

bool OrvDataStorage::contains(int id) const
{
    Q_D(const OrvDataStorage);
    return d->items.contains(id);
}

int OrvDataStorage::count() const
{
    Q_D(const OrvDataStorage);
    return d->items.size();
}

bool OrvDataStorage::isEmpty() const
{
    Q_D(const OrvDataStorage);
    return d->items.isEmpty();
}

OrvDataStorageItem OrvDataStorage::findFirst() const
{
    Q_D(const OrvDataStorage);
    return d->items.isEmpty() ? OrvDataStorageItem::Null : d->items.constBegin().value();
}

QList<int> OrvDataStorage::select() const
{
    Q_D(const OrvDataStorage);
    return d->items.keys();
}

QList<OrvDataStorageItem> OrvDataStorage::selectData() const
{
    Q_D(const OrvDataStorage);
    return d->items.values();
}

QList<OrvDataStorageItem> OrvDataStorage::selectData(const QList<int> &ids) const
{
    Q_D(const OrvDataStorage);
    QList<OrvDataStorageItem> records;
    records.reserve(ids.size());
    for (int id : ids) {
        if (const OrvDataStorageItem *record = d->items.find(id))
            records.append(*record);
    }
    return records;
}

OrvDataStorage::iterator OrvDataStorage::begin()
{
    Q_D(OrvDataStorage);
    return d->items.begin();
}

OrvDataStorage::iterator OrvDataStorage::end()
{
    Q_D(OrvDataStorage);
    return d->items.end();
}

OrvDataStorage::const_iterator OrvDataStorage::constBegin() const
{
    Q_D(const OrvDataStorage);
    return d->items.constBegin();
}

OrvDataStorage::const_iterator OrvDataStorage::constEnd() const
{
    Q_D(const OrvDataStorage);
    return d->items.constEnd();
}

OrvDataStorageCursor *OrvDataStorage::cursor()
{
    return new OrvDataStorageCursor(this);
}

void OrvDataStorage::timerEvent(QTimerEvent *event)
{
    Q_D(OrvDataStorage);
    if (event->timerId() != d->releaseTimer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    const int n = qMin(int(d->pendingReleaseIds.size()), kReleaseChunk);
    for (int i = 0; i < n; ++i)
        d->pendingRelease.remove(d->pendingReleaseIds.takeLast());
    if (d->pendingRelease.isEmpty()) {
        d->pendingRelease.clear();
        d->pendingReleaseIds.clear();
        d->releaseTimer.stop();
        Q_EMIT removeFinished();
    }
}

#include "moc_orvdatastorage.cpp"
#include "moc_orvabstractdatastorageloader.cpp"
