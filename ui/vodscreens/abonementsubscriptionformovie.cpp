#include "vodscreens/abonementsubscriptionformovie.h"

#include "app/core/applicationcontrollerinterface.h"
#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvcallback.h"
#include "operations/serviceoperationbase.h"
#include "vod/orvsdpmoviehelper.h"

namespace {

const char ServiceCardModule[] = "ServiceCard";

OrvLogMessage vodInfo()
{
    OrvLogMessage message(OrvLog::Info, OrvLog::Vod);
    message << "ABONEMENT_SUBSCRIPTION_FOR_MOVIE:";
    return message;
}

} // namespace

namespace Zu {
namespace Vod {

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
    if (!controller->activateModuleForResult(QLatin1String(ServiceCardModule),
                                             OrvCallback(this, "onAbonementSubscribed"), instructions))
        vodInfo() << "no service card for service" << m_serviceId;
}

void AbonementSubscriptionForMovie::onAbonementSubscribed(ServiceOperationBase *operation)
{
    if (isDisposed() || !operation)
        return;
    if (operation->result() != ServiceOperationBase::Done || operation->service().id() != m_serviceId) {
        vodInfo() << "service" << m_serviceId << "not subscribed; movie" << OrvSdpMovieHelper::id(m_movie)
                  << "not played";
        return;
    }
    // TODO: play through the playback service.
}

} // namespace Vod
} // namespace Zu

#include "moc_abonementsubscriptionformovie.cpp"
