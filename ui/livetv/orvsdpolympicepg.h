#ifndef ORVSDPOLYMPICEPG_H
#define ORVSDPOLYMPICEPG_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <memory>

class OrvDataStorageQueuedLoader;
class OrvSDP;
class OrvSdpChannel;
class OrvSdpChannels;
class OrvSdpOlympicEpgPrivate;

// The sports-event guide: the programmes of one genre for all days, grouped
// into channel views that carry their programmes. A negative genre (the
// default) disables it. Channel views live until the next grouping.
class OrvSdpOlympicEpg : public QObject
{
    Q_OBJECT
public:
    // Neither the client nor the channel store is owned.
    OrvSdpOlympicEpg(OrvSDP *client, OrvSdpChannels *channels, QObject *parent = nullptr);
    ~OrvSdpOlympicEpg() override;

    void setProgramFields(const QStringList &fields);
    void createIndexes();
    void setGenreId(int genreId);
    int genreId() const;
    void loadIfEnabled(OrvDataStorageQueuedLoader *loader);
    QList<OrvSdpChannel *> channels() const;
    QList<OrvDataStorageItem> epg(int channelId) const;

public Q_SLOTS:
    void onEpgLoaded();

Q_SIGNALS:
    void changed();

private:
    std::unique_ptr<OrvSdpOlympicEpgPrivate> d;
};

#endif // ORVSDPOLYMPICEPG_H
