#ifndef SDPMOVIEROULETTE_H
#define SDPMOVIEROULETTE_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QList>

class OrvSdpMovieStorage;
class OrvUserProfileEngine;

namespace Orv {
class SerialHierarchy;
}

namespace Sdp {
namespace Vod {

// The movie roulette's candidates in random order: films of the catalogue
// (optionally of some genres), first episodes of every serial, or both.
// The candidates change only on updateMovies(). GUI thread only.
class MovieRoulette
{
public:
    // Values come from the configuration: a fixed underlying type keeps
    // unknown ones (which select nothing) well defined.
    enum FilterType : int {
        Films = 0,
        Episodes = 1,
        FilmsAndEpisodes = 2
    };

    // None owned; all must outlive the roulette. A null profile engine sets
    // no access level limit.
    MovieRoulette(OrvSdpMovieStorage *storage, Orv::SerialHierarchy *hierarchy, OrvUserProfileEngine *profiles);

    void setFilterType(FilterType type);
    void setGenres(const QList<int> &genres);
    // -1: none.
    void setExcludedGenreId(int genreId);
    // Films and episodes, any genre; the excluded genre stays.
    void resetFilter();

    bool filterByGenres(const OrvDataStorageItem &movie) const;
    QList<OrvDataStorageItem> films() const;
    QList<OrvDataStorageItem> episodes() const;
    void updateMovies();
    QList<OrvDataStorageItem> movies() const;

private:
    FilterType m_filterType = FilmsAndEpisodes;
    QList<int> m_genres;
    int m_excludedGenreId = -1;
    QList<OrvDataStorageItem> m_movies;
    OrvUserProfileEngine *m_profiles;
    OrvSdpMovieStorage *m_storage;
    Orv::SerialHierarchy *m_hierarchy;
};

} // namespace Vod
} // namespace Sdp

#endif // SDPMOVIEROULETTE_H
