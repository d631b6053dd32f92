#include "account/orvmediaactionstorage.h"

#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"

namespace {
const char KeyTypeProfile[] = "key = %1 AND type = %2 AND profileName = %3";
const char KeyTypeProfileAction[] = "key = %1 AND type = %2 AND profileName = %3 AND action = %4";
} // namespace

OrvMediaActionStorage::OrvMediaActionStorage() : m_storage(new OrvDataStorage)
{
    for (const char *field : {"key", "type", "action", "profileName"})
        m_storage->createIndexForKey(field);
    m_storage->createSortingIndexForKey("dt");
}

OrvMediaActionStorage::~OrvMediaActionStorage() = default;

OrvDataStorage *OrvMediaActionStorage::storage() const
{
    return m_storage.get();
}

void OrvMediaActionStorage::clear()
{
    m_storage->clear();
}

void OrvMediaActionStorage::store(const OrvMediaActionObject &action, const QString &profileName, quint32 now)
{
    m_storage->remove(QString::fromLatin1(KeyTypeProfile), {action.key, action.type, profileName});
    OrvDataStorageItem record;
    record.insert("key", action.key);
    record.insert("value", action.value);
    record.insert("type", action.type);
    record.insert("action", action.actionString());
    record.insert("profileName", profileName);
    record.insert("dt", now);
    m_storage->insert(record);
    m_storage->updateIndexesIfNeeded();
}

OrvDataStorageItem OrvMediaActionStorage::firstWithKey(const QString &key) const
{
    return m_storage->findFirst(QStringLiteral("key = %1"), QVariant(key));
}

Orv::MediaPosition OrvMediaActionStorage::position(const QString &profileName, const QString &key, const QString &type,
                                                   Orv::MediaAction action, bool adjustPlayPosition, quint32 now) const
{
    QList<QVariant> args{key, type, profileName};
    QString query = QString::fromLatin1(KeyTypeProfile);
    if (action != Orv::AnyAction) {
        query = QString::fromLatin1(KeyTypeProfileAction);
        args << Orv::mediaActionToString(action);
    }
    const QList<int> ids = m_storage->select(query + QStringLiteral(" ORDER BY dt"), args);
    Orv::MediaPosition position;
    if (ids.isEmpty())
        return position;
    const OrvDataStorageItem newest = m_storage->data(ids.last());
    position.time = newest.valueAsUInt("dt");
    position.value = newest.valueAsUInt("value");
    position.sourceUid = newest.valueAsString("mac");
    position.action = Orv::mediaActionFromString(newest.valueAsString("action"));
    if (adjustPlayPosition && action == Orv::Play && position.time != 0)
        position.value += now - position.time;
    return position;
}

OrvDataStorageItem OrvMediaActionStorage::first(const QString &profileName, const QString &key, const QString &type) const
{
    return m_storage->findFirst(QString::fromLatin1(KeyTypeProfile), {key, type, profileName});
}

QList<OrvDataStorageItem> OrvMediaActionStorage::all(const QString &profileName) const
{
    return m_storage->selectData(QStringLiteral("profileName = %1 ORDER BY dt"), QVariant(profileName));
}

bool OrvMediaActionStorage::hasActiveRecord(const QString &key) const
{
    return !m_storage->findFirst(QStringLiteral("key = %1 AND action != %2"), {key, QStringLiteral("STOP")}).isEmpty();
}

bool OrvMediaActionStorage::remove(const QString &profileName, const QString &key, const QString &type)
{
    return m_storage->remove(QString::fromLatin1(KeyTypeProfile), {key, type, profileName});
}

void OrvMediaActionStorage::removeProfile(const QString &profileName)
{
    m_storage->remove(QStringLiteral("profileName = %1"), QVariant(profileName));
}

void OrvMediaActionStorage::dropForeignPlays(const QString &deviceUid)
{
    QList<int> foreign;
    for (int id : m_storage->select(QStringLiteral("action = %1"), QVariant(QStringLiteral("PLAY")))) {
        if (m_storage->data(id).valueAsString("mac").compare(deviceUid, Qt::CaseInsensitive) != 0)
            foreign << id;
    }
    m_storage->remove(foreign);
    m_storage->updateIndexesIfNeeded();
}
