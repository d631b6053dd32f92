#include "orvstreamtranscoderfactory.h"

#include "orvaactotstranscodedevice.h"
#include "orvmp3totstranscodedevice.h"

#include <atomic>

namespace {
// The framework's own MP3 and ADTS transcoders.
class BuiltInTranscoders : public OrvStreamTranscoderFactory
{
public:
    QIODevice *createTranscoder(Codec codec, QIODevice *source, QObject *parent) override
    {
        switch (codec) {
        case Mp3:
            return new OrvMp3ToTsTranscodeDevice(source, parent);
        case Aac:
            return new OrvAacToTsTranscodeDevice(source, parent);
        }
        return nullptr;
    }
};

BuiltInTranscoders builtIn;
std::atomic<OrvStreamTranscoderFactory *> installedFactory{nullptr};
} // namespace

OrvStreamTranscoderFactory::~OrvStreamTranscoderFactory() = default;

OrvStreamTranscoderFactory *OrvStreamTranscoderFactory::instance()
{
    OrvStreamTranscoderFactory *factory = installedFactory.load();
    return factory ? factory : &builtIn;
}

void OrvStreamTranscoderFactory::setInstance(OrvStreamTranscoderFactory *factory)
{
    installedFactory = factory;
}
