// The network speed test over the real tester on loopback: the offers, the
// verdict table, playback around the measurement and what is saved.

#include "core/orvapplication.h"
#include "network/orvnetworktester.h"
#include "operations/networkspeedtest.h"
#include "operations/settingsoperations.h"
#include "operations/speedtestplayback.h"
#include "refusedport.h"

#include "memoryregistry.h"
#include "operationsrig.h"
#include "orvtesthttpserver.h"
#include "testnetworkstb.h"

#include <QtNetwork/QTcpServer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

class PlaybackDouble : public Zu::SpeedTestPlayback
{
public:
    bool enabled = true;
    bool live = true;
    int verdict = AllowedSubscribed;
    QStringList calls;

    bool isEnabled() const override { return enabled; }
    void setEnabled(bool on, EnableMode mode) override
    {
        enabled = on;
        calls << QStringLiteral("%1 %2").arg(on ? "on" : "off", mode == Resume ? "resume" : "stop");
    }
    bool isBtvOrPauseLive() const override { return live; }
    QString lastChannelId() const override { return QStringLiteral("42"); }
    int checkChannelIsPermittedAndNotifyWhyNot(const QString &id) override
    {
        calls << QStringLiteral("check ") + id;
        return verdict;
    }
};

const QString ConfirmId = QStringLiteral("speed_test_op_confirm");
const QString InitialId = QStringLiteral("speed_test_op_initial");
const QString FinishedId = QStringLiteral("speed_test_op_finished");
const QString LowId = QStringLiteral("speed_test_op_speed_low");

} // namespace

class tst_NetworkSpeedTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MemoryRegistry> registry;
    std::unique_ptr<TestNetworkStb> stb;
    std::unique_ptr<OrvTestHttpServer> server;
    std::unique_ptr<OrvNetworkTester> tester;
    std::unique_ptr<OperationsRig> rig;
    PlaybackDouble playback;

    bool saved() const { return registry->persistent.value(QStringLiteral("isSpeedTested")).toBool(); }

