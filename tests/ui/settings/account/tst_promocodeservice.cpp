// The promo-code service over the real service controller and purchase
// module on the platform simulator, telling the user through the shell.

#include "settings/account/promocodeservice.h"

#include "operations/notificationscollection.h"
#include "operations/promocodenotices.h"
#include "operations/standardcontrolmessageactions.h"
#include "platform/typed/sdppromocodeinfo.h"
#include "platform/typed/sdppurchasehistory.h"
#include "platform/typed/sdppurchasemodule.h"

#include "accountscreenrig.h"
#include "recordinguishell.h"

#include <QtTest/QTest>

#include <memory>

class tst_PromoCodeService : public QObject
{
    Q_OBJECT

    AccountScreenPlatform world;
    std::unique_ptr<Sdp::PurchaseModule> purchases;

    int requests(const char *service) { return int(world.sim().requestsFor(QLatin1String(service)).size()); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(world.start());
        purchases.reset(new Sdp::PurchaseModule(world.platform->client->gateway()));
    }

    void cleanupTestCase() { purchases.reset(); }

    void withdrawn_data()
    {
        QTest::addColumn<QByteArray>("discriminator");
        QTest::addColumn<int>("stateReloads");
        QTest::addColumn<int>("recordReloads");
        QTest::addColumn<bool>("historyDirty");
        QTest::addColumn<QStringList>("notices");
        QTest::newRow("movie") << QByteArray("VideoMovie") << 0 << 1 << true
                               << QStringList{"INFORMATION|CONTENT_NOT_AVAILABLE_BY_PROMOCODE_Фильм «Ёлки» & Co"};
        QTest::newRow("season") << QByteArray("contentbundle") << 0 << 1 << true
                                << QStringList{"INFORMATION|CONTENT_NOT_AVAILABLE_BY_PROMOCODE_Фильм «Ёлки» & Co"};
        QTest::newRow("service") << QByteArray("VODABONEMENT") << 1 << 0 << true
                                 << QStringList{"INFORMATION|SERVICE_NOT_AVAILABLE_BY_PROMOCODE_Фильм «Ёлки» & Co"};
        QTest::newRow("unknown type") << QByteArray("Form") << 0 << 0 << false << QStringList();
    }
    // What the push command asks: the refresh, then the notice.
    void withdrawn()
    {
        QFETCH(QByteArray, discriminator);
        QFETCH(int, stateReloads);
        QFETCH(int, recordReloads);
        QFETCH(bool, historyDirty);
        QFETCH(QStringList, notices);
        RecordingUiShell shell;
        Zu::PromoCodes::Presentation::PromoCodeService service(world.platform->services(), purchases.get());
        purchases->history()->reload();
        QVERIFY(world.settle());
        world.sim().clearRequests();
        const Sdp::PromoCodeInfo info = Sdp::PromoCodeInfo::Builder()
                                            .objectId(12)
                                            .objectName(QStringLiteral("Фильм «Ёлки» & Co"))
                                            .objectDiscriminator(discriminator)
                                            .build();
        service.reloadPurchasedAndNotifyPromoCodeDeactivated(info);
        QVERIFY(world.settle());
        QTRY_COMPARE(requests("ServiceAccount/list_services"), stateReloads);
        QCOMPARE(requests("ServiceAccount/list_purchased"), recordReloads);
        QCOMPARE(purchases->history()->isDirty(), historyDirty);
        QStringList shown;
        for (const OrvUiNotification &notice : shell.notifications)
            shown << notice.header + QLatin1Char('|') + notice.text;
        QCOMPARE(shown, notices);
    }

    // A control message about a withdrawn promo code only tells the user.
    void controlMessageOnlyTells()
    {
        RecordingUiShell shell;
        Zu::PromoCodes::Presentation::PromoCodeService service(world.platform->services(), purchases.get());
        Zu::PromoCodeNotices::setInstance(&service);
        world.sim().clearRequests();
        Zu::StandardControlMessageActions actions(nullptr);
        actions.notifyPromoCodeDeactivated(
            Sdp::PromoCodeInfo::Builder().objectId(5).objectName(QStringLiteral("Karaoke")).objectDiscriminator("KaraokeAbonement").build());
        Zu::PromoCodeNotices::setInstance(nullptr);
        QCOMPARE(shell.notifications.size(), 1);
        QCOMPARE(shell.notifications.first().text, QStringLiteral("SERVICE_NOT_AVAILABLE_BY_PROMOCODE_Karaoke"));
        QVERIFY(world.settle());
        QCOMPARE(world.sim().requests().size(), 0);
    }

    // A service made without a purchase module uses the program's, the
    // last one made, at each call.
    void programsPurchaseModule()
    {
        Zu::PromoCodes::Presentation::PromoCodeService service(world.platform->services(), nullptr);
        world.sim().clearRequests();
        const Sdp::PromoCodeInfo movie = Sdp::PromoCodeInfo::Builder().objectId(1).objectDiscriminator("VideoMovie").build();
        service.reloadPurchasedAndNotifyPromoCodeDeactivated(movie);
        QVERIFY(world.settle());
        QCOMPARE(requests("ServiceAccount/list_purchased"), 1);
    }
};

QTEST_MAIN(tst_PromoCodeService)
#include "tst_promocodeservice.moc"
