#include "account/orvsdpservicepromotioncontroller.h"
#include "core/orvtime.h"
#include "servicedoubles.h"

#include <QtTest/QSignalSpy>
#include <QTest>

namespace {
const qint64 Day = 86400;
const qint64 Tick = 900;
} // namespace

// Promotions over the account states of a service double; the clock is
// frozen and the application's time tick is played by stepping it.
class tst_OrvSDPServicePromotionController : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestServiceControl> services;
    qint64 now = 0;

    void promote(int id, qint64 end, const QVariant &threshold, const QVariant &timeout)
    {
        OrvDataStorageItem state;
        state.insert("id", id);
        state.insert("isPromoService", true);
        state.insert("endDate", unsigned(end));
        if (threshold.isValid())
            state.insert("notifyThreshold", threshold.toInt());
        if (timeout.isValid())
            state.insert("notifyTimeout", timeout.toInt());
        state.insert("notifyText", QStringLiteral("ends soon %1").arg(id));
        state.insert("name", QStringLiteral("Promo %1").arg(id));
        services->states.insert(id, state);
    }
    void tick(OrvSDPServicePromotionController &promotions)
    {
        orv_stepFrozenTime(Tick * 1000);
        now += Tick;
        promotions.onTimeTick();
    }

private Q_SLOTS:
    void init()
    {
        const QDateTime start(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);
        orv_freezeTime(start);
        now = start.toSecsSinceEpoch();
        services.reset(new TestServiceControl);
    }
    void cleanup()
    {
        services.reset();
        orv_unfreezeTime();
    }

    void warnsUntilTheEnd_data()
    {
        QTest::addColumn<QVariant>("timeout");
        QTest::addColumn<int>("warnings");
        QTest::newRow("hourly") << QVariant(3600) << 24;
        QTest::newRow("absent: daily") << QVariant() << 1;
        QTest::newRow("zero: daily") << QVariant(0) << 1;
        QTest::newRow("negative: daily") << QVariant(-60) << 1;
    }
    void warnsUntilTheEnd()
    {
        QFETCH(QVariant, timeout);
        QFETCH(int, warnings);
        OrvSDPServicePromotionController *promotions = new OrvSDPServicePromotionController(services.get());
        promote(5, now + 3 * Day, QVariant(int(Day)), timeout);
        promotions->invalidatePromotionState();
        QVERIFY(promotions->isServicePromoted(OrvId(5)));
        QCOMPARE(promotions->promotionNameForServiceId(OrvId(5)), QStringLiteral("Promo 5"));
        QSignalSpy warned(services.get(), &OrvSdpServiceControl::promoEndWarningForService);
        const qint64 begin = now;
        qint64 firstWarning = 0;
        while (now < begin + 4 * Day && promotions->isServicePromoted(OrvId(5))) {
            tick(*promotions);
            if (warned.size() == 1 && !firstWarning)
                firstWarning = now;
        }
        QCOMPARE(warned.size(), warnings);
        QCOMPARE(warned.at(0).at(1).toString(), QStringLiteral("ends soon 5"));
        QCOMPARE(firstWarning, begin + 2 * Day);
        // Removed at the first due time past the end.
        QVERIFY(now >= begin + 3 * Day && now < begin + 3 * Day + Day);
        QVERIFY(!promotions->isServicePromoted(OrvId(5)));
        delete promotions;
    }

    void firstWarningTimes()
    {
        OrvSDPServicePromotionController *promotions = new OrvSDPServicePromotionController(services.get());
        // Threshold beyond the time left: due now, not in the far future.
        promote(6, now + 3600, QVariant(int(Day)), QVariant());
        // Two services due the same second each keep their warning.
        promote(7, now + 2 * Day, QVariant(int(Day)), QVariant());
        promote(8, now + 2 * Day, QVariant(int(Day)), QVariant());
        promotions->invalidatePromotionState();
        const QList<unsigned int> due = promotions->schedule().keys();
        QCOMPARE(due.size(), 3);
        QCOMPARE(qint64(due.at(0)), now);
        QCOMPARE(qint64(due.at(1)), now + Day);
        QCOMPARE(qint64(due.at(2)), now + Day);
        QSignalSpy warned(services.get(), &OrvSdpServiceControl::promoEndWarningForService);
        promotions->onTimeTick();
        QCOMPARE(warned.size(), 1);
        QCOMPARE(warned.at(0).at(0).value<OrvId>(), OrvId(6));
        orv_stepFrozenTime(Day * 1000);
        now += Day;
        // Three due: the two warnings and the end of the first promotion.
        promotions->onTimeTick();
        promotions->onTimeTick();
        promotions->onTimeTick();
        QCOMPARE(warned.size(), 3);
        QVERIFY(!promotions->isServicePromoted(OrvId(6)));
        QSet<OrvId> warnedIds{warned.at(1).at(0).value<OrvId>(), warned.at(2).at(0).value<OrvId>()};
        QCOMPARE(warnedIds, (QSet<OrvId>{OrvId(7), OrvId(8)}));
        delete promotions;
    }

    void promotionEndsWithItsRecord()
    {
        OrvSDPServicePromotionController *promotions = new OrvSDPServicePromotionController(services.get());
        promote(5, now + Day, QVariant(int(Day)), QVariant());
        promotions->invalidatePromotionState();
        services->states[5].insert("isPromoService", false);
        promotions->invalidatePromotionState();
        QVERIFY(!promotions->isServicePromoted(OrvId(5)));
        promote(9, now + Day, QVariant(int(Day)), QVariant());
        promotions->invalidatePromotionState();
        services->states.remove(9);
        QSignalSpy warned(services.get(), &OrvSdpServiceControl::promoEndWarningForService);
        promotions->onTimeTick();
        promotions->onTimeTick();
        QCOMPARE(warned.size(), 0);
        QVERIFY(!promotions->isServicePromoted(OrvId(9)));
        delete promotions;
    }
};

QTEST_GUILESS_MAIN(tst_OrvSDPServicePromotionController)
#include "tst_orvsdpservicepromotioncontroller.moc"
