#include "vod/sdpmovieroulette.h"

#include "account/orvuserprofileengine.h"
#include "infrastructure/helpers/orvrandom.h"
#include "models/orvmoviefilter.h"
#include "vod/orvmoviematching.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/orvserialhierarchy.h"

#include <algorithm>

namespace Sdp {
namespace Vod {

MovieRoulette::MovieRoulette(OrvSdpMovieStorage *storage, Orv::SerialHierarchy *hierarchy, OrvUserProfileEngine *profiles)
    : m_profiles(profiles), m_storage(storage), m_hierarchy(hierarchy)
{ }

void MovieRoulette::setFilterType(FilterType type)
{
    m_filterType = type;
}

void MovieRoulette::setGenres(const QList<int> &genres)
{
    m_genres = genres;
}

void MovieRoulette::setExcludedGenreId(int genreId)
{
    m_excludedGenreId = genreId;
}

void MovieRoulette::resetFilter()
{
    m_filterType = FilmsAndEpisodes;
    m_genres.clear();
}

bool MovieRoulette::filterByGenres(const OrvDataStorageItem &movie) const
{
    const QVector<int> genres = OrvSdpMovieHelper::genreIds(movie);
    if (m_excludedGenreId != -1 && genres.contains(m_excludedGenreId))
        return false;
    if (m_genres.isEmpty())
        return true;
    for (int genre : genres) {
        if (m_genres.contains(genre))
            return true;
    }
    return false;
}

QList<OrvDataStorageItem> MovieRoulette::films() const
{
    QList<OrvDataStorageItem> result;
    if (!m_storage)
        return result;
    Orv::MovieFilter filter;
    filter.erotic = 0;
    filter.bundleSwitch = 0;
    filter.accessLevelLimit = m_profiles ? m_profiles->maxAccessLevelOrderOfCurrentProfile() : -1;
    filter.saveCurrentTime();
    for (auto it = m_storage->constBegin(); it != m_storage->constEnd(); ++it) {
        if (filterByGenres(*it) && Orv::matches(filter, *it))
            result << *it;
    }
    return result;
}

QList<OrvDataStorageItem> MovieRoulette::episodes() const
{
    return m_hierarchy ? m_hierarchy->firstEpisodesOfAllSerials() : QList<OrvDataStorageItem>();
}

void MovieRoulette::updateMovies()
{
    m_movies.clear();
    switch (m_filterType) {
    case Films: m_movies = films(); break;
    case Episodes: m_movies = episodes(); break;
    case FilmsAndEpisodes: m_movies = films() + episodes(); break;
    default: return;
    }
    // The storage's hash order changes from run to run: the shuffle starts
    // from the ids' order, so one seed draws one roulette.
    std::stable_sort(m_movies.begin(), m_movies.end(), [](const OrvDataStorageItem &a, const OrvDataStorageItem &b) {
        return OrvSdpMovieHelper::id(a) < OrvSdpMovieHelper::id(b);
    });
    Helpers::shuffle(&m_movies);
}

QList<OrvDataStorageItem> MovieRoulette::movies() const
{
    return m_movies;
}

} // namespace Vod
} // namespace Sdp
