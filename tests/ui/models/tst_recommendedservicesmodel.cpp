// The services recommended on subscribing to, or leaving, a service of a
// service controller double: rows, roles, the continue row, and the
// services handed back.

#include "models/recommendedservicesmodel.h"

#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/typed/sdpservice.h"
#include "toolkit/orvuihelpers.h"

#include "servicedoubles.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

// A service record whose schema knows the recommendation lists.
OrvDataStorageItem recommendingService(OrvWhiteListDataSchema *schema, int id, const QString &name, const QList<int> &on,
                                       const QList<int> &off, bool mandatory = false)
{
    OrvDataStorageItem record(schema);
    record.insert("id", id);
    record.insert("name", name);
    record.insert("type", QStringLiteral("VODABONEMENT"));
    record.insert("plType", QStringLiteral("subscribe"));
    record.insert("duration", 604800);
    if (mandatory)
        record.insert("mandatory", true);
    if (!on.isEmpty())
        record.insertNoSqueeze("recommendOn", on);
    if (!off.isEmpty())
        record.insertNoSqueeze("recommendOff", off);
    return record;
}

QStringList column(const QAbstractItemModel &model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.index(row, 0).data(role).toString();
    return values;
}

} // namespace

class tst_RecommendedServicesModel : public QObject
{
    Q_OBJECT

    // Reference counted by the service records made with it.
    OrvWhiteListDataSchema *schema = nullptr;
    TestServiceControl services;

private Q_SLOTS:
    void initTestCase()
    {
        schema = new OrvWhiteListDataSchema(
            {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("type"), QStringLiteral("plType"),
             QStringLiteral("duration"), QStringLiteral("mandatory"), QStringLiteral("recommendOn/id : intvector"),
             QStringLiteral("recommendOff/id : intvector")});
        services.all.insert(QStringLiteral("VODABONEMENT"),
                            {recommendingService(schema, 5, QStringLiteral("Кино & сериалы"), {7, 8, 9, 404}, {8}),
                             recommendingService(schema, 7, QStringLiteral("Amediateka Premium HD"), {}, {}),
                             recommendingService(schema, 8, QStringLiteral("Детский"), {}, {}),
                             // Active already: never recommended.
                             recommendingService(schema, 9, QStringLiteral("Базовый"), {}, {}, true),
                             recommendingService(schema, 10, QStringLiteral("Alone"), {}, {})});
        services.prices.insert(OrvId(7), 29900);
        services.prices.insert(OrvId(8), 9900);
        services.promotedNames.insert(OrvId(8), QStringLiteral("Детский -50%"));
        Orv::SdpService::setController(&services);
    }
    void cleanupTestCase() { Orv::SdpService::setController(nullptr); }

    void rowsByMode_data()
    {
        QTest::addColumn<int>("serviceId");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("subscribing: recommended, then continue")
            << 5 << 0 << QStringList{"7", "8", "5"}
            << QStringList{"Amediateka Premium HD", "Детский -50%", "CONTINUE_SUBSCRIPTION_Кино & сериалы"};
        QTest::newRow("leaving: no continue row") << 5 << 1 << QStringList{"8"} << QStringList{"Детский -50%"};
        QTest::newRow("nothing recommended, subscribing")
            << 10 << 0 << QStringList{"10"} << QStringList{"CONTINUE_SUBSCRIPTION_Alone"};
        QTest::newRow("nothing recommended, leaving") << 10 << 1 << QStringList{} << QStringList{};
        QTest::newRow("unknown service") << 404 << 0 << QStringList{} << QStringList{};
    }
    void rowsByMode()
    {
        QFETCH(int, serviceId);
        QFETCH(int, mode);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, names);
        Zu::RecommendedServicesModel model(&services);
        QAbstractItemModelTester tester(&model);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setService(serviceId, QStringLiteral("199 рублей в неделю"), Zu::RecommendedServicesModel::Mode(mode));
        QCOMPARE(reset.size(), 1);
        QCOMPARE(column(model, 32), ids);
        QCOMPARE(column(model, Qt::DisplayRole), names);
        for (int row = 0; row < model.rowCount(); ++row)
            QCOMPARE(model.service(model.index(row, 0)).id(), ids.at(row).toInt());
    }

    void priceTexts()
    {
        Zu::RecommendedServicesModel model(&services);
        model.setService(5, QStringLiteral("199 рублей в неделю"), Zu::RecommendedServicesModel::Subscription);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.index(0, 0).data(36).toString(), servicePriceDurationText(29900, 604800, false));
        QCOMPARE(model.index(1, 0).data(36).toString(), servicePriceDurationText(9900, 604800, false));
        // The continue row keeps the caller's text.
        QCOMPARE(model.index(2, 0).data(36).toString(), QStringLiteral("199 рублей в неделю"));
        QVERIFY(!model.service(QModelIndex()).isValid());
        // A new service replaces the rows.
        model.setService(10, QString(), Zu::RecommendedServicesModel::Unsubscription);
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_MAIN(tst_RecommendedServicesModel)
#include "tst_recommendedservicesmodel.moc"
