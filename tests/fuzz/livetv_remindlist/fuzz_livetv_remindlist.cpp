// Fuzz target for the reminder list text: read whatever arrives, write what
// was read, and read it back; the second reading must give the same set.
#include "platform/client/orvremindlistreader.h"
#include "platform/client/orvremindlistwriter.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_livetv_remindlist";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);

    QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer source(&input);
    QHash<OrvId, ReminedItem> first;
    OrvRemindListReader().read(&source, first);

    QByteArray text;
    QBuffer target(&text);
    if (!OrvRemindListWriter().write(&target, first))
        std::abort();
    QHash<OrvId, ReminedItem> second;
    if (!OrvRemindListReader().read(&target, second))
        std::abort();
    for (auto it = first.begin(); it != first.end(); ++it)
        it->shown = false;
    // Records are filed under their own programme id when read back.
    QHash<OrvId, ReminedItem> expected;
    for (const ReminedItem &item : std::as_const(first))
        expected.insert(OrvId(item.programId), item);
    if (second != expected)
        std::abort();
    return 0;
}
