// The region selection opened by the location change operation, against
// the typed platform routes on the simulator: the four ways it ends, what
// the operation then sends, and the keys it leaves alone.

#include "settings/account/locationmodule.h"

#include "operations/locationchanging.h"
#include "platform/typed/sdplocations.h"
#include "platform/typed/sdpxmlmappings.h"
#include "widgets/windows/zuselectorwidget.h"

#include "accountshellrig.h"
#include "typedplatformfixture.h"

#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

constexpr int LocationTestBackKey = 0x0101000C;

// Counts the key presses that reach the main window unconsumed.
class LocationKeyWitness : public QObject
{
public:
    QList<int> keys;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent *>(event)->key();
        return false;
    }
};

QStringList rowNames(const QAbstractItemModel *model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}

} // namespace

class tst_LocationModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<TypedPlatformFixture> platform;
    std::unique_ptr<Sdp::Locations> locations;
    std::unique_ptr<AccountScreenRig> rig;
    Zu::LocationModule *module = nullptr;
    ZuSelectorWidget *selector = nullptr;

    QList<SdpSimulator::Request> changes() const
    {
        return platform->sim.requestsFor(QStringLiteral("ott/set_custom_geolocation"));
    }
    // Presses the key and waits for the loads it starts.
    bool press(int key)
    {
        rig->key(key);
        return platform->settle();
    }

