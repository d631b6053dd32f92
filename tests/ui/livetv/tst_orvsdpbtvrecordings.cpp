#include "livetv/orvlocalpvrcontroller.h"
#include "livetv/orvprogramremindersmanager.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpchannels.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "livetvplatform.h"
#include "lpvrrig.h"
#include "orvlogcapture.h"
#include "platform/client/orvsdpaccount.h"
#include "servicedoubles.h"
#include "testnotificationengine.h"

#include <QtCore/QUrlQuery>

#include <memory>

namespace {

const QDate Day(2024, 3, 1);
// Channel 2 carries three hour-long programmes from 10:00 to 13:00 local,
// the middle one of the bundle "Cats & Dogs %1".
const int First = 2000001;
const int Second = 2000002;
const int Third = 2000003;
// Overlaps the second and the third: 11:30 to 12:30.
const int Fourth = 2000004;

quint32 local(int hour)
{
    return quint32(QDateTime(Day, QTime(hour, 0)).toSecsSinceEpoch());
}

QByteArray programme(int id, int start, int end, const QByteArray &extra = QByteArray())
{
    const QByteArray n = QByteArray::number(id);
    const quint32 shift = id == Fourth ? 1800 : 0;
    return "<item><id>" + n + "</id><s_id>" + n + "</s_id><c_id>2</c_id><name>Show " + n + "</name><sdate>"
           + QByteArray::number(local(start) + shift) + "</sdate><fdate>" + QByteArray::number(local(end) + shift)
           + "</fdate><al>1</al>" + extra + "</item>";
}

QList<OrvSDPBTVModuleEvent> events(const QSignalSpy &spy)
{
    QList<OrvSDPBTVModuleEvent> result;
    for (const QList<QVariant> &args : spy)
        result << args.first().value<OrvSDPBTVModuleEvent>();
    return result;
}

} // namespace

class tst_OrvSdpBtvRecordings : public QObject
{
    Q_OBJECT

    std::unique_ptr<LpvrRig> rig;
    std::unique_ptr<LiveTvPlatform> platform;
    std::unique_ptr<OrvSDPBTVModule> module;
    std::unique_ptr<TestNotificationEngine> notifications;
    TestUserProfile profile;

    int requests(const char *service) const { return platform->requests(service); }
    QUrlQuery lastQuery(const char *service) const { return platform->sim.requestsFor(QLatin1String(service)).last().query; }
    OrvDataStorageItem program(int id) const { return module->programForId(OrvId(id)); }
    void addNpvrService()
    {
        OrvDataStorageItem service;
        service.insert("id", 99);
        platform->factory.services->active.insert(QStringLiteral("NPVRCHANNELPACKAGE"), {service});
    }

private Q_SLOTS:
    void init()
    {
        qRegisterMetaType<OrvSDPBTVModuleEvent>();
        rig.reset(new LpvrRig);
        orv_freezeTime(QDateTime(Day, QTime(10, 30)));
        platform.reset(new LiveTvPlatform);
        QVERIFY(platform->start());
        platform->stb.board = QStringLiteral("orv-b200");
        OrvStb::resetBoardTypeCache();
        orv_freezeTime(QDateTime(Day, QTime(10, 30)));
        platform->routes.generate(1, 2, 4);
        platform->routes.epgOverride.insert(2, programme(First, 10, 11)
                                                   + programme(Second, 11, 12, "<bundle>Cats &amp; Dogs %1</bundle>")
                                                   + programme(Third, 12, 13) + programme(Fourth, 11, 12));
        platform->setPackages({"1"});
        platform->factory.profiles->levels = {OrvId(1)};
        profile.reminders.clear();
        profile.flushes = 0;
        platform->factory.profiles->profile = &profile;
        notifications.reset(new TestNotificationEngine);
        module.reset(new OrvSDPBTVModule(platform->client.get(), nullptr));
        module->setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
        module->setEnabled(true);
        QSignalSpy finished(module.get(), &OrvSDPBTVModule::initialLoadFinished);
        module->initialLoad();
        QVERIFY(finished.size() == 1 || finished.wait(20000));
        QVERIFY(!program(Second).isEmpty());
        platform->sim.clearRequests();
    }
    void cleanup()
    {
        module.reset();
        notifications.reset();
        platform.reset();
        rig.reset();
        orv_unfreezeTime();
    }

