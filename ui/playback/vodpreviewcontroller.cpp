#include "playback/vodpreviewcontroller.h"

#include "app/core/applicationcontext.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "playback/orvplayermanager.h"
#include "playback/playbackfields_p.h"
#include "toolkit/orvpauseabletimer.h"
#include "vod/orvsdpmoviehelper.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

#include <limits>

namespace {

const QString VodPreviewNoticeId = QStringLiteral("vodPurchase");

int vodPreviewMinutes(const char *key, int fallback)
{
    const OrvConfig *config = OrvConfig::instance();
    if (!config)
        return fallback;
    bool ok = false;
    const int minutes = config->value(QStringLiteral("Server"), QString::fromLatin1(key), fallback).toInt(&ok);
    // Whole seconds must still fit an int.
    return ok && minutes >= 0 ? qMin(minutes, std::numeric_limits<int>::max() / 60) : fallback;
}

QString vodPreviewTr(const char *text)
{
    return QCoreApplication::translate("Zu::VodPreviewController", text);
}

} // namespace

namespace Zu {

class VodPreviewControllerPrivate
{
public:
    QPointer<OrvPlayerManager> player;
    int movieId = -1;
    OrvPauseableTimer *timer = nullptr;
    OrvCallback callback;

    bool trialPlays() const
    {
        return player && player->currentMediaType() == OrvPlayerManager::VodMovie;
    }
    // Ends the trial, if any, with the answer; the notice goes in any case.
    void finish(bool approved)
    {
        if (OrvNotificationEngine *engine = OrvNotificationEngine::instance())
            engine->remove(VodPreviewNoticeId);
        const OrvCallback answer = callback;
        const int endedMovieId = movieId;
        movieId = -1;
        timer->stop();
        callback = OrvCallback();
        // Told after the trial is over, so the answer may start the next one.
        if (answer.isValid())
            answer.invoke(Q_ARG(bool, approved), Q_ARG(int, endedMovieId));
    }
};

VodPreviewController::VodPreviewController(ApplicationContext *context, OrvPlayerManager *player)
    : d(new VodPreviewControllerPrivate)
{
    d->player = player ? player : (context ? context->playerManager() : nullptr);
    d->timer = new OrvPauseableTimer(this);
    d->timer->setObjectName(QStringLiteral("vodPreviewTimer"));
    connect(d->timer, &OrvPauseableTimer::timeout, this, &VodPreviewController::approvePreviewNow);
}

VodPreviewController::~VodPreviewController() = default;

int VodPreviewController::previewDuration(const OrvDataStorageItem &movie, bool isFree)
{
    if (isFree)
        return vodPreviewMinutes("vodFreePreviewDuration", 5) * 60;
    if (OrvSdpMovieHelper::duration(movie) < SmallMovieSeconds)
        return vodPreviewMinutes("vodSmallPreviewDuration", 1) * 60;
    return vodPreviewMinutes("vodBigPreviewDuration", 5) * 60;
}

void VodPreviewController::startPreview(const OrvDataStorageItem &movie, bool isFree, const OrvCallback &callback)
{
    const int seconds = previewDuration(movie, isFree);
    OrvLogMessage(OrvLog::Debug, OrvLog::Vod)
        << QStringLiteral("\"preview duration for '%1' is %2 seconds\"").arg(OrvSdpMovieHelper::name(movie)).arg(seconds);
    if (!isFree && seconds > 0) {
        if (OrvNotificationEngine *engine = OrvNotificationEngine::instance()) {
            auto *notice = new OrvNotification(vodPreviewTr("SHOW_VOD_PURCHASE_HEADER"),
                                               vodPreviewTr("SHOW_VOD_PURCHASE_TEXT%1").arg(seconds / 60),
                                               OrvNotification::Priority(3));
            notice->setId(VodPreviewNoticeId);
            notice->addAction(vodPreviewTr("BUY_NOW"), this, "approvePreviewNow");
            notice->addAction(QCoreApplication::translate("QObject", "CONTINUE"), QString(), true);
            notice->addAction(vodPreviewTr("Disagree"), this, "cancelPreviewIfAny");
            notice->setEndTime(seconds - 10);
            notice->setStartTime(10);
            notice->setRepeatPeriod(13);
            engine->addNotification(notice);
        }
    }
    d->callback = callback;
    d->movieId = OrvSdpMovieHelper::id(movie);
    // Seconds as milliseconds, capped where the timer's int ends (24 days).
    d->timer->start(int(qMin<qint64>(qint64(seconds) * 1000, std::numeric_limits<int>::max())));
}

void VodPreviewController::cancelPreview()
{
    d->finish(false);
}

void VodPreviewController::approvePreviewNow()
{
    d->finish(true);
}

void VodPreviewController::cancelPreview(int movieId)
{
    if (d->timer->isActive() && movieId == d->movieId)
        cancelPreview();
}

void VodPreviewController::cancelPreviewIfActive()
{
    if (d->timer->isActive())
        cancelPreview();
}

void VodPreviewController::cancelPreviewIfAny()
{
    if (!d->player)
        return;
    const int type = d->player->currentMediaType();
    if (type != OrvPlayerManager::VodMovie && type != OrvPlayerManager::Trailer)
        return;
    if (PlaybackFields::intField(d->player->currentItem(), "id", -1) != d->movieId || d->movieId == -1)
        return;
    cancelPreview();
    d->player->stopMedia();
}

void VodPreviewController::pausePreviewIfActive()
{
    if (!d->trialPlays() || !d->timer->isActive())
        return;
    if (!d->timer->pause())
        cancelPreviewIfAny();
}

void VodPreviewController::resumePreviewIfPaused()
{
    if (!d->trialPlays() || !d->timer->isPaused())
        return;
    if (!d->timer->resume())
        cancelPreviewIfAny();
}

int VodPreviewController::previewMovieId() const
{
    return d->movieId;
}

} // namespace Zu

#include "moc_vodpreviewcontroller.cpp"
