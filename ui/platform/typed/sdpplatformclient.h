#ifndef SDPPLATFORMCLIENT_H
#define SDPPLATFORMCLIENT_H

#include "platform/client/orvauthorizationdata.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QVector>

class OrvSdpTransport;
class QNetworkReply;

namespace Sdp {

// A service of the service matrix as the typed layer needs it.
struct ServiceInfo
{
    int id = 0;
    QString type;
};

// What the typed requests and the platform feature modules ask of the
// platform client and of the account, service matrix and profiles it owns.
// The client implements it; tests hand in doubles over a local platform.
class PlatformClient : public QObject
{
    Q_OBJECT
public:
    enum ServiceType {
        VodMovieServiceType = 6,
        FranchisePackageType = 20
    };

    using QObject::QObject;

    // Request strings and transport.
    virtual QString getUrl(const QString &request) const = 0;
    virtual OrvSdpTransport *transport() const = 0;
    // Asynchronous; the caller deletes the reply (deleteLater). May be null.
    virtual QNetworkReply *execService(const QString &request) = 0;
    // Waits for the answer; true when the platform answered code 0.
    virtual bool execCommand(const QString &request) = 0;
    // Waits with user input blocked.
    virtual bool execCommandBlockInput(const QString &request) { return execCommand(request); }
    // Sends without waiting for or reading the answer.
    virtual void sendCommand(const QString &request) = 0;
    virtual int lastErrorCode() const = 0;
    virtual bool isOtt() const = 0;
    // The address text of the platform connection (no trailing "/").
    virtual QString connectionAddress() const = 0;

    // Account.
    virtual QString locationId() const = 0;
    virtual QString productOfferId() const = 0;
    virtual int terminalType() const = 0;

    // Service matrix.
    virtual QVector<int> serviceIds(int serviceType) const = 0;
    virtual QList<ServiceInfo> services(int serviceType) const = 0;
    virtual QList<ServiceInfo> services(const QString &serviceType) const = 0;
    virtual bool hasAvailableDiscount(int serviceId) const = 0;
    virtual QString availableDiscountIdForService(int serviceId) const = 0;

    // Profiles: -1 without a current profile.
    virtual int currentProfileId() const = 0;
    virtual QString receiptEmail() const = 0;
    virtual QString receiptPhone() const = 0;
    // Ids of the access levels open to the current profile, as text values.
    virtual QList<QVariant> availableAccessLevels() const = 0;
    // The current profile bans operator messages.
    virtual bool currentProfileBansMessages() const = 0;

Q_SIGNALS:
    void sdpNotification(QString notification);
    void authorizationDataLoaded(Orv::AuthorizationData data);
};

} // namespace Sdp

#endif // SDPPLATFORMCLIENT_H
