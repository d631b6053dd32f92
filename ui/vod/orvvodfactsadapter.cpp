#include "vod/orvvodfactsadapter.h"

#include "infrastructure/storage/orvdatastorageitem.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/orvserialhierarchy.h"

OrvVodFactsAdapter::OrvVodFactsAdapter(OrvSDPVodModule *module) : m_module(module) { }

OrvVodFactsAdapter::~OrvVodFactsAdapter()
{
    if (instance() == this)
        setInstance(nullptr);
}

bool OrvVodFactsAdapter::serialForEpisode(const OrvDataStorageItem &episode, Serial *serial) const
{
    if (!m_module || !serial)
        return false;
    const Sdp::Serial found = m_module->serialHierarchy()->serialForEpisode(episode);
    if (!found.isValid())
        return false;
    serial->id = found.id();
    serial->hiddenFromMain = found.isHiddenFromMain();
    const QVector<int> genres = found.genreIds();
    serial->firstGenreId = genres.isEmpty() ? -1 : genres.first();
    return true;
}

bool OrvVodFactsAdapter::availableThroughSubscription(const OrvDataStorageItem &movie) const
{
    // The module marks the movies of the available subscriptions on every
    // data update.
    return movie.valueAsInt("abonementMask", 0) != 0;
}

int OrvVodFactsAdapter::movieId(const OrvDataStorageItem &movie) const
{
    return OrvSdpMovieHelper::id(movie);
}

QList<int> OrvVodFactsAdapter::genreIds(const OrvDataStorageItem &movie) const
{
    const QVector<int> ids = OrvSdpMovieHelper::genreIds(movie);
    return QList<int>(ids.cbegin(), ids.cend());
}
