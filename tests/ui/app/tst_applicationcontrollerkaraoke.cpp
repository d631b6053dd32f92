// Karaoke and radio in the video screen: the next song, the offer of a
// karaoke subscription with its buttons, the song that waits for the
// subscription (looked up again after a reload of the karaoke data) and the
// radio station switch, over a platform client of doubles.
#include "app/applicationcontroller.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/notificationscollectionaccess.h"
#include "app/orvzuuibase.h"
#include "core/orvlog.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "logcapture.h"
#include "operations/serviceoperationbase.h"
#include "platform/client/orvsdp.h"
#include "platformdoubles.h"
#include "screenmoduledoubles.h"
#include "servicedoubles.h"
#include "shellaccessdoubles.h"

#include <QTest>

#include <memory>

namespace {

// A subscription that ends at once, as the platform answers it.
class KaraokeTestSubscription : public Zu::ServiceOperationBase
{
public:
    KaraokeTestSubscription(const OrvDataStorageItem &service, bool succeeds)
        : Zu::ServiceOperationBase(Orv::SdpService(service), QStringLiteral("ServiceCard"))
        , succeeds(succeeds)
    { }
    void run() override { onOperationFinished(succeeds); }
    bool succeeds;
};

class KaraokeTestSubscriptions : public Zu::SubscriptionOperationFactory
{
public:
    QStringList journal;
    bool succeeds = true;

    KaraokeTestSubscriptions() { setInstance(this); }
    ~KaraokeTestSubscriptions() override { setInstance(nullptr); }

    QObject *createServiceSubscription(const OrvDataStorageItem &service, const QString &source,
                                       bool noGenericConfirmation) override
    {
        journal << QStringLiteral("subscribe %1 %2 %3")
                       .arg(service.valueAsString("id"), source)
                       .arg(int(noGenericConfirmation));
        return new KaraokeTestSubscription(service, succeeds);
    }
    QObject *createServiceSubscriptionFromMessage(const Orv::SDPMessage &, const OrvDataStorageItem &) override
    {
        return nullptr;
    }
    void run(QObject *operation) override { qobject_cast<Zu::OperationBase *>(operation)->run(); }
};

OrvDataStorageItem karaokeAbonement(int id, int packageId)
{
    OrvDataStorageItem abonement;
    abonement.insert("id", id);
    abonement.insert("packageId", packageId);
    abonement.insert("duration", 30 * 86400);
    return abonement;
}

} // namespace

class tst_ApplicationControllerKaraoke : public QObject
{
    Q_OBJECT

    TestSubsystemFactory subsystems;
    Zu::ApplicationContext *context = nullptr;
    OrvNotificationEngine engine;
    std::unique_ptr<OrvZuUIBase> window;

    Zu::ApplicationController *controller() { return window->controller(); }
    Zu::ApplicationControllerPrivate *d() { return Zu::ApplicationControllerPrivate::get(controller()); }

    // Songs 31 to 33 in the packages 7 to 9; the subscriptions given hold
    // one package each.
    void setAbonements(const QList<OrvDataStorageItem> &abonements)
    {
        subsystems.services->all.insert(QStringLiteral("KARAOKEABONEMENT"), abonements);
    }
    static QList<Orv::KaraokeSong> songs()
    {
        return {TestKaraokeModuleAccess::song(31, {7}), TestKaraokeModuleAccess::song(32, {8}),
                TestKaraokeModuleAccess::song(33, {9})};
    }

    QStringList notices() const
    {
        QStringList lines;
        for (const OrvNotificationPtr &n : engine.notifications()) {
            QStringList buttons;
            for (const OrvNotification::Action &action : n->actions())
                buttons << action.text + QLatin1Char('=') + QString::fromLatin1(action.slot) + QLatin1Char('(')
                               + action.data.toString() + QLatin1Char(')') + (action.isDefault ? "*" : "");
            lines << QStringLiteral("%1 %2|%3").arg(int(n->priority())).arg(n->header(), buttons.join(QLatin1Char(' ')));
        }
        return lines;
    }

    void submit(const QString &button)
    {
        const OrvNotificationPtr notice = engine.notifications().last();
        for (const OrvNotification::Action &action : notice->actions()) {
            if (action.text == button) {
                engine.submit(notice, action);
                return;
            }
        }
        QFAIL("no such button");
    }

private Q_SLOTS:
    void initTestCase()
    {
        OrvSdpSubsystemFactory::setInstance(&subsystems);
        QVERIFY(OrvSDP::instance());
        QVERIFY(subsystems.services);
        OrvLog::instance()->setLogLevel(OrvLog::Debug);
        OrvLog::instance()->setLogModules(QStringLiteral("core"));
        OrvNotificationEngine::setInstance(&engine);
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
    }

