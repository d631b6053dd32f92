// The sections of the help manual from the platform simulator: order and
// roles, one load at a time, no request without a help id, a failed answer.
#include "models/orvzumanualmodel.h"

#include "livetvplatform.h"
#include "platform/client/orvsdpaccount.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

class tst_OrvZuManualModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveTvPlatform> platform;

    static QStringList names(const QAbstractItemModel &model)
    {
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row)
            out << model.index(row, 0).data().toString() + QLatin1Char('#') + model.index(row, 0).data(32).toString();
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        platform = std::make_unique<LiveTvPlatform>();
        QVERIFY(platform->start());
    }
    void init()
    {
        platform->sim.clearFault(QStringLiteral("Help/list_title"));
        platform->sim.setAnswer(
            QStringLiteral("Help/list_title"),
            SdpSimulator::rowsAnswer(QStringLiteral("<item><id>7</id><name>Пульт</name><sortOrder>2</sortOrder></item>"
                                                    "<item><id>4</id><name>Start &amp; setup</name><sortOrder>1</sortOrder></item>")
                                         .toUtf8()));
        platform->sim.clearRequests();
        platform->client->account().helpId = QStringLiteral("h1&x=1");
    }
    void cleanupTestCase() { platform.reset(); }

    void loadsSortedSections()
    {
        OrvZuManualModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.update();
        QVERIFY(model.isLoading());
        // A second update while the first runs asks nothing.
        model.update();
        QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 2, 10000);
        QCOMPARE(names(model), (QStringList{"Start & setup#4", "Пульт#7"}));
        QVERIFY(!model.index(0, 0).data(1).isValid());
        QCOMPARE(reset.size(), 1);
        const QList<SdpSimulator::Request> requests = platform->sim.requestsFor(QStringLiteral("Help/list_title"));
        QCOMPARE(requests.size(), 1);
        // The help id is a value of the request, never more items.
        QCOMPARE(requests.first().item(QStringLiteral("helpId")), QStringLiteral("h1&x=1"));

        // Loading again clears first.
        model.update();
        QCOMPARE(model.rowCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 2, 10000);
    }

    void noHelpIdNoRequest()
    {
        platform->client->account().helpId.clear();
        OrvZuManualModel model;
        model.update();
        QVERIFY(!model.isLoading());
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(platform->requests("Help/list_title"), 0);
    }

    void failedAnswerLeavesTheListEmpty_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("HTTP error") << int(SdpSimulator::HttpError);
        QTest::newRow("not XML") << int(SdpSimulator::MalformedXml);
    }
    void failedAnswerLeavesTheListEmpty()
    {
        QFETCH(int, fault);
        platform->sim.setFault(QStringLiteral("Help/list_title"), SdpSimulator::Fault(fault));
        OrvZuManualModel model;
        model.update();
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), 10000);
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_MAIN(tst_OrvZuManualModel)
#include "tst_orvzumanualmodel.moc"
