#include "livetv/orvbarkerepg.h"
#include "livetv/orvbarkerepgcontainer.h"
#include "livetv/orvbarkerepgwatcher.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "livetvplatform.h"

#include <QTest>

using Orv::BarkerEpg;
using Orv::BarkerProgramPOD;

namespace {

const QDate kDay(2024, 3, 5);

unsigned int at(const QTime &time, int days = 0)
{
    return unsigned(QDateTime(kDay.addDays(days), time, Qt::UTC).toSecsSinceEpoch());
}

BarkerProgramPOD *program(int id, unsigned int start, unsigned int end)
{
    auto *p = new BarkerProgramPOD;
    p->id = id;
    p->sdate = start;
    p->fdate = end;
    return p;
}

QByteArray programXml(int id, unsigned int start, unsigned int end)
{
    return "<p><id>" + QByteArray::number(id) + "</id><name>Promo " + QByteArray::number(id) + "</name><sdate>"
           + QByteArray::number(start) + "</sdate><fdate>" + QByteArray::number(end)
           + "</fdate><linkedId>9</linkedId><linkedDiscr>BroadcastChannel</linkedDiscr></p>";
}

void freezeAt(const QTime &time, int days = 0)
{
    orv_freezeTime(QDateTime(kDay.addDays(days), time, Qt::UTC));
}

int activeId(BarkerEpg &epg)
{
    const BarkerProgramPOD *active = epg.activeProgram();
    return active ? active->id : 0;
}

} // namespace