private Q_SLOTS:
    void init()
    {
        registry.reset(new MemoryRegistry);
        stb.reset(new TestNetworkStb);
        stb->addInterface(QStringLiteral("eth0"), OrvStb::MediaWired, OrvStb::StateUp, QStringLiteral("192.168.1.10"),
                          QStringLiteral("255.255.255.0"), QStringLiteral("192.168.1.1"));
        server.reset(new OrvTestHttpServer);
        QVERIFY(server->listen());
        tester.reset(new OrvNetworkTester);
        rig.reset(new OperationsRig);
        playback = PlaybackDouble();
    }
    void cleanup()
    {
        rig.reset();
        tester.reset();
        server.reset();
        stb.reset();
        registry.reset();
        QVERIFY(!OrvApplication::instance()->inHourGlassState());
    }

    void megabits_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("text");
        QTest::newRow("1024") << 1024 << "8.00";
        QTest::newRow("300") << 300 << "2.34";
        QTest::newRow("100") << 100 << "0.78";
        QTest::newRow("0") << 0 << "0.00";
    }
    void megabits()
    {
        QFETCH(int, speed);
        QFETCH(QString, text);
        QCOMPARE(Zu::NetworkSpeedTest::kBytesToMBitsStr(speed), text);
    }

    // Missing settings read as 0 and keep the defaults.
    void settingsThroughTheFactory_data()
    {
        QTest::addColumn<int>("minSpeed");
        QTest::addColumn<int>("maxSpeed");
        QTest::addColumn<int>("duration");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing keys") << 0 << 0 << 0 << "CONFIRM_SPEED_TEST_TEXT_0.7813";
        QTest::newRow("negative") << -5 << -1 << -1 << "CONFIRM_SPEED_TEST_TEXT_0.7813";
        QTest::newRow("set") << 512 << 2048 << 20 << "CONFIRM_SPEED_TEST_TEXT_4.0023";
    }
    void settingsThroughTheFactory()
    {
        QFETCH(int, minSpeed);
        QFETCH(int, maxSpeed);
        QFETCH(int, duration);
        QFETCH(QString, text);
        Zu::SettingsOperations factory([this] { return tester.get(); }, &playback);
        Zu::SettingsOperationFactory::SpeedTestSettings settings;
        settings.minSpeed = minSpeed;
        settings.maxSpeed = maxSpeed;
        settings.duration = duration;
        settings.testType = 1;
        std::unique_ptr<QObject> operation(factory.createNetworkSpeedTest(settings));
        auto *test = qobject_cast<Zu::NetworkSpeedTest *>(operation.get());
        QVERIFY(test);
        QCOMPARE(test->minSpeed(), minSpeed > 0 ? minSpeed : 100);
        QCOMPARE(test->maxSpeed(), maxSpeed > 0 ? maxSpeed : 300);
        QCOMPARE(test->duration(), duration > 0 ? duration : 10);
        factory.run(test);
        QCOMPARE(rig->find(ConfirmId)->text(), text);
    }

    void customOfferAndCancel()
    {
        Zu::NetworkSpeedTest test(tester.get(), &playback);
        test.run();
        QCOMPARE(rig->find(ConfirmId)->header(), QStringLiteral("INFORMATION"));
        QCOMPARE(rig->actionTexts(ConfirmId), (QStringList{"TEST*", "CANCEL"}));
        QVERIFY(test.isTestInProgress());
        // A second request while the confirmation is open is ignored.
        test.run();
        QCOMPARE(rig->ids(), QStringList{ConfirmId});
        // Cancel clears the mark: the next request asks again.
        QVERIFY(rig->choose(ConfirmId, QStringLiteral("CANCEL")));
        QVERIFY(!test.isTestInProgress());
        test.run();
        QCOMPARE(rig->ids(), QStringList{ConfirmId});
    }

    void initialOfferContinuesTheStartChain()
    {
        Zu::NetworkSpeedTest test(tester.get(), &playback);
        test.setTestType(Zu::NetworkSpeedTest::InitialTest);
        test.run();
        QCOMPARE(rig->find(InitialId)->header(), QStringLiteral("WELCOME"));
        QCOMPARE(rig->find(InitialId)->text(), QStringLiteral("SPEED_TEST_TEXT_0.78"));
        QCOMPARE(rig->actionTexts(InitialId), (QStringList{"TEST*", "SKIP"}));
        QVERIFY(rig->choose(InitialId, QStringLiteral("SKIP")));
        QCOMPARE(rig->controller.calls, QStringList{"connectToSDP"});
    }

    // The answer of the tester decides the notice; playback follows the verdict.
    void result_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QStringList>("playback");
        QTest::addColumn<QStringList>("controller");

        const QStringList resumed{"off stop", "check 42", "on resume"};
        const QStringList tv{"TV oneTimePauseLiveDialogSuppress"};
        QTest::newRow("below minimum") << 1 << 99 << 1 << LowId << "LOW_CONNECTION_SPEED_0.77"
                                       << QStringList{"REPEAT", "CANCEL"} << true << resumed << tv;
        QTest::newRow("minimum is sufficient") << 1 << 100 << 2 << FinishedId << "SUFFICIENT_CONNECTION_SPEED_0.78"
                                               << QStringList{"OK"} << true << resumed << tv;
        QTest::newRow("maximum is high") << 1 << 300 << 1 << FinishedId << "HIGH_CONNECTION_SPEED_2.34"
                                         << QStringList{"OK"} << true << resumed << tv;
        QTest::newRow("initial, low") << 0 << 50 << 1 << LowId << "LOW_CONNECTION_SPEED_0.39"
                                      << QStringList{"REPEAT", "CONTINUE*"} << true << resumed << tv;
        QTest::newRow("initial, high") << 0 << 1024 << 1 << FinishedId << "HIGH_CONNECTION_SPEED_8.00"
                                       << QStringList{"CONTINUE*"} << true << resumed << tv;
        QTest::newRow("-1: not measured, nothing saved") << 1 << -1 << 1 << FinishedId << "SPEED_TEST_ERROR"
                                                         << QStringList{"OK"} << false << resumed << tv;
        QTest::newRow("needs subscription") << 1 << 300 << 6 << FinishedId << "HIGH_CONNECTION_SPEED_2.34"
                                            << QStringList{"OK"} << true
                                            << QStringList{"off stop", "check 42", "on stop"}
                                            << QStringList{"offer 42", "TV oneTimePauseLiveDialogSuppress"};
        QTest::newRow("other verdict") << 1 << 300 << 3 << FinishedId << "HIGH_CONNECTION_SPEED_2.34"
                                       << QStringList{"OK"} << true << QStringList{"off stop", "check 42", "on stop"} << tv;
    }
    void result()
    {
        QFETCH(int, type);
        QFETCH(int, speed);
        QFETCH(int, verdict);
        QFETCH(QString, id);
        QFETCH(QString, text);
        QFETCH(QStringList, actions);
        QFETCH(bool, saved);
        QFETCH(QStringList, playback);
        QFETCH(QStringList, controller);
        this->playback.verdict = verdict;
        Zu::NetworkSpeedTest test(tester.get(), &this->playback);
        test.setTestType(Zu::NetworkSpeedTest::TestType(type));
        test.run();
        QVERIFY(rig->choose(type ? ConfirmId : InitialId, QStringLiteral("TEST")));
        QVERIFY(OrvApplication::instance()->inHourGlassState());
        // The tester's answer, before the delayed start runs it.
        Q_EMIT tester->checkSpeedFinished(speed);
        QVERIFY(!OrvApplication::instance()->inHourGlassState());
        QCOMPARE(rig->ids(), QStringList{id});
        QCOMPARE(rig->find(id)->text(), text);
        QCOMPARE(rig->actionTexts(id), actions);
        QCOMPARE(this->saved(), saved);
        QCOMPARE(this->playback.calls, playback);
        QCOMPARE(rig->controller.calls, controller);
        // A second answer is not expected and changes nothing.
        Q_EMIT tester->checkSpeedFinished(5000);
        QCOMPARE(rig->ids(), QStringList{id});
    }

    void stoppedPlayerStaysStopped()
    {
        playback.enabled = false;
        Zu::NetworkSpeedTest test(tester.get(), &playback);
        test.run();
        QVERIFY(rig->choose(ConfirmId, QStringLiteral("TEST")));
        Q_EMIT tester->checkSpeedFinished(400);
        QCOMPARE(playback.calls, (QStringList{"off stop", "off resume"}));
        QVERIFY(rig->controller.calls.isEmpty());
    }

    // Real measurements on loopback, started by the 3 s delay.
    void realTester_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("saved");
        QTest::newRow("served body") << "served" << "HIGH_CONNECTION_SPEED_" << true;
        QTest::newRow("refused") << "refused" << "SPEED_TEST_ERROR" << false;
        QTest::newRow("no internet") << "offline" << "SPEED_TEST_ERROR" << false;
    }
    void realTester()
    {
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(bool, saved);
        QUrl url = server->url(QStringLiteral("/speed"));
        RefusedPort refused;
        if (how == QLatin1String("served")) {
            server->setReply(QStringLiteral("/speed"), OrvTestHttpServer::Reply{200, "OK", {}, QByteArray(256 * 1024, 'x'),
                                                                                "text/plain", 0, OrvTestHttpServer::Answer});
        } else if (how == QLatin1String("refused")) {
            QVERIFY(refused.isValid());
            url = refused.url(QStringLiteral("http"), QStringLiteral("/speed"));
        } else {
            tester->setServerCheckword(QStringLiteral("ORVOK"));
            tester->setInternetState(OrvNetworkTester::InternetNotAvailable);
        }
        Zu::NetworkSpeedTest test(tester.get(), &playback);
        test.setUrl(url);
        test.setDuration(1);
        test.run();
        QSignalSpy finished(tester.get(), &OrvNetworkTester::checkSpeedFinished);
        QVERIFY(rig->choose(ConfirmId, QStringLiteral("TEST")));
        QVERIFY(finished.wait(30000));
        QTRY_VERIFY(rig->find(FinishedId));
        QVERIFY2(rig->find(FinishedId)->text().startsWith(text), qPrintable(rig->find(FinishedId)->text()));
        QCOMPARE(this->saved(), saved);
        QCOMPARE(playback.calls.last(), QStringLiteral("on resume"));
    }

    void deletedMidMeasurementGivesPlaybackAndInputBack()
    {
        auto *test = new Zu::NetworkSpeedTest(tester.get(), &playback);
        test->run();
        QVERIFY(rig->choose(ConfirmId, QStringLiteral("TEST")));
        QVERIFY(OrvApplication::instance()->inHourGlassState());
        delete test;
        QVERIFY(!OrvApplication::instance()->inHourGlassState());
        QVERIFY(rig->ids().isEmpty());
        // Replaced mid-measurement: playback comes back too.
        QCOMPARE(playback.calls, (QStringList{"off stop", "check 42", "on resume"}));
    }
};

int main(int argc, char **argv)
{
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    tst_NetworkSpeedTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_networkspeedtest.moc"
