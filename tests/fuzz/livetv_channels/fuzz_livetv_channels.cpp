// Fuzz target for channel answers: the bytes are read into the channel
// store as a package's answer, then the post-load steps (device filter,
// addresses, numbering) and the selections run over the records.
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
    TestUserProfile profile;

    Rig()
    {
        client.account().locationId = QStringLiteral("77");
        client.account().subLocationId = 701;
        factory.profiles->levels = {OrvId(1), OrvId(2), OrvId(3)};
        factory.profiles->notAvailableLevels = {OrvId(4)};
        profile.order = {OrvId(3), OrvId(1), OrvId(2), OrvId(-1)};
        factory.profiles->profile = &profile;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_livetv_channels";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);
    static Rig *rig = new Rig;

    QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    OrvSdpChannels store(&rig->client);
    store.setFeatures(OrvSDPBTVModuleFeatures::ChannelSortOrderFeature | OrvSDPBTVModuleFeatures::ChannelSubjectsFeature);
    store.createSchema({});
    store.createIndexes();
    {
        QBuffer buffer(&input);
        buffer.open(QIODevice::ReadOnly);
        OrvPugiXmlDataStorageReader reader;
        reader.setStorage(store.dataStorage());
        reader.setRootElement(QStringLiteral("channels"));
        reader.read(&buffer, false, false);
    }
    store.setSubscribedPackageIds(QList<QVariant>{QVariant(QStringLiteral("1")), QVariant(QStringLiteral("2"))});
    store.setForbiddenChannels({OrvId(2)});
    store.notifyChannelsLoaded();
    const QList<OrvDataStorageItem> all = store.channels(QStringLiteral("ALL_CATEGORY"), false, false);
    (void)store.channels(QStringLiteral("ALL_CATEGORY"), true, true);
    (void)store.channels(QStringLiteral("5"), false, true);
    (void)store.eroticChannels();
    (void)store.notAvailableChannels();
    (void)store.channelForNumber(QStringLiteral("1"), false);
    for (const OrvDataStorageItem &channel : all) {
        const OrvId id(channel.value("bcid"));
        (void)store.channelUrl(id);
        (void)store.pipUrl(id);
        (void)store.trbOttUrl(channel);
        (void)store.firstBackupUrl(channel);
        (void)store.isChannelSubscribed(channel);
    }
    return 0;
}
