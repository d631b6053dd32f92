#include "app/programsdpparts.h"

#include "account/orvsdpaccountmonitor.h"
#include "account/orvsdpremotedevices.h"
#include "account/orvuserprofileengine.h"
#include "commerce/orvsdpservicecontroller.h"
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccountgroupsource.h"
#include "platform/client/orvsdpstatisticssink.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "platform/typed/sdporvsdpplatformclient.h"
#include "statistics/orvstatisticscollector.h"

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>

namespace {

class GatewayAccountGroups : public OrvSdpAccountGroupSource, public Orv::AsyncTaskResult::Listener
{
public:
    explicit GatewayAccountGroups(OrvSDP *client) : m_client(client) { }

    void loadAccountGroups(QVector<int> *groups, QObject *receiver, const char *slot) override
    {
        Sdp::BackendGateway *gateway = m_client ? m_client->gateway() : nullptr;
        if (!gateway)
            return;
        m_receiver = receiver;
        m_slot = slot;
        gateway->loadAccountGroups(groups)->setListener(this);
    }

    void onReady(Orv::AsyncTaskResult *) override
    {
        if (m_receiver)
            QMetaObject::invokeMethod(m_receiver.data(), m_slot.constData(), Qt::QueuedConnection);
    }

private:
    QPointer<OrvSDP> m_client;
    QPointer<QObject> m_receiver;
    QByteArray m_slot;
};

class CollectorStatisticsSink : public OrvSdpStatisticsSink
{
public:
    QString property(const QString &name) const override
    {
        OrvStatisticsCollector *collector = OrvStatisticsCollector::instance();
        if (!collector)
            return QString();
        const QList<QVariant> values = collector->property(name.toLatin1().constData());
        return values.isEmpty() ? QString() : values.first().toString();
    }

    void setProperty(const QString &name, const QString &value) override
    {
        if (OrvStatisticsCollector *collector = OrvStatisticsCollector::instance())
            collector->setProperty(name.toLatin1().constData(), value);
    }
};

} // namespace

namespace Zu {

OrvSdpServiceControl *ProgramSdpParts::createServiceController(OrvSDP *client)
{
    return new OrvSDPServiceController(client);
}

OrvSdpProfileSource *ProgramSdpParts::createProfiles(OrvSDP *client)
{
    return new OrvUserProfileEngine(client);
}

OrvSdpAccountWatcher *ProgramSdpParts::createAccountMonitor(OrvSDPAccount *account, OrvSDP *client)
{
    return new OrvSDPAccountMonitor(account, client);
}

OrvSdpRemoteActions *ProgramSdpParts::createRemoteDevices(OrvSDP *client)
{
    return new OrvSDPRemoteDevices(client);
}

OrvSdpAccountGroupSource *ProgramSdpParts::createAccountGroupSource(OrvSDP *client)
{
    return new GatewayAccountGroups(client);
}

OrvSdpStatisticsSink *ProgramSdpParts::createStatisticsSink(OrvSDP *)
{
    return new CollectorStatisticsSink;
}

OrvSdpTypedLayer *ProgramSdpParts::createTypedLayer(OrvSDP *client)
{
    auto *layer = new Sdp::ClientTypedLayer(client);
    // The client made its service controller first; the typed requests see
    // the matrix through it.
    if (auto *services = qobject_cast<OrvSDPServiceController *>(client ? client->serviceController() : nullptr))
        layer->platformClient()->setServiceMatrix(services->serviceMatrix());
    return layer;
}

} // namespace Zu
