// The catalogue screens' categories over the simulator's catalogue: which
// fixed and genre categories show and in what order, the selection and its
// movies, and the rebuilds on the module's updates, bookmarks and the top
// ten's rotation, with a movie list following the model.
#include "categorizedcataloguerig.h"

#include "infrastructure/loaders/veskdomaineventbus.h"
#include "models/vodmodel.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/orvsdpvodmoduleevent.h"
#include "vod/orvtopmoviesorter.h"
#include "vod/sdpbookmarkedmovies.h"
#include "vodscreens/categorizedmoviesmodel.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using Zu::Vod::Presentation::CategorizedMoviesModel;

namespace {

// Short names of the fixed category ids in the tables.
QString categoryIdOf(const QString &key)
{
    static const QHash<QString, QString> ids = {{QStringLiteral("ALL"), OrvSDPVodModule::AllCategoryID},
                                                {QStringLiteral("NEW"), OrvSDPVodModule::NewCategoryID},
                                                {QStringLiteral("HOLD"), OrvSDPVodModule::HoldCategoryID},
                                                {QStringLiteral("TOP"), OrvSDPVodModule::TopCategoryID},
                                                {QStringLiteral("EXPECTED"), OrvSDPVodModule::ExpectedCategoryID}};
    return ids.value(key, key);
}

QString keyOf(const QString &categoryId)
{
    for (const char *key : {"ALL", "NEW", "HOLD", "TOP", "EXPECTED"}) {
        if (categoryIdOf(QLatin1String(key)) == categoryId)
            return QLatin1String(key);
    }
    return categoryId;
}

// "HOLD?" is the bookmarks asked to hide while empty.
QList<OrvFixedCategory> fixedCategories(const QStringList &specs)
{
    QList<OrvFixedCategory> categories;
    for (QString spec : specs) {
        OrvFixedCategory::Builder builder;
        if (spec.endsWith(QLatin1Char('?'))) {
            spec.chop(1);
            builder.hideIfEmpty();
        }
        categories << builder.id(categoryIdOf(spec)).name(QStringLiteral("Категория ") + spec).externalId(spec + QStringLiteral("_EXT")).build();
    }
    return categories;
}

QStringList keys(const QStringList &specs)
{
    QStringList ids;
    for (const QString &spec : specs)
        ids << categoryIdOf(spec);
    return ids;
}

QStringList shownKeys(const CategorizedMoviesModel &model)
{
    QStringList shown;
    for (int row = 0; row < model.categoriesCount(); ++row)
        shown << keyOf(model.categoryId(row));
    return shown;
}

QList<int> idsOf(const QList<OrvDataStorageItem> &rows)
{
    return Zu::Vod::Presentation::selectIds(rows);
}

// The genre categories of the test catalogue, in genre order: 50 is above
// the profile's level, 52 the roulette's, 53 empty.
const QStringList Genres = {"4", "3", "2", "1", "11", "12", "51"};

} // namespace

