// The movie filter's row tests, the folding into folders and the sorts of
// movie rows.

#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "core/orvtime.h"
#include "vod/orvmoviematching.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/sdpmoviefolders.h"
#include "vod/sdpvodmoviefolderfilter.h"
#include "vod/sdpvodmoviesorting.h"

#include <QtCore/QDateTime>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

namespace {

using Fields = QList<QPair<QByteArray, QVariant>>;

const uint kNow = 1773489600u; // frozen test time

class Rows
{
public:
    Rows()
    {
        m_storage.createSchema();
    }
    OrvDataStorageItem make(const Fields &fields)
    {
        OrvDataStorageItem item(m_storage.dataStorage());
        for (const auto &field : fields) {
            if (field.second.metaType() == QMetaType::fromType<QList<int>>())
                item.insertNoSqueeze(field.first.constData(), field.second.value<QList<int>>());
            else
                item.insertNoSqueeze(field.first.constData(), field.second);
        }
        item.squeeze();
        return item;
    }

private:
    OrvSdpMovieStorage m_storage{nullptr};
};

QVariant ints(const QList<int> &values)
{
    return QVariant::fromValue(values);
}

QList<int> idsOf(const QList<OrvDataStorageItem> &rows)
{
    QList<int> ids;
    for (const OrvDataStorageItem &item : rows)
        ids << OrvSdpMovieHelper::id(item);
    return ids;
}

QStringList namesOf(const QList<OrvDataStorageItem> &rows)
{
    QStringList names;
    for (const OrvDataStorageItem &item : rows)
        names << OrvSdpMovieHelper::name(item);
    return names;
}

} // namespace

class tst_OrvMovieMatching : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(kNow, Qt::UTC));
        Orv::MovieFilter::filterByGroup = false;
        Orv::setExclusiveGroupCheck({});
        Sdp::Vod::MovieSorting::setMovieFolders(nullptr);
        Sdp::Vod::MovieFolderFilter::setMovieFolders(nullptr);
    }
    void cleanup() { init(); orv_unfreezeTime(); }

    void matches_data();
    void matches();
    void textSearchCountsTheFirstField();
    void groups();
    void sortOrders_data();
    void sortOrders();
    void naturalOrder();
    void mixedListsSortTheSameTwice();
    void folders();
    void foldersBeforeAndAfterLoads();
};

void tst_OrvMovieMatching::matches_data()
{
    QTest::addColumn<Fields>("row");
    QTest::addColumn<QString>("test");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("passes");

    const Fields plain{{"id", 1}, {"sDate", kNow - 10}};
    const Fields episode{{"id", 2}, {"bundles", ints({4})}};
    QTest::newRow("default drops announced") << Fields{{"id", 1}, {"skoro", true}} << "none" << 0 << false;
    QTest::newRow("default drops a future start") << Fields{{"id", 1}, {"sDate", kNow + 1}} << "none" << 0 << false;
    QTest::newRow("start now passes") << Fields{{"id", 1}, {"sDate", kNow}} << "none" << 0 << true;
    QTest::newRow("announced future passes with announced 1") << Fields{{"id", 1}, {"skoro", true}, {"sDate", kNow + 99}}
                                                              << "announced" << 1 << true;
    QTest::newRow("plain with announced 1") << plain << "announced" << 1 << false;
    QTest::newRow("episode shown as VOD with episodes 0") << Fields{{"id", 2}, {"bundles", ints({4})}, {"showAsVod", true}}
                                                          << "episodes" << 0 << true;
    QTest::newRow("episode with episodes 0") << episode << "episodes" << 0 << false;
    QTest::newRow("plain with episodes 1") << plain << "episodes" << 1 << false;
    QTest::newRow("episode with episodes 1") << episode << "episodes" << 1 << true;
    QTest::newRow("al_order 0 under 2") << Fields{{"al_order", 0}} << "al" << 2 << true;
    QTest::newRow("al_order 2 under 2") << Fields{{"al_order", 2}} << "al" << 2 << true;
    QTest::newRow("no al_order under 2") << Fields{} << "al" << 2 << true;
    QTest::newRow("al_order 3 under 2") << Fields{{"al_order", 3}} << "al" << 2 << false;
    QTest::newRow("erotic with erotic 0") << Fields{{"isErotic", true}} << "erotic" << 0 << false;
    QTest::newRow("not erotic with erotic 1") << plain << "erotic" << 1 << false;
    QTest::newRow("erotic with erotic 1") << Fields{{"isErotic", true}} << "erotic" << 1 << true;
    QTest::newRow("mask with subscription 0") << Fields{{"abonementMask", 4}} << "subscription" << 0 << false;
    QTest::newRow("no mask with subscription 1") << plain << "subscription" << 1 << false;
    QTest::newRow("next episode with 0") << Fields{{"nextEpisode", true}} << "nextEpisode" << 0 << false;
    QTest::newRow("next episode with 1") << Fields{{"nextEpisode", true}} << "nextEpisode" << 1 << true;
}

