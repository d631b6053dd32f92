#include "livetv/orvsdpepg.h"
#include "livetv/orvsdpepgprogramcache.h"
#include "livetv/sdptvprogramoffsetcorrector.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "platform/client/orvsdpapi.h"
#include "livetvplatform.h"
#include "orvlogcapture.h"

#include <QtCore/QTimeZone>
#include <QtCore/QUrlQuery>

#include <algorithm>
#include <ctime>
#include <memory>

namespace {

OrvDataStorageItem program(OrvSdpEpg *epg, int id, int channel, qint64 start, qint64 end, const QString &name = QString())
{
    OrvDataStorageItem item(epg->storage());
    item.insert("id", QVariant(uint(id)));
    item.insert("s_id", QVariant(uint(id)));
    item.insert("c_id", QVariant(uint(channel)));
    item.insert("sdate", QVariant(uint(start)));
    item.insert("fdate", QVariant(uint(end)));
    if (!name.isNull())
        item.insert("name", name);
    return item;
}

OrvDataStorageItem channel(int id)
{
    OrvDataStorage storage;
    OrvDataStorageItem item(&storage);
    item.insert("bcid", id);
    return item;
}

QList<int> ids(const QList<OrvDataStorageItem> &items)
{
    QList<int> result;
    for (const OrvDataStorageItem &item : items)
        result << item.valueAsInt("id", 0);
    return result;
}

QList<QPair<QString, QString>> queryItems(const QString &request, const QString &prefix)
{
    QList<QPair<QString, QString>> items;
    for (const auto &item : QUrlQuery(request.mid(prefix.size())).queryItems(QUrl::FullyDecoded))
        items << item;
    return items;
}

void setZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

} // namespace

class tst_OrvSdpEpg : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveTvPlatform> platform;
    std::unique_ptr<OrvSdpEpg> epg;

    void newEpg()
    {
        epg.reset(new OrvSdpEpg(platform->client.get()));
        epg->createSchema();
        epg->createIndexes();
    }

