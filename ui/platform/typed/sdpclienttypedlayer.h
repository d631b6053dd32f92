#ifndef SDPCLIENTTYPEDLAYER_H
#define SDPCLIENTTYPEDLAYER_H

#include "platform/client/orvsdptypedlayer.h"

#include <memory>

namespace Sdp {

class ClientTypedLayerPrivate;
class OrvSdpPlatformClient;

// The typed layer of the program's platform client: the gateway and the
// city list over the client's typed view.
class ClientTypedLayer : public OrvSdpTypedLayer
{
public:
    explicit ClientTypedLayer(OrvSDP *client);
    ~ClientTypedLayer() override;

    BackendGateway *gateway() const override;
    vesk::DataLoader *loader() const override;
    OrvSDPCityDictionary *cityDictionary() const override;
    OrvSdpPlatformClient *platformClient() const;

    // The typed layer of a new client, for its subsystem factory.
    static OrvSdpTypedLayer *create(OrvSDP *client);
    // The typed layer of OrvSDP::instance(): the one the client built, or,
    // when it was created without the factory, one made here over it for
    // the rest of the run. Never null.
    static OrvSdpTypedLayer *programLayer();

private:
    std::unique_ptr<ClientTypedLayerPrivate> d;
};

} // namespace Sdp

#endif // SDPCLIENTTYPEDLAYER_H