void tst_OrvMovieMatching::matches()
{
    QFETCH(Fields, row);
    QFETCH(QString, test);
    QFETCH(int, value);
    QFETCH(bool, passes);
    Rows rows;
    Orv::MovieFilter filter;
    if (test == QLatin1String("announced"))
        filter.announced = value;
    else if (test == QLatin1String("episodes"))
        filter.bundleSwitch = value;
    else if (test == QLatin1String("al"))
        filter.accessLevelLimit = value;
    else if (test == QLatin1String("erotic"))
        filter.erotic = value;
    else if (test == QLatin1String("subscription"))
        filter.subscription = value;
    else if (test == QLatin1String("nextEpisode"))
        filter.nextEpisode = value;
    const OrvDataStorageItem movie = rows.make(row);
    filter.saveCurrentTime();
    QCOMPARE(filter.currentTime, kNow);
    QCOMPARE(Orv::matches(filter, movie), passes);
    QList<OrvDataStorageItem> list{movie};
    Orv::filterMovies(&list, filter);
    QCOMPARE(list.size(), passes ? 1 : 0);
}

void tst_OrvMovieMatching::textSearchCountsTheFirstField()
{
    Rows rows;
    Orv::MovieFilter filter;
    filter.textFilter = QSharedPointer<Orv::RegExpFilter>::create(
        QRegularExpression(QStringLiteral("мир"), QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption),
        QStringList{QStringLiteral("name"), QStringLiteral("actors")});
    Orv::MovieFilter copy = filter;
    QList<OrvDataStorageItem> list{rows.make({{"id", 1}, {"name", "Война и МИР"}, {"actors", "Мир"}}),
                                   rows.make({{"id", 2}, {"name", "Другое"}, {"actors", "мирон"}}),
                                   rows.make({{"id", 3}, {"name", "Нет"}})};
    Orv::filterMovies(&list, copy);
    QCOMPARE(idsOf(list), (QList<int>{1, 2}));
    // The copies share one text filter and its counts.
    QCOMPARE(filter.textFilter->hits.value(QStringLiteral("name")), 1);
    QCOMPARE(filter.textFilter->hits.value(QStringLiteral("actors")), 1);
}

void tst_OrvMovieMatching::groups()
{
    Rows rows;
    const OrvDataStorageItem exclusive = rows.make({{"id", 1}, {"showcaseID", 5}});
    const OrvDataStorageItem ordinary = rows.make({{"id", 2}, {"showcaseID", 6}});
    Orv::setExclusiveGroupCheck([](const OrvDataStorageItem &movie) { return OrvSdpMovieHelper::groupId(movie) == 5; });
    Orv::MovieFilter filter;
    filter.saveCurrentTime();
    // The group test runs only while filtering by group.
    QVERIFY(Orv::matches(filter, exclusive));
    Orv::MovieFilter::filterByGroup = true;
    QVERIFY(!Orv::matches(filter, exclusive));
    QVERIFY(Orv::matches(filter, ordinary));
    filter.groupId = 5;
    QVERIFY(Orv::matches(filter, exclusive));
    QVERIFY(!Orv::matches(filter, ordinary));
}

