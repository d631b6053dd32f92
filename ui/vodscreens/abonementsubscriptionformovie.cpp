#include "vodscreens/abonementsubscriptionformovie.h"

#include "app/core/applicationcontrollerinterface.h"
#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvcallback.h"
#include "operations/serviceoperationbase.h"
#include "vod/orvsdpmoviehelper.h"
#include "vodscreens/playbackservice.h"

namespace {

const char AbonementCardModule[] = "ServiceCard";

OrvLogMessage abonementLog()
{
    OrvLogMessage message(OrvLog::Info, OrvLog::Vod);
    message << "ABONEMENT_SUBSCRIPTION_FOR_MOVIE:";
    return message;
}

} // namespace

namespace Zu {
namespace Vod {

using Presentation::PlaybackService;

AbonementSubscriptionForMovie::AbonementSubscriptionForMovie(int serviceId, const OrvDataStorageItem &movie,
                                                             QObject *parent)
    : OperationBase(parent), m_serviceId(serviceId), m_movie(movie)
{
}

AbonementSubscriptionForMovie::~AbonementSubscriptionForMovie() = default;

void AbonementSubscriptionForMovie::run()
{
    // Opened through the controller, not recorded: replacing this
    // operation leaves the card to the user; its late answer is dropped.
    ApplicationControllerInterface *controller = applicationController();
    if (!controller)
        return;
    const QString instructions = QStringLiteral("linkTo?serviceId=%1").arg(m_serviceId);
    if (!controller->activateModuleForResult(QLatin1String(AbonementCardModule),
                                             OrvCallback(this, "onAbonementSubscribed"), instructions))
        abonementLog() << "no service card for service" << m_serviceId;
}

void AbonementSubscriptionForMovie::onAbonementSubscribed(ServiceOperationBase *operation)
{
    if (isDisposed() || !operation)
        return;
    if (operation->result() != ServiceOperationBase::Done || operation->service().id() != m_serviceId) {
        abonementLog() << "service" << m_serviceId << "not subscribed; movie" << OrvSdpMovieHelper::id(m_movie)
                  << "not played";
        return;
    }
    ApplicationControllerInterface *controller = applicationController();
    PlaybackService *playback = controller ? controller->vodPlaybackService() : nullptr;
    if (!playback) {
        abonementLog() << "no playback service; movie" << OrvSdpMovieHelper::id(m_movie) << "not played";
        return;
    }
    playback->play(m_movie, false);
}

} // namespace Vod
} // namespace Zu

#include "moc_abonementsubscriptionformovie.cpp"
