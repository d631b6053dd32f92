#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "app/hotelextensions.h"
#include "app/hotelservicesubscription.h"
#include "app/orvzuframeworkfactory.h"
#include "core/orvapplication.h"
#include "core/orvconfig.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "livetv/orvsdpchannel.h"
#include "platform/client/orvsdp.h"
#include "servicedoubles.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

OrvDataStorageItem hotelChannelItem(int id, int number, const QString &url)
{
    OrvDataStorageItem item;
    item.insert("bcid", id);
    item.insert("num", number);
    item.insert("url", url);
    return item;
}

OrvDataStorageItem hotelService(int id, const QString &name)
{
    OrvDataStorageItem item;
    item.insert("id", id);
    item.insert("name", name);
    item.insert("type", QStringLiteral("CHANNELPACKAGE"));
    item.insert("price", 19900);
    return item;
}

} // namespace

// The hotel account's channel, wording and package purchase, over a service
// control double, a profile engine without a platform and the program's
// notification engine double.
class tst_HotelExtensions : public QObject
{
    Q_OBJECT

    std::unique_ptr<OrvNotificationEngine> engine;
    std::unique_ptr<TestServiceControl> services;
    std::unique_ptr<OrvUserProfileEngine> profiles;
    QList<int> played;

    std::unique_ptr<Zu::HotelServiceSubscription> makeSubscription(int waitSeconds)
    {
        auto subscription = std::make_unique<Zu::HotelServiceSubscription>(services.get(), nullptr, profiles.get());
        subscription->setSubscriptionWaitTime(waitSeconds);
        subscription->setServiceToSubscribe(Orv::SdpService(hotelService(4, QStringLiteral("Кино"))));
        subscription->setChannelToPlay(OrvSdpChannel(hotelChannelItem(21, 21, QStringLiteral("udp://239.0.0.21:1234"))));
        subscription->setChannelPlayer([this](int id) { played << id; });
        return subscription;
    }

    void setPermission(OrvUserProfile::PurchaseAllow allow)
    {
        auto *profile = new OrvUserProfile;
        profile->setPin(QStringLiteral("4321"));
        profile->setSubscribeAllow(allow);
        profiles->insertProfile(profile);
        profiles->setupCurrentProfile(profile);
    }

private Q_SLOTS:
    void init()
    {
        engine = std::make_unique<OrvNotificationEngine>();
        OrvNotificationEngine::setInstance(engine.get());
        services = std::make_unique<TestServiceControl>();
        profiles = std::make_unique<OrvUserProfileEngine>(nullptr);
        played.clear();
    }

    void cleanup()
    {
        profiles.reset();
        services.reset();
        OrvNotificationEngine::setInstance(nullptr);
        engine.reset();
        QVERIFY(!orvApp->inHourGlassState());
    }

