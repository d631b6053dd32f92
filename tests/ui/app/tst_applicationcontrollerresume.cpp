#include "../livetv/livetvplatform.h"
#include "app/applicationcontroller.h"
#include "app/core/applicationcontext.h"
#include "app/orvzuuibase.h"
#include "core/orvlog.h"
#include "logcapture.h"
#include "memoryregistry.h"
#include "shellaccessdoubles.h"

#include <QTest>

#include <memory>

// Resuming the last channel with the channel records of a loaded TV module
// and the verdicts of a player facade double.
class tst_ApplicationControllerResume : public QObject
{
    Q_OBJECT

    std::unique_ptr<MemoryRegistry> registry;
    std::unique_ptr<LiveTvPlatform> platform;
    std::unique_ptr<OrvSDPBTVModule> tv;
    Zu::ApplicationContext *context = nullptr;
    QList<int> channels;

private Q_SLOTS:
    void initTestCase()
    {
        orv_freezeTime(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
        registry.reset(new MemoryRegistry);
        platform.reset(new LiveTvPlatform);
        QVERIFY(platform->start());
        platform->routes.generate(1, 3, 4);
        tv = loadTvModule(*platform, {QStringLiteral("1")});
        QVERIFY(tv);
        channels = platform->routes.packages.value(QStringLiteral("1"));
        QCOMPARE(channels.size(), 3);
        QVERIFY(!tv->channelForId(OrvId(qint64(channels.last()))).isEmpty());
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
        // After the platform's start, which sets its own.
        OrvLog::instance()->setLogLevel(OrvLog::Debug);
        OrvLog::instance()->setLogModules(QStringLiteral("core"));
    }

    void cleanupTestCase()
    {
        setGlobalApplicationContext(nullptr);
        tv.reset();
        platform.reset();
        registry.reset();
        orv_unfreezeTime();
    }

    void verdicts_data()
    {
        QTest::addColumn<int>("channel"); // index into the line-up; -1 an id nobody has
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QStringList>("facadeCalls");
        QTest::addColumn<int>("runState");
        QTest::addColumn<QString>("log");
        QTest::newRow("subscribed") << 2 << int(Orv::AllowedAsSubscribed) << QStringList{"resume %1"} << 1 << QString();
        QTest::newRow("preview plays live") << 1 << int(Orv::AllowedAsPreview) << QStringList{"resume %1", "live 0"} << 1
                                            << QString();
        QTest::newRow("not subscribed: offer, nothing plays")
            << 0 << int(Orv::NotSubscribedNoPreview) << QStringList{"resume %1"} << 0 << "subscription offer for channel";
        QTest::newRow("refused") << 0 << int(Orv::AccountBlocked) << QStringList{"resume %1"} << 0 << QString();
        QTest::newRow("unknown id: empty record")
            << -1 << int(Orv::AllowedAsSubscribed) << QStringList{"resume 0"} << 0 << QString();
    }

    void verdicts()
    {
        QFETCH(int, channel);
        QFETCH(int, verdict);
        QFETCH(QStringList, facadeCalls);
        QFETCH(int, runState);
        QFETCH(QString, log);
        const int id = channel < 0 ? 999 : channels.at(channel);
        TestPlayerManagerAccess player;
        TestPlayerFacadeAccess facade;
        facade.verdicts.insert(id, Orv::PlayerAccess(verdict));
        player.lastChannel = id;
        OrvZuUIBase window;
        LogCapture capture;
        window.controller()->resumeLastChannel();
        for (QString &call : facadeCalls)
            call.replace(QLatin1String("%1"), QString::number(id));
        QCOMPARE(facade.journal, facadeCalls);
        QCOMPARE(int(window.controller()->runState()), runState);
        if (!log.isEmpty())
            QVERIFY(capture.contains(log));
        if (runState == Zu::TvPlayback)
            QVERIFY(capture.contains(QStringLiteral("Application run state set to:"))
                    && capture.contains(QStringLiteral("TvPlayback")));
    }
};

QTEST_MAIN(tst_ApplicationControllerResume)
#include "tst_applicationcontrollerresume.moc"