    void cleanupTestCase()
    {
        setGlobalApplicationContext(nullptr);
        OrvNotificationEngine::setInstance(nullptr);
    }

    void init() { window = std::make_unique<OrvZuUIBase>(); }

    void cleanup()
    {
        window.reset();
        for (const OrvNotificationPtr &n : engine.notifications())
            engine.remove(n);
        subsystems.services->all.clear();
        subsystems.services->prices.clear();
    }

    // When a song ends: the next one plays, its subscription is offered, or
    // the last channel plays again.
    void nextSong_data()
    {
        QTest::addColumn<int>("ended");
        QTest::addColumn<int>("abonementPackage"); // 0: no karaoke subscription
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("price");
        QTest::addColumn<bool>("keepsScreen");
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<QStringList>("collection");
        QTest::addColumn<int>("pending");
        const QStringList play32{"play 32 \"Song 32\" under 500"};
        QTest::newRow("last song") << 33 << 8 << true << 100 << false << QStringList() << QStringList() << QStringList()
                                   << -1;
        QTest::newRow("no subscription holds the song")
            << 31 << 9 << true << 100 << false << QStringList() << QStringList() << QStringList() << -1;
        QTest::newRow("plays") << 31 << 8 << true << 100 << true << play32 << QStringList() << QStringList() << -1;
        QTest::newRow("subscription offered")
            << 31 << 8 << false << 9900 << true << play32
            << QStringList{"4 BUY_ABONEMENT_HEADER|BUY=subscribeAbonement(500) SKIP=playNextKaraoke(32)* "
                           "CANCEL=tryPlayLastChannelAfterVod()"}
            << QStringList() << 32;
        QTest::newRow("subscription without a price")
            << 31 << 8 << false << -1 << true << play32 << QStringList() << QStringList{"subscription not available"}
            << -1;
    }

    void nextSong()
    {
        QFETCH(int, ended);
        QFETCH(int, abonementPackage);
        QFETCH(bool, active);
        QFETCH(int, price);
        QFETCH(bool, keepsScreen);
        QFETCH(QStringList, played);
        QFETCH(QStringList, notices);
        QFETCH(QStringList, collection);
        QFETCH(int, pending);
        TestPlayerManagerAccess player;
        TestPlayerFacadeAccess facade;
        TestNotificationsCollection standard;
        TestKaraokeModuleAccess karaoke;
        karaoke.setSongs(songs());
        setAbonements({karaokeAbonement(500, abonementPackage)});
        if (active)
            karaoke.activeAbonements << 500;
        if (price >= 0)
            subsystems.services->prices.insert(OrvId(500), price);

        QCOMPARE(controller()->playNextKaraoke(QVariant(ended)), keepsScreen);
        QCOMPARE(karaoke.journal, played);
        QCOMPARE(this->notices(), notices);
        QCOMPARE(standard.journal, collection);
        QCOMPARE(d()->pendingKaraokeSong.id, pending);
        if (pending >= 0) {
            QCOMPARE(d()->pendingKaraokeSong.packageIds, QVector<int>{8});
            const QString text = engine.notifications().first()->text();
            QVERIFY2(text.startsWith(QStringLiteral("BUY_ABONEMENT_TEXT_Singer 32 - Song 32_")), qPrintable(text));
        }
        // Back to live TV: the last channel is asked for.
        QCOMPARE(facade.journal.isEmpty(), keepsScreen);
    }

    // SKIP goes on to the song after the skipped one, which may need its
    // own subscription.
    void skipChainsToTheNextOffer()
    {
        TestPlayerManagerAccess player;
        TestPlayerFacadeAccess facade;
        TestNotificationsCollection standard;
        TestKaraokeModuleAccess karaoke;
        karaoke.setSongs(songs());
        setAbonements({karaokeAbonement(500, 8), karaokeAbonement(501, 9)});
        subsystems.services->prices.insert(OrvId(500), 9900);
        subsystems.services->prices.insert(OrvId(501), 4900);
        QVERIFY(controller()->playNextKaraoke(QVariant(31)));
        QCOMPARE(d()->pendingKaraokeSong.id, 32);
        submit(QStringLiteral("SKIP"));
        QCOMPARE(karaoke.journal, (QStringList{"play 32 \"Song 32\" under 500", "play 33 \"Song 33\" under 501"}));
        QCOMPARE(d()->pendingKaraokeSong.id, 33);
        QCOMPARE(engine.notifications().size(), 1);
        QVERIFY(notices().first().contains(QStringLiteral("subscribeAbonement(501)")));
        // SKIP past the last song: the last channel.
        submit(QStringLiteral("SKIP"));
        QCOMPARE(karaoke.journal.size(), 2);
        QCOMPARE(facade.journal.size(), 1);
    }

