#include "livetv/orvsdpprogram.h"
#include "account/orvuserprofileengine.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvimagepath.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "livetv/orvlocalpvrcontroller.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpepg.h"
#include "livetvplatform.h"
#include "platform/client/orvsdpaccount.h"
#include "lpvrrig.h"
#include "servicedoubles.h"
#include "testnotificationengine.h"

#include <QtCore/QFile>
#include <QtCore/QTimeZone>
#include <QtTest/QTest>

#include <functional>
#include <memory>

namespace {

// The guide the module loads from the simulator, local times of one day
// seen at 10:30. Channel 1 has pause-live, channel 2 a three-hour
// time-shift archive and network recording, channel 3 a time-shift package
// it could subscribe.
const QDate Day(2024, 3, 1);
enum Programme {
    Early = 2001,       // channel 2, 04:00-05:00: out of the archive
    Past = 2002,        // channel 2, 09:00-10:00: in the archive
    Running = 2003,     // channel 2, 10:00-11:00
    Next = 2004,        // channel 2, 12:00-13:00, bundle "Saga"
    Later = 2005,       // channel 2, 14:00-15:00
    PastOnThree = 3001, // channel 3, 09:00-10:00
    NextOnOne = 1001,   // channel 1, 12:00-13:00
    Unknown = 9999      // in no guide
};

quint32 local(int hour, int minute = 0)
{
    return quint32(QDateTime(Day, QTime(hour, minute)).toSecsSinceEpoch());
}

QByteArray guideItem(int id, int channel, int from, int to, const QByteArray &extra = QByteArray())
{
    const QByteArray n = QByteArray::number(id);
    return "<item><id>" + n + "</id><s_id>" + n + "</s_id><c_id>" + QByteArray::number(channel) + "</c_id><name>Show " + n
           + "</name><sdate>" + QByteArray::number(local(from)) + "</sdate><fdate>" + QByteArray::number(local(to))
           + "</fdate><al>1</al>" + extra + "</item>";
}

QByteArray capabilityRow(int channel, const QByteArray &fields)
{
    return "<item><bcid>" + QByteArray::number(channel) + "</bcid><protocol>rtsp</protocol>" + fields + "</item>";
}

} // namespace

class tst_OrvSdpProgram : public QObject
{
    Q_OBJECT

    // The module tests' rig; reset after every test.
    std::unique_ptr<LpvrRig> rig;
    std::unique_ptr<LiveTvPlatform> platform;
    std::unique_ptr<TestNotificationEngine> notifications;
    std::unique_ptr<OrvSDPBTVModule> module;
    OrvDataStorage services;
    TestUserProfile profile;

    OrvDataStorageItem service(int id)
    {
        OrvDataStorageItem item(&services);
        item.insert("id", QString::number(id));
        return item;
    }

