#ifndef ORVABSTRACTDATASTORAGELOADER_H
#define ORVABSTRACTDATASTORAGELOADER_H

#include <QtCore/QObject>

class OrvDataStorage;

// What a storage and its cursors need of the loader that fills the storage.
// The storage loader derives from it (and must not declare dataLoaded()
// again); tests hand in doubles.
class OrvAbstractDataStorageLoader : public QObject
{
    Q_OBJECT
public:
    explicit OrvAbstractDataStorageLoader(QObject *parent = nullptr) : QObject(parent) { }

    // Sets the storage and attaches the loader to it (OrvDataStorage::setLoader).
    virtual void setStorage(OrvDataStorage *storage) = 0;
    // Sets the storage only; the storage does not learn of the loader.
    virtual void setStorageWeak(OrvDataStorage *storage) = 0;
    virtual OrvDataStorage *storage() const = 0;
    // Blocks in a nested event loop until the running load has ended, at
    // most ms milliseconds when ms is positive; at once when none runs.
    virtual void wait(int ms) = 0;

Q_SIGNALS:
    void dataLoaded();
};

#endif // ORVABSTRACTDATASTORAGELOADER_H
