#include "vod/orvmovierecommendationsmixer.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvrandom.h"
#include "vod/orvcircularlistpager.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/orvsdpvodmoduleevent.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>

namespace Orv {

namespace {
const char kMixerTag[] = "VOD_RECOM_MIXER:";

OrvLogMessage mixerLog()
{
    return OrvLogMessage(OrvLog::Info, OrvLog::Vod);
}
} // namespace

class MovieRecommendationsMixerPrivate
{
public:
    CircularListPager promoted;
    CircularListPager user;
    QList<OrvDataStorageItem> mix;
    bool mixOutdated = false;
    bool shuffle = true;
    QPointer<OrvSDPVodModule> module;
    QTimer periodic;
    int periodicInterval = 5000;
    bool rotationOnShow = false;
    QTimer onShow;
    int onShowDelay = 3000;
};

MovieRecommendationsMixer::MovieRecommendationsMixer(OrvSDPVodModule *module, QObject *parent)
    : QObject(parent), d(new MovieRecommendationsMixerPrivate)
{
    d->module = module;
    d->periodic.setSingleShot(false);
    d->onShow.setSingleShot(true);
    connect(&d->periodic, &QTimer::timeout, this, &MovieRecommendationsMixer::rotatePages);
    connect(&d->onShow, &QTimer::timeout, this, &MovieRecommendationsMixer::rotateOnShow);
    if (module)
        connect(module, &OrvSDPServiceModule::changeEvent, this, &MovieRecommendationsMixer::onVodModuleEvent);
}

MovieRecommendationsMixer::~MovieRecommendationsMixer() = default;

void MovieRecommendationsMixer::setPromoted(const QList<OrvDataStorageItem> &movies)
{
    mixerLog() << kMixerTag << "Got" << movies.size() << "promoted movies";
    d->promoted.setList(movies);
    d->mixOutdated = true;
}

void MovieRecommendationsMixer::setRecommendedForUser(const QList<OrvDataStorageItem> &movies)
{
    mixerLog() << kMixerTag << "Got" << movies.size() << "movies recommended for user";
    d->user.setList(movies);
    d->mixOutdated = true;
}

void MovieRecommendationsMixer::setPromotedPageSize(int size)
{
    mixerLog() << kMixerTag << "Page size of promoted movies set to" << size;
    d->promoted.setPageSize(size);
    d->mixOutdated = true;
}

void MovieRecommendationsMixer::setRecommendedPageSize(int size)
{
    mixerLog() << kMixerTag << "Page size of movies recommended for user set to" << size;
    d->user.setPageSize(size);
    d->mixOutdated = true;
}

void MovieRecommendationsMixer::setShuffleEnabled(bool enabled)
{
    d->shuffle = enabled;
}

void MovieRecommendationsMixer::setPeriodicRotationInterval(int msecs)
{
    mixerLog() << kMixerTag << "Periodic rotation interval set to" << msecs << "msec";
    d->periodicInterval = msecs;
    d->periodic.setInterval(orv_applyFastTimeMultiplyer(msecs));
}

void MovieRecommendationsMixer::setRotationOnShowEnabled(bool enabled)
{
    mixerLog() << kMixerTag << "Rotation on show" << (enabled ? "enabled" : "disabled");
    d->rotationOnShow = enabled;
}

void MovieRecommendationsMixer::setRotationOnShowDelay(int msecs)
{
    mixerLog() << kMixerTag << "Rotation on show delay set to" << msecs << "msec";
    d->onShowDelay = msecs;
    d->onShow.setInterval(orv_applyFastTimeMultiplyer(msecs));
}

QList<OrvDataStorageItem> MovieRecommendationsMixer::currentMovies()
{
    if (d->mixOutdated)
        updateCurrentMovies();
    return d->mix;
}

void MovieRecommendationsMixer::updateCurrentMovies()
{
    const QList<OrvDataStorageItem> promoted = d->promoted.currentPage();
    const QList<OrvDataStorageItem> user = d->user.currentPage();
    d->mix = promoted + user;
    if (d->shuffle)
        Helpers::shuffle(&d->mix);
    d->mixOutdated = false;
    mixerLog() << kMixerTag << "Movie mix updated:" << promoted.size() << "promoted," << user.size()
               << "recommended for user," << d->mix.size() << "total";
}

void MovieRecommendationsMixer::rotatePages()
{
    mixerLog() << kMixerTag << "Rotate pages";
    d->promoted.toNextPage();
    d->user.toNextPage();
    d->mixOutdated = true;
    Q_EMIT changed();
}

void MovieRecommendationsMixer::requeryMoviesFromSource()
{
    mixerLog() << kMixerTag << "Requery movies from source...";
    setPromoted(d->module ? d->module->promotedMovies() : QList<OrvDataStorageItem>());
    setRecommendedForUser(d->module ? d->module->userRecommendedMovies() : QList<OrvDataStorageItem>());
    Q_EMIT changed();
}

void MovieRecommendationsMixer::onVodModuleEvent(const OrvSDPModuleEvent &event)
{
    if (event.type() == OrvSDPVodModuleEvent::RecommendationsChanged)
        requeryMoviesFromSource();
}

void MovieRecommendationsMixer::setPeriodicRotationEnabled(bool enabled)
{
    if (enabled) {
        d->periodic.start(orv_applyFastTimeMultiplyer(d->periodicInterval));
        mixerLog() << kMixerTag << "Periodic rotation enabled. Interval" << d->periodicInterval << "msec";
    } else {
        d->periodic.stop();
        mixerLog() << kMixerTag << "Periodic rotation disabled";
    }
}

void MovieRecommendationsMixer::startRotate()
{
    if (!d->rotationOnShow) {
        setPeriodicRotationEnabled(true);
        return;
    }
    mixerLog() << kMixerTag << "Schedule rotation on show after" << d->onShowDelay << "msec";
    d->onShow.start(orv_applyFastTimeMultiplyer(d->onShowDelay));
}

void MovieRecommendationsMixer::rotateOnShow()
{
    mixerLog() << kMixerTag << "Rotate on show";
    rotatePages();
    setPeriodicRotationEnabled(true);
}

void MovieRecommendationsMixer::skipRotationOnShowAndRestartPeriodic()
{
    if (d->onShow.isActive()) {
        mixerLog() << kMixerTag << "Cancel rotation on show";
        d->onShow.stop();
        setPeriodicRotationEnabled(true);
    } else if (d->periodic.isActive()) {
        d->periodic.start(orv_applyFastTimeMultiplyer(d->periodicInterval));
    }
}

void MovieRecommendationsMixer::cancelRotationOnShow()
{
    if (!d->onShow.isActive())
        return;
    mixerLog() << kMixerTag << "Cancel rotation on show";
    d->onShow.stop();
}

void MovieRecommendationsMixer::stopRotate()
{
    cancelRotationOnShow();
    setPeriodicRotationEnabled(false);
}

QMetaObject::Connection MovieRecommendationsMixer::connectChanged(QObject *receiver, std::function<void()> callback)
{
    return connect(this, &MovieRecommendationsMixer::changed, receiver, std::move(callback));
}

bool MovieRecommendationsMixer::isPeriodicRotationActive() const
{
    return d->periodic.isActive();
}

bool MovieRecommendationsMixer::isRotationOnShowPending() const
{
    return d->onShow.isActive();
}

} // namespace Orv

#include "moc_orvmovierecommendationsmixer.cpp"
