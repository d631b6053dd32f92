#include "network/orvlogcontroller.h"
#include "network/orvlogenvironment.h"

#include "core/orvlog.h"
#include "core/orvmsghandler.h"
#include "core/orvtime.h"
#include "memoryregistry.h"
#include "orvlogcapture.h"
#include "recordingscript.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QTest>

using Keys = QHash<QString, QString>;
Q_DECLARE_METATYPE(Keys)

namespace {

const QString Forced = QStringLiteral("norflash.forced_remote_log");
const QString Servers = QStringLiteral("norflash.syslog_servers");
const QString Level = QStringLiteral("forced_remote_log_level");
const QString Modules = QStringLiteral("forced_remote_log_modules");
const QString Counter = QStringLiteral("forced_remote_log_reboot_counter");

void quietHandler(QtMsgType, const QMessageLogContext &, const QString &)
{ }

Keys keysOf(const MemoryRegistry &registry)
{
    Keys keys;
    for (auto it = registry.persistent.cbegin(); it != registry.persistent.cend(); ++it)
        keys.insert(it.key(), it.value().toString());
    return keys;
}

} // namespace

// Remote log commands against a registry with a persistent domain and a
// stub syslog script that writes its arguments to a file.
class tst_OrvLogController : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordingScript> stub;
    QString script;

    QString calls() const { return stub->calls(); }

