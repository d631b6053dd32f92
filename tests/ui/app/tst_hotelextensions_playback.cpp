// The hotel's own channel played through the program's player over the
// in-memory SDK: the hotel's identifier in the address, no replay of an
// address that already plays.
#include "app/hotelextensions.h"
#include "livetv/orvsdpchannel.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "playback/orvplayermanager.h"
#include "platformdoubles.h"
#include "playbacktestrig.h"

#include <QtTest/QTest>

#include <memory>

using namespace PlaybackTestRig;

namespace {

OrvDataStorageItem hotelPlaybackChannel(int number, const QString &url)
{
    OrvDataStorageItem item;
    item.insert("bcid", 70);
    item.insert("num", number);
    item.insert("url", url);
    return item;
}

QStringList sdkAddresses()
{
    QStringList addresses;
    for (const DraloSdk::Player::PlayArgs &args : DraloSdk::TestControl::plays())
        addresses << args.url.toString();
    return addresses;
}

} // namespace

class tst_HotelExtensionsPlayback : public QObject
{
    Q_OBJECT

    TestSubsystemFactory factory;
    std::unique_ptr<OrvSDP> client;
    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;

private Q_SLOTS:
    void init()
    {
        resetSdkPlayer();
        timers = std::make_unique<RecordingPlaybackTimerSource>();
        manager = std::make_unique<OrvPlayerManager>(timers.get());
        client = std::make_unique<OrvSDP>(&factory);
        client->account().accountType = QLatin1String(OrvSDPAccount::ACCOUNT_TYPE_HOTEL);
        client->account().providerExtId = QStringLiteral("H-1207");
        DraloSdk::TestControl::clearJournal();
    }

    void cleanup()
    {
        manager.reset();
        timers.reset();
        client.reset();
        OrvPlayer::player()->stop();
    }

    void playsTheHotelsAddressOnce()
    {
        Zu::HotelExtensions hotel(client.get(), nullptr, manager.get(), nullptr);
        const OrvSdpChannel channel(hotelPlaybackChannel(0, QStringLiteral("http://10.0.0.9/$hotel_id$/info.m3u8")));
        QVERIFY(hotel.isChannelAboutHotel(channel));

        QVERIFY(hotel.playChannelAboutHotel(channel));
        QCOMPARE(sdkAddresses(), QStringList{QStringLiteral("http://10.0.0.9/H-1207/info.m3u8")});
        sdkStarted();
        QVERIFY(!manager->isStopped());

        // The same address already plays: nothing is sent again.
        QVERIFY(hotel.playChannelAboutHotel(channel));
        QCOMPARE(sdkAddresses().size(), 1);

        // Once stopped, the channel plays again.
        manager->stop();
        sdkStopped();
        QVERIFY(hotel.playChannelAboutHotel(channel));
        QCOMPARE(sdkAddresses().size(), 2);
    }

    void otherAccountsHaveNoHotelChannel()
    {
        client->account().accountType = QStringLiteral("PRIVATE");
        Zu::HotelExtensions hotel(client.get(), nullptr, manager.get(), nullptr);
        QVERIFY(!hotel.isChannelAboutHotel(
            OrvSdpChannel(hotelPlaybackChannel(0, QStringLiteral("http://10.0.0.9/$hotel_id$/info.m3u8")))));
    }
};

int main(int argc, char **argv)
{
    return runPlaybackTest<tst_HotelExtensionsPlayback>(argc, argv);
}

#include "tst_hotelextensions_playback.moc"
