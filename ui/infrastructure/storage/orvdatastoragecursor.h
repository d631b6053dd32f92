#ifndef ORVDATASTORAGECURSOR_H
#define ORVDATASTORAGECURSOR_H

#include <QtCore/QObject>
#include <QtCore/QScopedPointer>
#include <QtCore/QString>

class OrvAbstractDataStorageLoader;
class OrvDataStorage;
class OrvDataStorageCursorPrivate;
class OrvDataStorageItem;

// The ids of one selection of a storage, read record by record.
class OrvDataStorageCursor : public QObject
{
    Q_OBJECT
public:
    explicit OrvDataStorageCursor(OrvDataStorage *storage);
    ~OrvDataStorageCursor() override;

    void select(const QString &query);
    int size() const;
    OrvDataStorageItem at(int position) const;
    OrvDataStorage *storage() const;
    OrvAbstractDataStorageLoader *loader() const;
    // Waits up to 50 s for a running load of the storage to end.
    void wait();

Q_SIGNALS:
    void dataLoaded();

private:
    QScopedPointer<OrvDataStorageCursorPrivate> d;
};

#endif // ORVDATASTORAGECURSOR_H
