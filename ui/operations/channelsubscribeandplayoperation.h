#ifndef ZU_CHANNELSUBSCRIBEANDPLAYOPERATION_H
#define ZU_CHANNELSUBSCRIBEANDPLAYOPERATION_H

#include "livetv/orvsdpchannel.h"
#include "operations/operationbase.h"

#include <QtCore/QDateTime>
#include <QtCore/QPointer>
#include <QtCore/QString>

class OrvSDPServiceController;

namespace Zu {

class ServiceOperationBase;

// From a channel the account may not watch to playing it: the packages
// that carry it, the chosen package's card (which subscribes), then the
// channel; a subscription accepted as a delayed request is awaited, and a
// package that turns active within 6 s plays at once, later only on offer.
// GUI thread only.
class ChannelSubscribeAndPlayOperation : public OperationBase
{
    Q_OBJECT
public:
    // A delayed subscription that turns active within this many seconds
    // plays without asking.
    static constexpr int PlayAtOnceSeconds = 6;

    ChannelSubscribeAndPlayOperation(const OrvSdpChannel &channel, OrvSDPServiceController *serviceController,
                                     QObject *parent = nullptr);
    ~ChannelSubscribeAndPlayOperation() override;

    void setChannelPackageInfoText(const QString &text) { m_packageInfoText = text; }
    void setSource(const QString &source) { m_source = source; }
    void run() override;

    Q_INVOKABLE void openServiceCardModule(int serviceId);
    Q_INVOKABLE void onFinishSubscription(Zu::ServiceOperationBase *operation);
    Q_INVOKABLE void onServicesChanged();
    Q_INVOKABLE void playChannel();

protected:
    void showSubsribingServicesForChannel();
    void offerToPlayChannel();
    void logSourceOfSubscription();

private:
    int m_serviceId = -1;
    OrvSdpChannel m_channel;
    QDateTime m_requestAcceptedAt;
    QString m_packageInfoText;
    QPointer<OrvSDPServiceController> m_serviceController;
    QString m_source;
    QMetaObject::Connection m_servicesChanged;
};

} // namespace Zu

#endif // ZU_CHANNELSUBSCRIBEANDPLAYOPERATION_H