private Q_SLOTS:
    void init()
    {
        platform.reset(new LiveTvPlatform);
        QVERIFY(platform->start());
        platform->routes.generate(1, 3, 4);
        platform->factory.profiles->levelNames.insert(OrvId(1), QStringLiteral("18+"));
        newEpg();
    }

    void cleanup()
    {
        epg.reset();
        platform.reset();
        orv_unfreezeTime();
    }

    void schema_data()
    {
        QTest::addColumn<bool>("additional");
        QTest::addColumn<bool>("shortDescription");
        QTest::addColumn<int>("count");
        QTest::newRow("base") << false << false << 16;
        QTest::newRow("additional") << true << false << 33;
        QTest::newRow("both") << true << true << 34;
    }

    void schema()
    {
        QFETCH(bool, additional);
        QFETCH(bool, shortDescription);
        QFETCH(int, count);
        epg->setUseAdditionalField(additional);
        epg->setUseShortDescription(shortDescription);
        epg->createSchema();
        QCOMPARE(epg->programFields().size(), count);
        QCOMPARE(epg->programFields().first(), QStringLiteral("id : uint"));
        if (shortDescription)
            QCOMPARE(epg->programFields().last(), QStringLiteral("desc"));
    }

    void requestStrings()
    {
        const QString prefix = QStringLiteral("cache:useLangFragment:EPG/get_by_Chnnl?");
        QString v1 = epg->epgLoadCommandString(QStringLiteral("5&day=1"), QDate(2024, 3, 1));
        QVERIFY(v1.startsWith(prefix));
        using Items = QList<QPair<QString, QString>>;
        QCOMPARE(queryItems(v1, prefix), (Items{{"channelId", "5&day=1"},
                                                {"day", "03/01/2024"},
                                                {"locationId", "77"},
                                                {"from", "0"},
                                                {"to", "99999"},
                                                {"subLocationId", "701"}}));
        epg->setAPIVersion(OrvSdpEpg::APIVersion2);
        const QString v2 = epg->epgLoadCommandString(QStringLiteral("5"), QDate(2024, 3, 1));
        const QString start = QString::number(QDate(2024, 3, 1).startOfDay().toSecsSinceEpoch());
        QCOMPARE(queryItems(v2, prefix), (Items{{"channelId", "5"},
                                                {"startUnixDt", start},
                                                {"locationId", "77"},
                                                {"from", "0"},
                                                {"to", "99999"},
                                                {"subLocationId", "701"}}));
    }

    // Both request forms reach the routes and give the same day.
    void loadDayAndAmendTitles_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("day") << 1;
        QTest::newRow("start time") << 2;
    }

    void loadDayAndAmendTitles()
    {
        QFETCH(int, version);
        epg->setAPIVersion(OrvSdpEpg::APIVersion(version));
        QSignalSpy loaded(epg.get(), &OrvSdpEpg::loaded);
        QSignalSpy initially(epg.get(), &OrvSdpEpg::initiallyLoaded);
        QSignalSpy daily(epg.get(), &OrvSdpEpg::dailyLoaded);
        const QDate day(2024, 3, 1);
        epg->loadEpgForChannels({channel(1), channel(2)}, day);
        QVERIFY(initially.wait(10000));
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(daily.size(), 0);
        QCOMPARE(epg->totalProgramsCount(), 8);
        const QList<OrvDataStorageItem> list = epg->epgForChannel(2);
        QCOMPARE(ids(list), (QList<int>{SdpTvRoutes::programId(2, day, 0), SdpTvRoutes::programId(2, day, 1),
                                        SdpTvRoutes::programId(2, day, 2), SdpTvRoutes::programId(2, day, 3)}));
        QCOMPARE(list.first().valueAsString("name"), QStringLiteral("Show 0 [18+]"));

        // The same day again: one record per s_id, the second answer's values.
        platform->routes.accessLevel = 2;
        platform->factory.profiles->levelNames.insert(OrvId(2), QStringLiteral("0+"));
        epg->loadEpgForChannels({channel(2)}, day);
        QVERIFY(daily.wait(10000));
        QCOMPARE(initially.size(), 1);
        QCOMPARE(epg->totalProgramsCount(), 8);
        QCOMPARE(epg->epgForChannel(2).first().valueAsString("name"), QStringLiteral("Show 0 [0+]"));
    }

    // The guide's cap takes channel-days whole or not at all, says so in one
    // line per load, and asks the refused ones again with the next load.
    void capRefusesChannelDaysAndAsksThemAgain()
    {
        const QDate day(2024, 3, 1);
        orv_freezeTime(QDateTime(day, QTime(10, 0)));
        QCOMPARE(epg->maxProgramCount(), 200000);
        epg->setMaxProgramCount(10);
        OrvLogCapture log(OrvLog::Debug);
        QSignalSpy initially(epg.get(), &OrvSdpEpg::initiallyLoaded);
        QSignalSpy daily(epg.get(), &OrvSdpEpg::dailyLoaded);
        // Three channels of four programmes: the third does not fit.
        epg->loadEpgForChannels({channel(1), channel(2), channel(3)}, day);
        QVERIFY(initially.wait(10000));
        QCOMPARE(epg->totalProgramsCount(), 8);
        QVERIFY(epg->epgForChannel(3).isEmpty());
        QCOMPARE(epg->daysNotLoaded(), QList<QDate>{day});
        const QStringList full = log.levelLines().filter(QStringLiteral("Programme guide full"));
        QCOMPARE(full.size(), 1);
        QVERIFY2(full.first().startsWith(QLatin1String("warning:")) && full.first().contains(QLatin1String("1 channel-days"))
                     && full.first().contains(QLatin1String("2024-03-01")),
                 qPrintable(full.first()));
        QCOMPARE(log.count(QStringLiteral("critical:")), 0);

        // With room for one more channel-day, the refused one goes first and
        // the new one is refused in its turn.
        log.clear();
        epg->setMaxProgramCount(12);
        epg->loadEpgForChannels({channel(1)}, day.addDays(1));
        QVERIFY(daily.wait(10000));
        QCOMPARE(epg->totalProgramsCount(), 12);
        QCOMPARE(ids(epg->epgForChannel(3)).first(), SdpTvRoutes::programId(3, day, 0));
        QCOMPARE(epg->daysNotLoaded(), QList<QDate>{day.addDays(1)});
        QCOMPARE(log.count(QStringLiteral("Programme guide full")), 1);

        // A day gone by is not asked again.
        orv_freezeTime(QDateTime(day.addDays(2), QTime(10, 0)));
        epg->setMaxProgramCount(200000);
        const int before = int(platform->sim.requestsFor(QStringLiteral("EPG/get_by_Chnnl")).size());
        epg->loadEpgForChannels({channel(2)}, day.addDays(2));
        QVERIFY(daily.wait(10000));
        QCOMPARE(int(platform->sim.requestsFor(QStringLiteral("EPG/get_by_Chnnl")).size()), before + 1);
        QVERIFY(epg->daysNotLoaded().isEmpty());
        QCOMPARE(epg->totalProgramsCount(), 16);
    }

    void emptyChannelListQueuesNothing()
    {
        QSignalSpy loaded(epg.get(), &OrvSdpEpg::loaded);
        epg->loadEpgForChannels({}, QDate(2024, 3, 1));
        OrvDataStorageQueuedLoader loader;
        QVERIFY(!epg->loadEpgByGenre(&loader, -1));
        QVERIFY(!loader.isLoading());
        QTest::qWait(0);
        QCOMPARE(loaded.size(), 0);
        QCOMPARE(platform->sim.requestsFor(QStringLiteral("EPG/get_by_Chnnl")).size(), 0);
    }

    void titleAmendment_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Movie" << 1 << "Movie [18+]";
        QTest::newRow("white space") << "Show  Live " << 2 << "Show Live [0+]";
        QTest::newRow("already rated") << "Film [16+]" << 1 << "Film [16+]";
        QTest::newRow("no level name keeps it as it is") << " Odd  title" << 9 << " Odd  title";
    }

    void titleAmendment()
    {
        QFETCH(QString, title);
        QFETCH(int, level);
        QFETCH(QString, expected);
        platform->factory.profiles->levelNames.insert(OrvId(2), QStringLiteral("0+"));
        OrvDataStorageItem item = program(epg.get(), 1, 1, 100, 200, title);
        item.insert("al", QVariant(uint(level)));
        epg->insertPrograms({item});
        epg->addALtoProgramNames(epg->storage());
        QCOMPARE(epg->programForId(OrvId(1)).valueAsString("name"), expected);
        // A second pass changes nothing.
        epg->addALtoProgramNames(epg->storage());
        QCOMPARE(epg->programForId(OrvId(1)).valueAsString("name"), expected);
    }

    // The programme on air stays although it started before the limit.
    void removeOutdatedKeepsProgrammeOnAir()
    {
        const QDateTime noon(QDate(2024, 3, 4), QTime(12, 0));
        orv_freezeTime(noon);
        const qint64 t = noon.toSecsSinceEpoch();
        epg->insertPrograms({program(epg.get(), 1, 1, t - 9000, t - 3600), program(epg.get(), 2, 1, t - 7500, t + 7200),
                             program(epg.get(), 3, 1, t - 7200, t + 600), program(epg.get(), 4, 1, t + 600, t + 1200)});
        QSignalSpy removed(epg.get(), &OrvSdpEpg::outdatedProgramsRemoved);
        epg->removeOutdatedPrograms();
        QCOMPARE(ids(epg->epgForChannel(1)), (QList<int>{2, 3, 4}));
        QVERIFY(removed.wait(5000));
    }

    // The next programme is looked up through the indexes; it must be the
    // one the channel's start-ordered list gives, with shuffled insertion,
    // equal starts, gaps, other channels in between and a missing start.
    void nextProgramMatchesTheOrderedList()
    {
        QList<OrvDataStorageItem> programs;
        int id = 1;
        for (int channelId = 1; channelId <= 4; ++channelId) {
            for (int slot = 0; slot < 12; ++slot) {
                const qint64 start = 1000 + slot * 600 + (slot % 3 == 0 ? 0 : channelId * 10) - (slot == 5 ? 600 : 0);
                programs << program(epg.get(), id++, channelId, start, start + 600);
            }
        }
        OrvDataStorageItem noStart(epg->storage());
        noStart.insert("id", QVariant(uint(id)));
        noStart.insert("c_id", QVariant(uint(2)));
        programs << noStart;
        std::reverse(programs.begin(), programs.end());
        std::rotate(programs.begin(), programs.begin() + 17, programs.end());
        epg->insertPrograms(programs);

        int checked = 0;
        for (const OrvDataStorageItem &item : std::as_const(programs)) {
            const QList<OrvDataStorageItem> list = epg->epgForChannel(item.valueAsInt("c_id", 0));
            const uint start = item.valueAsUInt("sdate", 0);
            const auto it = std::upper_bound(list.cbegin(), list.cend(), start, [](uint value, const OrvDataStorageItem &other) {
                return value < other.valueAsUInt("sdate", 0);
            });
            const int expected = it == list.cend() ? 0 : it->valueAsInt("id", 0);
            const OrvId programId(qint64(item.valueAsInt("id", 0)));
            QCOMPARE(epg->nextProgram(programId).valueAsInt("id", 0), expected);
            QCOMPARE(epg->nextProgram(item).valueAsInt("id", 0), expected);
            checked += expected != 0;
        }
        QVERIFY(checked > 40);
        QVERIFY(epg->nextProgram(OrvId(999)).isEmpty());
    }

    void timeSearches_data()
    {
        QTest::addColumn<uint>("time");
        QTest::addColumn<int>("nearest");
        QTest::newRow("before the first") << 99u << 0;
        QTest::newRow("at a start") << 200u << 2;
        QTest::newRow("inside") << 250u << 2;
        QTest::newRow("after the last start") << 1000u << 3;
    }

    void timeSearches()
    {
        QFETCH(uint, time);
        QFETCH(int, nearest);
        // Inserted out of order; programme 5 is on another channel.
        epg->insertPrograms({program(epg.get(), 3, 1, 300, 400), program(epg.get(), 1, 1, 100, 200),
                             program(epg.get(), 2, 1, 200, 300), program(epg.get(), 5, 2, 150, 250)});
        QCOMPARE(epg->nearestProgramStartingBefore(time, 1).valueAsInt("id", 0), nearest);
        QCOMPARE(epg->nextProgram(OrvId(1)).valueAsInt("id", 0), 2);
        QVERIFY(epg->nextProgram(OrvId(3)).isEmpty());
        QVERIFY(epg->nearestProgramStartingBefore(time, 7).isEmpty());
        QCOMPARE(ids(epg->programsStartingBefore(300, OrvId(1))), (QList<int>{1, 2}));
        QCOMPARE(ids(epg->programsStartingAfter(100, OrvId(1))), (QList<int>{2, 3}));
        QCOMPARE(ids(epg->epgForChannels({channel(1), channel(2)})), (QList<int>{1, 5, 2, 3}));
        QCOMPARE(epg->programForSId(OrvId(5)).valueAsInt("c_id", 0), 2);
    }

    void dateBounds_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("Berlin") << QByteArray("Europe/Berlin");
    }

    // Monday 0..4, nothing on Tuesday, Wednesday from 5: 0, 5, 5.
    void dateBounds()
    {
        QFETCH(QByteArray, zone);
        const QByteArray saved = qgetenv("TZ");
        setZone(zone);
        const qint64 monday = QDate(2024, 3, 4).startOfDay().toSecsSinceEpoch();
        QList<OrvDataStorageItem> list;
        for (int i = 0; i < 5; ++i)
            list << program(epg.get(), i, 1, monday + 3600 * (i + 1), monday + 3600 * (i + 2));
        for (int i = 5; i < 8; ++i)
            list << program(epg.get(), i, 1, monday + 2 * 86400 + 600 * i, monday + 2 * 86400 + 600 * (i + 1));
        const QList<int> bounds = indexesOfDateBounds(list);
        if (saved.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", saved);
        tzset();
        QCOMPARE(bounds, (QList<int>{0, 5, 5}));
        QVERIFY(indexesOfDateBounds({}).isEmpty());
    }

    void offsetCorrector()
    {
        Sdp::Tv::ProgramOffsetCorrector corrector(3600, epg->storage());
        OrvDataStorageItem item = corrector.createItem();
        item.insert("s_id", QVariant(9u));
        item.insert("sdate", QVariant(1000u));
        item.insert("fdate", QVariant(2000u));
        corrector.insert(item);
        const OrvDataStorageItem stored = epg->programForSId(OrvId(9));
        QCOMPARE(stored.valueAsUInt("sdate"), 4600u);
        QCOMPARE(stored.valueAsUInt("fdate"), 5600u);
    }

    void cacheAsksOnceAndReportsSkipped()
    {
        OrvSdpEpgProgramCache cache(platform->client.get());
        cache.setSchema(epg->schema());
        QSignalSpy updated(&cache, &OrvSdpEpgProgramCache::cacheUpdated);
        const OrvId known(SdpTvRoutes::programId(2, QDate(2024, 3, 1), 1));
        const OrvId unknown(99000001);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(cache.program(known).isEmpty());
            QVERIFY(cache.program(unknown).isEmpty());
        }
        QVERIFY(updated.wait(10000));
        QCOMPARE(platform->sim.requestsFor(QStringLiteral("EPG/get_by_pkg")).size(), 2);
        QCOMPARE(updated.first().at(0).value<QList<OrvId>>(), QList<OrvId>{known});
        QCOMPARE(updated.first().at(1).value<QList<OrvId>>(), QList<OrvId>{unknown});
        QCOMPARE(cache.program(known).valueAsInt("c_id", 0), 2);

        // A skipped id is asked for again.
        cache.program(unknown);
        QVERIFY(updated.wait(10000));
        QCOMPARE(platform->sim.requestsFor(QStringLiteral("EPG/get_by_pkg")).size(), 3);
    }

    void cacheCost()
    {
        OrvSdpEpgProgramCache cache(platform->client.get());
        epg->insertPrograms({program(epg.get(), 1, 1, 100, 200), program(epg.get(), 2, 1, 200, 300)});
        cache.setMaxCost(1);
        QSignalSpy updated(&cache, &OrvSdpEpgProgramCache::cacheUpdated);
        const QList<OrvId> added = cache.addItemsToCache(epg->storage());
        QCOMPARE(added.size(), 2);
        QCOMPARE(updated.size(), 1);
        const bool first = !cache.program(OrvId(1)).isEmpty();
        const bool second = !cache.program(OrvId(2)).isEmpty();
        QVERIFY(first != second);
        cache.setMaxCost(0);
        QVERIFY(cache.program(first ? OrvId(1) : OrvId(2)).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_OrvSdpEpg)
#include "tst_orvsdpepg.moc"