private Q_SLOTS:
    void initTestCase() { Orv::registerSdpXmlMappings(); }

    void init()
    {
        platform.reset(new TypedPlatformFixture);
        QVERIFY(platform->listening());
        platform->routes->locations.insert(QStringLiteral("south"),
                                           {{{"id", "s7"}, {"name", "Южный город"}}, {{"id", "s8"}, {"name", "South Bay"}}});
        locations.reset(new Sdp::Locations(platform->gateway.get()));
        locations->setCurrentMrfId("north");
        locations->setCurrentLocationId("n1");
        QSignalSpy loaded(locations.get(), &Sdp::Locations::changed);
        locations->reloadMrfs();
        QVERIFY(platform->settle());
        rig.reset(new AccountScreenRig);
        module = rig->add(new Zu::LocationModule(locations.get()), QStringLiteral("LocationSettings"));
        selector = qobject_cast<ZuSelectorWidget *>(module->view());
        QVERIFY(selector);
        QVERIFY(rig->show());
    }
    void cleanup()
    {
        if (platform)
            platform->settle();
        rig.reset();
        locations.reset();
        platform.reset();
    }

    // Each activation starts in the locations of the device's branch.
    void opensInTheCurrentBranch()
    {
        QVERIFY(rig->open(QStringLiteral("LocationSettings"), "onPlaces", QString()));
        QVERIFY(platform->settle());
        QTRY_VERIFY(selector->listView()->hasFocus());
        QCOMPARE(selector->objectName(), QStringLiteral("LocationModule_ZuSelectorWidget"));
        QCOMPARE(selector->headerText(), QStringLiteral("LOCATION_SELECTION"));
        QTRY_COMPARE(rowNames(selector->model()), (QStringList{"City N1", "City N2"}));
        QCOMPARE(selector->infoText(), QStringLiteral("LOCATION_INFO_TEXT_North"));
        QCOMPARE(selector->model()->index(1, 0).data(32).toByteArray(), QByteArray("n2"));
        QVERIFY(module->blackoutEnabled());
    }

    // The four ways the screen ends, with what the operation makes of them.
    void endings_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("answer"); // AGREE, DISAGREE or none
        QTest::addColumn<QByteArray>("mrf");
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<QString>("sentMrf"); // empty: nothing sent

        QTest::newRow("location of the current branch")
            << QList<int>{Qt::Key_Down, Qt::Key_Return} << "AGREE" << QByteArray() << QByteArray("n2") << "north";
        QTest::newRow("branch and location") << QList<int>{Qt::Key_Left, Qt::Key_Down, Qt::Key_Return, Qt::Key_Return} << "AGREE"
                                             << QByteArray("south") << QByteArray("s7") << "south";
        QTest::newRow("branch, back, closed")
            << QList<int>{Qt::Key_Left, Qt::Key_Down, Qt::Key_Return, Qt::Key_Left, LocationTestBackKey} << "" << QByteArray()
            << QByteArray() << "";
        QTest::newRow("home in the branch list")
            << QList<int>{Qt::Key_Left, Qt::Key_Home} << "" << QByteArray() << QByteArray() << "";
    }
    void endings()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, answer);
        QFETCH(QByteArray, mrf);
        QFETCH(QByteArray, location);
        QFETCH(QString, sentMrf);
        Zu::LocationChanging operation(locations.get());
        QSignalSpy rejected(&operation, &Zu::LocationChanging::rejected);
        QSignalSpy results(module, &OrvApplicationModule::deactivated);
        operation.run();
        QCOMPARE(rig->active(), QStringLiteral("LocationSettings"));
        QVERIFY(platform->settle());
        QTRY_VERIFY(selector->listView()->hasFocus());
        for (int key : std::as_const(keys))
            QVERIFY(press(key));
        if (!answer.isEmpty())
            QVERIFY(rig->choose(answer));
        QCOMPARE(rig->active(), QString());
        QCOMPARE(results.size(), 1);
        if (sentMrf.isEmpty()) {
            QCOMPARE(rejected.size(), 1);
            QVERIFY(platform->settle());
            QVERIFY(changes().isEmpty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(changes().size(), 1, 10000);
        QCOMPARE(changes().first().item(QStringLiteral("mrf")), sentMrf);
        QCOMPARE(changes().first().item(QStringLiteral("locationId")), QString::fromLatin1(location));
        QCOMPARE(rejected.size(), 0);
        Q_UNUSED(mrf)
    }

    // The identifiers as reported, straight to a receiver.
    void reportedIdentifiers()
    {
        QVERIFY(rig->open(QStringLiteral("LocationSettings"), "onPlaces", QString()));
        QVERIFY(platform->settle());
        QTRY_VERIFY(selector->listView()->hasFocus());
        QVERIFY(press(Qt::Key_Left));
        QCOMPARE(selector->headerText(), QStringLiteral("MRF_SELECTION"));
        QCOMPARE(selector->infoText(), QStringLiteral("MRF_INFO_TEXT_North"));
        QVERIFY(press(Qt::Key_Down));
        QVERIFY(press(Qt::Key_Return));
        QTRY_COMPARE(rowNames(selector->model()), (QStringList{"Южный город", "South Bay"}));
        QVERIFY(press(Qt::Key_Down));
        QVERIFY(press(Qt::Key_Return));
        QVERIFY(rig->choose(QStringLiteral("AGREE")));
        QCOMPARE(rig->results.places.size(), 1);
        QCOMPARE(rig->results.places.first().first, QByteArray("south"));
        QCOMPARE(rig->results.places.first().second, QByteArray("s8"));
    }

    // Disagreeing keeps the list; Return on the device's own location asks
    // nothing; Left in the branch list reaches the window.
    void keysLeftAlone()
    {
        LocationKeyWitness witness;
        rig->window.installEventFilter(&witness);
        QVERIFY(rig->open(QStringLiteral("LocationSettings"), "onPlaces", QString()));
        QVERIFY(platform->settle());
        QTRY_VERIFY(selector->listView()->hasFocus());
        QTRY_COMPARE(selector->model()->rowCount(), 2);
        QVERIFY(press(Qt::Key_Return));
        QVERIFY(rig->engine.notifications().isEmpty());
        QVERIFY(press(Qt::Key_Down));
        QVERIFY(press(Qt::Key_Return));
        QCOMPARE(rig->engine.notifications().size(), 1);
        QCOMPARE(rig->engine.notifications().first()->text(), QStringLiteral("CONFIRM_CHANGE_LOCATION"));
        QCOMPARE(rig->engine.notifications().first()->header(), QStringLiteral("WARNING"));
        QVERIFY(rig->choose(QStringLiteral("DISAGREE")));
        QCOMPARE(rig->active(), QStringLiteral("LocationSettings"));
        QCOMPARE(selector->headerText(), QStringLiteral("LOCATION_SELECTION"));
        QVERIFY(rig->results.places.isEmpty());

        QVERIFY(press(Qt::Key_Left));
        QCOMPARE(selector->headerText(), QStringLiteral("MRF_SELECTION"));
        witness.keys.clear();
        QVERIFY(press(Qt::Key_Left));
        QCOMPARE(witness.keys, QList<int>{Qt::Key_Left});
        QCOMPARE(selector->headerText(), QStringLiteral("MRF_SELECTION"));
        rig->window.removeEventFilter(&witness);
    }

    // A branch chosen when another screen takes over stays in the result.
    void leftWhileABranchIsChosen()
    {
        QVERIFY(rig->open(QStringLiteral("LocationSettings"), "onPlaces", QString()));
        QVERIFY(platform->settle());
        QTRY_VERIFY(selector->listView()->hasFocus());
        QVERIFY(press(Qt::Key_Left));
        QVERIFY(press(Qt::Key_Down));
        QVERIFY(press(Qt::Key_Return));
        rig->modules.exitModule(QStringLiteral("LocationSettings"));
        QCOMPARE(rig->results.places.size(), 1);
        QCOMPARE(rig->results.places.first().first, QByteArray("south"));
        QCOMPARE(rig->results.places.first().second, QByteArray());
    }
};

QTEST_MAIN(tst_LocationModule)
#include "tst_locationmodule.moc"
