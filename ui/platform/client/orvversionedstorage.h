#ifndef ORVVERSIONEDSTORAGE_H
#define ORVVERSIONEDSTORAGE_H

#include <QtCore/QSet>

namespace Orv {

// A storage that can reload whole packages itself when a delta asks for it.
class IVersionedStorage
{
public:
    virtual ~IVersionedStorage() = default;
    // True when the storage has taken over the reload of those packages.
    virtual bool reloadDataBundles(const QSet<int> &packageIds) = 0;
};

} // namespace Orv

#endif // ORVVERSIONEDSTORAGE_H
