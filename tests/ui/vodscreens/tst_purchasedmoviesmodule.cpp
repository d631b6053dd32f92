// "PurchasedMovies" as the program builds it over the simulator's
// catalogue: a movie rented over the simulator listed under the rentals,
// the empty category's own text, another category closing an open card,
// a card whose movie leaves the list or whose rental expires, and
// purchases that list nothing new.

#include "vodbrowserig.h"

#include "platform/typed/sdppurchaserecords.h"
#include "vod/sdpbookmarkedmovies.h"
#include "vodscreens/purchasedcategoriesbindingmodel.h"
#include "vodscreens/purchasedcategorizedmoviesmodel.h"
#include "vodscreens/purchasedmoviesmodule.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include <QtCore/QTranslator>
#include <QtTest/QSignalSpy>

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

    // A new language names the open category again in the screen's header.
    void headerFollowsTheLanguage()
    {
        struct Russian : QTranslator
        {
            bool isEmpty() const override { return false; }
            QString translate(const char *context, const char *id, const char *, int) const override
            {
                return qstrcmp(context, "Zu::Vod::Presentation::PurchasedCategorizedMoviesModel") == 0
                               && qstrcmp(id, "RENTED_MOVIES") == 0
                           ? QStringLiteral("Аренда")
                           : QString();
            }
        } russian;
        PurchasedMoviesModule *module = screen();
        QVERIFY(module);
        QVERIFY(rig->modules()->activateModule(QStringLiteral("PurchasedMovies")));
        QVERIFY(enterCategory(*rig, module, rentedId()));
        OrvZuHeaderWidget *header = module->window()->headerWidget();
        QCOMPARE(header->headerText(), QStringLiteral("RENTED_MOVIES"));
        QVERIFY(QCoreApplication::installTranslator(&russian));
        QEvent retranslate{QEvent::Type(OrvApplicationModule::RetranslateEvent)};
        QCoreApplication::sendEvent(module, &retranslate);
        const QString translated = header->headerText();
        QCoreApplication::removeTranslator(&russian);
        QCoreApplication::sendEvent(module, &retranslate);
        QCOMPARE(translated, QStringLiteral("Аренда"));
        QCOMPARE(header->headerText(), QStringLiteral("RENTED_MOVIES"));
        QCOMPARE(module->currentCategoryId().toString(), rentedId());
    }

    // A rental that expires while its card is open: the platform no longer
    // lists it when the records reload, the card closes and the movie
    // leaves the rentals, now empty.
    // A link to an empty category shows it with the focus in the column,
    // as entering it by the keys does.
    void linkToAnEmptyCategoryKeepsTheColumn()
    {
        PurchasedMoviesModule *module = screen();
        QVERIFY(module);
        QVERIFY(rig->modules()->activateModule(QStringLiteral("PurchasedMovies")));
        const QString queue = QString::number(int(Model::WatchQueue));
        module->passInstructions(QStringLiteral("OpenGenre?vodGenreId=") + queue);
        QCOMPARE(module->window()->currentCategoryIndex().data(Zu::BaseMovieModule::CategoryIdRole).toString(), queue);
        QVERIFY(shownIds(module).isEmpty());
        QVERIFY(module->window()->isInfoTextVisible());
        QCOMPARE(state(module), int(Zu::BaseMovieModule::CategoryState));
    }

    void cardOfAnExpiredRentalCloses()
    {
        PurchasedMoviesModule *module = screen();
        if (!rig->vod.module->isMovieInPurchasedList(rig->vod.module->movie(OrvId(kRentedMovie))))
            QVERIFY(rig->vod.module->purchaseMovie(kRentedMovie, 7001));
        QVERIFY(rig->modules()->activateModule(QStringLiteral("PurchasedMovies")));
        QVERIFY(enterCategory(*rig, module, rentedId()));
        QTRY_COMPARE(shownIds(module), QList<int>{kRentedMovie});
        QCOMPARE(state(module), int(Zu::BaseMovieModule::ContentState));
        rig->press(Qt::Key_Return);
        QCOMPARE(state(module), int(Zu::BaseMovieModule::DetailsState));

        rig->vod.routes.purchases.clear();
        Sdp::PurchaseRecords *records = rig->vod.module->purchaseRecords();
        QSignalSpy reloaded(records, &Sdp::PurchaseRecords::reloaded);
        records->reload();
        QTRY_VERIFY_WITH_TIMEOUT(!reloaded.isEmpty(), 20000);
        QTRY_VERIFY(shownIds(module).isEmpty());
        // Nothing left in the rentals: the focus goes back to the column.
        QTRY_COMPARE(state(module), int(Zu::BaseMovieModule::CategoryState));
        QTRY_VERIFY(inColumn(module));
        QVERIFY(!rig->vod.module->isMovieInPurchasedList(rig->vod.module->movie(OrvId(kRentedMovie))));
        QTRY_VERIFY(module->window()->isInfoTextVisible());
    }

    // A purchase the platform refused, or whose answer never settled,
    // lists nothing new, also once the records have been reloaded.
    void unsettledPurchaseListsNothing_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("code");
        QTest::newRow("refused, code 11") << int(SdpSimulator::NoFault) << 11;
        QTest::newRow("http 500") << int(SdpSimulator::HttpError) << 0;
        QTest::newRow("malformed answer") << int(SdpSimulator::MalformedXml) << 0;
    }

    void unsettledPurchaseListsNothing()
    {
        QFETCH(int, fault);
        QFETCH(int, code);
        const QString service = QStringLiteral("VideoMovie/purchase_no_content");
        PurchasedMoviesModule *module = screen();
        QVERIFY(rig->modules()->activateModule(QStringLiteral("PurchasedMovies")));
        QVERIFY(enterCategory(*rig, module, rentedId()));
        const QList<int> before = shownIds(module);
        QVERIFY(!before.contains(kOtherMovie));
        Sdp::PurchaseRecords *records = rig->vod.module->purchaseRecords();
        QSignalSpy reloaded(records, &Sdp::PurchaseRecords::reloaded);
        if (code != 0)
            rig->vod.routes.purchaseCodes.insert(service, code);
        if (fault != SdpSimulator::NoFault)
            rig->vod.sim.setFault(service, SdpSimulator::Fault(fault));
        const bool bought = rig->vod.module->purchaseMovie(kOtherMovie, 7001);
        rig->vod.routes.purchaseCodes.remove(service);
        rig->vod.sim.clearFault(service);
        QVERIFY(!bought);
        // Without an answer the records are asked again.
        if (fault != SdpSimulator::NoFault)
            QTRY_VERIFY_WITH_TIMEOUT(!reloaded.isEmpty(), 20000);
        QCoreApplication::processEvents();
        QCOMPARE(shownIds(module), before);
        QVERIFY(!rig->vod.module->isMovieInPurchasedList(rig->vod.module->movie(OrvId(kOtherMovie))));
        const int row = categoryIds(module).indexOf(rentedId());
        QCOMPARE(module->categoriesModel()->index(row, 0).data(Zu::Vod::Presentation::PurchasedCategoriesBindingModel::CountRole).toInt(),
                 int(before.size()));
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
