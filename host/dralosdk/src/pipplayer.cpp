#include <dralosdk/pipplayer.h>

#include "hoststate_p.h"
#include "playbacksimulation_p.h"
#include "playerstate_p.h"

namespace DraloSdk {

using namespace Host;

PipPlayer::PipPlayer()
{
    qRegisterMetaType<QMap<QString, QVariant>>("QMap<QString,QVariant>");
}

PipPlayer::~PipPlayer() = default;

PipPlayer *PipPlayer::instance()
{
    // Never destroyed, as the main player.
    static PipPlayer *player = new PipPlayer;
    return player;
}

bool PipPlayer::play(const Player::PlayArgs &args)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("pipPlay(%1)").arg(args.url.toString()));
    playerState().pipPlays.append(args);
    const bool simulated = !state().playerScripted;
    lock.unlock();
    if (simulated)
        PlaybackSimulation::instance(PlaybackSimulation::Pip)->start(args, -1);
    return true;
}

void PipPlayer::stop()
{
    bool simulated = false;
    {
        QMutexLocker lock(&mutex());
        record(QStringLiteral("pipStop()"));
        simulated = !state().playerScripted;
    }
    if (simulated)
        PlaybackSimulation::instance(PlaybackSimulation::Pip)->stop();
}

bool PipPlayer::setWindow(const QRect &rect)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("pipSetWindow(%1,%2 %3x%4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()));
    playerState().pipWindow = rect;
    return true;
}

QRect PipPlayer::window() const
{
    QMutexLocker lock(&mutex());
    return playerState().pipWindow;
}

} // namespace DraloSdk
