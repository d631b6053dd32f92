// Fuzz target for help manual parts: the bytes as a section's parts answer,
// read by the storage reader with the parts schema; every part's video
// asset becomes an address to play and every picture an address to load.
#include "catalogue/views/manualparts.h"
#include "infrastructure/loaders/orvpugixmldatastoragereader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_manual_parts";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);

    OrvDataStorage storage;
    storage.setSchema(new OrvWhiteListDataSchema(ManualParts::fields()));
    storage.createSortingIndexForKey("sortOrder");
    OrvPugiXmlDataStorageReader reader;
    reader.setStorage(&storage);
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char *>(data), qsizetype(size));
    buffer.open(QIODevice::ReadOnly);
    reader.read(&buffer, false, false);

    const QList<OrvDataStorageItem> parts = storage.selectData(QStringLiteral("ORDER BY sortOrder ASC"), QVariant());
    for (const OrvDataStorageItem &part : parts) {
        const OrvDataStorageItem content = part.valueAsItem("content");
        const QUrl url = ManualParts::videoUrl(ManualParts::playableAsset(content.valueAsItem("video")));
        if (url.isValid() && (url.host().isEmpty() || url.port() < 1 || url.port() > 65535))
            __builtin_trap();
        const QString logo = content.valueAsString("logo");
        const QString bare = ManualParts::pictureUrl(QString(), logo);
        if (bare.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
            __builtin_trap();
        (void)ManualParts::pictureUrl(QStringLiteral("http://img.example/manual/"), logo);
    }
    return 0;
}
