// "PurchasedMovies" as the program builds it over the simulator's
// catalogue: a movie rented over the simulator listed under the rentals,
// the empty category's own text, another category closing an open card,
// and a card whose movie leaves the list.

#include "vodbrowserig.h"

#include "vod/sdpbookmarkedmovies.h"
#include "vodscreens/purchasedcategoriesbindingmodel.h"
#include "vodscreens/purchasedcategorizedmoviesmodel.h"
#include "vodscreens/purchasedmoviesmodule.h"

using Model = Zu::Vod::Presentation::PurchasedCategorizedMoviesModel;
using Zu::PurchasedMoviesModule;
using namespace VodBrowse;

namespace {

// Plain movies of package 1 with the rent price list 7001.
const int kRentedMovie = 1001;
const int kOtherMovie = 1002;

} // namespace

class tst_PurchasedMoviesModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<VodBrowseRig> rig;

    PurchasedMoviesModule *screen() const
    {
        return qobject_cast<PurchasedMoviesModule *>(rig->modules()->module(QStringLiteral("PurchasedMovies")));
    }
    QString rentedId() const { return QString::number(int(Model::Rented)); }

private Q_SLOTS:
    void initTestCase()
    {
        rig = std::make_unique<VodBrowseRig>();
        QVERIFY(rig->start(SdpVodRoutes::Shape(), [](SdpVodRoutes &routes) {
            for (int id : {kRentedMovie, kOtherMovie})
                routes.movies[id].fields.remove("eDate");
        }));
    }

    void init() { QVERIFY(rig->buildScreens({QStringLiteral("PurchasedMovies")})); }
    void cleanup() { rig->window.reset(); }
    void cleanupTestCase() { rig.reset(); }

    // The rentals are empty and say so; a movie rented over the simulator
    // appears there at once, and its card opens by OK.
    void rentedMovieAppears()
    {
        PurchasedMoviesModule *module = screen();
        QVERIFY(module);
        QVERIFY(rig->modules()->activateModule(QStringLiteral("PurchasedMovies")));
        QVERIFY(categoryIds(module).contains(rentedId()));
        QVERIFY(enterCategory(*rig, module, rentedId()));
        QVERIFY(shownIds(module).isEmpty());
        QVERIFY(module->window()->isInfoTextVisible());
        // An empty category keeps the focus in the column.
        QCOMPARE(state(module), int(Zu::BaseMovieModule::CategoryState));

        QVERIFY(rig->vod.module->purchaseMovie(kRentedMovie, 7001));
        QTRY_COMPARE(shownIds(module), QList<int>{kRentedMovie});
        QVERIFY(!module->window()->isInfoTextVisible());
        const int row = categoryIds(module).indexOf(rentedId());
        QCOMPARE(module->categoriesModel()->index(row, 0).data(Zu::Vod::Presentation::PurchasedCategoriesBindingModel::CountRole).toInt(), 1);
        rig->press(Qt::Key_Return);
        QCOMPARE(state(module), int(Zu::BaseMovieModule::ContentState));
        rig->press(Qt::Key_Return);
        QCOMPARE(state(module), int(Zu::BaseMovieModule::DetailsState));

        // Another category while the card is open: the card closes, the
        // focus goes back to the column.
        module->window()->setCurrentCategoryIndex(module->categoriesModel()->index(categoryIds(module).indexOf(QStringLiteral("-3")), 0));
        module->window()->selectCurrentCategory();
        QCOMPARE(module->currentCategoryId().toString(), QStringLiteral("-3"));
        QCOMPARE(state(module), int(Zu::BaseMovieModule::CategoryState));
        QTRY_VERIFY(inColumn(module));
        QVERIFY(module->window()->isInfoTextVisible());
    }

    // A card whose movie leaves the list (here the watch queue) closes;
    // the focus stays in the content, on what is left.
    void cardOfALeavingMovieCloses()
    {
        PurchasedMoviesModule *module = screen();
        Sdp::Vod::BookmarkedMovies *bookmarks = rig->catalog->bookmarks();
        const OrvDataStorageItem leaving = rig->vod.module->movie(OrvId(kOtherMovie));
        QVERIFY(bookmarks->add(rig->vod.module->movie(OrvId(kRentedMovie))));
        QVERIFY(bookmarks->add(leaving));
        QVERIFY(rig->modules()->activateModule(QStringLiteral("PurchasedMovies")));
        const QString watchQueue = QString::number(int(Model::WatchQueue));
        QVERIFY(enterCategory(*rig, module, watchQueue));
        QTRY_COMPARE(shownIds(module).size(), 2);
        QCOMPARE(state(module), int(Zu::BaseMovieModule::ContentState));
        const QAbstractItemModel *rows = module->window()->modelOfActiveView();
        for (int row = 0; row < rows->rowCount(); ++row) {
            if (rows->index(row, 0).data(Zu::BaseMovieModule::RowIdRole).toInt() == kOtherMovie)
                module->window()->setCurrentContentIndex(rows->index(row, 0));
        }
        rig->press(Qt::Key_Return);
        QCOMPARE(state(module), int(Zu::BaseMovieModule::DetailsState));

        QVERIFY(bookmarks->remove(leaving));
        QTRY_COMPARE(shownIds(module), QList<int>{kRentedMovie});
        QCOMPARE(state(module), int(Zu::BaseMovieModule::ContentState));
        QVERIFY(!inColumn(module));
        bookmarks->clear();
    }
};

QTEST_MAIN(tst_PurchasedMoviesModule)
#include "tst_purchasedmoviesmodule.moc"
