#include "core/orvsystemstatistic.h"
#include "core/orvsystemstatistic_p.h"
#include "core/orvsystemstatisticswidget.h"
#include "testdoubles.h"

#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

// Adds fixed memory and CPU samples after the base tick, like the Linux
// implementation does with measured ones.
class FixedStatistic : public OrvSystemStatistic
{
public:
    FixedStatistic() : OrvSystemStatistic(new OrvSystemStatisticPrivate) { }
    int memory = 0;
    int cpu = 0;
    void tick() { onGetStat(); }
    OrvSystemStatisticPrivate *priv() { return d_ptr; }

protected:
    void onGetStat() override
    {
        OrvSystemStatistic::onGetStat();
        d_ptr->memory.prepend(memory);
        d_ptr->cpu.prepend(cpu);
    }
};

class tst_OrvSystemStatistic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void queries()
    {
        FixedStatistic stat;
        QCOMPARE(stat.cpuUsage(0), -1);
        for (int v : {10, 20, 30, 40, 50, 60}) {
            stat.cpu = v;
            stat.tick();
        }
        QCOMPARE(stat.cpuUsage(0), 35);
        QCOMPARE(stat.cpuUsage(2), 55);
        QCOMPARE(stat.cpuUsage(100), 35);
        QCOMPARE(stat.cpuUsage(-1), -1);
        QCOMPARE(stat.maxCpuUsage(3), 60);
        QCOMPARE(stat.avMemUsage(0), -1);
        QCOMPARE(stat.maxAVMemUsage(5), -1);

        stat.priv()->allocErrors = {7, 7, 5, 4};
        QCOMPARE(stat.avMemAllocError(10), 3);
        QCOMPARE(stat.avMemAllocError(1), 0);
    }

    void notificationsAfterHalfTheLifetime()
    {
        TestStb stb; // answers the allocation-error count
        FixedStatistic stat;
        stat.setLifeTime(8); // half = 4 samples
        stat.addNotifyLevel(OrvSystemStatistic::Memory, 70);
        stat.addNotifyLevel(OrvSystemStatistic::Memory, 50);
        stat.addNotifyLevel(OrvSystemStatistic::Memory, 60);
        stat.addNotifyLevel(OrvSystemStatistic::Memory, 70);
        stat.addNotifyLevel(OrvSystemStatistic::AVMemory, 10);
        QCOMPARE(stat.notifyLevels(OrvSystemStatistic::Memory), (QList<int>{50, 60, 70}));
        QVERIFY(stat.notifyLevels(OrvSystemStatistic::AVMemory).isEmpty());
        stat.setLimit(OrvSystemStatistic::Memory, 60);
        QCOMPARE(stat.limit(OrvSystemStatistic::Memory), 60);
        QCOMPARE(stat.limit(OrvSystemStatistic::StatDataType(9)), -1);

        QSignalSpy memory(&stat, &OrvSystemStatistic::memoryNotification);
        QSignalSpy watchdog(&stat, &OrvSystemStatistic::watchdog);
        stat.memory = 65;
        for (int i = 0; i < 5; ++i)
            stat.tick();
        QCOMPARE(memory.count(), 0); // the memory phase saw 1 sample only
        for (int i = 0; i < 4; ++i)
            stat.tick();
        // One level notification, then watchdog(0) and its notification.
        QCOMPARE(memory.count(), 2);
        QCOMPARE(memory.at(0).at(0).toInt(), 65);
        QCOMPARE(watchdog.count(), 1);
        QCOMPARE(watchdog.at(0).at(0).toInt(), 0);
        // The history is bounded by the lifetime.
        for (int i = 0; i < 20; ++i)
            stat.tick();
        QVERIFY(stat.priv()->memory.size() <= 9);
        QCOMPARE(stat.priv()->allocErrors.size(), 8);
    }

    void startAndStop()
    {
        FixedStatistic stat;
        stat.start();
        stat.start();
        stat.stop();
        QVERIFY(stat.priv()->timer->isActive());
        stat.tick();
        stat.stop();
        QVERIFY(!stat.priv()->timer->isActive());
        QVERIFY(stat.priv()->cpu.isEmpty());
        stat.stop(); // warns, changes nothing
        QCOMPARE(stat.priv()->startCount, 0);
        stat.setLifeTime(0);
        QCOMPARE(stat.lifeTime(), 300);
    }

    void overlay()
    {
        FixedStatistic stat;
        OrvSystemStatisticsWidget widget;
        QCOMPARE(widget.objectName(), QStringLiteral("StatisticsWidget"));
        QCOMPARE(stat.priv()->startCount, 1);
        widget.resize(5, 40);
        widget.show();
        for (int i = 0; i < 8; ++i) {
            stat.cpu = 10 * i;
            stat.tick();
            QMetaObject::invokeMethod(&widget, "updateStatistics");
        }
        QCOMPARE(widget.cpuValues().size(), 5);
        QCOMPARE(widget.cpuValues().last(), 70); // the newest sample
        QVERIFY(widget.avMemoryValues().last() >= 0);
        widget.repaint();
        widget.hide();
        QVERIFY(widget.cpuValues().isEmpty());
    }
};

QTEST_MAIN(tst_OrvSystemStatistic)
#include "tst_orvsystemstatistic.moc"
