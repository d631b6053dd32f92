#ifndef SDPVODMOVIESORTING_H
#define SDPVODMOVIESORTING_H

#include "vod/sdpvodsortorder.h"

#include <QtCore/QList>
#include <QtCore/QString>

class OrvDataStorageItem;

namespace Sdp {

class MovieFolders;

namespace Vod {

// Comparators and sorts of movie rows by SortOrder. The two comparators
// that switch keys pair by pair (orderNumberOrNameLess, nameAndOrderLess)
// are no strict weak orderings over mixed lists; sortMovies sorts those
// orders by a key that gives the same order wherever they are consistent.
class MovieSorting
{
public:
    static bool nameLess(const OrvDataStorageItem &a, const OrvDataStorageItem &b);
    static bool ratingGreater(const OrvDataStorageItem &a, const OrvDataStorageItem &b);
    static bool startDateGreater(const OrvDataStorageItem &a, const OrvDataStorageItem &b);
    static bool orderNumberLess(const OrvDataStorageItem &a, const OrvDataStorageItem &b);
    static bool orderNumberOrNameLess(const OrvDataStorageItem &a, const OrvDataStorageItem &b);
    static bool nameAndOrderLess(const OrvDataStorageItem &a, const OrvDataStorageItem &b);
    static bool naturalCompareForEpisodeNames(const OrvDataStorageItem &a, const OrvDataStorageItem &b);

    // Negative, zero or positive: digit runs (of any script) compare by
    // value, then by length ("7" before "007"), letters without regard to
    // case.
    static int naturalCompare(const QString &a, const QString &b);

    static void sortMovies(QList<OrvDataStorageItem> *movies, int sortOrder);
    static void specialSortIfNeeded(QList<OrvDataStorageItem> *movies, int sortOrder);

    // Not owned; null until the VOD catalogue sets it.
    static void setMovieFolders(MovieFolders *folders);
    static MovieFolders *movieFolders();
};

} // namespace Vod
} // namespace Sdp

#endif // SDPVODMOVIESORTING_H
