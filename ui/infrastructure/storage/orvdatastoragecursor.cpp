#include "infrastructure/storage/orvdatastoragecursor.h"

#include "infrastructure/storage/orvabstractdatastorageloader.h"
#include "infrastructure/storage/orvdatastorage.h"

#include <QtCore/QList>
#include <QtCore/QPointer>

class OrvDataStorageCursorPrivate
{
public:
    QPointer<OrvDataStorage> storage;
    QList<int> ids;
};

OrvDataStorageCursor::OrvDataStorageCursor(OrvDataStorage *storage) : QObject(storage), d(new OrvDataStorageCursorPrivate)
{
    d->storage = storage;
    if (OrvAbstractDataStorageLoader *l = loader())
        connect(l, &OrvAbstractDataStorageLoader::dataLoaded, this, &OrvDataStorageCursor::dataLoaded);
}

OrvDataStorageCursor::~OrvDataStorageCursor() = default;

void OrvDataStorageCursor::select(const QString &query)
{
    d->ids = d->storage ? d->storage->select(query, QList<QVariant>()) : QList<int>();
}

int OrvDataStorageCursor::size() const
{
    return int(d->ids.size());
}

OrvDataStorageItem OrvDataStorageCursor::at(int position) const
{
    if (!d->storage || position < 0 || position >= d->ids.size())
        return OrvDataStorageItem::Null;
    return d->storage->data(d->ids.at(position));
}

OrvDataStorage *OrvDataStorageCursor::storage() const
{
    return d->storage;
}

OrvAbstractDataStorageLoader *OrvDataStorageCursor::loader() const
{
    return d->storage ? d->storage->loader() : nullptr;
}

void OrvDataStorageCursor::wait()
{
    if (OrvAbstractDataStorageLoader *l = loader())
        l->wait(50000);
}

#include "moc_orvdatastoragecursor.cpp"
