// Fuzz target for the image storage's decode step: any bytes as a picture
// from the network or a file, decoded for a poster-sized target and for the
// natural size under a small byte budget. A result must fit the target and
// the budget; a failure must leave an error code.
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvimagestorage_p.h"

#include <QtCore/QBuffer>
#include "fuzzguiapplication.h"

#include <QtGui/QImage>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

void decode(OrvImageStoragePrivate *d, const QByteArray &bytes, const QSize &target)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    d->lastReaderError = -1;
    std::unique_ptr<QImage> image(d->imageFromIODevice(&buffer, target, OrvImageRequest(QString(), target)));
    if (!image) {
        if (d->lastReaderError == -1)
            abort();
        return;
    }
    if (image->isNull())
        abort();
    if (target.isValid() && (image->width() > target.width() || image->height() > target.height()))
        abort();
    if (qint64(image->width()) * image->height() * d->bytesPerPixel > d->configuration.maxImageSize)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool ready = [] {
        fuzzGuiApplication("fuzz_imagedecode");
        // Small budgets, so that large inputs meet both limits.
        OrvImageStorage::instance()->setConfiguration(OrvImageStorageConf(1048576, 1048576, 1048576, 1048576, 1, 4, 4194304));
        return true;
    }();
    Q_UNUSED(ready);

    OrvImageStoragePrivate *d = OrvImageStoragePrivate::get(OrvImageStorage::instance());
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    decode(d, bytes, QSize(160, 240));
    decode(d, bytes, QSize());
    return 0;
}
