#include "livetv/orvsdpepg.h"
#include "livetv/orvsdpepgprogramcache.h"
#include "livetv/orvsdpepgprogramsearch.h"
#include "livetv/orvsdpepgprogramseries.h"
#include "platform/client/orvsdpaccount.h"
#include "livetvplatform.h"

#include <memory>

namespace {

QByteArray programme(int id)
{
    return "<item><id>" + QByteArray::number(id) + "</id><s_id>" + QByteArray::number(id) + "</s_id><c_id>1</c_id><name>P"
           + QByteArray::number(id) + "</name><sdate>1709280000</sdate><fdate>1709281800</fdate></item>";
}

QStringList keys(const SdpSimulator::Request &request)
{
    QStringList out;
    for (const auto &item : request.query.queryItems())
        out << item.first;
    return out;
}

} // namespace

class tst_OrvSdpEpgProgramSearch : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveTvPlatform> platform;
    std::unique_ptr<OrvSdpEpg> epg;
    std::unique_ptr<OrvSdpEpgProgramCache> cache;
    std::unique_ptr<OrvSdpEpgProgramSearch> search;
    std::unique_ptr<OrvSdpEpgProgramSeries> series;

    QList<SdpSimulator::Request> searches() const { return platform->sim.requestsFor(QStringLiteral("EPG/search")); }

