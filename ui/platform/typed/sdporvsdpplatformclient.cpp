#include "platform/typed/sdporvsdpplatformclient.h"

#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpconnectionsettings.h"

#include <QtCore/QPointer>

namespace Sdp {

class OrvSdpPlatformClientPrivate
{
public:
    QPointer<OrvSDP> client;
    OrvSdpPlatformClient::ServiceMatrix *matrix = nullptr;
    OrvSdpPlatformClient::Profiles *profiles = nullptr;
};

OrvSdpPlatformClient::OrvSdpPlatformClient(OrvSDP *client, QObject *parent)
    : PlatformClient(parent)
    , d(new OrvSdpPlatformClientPrivate)
{
    d->client = client;
    connect(client, &OrvSDP::sdpNotification, this, &PlatformClient::sdpNotification);
    connect(client, &OrvSDP::authorizationDataLoaded, this, &PlatformClient::authorizationDataLoaded);
}

OrvSdpPlatformClient::~OrvSdpPlatformClient() = default;

void OrvSdpPlatformClient::setServiceMatrix(ServiceMatrix *matrix)
{
    d->matrix = matrix;
}
void OrvSdpPlatformClient::setProfiles(Profiles *profiles)
{
    d->profiles = profiles;
}
OrvSDP *OrvSdpPlatformClient::client() const
{
    return d->client;
}

QString OrvSdpPlatformClient::getUrl(const QString &request) const
{
    return d->client->getUrl(request);
}
OrvSdpTransport *OrvSdpPlatformClient::transport() const
{
    return d->client.data();
}
QNetworkReply *OrvSdpPlatformClient::execService(const QString &request)
{
    return d->client->execService(request);
}
bool OrvSdpPlatformClient::execCommand(const QString &request)
{
    return d->client->execCommand(request);
}
bool OrvSdpPlatformClient::execCommandBlockInput(const QString &request)
{
    return d->client->execCommandBlockInput(request);
}
void OrvSdpPlatformClient::sendCommand(const QString &request)
{
    d->client->sendCommand(request);
}
int OrvSdpPlatformClient::lastErrorCode() const
{
    return d->client->lastErrorCode();
}
bool OrvSdpPlatformClient::isOtt() const
{
    return d->client->isOtt();
}

QString OrvSdpPlatformClient::connectionAddress() const
{
    QString text = d->client->connectionSettings().address.toString();
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

QString OrvSdpPlatformClient::locationId() const
{
    return d->client->account().locationId;
}
QString OrvSdpPlatformClient::productOfferId() const
{
    return d->client->account().productOfferId;
}
int OrvSdpPlatformClient::terminalType() const
{
    return d->client->account().terminalType;
}

QVector<int> OrvSdpPlatformClient::serviceIds(int serviceType) const
{
    return d->matrix ? d->matrix->serviceIds(serviceType) : QVector<int>();
}

QList<ServiceInfo> OrvSdpPlatformClient::services(int serviceType) const
{
    return d->matrix ? d->matrix->services(serviceType) : QList<ServiceInfo>();
}

QList<ServiceInfo> OrvSdpPlatformClient::services(const QString &serviceType) const
{
    return d->matrix ? d->matrix->services(serviceType) : QList<ServiceInfo>();
}

bool OrvSdpPlatformClient::hasAvailableDiscount(int serviceId) const
{
    return d->matrix && d->matrix->hasAvailableDiscount(serviceId);
}

QString OrvSdpPlatformClient::availableDiscountIdForService(int serviceId) const
{
    return d->matrix ? d->matrix->availableDiscountIdForService(serviceId) : QString();
}

int OrvSdpPlatformClient::currentProfileId() const
{
    return d->profiles ? d->profiles->currentProfileId() : -1;
}
QString OrvSdpPlatformClient::receiptEmail() const
{
    return d->profiles ? d->profiles->receiptEmail() : QString();
}
QString OrvSdpPlatformClient::receiptPhone() const
{
    return d->profiles ? d->profiles->receiptPhone() : QString();
}

QList<QVariant> OrvSdpPlatformClient::availableAccessLevels() const
{
    return d->profiles ? d->profiles->availableAccessLevels() : QList<QVariant>();
}

bool OrvSdpPlatformClient::currentProfileBansMessages() const
{
    return d->profiles && d->profiles->currentProfileBansMessages();
}

} // namespace Sdp

#include "moc_sdporvsdpplatformclient.cpp"
