#include "orvdirectfbinputsource.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

#include <directfb.h>

struct OrvDirectFbInputSource::Private
{
    IDirectFB *dfb = nullptr;
    IDirectFBEventBuffer *buffer = nullptr;
    QMutex mutex; // guards buffer against wakeUp from another thread
};

OrvDirectFbInputSource::OrvDirectFbInputSource() : d(new Private)
{ }

OrvDirectFbInputSource::~OrvDirectFbInputSource()
{
    close();
}

bool OrvDirectFbInputSource::open(QString *error)
{
    close();
    DFBResult result = DirectFBInit(nullptr, nullptr);
    if (result == DFB_OK)
        result = DirectFBCreate(&d->dfb);
    if (result != DFB_OK) {
        d->dfb = nullptr;
        if (error)
            *error = QString::fromLatin1(DirectFBErrorString(result));
        return false;
    }
    IDirectFBEventBuffer *buffer = nullptr;
    result = d->dfb->CreateInputEventBuffer(d->dfb, DICAPS_KEYS, DFB_TRUE, &buffer);
    if (result != DFB_OK) {
        if (error)
            *error = QString::fromLatin1(DirectFBErrorString(result));
        close();
        return false;
    }
    QMutexLocker locker(&d->mutex);
    d->buffer = buffer;
    return true;
}

OrvRcuInputSource::WaitResult OrvDirectFbInputSource::waitForEvent(OrvRcuInputEvent *event)
{
    IDirectFBEventBuffer *buffer = d->buffer; // only close() changes it, in this thread
    if (!buffer)
        return Failed;
    const DFBResult result = buffer->WaitForEvent(buffer);
    if (result == DFB_INTERRUPTED)
        return Interrupted;
    if (result != DFB_OK)
        return Failed;
    DFBEvent dfbEvent;
    if (buffer->GetEvent(buffer, &dfbEvent) != DFB_OK || dfbEvent.clazz != DFEC_INPUT)
        return Interrupted;
    const DFBInputEvent &input = dfbEvent.input;
    event->type = input.type == DIET_KEYPRESS     ? OrvRcuInputEvent::KeyPress
                  : input.type == DIET_KEYRELEASE ? OrvRcuInputEvent::KeyRelease
                                                  : 0;
    event->flags = quint32(input.flags);
    event->keyCode = quint32(input.key_code);
    return GotEvent;
}

void OrvDirectFbInputSource::wakeUp()
{
    QMutexLocker locker(&d->mutex);
    if (d->buffer)
        d->buffer->WakeUp(d->buffer);
}

void OrvDirectFbInputSource::close()
{
    {
        QMutexLocker locker(&d->mutex);
        if (d->buffer) {
            d->buffer->Release(d->buffer);
            d->buffer = nullptr;
        }
    }
    if (d->dfb) {
        d->dfb->Release(d->dfb);
        d->dfb = nullptr;
    }
}
