#include "app/core/applicationcontext.h"
#include "app/core/orvfirmwaremessagecontroller.h"
#include "app/core/orvzusettingsfacade.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvscheduledslots.h"
#include "infrastructure/helpers/orvscheduletask.h"
#include "infrastructure/helpers/orvtaskscheduler.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "network/firmware/orvfirmwarechecker.h"
#include "network/firmware/stbconfiguration.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvsdpmessagesmodule.h"

#include "firmwareimagebuilder.h"
#include "firmwaretestserver.h"
#include "firmwareteststb.h"
#include "memoryregistry.h"
#include "orvlogcapture.h"
#include "testnotificationengine.h"
#include "typedplatformfixture.h"

#include <QTest>

namespace {

const QString s_checkPath = QStringLiteral("/firmware/http/orv-b200/check_version_ext");
const qint64 s_start = 1700000000;

// One firmware message per version, ids 1, 2, ... in list order.
QList<SdpTypedRoutes::Row> firmwareRows(const QStringList &versions, uint repeatTimeout, uint repeatCount)
{
    QList<SdpTypedRoutes::Row> rows;
    for (int i = 0; i < versions.size(); ++i) {
        rows.append({{"id", QString::number(i + 1)},
                     {"status", "0"},
                     {"creationDate", QString::number(100 + i)},
                     {"accessLevel_ID", "1"},
                     {"name", QStringLiteral("Firmware %1").arg(versions.at(i))},
                     {"fwUpdateVersion", versions.at(i)},
                     {"repeat_timeout", QString::number(repeatTimeout)},
                     {"repeat_count", QString::number(repeatCount)}});
    }
    return rows;
}

} // namespace

// The controller between the messages module on the platform simulator,
// the settings facade's real firmware checker (asking a loopback firmware
// server) and the context's scheduler, on frozen application time.
class tst_OrvFirmwareMessageController : public QObject
{
    Q_OBJECT

    FirmwareTestStb *stb = nullptr;
    std::unique_ptr<MemoryRegistry> registry;
    std::unique_ptr<TypedPlatformFixture> rig;
    std::unique_ptr<FirmwareTestServer> firmwareServer;
    std::unique_ptr<OrvSDPMessagesModule> messages;
    std::unique_ptr<TestNotificationEngine> notices;
    std::unique_ptr<Zu::ApplicationContext> context;
    QList<SdpTypedRoutes::Row> list;

    OrvFirmwareMessageController *controller() const { return context->firmwareMessageController(); }
    OrvTaskScheduler *scheduler() const { return context->scheduler(); }
    int checks() const { return firmwareServer->requestsFor(s_checkPath).size(); }

    // Ids sent to the platform with status 4, in order.
    QList<int> withdrawn() const
    {
        QList<int> ids;
        for (const SdpSimulator::Request &request : rig->sim.requestsFor(QStringLiteral("Message/set_status"))) {
            if (request.item(QStringLiteral("status")) == QLatin1String("4"))
                ids << request.item(QStringLiteral("id")).toInt();
        }
        return ids;
    }

    bool isHidden(int id) const { return messages->messageById(QString::number(id)).valueAsBool("isHidden", false); }

    // Application time moves on. The scheduler's timer was armed in real
    // time for the old clock; a task due a second before the new time, the
    // earliest then, re-arms it the way any new earliest task does.
    void stepTime(qint64 seconds)
    {
        orv_stepFrozenTime((seconds - 1) * 1000);
        QVERIFY(scheduler()->addTask(new OrvScheduledSlots(nullptr, QByteArray()), orv_currentDateTime()));
        orv_stepFrozenTime(1000);
    }

    // The ids of the firmware messages in the order the messages module
    // lists them, from a module of its own over the same answers.
    QList<int> listedOrder()
    {
        OrvSDPMessagesModule reference(rig->client.get());
        reference.load();
        QList<int> ids;
        for (const OrvDataStorageItem &item : reference.firmwareMessages())
            ids << item.valueAsInt("id");
        return ids;
    }

