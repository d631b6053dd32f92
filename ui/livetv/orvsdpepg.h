#ifndef ORVSDPEPG_H
#define ORVSDPEPG_H

#include "core/orvid.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class OrvDataSchema;
class OrvDataStorage;
class OrvDataStorageQueuedLoader;
class OrvSDP;
class OrvSdpEpgPrivate;

// The programme guide: one in-memory table of programmes keyed by "s_id",
// filled per channel and day (or per genre), with the age rating appended
// to the titles after every load, and the channel/time queries the rest of
// live TV uses. Times are seconds since 1970 UTC. GUI thread only.
//
// The guide holds at most maxProgramCount() programmes: a channel-day whose
// answer would take it beyond is refused whole, logged once per load, kept
// in daysNotLoaded() and asked again with the next loadEpgForChannels().
class OrvSdpEpg : public QObject
{
    Q_OBJECT
public:
    enum APIVersion {
        APIVersion1 = 1,
        APIVersion2 = 2
    };

    // The client is not owned and must outlive the store.
    explicit OrvSdpEpg(OrvSDP *client, QObject *parent = nullptr);
    ~OrvSdpEpg() override;

    static QStringList programFields(bool additional);
    void createSchema();
    QStringList programFields() const;
    OrvDataSchema *schema() const;
    OrvDataStorage *storage() const;
    int totalProgramsCount() const;
    void createBaseIndexes();
    void createIndexes();

    int outdatedProgramsAge() const;
    void setOutdatedProgramsAge(int hours);
    bool useShortDescription() const;
    void setUseShortDescription(bool use);
    int shortDescriptionLenght() const;
    void setShortDescriptionLenght(int length);
    bool isUsedAdditionalField() const;
    void setUseAdditionalField(bool use);
    void setAPIVersion(APIVersion version);
    // 200,000 programmes unless set, or "settings.cfg" [Storage]
    // maxGuideRecordCount: a week of 48 programmes a day for 500 channels,
    // with room for the next day, on a 256 MB device.
    int maxProgramCount() const;
    void setMaxProgramCount(int programs);
    // Days of which the cap refused some channels, ascending.
    QList<QDate> daysNotLoaded() const;

    QString epgLoadCommandString(const QString &channelId, const QDate &day) const;
    void loadEpgForChannels(const QList<OrvDataStorageItem> &channels, const QDate &day);
    bool loadEpgByGenre(OrvDataStorageQueuedLoader *loader, int genre);
    void insertPrograms(const QList<OrvDataStorageItem> &programs);
    void addALtoProgramNames(OrvDataStorage *storage);
    // Drops the programmes that started more than the outdated age ago and
    // have ended by now.
    void removeOutdatedPrograms();

    QList<OrvDataStorageItem> epgForChannel(int channelId) const;
    QList<OrvDataStorageItem> epgForChannels(const QList<OrvDataStorageItem> &channels) const;
    QList<OrvDataStorageItem> pastEpgForChannels(const QList<OrvDataStorageItem> &channels) const;
    QList<OrvDataStorageItem> programsStartingBefore(unsigned int time, OrvId channelId) const;
    QList<OrvDataStorageItem> programsStartingAfter(unsigned int time, OrvId channelId) const;
    OrvDataStorageItem programForId(const OrvId &id) const;
    OrvDataStorageItem programForSId(const OrvId &id) const;
    OrvDataStorageItem nextProgram(const OrvDataStorageItem &program) const;
    OrvDataStorageItem nextProgram(const OrvId &id) const;
    // The last programme of the channel starting at or before the time.
    OrvDataStorageItem nearestProgramStartingBefore(unsigned int time, int channelId) const;

Q_SIGNALS:
    void loadingProgressChanged(int progress);
    void initiallyLoaded();
    void dailyLoaded();
    void loaded();
    void outdatedProgramsRemoved();

private Q_SLOTS:
    void onLoaderFinished();
    void onLoaded(OrvDataStorage *storage);

private:
    std::unique_ptr<OrvSdpEpgPrivate> d;
};

// Per calendar day (local time) of a list ascending by start: the position
// of the day's first programme; a day without programmes repeats the next.
QList<int> indexesOfDateBounds(const QList<OrvDataStorageItem> &programs);

#endif // ORVSDPEPG_H