private Q_SLOTS:
    void init()
    {
        stub.reset(new RecordingScript(QStringLiteral("syslog")));
        QVERIFY(stub->isReady());
        script = stub->path();
    }
    void cleanup()
    {
        orv_setFastTimeMultiplyer(0);
        OrvMsgHandler::instance()->setOutputs(OrvMsgHandler::Console);
    }

    void commands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Keys>("preset");
        QTest::addColumn<Keys>("expKeys");
        QTest::addColumn<int>("expMode");
        QTest::addColumn<QString>("expWarning");
        QTest::addColumn<bool>("expRestart");

        const QString enable = QStringLiteral("?commandType=RemoteLog&commandName=enable");
        QTest::newRow("permanent, server and port on an empty list")
            << enable + "&server=log.example&port=514&type=permanent" << Keys{{Counter, "1"}}
            << Keys{{Servers, "log.example:514 "}, {Level, "3"}, {Modules, "all"}, {Forced, "syslog"}} << 1 << "" << true;
        QTest::newRow("server already first") << enable + "&server=log.example&type=once&protocol=https&level=2&modules=core,tv"
                                              << Keys{{Servers, "log.example:514 other "}}
                                              << Keys{{Servers, "log.example:514 other "},
                                                      {Level, "2"},
                                                      {Modules, "core,tv"},
                                                      {Forced, "syslog-http"},
                                                      {Counter, "1"}}
                                              << 2 << "" << true;
        QTest::newRow("server elsewhere goes in front")
            << enable + "&server=b.example&type=permanent&protocol=tcp" << Keys{{Servers, "a.example b.example "}}
            << Keys{{Servers, "b.example a.example b.example "}, {Level, "3"}, {Modules, "all"}, {Forced, "syslog-tcp"}} << 1
            << "" << true;
        QTest::newRow("nboots three") << enable + "&type=nboots&n=3&protocol=udp" << Keys()
                                      << Keys{{Level, "3"}, {Modules, "all"}, {Forced, "syslog"}, {Counter, "3"}} << 2 << ""
                                      << true;
        QTest::newRow("nboots zero") << enable + "&type=nboots&n=0" << Keys{{Counter, "5"}}
                                     << Keys{{Level, "3"}, {Modules, "all"}, {Counter, "5"}} << 0 << "Invalid reboot count"
                                     << false;
        QTest::newRow("nboots not a number") << enable + "&type=nboots&n=x" << Keys() << Keys{{Level, "3"}, {Modules, "all"}} << 0
                                             << "Invalid reboot count" << false;
        QTest::newRow("nboots without n") << enable + "&server=kept.example&type=nboots" << Keys()
                                          << Keys{{Servers, "kept.example "}, {Level, "3"}, {Modules, "all"}} << 0 << "n missing"
                                          << false;
        QTest::newRow("timed zero") << enable + "&type=timed&duration=00:00" << Keys() << Keys{{Level, "3"}, {Modules, "all"}}
                                    << 0 << "Invalid logging duration" << false;
        QTest::newRow("timed not a time") << enable + "&type=timed&duration=soon" << Keys()
                                          << Keys{{Level, "3"}, {Modules, "all"}} << 0 << "Invalid logging duration" << false;
        QTest::newRow("timed without duration")
            << enable + "&type=timed" << Keys() << Keys{{Level, "3"}, {Modules, "all"}} << 0 << "duration is missing" << false;
        QTest::newRow("unknown type") << enable + "&type=forever" << Keys() << Keys{{Level, "3"}, {Modules, "all"}} << 0
                                      << "Unknown log type" << false;
        QTest::newRow("disable while off") << "?commandType=RemoteLog&commandName=disable"
                                           << Keys{{Forced, "syslog"}, {Counter, "2"}, {Level, "1"}} << Keys{{Level, "1"}} << 0
                                           << "" << true;
        QTest::newRow("other command type") << "?commandType=SshTunnel&commandName=enable&server=h&port=22"
                                            << Keys{{Counter, "2"}} << Keys{{Counter, "2"}} << 0 << "" << false;
        // Hostile end points: refused, nothing changes.
        QTest::newRow("server with a shell word") << enable + "&server=h%3Breboot&type=permanent" << Keys{{Servers, "a "}}
                                                  << Keys{{Servers, "a "}} << 0 << "Remote log command refused" << false;
        QTest::newRow("server with a newline")
            << enable + "&server=h%0Ab&type=permanent" << Keys() << Keys() << 0 << "Remote log command refused" << false;
        QTest::newRow("port out of range") << enable + "&server=h&port=99999&type=permanent" << Keys() << Keys() << 0
                                           << "Remote log command refused" << false;
    }
    void commands()
    {
        QFETCH(QString, command);
        QFETCH(Keys, preset);
        QFETCH(int, expMode);
        QFETCH(QString, expWarning);
        QFETCH(bool, expRestart);
        MemoryRegistry registry;
        for (auto it = preset.cbegin(); it != preset.cend(); ++it)
            registry.persistent.insert(it.key(), it.value());
        const QtMessageHandler before = qInstallMessageHandler(quietHandler);
        OrvLogController controller;
        controller.setScriptPath(script);
        QStringList warnings;
        QtMessageHandler installed = nullptr;
        {
            OrvLogCapture capture;
            controller.processCommand(command);
            warnings = capture.levelLines().filter(QStringLiteral("warning: "));
            installed = qInstallMessageHandler(nullptr);
            qInstallMessageHandler(installed);
        }
        qInstallMessageHandler(before);
        QTEST(keysOf(registry), "expKeys");
        QCOMPARE(controller.mode(), expMode);
        // Switched on, the framework's handler stands in for the one before.
        if (expMode != 0)
            QVERIFY(installed == OrvMsgHandler::handlerPtr());
        if (expWarning.isEmpty())
            QCOMPARE(warnings.filter(QRegularExpression(QStringLiteral("refused|missing|Invalid|Unknown"))), QStringList());
        else
            QCOMPARE(warnings.filter(expWarning).size(), 1);
        if (expRestart) {
            QTRY_COMPARE(calls(), QStringLiteral("restart\n"));
            QCOMPARE(registry.flushes, 1);
        } else {
            QCOMPARE(registry.flushes, 0);
        }
    }

    void handlerInstalledAndRestored()
    {
        MemoryRegistry registry;
        const QtMessageHandler before = qInstallMessageHandler(quietHandler);
        OrvLogController controller;
        controller.setScriptPath(script);
        controller.processCommand(QStringLiteral("?commandType=RemoteLog&commandName=enable&type=permanent&level=1"));
        QVERIFY(qInstallMessageHandler(OrvMsgHandler::handlerPtr()) == OrvMsgHandler::handlerPtr());
        QVERIFY(OrvMsgHandler::instance()->outputs() & OrvMsgHandler::Syslog);
        QCOMPARE(OrvLog::instance()->logLevel(), 1);
        // Switched on twice, off once: the first handler comes back.
        controller.processCommand(QStringLiteral("?commandType=RemoteLog&commandName=enable&type=once"));
        controller.processCommand(QStringLiteral("?commandType=RemoteLog&commandName=disable"));
        QVERIFY(qInstallMessageHandler(quietHandler) == quietHandler);
        QCOMPARE(OrvMsgHandler::instance()->outputs(), OrvMsgHandler::Outputs(OrvMsgHandler::Console));
        QCOMPARE(OrvLog::instance()->logLevel(), 0);
        // Off without an earlier switch-on in this run: the handler in place stays.
        OrvLogController fresh;
        fresh.setScriptPath(script);
        fresh.disableLog();
        QVERIFY(qInstallMessageHandler(before) == quietHandler);
        QTRY_COMPARE(calls().count(QStringLiteral("restart")), 4);
    }

    void durationTimerSwitchesOff()
    {
        MemoryRegistry registry;
        const QtMessageHandler before = qInstallMessageHandler(quietHandler);
        // An hour and a half lasts 9 ms.
        orv_setFastTimeMultiplyer(600000);
        OrvLogController controller;
        controller.setScriptPath(script);
        controller.processCommand(QStringLiteral("?commandType=RemoteLog&commandName=enable&type=timed&duration=01:30"));
        QCOMPARE(controller.mode(), int(OrvLogController::Timed));
        QCOMPARE(registry.persistent.value(Counter).toInt(), 1);
        QTRY_COMPARE(controller.mode(), int(OrvLogController::Off));
        QVERIFY(!registry.persistent.contains(Counter));
        QVERIFY(!registry.persistent.contains(Forced));
        qInstallMessageHandler(before);
    }

    void startUpStep_data()
    {
        QTest::addColumn<Keys>("preset");
        QTest::addColumn<Keys>("expKeys");
        QTest::addColumn<bool>("expOn");
        QTest::addColumn<bool>("expRestart");
        QTest::newRow("boots left") << Keys{{Counter, "3"}, {Forced, "syslog-tcp"}}
                                    << Keys{{Counter, "2"}, {Forced, "syslog-tcp"}} << true << false;
        QTest::newRow("last boot") << Keys{{Counter, "1"}, {Forced, "syslog"}} << Keys() << false << true;
        QTest::newRow("permanent") << Keys{{Forced, "odd"}} << Keys{{Forced, "syslog"}} << true << false;
        QTest::newRow("nothing stored") << Keys() << Keys() << false << false;
    }
    void startUpStep()
    {
        QFETCH(Keys, preset);
        QFETCH(bool, expOn);
        QFETCH(bool, expRestart);
        MemoryRegistry registry;
        for (auto it = preset.cbegin(); it != preset.cend(); ++it)
            registry.persistent.insert(it.key(), it.value());
        const QtMessageHandler before = qInstallMessageHandler(quietHandler);
        OrvLogController controller;
        controller.setScriptPath(script);
        controller.onApplicationStart();
        QTEST(keysOf(registry), "expKeys");
        QCOMPARE(bool(OrvMsgHandler::instance()->outputs() & OrvMsgHandler::Syslog), expOn);
        controller.disableLog();
        qInstallMessageHandler(before);
        QTRY_COMPARE(calls(), QString(expRestart ? "restart\nrestart\n" : "restart\n"));
    }

    void levelAndModulesFromTheEnvironment_data()
    {
        QTest::addColumn<QByteArray>("level");
        QTest::addColumn<int>("expLevel");
        QTest::newRow("unset") << QByteArray() << 0;
        QTest::newRow("debug") << QByteArray("3") << 3;
        QTest::newRow("leading digits") << QByteArray("2x") << 2;
        QTest::newRow("not a number") << QByteArray("high") << 0;
    }
    void levelAndModulesFromTheEnvironment()
    {
        QFETCH(QByteArray, level);
        if (level.isNull())
            qunsetenv("ORV_DEBUG_LEVEL");
        else
            qputenv("ORV_DEBUG_LEVEL", level);
        QTEST(Utils::logLevelFromEnviroment(), "expLevel");
        qunsetenv("ORV_DEBUG_LEVEL");

        qputenv("ORV_DEBUG_MODULES", "core,tv");
        Utils::setupLogModulesFromEnviroment();
        QCOMPARE(OrvLog::instance()->logModules(), OrvLog::Modules(OrvLog::Core | OrvLog::Tv));
        qunsetenv("ORV_DEBUG_MODULES");
        Utils::setupLogModulesFromEnviroment();
        QCOMPARE(OrvLog::instance()->logModules(), OrvLog::Modules());
    }
};

QTEST_GUILESS_MAIN(tst_OrvLogController)
#include "tst_orvlogcontroller.moc"