void tst_OrvMovieMatching::sortOrders_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<QString>("suffix");

    // Rows: 1 "b" r2 s30 n3, 2 "a" r5 s10 n1, 3 "C" r1 s20 n2, 4 "c" r3 s40 n-1.
    QTest::newRow("0") << 0 << QList<int>{1, 2, 3, 4} << "";
    QTest::newRow("1 by name, case counts") << 1 << QList<int>{3, 2, 1, 4} << " ORDER BY name, id";
    QTest::newRow("2 keeps the list") << 2 << QList<int>{1, 2, 3, 4} << " ORDER BY name, id";
    QTest::newRow("3 by rating") << 3 << QList<int>{2, 4, 1, 3} << " ORDER BY rating DESC, id";
    QTest::newRow("4 by start date") << 4 << QList<int>{4, 1, 3, 2} << " ORDER BY sDate DESC, id";
    QTest::newRow("5 by order number") << 5 << QList<int>{4, 2, 3, 1} << "";
    QTest::newRow("6 by order number, stable") << 6 << QList<int>{4, 2, 3, 1} << "";
    QTest::newRow("7 by name and order") << 7 << QList<int>{3, 2, 1, 4} << "";
    QTest::newRow("8 keeps the list") << 8 << QList<int>{1, 2, 3, 4} << "";
    QTest::newRow("9 keeps the list") << 9 << QList<int>{1, 2, 3, 4} << "";
    QTest::newRow("other keeps the list") << 42 << QList<int>{1, 2, 3, 4} << "";
}

void tst_OrvMovieMatching::sortOrders()
{
    QFETCH(int, order);
    QFETCH(QList<int>, expected);
    QFETCH(QString, suffix);
    Rows rows;
    QList<OrvDataStorageItem> list{
        rows.make({{"id", 1}, {"name", "b"}, {"rating", 2.0f}, {"sDate", 30u}, {"orderNumber", 3}}),
        rows.make({{"id", 2}, {"name", "a"}, {"rating", 5.0f}, {"sDate", 10u}, {"orderNumber", 1}}),
        rows.make({{"id", 3}, {"name", "C"}, {"rating", 1.0f}, {"sDate", 20u}, {"orderNumber", 2}}),
        rows.make({{"id", 4}, {"name", "c"}, {"rating", 3.0f}, {"sDate", 40u}})};
    Sdp::Vod::MovieSorting::sortMovies(&list, order);
    QCOMPARE(idsOf(list), expected);
    Orv::MovieFilter filter;
    filter.sortOrder = order;
    QCOMPARE(filter.sortFieldByOrder(), suffix);

    // The stable order keeps equal numbers in input order.
    if (order == 6) {
        QList<OrvDataStorageItem> equal{rows.make({{"id", 1}, {"orderNumber", 2}}), rows.make({{"id", 2}, {"orderNumber", 1}}),
                                        rows.make({{"id", 3}, {"orderNumber", 2}})};
        Sdp::Vod::MovieSorting::sortMovies(&equal, 6);
        QCOMPARE(idsOf(equal), (QList<int>{2, 1, 3}));
    }
}

