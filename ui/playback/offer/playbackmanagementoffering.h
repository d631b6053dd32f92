#ifndef ZU_PLAYBACKMANAGEMENTOFFERING_H
#define ZU_PLAYBACKMANAGEMENTOFFERING_H

#include "commerce/orvsdpservicecontroller.h"
#include "operations/operationbase.h"
#include "platform/typed/sdpservice.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

namespace Zu {

class ServiceOperationBase;

namespace Tv {

// Offers the playback-management service when the user tries to pause,
// rewind or replay live TV without it: a confirmation, then the service's
// card; a subscription made from that card is reported to the analytics
// with the screen that led to it. One-shot; the application controller
// replaces it with the next offer.
class PlaybackManagementOffering : public OperationBase
{
    Q_OBJECT
public:
    // The controller is not owned; without one the offer opens no card.
    PlaybackManagementOffering(OrvSDPServiceController *serviceController, QObject *parent = nullptr);
    ~PlaybackManagementOffering() override;

    void setSource(const QString &source);
    void setPlaybackServiceTime(OrvSDPServiceController::PlaybackServiceTime time);

    void run() override;

public Q_SLOTS:
    void openPlaybackManagementCard();
    void onSubscriptionFinished(Zu::ServiceOperationBase *operation);

private:
    QPointer<OrvSDPServiceController> m_serviceController;
    Orv::SdpService m_service;
    QString m_source;
    OrvSDPServiceController::PlaybackServiceTime m_time = OrvSDPServiceController::TimeDefault;
};

} // namespace Tv
} // namespace Zu

#endif // ZU_PLAYBACKMANAGEMENTOFFERING_H