class tst_OrvBarkerEpg : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveTvPlatform> platform;

    bool drain()
    {
        return QTest::qWaitFor([this] { return !platform->client->loader()->isLoading(); }, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        platform = std::make_unique<LiveTvPlatform>();
        // The typed layer brings the shared loader and the XML mappings.
        platform->factory.typedLayer = &Sdp::ClientTypedLayer::create;
        QVERIFY(platform->start());
        // Today's answer out of order, tomorrow's in order.
        platform->routes.barkerProgrammes[5].insert(QStringLiteral("03/05/2024"),
                                                    programXml(2, at(QTime(10, 30)), at(QTime(11, 0)))
                                                        + programXml(1, at(QTime(10, 0)), at(QTime(10, 30)))
                                                        + programXml(0, at(QTime(0, 0)), at(QTime(1, 0))));
        platform->routes.barkerProgrammes[5].insert(QStringLiteral("03/06/2024"),
                                                    programXml(3, at(QTime(8, 0), 1), at(QTime(9, 0), 1)));
    }
    void cleanup() { orv_unfreezeTime(); }
    void cleanupTestCase() { platform.reset(); }

    void activeAndNextProgramme_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("next");
        QTest::newRow("last second of the first") << QTime(10, 29, 59) << 1 << 2;
        QTest::newRow("the second starts") << QTime(10, 30) << 2 << 4;
        QTest::newRow("in the gap") << QTime(11, 15) << 0 << 4;
        QTest::newRow("before all") << QTime(9, 0) << 0 << 1;
        QTest::newRow("after all") << QTime(13, 0) << 0 << 0;
    }
    void activeAndNextProgramme()
    {
        QFETCH(QTime, now);
        QFETCH(int, active);
        QFETCH(int, next);
        BarkerEpg epg;
        epg.addProgram(program(1, at(QTime(10, 0)), at(QTime(10, 30))));
        epg.addProgram(program(2, at(QTime(10, 30)), at(QTime(11, 0))));
        epg.addProgram(program(4, at(QTime(12, 0)), at(QTime(12, 30))));
        freezeAt(now);
        QCOMPARE(activeId(epg), active);
        const BarkerProgramPOD *upcoming = epg.nextStartingProgram();
        QCOMPARE(upcoming ? upcoming->id : 0, next);
    }

    void watcherFollowsProgrammeChanges()
    {
        BarkerEpg epg;
        Orv::BarkerEpgWatcher watcher;
        QSignalSpy changes(&watcher, &Orv::BarkerEpgWatcher::activeProgramChanged);
        watcher.setEpg(&epg);
        freezeAt(QTime(10, 0));
        watcher.start();
        QVERIFY(!watcher.isActive());
        QCOMPARE(watcher.timeOfNearestProgramChange(), 0u);

        epg.addProgram(program(1, at(QTime(10, 0)), at(QTime(10, 30))));
        epg.addProgram(program(2, at(QTime(10, 30)), at(QTime(11, 0))));
        epg.addProgram(program(4, at(QTime(12, 0)), at(QTime(12, 30))));
        freezeAt(QTime(10, 29, 59));
        QCOMPARE(watcher.timeOfNearestProgramChange(), at(QTime(10, 30)));
        watcher.start();
        QVERIFY(watcher.isActive());
        freezeAt(QTime(10, 30));
        watcher.registerProgramChange();
        QCOMPARE(changes.size(), 1);
        QCOMPARE(watcher.timeOfNearestProgramChange(), at(QTime(11, 0)));
        freezeAt(QTime(11, 0));
        watcher.registerProgramChange();
        QCOMPARE(watcher.timeOfNearestProgramChange(), at(QTime(12, 0)));
        watcher.stop();
        QVERIFY(!watcher.isActive());
    }

    void loadsTodayThenTomorrowSorted()
    {
        freezeAt(QTime(10, 45));
        Orv::BarkerEpgContainer container;
        BarkerEpg *epg = container.epgForChannel(5);
        QCOMPARE(container.epgForChannel(5), epg);
        QVERIFY(!epg->isValid());
        platform->sim.clearRequests();
        QVERIFY(epg->reloadForToday(platform->client.get()));
        QVERIFY(drain());
        QVERIFY(epg->isValid());
        QCOMPARE(epg->size(), 3);
        QCOMPARE(epg->programAt(0)->id, 0);
        QCOMPARE(epg->programAt(2)->name, QStringLiteral("Promo 2"));
        QCOMPARE(epg->programAt(2)->linkedDiscr, QByteArray("BroadcastChannel"));
        QCOMPARE(activeId(*epg), 2);
        const auto requests = platform->sim.requestsFor(QStringLiteral("BarkerEPG/get_by_Chnnl"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().item(QStringLiteral("day")), QStringLiteral("03/05/2024"));
        QCOMPARE(requests.first().item(QStringLiteral("locationId")), QStringLiteral("77"));
        QCOMPARE(requests.first().item(QStringLiteral("subLocationId")), QStringLiteral("701"));
        QVERIFY(!epg->update(platform->client.get()));

        // Tomorrow's programmes join; nothing of today has ended before
        // today, so the active one stays.
        QVERIFY(epg->removeBeforeTodayAndLoadForTomorrow(platform->client.get()));
        QVERIFY(drain());
        QCOMPARE(epg->size(), 4);
        QCOMPARE(activeId(*epg), 2);
        QCOMPARE(epg->lastLoadingDate(), kDay.addDays(1));

        // A day later the guide is still valid; the day after it reloads.
        freezeAt(QTime(8, 30), 1);
        QVERIFY(epg->isValid());
        epg->removeProgramsFinishedBefore(QDateTime(kDay.addDays(1), QTime(0, 0), Qt::UTC));
        QCOMPARE(epg->size(), 1);
        QCOMPARE(activeId(*epg), 3);
        freezeAt(QTime(8, 30), 2);
        QVERIFY(epg->isOutdated());
        QVERIFY(epg->update(platform->client.get()));
        QVERIFY(drain());
        QVERIFY(epg->isLoaded());
        QVERIFY(epg->isEmpty());
    }

    void reloadDropsTheAnswerItSupersedes()
    {
        freezeAt(QTime(10, 45));
        BarkerEpg epg;
        epg.setChannelId(5);
        QVERIFY(epg.reloadForToday(platform->client.get()));
        QVERIFY(epg.reloadForToday(platform->client.get()));
        QVERIFY(drain());
        QCOMPARE(epg.size(), 3);
    }

    void guideDeletedWhileLoading()
    {
        freezeAt(QTime(10, 45));
        auto container = std::make_unique<Orv::BarkerEpgContainer>();
        QVERIFY(container->epgForChannel(5)->reloadForToday(platform->client.get()));
        QVERIFY(container->epgForChannel(6)->reloadForToday(platform->client.get()));
        container->clear();
        QVERIFY(container->isEmpty());
        QVERIFY(drain());
    }

    void refusedAndFailedLoads()
    {
        freezeAt(QTime(10, 45));
        BarkerEpg unset;
        QVERIFY(!unset.reloadForToday(platform->client.get()));
        QVERIFY(!unset.removeBeforeTodayAndLoadForTomorrow(platform->client.get()));
        QVERIFY(!unset.isLoaded());

        platform->sim.setFault(QStringLiteral("BarkerEPG/get_by_Chnnl"), SdpSimulator::HttpError);
        BarkerEpg epg;
        epg.setChannelId(5);
        QVERIFY(epg.reloadForToday(platform->client.get()));
        QVERIFY(drain());
        platform->sim.clearFault(QStringLiteral("BarkerEPG/get_by_Chnnl"));
        QVERIFY(epg.isLoaded());
        QVERIFY(epg.isEmpty());
        QVERIFY(!epg.activeProgram());
    }
};

QTEST_GUILESS_MAIN(tst_OrvBarkerEpg)
#include "tst_orvbarkerepg.moc"
