#ifndef ZU_VODCATALOGACCESS_H
#define ZU_VODCATALOGACCESS_H

#include <QtCore/QList>
#include <QtCore/QtGlobal>

class OrvDataStorageItem;

namespace Sdp {
class MovieFolders;
}

namespace Zu {

// What the shell asks of the VOD catalogue about its folders: the folder
// the user opened and the operator's movie folders. The catalogue installs
// it through Zu::ApplicationServices; without one no movie lies in a folder.
class VodCatalogAccess
{
public:
    virtual ~VodCatalogAccess() = default;

    // A folder of the catalogue is open on screen.
    virtual bool inOpenedFolder() const = 0;
    virtual bool openedFolderContains(int movieId) const = 0;
    // The open folder's movies as the catalogue lists them.
    virtual QList<OrvDataStorageItem> moviesFromOpenedFolder() const = 0;
    // Not owned; null while the catalogue has none loaded.
    virtual Sdp::MovieFolders *movieFolders() const = 0;

    // What a movie list asks to open a movie group (a folder row) in place
    // and to go back. A catalogue that cannot open folders keeps none open.
    virtual void openFolder(const OrvDataStorageItem &folder) { Q_UNUSED(folder) }
    virtual void closeOpenedFolder() { }
    // The opened folder's id: 0 when none is open (-1 from a catalogue
    // that cannot open folders).
    virtual int openedFolderId() const { return -1; }

    // The movies on the user's watch queue, in list order; a catalogue that
    // keeps no queue lists none.
    virtual QList<OrvDataStorageItem> bookmarkedMovies() const { return {}; }
    // Whether the movie is on the watch queue; puts it there or takes it
    // off, false when nothing changed.
    virtual bool isBookmarked(int movieId) const
    {
        Q_UNUSED(movieId)
        return false;
    }
    virtual bool setBookmarked(const OrvDataStorageItem &movie, bool bookmarked)
    {
        Q_UNUSED(movie)
        Q_UNUSED(bookmarked)
        return false;
    }

    // Announces the awaited premieres released since the program last ran;
    // the shell asks once, a while after the first screen.
    virtual void checkIfExpectedMovieReleasedWhileAppWasOff() { }
};

} // namespace Zu

#endif // ZU_VODCATALOGACCESS_H
