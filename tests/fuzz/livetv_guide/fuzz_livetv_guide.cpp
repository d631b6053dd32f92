// Fuzz target for programme guide answers: the bytes are read through the
// offset corrector into the module's guide; then the title amendment, the
// indexes, the time searches, the day bounds and one pass of the current
// programme monitor run over the records.
#include "livetv/orvcurrentprogrammonitor.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpepg.h"
#include "livetv/sdptvprogramoffsetcorrector.h"
#include "infrastructure/loaders/orvpugixmldatastoragereader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "platform/client/orvsdp.h"
#include "platformdoubles.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QSet>

#include <cstdint>

namespace {

struct Rig
{
    PlatformTestStb stb;
    TestSubsystemFactory factory;
    OrvSDP client{&factory};
    OrvSDPBTVModule module{&client, nullptr};

    Rig()
    {
        factory.profiles->levelNames.insert(OrvId(1), QStringLiteral("18+"));
        factory.profiles->levelNames.insert(OrvId(2), QStringLiteral(""));
        module.initStorage();
        // Ready, so that the lookups answer from the guide.
        QMetaObject::invokeMethod(&module, "endInitialLoading");
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_livetv_guide";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);
    static Rig *rig = new Rig;

    OrvSdpEpg *epg = rig->module.epgStorage();
    OrvDataStorage *storage = epg->storage();
    storage->clear();
    QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QBuffer buffer(&input);
        buffer.open(QIODevice::ReadOnly);
        OrvPugiXmlDataStorageReader reader;
        reader.setStorage(storage);
        reader.setRootElement(QStringLiteral("epg"));
        reader.setDataSink(QSharedPointer<IDataStorageItemSink>(new Sdp::Tv::ProgramOffsetCorrector(-3600, storage)));
        reader.read(&buffer, false, false);
    }
    epg->addALtoProgramNames(storage);
    epg->createIndexes();

    QSet<int> channels;
    for (auto it = storage->constBegin(); it != storage->constEnd(); ++it)
        channels.insert(it.value().valueAsInt("c_id", 0));
    OrvCurrentProgramMonitor *monitor = rig->module.currentProgramMonitor();
    for (int channel : std::as_const(channels)) {
        const QList<OrvDataStorageItem> list = epg->epgForChannel(channel);
        (void)indexesOfDateBounds(list);
        for (const OrvDataStorageItem &program : list) {
            const unsigned int start = program.valueAsUInt("sdate", 0);
            (void)epg->nearestProgramStartingBefore(start, channel);
            (void)epg->nearestProgramStartingBefore(start - 1, channel);
            (void)epg->nextProgram(program);
        }
        (void)epg->programsStartingBefore(0xffffffffu, OrvId(channel));
        (void)epg->programsStartingAfter(0, OrvId(channel));
        (void)rig->module.findCurrentProgram(QString::number(channel));
        monitor->invalidateCurrentAndNextProgram(OrvId(channel));
        monitor->onTimer();
    }
    (void)monitor->currentGenresId();
    (void)epg->pastEpgForChannels({});
    return 0;
}
