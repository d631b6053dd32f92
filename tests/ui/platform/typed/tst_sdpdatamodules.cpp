#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvsdpcitydictionary.h"
#include "platform/typed/orvsdpcurrencymodule.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "platform/typed/orvsdpweathermodule.h"
#include "core/orvtime.h"
#include "sdpsimulator.h"
#include "sdptypedroutes.h"
#include "typedplatformfixture.h"
#include "typedtestclient.h"

#include <QTest>
#include <QSignalSpy>

namespace {

uint at(int day, int hour)
{
    return uint(QDateTime(QDate(2026, 3, day), QTime(hour, 0)).toSecsSinceEpoch());
}

SdpTypedRoutes::Row forecast(int city, uint time, int temperature)
{
    return {{"cityId", QString::number(city)},
            {"forecastDateUnix", QString::number(time)},
            {"temperature", QString::number(temperature)}};
}

} // namespace

class tst_SdpDataModules : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TypedPlatformFixture> rig;
    SdpSimulator *sim = nullptr;
    TypedTestClient *client = nullptr;
    QHash<QString, QList<SdpTypedRoutes::Row>> forecasts;

    void answer(const QString &service, const QList<SdpTypedRoutes::Row> &rows, const QByteArray &wrapper = QByteArray())
    {
        const QByteArray body = SdpTypedRoutes::rows(rows);
        sim->setAnswer(service,
                       SdpSimulator::rowsAnswer(wrapper.isEmpty() ? body : "<" + wrapper + ">" + body + "</" + wrapper + ">"));
    }