    // Loads the guide, the capabilities, the network recordings and the
    // bundles from the simulator into a module the views attach to.
    bool startModule()
    {
        qRegisterMetaType<OrvSDPBTVModuleEvent>();
        rig.reset(new LpvrRig);
        orv_freezeTime(QDateTime(Day, QTime(10, 30)));
        platform.reset(new LiveTvPlatform);
        if (!platform->start())
            return false;
        platform->stb.board = QStringLiteral("orv-b200"); // records locally
        OrvStb::resetBoardTypeCache();
        orv_freezeTime(QDateTime(Day, QTime(10, 30)));
        platform->client->account().locationId = QStringLiteral("77");
        platform->routes.generate(1, 3, 4);
        platform->routes.epgOverride.insert(1, guideItem(NextOnOne, 1, 12, 13));
        platform->routes.epgOverride.insert(2, guideItem(Early, 2, 4, 5) + guideItem(Past, 2, 9, 10)
                                                   + guideItem(Running, 2, 10, 11)
                                                   + guideItem(Next, 2, 12, 13, "<bundle>Saga</bundle>")
                                                   + guideItem(Later, 2, 14, 15,
                                                               "<tstvAllowed>false</tstvAllowed>"
                                                               "<plAllowed>false</plAllowed>"));
        platform->routes.epgOverride.insert(3, guideItem(PastOnThree, 3, 9, 10));
        platform->setPackages({"1"});
        platform->factory.profiles->levels = {OrvId(1)};
        profile.reminders.clear();
        platform->factory.profiles->profile = &profile;
        TestServiceControl *control = platform->factory.services;
        control->all.insert(QStringLiteral("TSTVCHANNELPACKAGE"), {service(7), service(8)});
        control->all.insert(QStringLiteral("PAUSELIFECHANNELPACKAGE"), {service(5), service(6)});
        control->active.insert(QStringLiteral("NPVRCHANNELPACKAGE"), {service(9)});
        control->activeIds = {OrvId(7), OrvId(5)};
        auto &rows = platform->routes.capabilityRows;
        rows[QStringLiteral("TstvChannelPackage/list_channels_ext")].insert(
            QStringLiteral("7"), capabilityRow(2, "<tstvd>3</tstvd><tstvsa>10.1.2.3</tstvsa>"));
        rows[QStringLiteral("TstvChannelPackage/list_channels_ext")].insert(QStringLiteral("8"),
                                                                            capabilityRow(3, "<tstvd>3</tstvd>"));
        rows[QStringLiteral("PauseLifeChannelPackage/list_channels_ext")].insert(QStringLiteral("5"),
                                                                                 capabilityRow(1, "<plsa>10.9.9.9</plsa>"));
        rows[QStringLiteral("PauseLifeChannelPackage/list_channels_ext")].insert(QStringLiteral("6"),
                                                                                 capabilityRow(3, "<plsa>10.9.9.8</plsa>"));
        rows[QStringLiteral("NPVRChannelPackage/list_channels_ext")].insert(QStringLiteral("9"),
                                                                            capabilityRow(2, "<vsa>10.5.5.5</vsa>"));
        // Past is recorded on the network and kept, Running is queued.
        platform->routes.recordings =
            "<item><s_id>" + QByteArray::number(Past) + "</s_id><c_id>2</c_id><id>" + QByteArray::number(Past)
            + "</id><recordedProgramId>71</recordedProgramId><sdate>" + QByteArray::number(local(9))
            + "</sdate><filesize>2048</filesize><isPermanent>true</isPermanent></item>" + "<item><s_id>"
            + QByteArray::number(Later) + "</s_id><c_id>2</c_id><id>" + QByteArray::number(Later)
            + "</id><recordedProgramId>72</recordedProgramId><sdate>" + QByteArray::number(local(14)) + "</sdate></item>";
        platform->routes.bundles = "<item><bundleName>Saga</bundleName><channelId>2</channelId></item>";
        notifications.reset(new TestNotificationEngine);
        module.reset(new OrvSDPBTVModule(platform->client.get(), nullptr));
        module->setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
        module->setEnabled(true);
        module->setTstvDuration(3 * 3600);
        QSignalSpy events(module.get(), &OrvSDPBTVModule::changeEvent);
        if (!runInitialLoad(*module))
            return false;
        // The capability lists arrive after the initial load.
        if (!QTest::qWaitFor(
                [&] {
                    return module->timeShiftChannels()->count() == 1 && module->pauseLiveChannels()->count() == 1
                           && module->npvrLiveChannels()->count() == 1;
                },
                20000))
            return false;
        module->reloadNpvrBundles();
        module->reloadNPVRRecords();
        return QTest::qWaitFor(
                   [&] { return module->recordedProgramsStorage()->count() == 2 && module->npvrBundles()->count() == 1; }, 20000)
               && !module->programForId(OrvId(Past)).isEmpty();
    }

    OrvSdpProgram attached(int id) const
    {
        OrvDataStorageItem item = module->programForId(OrvId(id));
        if (item.isEmpty()) {
            // Not in the guide: a bare record carrying only the ids.
            item = OrvDataStorageItem(module->epgStorage()->storage());
            item.insert("id", id);
            item.insert("s_id", id);
        }
        return OrvSdpProgram(item);
    }

