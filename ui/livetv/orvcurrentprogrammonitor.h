#ifndef ORVCURRENTPROGRAMMONITOR_H
#define ORVCURRENTPROGRAMMONITOR_H

#include "core/orvid.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMultiHash>
#include <QtCore/QMultiMap>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

class OrvSDPBTVModule;

// The programmes around now on one channel.
class CurrentProgramItem
{
public:
    OrvId channelId;
    OrvDataStorageItem previousProgram;
    OrvDataStorageItem currentProgram;
    OrvDataStorageItem nextProgram;
    // The current programme's end; 0 without one.
    unsigned int endTime = 0;
};

// Knows the previous, current and next programme of every channel of the
// broadcast-TV module and tells when a channel's current programme
// changes. One channel is looked at per tick, the ticks spread over the
// refresh period. GUI thread only.
class OrvCurrentProgramMonitor : public QObject
{
    Q_OBJECT
public:
    explicit OrvCurrentProgramMonitor(QObject *parent = nullptr);
    ~OrvCurrentProgramMonitor() override;

    // The module whose channels and guide are watched; without one, the
    // process's broadcast-TV module (OrvSDPBTVModule::instance()).
    void setModule(OrvSDPBTVModule *module);

    void start();
    void stop();
    void refresh();
    void setRefreshPeriod(int seconds);
    int refreshPeriod() const { return m_refreshPeriod; }
    int interval() const { return m_timer.interval(); }
    bool isActive() const { return m_timer.isActive(); }

    CurrentProgramItem currentItem(OrvId channelId);
    OrvDataStorageItem currentProgramForChannel(OrvId channelId);
    OrvDataStorageItem previousProgramForChannel(OrvId channelId);
    OrvDataStorageItem nextProgramForChannel(OrvId channelId);
    QList<OrvDataStorageItem> currentProgramsForChannelList(const QList<OrvId> &ids);
    QList<OrvId> channelsIdWithCurrentGenre(OrvId genreId) const;
    QList<OrvId> channelsIdWithCurrentCategory(OrvId categoryId) const;
    QList<OrvDataStorageItem> currentProgramsWithCurrentGenre(OrvId genreId);
    QList<OrvDataStorageItem> currentProgramsWithCurrentCategory(OrvId categoryId);
    QList<OrvId> currentGenresId() const;
    QList<OrvId> currentSubjectsId() const;
    QList<OrvId> currentCategoriesId() const;
    void invalidateCurrentAndNextProgram(OrvId channelId);
    // Pending checks, for inspection.
    int scheduledCount() const { return int(m_schedule.size()); }

public Q_SLOTS:
    void onChannelListChanged();
    void onTimer();

Q_SIGNALS:
    void currentProgramChanged(OrvId channelId);

private:
    void invalidateCurrentAndNextProgram(CurrentProgramItem &item, OrvId channelId);
    void invalidateProgramSubjectsForItem(CurrentProgramItem &item, bool add);
    void putItemToValidatingMap(const CurrentProgramItem &item);
    void setupRefresh();
    void setInterval(int channels);
    void clearAll();
    OrvSDPBTVModule *module() const;

    QHash<OrvId, CurrentProgramItem> m_entries;
    QMultiMap<unsigned int, OrvId> m_schedule;
    QMultiHash<OrvId, OrvId> m_genres;
    QMultiHash<OrvId, OrvId> m_categories;
    int m_refreshPeriod = 600;
    QList<OrvDataStorageItem> m_channels;
    QTimer m_timer;
    QPointer<OrvSDPBTVModule> m_module;
};

#endif // ORVCURRENTPROGRAMMONITOR_H
