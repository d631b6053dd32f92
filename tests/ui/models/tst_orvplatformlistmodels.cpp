#include "models/orvcitylistmodel.h"
#include "models/orvcurrencylistmodel.h"
#include "models/orvweathermodel.h"

#include "core/orvtime.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/typed/orvsdpcitydictionary.h"
#include "platform/typed/orvsdpcurrencymodule.h"
#include "platform/typed/orvsdpweathermodule.h"
#include "sdpsimulator.h"
#include "sdptypedroutes.h"
#include "typedplatformfixture.h"
#include "typedtestclient.h"

#include <QtCore/QScopeGuard>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

uint at(int day, int hour)
{
    return uint(QDateTime(QDate(2026, 3, day), QTime(hour, 0)).toSecsSinceEpoch());
}

SdpTypedRoutes::Row forecast(uint time, int temperature, const QString &wind, const QString &sky)
{
    SdpTypedRoutes::Row row{{"cityId", "5"},
                            {"forecastDateUnix", QString::number(time)},
                            {"temperature", QString::number(temperature)},
                            {"windSpeed", "4"},
                            {"windType", wind},
                            {"humidity", "81"},
                            {"pressure", "745"}};
    if (!sky.isEmpty())
        row.insert("s", sky);
    return row;
}

QStringList column(const QAbstractItemModel &model, int role)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out.append(model.index(row, 0).data(role).toString());
    return out;
}

} // namespace

class tst_OrvPlatformListModels : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TypedPlatformFixture> rig;
    SdpSimulator *sim = nullptr;
    TypedTestClient *client = nullptr;

    void answer(const QString &service, const QList<SdpTypedRoutes::Row> &rows, const QByteArray &wrapper = {})
    {
        const QByteArray body = SdpTypedRoutes::rows(rows);
        sim->setAnswer(service,
                       SdpSimulator::rowsAnswer(wrapper.isEmpty() ? body : "<" + wrapper + ">" + body + "</" + wrapper + ">"));
    }

private Q_SLOTS:
    void init();
    void cleanup();
    void currencyTickers();
    void currencyRates_data();
    void currencyRates();
    void weatherTexts();
    void cityList();
};

void tst_OrvPlatformListModels::init()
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
                                                       {{"CurrencyDictionary_currencyCode", "GBP"},
                                                        {"CurrencyDictionary_ID", "3"},
                                                        {"CurrencyDictionary_sortOrder", "30"},
                                                        {"CurrencyDictionary_name", "Pound"}},
                                                       {{"CurrencyDictionary_currencyCode", "USD"},
                                                        {"CurrencyDictionary_ID", "1"},
                                                        {"CurrencyDictionary_sortOrder", "10"},
                                                        {"CurrencyDictionary_name", "Dollar"}}});
    answer(QStringLiteral("ExchangeRate/get_rates"),
           {{{"currency_id", "1"}, {"date", "100"}, {"course", "90,1"}, {"diff", "0"}},
            {{"currency_id", "1"}, {"date", "300"}, {"course", "91.5"}, {"diff", "0,1"}},
            {{"currency_id", "1"}, {"date", "200"}, {"course", "x"}, {"diff", "-1.25"}},
            {{"currency_id", "2"}, {"date", "200"}, {"course", "99"}, {"diff", ""}}});
    answer(QStringLiteral("City/list_stb"), {{{"City_ID", "5"}, {"City_name", "B"}, {"City_sortOrder", "2"}},
                                             {{"City_ID", "6"}, {"City_name", "A"}, {"City_sortOrder", "1"}}});
}

void tst_OrvPlatformListModels::cleanup()
{
    rig.reset();
}

void tst_OrvPlatformListModels::currencyTickers()
{
    OrvSDPCurrencyModule module(client);
    module.setEnabled(true);
    OrvCurrencyListModel model;
    QAbstractItemModelTester tester(&model);
    QCOMPARE(model.rowCount(), 0);

    QVERIFY(module.load());
    // The pound has no rate and is left out.
    QCOMPARE(column(model, Qt::DisplayRole), (QStringList{"Dollar", "Euro"}));
    QCOMPARE(column(model, 43), (QStringList{"USD", "EUR"}));
    // A currency has no date, rate, change or change mark of its own.
    for (int role : {1, 36, 38, 39, 40})
        QVERIFY2(!model.index(0, 0).data(role).isValid(), qPrintable(QString::number(role)));

    model.setRelativeCurrency(QStringLiteral("RUB"));
    QCOMPARE(column(model, Qt::DisplayRole), (QStringList{"Dollar / RUB", "Euro / RUB"}));
}

