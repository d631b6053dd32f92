// The VOD screens' movie list: the banner row and its roles, the screens'
// text roles, the share played, reloads held while deactivated, and the
// rows sources of the screens' models.
#include "models/vodbanneraccess.h"
#include "models/vodmodel.h"
#include "models/vodrowssource.h"

#include "app/core/applicationservices.h"
#include "app/core/vodcatalogaccess.h"

#include "core/orvtime.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platform/typed/sdppurchaserecords.h"
#include "toolkit/orvformattedtext.h"

#include "platformdoubles.h"
#include "servicedoubles.h"
#include "shellaccessdoubles.h"
#include "typedplatformfixture.h"
#include "vodsourcedouble.h"

#include <QtCore/QLocale>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

const QDateTime Now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);

class VodBannersDouble : public Zu::VodBannerAccess
{
public:
    VodBannersDouble() { setInstance(this); }
    ~VodBannersDouble() override { setInstance(nullptr); }

    QHash<QString, OrvSdpBanner> banners;
    mutable QStringList asked;
    OrvSdpBanner topBanner(const QString &interfaceId) const override
    {
        asked << interfaceId;
        return banners.value(interfaceId);
    }
};

// What plays, with its position.
class PlayingDouble : public TestPlayerManagerAccess
{
public:
    float position = 0;
    float length = 0;
    float playingPosition() const override { return position; }
    float playingDuration() const override { return length; }
};

OrvSdpBanner genreBanner(int id, const QString &name, const QString &interfaceId)
{
    OrvDataStorageItem item;
    item.insert("id", id);
    item.insert("name", name);
    item.insert("dsc", QStringLiteral("Лучшие драмы & триллеры"));
    item.insert("discr", QString::fromLatin1(OrvSdpServiceControl::GenreDiscriminator));
    item.insert("c_id", 17);
    item.insert("logo6", QStringLiteral("banners/top.jpg"));
    return OrvSdpBanner(item, QStringLiteral("interfaceId=") + interfaceId);
}

// A screen's model as a movie list sees it.
class RowsDouble : public Zu::VodRowsSource
{
public:
    QList<OrvDataStorageItem> list;
    QList<OrvDataStorageItem> rows() const override { return list; }
};

// A catalogue with a movie folder open or not.
class FolderServices : public Zu::ApplicationServices, public Zu::VodCatalogAccess
{
public:
    FolderServices() { setInstance(this); }
    ~FolderServices() override { setInstance(nullptr); }

    bool open = false;
    QList<OrvDataStorageItem> folderMovies;
    Zu::VodCatalogAccess *vodCatalog() const override { return const_cast<FolderServices *>(this); }
    bool inOpenedFolder() const override { return open; }
    bool openedFolderContains(int) const override { return false; }
    QList<OrvDataStorageItem> moviesFromOpenedFolder() const override { return folderMovies; }
    Sdp::MovieFolders *movieFolders() const override { return nullptr; }

    // The watch queue.
    QList<int> bookmarked;
    bool isBookmarked(int movieId) const override { return bookmarked.contains(movieId); }
    bool setBookmarked(const OrvDataStorageItem &movie, bool on) override
    {
        const int id = movie.valueAsInt("id");
        if (on == bookmarked.contains(id))
            return false;
        if (on)
            bookmarked << id;
        else
            bookmarked.removeAll(id);
        return true;
    }
};

QStringList names(const QAbstractItemModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.index(row, 0).data().toString();
    return out;
}

} // namespace

