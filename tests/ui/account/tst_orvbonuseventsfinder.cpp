#include "account/orvbonuseventsfinder.h"
#include "core/orvtime.h"
#include "platform/typed/orvsdpbonuses.h"
#include "servicedoubles.h"

#include <QTest>

namespace {
const qint64 Day = 86400;
}

// Bonus events of prolonged services over a service double and a bonus
// module filled in place; the clock is frozen.
class tst_OrvBonusEventsFinder : public QObject
{
    Q_OBJECT

    TestServiceControl services;
    std::unique_ptr<Orv::SdpBonuses> bonuses;
    qint64 now = 0;

    // An active service bought with bonus option 4, active from 10 days ago
    // for 20 more days.
    void addService(int id, bool prolonged)
    {
        OrvDataStorageItem record;
        record.insert("id", id);
        record.insert("type", QStringLiteral("VODABONEMENT"));
        services.active[QString()] << record;
        OrvDataStorageItem state;
        state.insert("id", id);
        state.insert("serviceState", 1);
        state.insert("bonusId", 4);
        state.insert("startDate", unsigned(now - 10 * Day));
        state.insert("endDate", unsigned(now + 20 * Day));
        state.insert("isAutoProlongation", prolonged);
        services.states.insert(id, state);
    }

private Q_SLOTS:
    void init()
    {
        const QDateTime start(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);
        orv_freezeTime(start);
        now = start.toSecsSinceEpoch();
        Orv::SdpService::setController(&services);
        services.active.clear();
        services.states.clear();
        bonuses.reset(new Orv::SdpBonuses(nullptr));
        bonuses->setBonusType(QStringLiteral("points"));
        bonuses->addBonusOption(new Orv::BonusOption(
            Orv::BonusOption::Builder().id(4).price(100).daysAfterOn(1, 0).daysAfterOn(2, 30).daysBeforeOff(3, 3).build()));
    }
    void cleanup()
    {
        bonuses.reset();
        Orv::SdpService::setController(nullptr);
        orv_unfreezeTime();
    }

    void eventOnSubscribeIsTheFirstDueAtOnce()
    {
        const Orv::BonusOption *option = bonuses->bonusOptionById(4);
        QVERIFY(option->eventOnSubscribe());
        QCOMPARE(option->eventOnSubscribe()->id, 1);
        QVERIFY(!Orv::BonusOption::Builder().daysBeforeOff(1, 0).build().eventOnSubscribe());
    }

    void comingEventsOfProlongedServices_data()
    {
        QTest::addColumn<bool>("prolonged");
        QTest::addColumn<QList<int>>("events");
        QTest::addColumn<QList<qint64>>("daysAway");
        QTest::newRow("prolonged") << true << QList<int>{2, 3} << QList<qint64>{20, 17};
        QTest::newRow("not prolonged") << false << QList<int>() << QList<qint64>();
    }
    void comingEventsOfProlongedServices()
    {
        QFETCH(bool, prolonged);
        QFETCH(QList<int>, events);
        QFETCH(QList<qint64>, daysAway);
        addService(12, prolonged);
        const QList<Orv::ScheduledServiceEvent> scheduled = Orv::BonusEventsFinder(&services, bonuses.get()).scheduledEvents();
        QCOMPARE(scheduled.size(), events.size());
        for (int i = 0; i < scheduled.size(); ++i) {
            QCOMPARE(scheduled.at(i).bonusEvent().id, events.at(i));
            QCOMPARE(scheduled.at(i).service().id(), 12);
            QCOMPARE(scheduled.at(i).time().toSecsSinceEpoch(), now + daysAway.at(i) * Day);
        }
    }

    void eventTimes_data()
    {
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("before");
        QTest::addColumn<qint64>("at");
        QTest::newRow("both: from the end") << 5 << 2 << 18 * Day;
        QTest::newRow("after the start") << 5 << -1 << -5 * Day;
        QTest::newRow("neither") << -1 << -1 << qint64(-1);
    }
    void eventTimes()
    {
        QFETCH(int, after);
        QFETCH(int, before);
        QFETCH(qint64, at);
        addService(12, true);
        Orv::BonusEvent event;
        event.id = 9;
        event.daysAfterOn = after;
        event.daysBeforeOff = before;
        const Orv::ScheduledServiceEvent scheduled(Orv::SdpService(services.active.value(QString()).first()), event);
        if (at == -1)
            QVERIFY(!scheduled.time().isValid());
        else
            QCOMPARE(scheduled.time().toSecsSinceEpoch(), now + at);
    }

    void unknownBonusOptionYieldsNothing()
    {
        addService(12, true);
        services.states[12].insert("bonusId", 77);
        QVERIFY(Orv::BonusEventsFinder(&services, bonuses.get()).scheduledEvents().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_OrvBonusEventsFinder)
#include "tst_orvbonuseventsfinder.moc"
