#include "orvstreamtranscoderfactory.h"

#include <atomic>

namespace {
std::atomic<OrvStreamTranscoderFactory *> installed{nullptr};
}

OrvStreamTranscoderFactory::~OrvStreamTranscoderFactory() = default;

OrvStreamTranscoderFactory *OrvStreamTranscoderFactory::instance()
{
    return installed.load();
}

void OrvStreamTranscoderFactory::setInstance(OrvStreamTranscoderFactory *factory)
{
    installed = factory;
}
