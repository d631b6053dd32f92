#include "vod/orvserialhierarchy.h"

#include "platform/typed/sdppurchaserecords.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/sdpseasonstorage.h"

#include <algorithm>

namespace Orv {

class SerialHierarchyPrivate
{
public:
    Sdp::SerialStorage *serials = nullptr;
    Sdp::SeasonStorage *seasons = nullptr;
    OrvSdpMovieStorage *movies = nullptr;
    Sdp::PurchaseRecords *records = nullptr;

    // The serials of the episodes, each once, in the order of their first
    // season.
    QList<Sdp::Serial> serialsForEpisodes(const QList<OrvDataStorageItem> &episodes) const
    {
        QList<Sdp::Serial> result;
        QSet<int> taken;
        for (const OrvDataStorageItem &season : seasons->seasonsForEpisodes(episodes)) {
            const int serialId = Sdp::Season(season).serialId();
            if (serialId == -1 || taken.contains(serialId))
                continue;
            const Sdp::Serial serial = serials->serialById(serialId);
            if (serial.isValid()) {
                result << serial;
                taken.insert(serialId);
            }
        }
        return result;
    }
};

SerialHierarchy::SerialHierarchy(Sdp::SerialStorage *serials, Sdp::SeasonStorage *seasons, OrvSdpMovieStorage *movies)
    : d(new SerialHierarchyPrivate)
{
    d->serials = serials;
    d->seasons = seasons;
    d->movies = movies;
}

SerialHierarchy::~SerialHierarchy() = default;

void SerialHierarchy::setPurchaseRecords(Sdp::PurchaseRecords *records)
{
    d->records = records;
}

void SerialHierarchy::removeUnusedEpisodes()
{
    d->movies->removeOrphanedEpisodes(d->seasons->allSeasonIds());
}

void SerialHierarchy::updateSeasonsHiddenFromMain()
{
    d->seasons->setSeasonsHiddenFromMain(d->serials->seasonsHiddenFromMain());
}

void SerialHierarchy::updateSerialNews()
{
    d->seasons->setNewsTimeForSeasons(d->movies->newsTimeForSeasons());
    d->serials->setNewsTimeForSerials(d->seasons->newsTimeForSerials());
}

int SerialHierarchy::fullEpisodesCountForSerial(int serialId) const
{
    int count = 0;
    for (const OrvDataStorageItem &season : d->seasons->seasonsForSerial(serialId))
        count += d->movies->fullEpisodesCountForSeason(Sdp::Season::id(season));
    return count;
}

Sdp::Serial SerialHierarchy::serialForEpisode(const OrvDataStorageItem &episode) const
{
    const int seasonId = OrvSdpMovieHelper::seasonId(episode);
    if (seasonId == -1)
        return Sdp::Serial();
    return serialForSeasonId(seasonId);
}

Sdp::Serial SerialHierarchy::serialForSeasonId(int seasonId) const
{
    const int serialId = d->seasons->seasonById(seasonId).serialId();
    if (serialId == -1)
        return Sdp::Serial();
    return d->serials->serialById(serialId);
}

QList<OrvDataStorageItem> SerialHierarchy::serialsForEpisodes(const QList<OrvDataStorageItem> &episodes) const
{
    QSet<int> serialIds;
    for (const OrvDataStorageItem &season : d->seasons->seasonsForEpisodes(episodes)) {
        const int serialId = Sdp::Season(season).serialId();
        if (serialId != -1)
            serialIds.insert(serialId);
    }
    // By id: the set's hash order changes from run to run.
    QList<int> ids(serialIds.begin(), serialIds.end());
    std::sort(ids.begin(), ids.end());
    return d->serials->serialsByIds(ids);
}

QSet<int> SerialHierarchy::idsOfSerialsWithPurchasedSeasons() const
{
    QSet<int> serialIds;
    if (!d->records)
        return serialIds;
    const QVector<int> purchased = d->records->purchasedSeasonIds();
    for (const OrvDataStorageItem &season : d->seasons->seasonsByIds(QList<int>(purchased.begin(), purchased.end()))) {
        const int serialId = Sdp::Season(season).serialId();
        if (serialId != -1)
            serialIds.insert(serialId);
    }
    return serialIds;
}

QList<OrvDataStorageItem> SerialHierarchy::episodesOfSerial(int serialId, const MovieFilter &filter) const
{
    QList<OrvDataStorageItem> episodes;
    for (const OrvDataStorageItem &season : d->seasons->seasonsForSerial(serialId))
        episodes += d->movies->episodesBySeason(Sdp::Season::id(season), filter);
    return episodes;
}

QList<OrvDataStorageItem> SerialHierarchy::firstEpisodesOfAllSerials() const
{
    QList<OrvDataStorageItem> episodes;
    const QHash<int, OrvDataStorageItem> first = d->seasons->firstSeasonsForSerials();
    for (auto it = first.constBegin(); it != first.constEnd(); ++it) {
        const OrvDataStorageItem episode = d->movies->firstEpisodeByOrderNumber(Sdp::Season(it.value()).episodeIds());
        if (!episode.isEmpty())
            episodes << episode;
    }
    return episodes;
}

QList<int> SerialHierarchy::sortedSerialIdsForPackage(int packageId, int sortOrder) const
{
    MovieFilter filter;
    filter.packageIds << QVariant(packageId);
    filter.bundleSwitch = 1;
    const QList<OrvDataStorageItem> episodes = d->movies->movies(filter);
    QList<Sdp::Serial> serials = d->serialsForEpisodes(episodes);
    Sdp::Vod::SerialSorting::sortSerials(&serials, sortOrder);
    return Sdp::Serial::idsOfSerials(serials);
}

} // namespace Orv
