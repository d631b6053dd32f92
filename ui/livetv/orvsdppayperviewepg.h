#ifndef ORVSDPPAYPERVIEWEPG_H
#define ORVSDPPAYPERVIEWEPG_H

#include "core/orvid.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <memory>

class OrvDataStorage;
class OrvDataStorageQueuedLoader;
class OrvSDP;
class OrvSdpChannels;
class OrvSdpPayPerViewEpgPrivate;

// The pay-per-view guide: the programmes of the pay-per-view channels from
// now on. Its channel storage is filled by the broadcast-TV module from the
// subscribed pay-per-view packages.
class OrvSdpPayPerViewEpg : public QObject
{
    Q_OBJECT
public:
    // Neither the client nor the channel store is owned.
    OrvSdpPayPerViewEpg(OrvSDP *client, OrvSdpChannels *channels, QObject *parent = nullptr);
    ~OrvSdpPayPerViewEpg() override;

    void setProgramFields(const QStringList &fields);
    void createIndexes();
    OrvDataStorage *channels() const;
    bool isPpvChannel(const OrvId &id) const;
    QList<OrvDataStorageItem> epg() const;
    void loadIfEnabled(OrvDataStorageQueuedLoader *loader);

public Q_SLOTS:
    void onEpgLoaded();

Q_SIGNALS:
    void changed();

private:
    std::unique_ptr<OrvSdpPayPerViewEpgPrivate> d;
};

#endif // ORVSDPPAYPERVIEWEPG_H
