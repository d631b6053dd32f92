#ifndef SDPVODMOVIEFOLDERFILTER_H
#define SDPVODMOVIEFOLDERFILTER_H

#include <QtCore/QList>

class OrvDataStorageItem;

namespace Sdp {

class MovieFolder;
class MovieFolders;

namespace Vod {

// Folds the members of each folder in a list of movie rows into one
// made-up row named "folder", at the place of the folder's first member,
// carrying the members' ids ("childIds"), their number ("child_count") and
// the latest time one of them counts as new ("hasNewsUntil").
class MovieFolderFilter
{
public:
    // The folder set used by every filter; null (the start value) folds
    // nothing.
    static void setMovieFolders(MovieFolders *folders);
    static MovieFolders *movieFolders();

    static QList<OrvDataStorageItem> filter(const QList<OrvDataStorageItem> &movies);
    // The folder's row without the three counting fields.
    static OrvDataStorageItem fakeMovieFromFolder(const MovieFolder *folder);
};

} // namespace Vod
} // namespace Sdp

#endif // SDPVODMOVIEFOLDERFILTER_H
