// The town choice over the platform's city dictionary on the simulator:
// the city id is stored and flushed before the screen closes; an empty
// dictionary leaves an empty list, says so and keeps the screen open.

#include "settings/account/townselectmodule.h"

#include "models/orvcitylistmodel.h"
#include "platform/typed/orvsdpcitydictionary.h"
#include "widgets/windows/zuselectorwidget.h"

#include "accountshellrig.h"
#include "memoryregistry.h"
#include "sdptypedroutes.h"
#include "typedplatformfixture.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

class tst_TownSelectModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<TypedPlatformFixture> platform;

    void answerCities(const QList<SdpTypedRoutes::Row> &rows)
    {
        platform->sim.setAnswer(QStringLiteral("City/list_stb"), SdpSimulator::rowsAnswer(SdpTypedRoutes::rows(rows)));
    }

private Q_SLOTS:
    void init()
    {
        TypedPlatformFixture::Options options;
        options.routes = false;
        options.defaultTransport = true;
        options.san = QString();
        platform.reset(new TypedPlatformFixture(options));
        QVERIFY(platform->listening());
    }
    void cleanup() { platform.reset(); }

    void choiceIsStoredAndFlushedBeforeExit()
    {
        answerCities({{{"City_ID", "5"}, {"City_name", "Новосибирск"}, {"City_sortOrder", "2"}},
                      {{"City_ID", "6"}, {"City_name", "Abakan"}, {"City_sortOrder", "1"}}});
        MemoryRegistry registry;
        AccountScreenRig rig;
        auto *module = rig.add(new Zu::TownSelectModule, QStringLiteral("TownSelect"));
        auto *selector = qobject_cast<ZuSelectorWidget *>(module->view());
        QVERIFY(selector);
        QCOMPARE(selector->objectName(), QStringLiteral("ZuTownSelector_ZuSelectorWidget"));
        QVERIFY(selector->findChild<QWidget *>(QStringLiteral("ZuTownSelector_ZuSelectorWidget_QLabel")));
        QCOMPARE(selector->headerText(), QStringLiteral("CITY_SELECTOR_HEADER"));
        QVERIFY(module->blackoutEnabled());
        OrvSDPCityDictionary cities(platform->client.get());
        auto *model = qobject_cast<OrvCityListModel *>(selector->model());
        QVERIFY(model);
        model->setDataSource(&cities);
        cities.load();
        QTRY_COMPARE(model->rowCount(), 2);
        QCOMPARE(selector->infoText(), QString());

        QVERIFY(rig.show());
        QVERIFY(rig.open(QStringLiteral("TownSelect"), QByteArray(), QString()));
        QTRY_VERIFY(selector->listView()->hasFocus());
        int flushesAtExit = -1;
        QVariant storedAtExit;
        connect(module, &OrvApplicationModule::exit, this, [&] {
            flushesAtExit = registry.flushes;
            storedAtExit = registry.persistent.value(QStringLiteral("weatherCity"));
        });
        rig.key(Qt::Key_Down);
        rig.key(Qt::Key_Return);
        QCOMPARE(flushesAtExit, 1);
        QCOMPARE(storedAtExit.toString(), QStringLiteral("5"));
        QCOMPARE(rig.active(), QString());
        QVERIFY(!selector->isVisible());
    }

    void emptyDictionaryKeepsTheScreen()
    {
        answerCities({});
        MemoryRegistry registry;
        AccountScreenRig rig;
        auto *module = rig.add(new Zu::TownSelectModule, QStringLiteral("TownSelect"));
        auto *selector = qobject_cast<ZuSelectorWidget *>(module->view());
        OrvSDPCityDictionary cities(platform->client.get());
        qobject_cast<OrvCityListModel *>(selector->model())->setDataSource(&cities);
        cities.load();
        QVERIFY(platform->settle());
        QCOMPARE(selector->model()->rowCount(), 0);
        QCOMPARE(selector->infoText(), QStringLiteral("NO_TOWNS"));
        QVERIFY(rig.show());
        QVERIFY(rig.open(QStringLiteral("TownSelect"), QByteArray(), QString()));
        QTRY_VERIFY(selector->listView()->hasFocus());
        rig.key(Qt::Key_Return);
        QCOMPARE(rig.active(), QStringLiteral("TownSelect"));
        QVERIFY(registry.persistent.isEmpty());
        QCOMPARE(registry.flushes, 0);
    }
};

QTEST_MAIN(tst_TownSelectModule)
#include "tst_townselectmodule.moc"