private Q_SLOTS:
    void init()
    {
        TypedPlatformFixture::Options options;
        options.routes = false;
        options.defaultTransport = true;
        options.san = QString();
        rig.reset(new TypedPlatformFixture(options));
        QVERIFY(rig->listening());
        sim = &rig->sim;
        client = rig->client.get();
        answer(QStringLiteral("CurrencyDictionary/list"), {{{"CurrencyDictionary_currencyCode", "EUR"},
                                                            {"CurrencyDictionary_ID", "2"},
                                                            {"CurrencyDictionary_sortOrder", "20"},
                                                            {"CurrencyDictionary_name", "Euro"}},
                                                           {{"CurrencyDictionary_currencyCode", "USD"},
                                                            {"CurrencyDictionary_ID", "1"},
                                                            {"CurrencyDictionary_sortOrder", "10"}}});
        answer(QStringLiteral("ExchangeRate/get_rates"), {{{"currency_id", "1"}, {"date", "100"}, {"course", "90.1"}},
                                                          {{"currency_id", "1"}, {"date", "300"}, {"course", "91.5"}},
                                                          {{"currency_id", "2"}, {"date", "200"}, {"course", "99"}}});
        answer(QStringLiteral("City/list_stb"), {{{"City_ID", "5"}, {"City_name", "B"}, {"City_sortOrder", "2"}},
                                                 {{"City_ID", "6"}, {"City_name", "A"}, {"City_sortOrder", "1"}}});
        forecasts.clear();
        sim->setHandler(QStringLiteral("ForecaWeather/get_foreca_forecast"), [this](const SdpSimulator::Request &r) {
            SdpSimulator::Response response;
            response.body = SdpSimulator::rowsAnswer(
                "<weatherlist>" + SdpTypedRoutes::rows(forecasts.value(r.item(QStringLiteral("cityId")))) + "</weatherlist>");
            return response;
        });
    }

    void cleanup()
    {
        orv_setTestDateTime(QDateTime());
        rig.reset();
    }

    void currencyDisabledLoadsNothing()
    {
        OrvSDPCurrencyModule module(client);
        QCOMPARE(OrvSDPCurrencyModule::instance(), &module);
        QSignalSpy updated(&module, &OrvSDPCurrencyModule::dataUpdated);
        QVERIFY(module.load());
        QCOMPARE(updated.count(), 0);
        QVERIFY(!module.isReady());
        QVERIFY(sim->requests().isEmpty());
    }

    void currencyTablesAndOrder()
    {
        OrvSDPCurrencyModule module(client);
        module.setEnabled(true);
        QSignalSpy updated(&module, &OrvSDPCurrencyModule::dataUpdated);
        QVERIFY(module.load());
        QCOMPARE(updated.count(), 1);
        QVERIFY(module.isReady());
        const QList<OrvDataStorageItem> tickers = module.tickers();
        QCOMPARE(tickers.size(), 2);
        QCOMPARE(tickers.first().valueAsString("CurrencyDictionary_currencyCode"), QStringLiteral("USD"));
        QCOMPARE(module.ticker(QStringLiteral("EUR")).valueAsString("CurrencyDictionary_name"), QStringLiteral("Euro"));
        QVERIFY(module.ticker(QStringLiteral("GBP")).isEmpty());
        QCOMPARE(module.tickerForId(1).valueAsString("CurrencyDictionary_currencyCode"), QStringLiteral("USD"));
        const QList<OrvDataStorageItem> rates = module.currencies(OrvId(1));
        QCOMPARE(rates.size(), 2);
        QCOMPARE(rates.first().valueAsString("course"), QStringLiteral("91.5"));

        // A second load replaces both tables; a failed rate load still
        // tells its listeners.
        answer(QStringLiteral("CurrencyDictionary/list"), {{{"CurrencyDictionary_currencyCode", "CHF"}}});
        sim->setAnswer(QStringLiteral("ExchangeRate/get_rates"), SdpSimulator::errorAnswer(5, QStringLiteral("down")));
        QVERIFY(module.load());
        QCOMPARE(updated.count(), 2);
        QCOMPARE(module.tickers().size(), 1);
        QVERIFY(module.ticker(QStringLiteral("USD")).isEmpty());
    }

    void cityList()
    {
        OrvSDPCityDictionary cities(client);
        QSignalSpy updated(&cities, &OrvSDPCityDictionary::dataUpdated);
        QVERIFY(cities.isCitiesEmpty());
        cities.load();
        QCOMPARE(updated.count(), 1);
        QCOMPARE(cities.cities().first().valueAsString("City_name"), QStringLiteral("A"));
        QList<int> ids = cities.citiesIds();
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, QList<int>({5, 6}));
        QCOMPARE(sim->requestsFor(QStringLiteral("City/list_stb")).last().item(QStringLiteral("locationId")),
                 QStringLiteral("77"));

        sim->setFault(QStringLiteral("City/list_stb"), SdpSimulator::ConnectionReset);
        cities.load();
        QCOMPARE(updated.count(), 2);
        QVERIFY(cities.isCitiesEmpty());
    }

    void dailyForecasts()
    {
        OrvSDPCityDictionary cities(client);
        cities.load();
        OrvSDPWeatherModule weather(client, &cities);
        QSignalSpy updated(&weather, &OrvSDPWeatherModule::dataUpdated);
        weather.load();
        QVERIFY(sim->requestsFor(QStringLiteral("ForecaWeather/get_foreca_forecast")).isEmpty());

        forecasts.insert(QStringLiteral("5"), {forecast(5, at(2, 2), -3), forecast(5, at(2, 8), 1), forecast(5, at(2, 14), 6),
                                               forecast(5, at(2, 20), 2), forecast(5, at(1, 9), 0), forecast(5, at(1, 15), 4)});
        weather.setEnabled(true);
        weather.load();
        QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 10000);
        QVERIFY(weather.isReady());
        QVERIFY(weather.weather(QStringLiteral("6")).isEmpty());
        QVERIFY(weather.weather(QStringLiteral("99")).isEmpty());
        const QList<OrvDataStorageItem> days = weather.weather(QStringLiteral("5"));
        QCOMPARE(days.size(), 2);
        QCOMPARE(days.at(0).valueAsUInt("forecastDateUnix"), at(1, 15));
        QCOMPARE(days.at(1).valueAsUInt("forecastDateUnix"), at(2, 14));
        QCOMPARE(days.at(1).valueAsInt("maxTemperature"), 6);
        QCOMPARE(days.at(1).valueAsInt("minTemperature"), -3);

        // Equal distance from 12:00: the later forecast represents the day.
        weather.setMeasurementTimeForDailyWeather(QTime(12, 0));
        weather.onWeatherLoaded();
        QCOMPARE(weather.weather(QStringLiteral("5")).at(0).valueAsUInt("forecastDateUnix"), at(1, 15));
    }

    void currentWeather_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("expected");
        QTest::newRow("between") << 14 << 13;
        QTest::newRow("before all") << 9 << 10;
        QTest::newRow("after all") << 17 << -1;
    }

    void currentWeather()
    {
        QFETCH(int, hour);
        QFETCH(int, expected);
        OrvSDPCityDictionary cities(client);
        cities.load();
        OrvSDPWeatherModule weather(client, &cities);
        weather.setEnabled(true);
        forecasts.insert(QStringLiteral("6"),
                         {forecast(6, at(3, 10), 10), forecast(6, at(3, 13), 13), forecast(6, at(3, 16), 16)});
        QSignalSpy updated(&weather, &OrvSDPWeatherModule::dataUpdated);
        weather.load();
        QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 10000);
        orv_setTestDateTime(QDateTime(QDate(2026, 3, 3), QTime(hour, 0)));
        const OrvDataStorageItem current = weather.currentWeather(QStringLiteral("6"));
        if (expected < 0) {
            QVERIFY(current.isEmpty());
        } else {
            QCOMPARE(current.valueAsInt("temperature"), expected);
            // An empty city id means the first city in display order, 6.
            QCOMPARE(weather.currentTemperature(QString()), expected);
        }
    }
};

QTEST_GUILESS_MAIN(tst_SdpDataModules)
#include "tst_sdpdatamodules.moc"