class tst_VodModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<PlatformTestStb> stb;
    std::unique_ptr<TestSubsystemFactory> factory;
    std::unique_ptr<OrvSDP> client;
    std::unique_ptr<VodSourceDouble> vod;
    std::unique_ptr<VodBannersDouble> banners;
    std::unique_ptr<TypedPlatformFixture> platform;
    std::unique_ptr<Sdp::PurchaseModule> purchases;

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init()
    {
        orv_freezeTime(Now);
        stb = std::make_unique<PlatformTestStb>();
        factory = std::make_unique<TestSubsystemFactory>();
        client = std::make_unique<OrvSDP>(factory.get());
        vod = std::make_unique<VodSourceDouble>();
        for (int id : {1, 2, 12}) {
            vod->movieById.insert(id, VodSourceDouble::record("film", id, QStringLiteral("Фильм %1 & co").arg(id)));
            vod->allMovies << vod->movieById.value(id);
        }
        vod->byCategory.insert("cat", {vod->movieById.value(1), vod->movieById.value(2)});
        vod->byCategory.insert("17", {vod->movieById.value(12)});
        vod->genreIds.insert("ext-drama", 17);
        banners = std::make_unique<VodBannersDouble>();
        platform = std::make_unique<TypedPlatformFixture>();
        QVERIFY(platform->listening());
        purchases = std::make_unique<Sdp::PurchaseModule>(platform->gateway.get());
    }

    void cleanup()
    {
        purchases.reset();
        platform.reset();
        banners.reset();
        vod.reset();
        client.reset();
        factory.reset();
        stb.reset();
        orv_unfreezeTime();
    }

    void bannerRow()
    {
        const OrvSdpBanner banner = genreBanner(5, QStringLiteral("Драмы недели"), QStringLiteral("VideoTOPBaner.ext-drama"));
        banners->banners.insert(QStringLiteral("VideoTOPBaner.ext-drama"), banner);
        Zu::VodModel model;
        QAbstractItemModelTester tester(&model);
        model.setTopBannerSize(QSize(1180, 260));
        model.setBannerInterfaceIdPrefix(QStringLiteral("VideoTOPBaner."));
        model.setCategoryExternalId(QStringLiteral("ext-drama"));
        // Banners are off until asked for.
        QCOMPARE(names(model), QStringList{"Фильм 12 & co"});
        QVERIFY(!model.isBannerRow(model.index(0, 0)));

        model.enableBanners();
        QCOMPARE(model.rowCount(), 2);
        const QModelIndex top = model.index(0, 0);
        QVERIFY(model.isBannerRow(top));
        QCOMPARE(top.data(0).toString(), QStringLiteral("Драмы недели"));
        QVERIFY(top.data(1).toString().endsWith(QStringLiteral("banners/top.jpg")));
        QCOMPARE(top.data(13).toSize(), QSize(1180, 260));
        QCOMPARE(top.data(44).toString(), QStringLiteral("Лучшие драмы & триллеры"));
        QCOMPARE(top.data(89), QVariant(true));
        QCOMPARE(top.data(590).toString(), banner.linkToContent());
        QVERIFY(top.data(590).toString().startsWith(QStringLiteral("/linkTo?")));
        // Every other role has no value on the banner row.
        for (int role : {2, 32, 33, 34, 41, 42, 45, 77, 81, 83, 84, 85, 86, 87, 88, 93, 96})
            QVERIFY2(!top.data(role).isValid(), qPrintable(QString::number(role)));
        // The movie rows count without it.
        const QModelIndex movie = model.index(1, 0);
        QCOMPARE(movie.data(89), QVariant(false));
        QCOMPARE(movie.data(32).toInt(), 12);
        QCOMPARE(movie.data(96).toString(), QStringLiteral("1 of 1"));
        QCOMPARE(movie.data(590).toString(), QStringLiteral("linkTo?movieId=12&linkSource=0"));

        // Another category without a banner of its own drops the row.
        vod->genreIds.insert("ext-comedy", 18);
        vod->byCategory.insert("18", {vod->movieById.value(1), vod->movieById.value(2)});
        model.setCategoryExternalId(QStringLiteral("ext-comedy"));
        QCOMPARE(names(model), (QStringList{"Фильм 1 & co", "Фильм 2 & co"}));
        QCOMPARE(model.index(1, 0).data(96).toString(), QStringLiteral("2 of 2"));
        QCOMPARE(banners->asked.last(), QStringLiteral("VideoTOPBaner.ext-comedy"));
    }

    void withoutBannerSource()
    {
        banners.reset();
        Zu::VodModel model;
        QAbstractItemModelTester tester(&model);
        model.enableBanners();
        model.setCategory(QStringLiteral("cat"));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(0, 0).data(89), QVariant(false));
    }

    void textRoles_data()
    {
        QTest::addColumn<qint64>("rentEnd"); // seconds from now; 0: none
        QTest::addColumn<bool>("owned");
        QTest::addColumn<qint64>("start");   // seconds from now; 0: none
        QTest::addColumn<QVariant>("rent");
        QTest::addColumn<QVariant>("status");
        const QString rented = QStringLiteral("Rent expiration:") + QChar(QChar::LineSeparator) + QStringLiteral("12 March at 12:00");
        QTest::newRow("rented") << qint64(48 * 3600) << false << qint64(0) << QVariant(rented) << QVariant(rented);
        QTest::newRow("rent over") << qint64(-60) << false << qint64(0) << QVariant() << QVariant();
        QTest::newRow("not bought") << qint64(0) << false << qint64(0) << QVariant() << QVariant();
        QTest::newRow("bought for good") << qint64(0) << true << qint64(0) << QVariant(QStringLiteral("MY_COLLECTION"))
                                         << QVariant(QStringLiteral("MY_COLLECTION"));
        QTest::newRow("starts later") << qint64(48 * 3600) << false << qint64(5 * 86400) << QVariant(rented)
                                      << QVariant(QStringLiteral("Start from 15 March 2026"));
        QTest::newRow("started") << qint64(48 * 3600) << false << qint64(-86400) << QVariant(rented) << QVariant(rented);
    }

    void textRoles()
    {
        QFETCH(qint64, rentEnd);
        QFETCH(bool, owned);
        QFETCH(qint64, start);
        QFETCH(QVariant, rent);
        QFETCH(QVariant, status);
        if (rentEnd != 0)
            vod->purchaseEnds.insert(1, Now.addSecs(rentEnd));
        if (owned) {
            Sdp::PurchaseRecord::Builder record;
            record.contentId(1).contentType(Sdp::ContentMovie).startTimeNow().duration(10 * 365 * 86400).isForever(true);
            purchases->records()->addRecord(record.build());
        }
        if (start != 0)
            vod->byCategory["cat"][0].insert("sDate", Now.addSecs(start).toSecsSinceEpoch());
        Zu::VodModel model;
        QAbstractItemModelTester tester(&model);
        model.setCategory(QStringLiteral("cat"));
        const QModelIndex first = model.index(0, 0);
        QCOMPARE(first.data(83), rent);
        QCOMPARE(first.data(84), status);
    }

    void formattedTexts()
    {
        OrvDataStorageItem movie = VodSourceDouble::record("film", 1, QStringLiteral("Солярис"));
        movie.insert("actors", QStringLiteral("Донатас Банионис, Наталья Бондарчук"));
        movie.insert("director", QStringLiteral("Андрей Тарковский"));
        vod->byCategory["cat"][0] = movie;
        Zu::VodModel model;
        QAbstractItemModelTester tester(&model);
        model.setCategory(QStringLiteral("cat"));
        const QModelIndex first = model.index(0, 0);
        QCOMPARE(first.data(85).value<OrvFormattedText>().text, QStringLiteral("Солярис"));
        const OrvFormattedText actors = first.data(86).value<OrvFormattedText>();
        QCOMPARE(actors.text, QStringLiteral("Actors: Донатас Банионис, Наталья Бондарчук"));
        QCOMPARE(actors.formats.size(), 1);
        QCOMPARE(actors.formats.first().start, 0);
        QCOMPARE(actors.formats.first().length, 7);
        const OrvFormattedText director = first.data(87).value<OrvFormattedText>();
        QCOMPARE(director.text, QStringLiteral("Director: Андрей Тарковский"));
        QCOMPARE(director.formats.first().length, 9);

        // A movie without actors or director shows neither header.
        movie.insert("actors", QStringLiteral("  "));
        movie.remove("director");
        vod->byCategory["cat"][0] = movie;
        Zu::VodModel bareModel;
        bareModel.setCategory(QStringLiteral("cat"));
        const QModelIndex bare = bareModel.index(0, 0);
        QVERIFY(bare.data(86).value<OrvFormattedText>().text.isEmpty());
        QVERIFY(bare.data(86).value<OrvFormattedText>().formats.isEmpty());
        QVERIFY(bare.data(87).value<OrvFormattedText>().text.isEmpty());
    }

    void playedShare_data()
    {
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<int>("itemId");
        QTest::addColumn<float>("length");
        QTest::addColumn<QVariant>("share");
        QTest::newRow("this movie") << 7 << 1 << 120.0f << QVariant(0.25f);
        QTest::newRow("another movie") << 7 << 2 << 120.0f << QVariant();
        QTest::newRow("its trailer") << 8 << 1 << 120.0f << QVariant();
        QTest::newRow("length unknown") << 7 << 1 << 0.0f << QVariant();
    }

    void playedShare()
    {
        QFETCH(int, mediaType);
        QFETCH(int, itemId);
        QFETCH(float, length);
        QFETCH(QVariant, share);
        Zu::VodModel model;
        model.setCategory(QStringLiteral("cat"));
        QVERIFY(!model.index(0, 0).data(88).isValid());
        PlayingDouble player;
        player.mediaType = mediaType;
        player.itemId = itemId;
        player.position = 30;
        player.length = length;
        QCOMPARE(model.index(0, 0).data(88), share);
    }

    void reloadsWaitWhileDeactivated()
    {
        Zu::VodModel model;
        QAbstractItemModelTester tester(&model);
        model.setBannerInterfaceIdPrefix(QStringLiteral("SerialsTOPBaner."));
        model.enableBanners();
        model.setCategory(QStringLiteral("cat"));
        model.activate();
        QCOMPARE(model.rowCount(), 2);
        model.deactivate();
        vod->byCategory["cat"] << vod->movieById.value(12);
        banners->banners.insert(QStringLiteral("SerialsTOPBaner."), genreBanner(6, QStringLiteral("Новое"), QString()));
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        Q_EMIT vod->dataUpdated(QStringLiteral("cat"));
        QCOMPARE(resets.count(), 0);
        QCOMPARE(model.rowCount(), 2);
        model.activate();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(names(model), (QStringList{"Новое", "Фильм 1 & co", "Фильм 2 & co", "Фильм 12 & co"}));
        // Active, the source's reloads come at once; the banner goes.
        banners->banners.clear();
        Q_EMIT vod->dataUpdated(QStringLiteral("cat"));
        QCOMPARE(resets.count(), 2);
        QCOMPARE(model.rowCount(), 3);
        QVERIFY(!model.isBannerRow(model.index(0, 0)));
    }

    // Which rows a source gives the list: the categories' rows or the open
    // folder's, the purchased rows or a serial's seasons, the roulette's.
    void rowsSources_data()
    {
        QTest::addColumn<int>("kind"); // 0 categories, 1 purchased, 2 roulette
        QTest::addColumn<int>("filterType");
        QTest::addColumn<bool>("folderOpen");
        QTest::addColumn<QStringList>("shown");
        const QStringList fromSource{"Фильм 12 & co", "Фильм 2 & co"};
        const QStringList seasons{"Сезон 1", "Сезон 2"};
        const QStringList folder{"Фильм 1 & co"};
        QTest::newRow("categories") << 0 << 0 << false << fromSource;
        QTest::newRow("categories, folder open") << 0 << 0 << true << folder;
        QTest::newRow("purchased") << 1 << 0 << true << fromSource;
        QTest::newRow("purchased, serial's seasons") << 1 << 3 << false << seasons;
        QTest::newRow("roulette") << 2 << 3 << true << fromSource;
    }
    void rowsSources()
    {
        QFETCH(int, kind);
        QFETCH(int, filterType);
        QFETCH(bool, folderOpen);
        QFETCH(QStringList, shown);
        vod->seasons.insert(7, {VodSourceDouble::record("season", 31, QStringLiteral("Сезон 1")),
                                VodSourceDouble::record("season", 32, QStringLiteral("Сезон 2"))});
        FolderServices services;
        services.open = folderOpen;
        services.folderMovies = {vod->movieById.value(1)};
        RowsDouble rows;
        rows.list = {vod->movieById.value(12), vod->movieById.value(2)};
        Zu::VodModel model;
        QAbstractItemModelTester tester(&model);
        model.setParentContentId(QStringLiteral("7"));
        model.setFilterType(filterType);
        switch (kind) {
        case 0: model.setSourceModel(&rows); break;
        case 1: model.setPurchasedSourceModel(&rows); break;
        default: model.setMovieRoulette(&rows); break;
        }
        QCOMPARE(model.rowsSource(), &rows);
        QCOMPARE(names(model), shown);
    }

    // What a cover draws over its picture: the folder picture of a serial
    // or bundle, a folder's movie count, the news mark of a folder with a
    // new movie (inside the folder, of each new movie) and the mark of a
    // serial with new episodes.
    void coverRoles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariantHash>("fields"); // times: seconds from now
        QTest::addColumn<int>("episodesNewFor");  // seconds from now; 0: none
        QTest::addColumn<bool>("folderOpen");
        QTest::addColumn<bool>("serialOrBundle");
        QTest::addColumn<QVariant>("count");
        QTest::addColumn<QVariant>("mark");
        QTest::addColumn<QVariant>("episodesMark");
        const QVariant none;
        const QVariant news(QStringLiteral(":/style/pix/movies/news.png"));
        const QVariant newFilm(QStringLiteral(":/style/pix/movies/new_film.png"));
        const QVariant newEpisodes(QStringLiteral(":/style/pix/movies/new_series_2.png"));
        const QVariantHash newMovie{{QStringLiteral("newDays"), 86400}};
        QTest::newRow("movie") << "film" << QVariantHash() << 0 << false << false << none << none << none;
        QTest::newRow("new movie in a category") << "film" << newMovie << 0 << false << false << none << none << none;
        QTest::newRow("new movie in its folder") << "film" << newMovie << 0 << true << false << none << newFilm << none;
        QTest::newRow("old movie in its folder")
            << "film" << QVariantHash{{QStringLiteral("newDays"), -60}} << 0 << true << false << none << none << none;
        QTest::newRow("folder with a new movie")
            << "folder" << QVariantHash{{QStringLiteral("child_count"), 3}, {QStringLiteral("hasNewsUntil"), 86400}} << 0 << false
            << false << QVariant(3) << news << none;
        QTest::newRow("folder whose news are over")
            << "folder" << QVariantHash{{QStringLiteral("child_count"), 2}, {QStringLiteral("hasNewsUntil"), -60}} << 0 << false
            << false << QVariant(2) << none << none;
        QTest::newRow("serial with new episodes")
            << "serie" << QVariantHash() << 86400 << false << true << none << none << newEpisodes;
        QTest::newRow("serial, episodes no longer new")
            << "serie" << QVariantHash() << -60 << false << true << none << none << none;
        QTest::newRow("bundle") << "bundle" << QVariantHash() << 0 << false << true << none << none << none;
    }

    void coverRoles()
    {
        QFETCH(QString, kind);
        QFETCH(QVariantHash, fields);
        QFETCH(int, episodesNewFor);
        QFETCH(bool, folderOpen);
        QFETCH(bool, serialOrBundle);
        QFETCH(QVariant, count);
        QFETCH(QVariant, mark);
        QFETCH(QVariant, episodesMark);
        OrvDataStorageItem record = VodSourceDouble::record(kind.toLatin1().constData(), 40);
        const qint64 now = Now.toSecsSinceEpoch();
        for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
            const bool time = it.key() != QLatin1String("child_count");
            record.insert(it.key().toLatin1().constData(), time ? QVariant(now + it.value().toLongLong()) : it.value());
        }
        if (episodesNewFor != 0)
            vod->newsUntil.insert(40, int(now + episodesNewFor));
        FolderServices services;
        services.open = folderOpen;
        services.folderMovies = {record};
        RowsDouble rows;
        rows.list = {record};
        Zu::VodModel model;
        QAbstractItemModelTester tester(&model);
        model.setSourceModel(&rows);
        const QModelIndex cover = model.index(0, 0);
        QCOMPARE(cover.data(92), QVariant(serialOrBundle));
        QCOMPARE(cover.data(93), count);
        QCOMPARE(cover.data(94), mark);
        QCOMPARE(cover.data(95), episodesMark);
    }

    // The watch-queue mark reads the catalogue's queue; written, it puts the
    // film there or takes it off and tells the card, once per change; with
    // no catalogue nothing is marked and nothing is written.
    void watchQueueMark()
    {
        RowsDouble rows;
        rows.list = {VodSourceDouble::record("film", 40), VodSourceDouble::record("film", 41)};
        Zu::VodModel model;
        QAbstractItemModelTester tester(&model);
        model.setSourceModel(&rows);
        const QModelIndex film = model.index(0, 0);
        QSignalSpy changed(&model, &OrvDataItemListModel::dataFieldChanged);
        QCOMPARE(film.data(Zu::VodModel::WillWatchRole), QVariant(false));
        QVERIFY(!model.setData(film, true, Zu::VodModel::WillWatchRole));
        {
            FolderServices services;
            services.bookmarked = {41};
            QCOMPARE(film.data(Zu::VodModel::WillWatchRole), QVariant(false));
            QCOMPARE(model.index(1, 0).data(Zu::VodModel::WillWatchRole), QVariant(true));
            QVERIFY(model.setData(film, true, Zu::VodModel::WillWatchRole));
            QCOMPARE(services.bookmarked, (QList<int>{41, 40}));
            QCOMPARE(film.data(Zu::VodModel::WillWatchRole), QVariant(true));
            QCOMPARE(changed.size(), 1);
            QCOMPARE(changed.first().at(0).toModelIndex(), film);
            QCOMPARE(changed.first().at(1).toInt(), int(Zu::VodModel::WillWatchRole));
            QVERIFY(!model.setData(film, true, Zu::VodModel::WillWatchRole));
            QCOMPARE(changed.size(), 1);
            QVERIFY(model.setData(film, false, Zu::VodModel::WillWatchRole));
            QCOMPARE(services.bookmarked, QList<int>{41});
            QCOMPARE(changed.size(), 2);
        }
        QVERIFY(!model.setData(film, false, Zu::VodModel::WillWatchRole));
        QCOMPARE(changed.size(), 2);
    }

    // With a source the list follows it, not the VOD module: a reload
    // resets, an update keeps the rows on their ids, both wait while the
    // list is deactivated. Without one it follows the module again.
    void followsItsRowsSource()
    {
        auto rows = std::make_unique<RowsDouble>();
        rows->list = {vod->movieById.value(12), vod->movieById.value(2)};
        Zu::VodModel model;
        QAbstractItemModelTester tester(&model);
        model.setCategory(QStringLiteral("cat"));
        QCOMPARE(model.rowCount(), 2);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.setSourceModel(rows.get());
        QCOMPARE(resets.count(), 1);
        QCOMPARE(names(model), (QStringList{"Фильм 12 & co", "Фильм 2 & co"}));
        vod->byCategory["cat"] << vod->movieById.value(12);
        Q_EMIT vod->dataUpdated(QStringLiteral("cat"));
        Q_EMIT vod->dataUpdated(QString::fromLatin1(OrvVodModelSource::AllCategoryID));
        Q_EMIT vod->deltaLoaded(OrvDeltaInfo());
        QCOMPARE(resets.count(), 1);

        const QPersistentModelIndex second = model.index(1, 0);
        rows->list.prepend(vod->movieById.value(1));
        Q_EMIT rows->rowsUpdated();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(second.row(), 2);
        QCOMPARE(second.data(32).toInt(), 2);
        Q_EMIT rows->rowsReloaded();
        QCOMPARE(resets.count(), 2);

        model.activate();
        model.deactivate();
        rows->list.removeFirst();
        Q_EMIT rows->rowsUpdated();
        Q_EMIT rows->rowsReloaded();
        QCOMPARE(model.rowCount(), 3);
        model.activate();
        QCOMPARE(names(model), (QStringList{"Фильм 12 & co", "Фильм 2 & co"}));

        // A source that goes lists nothing.
        rows.reset();
        model.updateData();
        QCOMPARE(model.rowCount(), 0);
        model.setSourceModel(nullptr);
        QVERIFY(!model.rowsSource());
        QCOMPARE(model.rowCount(), 3);
        vod->byCategory["cat"].removeLast();
        Q_EMIT vod->dataUpdated(QStringLiteral("cat"));
        QCOMPARE(model.rowCount(), 2);
    }
};

QTEST_MAIN(tst_VodModel)
#include "tst_vodmodel.moc"