void tst_OrvMovieMatching::naturalOrder()
{
    using S = Sdp::Vod::MovieSorting;
    QVERIFY(S::naturalCompare(QStringLiteral("Серия 2"), QStringLiteral("Серия 10")) < 0);
    QVERIFY(S::naturalCompare(QStringLiteral("серия 10"), QStringLiteral("СЕРИЯ 2")) > 0);
    // Equal values by length, so the order never depends on the input's.
    QVERIFY(S::naturalCompare(QStringLiteral("Episode 007"), QStringLiteral("episode 7")) > 0);
    QVERIFY(S::naturalCompare(QStringLiteral("Серия 007"), QStringLiteral("Серия 10")) < 0);
    QVERIFY(S::naturalCompare(QStringLiteral("Серия 10"), QStringLiteral("Серия 007")) > 0);
    QVERIFY(S::naturalCompare(QStringLiteral("Серия 0"), QStringLiteral("Серия 00")) < 0);
    QVERIFY(S::naturalCompare(QStringLiteral("Серия 7"), QStringLiteral("Серия 7")) == 0);
    // Digits of another script by their value: Arabic-Indic 2 before 3.
    QVERIFY(S::naturalCompare(QStringLiteral("x\u0662"), QStringLiteral("x3")) < 0);
    QVERIFY(S::naturalCompare(QStringLiteral("x\u0661\u0660"), QStringLiteral("x9")) > 0);
    QVERIFY(S::naturalCompare(QStringLiteral("a"), QStringLiteral("a1")) < 0);
    QVERIFY(S::naturalCompare(QStringLiteral("x99999999999999999999"), QStringLiteral("x100000000000000000000")) < 0);

    Rows rows;
    const OrvDataStorageItem two = rows.make({{"id", 1}, {"name", "Серия 2"}, {"bundles", ints({1})}});
    const OrvDataStorageItem ten = rows.make({{"id", 2}, {"name", "Серия 10"}, {"bundles", ints({1})}});
    const OrvDataStorageItem tenMovie = rows.make({{"id", 3}, {"name", "Серия 10"}});
    QVERIFY(S::naturalCompareForEpisodeNames(two, ten));
    QVERIFY(!S::naturalCompareForEpisodeNames(ten, two));
    // With a plain movie the names compare as plain text: 10 first.
    QVERIFY(S::naturalCompareForEpisodeNames(tenMovie, two));
    QList<OrvDataStorageItem> list{ten, two};
    S::specialSortIfNeeded(&list, 9);
    QCOMPARE(namesOf(list), (QStringList{QStringLiteral("Серия 2"), QStringLiteral("Серия 10")}));
    S::specialSortIfNeeded(&list, 1);
    QCOMPARE(namesOf(list), (QStringList{QStringLiteral("Серия 2"), QStringLiteral("Серия 10")}));

    // Order number or name: with a number missing the names decide.
    const OrvDataStorageItem three = rows.make({{"id", 4}, {"name", "б"}, {"orderNumber", 3}});
    const OrvDataStorageItem none = rows.make({{"id", 5}, {"name", "а"}});
    QVERIFY(S::orderNumberOrNameLess(none, three));
    QVERIFY(!S::orderNumberOrNameLess(three, none));
}

void tst_OrvMovieMatching::mixedListsSortTheSameTwice()
{
    // Episodes of two seasons, folder members and plain movies, with and
    // without numbers: the switching orders must sort consistently.
    Rows rows;
    Sdp::MovieFolders folders(nullptr);
    folders.clearAndBuildFoldersLinks({Sdp::MovieFolder::Builder().id(7).childIds({100, 101, 102}).build()});
    Sdp::Vod::MovieSorting::setMovieFolders(&folders);
    QRandomGenerator random(11);
    QList<OrvDataStorageItem> list;
    for (int i = 0; i < 300; ++i) {
        Fields fields{{"id", 90 + i}, {"name", QStringLiteral("Серия %1").arg(random.bounded(40))}};
        if (random.bounded(3) != 0)
            fields.append({"orderNumber", int(random.bounded(20))});
        if (random.bounded(2) == 0)
            fields.append({"bundles", ints({int(random.bounded(3))})});
        list << rows.make(fields);
    }
    for (int order : {5, 6, 7, 9}) {
        QList<OrvDataStorageItem> once = list;
        QList<OrvDataStorageItem> reversed(list.crbegin(), list.crend());
        Sdp::Vod::MovieSorting::sortMovies(&once, order);
        Sdp::Vod::MovieSorting::specialSortIfNeeded(&once, order);
        QCOMPARE(once.size(), list.size());
        QList<OrvDataStorageItem> twice = once;
        Sdp::Vod::MovieSorting::sortMovies(&twice, order);
        Sdp::Vod::MovieSorting::specialSortIfNeeded(&twice, order);
        QVERIFY2(idsOf(twice) == idsOf(once), qPrintable(QStringLiteral("order %1").arg(order)));
        if (order == 7) {
            // A season's episodes stay together and in number order.
            Sdp::Vod::MovieSorting::sortMovies(&reversed, order);
            QCOMPARE(namesOf(reversed), namesOf(once));
            int lastSeason = -2;
            QSet<int> closed;
            for (const OrvDataStorageItem &movie : std::as_const(once)) {
                const int season = OrvSdpMovieHelper::seasonId(movie);
                if (season != lastSeason) {
                    QVERIFY2(season == -1 || !closed.contains(season), "a season's episodes are split");
                    if (lastSeason != -1)
                        closed.insert(lastSeason);
                    lastSeason = season;
                }
            }
        }
    }
}

