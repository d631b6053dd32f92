// The Linux load sampler over /proc files written by the test.
#include "linux/orvlinuxsystemstatistic.h"
#include "linux/orvlinuxsystemstatistic_p.h"

#include <QtCore/QTemporaryDir>
#include <QTest>

namespace {

class Probe : public OrvLinuxSystemStatistic
{
public:
    explicit Probe(const QString &root) : OrvLinuxSystemStatistic(nullptr, root) { }
    void tick() { onGetStat(); }
    QList<int> memory() const { return d_ptr->memory; }
    QList<int> cpu() const { return d_ptr->cpu; }
};

QByteArray meminfo(int total, int free, int cached)
{
    return QStringLiteral("MemTotal:       %1 kB\nMemFree:        %2 kB\nMemAvailable:   1 kB\n"
                          "Buffers:        1 kB\nCached:         %3 kB\nSwapCached:     9 kB\n")
        .arg(total)
        .arg(free)
        .arg(cached)
        .toLatin1();
}

QByteArray stat(quint64 user, quint64 system, quint64 idle)
{
    return QStringLiteral("cpu  %1 0 %2 %3 7 0 0 0 0 0\ncpu0 1 1 1 1 1 0 0 0 0 0\n").arg(user).arg(system).arg(idle).toLatin1();
}

} // namespace

class tst_OrvLinuxSystemStatistic : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void samples_data();
    void samples();
    void isTheInstance();
};

void tst_OrvLinuxSystemStatistic::samples_data()
{
    QTest::addColumn<QByteArray>("memory");
    QTest::addColumn<QByteArray>("firstStat");
    QTest::addColumn<QByteArray>("secondStat");
    QTest::addColumn<QList<int>>("memorySamples");
    QTest::addColumn<QList<int>>("cpuSamples");
    QTest::newRow("half used, quarter busy") << meminfo(100000, 20000, 30000) << stat(1000, 1000, 8000) << stat(1020, 1005, 8075)
                                             << QList<int>{50, 50} << QList<int>{25};
    QTest::newRow("nothing used") << meminfo(100000, 60000, 50000) << stat(1000, 1000, 8000) << stat(1000, 1000, 8100)
                                  << QList<int>() << QList<int>{0};
    QTest::newRow("unchanged stat") << meminfo(100000, 20000, 30000) << stat(1000, 1000, 8000) << stat(1000, 1000, 8000)
                                    << QList<int>{50, 50} << QList<int>();
    QTest::newRow("no idle time") << meminfo(100000, 20000, 30000) << stat(1000, 1000, 0) << stat(1100, 1000, 0)
                                  << QList<int>{50, 50} << QList<int>();
    QTest::newRow("missing cached") << QByteArray("MemTotal: 100000 kB\nMemFree: 20000 kB\n") << QByteArray("cpu0 1 2 3 4\n")
                                    << QByteArray() << QList<int>() << QList<int>();
}

void tst_OrvLinuxSystemStatistic::samples()
{
    QFETCH(QByteArray, memory);
    QFETCH(QByteArray, firstStat);
    QFETCH(QByteArray, secondStat);
    QFETCH(QList<int>, memorySamples);
    QFETCH(QList<int>, cpuSamples);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("proc")));
    auto write = [&root](const QString &name, const QByteArray &content) {
        QFile file(root.filePath(QStringLiteral("proc/") + name));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
    };
    Probe sampler(root.path());
    QVERIFY(write(QStringLiteral("meminfo"), memory));
    QVERIFY(write(QStringLiteral("stat"), firstStat));
    sampler.tick();
    // The first tick only learns the processor counters.
    QVERIFY(sampler.cpu().isEmpty());
    QCOMPARE(sampler.memory().size(), memorySamples.size() / 2);
    QVERIFY(write(QStringLiteral("stat"), secondStat));
    sampler.tick();
    QCOMPARE(sampler.memory(), memorySamples);
    QCOMPARE(sampler.cpu(), cpuSamples);
}

void tst_OrvLinuxSystemStatistic::isTheInstance()
{
    OrvLinuxSystemStatistic sampler;
    QCOMPARE(OrvSystemStatistic::instance(), &sampler);
    QCOMPARE(sampler.objectName(), QStringLiteral("net.velmor.corelib.OrvSystemStatistic"));
}

QTEST_GUILESS_MAIN(tst_OrvLinuxSystemStatistic)
#include "tst_orvlinuxsystemstatistic.moc"
