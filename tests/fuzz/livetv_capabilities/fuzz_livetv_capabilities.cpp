// Fuzz target for capability answers: the bytes are read as a channel
// answer and as each capability list, then the records chosen per
// protocol, the location PIDs and every address builder run over them.
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpchannels.h"
#include "infrastructure/loaders/orvpugixmldatastoragereader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platformdoubles.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>

#include <cstdint>

namespace {

struct Rig
{
    PlatformTestStb stb;
    TestSubsystemFactory factory;
    OrvSDP client{&factory};
    OrvSDPBTVModule *module = nullptr;

    Rig()
    {
        client.account().locationId = QStringLiteral("77");
        client.account().subLocationId = 701;
        module = new OrvSDPBTVModule(&client, nullptr);
        module->setProtocols({QStringLiteral("rtsp"), QStringLiteral("hls")});
        module->setNpvrEndtimeTail(300);
        module->initStorage();
    }
};

void read(const QByteArray &input, OrvDataStorage *storage, const QString &root)
{
    QByteArray bytes = input;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    OrvPugiXmlDataStorageReader reader;
    reader.setStorage(storage);
    if (!root.isEmpty())
        reader.setRootElement(root);
    reader.read(&buffer, false, false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_livetv_capabilities";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);
    static Rig *rig = new Rig;
    OrvSDPBTVModule *module = rig->module;

    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    OrvSdpChannels *channels = module->channelStorage();
    channels->dataStorage()->clear();
    read(input, channels->dataStorage(), QStringLiteral("channels"));
    channels->notifyChannelsLoaded();
    for (OrvDataStorage *list : {module->timeShiftChannels(), module->pauseLiveChannels(), module->npvrLiveChannels()}) {
        list->clear();
        read(input, list, QString());
    }

    for (int type = 0; type < 3; ++type) {
        module->setVideoServerType(OrvSDPBTVModule::VideoServerType(type));
        for (const OrvDataStorageItem &channel : channels->allChannels()) {
            const OrvId id(channel.value("bcid"));
            (void)module->TSTVInfoForId(id);
            (void)module->PLInfoForId(id);
            (void)module->NPVRInfoForId(id);
            (void)module->isTSTVEnabledForId(id);
            (void)module->idsOfPidsForMyLocation(channel, "audioPIDs");
            (void)module->idsOfPidsForMyLocation(channel, "subtitlePIDs");
            (void)module->channelNumberForId(id);
            (void)module->zoomRatioForChannel(channel);
            OrvDataStorageItem program;
            program.insert("id", channel.value("num"));
            program.insert("c_id", channel.value("bcid"));
            program.insert("sdate", channel.value("bcal"));
            program.insert("fdate", channel.value("num"));
            (void)module->timeShiftUrlForProgram(program);
            (void)module->timeShiftUrlForSource(program, OrvSDPBTVModule::OttChannelSource);
            (void)module->interactiveUrlProgram(program, QStringLiteral("h"), 1);
            (void)module->pauseLiveUrlForChannel(channel, QDateTime::fromSecsSinceEpoch(1420070400));
            (void)module->pauseLiveUrlForChannel(channel);
            (void)module->pauseLiveUrlForChannelSource(id, OrvSDPBTVModule::OttChannelSource);
            (void)module->pauseLiveUrlForProgram(program);
            (void)module->npvrUrlForRecordedProgram(program);
            (void)module->isProgramTSTVRecorded(program);
            (void)module->convertUrlFromDralomediaOTTUrl(QUrl(channel.valueAsString("url")));
        }
    }
    return 0;
}
