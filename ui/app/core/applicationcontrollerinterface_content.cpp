// What the base of the controller's interface does with offers and content
// while no controller takes them: it logs.
#include "app/core/applicationcontrollerinterface.h"
#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QDateTime>
#include <QtCore/QUrl>
#include <QtCore/QVariant>

namespace {
void contentBaseLog(const char *what)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "[AppController] no controller:" << what;
}
} // namespace

namespace Zu {

bool ApplicationControllerInterface::requestAction(const QString &action)
{
    Q_UNUSED(action)
    contentBaseLog("action not run");
    return false;
}

void ApplicationControllerInterface::openService(const QVariant &serviceId)
{
    Q_UNUSED(serviceId)
    contentBaseLog("service card not opened");
}

void ApplicationControllerInterface::playTimeShiftProgram(const OrvSdpProgram &, Tv::PastProgramPlayMode)
{
    contentBaseLog("past programme not played");
}

void ApplicationControllerInterface::playPauseLiveProgramFromStart(int programId)
{
    Q_UNUSED(programId)
    contentBaseLog("programme not played from its start");
}

void ApplicationControllerInterface::offerToSubscribePlaybackManagement(const QString &source, int timeKind)
{
    Q_UNUSED(source)
    Q_UNUSED(timeKind)
    contentBaseLog("playback management not offered");
}

void ApplicationControllerInterface::openPurchaseModule()
{
    contentBaseLog("purchases not opened");
}

void ApplicationControllerInterface::showPreorderOptions(const QList<Sdp::PriceList> &, const QDateTime &,
                                                         const OrvCallback &)
{
    contentBaseLog("pre-order options not shown");
}

void ApplicationControllerInterface::showPurchaseOptions(const QList<Orv::PurchaseOption> &, const OrvCallback &)
{
    contentBaseLog("purchase options not shown");
}

void ApplicationControllerInterface::playSeasonTrailer(const Sdp::Season &, const Sdp::Vod::Asset &, float)
{
    contentBaseLog("trailer not played");
}

void ApplicationControllerInterface::playNextEpisode()
{
    contentBaseLog("next episode not played");
}

void ApplicationControllerInterface::playPrevEpisode()
{
    contentBaseLog("previous episode not played");
}

void ApplicationControllerInterface::playManualVideo(const QUrl &)
{
    contentBaseLog("video not played");
}

void ApplicationControllerInterface::switchToVideoPlaybackModule()
{
    contentBaseLog("video screen not opened");
}

void ApplicationControllerInterface::switchToVideoPlaybackModule(int movieId)
{
    Q_UNUSED(movieId)
    contentBaseLog("video screen not opened for the movie");
}

bool ApplicationControllerInterface::playMovie(const OrvDataStorageItem &, const Sdp::Vod::Asset &, float)
{
    contentBaseLog("movie not played");
    return false;
}

bool ApplicationControllerInterface::startMoviePreview(const OrvDataStorageItem &, const Sdp::Vod::Asset &, bool,
                                                       const OrvCallback &)
{
    contentBaseLog("movie trial not started");
    return false;
}

void ApplicationControllerInterface::showBusyIndicator(int kind)
{
    Q_UNUSED(kind)
    contentBaseLog("busy indicator not shown");
}

void ApplicationControllerInterface::hideBusyIndicator(int kind)
{
    Q_UNUSED(kind)
    contentBaseLog("busy indicator not hidden");
}

void ApplicationControllerInterface::openProgramCard(const OrvDataStorageItem &, const QString &)
{
    contentBaseLog("programme card not opened");
}

void ApplicationControllerInterface::rebootSTB()
{
    contentBaseLog("device not rebooted");
}

} // namespace Zu
