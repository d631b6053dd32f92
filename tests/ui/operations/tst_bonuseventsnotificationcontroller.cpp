#include "operations/bonuseventnotificationtask.h"
#include "operations/bonuseventsnotificationcontroller.h"
#include "operations/bonuseventsource.h"

#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpsubsystemfactory.h"
#include "platform/typed/orvsdpbonuses.h"
#include "platform/typed/sdpxmlmappings.h"

#include "operationsdoubles.h"
#include "platformdoubles.h"
#include "servicedoubles.h"
#include "typedplatformfixture.h"

#include <QtCore/QVariant>
#include <QtTest/QTest>

namespace {

const qint64 BonusDay = 86400;

// The finder over the account, with the bonus options switched off on demand.
class SwitchableBonusEventSource : public Zu::FinderBonusEventSource
{
public:
    using Zu::FinderBonusEventSource::FinderBonusEventSource;
    bool hasBonusOptions() const override { return options && Zu::FinderBonusEventSource::hasBonusOptions(); }
    bool options = true;
};

class ServiceOpener : public QObject
{
    Q_OBJECT
public:
    QList<QVariant> opened;
public Q_SLOTS:
    void openService(const QVariant &serviceId) { opened << serviceId; }
};

} // namespace

// Bonus events of a service bought with bonus option 4, switched on ten
// days ago and ending in twenty, over the platform simulator; time frozen.
class tst_BonusEventsNotificationController : public QObject
{
    Q_OBJECT

    TestServiceControl services;
    std::unique_ptr<TypedPlatformFixture> rig;
    std::unique_ptr<Orv::SdpBonuses> bonuses;
    std::unique_ptr<SwitchableBonusEventSource> source;
    std::unique_ptr<OrvNotificationEngine> engine;
    ServiceOpener opener;
    qint64 now = 0;

