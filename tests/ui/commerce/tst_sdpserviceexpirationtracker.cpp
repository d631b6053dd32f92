#include "commerce/sdpserviceexpirationtracker.h"
#include "commerce/sdpservicestateinaccountstorage.h"
#include "core/orvtime.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "platform/typed/sdpservice.h"

#include <QtCore/QDateTime>
#include <QtTest/QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>

using Sdp::ServiceManagment::ServiceExpirationTracker;
using Sdp::ServiceManagment::ServiceStateInAccountStorage;

namespace {
const qint64 Day = 86400;
const qint64 LongestWaitMs = qint64(std::numeric_limits<int>::max() / 1000) * 1000;

QList<int> ids(const QList<Sdp::ServiceStateInAccount> &states)
{
    QList<int> result;
    for (const Sdp::ServiceStateInAccount &state : states)
        result << state.id();
    return result;
}
} // namespace

// The tracker over a storage filled in place; the clock is frozen and
// stepped, and a timer's time-out is played by calling its slot.
class tst_SdpServiceExpirationTracker : public QObject
{
    Q_OBJECT

    std::unique_ptr<ServiceStateInAccountStorage> storage;
    std::unique_ptr<ServiceExpirationTracker> tracker;
    qint64 now = 0;

    void addState(int id, int state, qint64 end, const char *type = "CHANNELPACKAGE")
    {
        OrvDataStorageItem record(storage->storage());
        record.insert("id", id);
        record.insert("type", QLatin1String(type));
        record.insert("serviceState", state);
        record.insert("startDate", unsigned(now - Day));
        if (end)
            record.insert("endDate", unsigned(end));
        storage->addServiceState(Sdp::ServiceStateInAccount(record));
    }
    // What the timer waits now, in ms; -1 when stopped.
    qint64 armed() const { return tracker->timer()->isActive() ? tracker->timer()->interval() : -1; }
    // The time-out of the single-shot timer, as Qt delivers it.
    void fire()
    {
        QVERIFY(tracker->timer()->isActive());
        const_cast<QTimer *>(tracker->timer())->stop();
        tracker->checkAndEmitRecentlyExpiredServices();
    }
    void step(qint64 seconds)
    {
        orv_stepFrozenTime(seconds * 1000);
        now += seconds;
    }

private Q_SLOTS:
    void init()
    {
        orv_setFastTimeMultiplyer(0);
        const QDateTime start(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);
        orv_freezeTime(start);
        now = start.toSecsSinceEpoch();
        storage.reset(new ServiceStateInAccountStorage(nullptr));
        storage->createSchema();
        tracker.reset(new ServiceExpirationTracker(storage.get()));
    }
    void cleanup()
    {
        tracker.reset();
        storage.reset();
        orv_unfreezeTime();
    }

    void noActiveServiceArmsNothing()
    {
        addState(1, 0, now + 100);
        QCOMPARE(storage->nearestServiceExpirationTime(), 0u);
        tracker->startToNearestServiceExpiration();
        QCOMPARE(armed(), -1);
    }

    void reportsEachExpiryOnceInTurn()
    {
        addState(1, 1, now + 100);
        addState(2, 1, now + 50);
        QSignalSpy expired(tracker.get(), &ServiceExpirationTracker::servicesExpired);
        tracker->saveAlreadyExpired();
        tracker->startToNearestServiceExpiration();
        QCOMPARE(armed(), 50000);
        step(50);
        fire();
        QCOMPARE(expired.size(), 1);
        QCOMPARE(ids(expired.at(0).at(0).value<QList<Sdp::ServiceStateInAccount>>()), (QList<int>{2}));
        QCOMPARE(armed(), 50000);
        step(50);
        fire();
        QCOMPARE(expired.size(), 2);
        QCOMPARE(ids(expired.at(1).at(0).value<QList<Sdp::ServiceStateInAccount>>()), (QList<int>{1}));
        QCOMPARE(armed(), -1);
    }

