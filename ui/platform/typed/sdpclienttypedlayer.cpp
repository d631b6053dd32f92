#include "platform/typed/sdpclienttypedlayer.h"

#include "platform/client/orvsdp.h"
#include "platform/typed/orvsdpcitydictionary.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdporvsdpplatformclient.h"
#include "platform/typed/sdpxmlmappings.h"

#include <QtCore/QPointer>

namespace Sdp {

class ClientTypedLayerPrivate
{
public:
    // Declared in construction order; destroyed in reverse.
    std::unique_ptr<OrvSdpPlatformClient> platformClient;
    std::unique_ptr<OrvSDPCityDictionary> cities;
    std::unique_ptr<BackendGateway> gateway;
};

ClientTypedLayer::ClientTypedLayer(OrvSDP *client) : d(new ClientTypedLayerPrivate)
{
    // The typed requests look their mappings up by name.
    Orv::registerSdpXmlMappings();
    d->platformClient.reset(new OrvSdpPlatformClient(client));
    d->cities.reset(new OrvSDPCityDictionary(d->platformClient.get()));
    d->gateway.reset(new BackendGateway(d->platformClient.get()));
}

ClientTypedLayer::~ClientTypedLayer() = default;

BackendGateway *ClientTypedLayer::gateway() const
{
    return d->gateway.get();
}

vesk::DataLoader *ClientTypedLayer::loader() const
{
    return d->gateway->loader();
}

OrvSDPCityDictionary *ClientTypedLayer::cityDictionary() const
{
    return d->cities.get();
}

OrvSdpPlatformClient *ClientTypedLayer::platformClient() const
{
    return d->platformClient.get();
}

OrvSdpTypedLayer *ClientTypedLayer::create(OrvSDP *client)
{
    return new ClientTypedLayer(client);
}

OrvSdpTypedLayer *ClientTypedLayer::programLayer()
{
    static QPointer<OrvSDP> madeFor;
    static std::unique_ptr<ClientTypedLayer> made;
    OrvSDP *client = OrvSDP::instance();
    if (OrvSdpTypedLayer *own = client->typedLayer())
        return own;
    if (!made || madeFor != client) {
        made.reset(new ClientTypedLayer(client));
        madeFor = client;
    }
    return made.get();
}

} // namespace Sdp
