#ifndef SDPSEASONSTORAGE_H
#define SDPSEASONSTORAGE_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/typed/sdppurchaserecords.h"
#include "platform/typed/sdpseason.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QVector>

#include <memory>

class OrvDataStorage;
class OrvDataStorageQueuedLoader;
class OrvSDP;
class OrvSdpHoldPurchaseData;
class OrvSdpMovieStorage;

namespace Sdp {

class SeasonStoragePrivate;

// The seasons (content bundles) of the active packages, with the news
// times and groups derived from their episodes and the seasons hidden from
// the main lists. Registers itself as the seasons' visibility source.
// GUI thread only.
class SeasonStorage : public SeasonVisibility
{
public:
    explicit SeasonStorage(OrvSDP *sdp);
    ~SeasonStorage() override;

    void createSchema();
    void createIndexes();
    OrvDataStorage *dataStorage() const;

    int size() const;
    bool isSeasonExist(int id) const;
    Season seasonById(int id) const;
    QList<OrvDataStorageItem> seasonsByIds(const QList<int> &ids) const;
    QList<QVariant> allSeasonIds() const;
    void addSeason(const OrvDataStorageItem &season);
    void removeSeasonsByIds(const QList<int> &ids);

    // Not announced, by "orderNumber".
    QList<OrvDataStorageItem> seasonsForSerial(int serialId) const;
    QList<OrvDataStorageItem> expiredSeasons() const;
    QList<OrvDataStorageItem> expectedSeasons() const;
    QList<OrvDataStorageItem> newSeasons() const;
    QHash<int, OrvDataStorageItem> firstSeasonsForSerials() const;
    QList<OrvDataStorageItem> seasonsForGroup(const QString &serialId, int groupId) const;
    QList<OrvDataStorageItem> seasonsForGroup(int groupId) const;
    void updateGroupsForSeasons(const OrvSdpMovieStorage *movies);
    QList<OrvDataStorageItem> seasonsForEpisodes(const QList<OrvDataStorageItem> &episodes) const;

    void setNewsTimeForSeasons(const QMap<int, unsigned int> &newsTimes);
    unsigned int seasonHasNewsUntil(int seasonId) const;
    QMap<int, unsigned int> newsTimeForSerials() const;
    void setSeasonsHiddenFromMain(const QSet<int> &seasonIds);
    bool isSeasonHiddenFromMain(int seasonId) const override;

    void removeEmptyAndIncompleteSeasons(const OrvSdpMovieStorage *movies, const OrvSdpHoldPurchaseData *held);

    bool loadSeasonsForPackages(const QVector<QString> &packageIds, OrvDataStorageQueuedLoader *loader);
    bool loadSeasonsByIds(const QVector<int> &seasonIds, OrvDataStorageQueuedLoader *loader);
    // Reads the seasons of the packages anew into a staging table that
    // replaces the records (and empties news times and hidden seasons) only
    // when every answer came with code 0; otherwise the old records stay
    // and a warning is logged. False when nothing was queued.
    bool reload(const QVector<int> &packageIds, OrvDataStorageQueuedLoader *loader);

private:
    SeasonStorage(const SeasonStorage &) = delete;
    SeasonStorage &operator=(const SeasonStorage &) = delete;
    std::unique_ptr<SeasonStoragePrivate> d;
};

namespace Vod {

// Stretches a rented season's right until two calendar months after the
// season's newest episode started.
class SeasonPurchaseEndTimeCalculator : public PurchaseRecordUpdater
{
public:
    explicit SeasonPurchaseEndTimeCalculator(const SeasonStorage *seasons) : m_seasons(seasons) { }
    void update(PurchaseRecord *record) override;

private:
    const SeasonStorage *m_seasons;
};

} // namespace Vod
} // namespace Sdp

#endif // SDPSEASONSTORAGE_H
