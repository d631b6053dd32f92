#ifndef ORVSDPTYPEDLAYER_H
#define ORVSDPTYPEDLAYER_H

class OrvSDP;
class OrvSDPCityDictionary;

namespace Sdp {
class BackendGateway;
}

namespace vesk {
class DataLoader;
}

// The parts of the typed request layer that the platform client owns and
// hands out: the back-end gateway with its loader and the city list. They
// live in the library built on top of the client, so the client gets them
// from its subsystem factory instead of depending on that library.
class OrvSdpTypedLayer
{
public:
    virtual ~OrvSdpTypedLayer() = default;
    virtual Sdp::BackendGateway *gateway() const = 0;
    // The gateway's data loader.
    virtual vesk::DataLoader *loader() const = 0;
    virtual OrvSDPCityDictionary *cityDictionary() const = 0;
};

#endif // ORVSDPTYPEDLAYER_H
