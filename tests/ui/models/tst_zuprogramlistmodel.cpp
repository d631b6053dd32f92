#include "models/zuprogramlistmodel.h"

#include "core/orvtime.h"
#include "platform/client/orvsdp.h"

#include "btvsourcedouble.h"
#include "platformdoubles.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <QtCore/QTimer>

namespace {
const qint64 kZuProgramNoon = QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
const qint64 kZuProgramHour = 3600;
} // namespace

class tst_ZuProgramListModel : public QObject
{
    Q_OBJECT

    // Lets a 10 ms timer of the test fire that often: the model's timer of
    // the same or a shorter interval had its turns meanwhile.
    static void waitTicks(int count)
    {
        QTimer probe;
        int ticks = 0;
        QObject::connect(&probe, &QTimer::timeout, [&ticks] { ++ticks; });
        probe.start(10);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= count, 5000);
    }

    PlatformTestStb *stb = nullptr;
    TestSubsystemFactory *factory = nullptr;
    OrvSDP *client = nullptr;
    BtvSourceDouble *source = nullptr;

private Q_SLOTS:
    void init()
    {
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(kZuProgramNoon, Qt::UTC));
        stb = new PlatformTestStb;
        factory = new TestSubsystemFactory;
        client = new OrvSDP(factory);
        source = new BtvSourceDouble;
        source->channelList << BtvSourceDouble::channel(1, QStringLiteral("c1"), 1);
        source->guides["1"] = {
            BtvSourceDouble::program(11, 1, kZuProgramNoon - 2 * kZuProgramHour, kZuProgramNoon - kZuProgramHour / 2, "before"),
            BtvSourceDouble::program(12, 1, kZuProgramNoon - kZuProgramHour / 2, kZuProgramNoon + kZuProgramHour / 2, "now"),
            BtvSourceDouble::program(13, 1, kZuProgramNoon + kZuProgramHour / 2, kZuProgramNoon + kZuProgramHour, "after")};
    }
    void cleanup()
    {
        delete source;
        delete client;
        delete factory;
        delete stb;
        orv_unfreezeTime();
    }

    // Each interval announces role 36 of the running programme, and only that.
    void reportsProgress()
    {
        Zu::ProgramListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setChannelId(QStringLiteral("1"));
        QSignalSpy fields(&model, &OrvProgramListModel::dataFieldChanged);
        QCOMPARE(model.progressReportInterval(), 0);
        model.setProgressReportInterval(20);
        QCOMPARE(model.progressReportInterval(), 20);
        QTRY_VERIFY_WITH_TIMEOUT(fields.count() >= 2, 5000);
        for (const QList<QVariant> &field : std::as_const(fields)) {
            const QModelIndex index = field.at(0).value<QModelIndex>();
            QCOMPARE(index.data(32).toInt(), 12);
            QCOMPARE(field.at(1).toInt(), 36);
        }
        QCOMPARE(model.index(1, 0).data(36).toDouble(), 0.5);

        model.setProgressReportInterval(0);
        QCOMPARE(model.progressReportInterval(), 0);
        fields.clear();
        waitTicks(3);
        QVERIFY(fields.isEmpty());
    }

    void noRunningProgramme()
    {
        Zu::ProgramListModel model;
        model.setChannelId(QStringLiteral("2")); // no guide
        QSignalSpy fields(&model, &OrvProgramListModel::dataFieldChanged);
        model.setProgressReportInterval(10);
        waitTicks(3);
        QVERIFY(fields.isEmpty());
        model.setProgressReportInterval(-5);
        QCOMPARE(model.progressReportInterval(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_ZuProgramListModel)
#include "tst_zuprogramlistmodel.moc"
