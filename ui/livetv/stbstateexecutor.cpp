#include "livetv/stbstateexecutor.h"

#include "livetv/sdpscheduleentry.h"
#include "livetv/sdpschedulereader.h"
#include "livetv/sdpschedulescheduler.h"
#include "livetv/stbstateservices.h"
#include "core/orvapplication.h"
#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/sdpbackendgateway.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QUrl>

namespace Zu {
namespace Schedule {

namespace {

const char kTag[] = "STB_STATE_EXECUTOR:";
const int kRetryIntervalMs = 60000;
const int kMaxAttempts = 10;
const int kPlayerPlaying = 2;
const char *const kPlayableSchemes[] = {"http", "https", "rtsp", "udp"};

// Platform text decides what plays: never a local file or another scheme.
bool isPlayableAddress(const QString &address)
{
    const QUrl url(address);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    for (const char *allowed : kPlayableSchemes) {
        if (scheme == QLatin1String(allowed))
            return true;
    }
    return false;
}

} // namespace

// Receives one schedule load. It owns the vector the reader fills, so a
// load that outlives the executor, or that a newer load superseded, hands
// over nothing and frees what it read.
class ScheduleLoad : public Orv::AsyncTaskResult::Listener
{
public:
    ScheduleLoad(StbStateExecutor *executor, int generation) : executor(executor), generation(generation) { }
    ~ScheduleLoad() override { qDeleteAll(entries); }
    void onReady(Orv::AsyncTaskResult *result) override;

    QPointer<StbStateExecutor> executor;
    int generation;
    QVector<Sdp::Schedule::Entry *> entries;
};

class StbStateExecutorPrivate
{
public:
    StbStateExecutor *q;
    OrvStb *stb;
    QPointer<OrvSDP> client;
    Sdp::Schedule::Scheduler *scheduler;
    QTimer retryTimer;
    int attempts = 0;
    const Sdp::Schedule::StbState *playbackState = nullptr;
    QPointer<StbStateServices> connectedServices;
    int generation = 0;
    ScheduleLoad *handing = nullptr;

    StbStateExecutorPrivate(StbStateExecutor *q, OrvStb *stb, OrvSDP *client)
        : q(q)
        , stb(stb)
        , client(client)
        , scheduler(new Sdp::Schedule::Scheduler(q))
    { }

    void disconnectPlayer()
    {
        if (connectedServices)
            QObject::disconnect(connectedServices, &StbStateServices::playerStateChanged, q,
                                &StbStateExecutor::onPlayerStateChanged);
        connectedServices = nullptr;
    }
    void connectPlayer(StbStateServices *services)
    {
        disconnectPlayer();
        if (!services)
            return;
        QObject::connect(services, &StbStateServices::playerStateChanged, q, &StbStateExecutor::onPlayerStateChanged);
        connectedServices = services;
    }
};

void ScheduleLoad::onReady(Orv::AsyncTaskResult *result)
{
    if (!executor || generation != executor->d->generation)
        return;
    executor->d->handing = this;
    executor->onReady(result);
    executor->d->handing = nullptr;
}

StbStateExecutor::StbStateExecutor(OrvStb *stb, OrvSDP *client, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<StbStateExecutorPrivate>(this, stb, client))
{
    d->retryTimer.setInterval(kRetryIntervalMs);
    d->retryTimer.setSingleShot(false);
    connect(&d->retryTimer, &QTimer::timeout, this, &StbStateExecutor::onTryPlayback);
    connect(d->scheduler, &Sdp::Schedule::Scheduler::entryChanged, this, &StbStateExecutor::onEntryChanged);
    connect(d->scheduler, &Sdp::Schedule::Scheduler::stbStateChanged, this, &StbStateExecutor::onStbStateChanged);
}

StbStateExecutor::~StbStateExecutor()
{
    // The scheduler announces its end when deleted; nobody acts on it now.
    disconnect(d->scheduler, nullptr, this, nullptr);
    d->disconnectPlayer();
}

void StbStateExecutor::reloadAndRestartIfInAccountGroup()
{
    if (!d->client)
        return;
    OrvSDPAccount &account = d->client->account();
    if (!account.inAccountGroup()) {
        // Ends the current state and entry, so that the remote control,
        // stand-by and playback are given back.
        ++d->generation;
        d->scheduler->setScheduleAndRestart({});
        return;
    }
    Sdp::BackendGateway *gateway = d->client->gateway();
    if (!gateway)
        return;
    auto *load = new ScheduleLoad(this, ++d->generation);
    Orv::AsyncTaskResult *result =
        gateway->loadStbStateSchedule(account.accountGroupId(), new Sdp::Schedule::ScheduleReader(&load->entries));
    if (result)
        result->ownListener(load);
    else
        delete load;
}

void StbStateExecutor::onReady(Orv::AsyncTaskResult *result)
{
    if (!result)
        return;
    if (result->hasError()) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core)
            << kTag << "Error of schedule loading" << result->errorCode() << QStringLiteral("\"%1\"").arg(result->errorString());
        return;
    }
    QVector<Sdp::Schedule::Entry *> entries;
    if (d->handing)
        entries.swap(d->handing->entries);
    d->scheduler->setScheduleAndRestart(entries);
}