    // The hotel channel: number 0 with the placeholder, on a hotel account.
    void hotelChannelRules_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("url");
        QTest::newRow("number 0 without the placeholder") << 0 << "udp://239.0.0.1:1234";
        QTest::newRow("placeholder on another number") << 5 << "http://hotel/$hotel_id$/info";
        QTest::newRow("placeholder in the wrong case") << 0 << "http://hotel/$HOTEL_ID$/info";
    }

    void hotelChannelRules()
    {
        QFETCH(int, number);
        QFETCH(QString, url);
        Zu::HotelExtensions hotel(nullptr, nullptr, nullptr, nullptr);
        QVERIFY(!hotel.isChannelAboutHotel(OrvSdpChannel(hotelChannelItem(1, number, url))));
        // Not a hotel account: not even the real hotel channel.
        QVERIFY(!hotel.isChannelAboutHotel(OrvSdpChannel(hotelChannelItem(1, 0, QStringLiteral("http://h/$hotel_id$")))));
    }

    // Nothing to subscribe for the channel's packages: no offer.
    void noPackageNoOffer()
    {
        Zu::HotelExtensions hotel(OrvSDP::instance(), OrvConfig::instance(), nullptr, nullptr);
        QVERIFY(!hotel.startServiceSubscriptionFor(OrvSdpChannel(hotelChannelItem(21, 21, QStringLiteral("udp://x")))));
        QVERIFY(engine->notifications().isEmpty());
    }

    // The offer, then BUY: subscribed at once, delayed then active, delayed
    // past the wait, or refused by the platform.
    void subscription_data()
    {
        QTest::addColumn<bool>("subscribes");
        QTest::addColumn<bool>("delayed");
        QTest::addColumn<bool>("activatedInTime");
        QTest::addColumn<QList<int>>("playedIds");
        QTest::addColumn<QStringList>("notices");
        QTest::newRow("at once") << true << false << false << QList<int>{21} << QStringList{"HOTEL_SUBSCRIPTION_HEADER"};
        QTest::newRow("delayed, active in time") << false << true << true << QList<int>{21}
                                                 << QStringList{"HOTEL_SUBSCRIPTION_HEADER"};
        QTest::newRow("delayed past the wait") << false << true << false << QList<int>()
                                               << QStringList{"HOTEL_SUBSCRIPTION_HEADER", "HOTEL_SUBSCRIPTION_HEADER"};
        QTest::newRow("refused") << false << false << false << QList<int>() << QStringList{"HOTEL_SUBSCRIPTION_HEADER"};
    }

    void subscription()
    {
        QFETCH(bool, subscribes);
        QFETCH(bool, delayed);
        QFETCH(bool, activatedInTime);
        QFETCH(QList<int>, playedIds);
        QFETCH(QStringList, notices);
        services->subscribeResult = subscribes;
        if (delayed)
            services->delayed.insert(OrvId(4));
        auto subscription = makeSubscription(delayed && activatedInTime ? 60 : 0);
        subscription->run();
        QCOMPARE(engine->notifications().size(), 1);
        const OrvNotificationPtr offer = engine->notifications().first();
        QVERIFY(offer->text().startsWith(QStringLiteral("HOTEL_SUBSCRIPTION_TEXT_Кино_")));
        QCOMPARE(offer->priority(), OrvNotification::Highest);
        QCOMPARE(offer->actions().size(), 2);

        QSignalSpy busy(orvApp, &OrvApplication::hourGlassedStateChanged);
        subscription->subscribe();
        QCOMPARE(services->subscriptions, QStringList{"on 4"});
        if (delayed && activatedInTime) {
            QVERIFY(orvApp->inHourGlassState());
            QVERIFY(subscription->isWaiting());
            // Other changes leave it waiting; the package's activation plays.
            Q_EMIT services->servicesChanged();
            QVERIFY(played.isEmpty());
            services->activeIds.insert(OrvId(4));
            Q_EMIT services->servicesChanged();
        }
        QTRY_COMPARE(played, playedIds);
        QTRY_VERIFY(!orvApp->inHourGlassState());
        QVERIFY(!subscription->isWaiting());
        QStringList headers;
        for (const OrvNotificationPtr &notification : engine->notifications())
            headers << notification->header();
        QCOMPARE(headers, notices);
        if (notices.size() == 2) {
            QCOMPARE(engine->notifications().last()->text(), QStringLiteral("HOTEL_SUBSCRIPTION_DELAYED_Кино"));
            // A later activation no longer plays.
            services->activeIds.insert(OrvId(4));
            Q_EMIT services->servicesChanged();
            QVERIFY(played.isEmpty());
        }
    }

    // The profile's permission: denied, or a PIN the user does not give.
    void permission_data()
    {
        QTest::addColumn<int>("allow");
        QTest::addColumn<bool>("pinGiven");
        QTest::addColumn<bool>("subscribed");
        QTest::newRow("denied") << int(OrvUserProfile::PurchaseDenied) << true << false;
        QTest::newRow("PIN refused") << int(OrvUserProfile::PurchaseWithPin) << false << false;
        QTest::newRow("PIN given") << int(OrvUserProfile::PurchaseWithPin) << true << true;
        QTest::newRow("allowed") << int(OrvUserProfile::PurchaseAllowed) << false << true;
    }

    void permission()
    {
        QFETCH(int, allow);
        QFETCH(bool, pinGiven);
        QFETCH(bool, subscribed);
        setPermission(OrvUserProfile::PurchaseAllow(allow));
        auto subscription = makeSubscription(0);
        QStringList asked;
        subscription->setPinPrompt([&](const QString &pin) {
            asked << pin;
            return pinGiven;
        });
        QSignalSpy busy(orvApp, &OrvApplication::hourGlassedStateChanged);
        subscription->subscribe();
        QCOMPARE(services->subscriptions.size(), subscribed ? 1 : 0);
        QCOMPARE(asked, allow == OrvUserProfile::PurchaseWithPin ? QStringList{"4321"} : QStringList());
        // No request, no hourglass.
        if (!subscribed)
            QVERIFY(busy.isEmpty());
    }

    // Replacing a subscription that still waits leaves the hourglass and
    // the remote control free.
    void replacedWhileWaiting()
    {
        services->subscribeResult = false;
        services->delayed.insert(OrvId(4));
        auto subscription = makeSubscription(600);
        subscription->subscribe();
        QVERIFY(orvApp->inHourGlassState());
        subscription.reset();
        QVERIFY(!orvApp->inHourGlassState());
        // Its connection went with it.
        services->activeIds.insert(OrvId(4));
        Q_EMIT services->servicesChanged();
        QVERIFY(played.isEmpty());
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    OrvApplication app(argc, argv, nullptr, false, true, new OrvZuFrameworkFactory);
    tst_HotelExtensions test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hotelextensions.moc"
