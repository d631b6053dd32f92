#ifndef SDPAWAITEDPREMIERESTRACKER_H
#define SDPAWAITEDPREMIERESTRACKER_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QSet>

namespace Sdp {
namespace Vod {

class BookmarkedMovies;

// Remembers which bookmarked movies were still coming soon (under
// "BookmarkedUnreleasedMovies", so also across a power cycle) and announces
// those released since, once, in one event of class 3 and type 10 on the
// domain event bus. GUI thread only.
class AwaitedPremieresTracker
{
public:
    // Not owned; must outlive the tracker.
    explicit AwaitedPremieresTracker(BookmarkedMovies *bookmarks);

    bool isAwaitingForRelease(const OrvDataStorageItem &movie) const;
    void saveUnreleasedMoviesFromBookmarked();
    void loadBookmarkedButUnreleasedMoviesFromRegistry();
    void checkIfExpectedMovieReleased();
    void checkIfExpectedMovieReleasedAndPersist();
    void checkIfExpectedMovieReleasedWhileAppWasOff();

private:
    BookmarkedMovies *m_bookmarks;
    QSet<int> m_awaitedIds;
};

} // namespace Vod
} // namespace Sdp

#endif // SDPAWAITEDPREMIERESTRACKER_H
