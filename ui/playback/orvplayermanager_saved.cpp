// Where each recording, movie and channel was left, per profile, and the
// channel played last.

#include "playback/orvplayermanager.h"
#include "playback/orvplayermanager_p.h"

#include "account/orvuserprofileengine.h"
#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "core/orvtime.h"
#include "platform/client/orvmediaactionobject.h"

#include <QtCore/QtMath>

namespace {

const char playerManagerChannelKind[] = "CHANNEL";
const char playerManagerMovieKind[] = "VIDEOMOVIE";
// Application seconds between the periodic saves of a playing position.
const unsigned playerManagerPeriodicSaveSecs = 30;

QString playerManagerMediaTypeToString(int type)
{
    if (type >= OrvPlayerManager::TvLive && type <= OrvPlayerManager::PauseLive)
        return QLatin1String(playerManagerChannelKind);
    if (type == OrvPlayerManager::VodMovie)
        return QLatin1String(playerManagerMovieKind);
    return QString();
}

bool playerManagerKeepsMediaPosition(int type)
{
    return type == OrvPlayerManager::TvProgram || type == OrvPlayerManager::NetworkRecording
           || type == OrvPlayerManager::LocalRecording || type == OrvPlayerManager::VodMovie;
}

} // namespace

unsigned OrvPlayerManagerPrivate::absoluteTime(float relative) const
{
    const qint64 time = orv_currentDateTime().toSecsSinceEpoch() + qint64(qRound(relative));
    return time > 0 ? unsigned(time) : 0u;
}

void OrvPlayerManagerPrivate::savePosition(bool stopped, bool flush)
{
    OrvUserProfileEngine *engine = OrvUserProfileEngine::instance();
    if (!engine)
        return;
    Orv::MediaAction action = Orv::Play;
    if (stopped)
        action = Orv::Stop;
    else if (state == OrvPlayerManager::Paused)
        action = Orv::Pause;

    if (playerManagerKeepsMediaPosition(currentMediaType)) {
        // A media that never played keeps the position it had.
        if (knownDuration == 0)
            return;
        unsigned position = lastPosition > 0 ? unsigned(lastPosition) : 0u;
        if (action == Orv::Stop && lastStopReason == Orv::StopReasonEndOfStream) {
            action = Orv::Finished;
            position = 0;
        }
        engine->addMediaAction(currentItem.valueAsString("id"), position, playerManagerMediaTypeToString(currentMediaType),
                               action);
        if (flush)
            engine->flushMediaActions();
        return;
    }
    if (currentMediaType == OrvPlayerManager::PauseLive) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Tv) << "void OrvPlayerManagerPrivate::savePosition(bool, bool)" << "PL" << currentItem.valueAsString("bcid");
        // A stop keeps the last playing or paused position of the channel.
        if (action == Orv::Stop)
            return;
        engine->addMediaAction(currentItem.valueAsString("bcid"), absoluteTime(lastPosition),
                               QLatin1String(playerManagerChannelKind), action);
        if (flush)
            engine->flushMediaActions();
    }
}

void OrvPlayerManagerPrivate::saveTvPosition(const Orv::InternalPlayArgs &args)
{
    OrvUserProfileEngine *engine = OrvUserProfileEngine::instance();
    if (!engine)
        return;
    const QString key = args.item.valueAsString("bcid");
    if (key.isEmpty())
        return;
    if (args.mediaType == OrvPlayerManager::TvLive) {
        // Watched live, the channel forgets its time-shifted position.
        engine->removeMediaActionOnBackend(key, QLatin1String(playerManagerChannelKind));
        return;
    }
    engine->addMediaAction(key, absoluteTime(args.offset), QLatin1String(playerManagerChannelKind),
                           args.pauseAfterStart ? Orv::Pause : Orv::Play);
    engine->flushMediaActions();
}

void OrvPlayerManagerPrivate::savePositionPeriodically()
{
    if (!playerManagerKeepsMediaPosition(currentMediaType))
        return;
    const qint64 now = orv_currentDateTime().toSecsSinceEpoch();
    if (now - qint64(lastPeriodicSave) <= qint64(playerManagerPeriodicSaveSecs))
        return;
    savePosition(false, false);
    lastPeriodicSave = unsigned(qMax<qint64>(0, now));
}

void OrvPlayerManagerPrivate::saveLastChannelData(const OrvDataStorageItem &channel, const QString &url)
{
    const QString id = channel.valueAsString("bcid");
    const QString previous = lastChannelIdText;
    lastChannelIdText = id;
    lastChannelUrlText = url;
    if (id != previous)
        Q_EMIT q->currentChannelSwitched();
}

QString OrvPlayerManager::lastChannelId() const
{
    Q_D(const OrvPlayerManager);
    if (d->lastChannelIdText.isEmpty()) {
        if (const OrvRegistry *registry = OrvRegistry::instance()) {
            const QVariant saved = registry->value(QStringLiteral("lastChannel"));
            if (saved.isValid())
                return saved.toString();
        }
    }
    return d->lastChannelIdText;
}

QString OrvPlayerManager::lastChannelUrl() const
{
    return d_func()->lastChannelUrlText;
}

bool OrvPlayerManager::clearPauseLivePosition(const QString &channelId)
{
    OrvUserProfileEngine *engine = OrvUserProfileEngine::instance();
    if (!engine || channelId.isEmpty() || !engine->hasMediaAction(channelId))
        return false;
    engine->removeMediaAction(channelId, QLatin1String(playerManagerChannelKind));
    // The stop is the channel's: under the kind of a playing file the
    // platform would keep the channel's position.
    engine->addMediaAction(channelId, 0, QLatin1String(playerManagerChannelKind), Orv::Stop);
    return true;
}