    bool exists(int id) const { return !messages->messageById(QString::number(id)).isEmpty(); }

    // The checker's next answers: a forced image (new firmware) or none.
    void answerChecks(bool newFirmware)
    {
        if (!newFirmware) {
            FirmwareTestServer::Route missing;
            missing.status = 404;
            firmwareServer->setRoute(s_checkPath, missing);
            return;
        }
        FirmwareImageSpec spec = firmwareSpecWithBlocks(1, 200);
        spec.major = 2;
        const QString imagePath = QStringLiteral("/forced/firmware.bin");
        firmwareServer->setBody(imagePath, buildFirmwareImage(spec));
        firmwareServer->setBody(s_checkPath,
                                "x,y," + firmwareServer->url(imagePath + QStringLiteral("?force=1")).toEncoded() + "\n");
    }

private Q_SLOTS:
    void initTestCase()
    {
        Q_INIT_RESOURCE(core_config);
        stb = new FirmwareTestStb(this);
        qputenv("DRALOSDK_BOARD_NAME", "orv-b200");
        // The default source is the only one: no DHCP file, no branding file.
        Orv::Firmware::StbConfiguration::setDhcpInfoPathTemplate(QStringLiteral("/nonexistent/dhcp_%1.info"));
        Orv::Firmware::StbConfiguration::setBrandingFilePath(QStringLiteral("/nonexistent/branding.conf"));
    }

    void init()
    {
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(s_start));
        stb->firmware = QStringLiteral("3.0");
        registry.reset(new MemoryRegistry);
        OrvSDPAPI::setMyDeviceUID(QStringLiteral("00:1a"));
        TypedPlatformFixture::Options options;
        options.routes = false;
        rig.reset(new TypedPlatformFixture(options));
        QVERIFY(rig->listening());
        list.clear();
        rig->sim.setHandler(QStringLiteral("Message/list_by_mac"), [this](const SdpSimulator::Request &) {
            SdpSimulator::Response response;
            response.body = SdpSimulator::rowsAnswer(SdpTypedRoutes::rows(list));
            return response;
        });
        rig->sim.setAnswer(QStringLiteral("ServiceAccount/get_message_const_values"), SdpSimulator::rowsAnswer(QByteArray()));
        rig->sim.setAnswer(QStringLiteral("Message/set_status"), SdpSimulator::rowsAnswer(QByteArray()));

        firmwareServer.reset(new FirmwareTestServer);
        QVERIFY(firmwareServer->start());
        Orv::Firmware::StbConfiguration::setDefaultFirmwareHost(QStringLiteral("127.0.0.1"), firmwareServer->serverPort());
        answerChecks(false);

