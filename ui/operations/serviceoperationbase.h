#ifndef ZU_SERVICEOPERATIONBASE_H
#define ZU_SERVICEOPERATIONBASE_H

#include "operations/operationbase.h"
#include "platform/typed/sdpservice.h"

#include <QtCore/QByteArray>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVariant>

class OrvSDP;
class OrvSDPServiceController;

namespace Zu {

// The base of the operations on one service of the account: the service,
// the account and profile checks, the standard confirmation and the result.
// The platform client and its service controller are taken at
// construction (the context's, else the program's); without a controller
// nothing is sent and the operation fails. GUI thread only.
class ServiceOperationBase : public OperationBase
{
    Q_OBJECT
public:
    enum Result {
        NotFinished = 0,
        Failed = 1,
        DelayedRequestPending = 2,
        Done = 3
    };

    static const char ConfirmNotificationId[];

    ServiceOperationBase(const Orv::SdpService &service, const QString &serviceCardModule, QObject *parent = nullptr);
    ~ServiceOperationBase() override;

    Orv::SdpService service() const { return m_service; }
    int result() const { return m_result; }

Q_SIGNALS:
    // Once the result is set.
    void finished(Zu::ServiceOperationBase *operation);

public Q_SLOTS:
    // Opens the card of the service with the id (a number or its text).
    void openService(const QVariant &serviceId);
    void onOperationFinished(bool success);

protected:
    // Account active, master profile, no delayed request for the service.
    bool checkPermissions() const;
    // The profile's subscription permission; "with PIN" asks the one PIN
    // check of the program (attempt limit, lock-out), never compares here.
    bool checkPinToSubscribe() const;
    void addConfirmNotification(const QString &text, const QByteArray &slot);
    // A priority-4 notice without actions that outlives the operation.
    void addPlainNotice(const QString &header, const QString &text) const;

    OrvSDP *sdp() const;
    OrvSDPServiceController *serviceController() const;
    QString serviceCardModule() const { return m_serviceCardModule; }

private:
    QPointer<OrvSDP> m_sdp;
    QPointer<QObject> m_controllerObject;
    OrvSDPServiceController *m_controller;
    Orv::SdpService m_service;
    QString m_serviceCardModule;
    int m_result = NotFinished;
};

} // namespace Zu

#endif // ZU_SERVICEOPERATIONBASE_H
