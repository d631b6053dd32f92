// The weather screen offscreen with keys through the window system; cities
// and forecasts come from the platform's dictionary and weather module on
// the simulator, the stored city from a registry in memory.

#include "services/orvzuweathermodule.h"

#include "servicesrig.h"
#include "windowkeys.h"

#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "memoryregistry.h"
#include "models/orvweathermodel.h"
#include "models/zucitymodel.h"
#include "platform/typed/orvsdpcitydictionary.h"
#include "platform/typed/orvsdpweathermodule.h"
#include "sdpsimulator.h"
#include "sdptypedroutes.h"
#include "typedplatformfixture.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

const int Back = Orv::Key_Back;

SdpTypedRoutes::Row forecastRow(const char *city, int day)
{
    return {{"cityId", city},
            {"forecastDateUnix", QString::number(1772000000 + day * 86400)},
            {"temperature", QString::number(day - 3)},
            {"windSpeed", "4"},
            {"windType", "NW"},
            {"humidity", "81"},
            {"pressure", "745"},
            {"s", "cloudy"}};
}

// The dictionary lists 5, 0 and 6 in this order; city 0 has a forecast of
// one day, 6 of two days, 5 of three.
struct WeatherRig
{
    MemoryRegistry registry;
    TypedPlatformFixture platform{[] {
        TypedPlatformFixture::Options options;
        options.routes = false;
        options.defaultTransport = true;
        options.san = QString();
        return options;
    }()};
    OrvSDPCityDictionary cities{platform.client.get()};
    OrvSDPWeatherModule weather{platform.client.get(), &cities};
    ServicesHost host;
    std::unique_ptr<OrvZuWeatherModule> module;
    bool opened = false;

    WeatherRig()
    {
        platform.sim.setAnswer(QStringLiteral("City/list_stb"),
                               SdpSimulator::rowsAnswer(SdpTypedRoutes::rows(
                                   {{{"City_ID", "5"}, {"City_name", "Санкт-Петербург"}, {"City_sortOrder", "1"}},
                                    {{"City_ID", "0"}, {"City_name", "Город без номера"}, {"City_sortOrder", "2"}},
                                    {{"City_ID", "6"}, {"City_name", "Москва"}, {"City_sortOrder", "3"}}})));
        platform.sim.setAnswer(QStringLiteral("ForecaWeather/get_foreca_forecast"),
                               SdpSimulator::rowsAnswer("<weatherlist>"
                                                        + SdpTypedRoutes::rows({forecastRow("0", 1), forecastRow("6", 1),
                                                                                forecastRow("6", 2), forecastRow("5", 1),
                                                                                forecastRow("5", 2), forecastRow("5", 3)})
                                                        + "</weatherlist>"));
        cities.load();
        module.reset(new OrvZuWeatherModule);
        module->cityModel()->setDataSource(&cities);
        module->cityModel()->refresh();
        module->forecastModel()->setDataSource(&weather);
    }

    bool start()
    {
        QSignalSpy updated(&weather, &OrvSDPWeatherModule::dataUpdated);
        weather.setEnabled(true);
        weather.load();
        if (updated.isEmpty() && !updated.wait(10000))
            return false;
        return opened = host.open(module.get());
    }

    // The window goes before the models it shows.
    ~WeatherRig() { delete module->view(); }

    OrvZuCategorizedContentWindow *window() const { return module->window(); }
    int state() const { return module->controller()->currentState(); }

    QStringList cityIds() const
    {
        QStringList ids;
        for (int row = 0; row < module->cityModel()->rowCount(); ++row)
            ids << module->cityModel()->index(row, 0).data(32).toString();
        return ids;
    }

    void reopen()
    {
        module->deactivate();
        module->view()->show();
        module->activate();
    }
};

} // namespace

