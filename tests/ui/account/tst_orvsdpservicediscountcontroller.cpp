#include "account/orvsdpservicediscountcontroller.h"
#include "servicedoubles.h"

#include <QtTest/QSignalSpy>
#include <QTest>

namespace {
OrvDataStorageItem discount(int id, int package, int price)
{
    OrvDataStorageItem record;
    record.insert("id", id);
    record.insert("packageId", package);
    record.insert("type", QStringLiteral("DISCOUNTPACKAGE"));
    if (price >= 0)
        record.insert("price", price);
    return record;
}

QList<OrvId> idsOf(const QSignalSpy &spy, int index)
{
    return spy.at(index).at(0).value<QList<OrvId>>();
}
} // namespace

class tst_OrvSDPServiceDiscountController : public QObject
{
    Q_OBJECT

    TestServiceControl services;

    void setDiscounts(const QList<OrvDataStorageItem> &discounts)
    {
        services.all.insert(QStringLiteral("DISCOUNTPACKAGE"), discounts);
    }

private Q_SLOTS:
    void init()
    {
        services.all.clear();
        services.activeIds.clear();
    }

    void reportsOnceEachChange_data()
    {
        QTest::addColumn<bool>("packageActive");
        QTest::addColumn<QList<OrvId>>("newDiscounts");
        QTest::newRow("package not on the account") << false << QList<OrvId>{OrvId(10)};
        QTest::newRow("package on the account") << true << QList<OrvId>();
    }
    void reportsOnceEachChange()
    {
        QFETCH(bool, packageActive);
        QFETCH(QList<OrvId>, newDiscounts);
        OrvSDPServiceDiscountController discounts(&services);
        setDiscounts({discount(40, 10, 500)});
        discounts.invalidateDiscountState();
        QVERIFY(discounts.changedPackages().isEmpty());
        QVERIFY(discounts.serviceHasAvailableDiscount(OrvId(10)));
        QVERIFY(!discounts.serviceHasActiveDiscount(OrvId(10)));

        services.activeIds = {OrvId(40)};
        if (packageActive)
            services.activeIds.insert(OrvId(10));
        discounts.invalidateDiscountState();
        QCOMPARE(discounts.changedPackages(), QList<OrvId>{OrvId(10)});
        QSignalSpy updated(&services, &OrvSdpServiceControl::discountInfoUpdatedForServices);
        QSignalSpy fresh(&services, &OrvSdpServiceControl::newDiscountAvaliableForServices);
        discounts.postUpdatedEventsIfNessesary();
        QCOMPARE(updated.size(), 1);
        QCOMPARE(idsOf(updated, 0), QList<OrvId>{OrvId(10)});
        QCOMPARE(fresh.size(), newDiscounts.isEmpty() ? 0 : 1);
        if (!newDiscounts.isEmpty())
            QCOMPARE(idsOf(fresh, 0), newDiscounts);
        discounts.postUpdatedEventsIfNessesary();
        QCOMPARE(updated.size(), 1);
        QCOMPARE(fresh.size(), newDiscounts.isEmpty() ? 0 : 1);

        QVERIFY(discounts.serviceHasActiveDiscount(OrvId(10)));
        QCOMPARE(discounts.discountedPriceForServiceId(OrvId(10)), 500);
        QCOMPARE(discounts.activeDiscountIdForService(OrvId(10)), QStringLiteral("40"));
        // The discount ends: one more change, and the price is the list's.
        services.activeIds.remove(OrvId(40));
        QVERIFY(!discounts.serviceHasActiveDiscount(OrvId(10)));
        QCOMPARE(discounts.changedPackages(), QList<OrvId>{OrvId(10)});
        QCOMPARE(discounts.discountedPriceForServiceId(OrvId(10)), -1);
    }

    void answersWithoutDiscounts()
    {
        OrvSDPServiceDiscountController discounts(&services);
        discounts.invalidateDiscountState();
        QCOMPARE(discounts.availableDiscountIdForService(OrvId(10)), QStringLiteral("0"));
        QCOMPARE(discounts.activeDiscountIdForService(OrvId(10)), QString());
        QVERIFY(!discounts.serviceHasAvailableDiscount(OrvId(10)));
        QCOMPARE(discounts.discountedPriceForServiceId(OrvId(10)), -1);
    }

    void unpricedOrDoubleDiscounts()
    {
        OrvSDPServiceDiscountController discounts(&services);
        setDiscounts({discount(40, 10, -1), discount(41, 11, 300), discount(42, 11, 200)});
        services.activeIds = {OrvId(40), OrvId(41), OrvId(42)};
        discounts.invalidateDiscountState();
        QVERIFY(discounts.serviceHasActiveDiscount(OrvId(10)));
        QCOMPARE(discounts.discountedPriceForServiceId(OrvId(10)), -1);
        // Two active discounts for one package: neither applies.
        QVERIFY(!discounts.serviceHasActiveDiscount(OrvId(11)));
        QCOMPARE(discounts.discountedPriceForServiceId(OrvId(11)), -1);
    }
};

QTEST_GUILESS_MAIN(tst_OrvSDPServiceDiscountController)
#include "tst_orvsdpservicediscountcontroller.moc"
