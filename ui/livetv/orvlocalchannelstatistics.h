#ifndef ORVLOCALCHANNELSTATISTICS_H
#define ORVLOCALCHANNELSTATISTICS_H

#include "core/orvid.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class OrvSdpProfileSource;
class OrvLocalChannelStatisticsPrivate;

// Counts on the device how long and how often each channel is watched.
// The counters live in one file per user profile under the statistics root
// ("/mnt/persistent/" unless set) and are written there at every dump (one
// hour by default). A viewing shorter than 61 s is not counted.
//
// File: N (quint32), then N records of channel id (qint32), seconds
// (quint32) and viewings (quint32), big-endian. The file is rewritten from
// its start without being shortened; readers take N records and ignore the
// rest. A dump counts the viewing under way up to the dump and moves its
// start there: the rest of that viewing adds seconds, not another viewing.
//
// GUI thread only.
class OrvLocalChannelStatistics : public QObject
{
    Q_OBJECT
public:
    static OrvLocalChannelStatistics *instance();

    explicit OrvLocalChannelStatistics(QObject *parent = nullptr);
    ~OrvLocalChannelStatistics() override;

    // Restores the current profile's counters, then starts the dump timer.
    void start();
    void logChannelSwitch(OrvId channelId);
    void logStopChannel();
    // Seconds; a running timer restarts with the new interval.
    void setDumpInterval(int seconds);
    // Up to count channel ids, most watched first, as of the last dump; at
    // least one when any was counted.
    QList<OrvId> topChannels(int count);
    // "localstat.<profile id>"; empty without a current profile.
    QString key() const;

    void savePreviousChannelStatistics();
    void restoreFromDumpedData();
    void dumpeData();

    // The profiles whose current one names the file; null means the
    // platform client's.
    void setProfileSource(OrvSdpProfileSource *profiles);
    // Folder of the statistics files, with its trailing slash.
    void setStatisticsRoot(const QString &root);
    QString statisticsRoot() const;

    // Seconds watched and counted viewings; (0, 0) for an unknown channel.
    QPair<unsigned int, unsigned int> counters(OrvId channelId) const;
    int channelCount() const;
    bool isDumpTimerActive() const;
    int dumpInterval() const;

    // The counters as the file holds them, and back; a short or broken
    // text gives no counters.
    QByteArray serializedCounters() const;
    void setSerializedCounters(const QByteArray &bytes);

private Q_SLOTS:
    void onDumpTimer();

private:
    std::unique_ptr<OrvLocalChannelStatisticsPrivate> d;
};

#endif // ORVLOCALCHANNELSTATISTICS_H
