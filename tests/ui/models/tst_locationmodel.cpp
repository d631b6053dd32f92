// The branches and locations of Sdp::Locations loaded from the typed
// platform routes on the simulator: the two lists, their roles, resets on
// every load, the current location, and empty lists.

#include "models/locationmodel.h"

#include "platform/typed/sdplocations.h"
#include "platform/typed/sdpxmlmappings.h"

#include "typedplatformfixture.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

QStringList column(const QAbstractItemModel &model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << QString::fromUtf8(model.index(row, 0).data(role).toByteArray());
    return values;
}

} // namespace

class tst_LocationModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<TypedPlatformFixture> platform;
    std::unique_ptr<Sdp::Locations> locations;

private Q_SLOTS:
    void initTestCase() { Orv::registerSdpXmlMappings(); }
    void init()
    {
        platform.reset(new TypedPlatformFixture);
        QVERIFY(platform->listening());
        locations.reset(new Sdp::Locations(platform->gateway.get()));
        locations->setCurrentMrfId("north");
        locations->setCurrentLocationId("n2");
    }
    void cleanup()
    {
        if (platform)
            platform->settle();
        locations.reset();
        platform.reset();
    }

    void branchesThenLocations()
    {
        Zu::LocationModel model(locations.get());
        QAbstractItemModelTester tester(&model);
        QCOMPARE(model.dataSource(), Zu::LocationModel::MrfList);
        QCOMPARE(model.rowCount(), 0);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        locations->reloadMrfs();
        QVERIFY(platform->settle());
        QCOMPARE(column(model, Qt::DisplayRole), (QStringList{"North", "South"}));
        QCOMPARE(column(model, 32), (QStringList{"north", "south"}));
        QCOMPARE(model.index(0, 0).data(32).userType(), QMetaType::QByteArray);
        QVERIFY(!model.isCurrentLocation(model.index(0, 0)));

        // A load of the other list leaves the rows shown.
        reset.clear();
        locations->reloadLocations("north");
        QVERIFY(platform->settle());
        QCOMPARE(reset.size(), 0);
        QCOMPARE(model.rowCount(), 2);

        model.setDataSource(Zu::LocationModel::LocationList);
        QCOMPARE(reset.size(), 1);
        QCOMPARE(column(model, Qt::DisplayRole), (QStringList{"City N1", "City N2"}));
        QVERIFY(!model.isCurrentLocation(model.index(0, 0)));
        QVERIFY(model.isCurrentLocation(model.index(1, 0)));
        QVERIFY(!model.isCurrentLocation(QModelIndex()));
        model.setDataSource(Zu::LocationModel::LocationList);
        QCOMPARE(reset.size(), 1);
    }

    // A branch without locations empties the list.
    void emptyList()
    {
        Zu::LocationModel model(locations.get());
        QAbstractItemModelTester tester(&model);
        model.setDataSource(Zu::LocationModel::LocationList);
        locations->reloadLocations("north");
        QVERIFY(platform->settle());
        QCOMPARE(model.rowCount(), 2);
        locations->reloadLocations("east");
        QVERIFY(platform->settle());
        QCOMPARE(model.rowCount(), 0);
    }

    void withoutLocations()
    {
        Zu::LocationModel model(nullptr);
        QAbstractItemModelTester tester(&model);
        model.setDataSource(Zu::LocationModel::LocationList);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.isCurrentLocation(model.index(0, 0)));
    }
};

QTEST_MAIN(tst_LocationModel)
#include "tst_locationmodel.moc"