    // Network recordings ------------------------------------------------

    void reloadNeedsTheService()
    {
        module->recordedProgramsStorage()->insert(OrvDataStorageItem(module->recordedProgramsStorage()));
        module->reloadNPVRRecords();
        QCOMPARE(module->recordedProgramsStorage()->count(), 1);
        QCOMPARE(requests("RecordedProgram/list_by_acc"), 0);
        addNpvrService();
        platform->routes.recordings = "<item><s_id>" + QByteArray::number(Third) + "</s_id><c_id>2</c_id><id>"
                                      + QByteArray::number(Third) + "</id><recordedProgramId>77</recordedProgramId><sdate>"
                                      + QByteArray::number(local(12)) + "</sdate></item>";
        module->reloadNPVRRecords();
        QTRY_COMPARE_WITH_TIMEOUT(module->recordedProgramsStorage()->count(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(module->recordIdForShedule(OrvId(Third)), OrvId(77), 10000);
        QCOMPARE(lastQuery("RecordedProgram/list_by_acc").queryItemValue("status"), QString("onlyValid"));
        QVERIFY(module->isProgramNPVRSheduledForRecord(OrvId(Third)));
        QVERIFY(!module->isProgramNPVRRecorded(OrvId(Third)));
        // The start second itself is neither.
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(local(12)));
        QVERIFY(!module->isProgramNPVRSheduledForRecord(OrvId(Third)));
        QVERIFY(!module->isProgramNPVRRecorded(OrvId(Third)));
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(local(12) + 1));
        QVERIFY(module->isProgramNPVRRecorded(OrvId(Third)));
    }

    void create_data()
    {
        QTest::addColumn<bool>("withRow");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("eventType");
        QTest::newRow("quota row") << true << 0 << true << int(OrvSDPBTVModuleEvent::RecordStateChanged);
        QTest::newRow("no rows") << false << 0 << true << -1;
        QTest::newRow("refused") << true << 31 << false << int(OrvSDPBTVModuleEvent::RecordError);
    }
    void create()
    {
        QFETCH(bool, withRow);
        QFETCH(int, error);
        QFETCH(bool, result);
        QFETCH(int, eventType);
        addNpvrService();
        if (withRow)
            platform->routes.commandRows.insert("RecordedProgram/create",
                                                {{{"recordedProgramId", "55"}, {"allQuote", "10"}, {"usedQuota", "2"}}});
        if (error)
            platform->routes.commandErrors.insert("RecordedProgram/create", error);
        QSignalSpy spy(module.get(), &OrvSDPBTVModule::changeEvent);
        QCOMPARE(module->recordProgram(program(Third), OrvSDPBTVModule::NPVR), result);
        const QUrlQuery query = lastQuery("RecordedProgram/create");
        QCOMPARE(query.queryItemValue("scheduleID"), QString::number(Third));
        QCOMPARE(query.queryItemValue("location"), platform->client->account().locationId);
        const QList<OrvSDPBTVModuleEvent> raised = events(spy);
        if (eventType < 0) {
            // Created without saying what: no error, the list is reloaded.
            QVERIFY(raised.isEmpty());
            QTRY_COMPARE_WITH_TIMEOUT(requests("RecordedProgram/list_by_acc"), 1, 10000);
            return;
        }
        QCOMPARE(raised.size(), 1);
        QCOMPARE(int(raised.first().type()), eventType);
        if (error) {
            QCOMPARE(raised.first().dataValue("code").toInt(), error);
            QCOMPARE(module->recordedProgramsStorage()->count(), 0);
            return;
        }
        QCOMPARE(raised.first().dataValue("programId").toInt(), Third);
        QCOMPARE(module->recordIdForShedule(OrvId(Third)), OrvId(55));
        const OrvDataStorageItem record = module->recordProgramForId(OrvId(Third));
        QCOMPARE(record.valueAsString("recordedProgramName"), QString("Show %1").arg(Third));
        QCOMPARE(record.valueAsUInt("startDate"), local(12));
        QCOMPARE(record.valueAsUInt("endDate"), local(13));
    }

