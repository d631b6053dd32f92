#ifndef SDPORVSDPPLATFORMCLIENT_H
#define SDPORVSDPPLATFORMCLIENT_H

#include "platform/typed/sdpplatformclient.h"

#include <memory>

class OrvSDP;

namespace Sdp {

class OrvSdpPlatformClientPrivate;

// The typed layer's view of the program's platform client. The service
// matrix and the profiles live in other subsystems and are reached through
// the two interfaces below; without them the account has no services and
// no current profile.
class OrvSdpPlatformClient : public PlatformClient
{
    Q_OBJECT
public:
    class ServiceMatrix
    {
    public:
        virtual ~ServiceMatrix() = default;
        virtual QVector<int> serviceIds(int serviceType) const = 0;
        virtual QList<ServiceInfo> services(int serviceType) const = 0;
        virtual QList<ServiceInfo> services(const QString &serviceType) const = 0;
        virtual bool hasAvailableDiscount(int serviceId) const = 0;
        virtual QString availableDiscountIdForService(int serviceId) const = 0;
    };

    class Profiles
    {
    public:
        virtual ~Profiles() = default;
        virtual int currentProfileId() const = 0;
        virtual QString receiptEmail() const = 0;
        virtual QString receiptPhone() const = 0;
        virtual QList<QVariant> availableAccessLevels() const = 0;
        virtual bool currentProfileBansMessages() const = 0;
    };

    // Neither source is owned; both may be set later.
    explicit OrvSdpPlatformClient(OrvSDP *client, QObject *parent = nullptr);
    ~OrvSdpPlatformClient() override;

    void setServiceMatrix(ServiceMatrix *matrix);
    void setProfiles(Profiles *profiles);
    OrvSDP *client() const;

    QString getUrl(const QString &request) const override;
    OrvSdpTransport *transport() const override;
    QNetworkReply *execService(const QString &request) override;
    bool execCommand(const QString &request) override;
    bool execCommandBlockInput(const QString &request) override;
    void sendCommand(const QString &request) override;
    int lastErrorCode() const override;
    bool isOtt() const override;
    QString connectionAddress() const override;
    QString locationId() const override;
    QString productOfferId() const override;
    int terminalType() const override;
    QVector<int> serviceIds(int serviceType) const override;
    QList<ServiceInfo> services(int serviceType) const override;
    QList<ServiceInfo> services(const QString &serviceType) const override;
    bool hasAvailableDiscount(int serviceId) const override;
    QString availableDiscountIdForService(int serviceId) const override;
    int currentProfileId() const override;
    QString receiptEmail() const override;
    QString receiptPhone() const override;
    QList<QVariant> availableAccessLevels() const override;
    bool currentProfileBansMessages() const override;

private:
    std::unique_ptr<OrvSdpPlatformClientPrivate> d;
};

} // namespace Sdp

#endif // SDPORVSDPPLATFORMCLIENT_H
