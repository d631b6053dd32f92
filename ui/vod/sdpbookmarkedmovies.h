#ifndef SDPBOOKMARKEDMOVIES_H
#define SDPBOOKMARKEDMOVIES_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "vod/orvsdpvodmoduleevent.h"

#include <QtCore/QChar>
#include <QtCore/QList>
#include <QtCore/QString>

class OrvSdpMovieStorage;

namespace Orv {
class MovieFilter;
}

namespace Sdp {
namespace Vod {

// The "id" of each row as text, each followed by the separator.
QString serializeItemIDs(const QList<OrvDataStorageItem> &items, QChar separator);
// Stores the rows' ids, each followed by ",", under the key in the
// persistent domain, and flushes the registry.
void saveItemIdsToRegistry(const QString &key, const QList<OrvDataStorageItem> &items);
// The decimal ids between "," separators of a stored text; other parts are
// skipped.
QList<int> parseItemIds(const QString &text);

// The movies the user put on hold, kept under "HoldContent" across
// restarts; each change is announced on the domain event bus (class 3,
// type 1 added, 2 removed or cleared). The list shows the bookmarked movies
// the catalogue holds now; ids of movies not loaded at the moment stay
// stored, in their place, so that a save does not lose them. GUI thread
// only.
class BookmarkedMovies
{
public:
    // Not owned; must outlive the bookmarks.
    explicit BookmarkedMovies(OrvSdpMovieStorage *storage);

    QList<OrvDataStorageItem> movies() const;
    QList<OrvDataStorageItem> movies(const Orv::MovieFilter &filter) const;
    // accessLevelOrder: the highest access level order allowed, -1 for any.
    QList<OrvDataStorageItem> moviesWithNoErotic(int accessLevelOrder) const;
    bool isBookmarked(int movieId) const;
    bool add(const OrvDataStorageItem &movie);
    bool remove(const OrvDataStorageItem &movie);
    void clear();
    // Rebuilds the list from the registry and the movies loaded now.
    void update();
    void onHeldMoviesChanged(OrvSDPVodModuleEvent::Type type);

private:
    OrvSdpMovieStorage *m_storage;
    QList<OrvDataStorageItem> m_movies;
    // Every bookmarked id in the stored order, loaded or not.
    QList<int> m_ids;
};

} // namespace Vod
} // namespace Sdp

#endif // SDPBOOKMARKEDMOVIES_H
