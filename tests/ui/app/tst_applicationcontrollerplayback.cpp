// Playing channels by id, number and record through a player facade double
// over the channel records of a loaded TV module.
#include "../livetv/livetvplatform.h"
#include "app/applicationcontroller.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/orvzuuibase.h"
#include "core/orvlog.h"
#include "livetv/stbstateservices.h"
#include "logcapture.h"
#include "memoryregistry.h"
#include "playback/orvplayermanager.h"
#include "shellaccessdoubles.h"
#include "testsettingsstb.h"

#include <QTest>

#include <memory>

namespace {

class PlaybackTestServices : public Zu::ApplicationServices
{
public:
    OrvPlayerManager *manager = nullptr;
    OrvPlayerManager *playerManager() const override { return manager; }
};

} // namespace

class tst_ApplicationControllerPlayback : public QObject
{
    Q_OBJECT

    std::unique_ptr<MemoryRegistry> registry;
    std::unique_ptr<LiveTvPlatform> platform;
    std::unique_ptr<OrvSDPBTVModule> tv;
    Zu::ApplicationContext *context = nullptr;
    QList<int> channels;

    // The id of the channel at the index of the line-up; -1 an id nobody has.
    int channelId(int index) const { return index < 0 ? 999 : channels.at(index); }

private Q_SLOTS:
    void initTestCase()
    {
        orv_freezeTime(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
        registry.reset(new MemoryRegistry);
        platform.reset(new LiveTvPlatform);
        QVERIFY(platform->start());
        platform->routes.generate(1, 3, 4);
        platform->factory.profiles->levels = {OrvId(1)};
        platform->setPackages({"1"});
        tv.reset(new OrvSDPBTVModule(platform->client.get(), nullptr));
        tv->setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
        tv->setEnabled(true);
        QVERIFY(runInitialLoad(*tv));
        channels = platform->routes.packages.value(QStringLiteral("1"));
        QCOMPARE(channels.size(), 3);
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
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

    // Every way in ends in the facade's verdict: the run state, the preview
    // and the subscription offer follow it.
    void verdicts_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QStringList>("facadeCalls");
        QTest::addColumn<int>("runState");
        QTest::addColumn<bool>("played");
        QTest::addColumn<QString>("log");
        const QStringList play{"play %1"};
        const QStringList preview{"play %1", "live 0"};
        for (const char *name : {"record", "id", "schedule", "number", "from video"}) {
            const QString entry = QString::fromLatin1(name);
            const QByteArray e = entry.toLatin1();
            QTest::newRow(e + ": subscribed") << entry << 2 << int(Orv::AllowedAsSubscribed) << play << 1 << true
                                              << QString();
            QTest::newRow(e + ": preview plays live")
                << entry << 1 << int(Orv::AllowedAsPreview) << preview << 1 << true << QString();
            QTest::newRow(e + ": not subscribed offers")
                << entry << 0 << int(Orv::NotSubscribedNoPreview) << play << 0 << false
                << "no subscription offer yet for channel";
            QTest::newRow(e + ": refused") << entry << 0 << int(Orv::InvalidChannel) << play << 0 << false << QString();
        }
        QTest::newRow("id nobody has: empty record refused")
            << "id" << -1 << int(Orv::AllowedAsSubscribed) << QStringList{"play 0"} << 0 << false << QString();
    }

    void verdicts()
    {
        QFETCH(QString, entry);
        QFETCH(int, channel);
        QFETCH(int, verdict);
        QFETCH(QStringList, facadeCalls);
        QFETCH(int, runState);
        QFETCH(bool, played);
        QFETCH(QString, log);
        const int id = channelId(channel);
        TestPlayerManagerAccess player;
        TestPlayerFacadeAccess facade;
        facade.verdicts.insert(id, Orv::PlayerAccess(verdict));
        OrvZuUIBase window;
        Zu::ApplicationController *controller = window.controller();
        LogCapture capture;
        if (entry == QLatin1String("record")) {
            QCOMPARE(controller->tryPlayChannel(tv->channelForId(OrvId(qint64(id)))), played);
        } else if (entry == QLatin1String("id")) {
            controller->playChannelById(id);
        } else if (entry == QLatin1String("schedule")) {
            QVERIFY(Zu::Schedule::StbStateServices::instance());
            Zu::Schedule::StbStateServices::instance()->playChannelById(id);
        } else if (entry == QLatin1String("number")) {
            const int number = tv->channelIntegerNumberForId(OrvId(qint64(id)));
            QCOMPARE(controller->playChannelByNumber(number), played ? 1 : 0);
        } else {
            player.lastChannel = id;
            controller->switchToTvFromVideoPlayback();
        }
        for (QString &call : facadeCalls)
            call.replace(QLatin1String("%1"), QString::number(id));
        QCOMPARE(facade.journal, facadeCalls);
        QCOMPARE(int(controller->runState()), runState);
        if (!log.isEmpty())
            QVERIFY(capture.contains(log));
    }

    void numberNobodyBears()
    {
        TestPlayerFacadeAccess facade;
        OrvZuUIBase window;
        int unused = 1;
        for (int id : std::as_const(channels))
            unused = qMax(unused, tv->channelIntegerNumberForId(OrvId(qint64(id))) + 1);
        QCOMPARE(window.controller()->playChannelByNumber(unused), -1);
        QVERIFY(facade.journal.isEmpty());
    }

    // The controller follows the media changes of the services' player
    // manager from its construction, and lets go when it goes.
    void mediaChangeUpdatesTvQuality()
    {
        OrvPlayerManager manager;
        PlaybackTestServices services;
        services.manager = &manager;
        Zu::ApplicationServices::setInstance(&services);
        TestTvQualityAccess quality;
        {
            OrvZuUIBase window;
            Zu::ApplicationServices::setInstance(nullptr);
            QVERIFY(manager
                        .play(Orv::InternalPlayArgs(QStringLiteral("igmp://239.1.1.1:1234"), OrvDataStorageItem(),
                                                    OrvPlayerManager::TvLive))
                        .started);
            QCOMPARE(quality.updates, 1);
        }
        QVERIFY(manager
                    .play(Orv::InternalPlayArgs(QStringLiteral("http://127.0.0.1/movie"), OrvDataStorageItem(),
                                                OrvPlayerManager::VodMovie))
                    .started);
        QCOMPARE(quality.updates, 1);
    }

    // A paired device's channel goes through the same access check as the
    // box's own requests: a refused channel does not play.
    void remoteDeviceCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QStringList>("facadeCalls");
        QTest::addColumn<int>("runState");
        QTest::addColumn<QString>("log");
        const QString channel = QStringLiteral("?commandType=Control&commandName=playContent&linkedId=%1"
                                               "&linkedDiscriminator=BroadcastChannel");
        QTest::newRow("channel allowed") << channel << int(Orv::AllowedAsSubscribed) << QStringList{"play %1"} << 1
                                         << "paired device command";
        QTest::newRow("channel refused: no bypass")
            << channel << int(Orv::NotSubscribedNoPreview) << QStringList{"play %1"} << 0
            << "no subscription offer yet for channel";
        QTest::newRow("blanks around")
            << QStringLiteral("  ?commandType=Control&commandName=playContent&linkedId=%1\n"
                              "&linkedDiscriminator=BroadcastChannel ")
            << int(Orv::AllowedAsSubscribed) << QStringList{"play %1"} << 1 << QString();
        QTest::newRow("unknown channel")
            << QStringLiteral("?commandType=Control&commandName=playContent&linkedId=999&linkedDiscriminator=BroadcastChannel")
            << int(Orv::AllowedAsSubscribed) << QStringList() << 0 << "requested channel 999 not found";
        QTest::newRow("movie without VOD playback")
            << QStringLiteral("?commandType=Control&commandName=playContent&linkedId=5&linkedDiscriminator=VideoMovie")
            << int(Orv::AllowedAsSubscribed) << QStringList() << 0 << "requested movie 5 not played";
        QTest::newRow("other discriminator")
            << QStringLiteral("?commandType=Control&commandName=playContent&linkedId=%1&linkedDiscriminator=Radio")
            << int(Orv::AllowedAsSubscribed) << QStringList() << 0 << QString();
        QTest::newRow("other type")
            << QStringLiteral("?commandType=Info&commandName=playContent&linkedId=%1&linkedDiscriminator=BroadcastChannel")
            << int(Orv::AllowedAsSubscribed) << QStringList() << 0 << QString();
        QTest::newRow("address without facade")
            << QStringLiteral("?commandType=Control&commandName=playUrl&url=http%3A%2F%2F127.0.0.1%2Fa.ts")
            << int(Orv::AllowedAsSubscribed) << QStringList() << 0 << "no player facade: address not played";
        QTest::newRow("broken escapes") << QStringLiteral("?commandType=Control&commandName=play%ZZ%&linkedId=%%")
                                        << int(Orv::AllowedAsSubscribed) << QStringList() << 0 << QString();
    }