void tst_OrvMovieMatching::folders()
{
    Rows rows;
    Sdp::MovieFolders folders(nullptr);
    Sdp::MovieFolder first = Sdp::MovieFolder::Builder().id(7).name(QStringLiteral("Папка")).childIds({2, 5, 9, 30}).build();
    first.logo = "logo.png";
    first.genres = {4};
    folders.clearAndBuildFoldersLinks({first, Sdp::MovieFolder::Builder().id(8).childIds({30}).build()});
    Sdp::Vod::MovieFolderFilter::setMovieFolders(&folders);

    QList<OrvDataStorageItem> list;
    for (int id = 1; id <= 10; ++id)
        list << rows.make({{"id", id}, {"newDays", id == 5 ? QVariant(kNow + 50) : QVariant(uint(id))}});
    list << rows.make({{"id", 30}});
    const QList<OrvDataStorageItem> folded = Sdp::Vod::MovieFolderFilter::filter(list);
    // Folder rows carry the folder's id: 7 at the place of movie 2, 8 at 30.
    QCOMPARE(idsOf(folded), (QList<int>{1, 7, 3, 4, 6, 7, 8, 10, 8}));
    const OrvDataStorageItem folder = folded.at(1);
    QCOMPARE(folder.name(), QStringLiteral("folder"));
    QCOMPARE(folder.valueAsIntVector("childIds"), (QList<int>{2, 5, 9}));
    QCOMPARE(folder.valueAsInt("child_count"), 3);
    QCOMPARE(folder.valueAsUInt("hasNewsUntil"), kNow + 50);
    QCOMPARE(folder.valueAsString("name"), QStringLiteral("Папка"));
    QCOMPARE(folder.valueAsString("logo"), QStringLiteral("logo.png"));
    // Movie 30 is listed by both folders: the later one has it.
    QCOMPARE(folders.folderIdForMovie(rows.make({{"id", 30}})), 8);
    QCOMPARE(folded.last().valueAsInt("child_count"), 1);
    QCOMPARE(folded.last().valueAsUInt("hasNewsUntil"), 0u);

    // A second pass counts its own list only; earlier rows keep theirs.
    const QList<OrvDataStorageItem> second = Sdp::Vod::MovieFolderFilter::filter({list.at(8)});
    QCOMPARE(second.size(), 1);
    QCOMPARE(second.first().valueAsInt("child_count"), 1);
    QCOMPARE(folder.valueAsInt("child_count"), 3);

    // A list without members comes back unchanged.
    const QList<OrvDataStorageItem> plain{list.at(0), list.at(2)};
    QCOMPARE(idsOf(Sdp::Vod::MovieFolderFilter::filter(plain)), (QList<int>{1, 3}));

    // filterMovies folds when the filter asks for it.
    Orv::MovieFilter filter;
    filter.useFolders = true;
    QList<OrvDataStorageItem> filtered = list;
    Orv::filterMovies(&filtered, filter);
    QCOMPARE(filtered.size(), folded.size());
}

void tst_OrvMovieMatching::foldersBeforeAndAfterLoads()
{
    Rows rows;
    Sdp::MovieFolders folders(nullptr);
    const OrvDataStorageItem movie = rows.make({{"id", 2}});
    QCOMPARE(folders.folderIdForMovie(movie), -1);
    QVERIFY(!folders.folderForMovie(movie));
    QVERIFY(!folders.filteredFolderById(7));
    folders.clearAndBuildFoldersLinks({Sdp::MovieFolder::Builder().id(7).childIds({2}).build()});
    QCOMPARE(folders.folderIdForMovie(movie), 7);
    // A reload empties the set until its answer comes.
    folders.reload();
    QCOMPARE(folders.folderIdForMovie(movie), -1);
}

QTEST_GUILESS_MAIN(tst_OrvMovieMatching)
#include "tst_orvmoviematching.moc"
