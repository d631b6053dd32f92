#include "vod/orvsdpholdpurchasedata.h"

#include "core/orvid.h"
#include "platform/typed/sdppurchaserecords.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/sdpseasonstorage.h"
#include "vod/sdpserialstorage.h"

class OrvSdpHoldPurchaseDataPrivate
{
public:
    QList<int> heldMovies;
    QList<int> heldSerials;
    QList<int> heldSeasons;
    OrvSdpMovieStorage *movies = nullptr;
    Sdp::SerialStorage *serials = nullptr;
    Sdp::SeasonStorage *seasons = nullptr;
    Sdp::PurchaseRecords *records = nullptr;

    bool isPurchased(int contentId) const { return records && records->isContentPurchased(contentId); }

    void releaseSerial(const OrvSdpHoldPurchaseData *q, int serialId)
    {
        if (!serials)
            return;
        const Sdp::Serial serial = serials->serialById(serialId);
        if (!serial.isValid())
            return;
        for (int season : serial.seasonIds()) {
            if (q->isSeasonBlocked(season))
                return;
        }
        heldSerials.removeAll(serial.id());
    }
};

OrvSdpHoldPurchaseData::OrvSdpHoldPurchaseData() : d(new OrvSdpHoldPurchaseDataPrivate) { }

OrvSdpHoldPurchaseData::~OrvSdpHoldPurchaseData() = default;

void OrvSdpHoldPurchaseData::setMovieStorage(OrvSdpMovieStorage *movies)
{
    d->movies = movies;
}

void OrvSdpHoldPurchaseData::setSeasonStorage(Sdp::SeasonStorage *seasons)
{
    d->seasons = seasons;
}

void OrvSdpHoldPurchaseData::setSerialStorage(Sdp::SerialStorage *serials)
{
    d->serials = serials;
}

void OrvSdpHoldPurchaseData::setPurchaseRecords(Sdp::PurchaseRecords *records)
{
    d->records = records;
}

bool OrvSdpHoldPurchaseData::isMovieBlocked(int movieId) const
{
    return d->isPurchased(movieId) || d->heldMovies.contains(movieId);
}

bool OrvSdpHoldPurchaseData::isSeasonBlocked(int seasonId) const
{
    return d->isPurchased(seasonId) || d->heldSeasons.contains(seasonId);
}

bool OrvSdpHoldPurchaseData::isSerialBlocked(int serialId) const
{
    return d->heldSerials.contains(serialId);
}

void OrvSdpHoldPurchaseData::addMovieOnHold(int movieId)
{
    d->heldMovies.append(movieId);
}

void OrvSdpHoldPurchaseData::addSeasonOnHold(int seasonId)
{
    d->heldSeasons.append(seasonId);
}

void OrvSdpHoldPurchaseData::addSerialOnHold(int serialId)
{
    d->heldSerials.append(serialId);
}

QVector<int> OrvSdpHoldPurchaseData::purchasedButAbsentMoviesIds() const
{
    QVector<int> absent;
    if (!d->records || !d->movies)
        return absent;
    for (int id : d->records->purchasedMovieIds()) {
        if (!d->movies->isMovieExist(id))
            absent << id;
    }
    return absent;
}

QVector<int> OrvSdpHoldPurchaseData::purchasedButAbsentSeasonsIds() const
{
    QVector<int> absent;
    if (!d->records || !d->seasons)
        return absent;
    for (int id : d->records->purchasedSeasonIds()) {
        if (!d->seasons->isSeasonExist(id))
            absent << id;
    }
    return absent;
}

QVector<int> OrvSdpHoldPurchaseData::heldButAbsentMoviesIds() const
{
    QVector<int> absent;
    for (int id : std::as_const(d->heldMovies)) {
        if (!d->movies || !d->movies->isMovieExist(id))
            absent << id;
    }
    return absent;
}

QVector<int> OrvSdpHoldPurchaseData::heldButAbsentSeasonsIds() const
{
    QVector<int> absent;
    for (int id : std::as_const(d->heldSeasons)) {
        if (!d->seasons || !d->seasons->isSeasonExist(id))
            absent << id;
    }
    return absent;
}

QVector<int> OrvSdpHoldPurchaseData::heldButAbsentSerialsIds() const
{
    QVector<int> absent;
    for (int id : std::as_const(d->heldSerials)) {
        if (!d->serials || !d->serials->isSerialExist(id))
            absent << id;
    }
    return absent;
}

void OrvSdpHoldPurchaseData::holdSeasonsForPurchasedEpisodes()
{
    if (!d->records || !d->movies)
        return;
    for (int id : d->records->purchasedMovieIds()) {
        const OrvDataStorageItem movie = d->movies->movieById(OrvId(id));
        const int season = OrvSdpMovieHelper::seasonId(movie);
        if (!movie.isEmpty() && season != -1)
            d->heldSeasons.append(season);
    }
}

void OrvSdpHoldPurchaseData::holdSerialsForHeldSeasons()
{
    if (!d->seasons)
        return;
    for (int id : QList<int>(d->heldSeasons)) {
        const Sdp::Season season = d->seasons->seasonById(id);
        if (season.isValid() && season.serialId() != -1)
            d->heldSerials.append(season.serialId());
    }
}

void OrvSdpHoldPurchaseData::holdDependencesForPurchasedSeasons()
{
    if (!d->records || !d->seasons)
        return;
    for (int id : d->records->purchasedSeasonIds()) {
        const Sdp::Season season = d->seasons->seasonById(id);
        if (!season.isValid())
            continue;
        if (season.serialId() != -1)
            d->heldSerials.append(season.serialId());
        d->heldMovies += season.episodeIds();
    }
}

void OrvSdpHoldPurchaseData::update()
{
    clear();
    holdSeasonsForPurchasedEpisodes();
    holdSerialsForHeldSeasons();
    holdDependencesForPurchasedSeasons();
}

void OrvSdpHoldPurchaseData::clear()
{
    d->heldMovies.clear();
    d->heldSerials.clear();
    d->heldSeasons.clear();
}

void OrvSdpHoldPurchaseData::purchasingForMovieIsOver(const OrvDataStorageItem &movie)
{
    if (d->isPurchased(OrvSdpMovieHelper::id(movie)) || !d->seasons)
        return;
    const Sdp::Season season = d->seasons->seasonById(OrvSdpMovieHelper::seasonId(movie));
    if (!season.isValid())
        return;
    for (int episode : season.episodeIds()) {
        if (isMovieBlocked(episode))
            return;
    }
    d->heldSeasons.removeAll(season.id());
    d->releaseSerial(this, season.serialId());
}

void OrvSdpHoldPurchaseData::purchasingForSeasonIsOver(OrvDataStorageItem &season)
{
    const Sdp::Season view(season);
    if (d->isPurchased(view.id()))
        return;
    for (int episode : view.episodeIds())
        d->heldMovies.removeAll(episode);
    d->releaseSerial(this, view.serialId());
}
