#include "livetv/orvincrementalepgloader.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpepg.h"
#include "platform/client/orvsdpapi.h"
#include "livetvplatform.h"
#include "orvlogcapture.h"

#include <memory>

namespace {

const QDate Day(2024, 3, 1);

QByteArray programme(int id, const QDate &day, QTime start, int minutes)
{
    const qint64 s = QDateTime(day, start).toSecsSinceEpoch();
    return "<item><id>" + QByteArray::number(id) + "</id><s_id>" + QByteArray::number(id) + "</s_id><c_id>1</c_id><name>P"
           + QByteArray::number(id) + "</name><sdate>" + QByteArray::number(s) + "</sdate><fdate>"
           + QByteArray::number(s + minutes * 60) + "</fdate><al>1</al></item>";
}

QList<int> ids(const QList<OrvDataStorageItem> &records)
{
    QList<int> out;
    for (const OrvDataStorageItem &r : records)
        out << r.valueAsInt("id", 0);
    return out;
}

} // namespace

class tst_OrvIncrementalEpgLoader : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveTvPlatform> platform;
    // The device type is process-wide: each test puts it back.
    int savedDeviceType = 0;
    std::unique_ptr<OrvSDPBTVModule> module;
    std::unique_ptr<OrvLogCapture> log;

    QList<SdpSimulator::Request> guideRequests() const { return platform->sim.requestsFor(QStringLiteral("EPG/get_by_Chnnl")); }
    QDate requestedDay(int n) const
    {
        return QDate::fromString(guideRequests().value(n).item(QStringLiteral("day")), QStringLiteral("MM/dd/yyyy"));
    }
    // The loader writes one summary line per finished request.
    bool waitForAnswers(int n) const
    {
        return QTest::qWaitFor([&] { return log->count(QStringLiteral("INC_EPG_LOADER: Loaded")) >= n; }, 20000);
    }

    bool load()
    {
        QSignalSpy finished(module.get(), &OrvSDPBTVModule::initialLoadFinished);
        module->initialLoad();
        if (!(finished.size() == 1 || finished.wait(20000)))
            return false;
        platform->sim.clearRequests();
        return true;
    }