    std::unique_ptr<Zu::BonusEventsNotificationController> makeController()
    {
        return std::make_unique<Zu::BonusEventsNotificationController>(source.get(), &services, bonuses.get(), rig->gateway.get(),
                                                                       &opener);
    }
    QList<int> plannedEvents(const Zu::BonusEventsNotificationController &controller) const
    {
        QList<int> ids;
        for (const Zu::BonusEventNotificationTask *task : controller.tasks())
            ids << task->bonusEvent().id;
        return ids;
    }
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const OrvNotificationPtr &n : engine->notifications())
            texts << n->text();
        return texts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        static TestSubsystemFactory factory;
        OrvSdpSubsystemFactory::setInstance(&factory);
        QVERIFY(OrvSDP::instance());
        Orv::registerSdpXmlMappings();
    }

    void init()
    {
        const QDateTime start(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);
        orv_freezeTime(start);
        now = start.toSecsSinceEpoch();
        Orv::SdpService::setController(&services);
        services.active.clear();
        services.states.clear();
        OrvDataStorageItem record;
        record.insert("id", 12);
        record.insert("name", QStringLiteral("Kids+"));
        record.insert("type", QStringLiteral("VODABONEMENT"));
        services.active[QString()] << record;
        OrvDataStorageItem state;
        state.insert("id", 12);
        state.insert("serviceState", 1);
        state.insert("bonusId", 4);
        state.insert("startDate", unsigned(now - 10 * BonusDay));
        state.insert("endDate", unsigned(now + 20 * BonusDay));
        state.insert("isAutoProlongation", true);
        services.states.insert(12, state);
        bonuses.reset(new Orv::SdpBonuses(nullptr));
        bonuses->addBonusOption(new Orv::BonusOption(
            Orv::BonusOption::Builder().id(4).price(100).daysAfterOn(1, 0).daysAfterOn(2, 15).daysBeforeOff(3, 3).build()));
        source.reset(new SwitchableBonusEventSource(&services, bonuses.get()));
        rig.reset(new TypedPlatformFixture);
        QVERIFY(rig->listening());
        engine.reset(new OrvNotificationEngine);
        OrvNotificationEngine::setInstance(engine.get());
        opener.opened.clear();
    }

    void cleanup()
    {
        rig.reset();
        engine.reset();
        source.reset();
        bonuses.reset();
        Orv::SdpService::setController(nullptr);
        orv_unfreezeTime();
    }

    void texts_data()
    {
        QTest::addColumn<bool>("requestFails");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("failed requests: built-in texts") << true
                                                         << QStringList{QStringLiteral("BONUS_NOTIFICATION_AFTER_15_Kids+"),
                                                                        QStringLiteral("BONUS_NOTIFICATION_BEFORE_3_Kids+")};
        QTest::newRow("platform texts") << false
                                        << QStringList{QStringLiteral("Kids+ for 20, Kids+"),
                                                       QStringLiteral("Kids+ for 30, Kids+")};
    }

    // The event of the moment of subscription is never planned; the others
    // show at their moments, with the platform's text or the built-in one.
    void texts()
    {
        QFETCH(bool, requestFails);
        QFETCH(QStringList, shown);
        rig->sim.setHandler(QStringLiteral("EventText/get"), [requestFails](const SdpSimulator::Request &request) {
            SdpSimulator::Response response;
            response.body = SdpSimulator::errorAnswer(404, "none");
            if (!requestFails)
                response.body =
                    SdpSimulator::rowsAnswer("<row><text>:SERVICE_NAME: for " + request.item(QStringLiteral("id")).toUtf8()
                                             + "0, :SERVICE_NAME:</text></row>");
            return response;
        });
        auto controller = makeController();
        controller->rescheduleBonusEvents();
        QCOMPARE(plannedEvents(*controller), (QList<int>{2, 3}));

        orv_stepFrozenTime(5 * BonusDay * 1000);
        QVERIFY(fireScheduler(controller->scheduler()));
        QTRY_COMPARE_WITH_TIMEOUT(shownTexts().size(), 1, 10000);
        orv_stepFrozenTime(12 * BonusDay * 1000);
        QVERIFY(fireScheduler(controller->scheduler()));
        QTRY_COMPARE_WITH_TIMEOUT(shownTexts().size(), 2, 10000);
        QCOMPARE(shownTexts(), shown);
        QStringList ids;
        for (const SdpSimulator::Request &request : rig->sim.requestsFor(QStringLiteral("EventText/get")))
            ids << request.item(QStringLiteral("id"));
        QCOMPARE(ids, (QStringList{QStringLiteral("2"), QStringLiteral("3")}));

        const OrvNotificationPtr notice = engine->notifications().first();
        QCOMPARE(notice->header(), QStringLiteral("INFORMATION"));
        QCOMPARE(notice->priority(), OrvNotification::Highest);
        QCOMPARE(notice->actions().size(), 2);
        QCOMPARE(notice->defaultAction().text, QStringLiteral("CLOSE"));
        QVERIFY(notice->defaultAction().command.isEmpty());
        const OrvNotification::Action go = notice->actions().last();
        QCOMPARE(go.text, QStringLiteral("GOTO_SERVICE"));
        QVERIFY(!go.isDefault);
        engine->submit(notice, go);
        QTRY_COMPARE(opener.opened, QList<QVariant>{QVariant(12)});
    }

    // Only a subscription or unsubscription that succeeded replans; without
    // bonus options every planned task goes.
    void replanning()
    {
        auto controller = makeController();
        controller->rescheduleBonusEvents();
        QCOMPARE(controller->tasks().size(), 2);
        services.states[12].insert("isAutoProlongation", false); // nothing to come any more
        Q_EMIT services.changeEvent(
            OrvSDPServiceControllerEvent(OrvSDPServiceControllerEvent::ChannelPackageSubscriptionChanged, 12));
        QCOMPARE(controller->tasks().size(), 2);
        Q_EMIT services.changeEvent(OrvSDPServiceControllerEvent(OrvSDPServiceControllerEvent::SubscriptionSucceeded, 12));
        QCOMPARE(controller->tasks().size(), 0);
        services.states[12].insert("isAutoProlongation", true);
        Q_EMIT services.servicesLoaded();
        QCOMPARE(controller->tasks().size(), 2);
        source->options = false;
        Q_EMIT bonuses->bonusOptionsLoaded();
        QVERIFY(controller->tasks().isEmpty());
    }

    // Replanning while a text request waits: the late answer reaches no
    // freed task, and the replanned task shows the event once.
    void replanMidRequest()
    {
        rig->sim.setAnswer(QStringLiteral("EventText/get"), SdpSimulator::rowsAnswer("<row><text>Once</text></row>"));
        rig->sim.setTrickle(20, 10);
        rig->sim.setFault(QStringLiteral("EventText/get"), SdpSimulator::Trickle);
        auto controller = makeController();
        controller->rescheduleBonusEvents();
        orv_stepFrozenTime(5 * BonusDay * 1000);
        QVERIFY(fireScheduler(controller->scheduler()));
        QTRY_COMPARE_WITH_TIMEOUT(rig->sim.requestsFor(QStringLiteral("EventText/get")).size(), 1, 10000);
        rig->sim.clearFault(QStringLiteral("EventText/get"));
        Q_EMIT services.servicesChanged(); // due again at once
        QTRY_COMPARE_WITH_TIMEOUT(rig->sim.requestsFor(QStringLiteral("EventText/get")).size(), 2, 10000);
        QVERIFY(rig->settle());
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("Once")});

        rig->sim.setFault(QStringLiteral("EventText/get"), SdpSimulator::Trickle);
        Q_EMIT services.servicesChanged();
        QTRY_COMPARE_WITH_TIMEOUT(rig->sim.requestsFor(QStringLiteral("EventText/get")).size(), 3, 10000);
        controller.reset();
        QVERIFY(rig->settle());
        QCOMPARE(shownTexts().size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_BonusEventsNotificationController)
#include "tst_bonuseventsnotificationcontroller.moc"
