#include "orvzuwiring.h"

#include "infrastructure/helpers/orvplatformclient.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "infrastructure/loaders/orvreplyjournal.h"
#include "network/orvinternetproxyprovider.h"
#include "network/orvnetworklogger.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpsubsystemfactory.h"
#include "platform/typed/sdpclienttypedlayer.h"

namespace {

// The parts the platform client owns that live in other subsystems. A part
// whose subsystem is not in the program yet is null; the client logs and
// skips what it would have asked of it.
class ProgramSdpParts : public OrvSdpSubsystemFactory
{
public:
    OrvSdpServiceControl *createServiceController(OrvSDP *) override { return nullptr; }
    OrvSdpProfileSource *createProfiles(OrvSDP *) override { return nullptr; }
    OrvSdpAccountWatcher *createAccountMonitor(OrvSDPAccount *, OrvSDP *) override { return nullptr; }
    OrvSdpRemoteActions *createRemoteDevices(OrvSDP *) override { return nullptr; }
    OrvSdpAccountGroupSource *createAccountGroupSource(OrvSDP *) override { return nullptr; }
    OrvSdpStatisticsSink *createStatisticsSink(OrvSDP *) override { return nullptr; }
    OrvSdpTypedLayer *createTypedLayer(OrvSDP *client) override { return new Sdp::ClientTypedLayer(client); }
};

ProgramSdpParts g_sdpParts;

// The network tester's requests go through the proxy of the client's
// internet manager.
class SdpInternetProxy : public OrvInternetProxyProvider
{
public:
    QNetworkProxy internetProxy() const override
    {
        OrvSDP *sdp = OrvSDP::instance();
        return sdp ? sdp->internetProxy() : QNetworkProxy(QNetworkProxy::NoProxy);
    }
};

SdpInternetProxy g_internetProxy;

// The request journal, when the environment switches it on, also keeps the
// bodies the data loader reads.
class ReplyJournal : public OrvReplyJournal
{
public:
    OrvNetworkLogger logger;
    QIODevice *logReplyData(QNetworkReply *reply) override { return logger.logReplyData(reply); }
};

} // namespace

namespace Zu {

void installServices()
{
    // The client builds its parts on creation: the factory goes first.
    OrvSdpSubsystemFactory::setInstance(&g_sdpParts);
    OrvSDP *sdp = OrvSDP::instance();
    OrvSdpTransport::setInstance(sdp);
    OrvPlatformClient::setInstance(sdp);
    OrvInternetProxyProvider::setInstance(&g_internetProxy);
    if (OrvNetworkLogger::isEnabled()) {
        static ReplyJournal journal;
        OrvNetworkRequestJournal::setInstance(&journal.logger);
        OrvReplyJournal::setInstance(&journal);
    }
}

void uninstallServices()
{
    OrvInternetProxyProvider::setInstance(nullptr);
    OrvNetworkRequestJournal::setInstance(nullptr);
    OrvReplyJournal::setInstance(nullptr);
    OrvPlatformClient::setInstance(nullptr);
    OrvSdpTransport::setInstance(nullptr);
    OrvSdpSubsystemFactory::setInstance(nullptr);
}

} // namespace Zu