    void farExpiries_data()
    {
        QTest::addColumn<qint64>("secondsAway");
        QTest::addColumn<qint64>("wait");
        QTest::newRow("59 days: longest step") << 59 * Day << LongestWaitMs;
        QTest::newRow("61 days: none") << 61 * Day << qint64(-1);
        QTest::newRow("20 days: exact") << 20 * Day << 20 * Day * 1000;
        QTest::newRow("1 s: exact") << qint64(1) << qint64(1000);
    }
    void farExpiries()
    {
        QFETCH(qint64, secondsAway);
        QFETCH(qint64, wait);
        addState(1, 1, now + secondsAway);
        tracker->startToNearestServiceExpiration();
        QCOMPARE(armed(), wait);
    }

    // A month is beyond one timer: the tracker wakes early, reports
    // nothing, and waits the rest.
    void monthAwayIsReachedInSteps()
    {
        addState(1, 1, now + 30 * Day);
        QSignalSpy expired(tracker.get(), &ServiceExpirationTracker::servicesExpired);
        tracker->startToNearestServiceExpiration();
        QCOMPARE(armed(), LongestWaitMs);
        step(LongestWaitMs / 1000);
        fire();
        QCOMPARE(expired.size(), 0);
        QCOMPARE(armed(), (30 * Day - LongestWaitMs / 1000) * 1000);
        step(30 * Day - LongestWaitMs / 1000);
        fire();
        QCOMPARE(expired.size(), 1);
    }

    void servicesExpiredAtLoadAreNotReported()
    {
        addState(1, 1, now - 10);
        addState(2, 1, 0);
        addState(3, 1, now + 30);
        QCOMPARE(ids(storage->allActiveButExpired()), (QList<int>{1, 2}));
        QSignalSpy expired(tracker.get(), &ServiceExpirationTracker::servicesExpired);
        tracker->saveAlreadyExpired();
        tracker->startToNearestServiceExpiration();
        step(30);
        fire();
        QCOMPARE(expired.size(), 1);
        QCOMPARE(ids(expired.at(0).at(0).value<QList<Sdp::ServiceStateInAccount>>()), (QList<int>{3}));
    }

    void localStateChanges()
    {
        OrvDataStorageItem daily;
        daily.insert("id", 7);
        daily.insert("type", QStringLiteral("CHANNELPACKAGE"));
        daily.insert("plType", QStringLiteral("daily"));
        storage->setServiceStateTo(Orv::SdpService(daily), true);
        QCOMPARE(storage->serviceState(7).state(), 1);
        QCOMPARE(qint64(storage->serviceState(7).activeEndTime_t()), now + Day);
        QCOMPARE(qint64(storage->serviceState(7).activeStartTime_t()), now);

        OrvDataStorageItem oneTime;
        oneTime.insert("id", 8);
        oneTime.insert("type", QStringLiteral("VODPACKAGE"));
        oneTime.insert("endDate", 12345u);
        storage->setServiceStateTo(Orv::SdpService(oneTime), true);
        QCOMPARE(storage->serviceState(8).activeEndTime_t(), 12345u);

        storage->setAutoPaymentAvailAndEnabledInServiceState(7, true);
        QVERIFY(storage->serviceState(7).isAutoPaymentsEnabled());
        storage->setServiceStateTo(Orv::SdpService(daily), false);
        QCOMPARE(storage->serviceState(7).state(), 0);
        QVERIFY(!storage->serviceState(7).isAutoPaymentsEnabled());
        // No record: nothing is made up.
        storage->setAutoProlongationInServiceState(99, true);
        QVERIFY(!storage->serviceState(99).isValid());

        addState(20, 1, now + Day);
        addState(21, 1, now + Day);
        addState(22, 0, now + Day);
        addState(23, 1, now + Day, "VODABONEMENT");
        QCOMPARE(ids(storage->subscribedTvPackages()), (QList<int>{20, 21}));
    }
};

QTEST_GUILESS_MAIN(tst_SdpServiceExpirationTracker)
#include "tst_sdpserviceexpirationtracker.moc"