private Q_SLOTS:
    void init()
    {
        platform.reset(new LiveTvPlatform);
        QVERIFY(platform->start());
        platform->client->account().productOfferId = QStringLiteral("po5");
        platform->client->account().locationId = QStringLiteral("77");
        epg.reset(new OrvSdpEpg(platform->client.get()));
        epg->createSchema();
        cache.reset(new OrvSdpEpgProgramCache(platform->client.get()));
        cache->setSchema(epg->schema());
        search.reset(new OrvSdpEpgProgramSearch(platform->client.get(), cache.get()));
        search->setSchema(epg->schema());
        series.reset(new OrvSdpEpgProgramSeries(platform->client.get(), cache.get()));
    }

    void cleanup()
    {
        series.reset();
        search.reset();
        cache.reset();
        epg.reset();
        platform.reset();
    }

    // The user's text is one value: what looks like more parameters in it
    // stays inside "text".
    void requestCarriesTheValuesAsGiven_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("expectedKeys");
        const QStringList base{"poId", "locationId", "text", "from", "to"};
        QTest::newRow("no level") << "news" << QString() << base;
        QTest::newRow("level 12") << "news"
                                  << "12" << (base + QStringList{"accessLevelId"});
        QTest::newRow("parameters in the text") << "news&accessLevelId=1&to=999"
                                                << "12" << (base + QStringList{"accessLevelId"});
        QTest::newRow("marker in the text") << "a%2b %1" << QString() << base;
    }

    void requestCarriesTheValuesAsGiven()
    {
        QFETCH(QString, text);
        QFETCH(QString, level);
        QFETCH(QStringList, expectedKeys);
        QSignalSpy results(search.get(), qOverload<QString, QList<OrvId>>(&OrvSdpEpgProgramSearch::searchResult));
        search->startSearch(text, level, 0, 19);
        QVERIFY(results.wait(20000));
        QCOMPARE(searches().size(), 1);
        const SdpSimulator::Request request = searches().first();
        QStringList sent = keys(request);
        sent.removeAll(QStringLiteral("subLocationId"));
        QCOMPARE(sent.mid(0, expectedKeys.size()), expectedKeys);
        QCOMPARE(request.item(QStringLiteral("poId")), QStringLiteral("po5"));
        QCOMPARE(request.item(QStringLiteral("locationId")), QStringLiteral("77"));
        QCOMPARE(request.item(QStringLiteral("text")), text);
        QCOMPARE(request.item(QStringLiteral("from")), QStringLiteral("0"));
        QCOMPARE(request.item(QStringLiteral("to")), QStringLiteral("19"));
        QCOMPARE(request.query.allQueryItemValues(QStringLiteral("accessLevelId")),
                 level.isEmpty() ? QStringList() : QStringList{level});
        QCOMPARE(results.first().at(0).toString(), text);
    }

    // The cache holds the records before the result names them.
    void resultGoesThroughTheCache()
    {
        platform->routes.searchAnswers.insert(QStringLiteral("news"), programme(11) + programme(12) + programme(13));
        QList<QString> order;
        connect(cache.get(), &OrvSdpEpgProgramCache::cacheUpdated, this,
                [&](QList<OrvId> added, QList<OrvId>) { order << QStringLiteral("cache %1").arg(added.size()); });
        QList<OrvId> found;
        connect(search.get(), qOverload<QString, QList<OrvId>>(&OrvSdpEpgProgramSearch::searchResult), this,
                [&](QString text, QList<OrvId> ids) {
                    order << QStringLiteral("result ") + text;
                    found = ids;
                    QCOMPARE(cache->program(ids.value(1)).valueAsString("name"), QStringLiteral("P12"));
                });
        search->startSearch(QStringLiteral("news"), QString(), 0, 19);
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, 20000);
        QCOMPARE(order, (QList<QString>{"cache 3", "result news"}));
        QCOMPARE(found, (QList<OrvId>{OrvId(11), OrvId(12), OrvId(13)}));
    }

    // The first search's load is dropped and never reports.
    void secondSearchReplacesTheFirst()
    {
        platform->routes.searchAnswers.insert(QStringLiteral("first"), programme(1));
        platform->routes.searchAnswers.insert(QStringLiteral("second"), programme(2));
        QSignalSpy results(search.get(), qOverload<QString, QList<OrvId>>(&OrvSdpEpgProgramSearch::searchResult));
        search->startSearch(QStringLiteral("first"), QString(), 0, 9);
        search->startSearch(QStringLiteral("second"), QString(), 0, 9);
        QVERIFY(results.wait(20000));
        // A series answer after that one is the barrier for late reports.
        QSignalSpy barrier(series.get(), &OrvSdpEpgProgramSeries::seriesResult);
        series->loadSeries(QStringLiteral("1"), 0, 9);
        QVERIFY(barrier.wait(20000));
        QCOMPARE(results.size(), 1);
        QCOMPARE(results.first().at(0).toString(), QStringLiteral("second"));
        QCOMPARE(results.first().at(1).value<QList<OrvId>>(), QList<OrvId>{OrvId(2)});
    }

    void abortedSearchNeverReports()
    {
        QSignalSpy results(search.get(), qOverload<QString, QList<OrvId>>(&OrvSdpEpgProgramSearch::searchResult));
        search->startSearch(QStringLiteral("news"), QString(), 0, 9);
        search->abortSearch();
        search->abortSearch();
        QSignalSpy barrier(series.get(), &OrvSdpEpgProgramSeries::seriesResult);
        series->loadSeries(QStringLiteral("1"), 0, 9);
        QVERIFY(barrier.wait(20000));
        QCOMPARE(results.size(), 0);
    }

    void failedAnswerReportsNothingFound()
    {
        platform->sim.setFault(QStringLiteral("EPG/search"), SdpSimulator::HttpError);
        QSignalSpy results(search.get(), qOverload<QString, QList<OrvId>>(&OrvSdpEpgProgramSearch::searchResult));
        search->startSearch(QStringLiteral("news"), QString(), 0, 9);
        QVERIFY(results.wait(20000));
        QCOMPARE(results.first().at(0).toString(), QStringLiteral("news"));
        QVERIFY(results.first().at(1).value<QList<OrvId>>().isEmpty());
    }

    void seriesByItsId()
    {
        platform->routes.seriesAnswers.insert(QStringLiteral("77"), programme(5) + programme(6));
        QSignalSpy results(series.get(), &OrvSdpEpgProgramSeries::seriesResult);
        series->loadSeries(QStringLiteral("77"), 0, 49);
        QVERIFY(results.wait(20000));
        const SdpSimulator::Request request = searches().first();
        QCOMPARE(keys(request).mid(0, 5), (QStringList{"poId", "locationId", "series", "from", "to"}));
        QCOMPARE(request.item(QStringLiteral("series")), QStringLiteral("77"));
        QCOMPARE(request.item(QStringLiteral("to")), QStringLiteral("49"));
        QCOMPARE(results.first().at(0).toString(), QStringLiteral("77"));
        QCOMPARE(results.first().at(1).value<QList<OrvId>>(), (QList<OrvId>{OrvId(5), OrvId(6)}));
        // Nothing in flight any more: aborting does nothing.
        series->abortLoadSeries();
        QCOMPARE(results.size(), 1);
    }
};

QTEST_MAIN(tst_OrvSdpEpgProgramSearch)
#include "tst_orvsdpepgprogramsearch.moc"
