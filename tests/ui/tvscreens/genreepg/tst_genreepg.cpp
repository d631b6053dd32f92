// The genre guide over the real broadcast-TV module on the simulator's
// line-up: loads queued after the channel list, the collection of the
// visible channels' programmes, passed programmes and look-ups, and the
// programme list over it.
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpbtvmoduleevent.h"
#include "livetvplatform.h"
#include "models/orvbtvmodulesource.h"
#include "models/zuprogramlistmodel.h"
#include "platform/client/orvsdpservicecontrollerevent.h"
#include "tvscreens/genreepg/genreepg.h"

#include <QtTest/QAbstractItemModelTester>

#include <memory>

namespace {

const QDateTime Now(QDate(2024, 3, 1), QTime(10, 0));

// A programme of the genre answer, ending at the start plus the length.
QByteArray genreProgramme(int id, int channel, const QDateTime &start, qint64 length = 3600)
{
    const QByteArray text = QByteArray::number(id);
    return "<item><id>" + text + "</id><s_id>" + text + "</s_id><c_id>" + QByteArray::number(channel) + "</c_id><sdate>"
           + QByteArray::number(start.toSecsSinceEpoch()) + "</sdate><fdate>"
           + QByteArray::number(start.toSecsSinceEpoch() + length) + "</fdate><name>Match " + text + "</name></item>";
}

QList<int> ids(const QList<OrvDataStorageItem> &programs)
{
    QList<int> result;
    for (const OrvDataStorageItem &program : programs)
        result << program.valueAsInt("id");
    return result;
}

} // namespace

class tst_GenreEpg : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveTvPlatform> platform;
    std::unique_ptr<OrvSDPBTVModule> module;
    std::unique_ptr<Zu::GenreEpg> guide;

    int genreRequests() const { return platform->requests("EPG/get_by_pkg_all_days"); }

    bool load() { return runInitialLoad(*module); }

private Q_SLOTS:
    void init()
    {
        qRegisterMetaType<OrvSDPBTVModuleEvent>();
        orv_freezeTime(Now);
        platform.reset(new LiveTvPlatform);
        QVERIFY(platform->start());
        platform->routes.generate(2, 3, 4);
        platform->factory.profiles->levels = {OrvId(1)};
        platform->setPackages({"1"});
        module.reset(new OrvSDPBTVModule(platform->client.get(), nullptr));
        module->setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
        module->setEnabled(true);
        guide.reset(new Zu::GenreEpg(platform->client.get(), module.get()));
    }

    void cleanup()
    {
        guide.reset();
        module.reset();
        platform.reset();
        orv_unfreezeTime();
    }

    void disabledGuideNeverLoads()
    {
        platform->routes.genreAnswer = genreProgramme(91, 1, Now);
        QVERIFY(!guide->isEnabled());
        QVERIFY(load());
        QCOMPARE(genreRequests(), 0);
        QVERIFY(guide->allPrograms().isEmpty());
        QVERIFY(guide->visibleProgram(91).isEmpty());
    }

    // Channel 9 is not in the line-up; channel 4 is in package 2, not
    // subscribed yet. The answer comes out of order.
    void channelsLoadedQueuesLoadThenCollection()
    {
        platform->routes.genreAnswer = genreProgramme(93, 3, Now.addSecs(7200)) + genreProgramme(91, 1, Now)
                                       + genreProgramme(92, 9, Now.addSecs(60)) + genreProgramme(94, 4, Now.addSecs(1800))
                                       + genreProgramme(95, 1, Now.addSecs(-3600));
        guide->setGenreId(5);
        QVERIFY(guide->isEnabled());
        QVERIFY(load());
        QTRY_COMPARE(ids(guide->allPrograms()), (QList<int>{95, 91, 93}));
        const auto sent = platform->sim.requestsFor(QStringLiteral("EPG/get_by_pkg_all_days"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().item(QStringLiteral("genre")), QStringLiteral("5"));
        QCOMPARE(guide->visibleProgram(93).valueAsString("name"), QStringLiteral("Match 93"));
        QVERIFY(guide->visibleProgram(92).isEmpty());
        QVERIFY(guide->visibleProgram(0).isEmpty());

        // Package 2 joins: the channels load again, and so does the guide.
        platform->setPackages({"1", "2"});
        Q_EMIT platform->factory.services->changeEvent(
            OrvSDPServiceControllerEvent(OrvSDPServiceControllerEvent::ChannelPackageSubscriptionChanged));
        QTRY_COMPARE_WITH_TIMEOUT(ids(guide->allPrograms()), (QList<int>{95, 91, 94, 93}), 20000);
        QCOMPARE(genreRequests(), 2);
    }

    void emptyAnswerEmptiesTheGuide()
    {
        guide->setGenreId(5);
        QVERIFY(load());
        QTRY_COMPARE(genreRequests(), 1);
        QVERIFY(guide->allPrograms().isEmpty());
        QVERIFY(guide->allPassedPrograms().isEmpty());
    }

    // Ended a second ago is passed; ending now or later is not; a
    // programme without times counts as long over.
    void passedPrograms()
    {
        platform->routes.genreAnswer = genreProgramme(1, 1, Now.addSecs(-3601)) + genreProgramme(2, 1, Now.addSecs(-3600))
                                       + genreProgramme(3, 1, Now.addSecs(-3599)) + genreProgramme(4, 2, Now.addSecs(-7200))
                                       + "<item><id>5</id><s_id>5</s_id><c_id>2</c_id><sdate>0</sdate><fdate>0</fdate></item>";
        guide->setGenreId(11);
        QVERIFY(load());
        QTRY_COMPARE(guide->allPrograms().size(), 5);
        QCOMPARE(ids(guide->allPassedPrograms()), (QList<int>{5, 4, 1}));
        orv_freezeTime(Now.addSecs(1));
        QCOMPARE(ids(guide->allPassedPrograms()), (QList<int>{5, 4, 1, 2}));
    }

    void programListOverTheGuide_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("all programmes") << 8 << QList<int>{2, 1};
        QTest::newRow("passed programmes") << 9 << QList<int>{2};
    }
    void programListOverTheGuide()
    {
        QFETCH(int, filter);
        QFETCH(QList<int>, rows);
        platform->routes.genreAnswer = genreProgramme(1, 1, Now) + genreProgramme(2, 2, Now.addSecs(-7200));
        guide->setGenreId(3);
        QVERIFY(load());
        QTRY_COMPARE(guide->allPrograms().size(), 2);
        OrvBtvModuleSource source(module.get());
        Zu::ProgramListModel model;
        QAbstractItemModelTester tester(&model);
        model.setDataSource(&source);
        model.setFilterType(filter);
        QCOMPARE(model.rowCount(), 0);
        model.setGenreEpg(guide.get());
        model.refresh();
        QList<int> shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown << model.data(model.index(row, 0), 32).toInt();
        QCOMPARE(shown, rows);
        guide.reset();
        model.refresh();
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_MAIN(tst_GenreEpg)
#include "tst_genreepg.moc"
