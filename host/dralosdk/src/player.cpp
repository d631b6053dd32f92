#include <dralosdk/player.h>

#include "hoststate_p.h"

#include <atomic>

namespace DraloSdk {

using namespace Host;

struct Player::Private
{
    std::atomic<unsigned long> pushes{0};
};

Player::Player() : d(new Private)
{ }

Player::~Player()
{
    delete d;
}

Player *Player::instance()
{
    static Player player;
    return &player;
}

void Player::pushStatistics()
{
    d->pushes.fetch_add(1);
}

unsigned long Player::pushCount() const
{
    return d->pushes.load();
}

void Player::downmixAudio(bool enable)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("downmixAudio(%1)").arg(enable ? QStringLiteral("true") : QStringLiteral("false")));
    state().downmix = enable;
}

bool Player::isAudioDownmixed() const
{
    QMutexLocker lock(&mutex());
    return state().downmix;
}

void Player::setTranscodeDDPtoDDMode(int mode)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("setTranscodeDDPtoDDMode(%1)").arg(mode));
    state().transcodeMode = mode;
}

QSet<int> Player::supportedAudioStreams() const
{
    QMutexLocker lock(&mutex());
    return state().audioStreams;
}

void Player::setCacheDirectory(const QString &path, qint64 size, qint8 level, qint64 reserved)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("setCacheDirectory(%1,%2,%3,%4)").arg(path).arg(size).arg(int(level)).arg(reserved));
}

} // namespace DraloSdk