class tst_OrvZuWeatherModule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("windowState");
        QTest::addColumn<int>("exits");
        QTest::newRow("opened: the cities") << QList<int>{} << 0 << 0 << 0;
        QTest::newRow("Right: the forecast") << QList<int>{Qt::Key_Right} << 1 << 1 << 0;
        QTest::newRow("Left on the forecast") << QList<int>{Qt::Key_Right, Qt::Key_Left} << 0 << 0 << 0;
        QTest::newRow("Back on the forecast") << QList<int>{Qt::Key_Right, Back} << 0 << 0 << 0;
        QTest::newRow("Home on the forecast") << QList<int>{Qt::Key_Right, Qt::Key_Home} << 0 << 0 << 0;
        QTest::newRow("Back on the cities leaves") << QList<int>{Back} << 2 << 0 << 1;
        QTest::newRow("Home on the cities leaves") << QList<int>{Qt::Key_Home} << 2 << 0 << 1;
    }

    void keys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, state);
        QFETCH(int, windowState);
        QFETCH(int, exits);
        WeatherRig rig;
        QVERIFY(rig.start());
        QSignalSpy exited(rig.module.get(), &OrvApplicationModule::exit);
        for (int key : keys)
            WindowKeys::press(&rig.host, key);
        QCOMPARE(rig.state(), state);
        QCOMPARE(rig.window()->state(), windowState);
        QCOMPARE(rig.window()->activeViewIndex(), 0);
        QCOMPARE(rig.window()->categoryPanel()->headerWidget()->headerText(), QStringLiteral("WEATHER"));
        QCOMPARE(rig.window()->categoryPanel()->headerWidget()->subHeaderText(), QStringLiteral("CITIES"));
        QCOMPARE(ServicesHost::hintTexts(rig.module->tooltip()), QStringList{"TOOLTIP_BACK"});
        QCOMPARE(exited.count(), exits);
    }

    // The stored city goes first and its forecast shows; a missing or
    // unreadable value is no city, so city 0 stays where the dictionary has it.
    void storedCity_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<int>("forecastRows");
        QTest::newRow("none stored") << QVariant() << QStringList{"5", "0", "6"} << 3;
        QTest::newRow("not a number") << QVariant(QStringLiteral("Moscow")) << QStringList{"5", "0", "6"} << 3;
        QTest::newRow("empty text") << QVariant(QString()) << QStringList{"5", "0", "6"} << 3;
        QTest::newRow("a city") << QVariant(6) << QStringList{"6", "5", "0"} << 2;
        QTest::newRow("a city as text") << QVariant(QStringLiteral("6")) << QStringList{"6", "5", "0"} << 2;
        QTest::newRow("city 0 when chosen") << QVariant(0) << QStringList{"0", "5", "6"} << 1;
        QTest::newRow("a city not listed") << QVariant(42) << QStringList{"5", "0", "6"} << 3;
    }

    void storedCity()
    {
        QFETCH(QVariant, stored);
        QFETCH(QStringList, order);
        QFETCH(int, forecastRows);
        WeatherRig rig;
        if (stored.isValid())
            rig.registry.setValue(QStringLiteral("weatherCity"), stored, OrvRegistry::Persistent);
        QVERIFY(rig.start());
        QCOMPARE(rig.cityIds(), order);
        QCOMPARE(rig.window()->currentCategoryIndex().row(), 0);
        QCOMPARE(rig.module->forecastModel()->cityId(), order.first());
        QCOMPARE(rig.module->forecastModel()->rowCount(), forecastRows);
    }

    // A second opening with the same city reloads nothing; a city changed in
    // the settings comes first at the next opening, with its forecast.
    void reopening()
    {
        WeatherRig rig;
        rig.registry.setValue(QStringLiteral("weatherCity"), 6, OrvRegistry::Persistent);
        QVERIFY(rig.start());
        QSignalSpy citiesReset(rig.module->cityModel(), &QAbstractItemModel::modelReset);
        QSignalSpy forecastReset(rig.module->forecastModel(), &QAbstractItemModel::modelReset);
        rig.reopen();
        QCOMPARE(citiesReset.count(), 0);
        QCOMPARE(forecastReset.count(), 0);
        QCOMPARE(rig.state(), int(OrvZuWeatherModule::CityListState));

        // Another city chosen in the list switches the forecast at once.
        WindowKeys::press(&rig.host, Qt::Key_Down);
        rig.window()->selectCurrentCategory();
        QCOMPARE(rig.module->forecastModel()->cityId(), QStringLiteral("5"));
        QCOMPARE(rig.module->forecastModel()->rowCount(), 3);

        rig.registry.setValue(QStringLiteral("weatherCity"), 0, OrvRegistry::Persistent);
        rig.reopen();
        QCOMPARE(citiesReset.count(), 1);
        QCOMPARE(rig.cityIds(), (QStringList{"0", "5", "6"}));
        QCOMPARE(rig.window()->currentCategoryIndex().row(), 0);
        QCOMPARE(rig.module->forecastModel()->cityId(), QStringLiteral("0"));
        QCOMPARE(rig.module->forecastModel()->rowCount(), 1);
    }
};

QTEST_MAIN(tst_OrvZuWeatherModule)
#include "tst_orvzuweathermodule.moc"