void StbStateExecutor::notifyVodPlaybackStopped(int movieId)
{
    d->scheduler->notifyVodPlaybackStopped(movieId);
}

void StbStateExecutor::notifyMediaUrlPlaybackStopped(const QString &url)
{
    d->scheduler->notifyMediaUrlPlaybackStopped(url);
}

bool StbStateExecutor::isStbInStandBy() const
{
    return d->stb && d->stb->powerState() == OrvStb::Standby;
}

void StbStateExecutor::onEntryChanged(Sdp::Schedule::Entry *current, Sdp::Schedule::Entry *)
{
    OrvApplication *application = OrvApplication::instance();
    if (!application)
        return;
    if (current && current->isRcuBlocked())
        application->suspendRCU();
    else
        application->resumeRCU();
}

void StbStateExecutor::onStbStateChanged(const Sdp::Schedule::StbState *current, const Sdp::Schedule::StbState *previous)
{
    d->disconnectPlayer();
    d->retryTimer.stop();
    d->playbackState = nullptr;
    if (!current) {
        if (previous)
            cleanupAfterPreviousState(previous);
        return;
    }
    StbStateServices *services = StbStateServices::instance();
    if (!services)
        return;
    if (current->isStandBy() && !isStbInStandBy())
        services->enterStandBy(OrvStb::ReasonSchedule);
    if (!current->isStandBy() && isStbInStandBy())
        services->leaveStandBy(OrvStb::ReasonSchedule);
    if (current->isNoSignal() && !services->isPlayerStopped())
        services->stopVideoPlayback();
    if (!current->isPlayback())
        return;
    d->attempts = 0;
    d->retryTimer.start();
    d->playbackState = current;
    d->connectPlayer(services);
    startPlayback();
}

void StbStateExecutor::cleanupAfterPreviousState(const Sdp::Schedule::StbState *previous)
{
    StbStateServices *services = StbStateServices::instance();
    if (!previous || !services)
        return;
    if (previous->isStandBy() && isStbInStandBy())
        services->leaveStandBy(OrvStb::ReasonSchedule);
    if (previous->isPlayback() && !services->isPlayerStopped())
        services->stopVideoPlayback();
}

void StbStateExecutor::startPlayback()
{
    StbStateServices *services = StbStateServices::instance();
    const Sdp::Schedule::StbState *state = d->playbackState;
    if (!state || !services)
        return;
    switch (state->type()) {
    case Sdp::Schedule::StbState::VodPlayback: {
        const OrvDataStorageItem movie = services->movie(OrvId(state->contentId()));
        if (movie.isEmpty()) {
            OrvLogMessage(OrvLog::Info, OrvLog::Core) << kTag << "Movie" << state->contentId() << "not found when trying to play";
            return;
        }
        services->playEvenIfNotPurchased(movie);
        services->setPlayLastChannelAfterStop(false);
        return;
    }
    case Sdp::Schedule::StbState::MediaUrlPlayback: {
        const QByteArray bytes = state->mediaUrl();
        const QString address = QString::fromUtf8(bytes.constData(), qstrnlen(bytes.constData(), size_t(bytes.size())));
        if (!isPlayableAddress(address)) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Core) << kTag << "refused media address" << address;
            d->retryTimer.stop();
            return;
        }
        if (services->playMediaUrl(address))
            services->setPlayLastChannelAfterStop(false);
        return;
    }
    case Sdp::Schedule::StbState::TvChannelPlayback: services->playChannelById(state->contentId()); return;
    default: return;
    }
}

Sdp::Schedule::Scheduler *StbStateExecutor::scheduler() const
{
    return d->scheduler;
}

bool StbStateExecutor::isRetryTimerActive() const
{
    return d->retryTimer.isActive();
}

int StbStateExecutor::attempts() const
{
    return d->attempts;
}

void StbStateExecutor::onTryPlayback()
{
    ++d->attempts;
    if (d->attempts < kMaxAttempts)
        startPlayback();
    else
        d->retryTimer.stop();
}

void StbStateExecutor::onPlayerStateChanged(int state)
{
    if (state == kPlayerPlaying)
        d->retryTimer.stop();
}

} // namespace Schedule
} // namespace Zu

#include "moc_stbstateexecutor.cpp"
