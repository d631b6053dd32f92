#include "toolkit/mainimagestore.h"

#include "toolkit/orvimagestorage.h"

namespace {
IImageProvider *g_provider = nullptr;
}

void MainImageStore::setImageProvider(IImageProvider *provider)
{
    g_provider = provider;
}

QImage *MainImageStore::requestImage(const OrvImageRequest &request)
{
    if (!g_provider)
        g_provider = OrvImageStorage::instance();
    return g_provider->requestImage(request);
}