class tst_CategorizedMoviesModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<CategorizedCatalogueRig> m_catalogue;
    std::unique_ptr<CategorizedMoviesModel> m_model;

    OrvSDPVodModule *module() const { return m_catalogue->rig.module.get(); }
    Zu::Vod::VodCatalog *catalog() const { return m_catalogue->catalog.get(); }

    void bookmark(int id) { QVERIFY(catalog()->bookmarks()->add(module()->movie(OrvId(id)))); }

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<OrvDeltaInfo>("OrvDeltaInfo");
        m_catalogue = std::make_unique<CategorizedCatalogueRig>();
        QVERIFY(m_catalogue->start());
    }
    void cleanupTestCase() { m_catalogue.reset(); }

    void init()
    {
        Orv::TopMovieSorter::setConfiguration(Sdp::Vod::TopRatedMoviesConfiguration(5, 600000));
        m_model = std::make_unique<CategorizedMoviesModel>(catalog(), m_catalogue->rig.factory.engine,
                                                           CategorizedCatalogueRig::ordinaryFilter());
        m_model->topMovieSorter()->setFilter(CategorizedCatalogueRig::ordinaryFilter());
        m_model->topMovieSorter()->rotate();
    }

    void cleanup()
    {
        m_model.reset();
        catalog()->bookmarks()->clear();
        Orv::TopMovieSorter::setConfiguration(Sdp::Vod::TopRatedMoviesConfiguration());
    }

    // The fixed categories, then the genres with a movie the filter and the
    // profile's level let through, then the trailing fixed categories.
    void categories_data()
    {
        QTest::addColumn<QStringList>("fixed");
        QTest::addColumn<QStringList>("trailing");
        QTest::addColumn<QStringList>("shown"); // "genres" stands for the genre categories
        QTest::addColumn<QStringList>("empty");
        QTest::newRow("empty bookmarks hidden") << QStringList{"ALL", "HOLD?", "EXPECTED?"} << QStringList{}
                                                << QStringList{"ALL", "EXPECTED", "genres"} << QStringList{};
        QTest::newRow("empty bookmarks shown at 0") << QStringList{"ALL", "HOLD", "EXPECTED?"} << QStringList{}
                                                    << QStringList{"ALL", "HOLD", "EXPECTED", "genres"} << QStringList{"HOLD"};
        QTest::newRow("trailing in configured order")
            << QStringList{"EXPECTED?", "ALL", "HOLD", "NEW?"} << QStringList{"NEW", "HOLD", "EXPECTED"}
            << QStringList{"ALL", "genres", "EXPECTED", "HOLD", "NEW"} << QStringList{"HOLD"};
        QTest::newRow("trailing and hidden") << QStringList{"HOLD?", "ALL"} << QStringList{"HOLD"} << QStringList{"ALL", "genres"}
                                             << QStringList{};
        QTest::newRow("genres only") << QStringList{} << QStringList{"ALL"} << QStringList{"genres"} << QStringList{};
    }
    void categories()
    {
        QFETCH(QStringList, fixed);
        QFETCH(QStringList, trailing);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, empty);
        QCOMPARE(m_model->categoriesCount(), 0);
        QSignalSpy layouts(m_model.get(), &CategorizedMoviesModel::layoutChanged);
        m_model->setFixedCategories(fixedCategories(fixed), keys(trailing));
        QCOMPARE(layouts.count(), 1);
        QStringList expected;
        for (const QString &key : shown)
            expected << (key == QLatin1String("genres") ? Genres : QStringList{key});
        QCOMPARE(shownKeys(*m_model), expected);

        for (int row = 0; row < m_model->categoriesCount(); ++row) {
            const QString id = m_model->categoryId(row);
            QCOMPARE(m_model->indexOfCategory(id), row);
            QCOMPARE(m_model->itemsCount(row) == 0, empty.contains(keyOf(id)));
            if (!Genres.contains(id)) {
                QVERIFY(m_model->containsFixedCategory(id));
                QCOMPARE(m_model->categoryName(row), QStringLiteral("Категория ") + keyOf(id));
                QCOMPARE(m_model->categoryExternalId(row), keyOf(id) + QStringLiteral("_EXT"));
                continue;
            }
            // One genre map for all genres gives what a query per genre gives.
            QVERIFY(!m_model->containsFixedCategory(id));
            Orv::MovieFilter filter = CategorizedCatalogueRig::ordinaryFilter();
            filter.accessLevelLimit = m_catalogue->rig.factory.engine->maxAccessLevelOrderOfCurrentProfile();
            filter.categoryId = id;
            QList<int> perGenre = idsOf(module()->movies(filter));
            QList<int> shownIds = m_model->movieIds(id);
            std::sort(perGenre.begin(), perGenre.end());
            std::sort(shownIds.begin(), shownIds.end());
            QCOMPARE(shownIds, perGenre);
            QCOMPARE(m_model->itemsCount(row), perGenre.size());
        }
        const int kids = m_model->indexOfCategory(QStringLiteral("51"));
        QCOMPARE(m_model->categoryName(kids), QStringLiteral("Детское"));
        QCOMPARE(m_model->categoryExternalId(kids), QStringLiteral("KIDS"));
        QCOMPARE(m_model->itemsCount(kids), 1);
        // Above the profile's level, the roulette's and the empty genre.
        for (const char *absent : {"50", "52", "53"})
            QCOMPARE(m_model->indexOfCategory(QLatin1String(absent)), -1);
        QVERIFY(!m_model->containsFixedCategory(QStringLiteral("51")));
        QVERIFY(!m_model->containsFixedCategory(QStringLiteral("ORV_NO_SUCH_ID")));
    }

    // Selecting stores an id; the movies are those of its shown category,
    // and a movie list over the model follows.
    void selection_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("reloads");
        QTest::addColumn<QList<int>>("movies"); // of the second; {-1}: as many as the category counts
        QTest::newRow("same id") << "51" << "51" << 0 << QList<int>{1001};
        QTest::newRow("another genre") << "3" << "51" << 1 << QList<int>{1001};
        QTest::newRow("all movies") << "51" << "ALL" << 1 << QList<int>{-1};
        QTest::newRow("genre above the level") << "51" << "50" << 1 << QList<int>{};
        QTest::newRow("roulette genre") << "51" << "52" << 1 << QList<int>{};
        QTest::newRow("hidden category") << "" << "HOLD" << 1 << QList<int>{};
        QTest::newRow("nothing") << "51" << "" << 1 << QList<int>{};
    }
    void selection()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, reloads);
        QFETCH(QList<int>, movies);
        m_model->setFixedCategories(fixedCategories({"ALL", "HOLD?"}), {});
        Zu::VodModel list;
        list.setSourceModel(m_model.get());
        m_model->setSelectedCategoryId(categoryIdOf(first));
        QSignalSpy reloaded(m_model.get(), &CategorizedMoviesModel::itemsInSelectedCategoryReloaded);
        QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
        m_model->setSelectedCategoryId(categoryIdOf(second));
        QCOMPARE(m_model->selectedCategoryId(), categoryIdOf(second));
        QCOMPARE(reloaded.count(), reloads);
        QCOMPARE(resets.count(), reloads);

        const QList<int> shown = idsOf(m_model->itemsInSelectedCategory());
        if (movies == QList<int>{-1}) {
            QCOMPARE(shown.size(), m_model->itemsCount(m_model->indexOfCategory(categoryIdOf(second))));
            QVERIFY(shown.size() > 10);
        } else {
            QCOMPARE(shown, movies);
        }
        QList<int> listed;
        for (int row = 0; row < list.rowCount(); ++row)
            listed << list.index(row, 0).data(32).toInt();
        QCOMPARE(listed, shown);
    }

    // The module's updates: all movies and fixed categories rebuild, the
    // selected one (or all) reloads; a delta rebuilds and updates; anything
    // else is left alone.
    void moduleUpdates_data()
    {
        QTest::addColumn<bool>("delta");
        QTest::addColumn<QString>("updated");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("rebuilds");
        QTest::addColumn<int>("reloads");
        QTest::addColumn<int>("updates");
        QTest::newRow("all movies") << false << "ALL" << "3" << 1 << 1 << 0;
        QTest::newRow("fixed, not selected") << false << "EXPECTED" << "3" << 1 << 0 << 0;
        QTest::newRow("fixed, selected") << false << "EXPECTED" << "EXPECTED" << 1 << 1 << 0;
        QTest::newRow("fixed, hidden, selected") << false << "HOLD" << "HOLD" << 1 << 1 << 0;
        QTest::newRow("genre") << false << "3" << "3" << 0 << 0 << 0;
        QTest::newRow("not configured") << false << "NEW" << "NEW" << 0 << 0 << 0;
        QTest::newRow("unknown") << false << "ORV_NO_SUCH_ID" << "3" << 0 << 0 << 0;
        QTest::newRow("delta") << true << "" << "3" << 1 << 0 << 1;
    }
    void moduleUpdates()
    {
        QFETCH(bool, delta);
        QFETCH(QString, updated);
        QFETCH(QString, selected);
        QFETCH(int, rebuilds);
        QFETCH(int, reloads);
        QFETCH(int, updates);
        m_model->setFixedCategories(fixedCategories({"ALL", "HOLD?", "EXPECTED?"}), {});
        m_model->setSelectedCategoryId(categoryIdOf(selected));
        QSignalSpy before(m_model.get(), &CategorizedMoviesModel::layoutAboutToBeChanged);
        QSignalSpy after(m_model.get(), &CategorizedMoviesModel::layoutChanged);
        QSignalSpy reloaded(m_model.get(), &CategorizedMoviesModel::itemsInSelectedCategoryReloaded);
        QSignalSpy requeried(m_model.get(), &CategorizedMoviesModel::itemsInSelectedCategoryUpdated);
        if (delta)
            Q_EMIT module()->deltaLoaded(OrvDeltaInfo());
        else
            Q_EMIT module()->dataUpdated(categoryIdOf(updated));
        QCOMPARE(before.count(), rebuilds);
        QCOMPARE(after.count(), rebuilds);
        QCOMPARE(reloaded.count(), reloads);
        QCOMPARE(requeried.count(), updates);
        QCOMPARE(shownKeys(*m_model), QStringList({"ALL", "EXPECTED"}) + Genres);
    }

    // Bookmarks change the bookmark category; only a selected one reloads.
    // Other events of the module change nothing.
    void bookmarkEvents_data()
    {
        QTest::addColumn<bool>("holdSelected");
        QTest::addColumn<bool>("purchase");
        QTest::newRow("bookmarks not selected") << false << false;
        QTest::newRow("bookmarks selected") << true << false;
        QTest::newRow("purchase event") << true << true;
    }
    void bookmarkEvents()
    {
        QFETCH(bool, holdSelected);
        QFETCH(bool, purchase);
        m_model->setFixedCategories(fixedCategories({"ALL", "HOLD?", "EXPECTED?"}), {});
        m_model->setSelectedCategoryId(holdSelected ? OrvSDPVodModule::HoldCategoryID : QStringLiteral("3"));
        QSignalSpy layouts(m_model.get(), &CategorizedMoviesModel::layoutChanged);
        QSignalSpy reloaded(m_model.get(), &CategorizedMoviesModel::itemsInSelectedCategoryReloaded);
        if (purchase) {
            vesk::DomainEventBus::instance()->post(new OrvSDPVodModuleEvent(OrvSDPVodModuleEvent::MoviePurchased));
            QCOMPARE(layouts.count(), 0);
            QCOMPARE(reloaded.count(), 0);
            return;
        }
        bookmark(1004);
        QCOMPARE(layouts.count(), 1);
        QCOMPARE(reloaded.count(), holdSelected ? 1 : 0);
        QCOMPARE(shownKeys(*m_model), QStringList({"ALL", "HOLD", "EXPECTED"}) + Genres);
        QCOMPARE(m_model->movieIds(OrvSDPVodModule::HoldCategoryID), QList<int>{1004});
        const QList<int> selectedIds = holdSelected ? QList<int>{1004} : m_model->movieIds(QStringLiteral("3"));
        QCOMPARE(idsOf(m_model->itemsInSelectedCategory()), selectedIds);

        // A bookmark above the profile's level counts for nothing.
        bookmark(1000);
        QCOMPARE(m_model->movieIds(OrvSDPVodModule::HoldCategoryID), QList<int>{1004});

        QVERIFY(catalog()->bookmarks()->remove(module()->movie(OrvId(1004))));
        QCOMPARE(layouts.count(), 3);
        QCOMPARE(reloaded.count(), holdSelected ? 3 : 0);
        QCOMPARE(shownKeys(*m_model), QStringList({"ALL", "EXPECTED"}) + Genres);
        if (holdSelected)
            QVERIFY(m_model->itemsInSelectedCategory().isEmpty());
    }

    // The top ten is replaced in place when it rotates: its count is
    // announced only when it changed, its movies only when selected.
    void topTenRotation_data()
    {
        QTest::addColumn<int>("places");
        QTest::addColumn<bool>("selected");
        QTest::newRow("same count") << 5 << false;
        QTest::newRow("same count, selected") << 5 << true;
        QTest::newRow("one more") << 6 << false;
        QTest::newRow("one more, selected") << 6 << true;
    }
    void topTenRotation()
    {
        QFETCH(int, places);
        QFETCH(bool, selected);
        m_model->setFixedCategories(fixedCategories({"ALL", "TOP?"}), {});
        const int row = m_model->indexOfCategory(OrvSDPVodModule::TopCategoryID);
        QCOMPARE(row, 1);
        QCOMPARE(m_model->itemsCount(row), 5);
        const QList<int> before = m_model->movieIds(OrvSDPVodModule::TopCategoryID);
        m_model->setSelectedCategoryId(selected ? OrvSDPVodModule::TopCategoryID : QStringLiteral("3"));
        QSignalSpy layouts(m_model.get(), &CategorizedMoviesModel::layoutChanged);
        QSignalSpy counts(m_model.get(), &CategorizedMoviesModel::itemsCountChanged);
        QSignalSpy requeried(m_model.get(), &CategorizedMoviesModel::itemsInSelectedCategoryUpdated);
        QSignalSpy rotated(m_model->topMovieSorter(), &Orv::TopMovieSorter::rotated);
        Orv::TopMovieSorter::setConfiguration(Sdp::Vod::TopRatedMoviesConfiguration(places, 600000));
        m_model->topMovieSorter()->rotate();
        // The ratings tie from the third place on.
        QCOMPARE(rotated.count(), 1);
        QCOMPARE(layouts.count(), 0);
        QCOMPARE(m_model->itemsCount(row), places);
        QCOMPARE(counts.count(), places == 5 ? 0 : 1);
        if (!counts.isEmpty())
            QCOMPARE(counts.first().first().toInt(), row);
        QCOMPARE(requeried.count(), selected ? 1 : 0);
        const QList<int> after = idsOf(m_model->topMovieSorter()->movies());
        QCOMPARE(m_model->movieIds(OrvSDPVodModule::TopCategoryID), after);
        QCOMPARE(after.mid(0, 2), before.mid(0, 2));
        if (selected)
            QCOMPARE(idsOf(m_model->itemsInSelectedCategory()), after);
    }

    // The top ten is left alone while not shown.
    void hiddenTopTenIgnoresRotation()
    {
        m_model->setFixedCategories(fixedCategories({"ALL"}), {});
        m_model->setSelectedCategoryId(OrvSDPVodModule::TopCategoryID);
        QSignalSpy counts(m_model.get(), &CategorizedMoviesModel::itemsCountChanged);
        QSignalSpy requeried(m_model.get(), &CategorizedMoviesModel::itemsInSelectedCategoryUpdated);
        Orv::TopMovieSorter::setConfiguration(Sdp::Vod::TopRatedMoviesConfiguration(6, 600000));
        m_model->topMovieSorter()->rotate();
        QCOMPARE(counts.count(), 0);
        QCOMPARE(requeried.count(), 0);
        QVERIFY(m_model->itemsInSelectedCategory().isEmpty());
    }

    // A model leaves the event bus when it goes; the adult screen's model
    // reads the adult top ten.
    void lifetime()
    {
        vesk::DomainEventBus *bus = vesk::DomainEventBus::instance();
        const int subscribed = bus->subscribersCount();
        Orv::MovieFilter adult = CategorizedCatalogueRig::ordinaryFilter();
        adult.erotic = 1;
        auto model = std::make_unique<CategorizedMoviesModel>(catalog(), m_catalogue->rig.factory.engine, adult);
        QCOMPARE(bus->subscribersCount(), subscribed + 1);
        QCOMPARE(model->topMovieSorter(), catalog()->adultTopMovieSorter());
        QCOMPARE(m_model->topMovieSorter(), catalog()->topMovieSorter());
        model->setFixedCategories(fixedCategories({"ALL", "HOLD?"}), {});
        for (const OrvDataStorageItem &movie : model->movies(OrvSDPVodModule::AllCategoryID))
            QVERIFY(movie.valueAsBool("isErotic", false));
        model.reset();
        QCOMPARE(bus->subscribersCount(), subscribed);
        bookmark(1004);
        QCOMPARE(m_model->categoriesCount(), 0);
    }
};

QTEST_MAIN(tst_CategorizedMoviesModel)
#include "tst_categorizedmoviesmodel.moc"