void tst_OrvPlatformListModels::currencyRates_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("diff");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("locale");

    QTest::newRow("rising by a tenth, comma") << 0 << "91.5000"
                                              << "+0.1000"
                                              << "img/rate_of_exchange_up.png" << "C";
    QTest::newRow("falling, unreadable rate") << 1 << "0.0000"
                                              << "-1.2500"
                                              << "img/rate_of_exchange_down.png" << "C";
    QTest::newRow("stable, comma rate") << 2 << "90.1000"
                                        << "0.0000"
                                        << "img/rate_of_exchange_stable.png" << "C";
    QTest::newRow("rising, in Russian figures") << 0 << "91,5000"
                                                << "+0,1000"
                                                << "img/rate_of_exchange_up.png" << "ru_RU";
}

void tst_OrvPlatformListModels::currencyRates()
{
    QFETCH(int, row);
    QFETCH(QString, rate);
    QFETCH(QString, diff);
    QFETCH(QString, icon);
    QFETCH(QString, locale);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });

    OrvSDPCurrencyModule module(client);
    module.setEnabled(true);
    QVERIFY(module.load());
    OrvCurrencyListModel model;
    model.setIconPath(QStringLiteral("img/"));
    QAbstractItemModelTester tester(&model);
    model.setCurrencyListType(OrvCurrencyListModel::Currencies);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setCurrencyCategory(QStringLiteral("1"));
    model.setCurrencyCategory(QStringLiteral("1"));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 3);

    const QModelIndex index = model.index(row, 0);
    QCOMPARE(index.data(38).toString(), rate);
    QCOMPARE(index.data(40).toString(), diff);
    QCOMPARE(index.data(1).toString(), icon);
    QCOMPARE(index.data(33).toInt(), 1);
    QVERIFY(!index.data(43).isValid());
}

void tst_OrvPlatformListModels::weatherTexts()
{
    OrvSDPCityDictionary cities(client);
    cities.load();
    OrvSDPWeatherModule weather(client, &cities);
    sim->setAnswer(QStringLiteral("ForecaWeather/get_foreca_forecast"),
                   SdpSimulator::rowsAnswer(
                       "<weatherlist>"
                       + SdpTypedRoutes::rows({forecast(at(1, 9), -3, "NW", "cloudy"), forecast(at(1, 15), 5, "NW", "cloudy"),
                                               forecast(at(2, 9), 0, "calm", ""), forecast(at(2, 15), 0, "calm", "")})
                       + "</weatherlist>"));
    OrvWeatherModel model;
    model.setIconPath(QStringLiteral("w/"));
    QAbstractItemModelTester tester(&model);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setCityId(QStringLiteral("5"));
    model.setCityId(QStringLiteral("5"));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 0);

    QSignalSpy updated(&weather, &OrvSDPWeatherModule::dataUpdated);
    weather.setEnabled(true);
    weather.load();
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 10000);
    QCOMPARE(model.rowCount(), 2);

    QCOMPARE(column(model, 36), (QStringList{"-3...+5", "0...0"}));
    QCOMPARE(column(model, 44), (QStringList{"w/weather_wind_nw.png", "w/weather_wind_calm.png"}));
    QCOMPARE(column(model, 1), (QStringList{"w/big-icon/cloudy.png", "w/big-icon/.png"}));
    QCOMPARE(column(model, 46), (QStringList{"81 %", "81 %"}));
    QCOMPARE(column(model, 39), (QStringList{"745 PRESSURE_UNITS", "745 PRESSURE_UNITS"}));
    QCOMPARE(model.index(0, 0).data(43).toString(), QStringLiteral("NW, 4 WIND_SPEED_UNITS"));
    QCOMPARE(model.index(0, 0).data(41).toString(), QStringLiteral("NW"));
    QCOMPARE(model.index(0, 0).data(32).toDateTime().toSecsSinceEpoch(), qint64(at(1, 15)));
}

void tst_OrvPlatformListModels::cityList()
{
    OrvSDPCityDictionary cities(client);
    OrvCityListModel model;
    QCOMPARE(model.rowCount(), 0);
    model.setDataSource(&cities);
    QAbstractItemModelTester tester(&model);
    cities.load();
    QCOMPARE(column(model, Qt::DisplayRole), (QStringList{"A", "B"}));
    QCOMPARE(column(model, 32), (QStringList{"6", "5"}));
}

QTEST_GUILESS_MAIN(tst_OrvPlatformListModels)
#include "tst_orvplatformlistmodels.moc"
