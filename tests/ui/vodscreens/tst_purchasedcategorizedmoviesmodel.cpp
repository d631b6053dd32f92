// The purchased categories over the simulator's catalogue: their order by
// account, subscriptions and preorders; the reactions to purchase, bookmark
// and preorder events, active and inactive; a rental through the simulator;
// rows asked after a rebuild; the column keeping its row on the category id.

#include "categorizedcataloguerig.h"

#include "infrastructure/loaders/veskdomaineventbus.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/sdppurchasemoduleevent.h"
#include "vod/orvsdpvodmoduleevent.h"
#include "vod/sdpbookmarkedmovies.h"
#include "vodscreens/purchasedcategoriesbindingmodel.h"
#include "vodscreens/purchasedcategorizedmoviesmodel.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using Zu::Vod::Presentation::PurchasedCategoriesBindingModel;
using Zu::Vod::Presentation::PurchasedCategorizedMoviesModel;
using Model = Zu::Vod::Presentation::PurchasedCategorizedMoviesModel;

namespace {

// A plain movie of package 1 with a rent price list 7001.
const int kRentableMovie = 1001;
const int kSubscription = 900;

QList<int> categoryIds(const PurchasedCategorizedMoviesModel &model)
{
    QList<int> ids;
    for (int row = 0; row < model.categoryCount(); ++row)
        ids << model.categoryAt(row).id;
    return ids;
}

QList<int> contentIds(const QList<OrvDataStorageItem> &items)
{
    QList<int> ids;
    for (const OrvDataStorageItem &item : items)
        ids << item.valueAsInt("id", 0);
    return ids;
}

} // namespace

class tst_PurchasedCategorizedMoviesModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<CategorizedCatalogueRig> catalogue;

    TestServiceControl *services() const { return catalogue->rig.factory.services; }
    void setSubscription(bool listed)
    {
        const QString type = QStringLiteral("VODABONEMENT");
        services()->all[type].clear();
        services()->active[type].clear();
        services()->activeIds.remove(OrvId(kSubscription));
        if (!listed)
            return;
        OrvDataStorageItem item;
        item.insert("id", kSubscription);
        item.insert("type", type);
        item.insert("packageId", 1);
        item.insert("name", QStringLiteral("Кино без границ"));
        item.insert("subscribeMode", 1);
        item.insert("unlimited", true);
        services()->all[type] << item;
        services()->active[type] << item;
        services()->activeIds.insert(OrvId(kSubscription));
    }

