#include "toolkit/orvanimationlock.h"

#include "toolkit/orvimagestorage.h"

#include <QtCore/QList>
#include <QtCore/QPointer>

struct OrvAnimationLock::Private
{
    struct Handler
    {
        QPointer<QObject> context;
        std::function<void()> call;
    };
    bool locked = false;
    QList<Handler> handlers;
};

OrvAnimationLock::OrvAnimationLock(QObject *parent) : QObject(parent), d(new Private)
{ }

OrvAnimationLock::~OrvAnimationLock() = default;

OrvAnimationLock *OrvAnimationLock::instance()
{
    static OrvAnimationLock *lock = new OrvAnimationLock;
    return lock;
}

void OrvAnimationLock::lock()
{
    d->locked = true;
    OrvImageStorage::instance()->abortPendingRequests();
    d->handlers.erase(
        std::remove_if(d->handlers.begin(), d->handlers.end(), [](const Private::Handler &h) { return h.context.isNull(); }),
        d->handlers.end());
    const QList<Private::Handler> handlers = d->handlers;
    for (const Private::Handler &handler : handlers) {
        if (handler.context)
            handler.call();
    }
    Q_EMIT locked();
}

void OrvAnimationLock::unlock()
{
    d->locked = false;
}

bool OrvAnimationLock::isLocked() const
{
    return d->locked;
}

void OrvAnimationLock::addAbortHandler(QObject *context, const std::function<void()> &handler)
{
    if (context && handler)
        d->handlers.append(Private::Handler{context, handler});
}

#include "moc_orvanimationlock.cpp"