    // Reference-counted by the records; kept for the whole program.
    OrvWhiteListDataSchema *schema = [] {
        auto *s = new OrvWhiteListDataSchema({"id : int", "name", "sdate : uint", "fdate : uint", "al : int", "clogo"});
        s->ref();
        return s;
    }();

public:
    ~tst_OrvSdpProgram() override { OrvDataSchema::release(schema); }

private:

    static QDateTime at(const QTime &time) { return QDateTime(QDate(2026, 6, 1), time, QTimeZone::utc()); }

    OrvSdpProgram program(const QTime &start, const QTime &end)
    {
        OrvDataStorageItem item(schema);
        item.insert("id", 7);
        item.insert("sdate", uint(at(start).toSecsSinceEpoch()));
        item.insert("fdate", uint(at(end).toSecsSinceEpoch()));
        return OrvSdpProgram(item);
    }

private Q_SLOTS:
    void cleanup()
    {
        module.reset();
        notifications.reset();
        platform.reset();
        rig.reset();
        orv_unfreezeTime();
        orv_setTestDateTime(QDateTime::currentDateTime());
    }

    void posterPath_data()
    {
        QTest::addColumn<QVariant>("clogo");
        QTest::addColumn<QString>("path");
        QTest::newRow("named") << QVariant(QStringLiteral("p/123.jpg")) << "http://img.test/programs/p/123.jpg";
        QTest::newRow("empty name") << QVariant(QString()) << QString();
        QTest::newRow("no name") << QVariant() << QString();
    }

    void posterPath()
    {
        QFETCH(QVariant, clogo);
        QFETCH(QString, path);
        const QString saved = OrvImagePath::programPosterPath;
        OrvImagePath::programPosterPath = QStringLiteral("http://img.test/programs/");
        OrvDataStorageItem item(schema);
        item.insert("id", 7);
        if (clogo.isValid())
            item.insert("clogo", clogo);
        const QString result = OrvSdpProgram(item).posterPath();
        OrvImagePath::programPosterPath = saved;
        QCOMPARE(result, path);
    }