private Q_SLOTS:
    void initTestCase()
    {
        catalogue = std::make_unique<CategorizedCatalogueRig>();
        QVERIFY(catalogue->start());
    }

    void cleanupTestCase() { catalogue.reset(); }

    void cleanup()
    {
        catalogue->rig.client->account().accountType.clear();
        catalogue->catalog->setForceHideSubscriptions(false);
        setSubscription(false);
    }

    // Preorders first when there are any, bought movies unless a hotel,
    // the subscriptions with one row per subscription holding something.
    void categoryOrder_data()
    {
        QTest::addColumn<bool>("hotel");
        QTest::addColumn<bool>("subscriptionListed");
        QTest::addColumn<bool>("hideSubscriptions");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("ordinary") << false << false << true << QList<int>{-1, -2, -3, -4};
        QTest::newRow("hotel") << true << false << true << QList<int>{-2, -3, -4};
        QTest::newRow("subscriptions, none taken") << false << false << false << QList<int>{-1, -2, -3, -4, -5};
        QTest::newRow("one subscription") << false << true << false << QList<int>{-1, -2, -3, -4, -5, 1};
    }

    void categoryOrder()
    {
        QFETCH(bool, hotel);
        QFETCH(bool, subscriptionListed);
        QFETCH(bool, hideSubscriptions);
        QFETCH(QList<int>, expected);
        if (hotel)
            catalogue->rig.client->account().accountType = QLatin1String(OrvSDPAccount::ACCOUNT_TYPE_HOTEL);
        setSubscription(subscriptionListed);
        catalogue->catalog->setForceHideSubscriptions(hideSubscriptions);
        if (!hideSubscriptions && !hotel && !catalogue->catalog->isSubscriptionsAvailable())
            QSKIP("the box offers no subscriptions");
        PurchasedCategorizedMoviesModel model(catalogue->catalog.get());
        QSignalSpy layouts(&model, &PurchasedCategorizedMoviesModel::layoutChanged);
        QCOMPARE(model.categoryCount(), 0);
        model.activate();
        QCOMPARE(layouts.size(), 1);
        QCOMPARE(categoryIds(model), expected);
        // Empty fixed categories stay, with their text.
        const Zu::Vod::Presentation::Category rented = model.categoryAt(model.indexOfCategory(Model::Rented));
        QVERIFY(rented.content.isEmpty());
        QCOMPARE(rented.name, QStringLiteral("RENTED_MOVIES"));
        QCOMPARE(rented.infoText, QStringLiteral("NO_RENTED_MOVIES_TEXT"));
        QVERIFY(model.categoryAt(model.indexOfCategory(Model::Serials)).containsSerials);
        if (subscriptionListed) {
            const Zu::Vod::Presentation::Category own = model.categoryAt(expected.size() - 1);
            QVERIFY(own.subcategory);
            QCOMPARE(own.name, QStringLiteral("Кино без границ"));
            QVERIFY(own.containsSerials);
            QVERIFY(contentIds(own.content).contains(kRentableMovie));
        }
        // A second activation with nothing changed rebuilds nothing.
        model.deactivate();
        model.activate();
        QCOMPARE(layouts.size(), 1);
    }

    // Which categories an event refreshes in place, and which rebuild the
    // list: only while active; inactive, a rebuild empties the contents
    // until the next activation.
    void events_data()
    {
        QTest::addColumn<int>("classId");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("boughtForEver");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("reloaded");
        QTest::addColumn<bool>("rebuilt");
        const int vod = OrvSDPModuleEvent::VodModuleEvent;
        const int purchase = Sdp::PurchaseModuleEvent::ClassId;
        QTest::newRow("bookmark added") << vod << 1 << false << true << int(Model::WatchQueue) << true << false;
        QTest::newRow("bookmark removed, inactive") << vod << 2 << false << false << int(Model::WatchQueue) << true << false;
        QTest::newRow("rent: rented") << vod << 3 << false << true << int(Model::Rented) << true << false;
        QTest::newRow("rent: serials") << vod << 3 << false << true << int(Model::Serials) << true << false;
        QTest::newRow("rent: not bought") << vod << 3 << false << true << int(Model::EstPurchased) << false << false;
        QTest::newRow("forever: bought") << vod << 3 << true << true << int(Model::EstPurchased) << true << false;
        QTest::newRow("forever: not rented") << vod << 3 << true << false << int(Model::Rented) << false << false;
        QTest::newRow("season") << vod << 4 << false << true << int(Model::Serials) << true << false;
        QTest::newRow("purchases refreshed") << vod << 11 << false << true << int(Model::Rented) << false << true;
        QTest::newRow("purchases refreshed, inactive") << vod << 11 << false << false << int(Model::Rented) << false << false;
        QTest::newRow("preordered") << purchase << 0 << false << true << int(Model::Rented) << false << true;
        QTest::newRow("preorder cancelled, inactive") << purchase << 1 << false << false << int(Model::Rented) << false << false;
        QTest::newRow("other vod event") << vod << 5 << false << true << int(Model::Rented) << false << false;
    }

    void events()
    {
        QFETCH(int, classId);
        QFETCH(int, type);
        QFETCH(bool, boughtForEver);
        QFETCH(bool, active);
        QFETCH(int, selected);
        QFETCH(bool, reloaded);
        QFETCH(bool, rebuilt);
        PurchasedCategorizedMoviesModel model(catalogue->catalog.get());
        model.activate();
        model.setSelectedCategoryId(selected);
        if (!active)
            model.deactivate();
        QSignalSpy reloads(&model, &PurchasedCategorizedMoviesModel::contentInSelectedCategoryReloaded);
        QSignalSpy rows(&model, &Zu::VodRowsSource::rowsReloaded);
        QSignalSpy layouts(&model, &PurchasedCategorizedMoviesModel::layoutChanged);
        std::unique_ptr<vesk::DomainEvent> event;
        if (classId == Sdp::PurchaseModuleEvent::ClassId) {
            event = std::make_unique<Sdp::PurchaseModuleEvent>(Sdp::PurchaseModuleEvent::Type(type), kRentableMovie,
                                                               Sdp::ContentMovie);
        } else {
            auto vodEvent = std::make_unique<OrvSDPVodModuleEvent>(type);
            vodEvent->addData(QStringLiteral("id"), kRentableMovie);
            vodEvent->addData(QStringLiteral("isForever"), boughtForEver);
            event = std::move(vodEvent);
        }
        vesk::DomainEventBus::instance()->deliverEvent(event.get());
        QCOMPARE(reloads.size(), reloaded ? 1 : 0);
        QCOMPARE(rows.size(), reloads.size());
        QCOMPARE(layouts.size(), rebuilt ? 1 : 0);
        QCOMPARE(model.selectedCategoryId(), selected);
        if (!active && (type == 11 || classId == Sdp::PurchaseModuleEvent::ClassId)) {
            // Marked: the next activation rebuilds.
            model.activate();
            QCOMPARE(layouts.size(), 1);
        }
    }

    // A movie rented over the simulator is listed under the rentals, a
    // refused purchase nowhere; the column's counter follows.
    void rentalThroughTheSimulator()
    {
        PurchasedCategorizedMoviesModel model(catalogue->catalog.get());
        PurchasedCategoriesBindingModel column(&model);
        QAbstractItemModelTester tester(&column, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.activate();
        model.setSelectedCategoryId(Model::Rented);
        QVERIFY(model.rows().isEmpty());
        QSignalSpy counters(&column, &QAbstractItemModel::dataChanged);
        QSignalSpy reloads(&model, &Zu::VodRowsSource::rowsReloaded);
        // A purchase the platform refuses lists nothing.
        catalogue->rig.routes.purchaseCodes.insert(QStringLiteral("VideoMovie/purchase_no_content"), 11);
        QVERIFY(!catalogue->rig.module->purchaseMovie(kRentableMovie, 7001));
        QVERIFY(model.rows().isEmpty());
        QVERIFY(reloads.isEmpty());
        catalogue->rig.routes.purchaseCodes.clear();
        QVERIFY(catalogue->rig.module->purchaseMovie(kRentableMovie, 7001));
        QCOMPARE(contentIds(model.rows()), QList<int>{kRentableMovie});
        QVERIFY(reloads.size() >= 1);
        const int row = model.indexOfCategory(Model::Rented);
        QCOMPARE(column.index(row, 0).data(PurchasedCategoriesBindingModel::CountRole).toInt(), 1);
        QVERIFY(!counters.isEmpty());
        QCOMPARE(column.index(row, 0).data(PurchasedCategoriesBindingModel::IdRole), QVariant(int(Model::Rented)));
        QCOMPARE(column.index(row, 0).data(PurchasedCategoriesBindingModel::SubcategoryRole).toBool(), false);
        // An id no category has selects nothing.
        model.setSelectedCategoryId(12345);
        QVERIFY(model.contentInSelectedCategory().isEmpty());
    }

    // Views ask rows of the layout before a rebuild: a row out of range
    // answers nothing instead of reading past the list.
    void rowsOutOfRange()
    {
        PurchasedCategorizedMoviesModel model(catalogue->catalog.get());
        PurchasedCategoriesBindingModel column(&model);
        model.activate();
        const int count = model.categoryCount();
        QVERIFY(count > 0);
        for (int row : {-1, count, count + 5}) {
            QCOMPARE(model.categoryAt(row).id, 0);
            QVERIFY(model.categoryAt(row).name.isEmpty());
        }
        QVERIFY(!column.index(0, 0).data(Qt::UserRole + 100).isValid());
        QCOMPARE(column.rowCount(column.index(0, 0)), 0);
    }

    // Categories appearing or going before the current one keep the view's
    // row on the same id.
    void columnKeepsItsCategory()
    {
        PurchasedCategorizedMoviesModel model(catalogue->catalog.get());
        PurchasedCategoriesBindingModel column(&model);
        QAbstractItemModelTester tester(&column, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.activate();
        const QPersistentModelIndex watch = column.index(model.indexOfCategory(Model::WatchQueue), 0);
        QCOMPARE(watch.row(), 2);
        catalogue->rig.client->account().accountType = QLatin1String(OrvSDPAccount::ACCOUNT_TYPE_HOTEL);
        model.updateLanguage();
        QVERIFY(watch.isValid());
        QCOMPARE(watch.row(), 1);
        QCOMPARE(watch.data(PurchasedCategoriesBindingModel::IdRole).toInt(), int(Model::WatchQueue));
    }

    // A bookmark lands in the watch queue through the bookmarks' own event.
    void bookmarkThroughTheCatalogue()
    {
        PurchasedCategorizedMoviesModel model(catalogue->catalog.get());
        model.activate();
        const OrvDataStorageItem movie = catalogue->rig.module->movie(OrvId(kRentableMovie));
        QVERIFY(catalogue->catalog->bookmarks()->add(movie));
        QCOMPARE(contentIds(model.categoryAt(model.indexOfCategory(Model::WatchQueue)).content), QList<int>{kRentableMovie});
        QVERIFY(catalogue->catalog->bookmarks()->remove(movie));
        QVERIFY(model.categoryAt(model.indexOfCategory(Model::WatchQueue)).content.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_PurchasedCategorizedMoviesModel)
#include "tst_purchasedcategorizedmoviesmodel.moc"