private Q_SLOTS:
    void init()
    {
        qRegisterMetaType<OrvSDPBTVModuleEvent>();
        savedDeviceType = OrvSDPAPI::deviceType();
        orv_freezeTime(QDateTime(Day, QTime(10, 0)));
        log.reset(new OrvLogCapture);
        platform.reset(new LiveTvPlatform);
        QVERIFY(platform->start());
        platform->routes.generate(1, 2, 4);
        platform->setPackages({"1"});
        module.reset(new OrvSDPBTVModule(platform->client.get(), nullptr));
        module->setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
        module->setEnabled(true);
    }

    void cleanup()
    {
        module.reset();
        platform.reset();
        log.reset();
        orv_unfreezeTime();
        OrvSDPAPI::setDeviceType(savedDeviceType);
    }

    // Today's guide runs 00:00 to 24:00: half a day past either edge is
    // tomorrow or yesterday; the event carries only the programmes beyond
    // the edge, in start order.
    void extendsByOneDay_data()
    {
        QTest::addColumn<bool>("past");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("type");
        QTest::newRow("future") << false << Day.addDays(1) << int(OrvSDPBTVModuleEvent::MoreEpgLoadedForward);
        QTest::newRow("past") << true << Day.addDays(-1) << int(OrvSDPBTVModuleEvent::MoreEpgLoadedBackward);
    }

    void extendsByOneDay()
    {
        QFETCH(bool, past);
        QFETCH(QDate, day);
        QFETCH(int, type);
        QVERIFY(load());
        QSignalSpy events(module.get(), &OrvSDPBTVModule::changeEvent);
        QVERIFY(module->currentProgramForChannel(OrvId(1)).valueAsInt("id", 0) != 0);
        module->loadMoreEPGForChannel(OrvId(1), past);
        QTRY_COMPARE_WITH_TIMEOUT(events.size(), 1, 20000);
        QCOMPARE(guideRequests().size(), 1);
        QCOMPARE(requestedDay(0), day);
        const OrvSDPBTVModuleEvent event = events.first().first().value<OrvSDPBTVModuleEvent>();
        QCOMPARE(int(event.type()), type);
        QCOMPARE(event.data().value(QStringLiteral("channelId")).toInt(), 1);
        QList<int> expected;
        for (int i = 0; i < 4; ++i)
            expected << SdpTvRoutes::programId(1, day, i);
        QCOMPARE(ids(event.items()), expected);
        QCOMPARE(module->epgForChannel(QStringLiteral("1")).size(), 8);
        QVERIFY(module->hasMoreEPG(OrvId(1)));
        QVERIFY(module->hasMoreEPGInPast(OrvId(1)));
        // The monitor forgot the channel's current programme and finds it again.
        QCOMPARE(module->currentProgramForChannel(OrvId(1)).valueAsInt("id", 0), SdpTvRoutes::programId(1, Day, 1));
    }

    // An empty, error-free answer marks the channel in that direction once:
    // the first gives the no-more event, a repeated one gives nothing.
    void emptyAnswerMarksExhaustedOnce()
    {
        QVERIFY(load());
        platform->routes.epgOverride.insert(1, QByteArray());
        QSignalSpy events(module.get(), &OrvSDPBTVModule::changeEvent);
        module->loadMoreEPGForChannel(OrvId(1), false);
        QTRY_COMPARE_WITH_TIMEOUT(events.size(), 1, 20000);
        const OrvSDPBTVModuleEvent event = events.first().first().value<OrvSDPBTVModuleEvent>();
        QCOMPARE(int(event.type()), int(OrvSDPBTVModuleEvent::NoMoreEpg));
        QCOMPARE(event.data().value(QStringLiteral("channelId")).toInt(), 1);
        QCOMPARE(event.data().value(QStringLiteral("direction")).toBool(), true);
        QVERIFY(!module->hasMoreEPG(OrvId(1)));
        QVERIFY(module->hasMoreEPGInPast(OrvId(1)));
        QVERIFY(module->hasMoreEPG(OrvId(2)));

        module->loadMoreEPGForChannel(OrvId(1), false);
        QVERIFY(waitForAnswers(2));
        QCOMPARE(guideRequests().size(), 2);
        QCOMPARE(events.size(), 1);
        QVERIFY(!module->hasMoreEPG(OrvId(1)));
    }

    // A failed request marks nothing, says nothing and leaves the loader
    // free for the next request.
    void errorDoesNotMark()
    {
        QVERIFY(load());
        platform->sim.setFault(QStringLiteral("EPG/get_by_Chnnl"), SdpSimulator::HttpError);
        QSignalSpy events(module.get(), &OrvSDPBTVModule::changeEvent);
        QSignalSpy loaded(module->incrementalEpgLoader(), &OrvIncrementalEpgLoader::loaded);
        QVERIFY(module->incrementalEpgLoader()->loadMoreEpg(OrvId(1), 0, true, module->epgStorage()));
        QVERIFY(waitForAnswers(1));
        QCOMPARE(loaded.size(), 0);
        QCOMPARE(events.size(), 0);
        QVERIFY(log->contains(QStringLiteral(" URL: ")));
        QVERIFY(module->hasMoreEPGInPast(OrvId(1)));
        QCOMPARE(module->epgForChannel(QStringLiteral("1")).size(), 4);
        platform->sim.clearFault(QStringLiteral("EPG/get_by_Chnnl"));
        QVERIFY(module->incrementalEpgLoader()->loadMoreEpg(OrvId(1), 0, true, module->epgStorage()));
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 20000);
    }

    void secondRequestIsRefused()
    {
        QVERIFY(load());
        OrvIncrementalEpgLoader *loader = module->incrementalEpgLoader();
        QSignalSpy loaded(loader, &OrvIncrementalEpgLoader::loaded);
        QVERIFY(loader->loadMoreEpg(OrvId(1), 0, false, module->epgStorage()));
        QVERIFY(!loader->loadMoreEpg(OrvId(2), 0, true, module->epgStorage()));
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 20000);
        QCOMPARE(loaded.first().at(0).value<OrvId>(), OrvId(1));
        QCOMPARE(loaded.first().at(1).toBool(), true);
        QCOMPARE(guideRequests().size(), 1);
        QCOMPARE(guideRequests().first().item(QStringLiteral("channelId")), QStringLiteral("1"));
    }

    // A guide that ends at 13:30: half a day later is 01:30 tomorrow, but an
    // OTT device with a two-hour offset shifts that back into today, and
    // stores the answer two hours later than sent.
    void ottOffsetShiftsDayAndTimes_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("shift");
        QTest::newRow("ott") << int(Sdp::OttSetTopBox) << Day << 7200;
        QTest::newRow("not ott") << 0 << Day.addDays(1) << 0;
    }

    void ottOffsetShiftsDayAndTimes()
    {
        QFETCH(int, deviceType);
        QFETCH(QDate, day);
        QFETCH(int, shift);
        platform->routes.epgOverride.insert(1, programme(9001, Day, QTime(13, 0), 30));
        QVERIFY(load());
        platform->routes.epgOverride.insert(1, programme(9002, Day, QTime(20, 0), 30));
        platform->client->setDeviceType(deviceType);
        OrvIncrementalEpgLoader *loader = module->incrementalEpgLoader();
        QSignalSpy loaded(loader, &OrvIncrementalEpgLoader::loaded);
        QVERIFY(loader->loadMoreEpg(OrvId(1), 7200, false, module->epgStorage()));
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 20000);
        QCOMPARE(requestedDay(0), day);
        const QList<OrvDataStorageItem> added = loaded.first().at(2).value<OrvDataItems>();
        QCOMPARE(ids(added), QList<int>{9002});
        QCOMPARE(qint64(added.first().valueAsUInt("sdate", 0)), QDateTime(Day, QTime(20, 0)).toSecsSinceEpoch() + shift);
    }

    // With no programme the channel's whole answer is new towards the
    // future, and nothing towards the past.
    void channelWithoutGuide_data()
    {
        QTest::addColumn<bool>("past");
        QTest::addColumn<int>("added");
        QTest::newRow("future") << false << 4;
        QTest::newRow("past") << true << 0;
    }

    void channelWithoutGuide()
    {
        QFETCH(bool, past);
        QFETCH(int, added);
        platform->routes.epgOverride.insert(2, QByteArray());
        QVERIFY(load());
        platform->routes.epgOverride.remove(2);
        QSignalSpy loaded(module->incrementalEpgLoader(), &OrvIncrementalEpgLoader::loaded);
        QVERIFY(module->incrementalEpgLoader()->loadMoreEpg(OrvId(2), 0, past, module->epgStorage()));
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 20000);
        QCOMPARE(requestedDay(0), Day);
        QCOMPARE(loaded.first().at(2).value<OrvDataItems>().size(), added);
        QCOMPARE(module->epgForChannel(QStringLiteral("2")).size(), 4);
    }
};

QTEST_MAIN(tst_OrvIncrementalEpgLoader)
#include "tst_orvincrementalepgloader.moc"
