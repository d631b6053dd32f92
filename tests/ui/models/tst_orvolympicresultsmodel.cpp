// The medal standings against answers of a loopback HTTP server, read
// through the platform client's data loader: the roles, bad answers that
// keep the rows shown, and when reloads happen on a frozen clock.

#include "models/orvolympicresultsmodel.h"

#include "core/orvtime.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "orvtesthttpserver.h"
#include "sdpsimulator.h"
#include "typedtestclient.h"

#include <QtCore/QDateTime>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

const QByteArray s_standings = "<results>"
                               "<country><name>Норвегия</name><flag>http://flags.example/no.png</flag><place>1</place>"
                               "<gold>16</gold><silver>8</silver><bronze>13</bronze><total>37</total></country>"
                               "<country><name>Côte d'Ivoire &amp; co</name><place>x</place><gold>-1</gold></country>"
                               "</results>";

} // namespace

class tst_OrvOlympicResultsModel : public QObject
{
    Q_OBJECT

    OrvTestHttpServer server;
    SdpSimulator platform;
    std::unique_ptr<TypedTestClient> client;
    std::unique_ptr<vesk::DataLoader> loader;

    bool load(Orv::OlympicResultsModel &results)
    {
        QSignalSpy done(&results, &Orv::OlympicResultsModel::loadingFinished);
        results.reloadIfNeeded();
        return done.wait(10000) || !done.isEmpty();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(server.listen());
        QVERIFY(platform.listen());
        client = std::make_unique<TypedTestClient>(&platform);
        loader = std::make_unique<vesk::DataLoader>(client.get());
        orv_freezeTime(QDateTime(QDate(2026, 2, 20), QTime(9, 0), Qt::UTC));
    }
    void cleanupTestCase()
    {
        orv_unfreezeTime();
        loader.reset();
        client.reset();
    }

    void rowsAndRoles()
    {
        server.setReply(QStringLiteral("/results.xml"), s_standings);
        Orv::OlympicResultsModel results(loader.get());
        QAbstractItemModelTester tester(&results);
        results.setUrl(server.url(QStringLiteral("/results.xml")).toString());
        QVERIFY(load(results));
        QCOMPARE(results.rowCount(), 2);
        const QModelIndex first = results.index(0, 0);
        QCOMPARE(first.data().toString(), QStringLiteral("Норвегия"));
        QCOMPARE(first.data(Orv::OlympicResultsModel::FlagRole).toString(), QStringLiteral("http://flags.example/no.png"));
        const QList<int> numbers{first.data(2).toInt(), first.data(3).toInt(), first.data(4).toInt(), first.data(5).toInt(),
                                 first.data(6).toInt()};
        QCOMPARE(numbers, (QList<int>{1, 16, 8, 13, 37}));
        const QModelIndex second = results.index(1, 0);
        QCOMPARE(second.data().toString(), QStringLiteral("Côte d'Ivoire & co"));
        QCOMPARE(second.data(Orv::OlympicResultsModel::PlaceRole).toInt(), 0);
        QCOMPARE(second.data(Orv::OlympicResultsModel::GoldRole).toInt(), -1);
        QCOMPARE(second.data(Orv::OlympicResultsModel::TotalRole).toInt(), 0);
        QVERIFY(second.data(Orv::OlympicResultsModel::FlagRole).toString().isEmpty());
    }

    // A bad answer or a failed request keeps what was shown.
    void badAnswersKeepRows_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::newRow("cut short") << QByteArray("<results><country><name>A</name>") << 200;
        QTest::newRow("server error") << QByteArray("down") << 503;
    }
    void badAnswersKeepRows()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        server.setReply(QStringLiteral("/results.xml"), s_standings);
        Orv::OlympicResultsModel results(loader.get());
        results.setUrl(server.url(QStringLiteral("/results.xml")).toString());
        QVERIFY(load(results));
        server.setReply(QStringLiteral("/results.xml"), answer, status);
        QSignalSpy done(&results, &Orv::OlympicResultsModel::loadingFinished);
        results.reload();
        QVERIFY(done.wait(10000));
        QCOMPARE(done.first().first().toBool(), false);
        QCOMPARE(results.rowCount(), 2);
        QVERIFY(!results.isLoading());
    }

    // Due by interval on application time; periodic only from a minute up.
    void reloads()
    {
        server.setReply(QStringLiteral("/results.xml"), s_standings);
        Orv::OlympicResultsModel results(loader.get());
        results.reloadIfNeeded();
        QVERIFY(!results.isLoading());
        results.setUrl(server.url(QStringLiteral("/results.xml")).toString());
        results.setReloadInterval(120000);
        const int before = server.requestCount();
        QVERIFY(load(results));
        results.reloadIfNeeded();
        orv_stepFrozenTime(120000);
        results.reloadIfNeeded();
        QCOMPARE(server.requestCount(), before + 1);
        orv_stepFrozenTime(1);
        QVERIFY(load(results));
        QCOMPARE(server.requestCount(), before + 2);

        results.setAutoReloadEnabled(true);
        QVERIFY(results.isAutoReloadActive());
        results.setReloadInterval(0);
        QVERIFY(!results.isAutoReloadActive());
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
        QCOMPARE(server.requestCount(), before + 2);
    }
};

QTEST_GUILESS_MAIN(tst_OrvOlympicResultsModel)

#include "tst_orvolympicresultsmodel.moc"
