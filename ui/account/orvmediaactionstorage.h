#ifndef ORVMEDIAACTIONSTORAGE_H
#define ORVMEDIAACTIONSTORAGE_H

#include "platform/client/orvmediaactionobject.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

class OrvDataStorage;
class OrvDataStorageItem;

// The account's saved media positions, every profile in one schemaless
// storage told apart by "profileName". Records made here hold "key",
// "value", "type", "action", "profileName" and "dt" (seconds since 1970);
// loaded ones also carry "mac", the device that saved them. Queries bind
// every outside value; nothing here talks to the platform.
class OrvMediaActionStorage
{
public:
    OrvMediaActionStorage();
    ~OrvMediaActionStorage();

    OrvDataStorage *storage() const;
    void clear();

    // Replaces the records of the action's key, type and profile by one
    // stamped with now.
    void store(const OrvMediaActionObject &action, const QString &profileName, quint32 now);
    // The first record of the key of any type and profile, or an empty one.
    OrvDataStorageItem firstWithKey(const QString &key) const;
    // The newest record; a PLAY position moves on with the clock when asked.
    Orv::MediaPosition position(const QString &profileName, const QString &key, const QString &type, Orv::MediaAction action,
                                bool adjustPlayPosition, quint32 now) const;
    OrvDataStorageItem first(const QString &profileName, const QString &key, const QString &type) const;
    // Oldest first.
    QList<OrvDataStorageItem> all(const QString &profileName) const;
    // Some record of the key, of any type and profile, is not a STOP.
    bool hasActiveRecord(const QString &key) const;
    bool remove(const QString &profileName, const QString &key, const QString &type);
    void removeProfile(const QString &profileName);
    // Drops the PLAY records other devices saved (device ids compared
    // without regard to case); their other records stay.
    void dropForeignPlays(const QString &deviceUid);

private:
    std::unique_ptr<OrvDataStorage> m_storage;
};

#endif // ORVMEDIAACTIONSTORAGE_H