        messages.reset(new OrvSDPMessagesModule(rig->client.get()));
        notices.reset(new TestNotificationEngine);
        context.reset(new Zu::ApplicationContext);
        controller()->setMessagesModule(messages.get());
    }

    void cleanup()
    {
        context.reset();
        notices.reset();
        messages.reset();
        firmwareServer.reset();
        rig.reset();
        registry.reset();
        orv_unfreezeTime();
        Orv::Firmware::StbConfiguration::setDefaultFirmwareHost(QStringLiteral("firmware.invalid"));
    }

    void newestIsKept_data()
    {
        QTest::addColumn<QStringList>("versions");
        QTest::addColumn<QString>("running");
        QTest::addColumn<bool>("notify");
        QTest::addColumn<int>("kept");           // 0: none left
        QTest::addColumn<QList<int>>("removed"); // withdrawn at the platform
        QTest::addColumn<bool>("checked");       // kept hidden and checked

        const QString running = QStringLiteral("3.0");
        QTest::newRow("3.1, 3.10, 3.2: parts compare as numbers")
            << QStringList{"3.1", "3.10", "3.2"} << running << true << 2 << QList<int>{1, 3} << true;
        // -1: the first one the module lists stays.
        QTest::newRow("equal versions: the earlier stays")
            << QStringList{"4.0", "4.0"} << running << true << -1 << QList<int>() << true;
        QTest::newRow("2.8.105 is newer than 2.8")
            << QStringList{"2.8", "2.8.105"} << QStringLiteral("2.0") << true << 2 << QList<int>{1} << true;
        QTest::newRow("2.8 is older than the running 2.8.105")
            << QStringList{"2.8"} << QStringLiteral("2.8.105") << true << 0 << QList<int>{1} << false;
        QTest::newRow("equal to the running firmware") << QStringList{"3.0.0"} << running << true << 0 << QList<int>{1} << false;
        QTest::newRow("3.x reads as 3.0") << QStringList{"3.x"} << running << true << 0 << QList<int>{1} << false;
        QTest::newRow("3.0.1 beats 3.x") << QStringList{"3.x", "3.0.1"} << running << true << 2 << QList<int>{1} << true;
        QTest::newRow("older than the running firmware")
            << QStringList{"2.9.9"} << running << true << 0 << QList<int>{1} << false;
        QTest::newRow("notices off: the newest stays as loaded")
            << QStringList{"3.5", "3.1"} << running << false << 1 << QList<int>{2} << false;
    }

    void newestIsKept()
    {
        QFETCH(QStringList, versions);
        QFETCH(QString, running);
        QFETCH(bool, notify);
        QFETCH(int, kept);
        QFETCH(QList<int>, removed);
        QFETCH(bool, checked);
        stb->firmware = running;
        context->settingsFacade()->setNewFirmwareNotification(notify);
        list = firmwareRows(versions, 0, 0);
        if (kept == -1) {
            const QList<int> order = listedOrder();
            QCOMPARE(order.size(), 2);
            kept = order.first();
            removed = {order.last()};
        }

        messages->load();

        QCOMPARE(withdrawn(), removed);
        for (int id : removed)
            QVERIFY(!exists(id));
        QCOMPARE(exists(kept), kept != 0);
        if (kept)
            QCOMPARE(isHidden(kept), checked);
        QCOMPARE(controller()->processingMessageId(), checked ? kept : -1);
        if (checked)
            QTRY_COMPARE(checks(), 1);
    }

    void newFirmwareShowsTheMessageWithANotice()
    {
        answerChecks(true);
        list = firmwareRows({"3.5"}, 0, 0);
        messages->load();
        QVERIFY(isHidden(1));
        QTRY_VERIFY(!isHidden(1));
        QCOMPARE(checks(), 1);
        QCOMPARE(notices->queue.size(), 1);
        const OrvNotification *notice = notices->queue.first();
        QCOMPARE(notice->header(), QStringLiteral("NEW_MESSAGE_HEADER"));
        QCOMPARE(notice->startTime(), QDateTime::fromSecsSinceEpoch(s_start + 1));
        QVERIFY(scheduler()->tasks().isEmpty());
        QVERIFY(withdrawn().isEmpty());
    }

    // Without a period every negative answer makes a one-shot check, which
    // waits instead of asking again straight away.
    void oneShotChecksWaitBetweenAnswers()
    {
        list = firmwareRows({"3.5"}, 0, 0);
        messages->load();
        QTRY_VERIFY(scheduler()->taskByName(QStringLiteral("1")));
        QCOMPARE(checks(), 1);
        OrvScheduleTask *task = scheduler()->taskByName(QStringLiteral("1"));
        QCOMPARE(task->period(), 0u);
        QCOMPARE(qint64(task->time()), s_start + 300);

        stepTime(300);
        QTRY_COMPARE(checks(), 2);
        // The next one again waits 300 s after this answer.
        QTRY_VERIFY(scheduler()->taskByName(QStringLiteral("1")));
        QCOMPARE(qint64(scheduler()->taskByName(QStringLiteral("1"))->time()), s_start + 600);
        QCOMPARE(scheduler()->tasks().size(), 1);
        QCOMPARE(checks(), 2);
        QVERIFY(isHidden(1));
        QVERIFY(withdrawn().isEmpty());
    }

    // With a period the check runs at once and then every period; the run
    // that uses up repeat_count withdraws the message, and its answer makes
    // no new schedule.
    void periodicChecksEndByWithdrawal()
    {
        OrvLogCapture log(OrvLog::Info);
        list = firmwareRows({"3.5"}, 60, 2);
        messages->load();
        QTRY_COMPARE(checks(), 2);
        OrvScheduleTask *task = scheduler()->taskByName(QStringLiteral("1"));
        QVERIFY(task);
        QCOMPARE(task->period(), 60u);
        QCOMPARE(task->runCount(), 1u);
        QVERIFY(withdrawn().isEmpty());

        stepTime(60);
        QTRY_COMPARE(withdrawn(), QList<int>{1});
        QTRY_COMPARE(checks(), 3);
        QVERIFY(!exists(1));
        QTRY_VERIFY(log.contains(QStringLiteral("we somehow loose firmware update message")));
        // The step's own marker task may still be waiting for its timer.
        QTRY_VERIFY(scheduler()->tasks().isEmpty());
        QVERIFY(notices->queue.isEmpty());
    }

    void repeatedLoadChangesNothingAndANewerMessageReplaces()
    {
        OrvLogCapture log(OrvLog::Info);
        list = firmwareRows({"3.5"}, 0, 0);
        messages->load();
        QTRY_VERIFY(scheduler()->taskByName(QStringLiteral("1")));
        const uint due = scheduler()->taskByName(QStringLiteral("1"))->time();

        messages->load();
        QVERIFY(log.contains(QStringLiteral("message already processing - return")));
        QCOMPARE(scheduler()->tasks().size(), 1);
        QCOMPARE(scheduler()->taskByName(QStringLiteral("1"))->time(), due);
        QCOMPARE(controller()->processingMessageId(), 1);
        QVERIFY(withdrawn().isEmpty());

        // A newer announcement: the old message goes with its schedule.
        list = firmwareRows({"3.5", "3.6"}, 0, 0);
        messages->load();
        QCOMPARE(withdrawn(), QList<int>{1});
        QVERIFY(!scheduler()->taskByName(QStringLiteral("1")));
        QCOMPARE(controller()->processingMessageId(), 2);
        QVERIFY(isHidden(2));
        QTRY_VERIFY(scheduler()->taskByName(QStringLiteral("2")));
    }

    // The message went while its check ran: new firmware still offers the
    // reboot.
    void lostMessageOffersTheReboot()
    {
        OrvLogCapture log(OrvLog::Info);
        list = firmwareRows({"3.5"}, 0, 0);
        messages->load();
        QTRY_VERIFY(scheduler()->taskByName(QStringLiteral("1")));
        QVERIFY(messages->setStatus(OrvId(1), OrvSDPMessagesModule::StatusDeleted));

        Q_EMIT context->settingsFacade()->firmwareChecker()->firmwareChecked(true);
        QVERIFY(log.levelLines().filter(QStringLiteral("warning:")).filter(QStringLiteral("we somehow loose")).size() == 1);
        // Confirmations go through the engine's own queue.
        QList<OrvNotificationPtr> queued = notices->notifications();
        QCOMPARE(queued.size(), 1);
        QCOMPARE(queued.first()->header(), QStringLiteral("UPGRADE_FIRMWARE_REBOOT_HEADER"));
        QCOMPARE(queued.first()->text(), QStringLiteral("UPGRADE_FIRMWARE_REBOOT_TEXT"));
        QCOMPARE(queued.first()->priority(), OrvNotification::Highest);
    }
};

QTEST_MAIN(tst_OrvFirmwareMessageController)
#include "tst_orvfirmwaremessagecontroller.moc"
