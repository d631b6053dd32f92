#ifndef ORVBTVMODELSOURCE_H
#define ORVBTVMODELSOURCE_H

#include "core/orvid.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QObject>

// What the list models ask of the broadcast-TV module. The module implements
// it once built; instance() is null until the program installs one, and the
// models treat a null source as an empty guide.
class OrvBtvModelSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    static OrvBtvModelSource *instance();
    // Not owned; null clears it.
    static void setInstance(OrvBtvModelSource *source);

    // The programme running now on the channel; an empty record when unknown.
    virtual OrvDataStorageItem currentProgramForChannel(OrvId channelId) const = 0;

Q_SIGNALS:
    void dataUpdated();
};

#endif // ORVBTVMODELSOURCE_H
