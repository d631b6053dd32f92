// All films and the genres of the catalogue follow the same access level:
// the current profile's maximum (age 12 in the rig), so a film above it is
// in neither.
#include "categorizedcataloguerig.h"

#include "account/orvuserprofileengine.h"
#include "vodscreens/categorizedmoviesmodel.h"

#include <QtTest/QTest>

#include <algorithm>
#include <set>

using Zu::Vod::Presentation::CategorizedMoviesModel;

namespace {

std::set<int> idSet(const QList<OrvDataStorageItem> &rows)
{
    std::set<int> ids;
    for (int id : Zu::Vod::Presentation::selectIds(rows))
        ids.insert(id);
    return ids;
}

const int AdultsOnlyMovie = 1000;

} // namespace

class tst_CategorizedMoviesProfileLevel : public QObject
{
    Q_OBJECT

    std::unique_ptr<CategorizedCatalogueRig> m_catalogue;

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<OrvDeltaInfo>("OrvDeltaInfo");
        m_catalogue = std::make_unique<CategorizedCatalogueRig>();
        QVERIFY(m_catalogue->start());
    }
    void cleanupTestCase() { m_catalogue.reset(); }

    void allAgreesWithGenres_data()
    {
        QTest::addColumn<int>("erotic");
        QTest::newRow("ordinary films") << 0;
        QTest::newRow("any films") << 2;
    }
    void allAgreesWithGenres()
    {
        QFETCH(int, erotic);
        Orv::MovieFilter filter = CategorizedCatalogueRig::ordinaryFilter();
        filter.erotic = erotic;
        CategorizedMoviesModel model(m_catalogue->catalog.get(), m_catalogue->rig.factory.engine, filter);
        OrvFixedCategory::Builder all;
        model.setFixedCategories({all.id(OrvSDPVodModule::AllCategoryID).name(QStringLiteral("Все фильмы")).build()}, {});

        const std::set<int> allFilms = idSet(model.movies(OrvSDPVodModule::AllCategoryID));
        std::set<int> genreFilms;
        for (int row = 0; row < model.categoriesCount(); ++row) {
            const QString id = model.categoryId(row);
            if (id == OrvSDPVodModule::AllCategoryID)
                continue;
            const std::set<int> films = idSet(model.movies(id));
            genreFilms.insert(films.begin(), films.end());
        }
        QVERIFY(allFilms.size() > 10);
        QVERIFY(!allFilms.count(AdultsOnlyMovie));
        QCOMPARE(model.itemsCount(model.indexOfCategory(OrvSDPVodModule::AllCategoryID)), int(allFilms.size()));
        // Every film of a genre shown is among all films (films without a
        // genre are there too).
        QVERIFY(std::includes(allFilms.begin(), allFilms.end(), genreFilms.begin(), genreFilms.end()));
        // All films are the catalogue's films the profile's level lets
        // through, no more and no fewer.
        OrvUserProfileEngine *engine = m_catalogue->rig.factory.engine;
        filter.categoryId = OrvSDPVodModule::AllCategoryID;
        std::set<int> withinLevel;
        for (const OrvDataStorageItem &movie : m_catalogue->rig.module->movies(filter)) {
            if (engine->accessLevelSortOrder(movie.valueAsString("al")) <= engine->maxAccessLevelOrderOfCurrentProfile())
                withinLevel.insert(movie.valueAsInt("id"));
        }
        QCOMPARE(allFilms, withinLevel);
    }

    // Without a limit of the caller's, all films are not cut by the
    // profile: the film above its level is listed.
    void allWithoutLimitKeepsEveryFilm()
    {
        Orv::MovieFilter filter = CategorizedCatalogueRig::ordinaryFilter();
        filter.categoryId = OrvSDPVodModule::AllCategoryID;
        QVERIFY(idSet(m_catalogue->rig.module->movies(filter)).count(AdultsOnlyMovie));
    }
};

QTEST_GUILESS_MAIN(tst_CategorizedMoviesProfileLevel)

#include "tst_categorizedmoviesprofilelevel.moc"