    // BUY subscribes without the generic confirmation; the waiting song
    // plays only when the subscription succeeded.
    void buyPlaysTheWaitingSong_data()
    {
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<int>("pending");
        QTest::newRow("subscribed")
            << true << QStringList{"play 32 \"Song 32\" under 500", "play 32 \"Song 32\" under 500"} << -1;
        QTest::newRow("refused") << false << QStringList{"play 32 \"Song 32\" under 500"} << 32;
    }

    void buyPlaysTheWaitingSong()
    {
        QFETCH(bool, succeeds);
        QFETCH(QStringList, played);
        QFETCH(int, pending);
        TestPlayerFacadeAccess facade;
        TestNotificationsCollection standard;
        KaraokeTestSubscriptions subscriptions;
        subscriptions.succeeds = succeeds;
        TestKaraokeModuleAccess karaoke;
        karaoke.setSongs(songs());
        setAbonements({karaokeAbonement(500, 8)});
        subsystems.services->prices.insert(OrvId(500), 9900);
        QVERIFY(controller()->playNextKaraoke(QVariant(31)));
        submit(QStringLiteral("BUY"));
        QCOMPARE(subscriptions.journal, QStringList{"subscribe 500 ServiceCard 1"});
        QCOMPARE(karaoke.journal, played);
        QCOMPARE(d()->pendingKaraokeSong.id, pending);
        QVERIFY(facade.journal.isEmpty());
    }

    // The end of the subscription: only success plays, and it plays the
    // song as the karaoke data holds it now.
    void subscriptionResult_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("dataAfterReload"); // 0 song gone, 1 as before, 2 renamed
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<int>("pending");
        QTest::addColumn<QString>("log");
        QTest::newRow("failed") << 1 << 1 << QStringList() << 32 << QString();
        QTest::newRow("accepted for later") << 2 << 1 << QStringList() << 32 << QString();
        QTest::newRow("succeeded") << 3 << 1 << QStringList{"play 32 \"Song 32\" under 500"} << -1 << QString();
        QTest::newRow("succeeded after a reload")
            << 3 << 2 << QStringList{"play 32 \"Song 32 (new)\" under 500"} << -1 << QString();
        QTest::newRow("succeeded, song gone in the reload")
            << 3 << 0 << QStringList() << -1 << "karaoke song 32 is gone after its subscription";
    }

    void subscriptionResult()
    {
        QFETCH(int, result);
        QFETCH(int, dataAfterReload);
        QFETCH(QStringList, played);
        QFETCH(int, pending);
        QFETCH(QString, log);
        TestKaraokeModuleAccess karaoke;
        karaoke.setSongs(songs());
        d()->pendingKaraokeSong.id = 32;
        d()->pendingKaraokeSong.packageIds = {8};
        // The periodic reload replaces every song record.
        if (dataAfterReload == 0)
            karaoke.data = {TestKaraokeModuleAccess::song(31, {7})};
        else if (dataAfterReload == 2)
            karaoke.data = {TestKaraokeModuleAccess::song(32, {8}, QStringLiteral("Song 32 (new)"))};
        LogCapture capture;
        d()->finishKaraokeOffer(result, karaokeAbonement(500, 8));
        QCOMPARE(karaoke.journal, played);
        QCOMPARE(d()->pendingKaraokeSong.id, pending);
        if (!log.isEmpty())
            QVERIFY(capture.contains(log));
        // Nothing waits any more: a late success plays nothing.
        d()->pendingKaraokeSong = {};
        d()->finishKaraokeOffer(3, karaokeAbonement(500, 8));
        QCOMPARE(karaoke.journal, played);
    }

    void radioStationSwitch()
    {
        OrvDataStorageItem station;
        station.insert("id", 7);
        // No radio screen on this device: ignored.
        controller()->playRadioStation(station);
        TestRadioModuleAccess radio;
        controller()->playRadioStation(station);
        QCOMPARE(radio.journal, QStringList{"station 7"});
    }
};

QTEST_MAIN(tst_ApplicationControllerKaraoke)
#include "tst_applicationcontrollerkaraoke.moc"
