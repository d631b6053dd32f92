#include "vodscreens/startafterload.h"

#include "operations/operationresultrelay_p.h"
#include "vodscreens/playbackservice.h"

namespace Zu {
namespace Vod {
namespace Presentation {

StartAfterLoad::StartAfterLoad(PlaybackService *service, QObject *parent)
    : OperationBase(parent), m_service(service)
{
    setLogTag("VOD_PLAYBACK_SERVICE:");
}

StartAfterLoad::~StartAfterLoad() = default;

void StartAfterLoad::startAfter(Orv::AsyncTaskResult *load)
{
    if (!load) {
        start();
        return;
    }
    m_waiting = true;
    OperationResultRelay::listen(load, this, this);
    if (m_service)
        m_service->showBusyIndicatorFor(this);
}

void StartAfterLoad::onReady(Orv::AsyncTaskResult *result)
{
    Q_UNUSED(result)
    if (!m_waiting)
        return;
    m_waiting = false;
    if (m_service)
        m_service->hideBusyIndicatorFor(this);
    // Replaced while it waited: the newer start decides what plays.
    if (isDisposed())
        return;
    start();
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#include "moc_startafterload.cpp"
