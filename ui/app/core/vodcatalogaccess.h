#ifndef ZU_VODCATALOGACCESS_H
#define ZU_VODCATALOGACCESS_H

#include <QtCore/QList>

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
};

} // namespace Zu

#endif // ZU_VODCATALOGACCESS_H
