#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/datamodules.h"
#include "models/mydevicesmodel.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvmydevicesgroup.h"
#include "platform/typed/sdpclienttypedlayer.h"

#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

class GroupShell : public Zu::ApplicationControllerInterface
{
public:
    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return modules; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    Zu::DataModules *modules = nullptr;
};

using Rows = QList<QStringList>; // ID, UID, deviceType, terminalName

} // namespace

// The group model over the real group on the simulator: what the platform
// sends, odd values included, becomes rows and never more than one file
// name of a picture.
class tst_MyDevicesModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<SdpSimulator> sim;
    std::unique_ptr<TestSubsystemFactory> factory;
    std::unique_ptr<OrvSDP> client;
    std::unique_ptr<Zu::DataModules> modules;
    GroupShell shell;
    std::unique_ptr<Zu::ApplicationContext> context;
    Rows group;

    bool reload()
    {
        QSignalSpy changed(modules->myDevicesGroup(), &Orv::MyDevicesGroup::deviceListChanged);
        modules->myDevicesGroup()->load();
        return changed.wait(10000) || changed.count() > 0;
    }

private Q_SLOTS:
    void init()
    {
        sim.reset(new SdpSimulator);
        QVERIFY(sim->listen());
        sim->setHandler(QStringLiteral("ott/list_group_devices"), [this](const SdpSimulator::Request &) {
            QList<QHash<QString, QString>> rows;
            for (const QStringList &row : std::as_const(group))
                rows << QHash<QString, QString>{{QStringLiteral("ID"), row.at(0)},
                                                {QStringLiteral("UID"), row.at(1)},
                                                {QStringLiteral("deviceType"), row.at(2)},
                                                {QStringLiteral("terminalName"), row.at(3)}};
            SdpSimulator::Response response;
            response.body = SdpSimulator::okAnswer(rows);
            return response;
        });
        factory.reset(new TestSubsystemFactory);
        factory->typedLayer = &Sdp::ClientTypedLayer::create;
        client.reset(new OrvSDP(factory.get()));
        connectToSimulator(client.get(), *sim);
        OrvSDPAPI::setMyDeviceUID(QStringLiteral("AA:BB:CC:00:00:01"));
        modules.reset(new Zu::DataModules);
        modules->create(client.get(), nullptr);
        shell.modules = modules.get();
        context.reset(new Zu::ApplicationContext);
        context->setAppController(&shell);
    }
    void cleanup()
    {
        context->setAppController(nullptr);
        context.reset();
        modules.reset();
        client.reset();
        factory.reset();
        sim.reset();
        OrvSDPAPI::setMyDeviceUID(QString());
    }

    void deviceRows_data()
    {
        QTest::addColumn<QStringList>("device");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QVariantList>("actions");
        QTest::addColumn<bool>("mine");
        QTest::newRow("this box, other case") << QStringList{"1", "aa:bb:cc:00:00:01", "OTTSTB", "Гостиная"}
                                              << QStringLiteral("Гостиная *") << 2 << QStringLiteral("ottstb.png")
                                              << QVariantList() << true;
        QTest::newRow("IPTV box") << QStringList{"2", "stb-2", "STB", "Кухня"} << QStringLiteral("Кухня") << 1
                                  << QStringLiteral("stb.png") << QVariantList() << false;
        QTest::newRow("tablet") << QStringList{"3", "ipad-3", "IPAD", "<b>iPad</b>"} << QStringLiteral("<b>iPad</b>") << 3
                                << QStringLiteral("ipad.png") << QVariantList{2} << false;
        QTest::newRow("type with a path") << QStringList{"4", "x-4", "../../Secret/A B", "x"} << QStringLiteral("x") << 3
                                          << QStringLiteral("..%2F..%2Fsecret%2Fa%20b.png") << QVariantList{2} << false;
        QTest::newRow("no type, control characters")
            << QStringList{"5", "y-5", "", QStringLiteral("Tab\tand\u0007bell")} << QStringLiteral("Tab\tand\u0007bell") << 3
            << QStringLiteral(".png") << QVariantList{2} << false;
    }
    void deviceRows()
    {
        QFETCH(QStringList, device);
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QString, picture);
        QFETCH(QVariantList, actions);
        QFETCH(bool, mine);
        group = {device};
        Zu::MyDevicesModel model(context.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setInternetImagePrefix(QStringLiteral("images/hd/groupDevices/"));
        model.addFixedItem(QStringLiteral("PROMO_PLIM"), 4, QStringLiteral(":/style/pix/plim/promo_plim"));
        QVERIFY(reload());
        QCOMPARE(model.rowCount(), 2);
        const QModelIndex row = model.index(1, 0);
        QCOMPARE(row.data().toString(), text);
        QCOMPARE(row.data(Zu::MyDevicesModel::TypeRole).toInt(), kind);
        QCOMPARE(row.data(Qt::DecorationRole).toString(), QStringLiteral("images/hd/groupDevices/") + picture);
        QCOMPARE(row.data(Zu::MyDevicesModel::SelectedImageRole).toString(), QStringLiteral("images/hd/groupDevices/") + picture);
        QCOMPARE(row.data(Zu::MyDevicesModel::ActionsRole).toList(), actions);
        QCOMPARE(row.data(Zu::MyDevicesModel::HasActionsRole).toBool(), !actions.isEmpty());
        QCOMPARE(row.data(Zu::MyDevicesModel::IsDeviceRole).toBool(), true);
        QCOMPARE(row.data(Zu::MyDevicesModel::UidRole).toString(), device.at(1));
        QCOMPARE(row.data(Zu::MyDevicesModel::IsMyStbRole).toBool(), mine);
        // The fixed row stays first.
        QCOMPARE(model.index(0, 0).data(Zu::MyDevicesModel::IsDeviceRole).toBool(), false);
        QCOMPARE(model.index(0, 0).data(Zu::MyDevicesModel::TypeRole).toInt(), 4);
    }

    // A load in progress leaves the rows alone; its end replaces them, and a
    // shrunken or empty group leaves only the fixed rows.
    void reloads()
    {
        group = {{"1", "a", "STB", "A"}, {"2", "b", "IPAD", "B"}, {"3", "c", "SMARTTV", "C"}};
        Zu::MyDevicesModel model(context.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addFixedItem(QStringLiteral("PROMO_PLIM"), 4, QStringLiteral("promo"));
        QVERIFY(reload());
        QCOMPARE(model.rowCount(), 4);
        group.removeFirst();
        modules->myDevicesGroup()->load();
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("A"));
        QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 3, 10000);
        QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("B"));
        group.clear();
        QVERIFY(reload());
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(!model.index(1, 0).isValid());
        QVERIFY(!model.data(model.index(0, 0, model.index(0, 0))).isValid());
    }

    // Without a context, or before the data exists, only fixed rows.
    void withoutAGroup()
    {
        Zu::MyDevicesModel model(nullptr);
        model.addFixedItem(QStringLiteral("PROMO_PLIM"), 4, QStringLiteral("promo"));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.fixedItemCount(), 1);
    }
};

QTEST_MAIN(tst_MyDevicesModel)
#include "tst_mydevicesmodel.moc"
