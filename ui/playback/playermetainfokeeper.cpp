#include "playback/playermetainfokeeper.h"

#include "core/orvregistry.h"
#include "playback/orvplaybacktimersource.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QObject>
#include <QtCore/QString>

namespace Zu {

class PlayerMetaInfoKeeperPrivate
{
public:
    OrvId current{0};
    OrvId previous{0};
    // The channel to write once it has settled; 0 when nothing waits.
    OrvId pending{0};
    // Owns the timer and the connections.
    QObject anchor;
    OrvPlaybackTimer *settle = nullptr;

    void write()
    {
        settle->stop();
        if (pending.value() == 0)
            return;
        const OrvId id = pending;
        pending = OrvId(0);
        if (OrvRegistry *registry = OrvRegistry::instance()) {
            registry->setValue(QStringLiteral("lastChannel"), id.toInt(), OrvRegistry::Persistent);
            registry->flush();
        }
    }
};

PlayerMetaInfoKeeper::PlayerMetaInfoKeeper(OrvPlaybackTimerSource *timers) : d(new PlayerMetaInfoKeeperPrivate)
{
    OrvPlaybackTimerSource *source = timers ? timers : OrvPlaybackTimerSource::qtTimers();
    d->settle = source->createTimer(&d->anchor);
    d->settle->setObjectName(QStringLiteral("lastChannelSettle"));
    d->settle->setSingleShot(true);
    d->settle->setInterval(LastChannelSettleMs);
    PlayerMetaInfoKeeperPrivate *p = d.get();
    QObject::connect(d->settle, &OrvPlaybackTimer::timeout, &d->anchor, [p] { p->write(); });
    if (QCoreApplication *app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, &d->anchor, [p] { p->write(); });
}

PlayerMetaInfoKeeper::~PlayerMetaInfoKeeper()
{
    d->write();
}

void PlayerMetaInfoKeeper::saveCurrentChannel(OrvId id)
{
    if (id == d->current)
        return;
    d->previous = d->current;
    d->current = id;
    if (id.value() == 0)
        return;
    // Restarted at every change: only a channel that stays gets written.
    d->pending = id;
    d->settle->start();
}

void PlayerMetaInfoKeeper::clearCurrentChannel()
{
    saveCurrentChannel(OrvId(0));
}

OrvId PlayerMetaInfoKeeper::currentChannelId() const
{
    return d->current;
}

OrvId PlayerMetaInfoKeeper::previousChannelId() const
{
    return d->previous;
}

void PlayerMetaInfoKeeper::flushPendingChannel()
{
    d->write();
}

} // namespace Zu