    void remoteDeviceCommands()
    {
        QFETCH(QString, command);
        QFETCH(int, verdict);
        QFETCH(QStringList, facadeCalls);
        QFETCH(int, runState);
        QFETCH(QString, log);
        const int id = channelId(2);
        TestPlayerFacadeAccess facade;
        facade.verdicts.insert(id, Orv::PlayerAccess(verdict));
        OrvZuUIBase window;
        LogCapture capture;
        command.replace(QLatin1String("%1"), QString::number(id));
        window.controller()->onRemoteDeviceNotification(command);
        for (QString &call : facadeCalls)
            call.replace(QLatin1String("%1"), QString::number(id));
        QCOMPARE(facade.journal, facadeCalls);
        QCOMPARE(int(window.controller()->runState()), runState);
        if (!log.isEmpty())
            QVERIFY2(capture.contains(log), qPrintable(log));
    }

    // An emergency wakes a box in standby and resumes the last channel; a
    // box that is on stays as it is.
    void emergencyWakeUp()
    {
        TestSettingsStb stb;
        TestPlayerManagerAccess player;
        TestPlayerFacadeAccess facade;
        const int id = channelId(1);
        player.lastChannel = id;
        facade.verdicts.insert(id, Orv::AllowedAsSubscribed);
        OrvZuUIBase window;
        Zu::ApplicationController *controller = window.controller();
        controller->onEmergencyMessages();
        QVERIFY(facade.journal.isEmpty());
        orv_stepFrozenTime(1000);
        controller->enterStandBy(OrvStb::ReasonUser);
        QCOMPARE(stb.powerState(), OrvStb::Standby);
        controller->onEmergencyMessages();
        QCOMPARE(stb.powerState(), OrvStb::Normal);
        QCOMPARE(controller->appState(), int(Zu::ApplicationController::Running));
        QCOMPARE(facade.journal, QStringList{QStringLiteral("resume %1").arg(id)});
        QCOMPARE(int(controller->runState()), int(Zu::TvPlayback));
    }

    void lastMovieWithoutVodPlayback()
    {
        TestPlayerFacadeAccess facade;
        OrvZuUIBase window;
        LogCapture capture;
        window.controller()->resumeLastVod();
        QVERIFY(capture.contains(QStringLiteral("no VOD playback: last movie not resumed")));
        QVERIFY(facade.journal.isEmpty());
        QCOMPARE(int(window.controller()->runState()), 0);
    }
};

QTEST_MAIN(tst_ApplicationControllerPlayback)
#include "tst_applicationcontrollerplayback.moc"