    void cancel_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("result");
        QTest::newRow("done") << 0 << true;
        QTest::newRow("already gone") << 12 << true;
        QTest::newRow("refused") << 13 << false;
    }
    void cancel()
    {
        QFETCH(int, error);
        QFETCH(bool, result);
        module->addRecord({{"scheduleId", Third},
                           {"programId", QString::number(Third)},
                           {"recordedProgramId", "77"},
                           {"channelId", "2"},
                           {"startDate", local(12)}});
        if (error)
            platform->routes.commandErrors.insert("RecordedProgram/cancel", error);
        QSignalSpy spy(module.get(), &OrvSDPBTVModule::changeEvent);
        QCOMPARE(module->setProgramRecorded(program(Third), false, OrvSDPBTVModule::NPVR), result);
        QCOMPARE(lastQuery("RecordedProgram/cancel").queryItemValue("recProgId"), QString("77"));
        QCOMPARE(module->recordedProgramsStorage()->count(), result ? 0 : 1);
        const QList<OrvSDPBTVModuleEvent> raised = events(spy);
        QCOMPARE(raised.size(), 1);
        QCOMPARE(int(raised.first().type()),
                 int(result ? OrvSDPBTVModuleEvent::RecordStateChanged : OrvSDPBTVModuleEvent::RecordCancelError));
    }

    void unknownRecordingsAreRefusedLocally()
    {
        QSignalSpy spy(module.get(), &OrvSDPBTVModule::changeEvent);
        QVERIFY(!module->eraseRecordedProgram(OrvId(Third), OrvSDPBTVModule::NPVR));
        QVERIFY(!module->archiveRecordedProgram(OrvId(Third), true));
        QVERIFY(!module->recordProgram(program(Third), OrvSDPBTVModule::PVRType(2)));
        QCOMPARE(platform->sim.requests().size(), 0);
        QCOMPARE(spy.size(), 0);
        QCOMPARE(module->recordedProgramsStorage()->count(), 0);
    }

    void archive()
    {
        module->addRecord({{"scheduleId", Third},
                           {"programId", QString::number(Third)},
                           {"recordedProgramId", "77"},
                           {"channelId", "2"},
                           {"startDate", local(12)}});
        QSignalSpy spy(module.get(), &OrvSDPBTVModule::changeEvent);
        QVERIFY(module->archiveRecordedProgram(OrvId(Third), true));
        const QUrlQuery query = lastQuery("RecordedProgram/set_is_permanent");
        QCOMPARE(query.queryItemValue("recProgId"), QString("77"));
        QCOMPARE(query.queryItemValue("isPermanent"), QString("1"));
        QCOMPARE(module->recordedProgramsStorage()->count(), 1);
        QVERIFY(module->recordProgramForId(OrvId(Third)).valueAsBool("isPermanent"));
        QCOMPARE(int(events(spy).first().type()), int(OrvSDPBTVModuleEvent::RecordArchived));
        QCOMPARE(events(spy).first().dataValue("archive").toBool(), true);
        platform->routes.commandErrors.insert("RecordedProgram/set_is_permanent", 40);
        QVERIFY(!module->archiveRecordedProgram(OrvId(Third), false));
        QCOMPARE(int(events(spy).last().type()), int(OrvSDPBTVModuleEvent::ArchiveError));
    }

    void bundles()
    {
        QVERIFY(!module->isProgramBundleSheduledForRecord(OrvId(Second)));
        QVERIFY(module->setProgramBundleRecorded(OrvId(Second), true));
        QUrlQuery query = lastQuery("BundleNpvrQueue/create");
        // The name arrives whole, as one value.
        QCOMPARE(query.queryItemValue("bundleName", QUrl::FullyDecoded), QString("Cats & Dogs %1"));
        QCOMPARE(query.queryItemValue("scheduleId"), QString::number(Second));
        QCOMPARE(query.queryItems().size(), 3);
        QVERIFY(module->isProgramBundleSheduledForRecord(OrvId(Second)));
        // A programme without a bundle sends nothing.
        OrvLogCapture log;
        QVERIFY(!module->createBundleRecord(OrvId(First)));
        QVERIFY(!module->cancelBundleRecord(OrvId(First)));
        QVERIFY(log.contains("cant find bundle information"));
        QCOMPARE(requests("BundleNpvrQueue/create"), 1);
        QCOMPARE(requests("BundleNpvrQueue/cancel"), 0);

        QVERIFY(module->setProgramBundleRecorded(OrvId(Second), false));
        query = lastQuery("BundleNpvrQueue/cancel");
        QCOMPARE(query.queryItemValue("channelId"), QString("2"));
        QVERIFY(!module->isProgramBundleSheduledForRecord(OrvId(Second)));

        // Queued on another channel: not this programme's bundle.
        OrvDataStorageItem other(module->npvrBundles());
        other.insert("bundleName", "Cats & Dogs %1");
        other.insert("channelId", 1);
        module->npvrBundles()->insert(other);
        QVERIFY(!module->isProgramBundleSheduledForRecord(OrvId(Second)));
        platform->routes.commandErrors.insert("BundleNpvrQueue/cancel", 5);
        QSignalSpy spy(module.get(), &OrvSDPBTVModule::changeEvent);
        QVERIFY(!module->cancelBundleRecord(OrvId(Second)));
        QCOMPARE(int(events(spy).last().type()), int(OrvSDPBTVModuleEvent::RecordCancelError));
    }

    void recordedProgramList()
    {
        platform->factory.profiles->notAvailableLevels = {OrvId(5)};
        module->addRecord({{"scheduleId", 1}, {"channelId", "2"}, {"startDate", 100u}, {"accessLevelId", "1"}});
        module->addRecord({{"scheduleId", 2}, {"channelId", "2"}, {"startDate", 300u}, {"accessLevelId", "5"}});
        module->addRecord({{"scheduleId", 3}, {"channelId", "2"}, {"startDate", 200u}});
        module->addRecord({{"scheduleId", 4}, {"channelId", "2"}, {"startDate", 150u}, {"accessLevelId", "0"}});
        const QList<OrvDataStorageItem> list = module->recordedPrograms();
        QList<int> ids;
        for (const OrvDataStorageItem &record : list)
            ids << record.valueAsInt("scheduleId");
        QCOMPARE(ids, (QList<int>{3, 4, 1}));
    }

    // Local recordings --------------------------------------------------

    void localRecording()
    {
        QVERIFY(module->isLPVREnabled());
        QSignalSpy spy(module.get(), &OrvSDPBTVModule::changeEvent);
        OrvDataStorageItem third = program(Third);
        third.detach();
        third.insert("al", QString());
        QVERIFY(module->recordProgram(third, OrvSDPBTVModule::LPVR));
        QVERIFY(module->isProgramLPVRSheduledForRecord(OrvId(Third)));
        QCOMPARE(module->localRecords()->count(), 1);
        QCOMPARE(module->localRecordedProgramForSId(OrvId(Third)).valueAsInt("al"), 1); // the channel's level
        QCOMPARE(module->localRecordedProgramURLForSId(OrvId(Third)).toString(), rig->lpvrPath(QString("2.%1").arg(Third)));
        QCOMPARE(int(events(spy).last().type()), int(OrvSDPBTVModuleEvent::RecordStateChanged));
        QCOMPARE(module->lpvrRecordSize(OrvId(Third)), qint64(0));
        QCOMPARE(module->recordedPrograms().size(), 1);

        // A programme overlapping it is refused with the overlap text.
        spy.clear();
        QVERIFY(module->recordProgram(program(Second), OrvSDPBTVModule::LPVR));
        QVERIFY(!module->recordProgramLocal(program(Fourth)));
        const OrvSDPBTVModuleEvent error = events(spy).last();
        QCOMPARE(int(error.type()), int(OrvSDPBTVModuleEvent::RecordError));
        QCOMPARE(error.dataValue("code").toInt(), 1);
        QCOMPARE(error.dataValue("text").toString(),
                 QString("LOCALPVR_OVERLAP_ERROR_MESSAGE_PROGRAMSShow %1, Show %2").arg(Second).arg(Third));

        // Erasing an unknown one still clears its records.
        QVERIFY(module->eraseRecordedProgram(OrvId(42), OrvSDPBTVModule::LPVR));
        QVERIFY(module->eraseRecordedProgram(OrvId(Third), OrvSDPBTVModule::LPVR));
        QCOMPARE(module->localRecords()->count(), 1);
        QVERIFY(!module->isProgramLPVRSheduledForRecord(OrvId(Third)));
    }

    void endlessProgrammeLacksSpace()
    {
        OrvDataStorageItem last = program(Third);
        last.detach();
        last.insert("fdate", 0u);
        QSignalSpy spy(module.get(), &OrvSDPBTVModule::changeEvent);
        QVERIFY(!module->recordProgramLocal(last));
        QCOMPARE(events(spy).last().dataValue("text").toString(), QString("LOCALPVR_NOSPACE_ERROR_MESSAGE"));
    }

    void diskOperations()
    {
        QVERIFY(module->recordProgram(program(Third), OrvSDPBTVModule::LPVR));
        Q_EMIT rig->hdd.operationAboutToBeStarted(QStringLiteral("sdb"), 1);
        QVERIFY(module->isProgramLPVRSheduledForRecord(OrvId(Third)));
        Q_EMIT rig->hdd.operationAboutToBeStarted(QStringLiteral("sda"), 1);
        QVERIFY(!module->isProgramLPVRSheduledForRecord(OrvId(Third)));
        QCOMPARE(module->localRecords()->count(), 1);
        Q_EMIT rig->hdd.operationCompleted(QStringLiteral("sda"), 1, 0);
        QVERIFY(module->isProgramLPVRSheduledForRecord(OrvId(Third)));
    }

    void notMountedRecordsNothing()
    {
        rig->hdd.mounted = false;
        QSignalSpy spy(module.get(), &OrvSDPBTVModule::changeEvent);
        QVERIFY(!module->recordProgram(program(Third), OrvSDPBTVModule::LPVR));
        QCOMPARE(spy.size(), 0);
        QCOMPARE(module->localRecords()->count(), 0);
    }

    void completedRecordingIsAnnounced()
    {
        QSignalSpy spy(module.get(), &OrvSDPBTVModule::changeEvent);
        Q_EMIT module->localPVRController()->recordReady(OrvId(Third));
        QCOMPARE(int(events(spy).first().type()), int(OrvSDPBTVModuleEvent::LocalRecordReady));
        QCOMPARE(events(spy).first().dataValue("text").toString(), QString("Show %1").arg(Third));
    }

    // Reminders ---------------------------------------------------------

    void remindersInDirectMode()
    {
        QSignalSpy roles(module.get(), &OrvSDPBTVModule::dataChanged);
        QVERIFY(module->addProgramReminder(program(Third)));
        QVERIFY(!module->addProgramReminder(program(Third)));
        QCOMPARE(roles.size(), 1);
        QCOMPARE(profile.flushes, 1);
        QVERIFY(profile.reminders.contains(OrvId(Third)));
        const OrvNotification *n = notifications->find(QString::number(Third));
        QVERIFY(n);
        QCOMPARE(n->type(), QString("EPG"));
        QCOMPARE(n->startTime().toSecsSinceEpoch(), qint64(local(12)));
        QCOMPARE(n->endTime().toSecsSinceEpoch(), qint64(local(12) + 300));
        QCOMPARE(n->defaultAction().command, QString("playChannel?id=2"));
        QCOMPARE(n->text(), QString("NOTIFICATION_TEXT_CHANNEL=Channel 2PROGRAM=Show %1").arg(Third));
        QVERIFY(module->addProgramReminder(program(Second)));
        QCOMPARE(module->programReminders().first().valueAsInt("id"), Second);
        QVERIFY(module->removeProgramReminder(OrvId(Third)));
        QVERIFY(!module->removeProgramReminder(OrvId(Third)));
        QVERIFY(!notifications->find(QString::number(Third)));
        QCOMPARE(notifications->queue.size(), 1);
    }

    void remindersManagerMode()
    {
        module->setRemindersMonitorRemoveItemsByFinish(true);
        module->setRemindersManagerEnabled(true);
        QVERIFY(module->addProgramReminder(program(Third)));
        QVERIFY(notifications->queue.isEmpty());
        QCOMPARE(module->remindersManager()->timerInterval(), 90 * 60 * 1000);
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(local(12)));
        QSignalSpy spy(module.get(), &OrvSDPBTVModule::changeEvent);
        module->remindersManager()->onTimeout();
        QCOMPARE(notifications->queue.size(), 1);
        QCOMPARE(int(events(spy).last().type()), int(OrvSDPBTVModuleEvent::RemindersChanged));
        // Removing it now leaves the queued notification alone.
        QVERIFY(module->removeProgramReminder(OrvId(Third)));
        QCOMPARE(notifications->queue.size(), 1);
        // Switching back queues whatever is held.
        QVERIFY(module->addProgramReminder(program(Second)));
        module->setRemindersManagerEnabled(false);
        QCOMPARE(notifications->queue.size(), 2);
        module->setRemindersManagerEnabled(false);
        QCOMPARE(notifications->queue.size(), 2);
    }

    void oldRemindersAndMissingProgrammes()
    {
        ReminedItem started{First, 2, local(10), local(11), false};
        ReminedItem ahead{Third, 2, local(12), local(13), false};
        ReminedItem unknown{424242, 2, local(14), local(15), false};
        profile.reminders = {{OrvId(First), started}, {OrvId(Third), ahead}, {OrvId(424242), unknown}};
        module->initRemindersForPrograms();
        QCOMPARE(profile.reminders.size(), 2);
        QVERIFY(!module->isNotification(OrvId(First)));
        // Not in the guide: notified at its own start, on its own channel.
        const OrvNotification *n = notifications->find(QStringLiteral("424242"));
        QVERIFY(n);
        QCOMPARE(n->startTime().toSecsSinceEpoch(), qint64(local(14)));
        QCOMPARE(n->defaultAction().command, QString("playChannel?id=2"));
        QCOMPARE(module->programReminders().size(), 1);

        // With remove-at-end in manager mode a started programme stays.
        module->setRemindersManagerEnabled(true);
        module->setRemindersMonitorRemoveItemsByFinish(true);
        profile.reminders.insert(OrvId(First), started);
        module->removeOldReminders();
        QVERIFY(profile.reminders.contains(OrvId(First)));
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(local(11)));
        module->removeOldReminders();
        QVERIFY(!profile.reminders.contains(OrvId(First)));
    }

    void noProfileNoReminders()
    {
        platform->factory.profiles->profile = nullptr;
        QVERIFY(!module->addProgramReminder(program(Third)));
        QVERIFY(!module->isNotification(OrvId(Third)));
        module->initRemindersForPrograms();
        QVERIFY(notifications->queue.isEmpty());
        QCOMPARE(profile.flushes, 0);
    }
};

QTEST_GUILESS_MAIN(tst_OrvSdpBtvRecordings)
#include "tst_orvsdpbtvrecordings.moc"
