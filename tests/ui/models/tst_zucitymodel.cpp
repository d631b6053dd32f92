// The weather screen's city list over the platform's city dictionary on the
// simulator: the chosen city first, the dictionary's order otherwise, and
// the move kept across the dictionary's updates.

#include "models/zucitymodel.h"

#include "platform/typed/orvsdpcitydictionary.h"
#include "sdpsimulator.h"
#include "sdptypedroutes.h"
#include "typedplatformfixture.h"
#include "typedtestclient.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

QStringList cityIds(const QAbstractItemModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.index(row, 0).data(32).toString();
    return out;
}

} // namespace

class tst_ZuCityModel : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TypedPlatformFixture> rig;

    void answerCities(const QList<SdpTypedRoutes::Row> &rows)
    {
        rig->sim.setAnswer(QStringLiteral("City/list_stb"), SdpSimulator::rowsAnswer(SdpTypedRoutes::rows(rows)));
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
        answerCities({{{"City_ID", "5"}, {"City_name", "Самара"}, {"City_sortOrder", "3"}},
                      {{"City_ID", "0"}, {"City_name", "Без города"}, {"City_sortOrder", "1"}},
                      {{"City_ID", "6"}, {"City_name", "Москва"}, {"City_sortOrder", "2"}}});
    }

    void cleanup() { rig.reset(); }

    void moves_data()
    {
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<int>("resets");
        QTest::newRow("none chosen") << QList<int>{Zu::CityModel::NoCity} << QStringList{"0", "6", "5"} << 0;
        QTest::newRow("a city first") << QList<int>{5} << QStringList{"5", "0", "6"} << 1;
        QTest::newRow("the same city twice, one reload") << QList<int>{5, 5} << QStringList{"5", "0", "6"} << 1;
        QTest::newRow("city 0 is a city") << QList<int>{0} << QStringList{"0", "6", "5"} << 1;
        QTest::newRow("unknown city keeps the order") << QList<int>{42} << QStringList{"0", "6", "5"} << 1;
        QTest::newRow("back to none") << QList<int>{6, Zu::CityModel::NoCity} << QStringList{"0", "6", "5"} << 2;
    }

    void moves()
    {
        QFETCH(QList<int>, moves);
        QFETCH(QStringList, order);
        QFETCH(int, resets);
        OrvSDPCityDictionary cities(rig->client.get());
        Zu::CityModel model;
        model.setDataSource(&cities);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        cities.load();
        QCOMPARE(cityIds(model), (QStringList{"0", "6", "5"}));
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        for (int city : moves)
            model.moveCityToFirstRow(city);
        QCOMPARE(cityIds(model), order);
        QCOMPARE(reset.count(), resets);
        QCOMPARE(model.firstCityId(), moves.last());
    }

    void moveSurvivesAnUpdate()
    {
        OrvSDPCityDictionary cities(rig->client.get());
        Zu::CityModel model;
        model.setDataSource(&cities);
        cities.load();
        model.moveCityToFirstRow(5);
        answerCities({{{"City_ID", "7"}, {"City_name", "Казань"}, {"City_sortOrder", "1"}},
                      {{"City_ID", "5"}, {"City_name", "Самара"}, {"City_sortOrder", "2"}},
                      {{"City_ID", "8"}, {"City_name", "Уфа"}, {"City_sortOrder", "3"}}});
        cities.load();
        QCOMPARE(cityIds(model), (QStringList{"5", "7", "8"}));
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Самара"));
    }
};

QTEST_GUILESS_MAIN(tst_ZuCityModel)
#include "tst_zucitymodel.moc"
