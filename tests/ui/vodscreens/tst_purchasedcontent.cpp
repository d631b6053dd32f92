// The purchased content as the personal section reads it, over the
// simulator's catalogue: its categories with their texts and flags, the
// movies of the selected one after a rental, the serials of the serial
// category, and its signals by category id.

#include "categorizedcataloguerig.h"

#include "vodscreens/purchasedcategorizedmoviesmodel.h"
#include "vodscreens/purchasedcontent.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using Model = Zu::Vod::Presentation::PurchasedCategorizedMoviesModel;
using Zu::Vod::Presentation::PurchasedContent;

namespace {

const int kRentableMovie = 1001;

} // namespace

class tst_PurchasedContent : public QObject
{
    Q_OBJECT

    std::unique_ptr<CategorizedCatalogueRig> catalogue;

private Q_SLOTS:
    void initTestCase()
    {
        catalogue = std::make_unique<CategorizedCatalogueRig>();
        QVERIFY(catalogue->start());
    }

    void cleanupTestCase() { catalogue.reset(); }

    void categoriesAndRental()
    {
        PurchasedContent content(catalogue->catalog.get());
        QSignalSpy layouts(&content, &Zu::PurchasedContentAccess::layoutChanged);
        QSignalSpy counts(&content, &Zu::PurchasedContentAccess::contentCountInCategoryChanged);
        QVERIFY(content.categories().isEmpty());
        content.setActive(true);
        QCOMPARE(layouts.size(), 1);
        const QList<Zu::PurchasedContentAccess::Category> categories = content.categories();
        QVERIFY(categories.size() >= 4);
        for (const Zu::PurchasedContentAccess::Category &category : categories) {
            QVERIFY(!category.name.isEmpty());
            QCOMPARE(category.serials, category.id == Model::Serials || category.id == Model::PreorderedSeasons);
            QVERIFY(!category.subcategory);
        }
        const auto rented = std::find_if(categories.cbegin(), categories.cend(),
                                         [](const Zu::PurchasedContentAccess::Category &c) { return c.id == Model::Rented; });
        QVERIFY(rented != categories.cend());
        QCOMPARE(rented->emptyText, QStringLiteral("NO_RENTED_MOVIES_TEXT"));
        QCOMPARE(rented->contentCount, 0);

        content.setSelectedCategory(Model::Rented);
        QCOMPARE(content.selectedCategory(), int(Model::Rented));
        QAbstractItemModel *movies = content.contentModel();
        QVERIFY(movies);
        QCOMPARE(movies->rowCount(), 0);
        QVERIFY(catalogue->rig.module->purchaseMovie(kRentableMovie, 7001));
        QTRY_COMPARE(movies->rowCount(), 1);
        QCOMPARE(movies->index(0, 0).data(32).toInt(), kRentableMovie);
        QVERIFY(counts.size() >= 1);
        QCOMPARE(counts.first().first().toInt(), int(Model::Rented));
        QVERIFY(content.serialIds().isEmpty());
        // The serial category gives serials only.
        content.setSelectedCategory(Model::Serials);
        for (int id : content.serialIds())
            QVERIFY(catalogue->rig.routes.serials.contains(id));
        // Nothing bought for ever goes in ten days.
        QVERIFY(content.moviesToBeDeleted().isEmpty());
        content.setActive(false);
    }
};

QTEST_MAIN(tst_PurchasedContent)
#include "tst_purchasedcontent.moc"