    void timeRules_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<float>("progress");
        QTest::addColumn<bool>("future");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<bool>("running");
        QTest::newRow("before") << QTime(10, 0) << QTime(11, 0) << QTime(9, 59) << 0.0f << true << false << false;
        QTest::newRow("at start") << QTime(10, 0) << QTime(11, 0) << QTime(10, 0) << 0.0f << false << false << true;
        QTest::newRow("quarter") << QTime(10, 0) << QTime(11, 0) << QTime(10, 15) << 0.25f << false << false << true;
        QTest::newRow("at end") << QTime(10, 0) << QTime(11, 0) << QTime(11, 0) << 1.0f << false << false << false;
        QTest::newRow("ended") << QTime(10, 0) << QTime(11, 0) << QTime(11, 1) << 0.0f << false << true << false;
        QTest::newRow("zero length") << QTime(10, 0) << QTime(10, 0) << QTime(10, 0) << 0.0f << false << false << false;
    }

    void timeRules()
    {
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        QFETCH(QTime, now);
        orv_setTestDateTime(at(now));
        const OrvSdpProgram p = program(start, end);
        QTEST(p.progress(), "progress");
        QTEST(p.isStartingInFuture(), "future");
        QTEST(p.isCompleted(), "completed");
        QTEST(p.inProgress(), "running");
        QCOMPARE(p.secBeforeStartProgram(), int(at(now).secsTo(at(start))));
        QCOMPARE(p.startTime().toSecsSinceEpoch(), at(start).toSecsSinceEpoch());
    }

    void hoursTstvRequired_data()
    {
        QTest::addColumn<int>("secondsAgo");
        QTest::addColumn<int>("hours");
        QTest::newRow("30 minutes") << 30 * 60 << 1;
        QTest::newRow("60 minutes") << 60 * 60 << 1;
        QTest::newRow("61 minutes") << 61 * 60 << 2;
        QTest::newRow("2 hours 1 second") << 2 * 3600 + 1 << 3;
    }

    void hoursTstvRequired()
    {
        QFETCH(int, secondsAgo);
        orv_setTestDateTime(at(QTime(12, 0)));
        const OrvSdpProgram p = program(QTime(12, 0).addSecs(-secondsAgo), QTime(12, 30));
        QTEST(p.hoursTstvRequired(), "hours");
    }

    void emptyView()
    {
        orv_setTestDateTime(at(QTime(12, 0)));
        const OrvSdpProgram p;
        QVERIFY(!p.isValid());
        QCOMPARE(p.id(), 0);
        QVERIFY(p.name().isEmpty());
        QVERIFY(!p.startTime().isValid());
        QVERIFY(!p.endTime().isValid());
        QCOMPARE(p.progress(), 0.0f);
        QVERIFY(!p.isCompleted());
        QVERIFY(!p.inProgress());
        QVERIFY(!p.hasAccessLevel());
        QVERIFY(p.metaContentId().isEmpty());
        QVERIFY(!p.hasMetaContent());
    }

    void accessLevel()
    {
        OrvDataStorageItem item(schema);
        item.insert("id", 1);
        QVERIFY(!OrvSdpProgram(item).hasAccessLevel());
        item.insert("al", 0);
        QVERIFY(OrvSdpProgram(item).hasAccessLevel());
        QCOMPARE(OrvSdpProgram(item).accessLevelId(), 0);
    }

    // Module questions --------------------------------------------------

    void unattachedViewAnswersDefaults()
    {
        QVERIFY(!OrvSdpProgram::tvModule());
        orv_setTestDateTime(at(QTime(12, 0)));
        OrvDataStorageItem item(schema);
        item.insert("id", 7);
        item.insert("sdate", uint(at(QTime(10, 0)).toSecsSinceEpoch()));
        item.insert("fdate", uint(at(QTime(11, 0)).toSecsSinceEpoch()));
        const OrvSdpProgram p(item);
        QVERIFY(p.isCompleted());
        QVERIFY(p.description(QModelIndex()).isEmpty());
        QVERIFY(p.genreName().isEmpty());
        QCOMPARE(p.feedback(), 0);
        QCOMPARE(p.recordSize(), qint64(0));
        const QList<bool> answers = {p.inLoadedEpg(),
                                     p.inNpvrRecords(),
                                     p.hasReminder(),
                                     p.isFavourite(),
                                     p.isArchived(),
                                     p.hasOffset(),
                                     p.isTstvRecorded(),
                                     p.isTstvAvailable(),
                                     p.isPLAvailable(),
                                     p.isTSTVSupportedForChannel(),
                                     p.isTSTVCanBeSubscribedForChannel(),
                                     p.isPLSupportedForChannel(),
                                     p.isPLCanBeSupportedForChannel(),
                                     p.isNpvrSupportedForChannel(),
                                     p.isAudioPidsSupportedForChannel(),
                                     p.isSubtitlePidsSupportedForChannel(),
                                     p.isNpvrRecorded(),
                                     p.isScheduledForRecordByNpvr(),
                                     p.isBundleScheduledForRecordByNpvr(),
                                     p.isLpvrRecorded(),
                                     p.isLpvrRecordedWithError(),
                                     p.isScheduledForRecordByLpvr(),
                                     p.inTstvInterval(),
                                     p.channelSupportsPL(),
                                     p.channelSupportsTSTV(),
                                     p.isRecordedButTstvUnsubscribed(),
                                     p.isBundleRecorded(),
                                     p.canBeRecordedByNpvr(),
                                     p.canBeRecordedByLpvr(),
                                     p.isRecorded(),
                                     p.belongsToLpvr(),
                                     p.isScheduledForRecord()};
        QVERIFY(!answers.contains(true));
    }

    void capabilities_data()
    {
        QTest::addColumn<int>("programme");
        QTest::addColumn<QStringList>("truths");
        QTest::newRow("pause-live channel") << int(NextOnOne)
                                            << QStringList{"plSupported", "channelSupportsPL", "tstvAvailable", "plAvailable"};
        QTest::newRow("time-shift and recording channel")
            << int(Running)
            << QStringList{"tstvSupported", "npvrSupported", "channelSupportsTSTV", "tstvAvailable", "plAvailable"};
        QTest::newRow("programme refusing time-shift and pause")
            << int(Later) << QStringList{"tstvSupported", "npvrSupported", "channelSupportsTSTV"};
        QTest::newRow("channel that could subscribe both")
            << int(PastOnThree) << QStringList{"tstvCanSubscribe",    "plCanSupport",  "channelSupportsPL",
                                               "channelSupportsTSTV", "tstvAvailable", "plAvailable"};
        QTest::newRow("record without channel") << int(Unknown) << QStringList{"tstvAvailable", "plAvailable"};
    }

    void capabilities()
    {
        QFETCH(int, programme);
        QFETCH(QStringList, truths);
        QVERIFY(startModule());
        const OrvSdpProgram p = attached(programme);
        const QList<QPair<QString, bool>> answers = {
            {"tstvSupported", p.isTSTVSupportedForChannel()},
            {"tstvCanSubscribe", p.isTSTVCanBeSubscribedForChannel()},
            {"plSupported", p.isPLSupportedForChannel()},
            {"plCanSupport", p.isPLCanBeSupportedForChannel()},
            {"npvrSupported", p.isNpvrSupportedForChannel()},
            {"audioPids", p.isAudioPidsSupportedForChannel()},
            {"subtitlePids", p.isSubtitlePidsSupportedForChannel()},
            {"channelSupportsPL", p.channelSupportsPL()},
            {"channelSupportsTSTV", p.channelSupportsTSTV()},
            {"tstvAvailable", p.isTstvAvailable()},
            {"plAvailable", p.isPLAvailable()},
        };
        QStringList got;
        for (const auto &answer : answers) {
            if (answer.second)
                got << answer.first;
        }
        QCOMPARE(got, truths);
    }

    // Time-shift archive of three hours on channel 2.
    void archiveWindow_data()
    {
        QTest::addColumn<int>("programme");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QStringList>("truths");
        QTest::newRow("ended half an hour ago")
            << int(Past) << QTime(10, 30)
            << QStringList{"tstvRecorded", "inTstvInterval", "canBeRecordedByNpvr", "archived", "recorded"};
        QTest::newRow("ended a minute ago") << int(
            Past) << QTime(10, 1) << QStringList{"tstvRecorded", "inTstvInterval", "canBeRecordedByNpvr", "archived", "recorded"};
        // The window is open at its start second only.
        QTest::newRow("started just under the depth ago")
            << int(Past) << QTime(11, 59, 59)
            << QStringList{"tstvRecorded", "inTstvInterval", "canBeRecordedByNpvr", "archived", "recorded"};
        QTest::newRow("started the depth ago") << int(Past) << QTime(12, 0) << QStringList{"archived", "recorded"};
        QTest::newRow("ended out of the archive") << int(Early) << QTime(10, 30) << QStringList{};
        QTest::newRow("running") << int(Running) << QTime(10, 30) << QStringList{"canBeRecordedByNpvr"};
        QTest::newRow("future") << int(Next) << QTime(10, 30) << QStringList{"canBeRecordedByNpvr"};
        QTest::newRow("future without network recording") << int(NextOnOne) << QTime(10, 30) << QStringList{};
        QTest::newRow("ended on an unsubscribed time-shift channel")
            << int(PastOnThree) << QTime(10, 30) << QStringList{"inTstvInterval", "recordedButTstvUnsubscribed"};
    }

    void archiveWindow()
    {
        QFETCH(int, programme);
        QFETCH(QTime, now);
        QFETCH(QStringList, truths);
        QVERIFY(startModule());
        orv_freezeTime(QDateTime(Day, now));
        const OrvSdpProgram p = attached(programme);
        const QList<QPair<QString, bool>> answers = {
            {"tstvRecorded", p.isTstvRecorded()},
            {"inTstvInterval", p.inTstvInterval()},
            {"recordedButTstvUnsubscribed", p.isRecordedButTstvUnsubscribed()},
            {"canBeRecordedByNpvr", p.canBeRecordedByNpvr()},
            {"archived", p.isArchived()},
            {"recorded", p.isRecorded()},
        };
        QStringList got;
        for (const auto &answer : answers) {
            if (answer.second)
                got << answer.first;
        }
        QCOMPARE(got, truths);
    }

    void recordings_data()
    {
        QTest::addColumn<int>("programme");
        QTest::addColumn<bool>("recording"); // the recording's record, not the guide's
        QTest::addColumn<int>("local");      // 0 none, then the controller's status
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QStringList>("truths");
        QTest::addColumn<qint64>("size");
        // "filesize" is the recording's: the guide's record has none.
        QTest::newRow("network recording in the guide")
            << int(Past) << false << 0 << QTime(10, 30) << QStringList{"inNpvrRecords", "npvrRecorded", "recorded"} << qint64(0);
        QTest::newRow("network recording") << int(Past) << true << 0 << QTime(10, 30)
                                           << QStringList{"inNpvrRecords", "npvrRecorded", "recorded"} << qint64(2048 * 1024);
        QTest::newRow("network recording queued")
            << int(Later) << false << 0 << QTime(10, 30)
            << QStringList{"inNpvrRecords", "npvrScheduled", "scheduled", "canBeRecordedByLpvr"} << qint64(0);
        QTest::newRow("bundle queued") << int(Next) << false << 0 << QTime(10, 30)
                                       << QStringList{"bundleScheduled", "scheduled", "canBeRecordedByLpvr"} << qint64(0);
        // Its time-shift end is the next programme's start, 14:00.
        QTest::newRow("bundle programme ended")
            << int(Next) << false << 0 << QTime(13, 30)
            << QStringList{"bundleScheduled", "bundleRecorded", "scheduled", "recorded"} << qint64(0);
        QTest::newRow("nothing, running") << int(Running) << false << 0 << QTime(10, 30) << QStringList{} << qint64(0);
        QTest::newRow("nothing, future") << int(NextOnOne) << false << 0 << QTime(10, 30) << QStringList{"canBeRecordedByLpvr"}
                                         << qint64(0);
        QTest::newRow("local recording scheduled")
            << int(NextOnOne) << false << int(OrvLocalPVRController::StatusScheduled) << QTime(10, 30)
            << QStringList{"lpvrScheduled", "belongsToLpvr", "scheduled", "canBeRecordedByLpvr"} << qint64(0);
        QTest::newRow("local recording done")
            << int(NextOnOne) << false << int(OrvLocalPVRController::StatusRecorded) << QTime(12, 0)
            << QStringList{"lpvrRecorded", "belongsToLpvr", "recorded"} << qint64(5);
        QTest::newRow("local recording failed") << int(NextOnOne) << false << int(OrvLocalPVRController::StatusError)
                                                << QTime(12, 0) << QStringList{"lpvrError", "belongsToLpvr"} << qint64(0);
    }

    void recordings()
    {
        QFETCH(int, programme);
        QFETCH(bool, recording);
        QFETCH(int, local);
        QFETCH(QTime, now);
        QFETCH(QStringList, truths);
        QFETCH(qint64, size);
        QVERIFY(startModule());
        if (local != 0) {
            QVERIFY(module->recordProgram(module->programForId(OrvId(programme)), OrvSDPBTVModule::LPVR));
            QCOMPARE(module->localPVRController()->itemStatus(OrvId(programme)), int(OrvLocalPVRController::StatusScheduled));
        }
        orv_freezeTime(QDateTime(Day, now));
        if (local > OrvLocalPVRController::StatusScheduled) {
            rig->recorder.nextIds = {5};
            QObject *d = module->localPVRController()->findChild<QObject *>(QStringLiteral("OrvLocalPVRControllerPrivate"));
            QVERIFY(d);
            QVERIFY(QMetaObject::invokeMethod(d, "onNextScheduleTimer"));
            QCOMPARE(rig->recorder.starts.size(), 1);
            QFile file(rig->recorder.starts.first().outputFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write("12345"), qint64(5));
            file.close();
            rig->recorder.finish(5, local == OrvLocalPVRController::StatusRecorded ? OrvRecorder::StopReason_3
                                                                                   : OrvRecorder::StopReason_2);
            QCOMPARE(module->localPVRController()->itemStatus(OrvId(programme)), local);
        }
        const OrvSdpProgram p = recording ? OrvSdpProgram(module->recordProgramForId(OrvId(programme))) : attached(programme);
        QVERIFY(p.isValid());
        const QList<QPair<QString, bool>> answers = {
            {"inNpvrRecords", p.inNpvrRecords()},
            {"npvrRecorded", p.isNpvrRecorded()},
            {"npvrScheduled", p.isScheduledForRecordByNpvr()},
            {"bundleScheduled", p.isBundleScheduledForRecordByNpvr()},
            {"bundleRecorded", p.isBundleRecorded()},
            {"lpvrRecorded", p.isLpvrRecorded()},
            {"lpvrError", p.isLpvrRecordedWithError()},
            {"lpvrScheduled", p.isScheduledForRecordByLpvr()},
            {"belongsToLpvr", p.belongsToLpvr()},
            {"scheduled", p.isScheduledForRecord()},
            {"recorded", p.isRecorded()},
            {"canBeRecordedByLpvr", p.canBeRecordedByLpvr()},
        };
        QStringList got;
        for (const auto &answer : answers) {
            if (answer.second)
                got << answer.first;
        }
        QCOMPARE(got, truths);
        QCOMPARE(p.recordSize(), size);
    }

    void viewerState_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("reminder");
        QTest::addColumn<int>("feedback");
        QTest::addColumn<bool>("favourite");
        QTest::addColumn<bool>("offset");
        QTest::newRow("nothing") << "" << false << 0 << false << false;
        QTest::newRow("reminder") << "remind" << true << 0 << false << false;
        QTest::newRow("liked") << "feedback:2" << false << 2 << true << false;
        QTest::newRow("disliked") << "feedback:-1" << false << -1 << false << false;
        QTest::newRow("saved position") << "position:600" << false << 0 << false << true;
        QTest::newRow("position past the end") << "position:3600" << false << 0 << false << false;
    }

    void viewerState()
    {
        QFETCH(QString, action);
        QVERIFY(startModule());
        const OrvSdpProgram p = attached(Next);
        std::unique_ptr<OrvUserProfileEngine> engine;
        const QStringList parts = action.split(QLatin1Char(':'));
        if (action == QLatin1String("remind")) {
            QVERIFY(module->addProgramReminder(p.dataItem()));
        } else if (parts.first() == QLatin1String("feedback")) {
            QVERIFY(module->setFeedback(OrvId(Next), parts.at(1).toInt()));
        } else if (parts.first() == QLatin1String("position")) {
            engine.reset(new OrvUserProfileEngine(platform->client.get()));
            engine->addMediaAction(QString::number(Next), parts.at(1).toUInt(), QStringLiteral("CHANNEL"), Orv::Stop);
        }
        QTEST(p.hasReminder(), "reminder");
        QTEST(p.feedback(), "feedback");
        QTEST(p.isFavourite(), "favourite");
        QTEST(p.hasOffset(), "offset");
    }

    void guideLookups()
    {
        QVERIFY(startModule());
        QVERIFY(attached(Next).inLoadedEpg());
        QVERIFY(!attached(Unknown).inLoadedEpg());
        QVERIFY(attached(Past).inNpvrRecords());
        QVERIFY(!attached(Running).inNpvrRecords());
        QVERIFY(attached(Running).genreName().isEmpty());
        // Gone with the module: the views fall back to the defaults.
        const OrvSdpProgram p = attached(Past);
        module.reset();
        QVERIFY(!p.inNpvrRecords());
        QVERIFY(!p.isTstvRecorded());
    }
};

QTEST_GUILESS_MAIN(tst_OrvSdpProgram)
#include "tst_orvsdpprogram.moc"
