// Fuzz target for DIDL-Lite listings: read twice into a scratch folder (the
// second pass must add nothing), deliver the announcements, take it down.
#include "storage/orvdlnaclientdata.h"
#include "storage/orvdlnadevicelist.h"
#include "storage/orvupnpcontainerobject.h"

#include <QtCore/QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_dlna_didl";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);

    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    auto *clientData = new OrvDlnaClientData;
    auto *folder = new OrvUpnpContainerObject(clientData, QStringLiteral("0"), QStringLiteral("scratch"));
    clientData->deviceList()->addChild(folder);
    folder->insertUpnpObjects(text);
    const qsizetype count = folder->children().size();
    folder->insertUpnpObjects(text);
    if (folder->children().size() != count)
        __builtin_trap();
    for (OrvDlnaDataItem *child : folder->children()) {
        if (auto *item = dynamic_cast<OrvUpnpItemObject *>(child)) {
            if (!item->defaultRes())
                __builtin_trap();
        }
    }
    // Half of the nodes go before their announcements arrive.
    if (size % 2)
        folder->clearAllChildrens();
    QCoreApplication::processEvents();
    delete clientData;
    QCoreApplication::processEvents();
    return 0;
}
