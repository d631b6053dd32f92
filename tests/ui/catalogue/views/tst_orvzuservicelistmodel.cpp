// The account screens' service list on the real service controller over
// the simulator's matrix: the rows of each account category, the texts and
// flags the card and the lists read, and the bonus programme row.

#include "catalogue/views/orvzuservicelistmodel.h"

#include "core/orvconfig.h"
#include "models/orvzufilequotamodel.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/orvsdpbonuses.h"
#include "platform/typed/sdpservice.h"
#include "toolkit/orvuihelpers.h"
#include "vod/sdpvodabonementselector.h"

#include "servicematrixplatform.h"

#include <QtCore/QBuffer>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>

#include <memory>

using Ids = QList<int>;

class tst_OrvZuServiceListModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<ServiceMatrixPlatform> platform;

    void add(int id, const QString &type, int price, bool basic, const QMap<QString, QString> &extra = {})
    {
        QMap<QString, QString> fields{{QStringLiteral("price"), QString::number(price)},
                                      {QStringLiteral("sortOrder"), QString::number(id)},
                                      {QStringLiteral("duration"), QString::number(30 * 86400)},
                                      {QStringLiteral("plType"), QStringLiteral("subscribe")},
                                      {QStringLiteral("isBasic"), basic ? QStringLiteral("true") : QStringLiteral("false")}};
        for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
            fields.insert(it.key(), it.value());
        platform->routes.add(id, type, fields);
    }
    void subscribe(int id)
    {
        const unsigned now = platform->routes.now;
        platform->routes.setState(id, 1, now - 86400, now + 30 * 86400);
    }
    static Ids ids(const QAbstractItemModel &model)
    {
        Ids list;
        for (int row = 0; row < model.rowCount(); ++row)
            list << model.index(row, 0).data(32).toInt();
        return list;
    }

private Q_SLOTS:
    void init()
    {
        if (!OrvConfig::instance()) {
            QBuffer empty;
            empty.open(QIODevice::ReadOnly);
            OrvConfig::init(&empty);
        }
        OrvConfig::instance()->insert(QStringLiteral("Feature"), QStringLiteral("noServiceActions"), false);
        platform = std::make_unique<ServiceMatrixPlatform>();
        platform->routes.services.clear();
        platform->routes.states.clear();
        add(1, QStringLiteral("CHANNELPACKAGE"), 29900, true);
        add(2, QStringLiteral("CHANNELPACKAGE"), 19900, false);
        add(3, QStringLiteral("CHANNELPACKAGE"), 9900, true);
        add(4, QStringLiteral("CHANNELPACKAGE"), 4900, false);
        add(5, QStringLiteral("BUNDLEPACKAGE"), 5000, false);
        add(6, QStringLiteral("VODABONEMENT"), 39900, false,
            {{QStringLiteral("packageId"), QStringLiteral("70")}, {QStringLiteral("mandatory"), QStringLiteral("true")}});
        add(7, QStringLiteral("VODABONEMENT"), 49900, false, {{QStringLiteral("packageId"), QStringLiteral("70")}});
        add(8, QStringLiteral("BUNDLEPACKAGE"), -1, false, {{QStringLiteral("bpriceGroup"), QStringLiteral("gold")}});
        subscribe(1);
        subscribe(4);
        subscribe(5);
        QVERIFY(platform->connect());
        QVERIFY(platform->load());
        Orv::SdpService::setController(platform->services());
    }
    void cleanup()
    {
        Orv::SdpService::setController(nullptr);
        platform.reset();
    }

    // The rows of each account category, in order.
    void categories_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<Ids>("rows");
        QTest::newRow("15 subscribed packages") << 15 << Ids{1, 4, 5, 6};
        QTest::newRow("16 subscribed basic") << 16 << Ids{1};
        QTest::newRow("17 subscribed secondary") << 17 << Ids{4};
        QTest::newRow("18 active additional") << 18 << Ids{5, 6};
        QTest::newRow("19 all TV packages, new first") << 19 << Ids{3, 2, 1, 4};
        QTest::newRow("20 basic") << 20 << Ids{3, 1};
        QTest::newRow("21 secondary") << 21 << Ids{2, 4};
        QTest::newRow("22 one subscription per package") << 22 << Ids{6};
        QTest::newRow("14 no offers") << 14 << Ids{};
        QTest::newRow("unknown id") << 99 << Ids{};
    }
    void categories()
    {
        QFETCH(int, category);
        QFETCH(Ids, rows);
        Sdp::VodAbonementSelector selector(platform->services());
        OrvZuServiceListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setDataSource(platform->services());
        model.setAbonementSelector(&selector);
        model.setCategoryId(category);
        QCOMPARE(ids(model), rows);
        int id = category;
        QCOMPARE(model.categoryIsEmpty(id), rows.isEmpty());
    }

    // The texts and flags of a row.
    void roles()
    {
        Orv::SdpBonuses bonuses(nullptr);
        bonuses.setOfferBonusProgram(true);
        OrvZuServiceListModel model;
        model.setDataSource(platform->services());
        model.setBonuses(&bonuses);
        model.setCategoryId(6);
        QCOMPARE(ids(model), (Ids{5, 8}));
        const QModelIndex bundle = model.index(0, 0);
        QCOMPARE(bundle.data(38).toString(), priceToText(5000, QLocale::LongFormat, Nominative));
        QCOMPARE(bundle.data(36).toString(), servicePriceDurationText(5000, 30 * 86400, false));
        QCOMPARE(bundle.data(51).toBool(), true);
        QCOMPARE(bundle.data(52).toBool(), false);
        QCOMPARE(bundle.data(53).value<Orv::SdpService>().id(), 5);
        QCOMPARE(bundle.data(54).toString(),
                 QStringLiteral("ACCOUNT_NUMBER: %1").arg(platform->client->account().serviceAccountNumber));
        // The quota panel: nothing before a quota is known, then its sizes.
        OrvSDPAccount &account = platform->client->account();
        account.allQuota = 0;
        QCOMPARE(bundle.data(49).toString(), QString());
        QCOMPARE(bundle.data(50).toString(), QString());
        account.allQuota = qint64(3) << 30;
        account.usedQuota = qint64(1) << 30;
        QCOMPARE(bundle.data(49).toString(), OrvZuFileQuotaModel::sizeText(qint64(1) << 30));
        QCOMPARE(bundle.data(50).toString(), OrvZuFileQuotaModel::sizeText(qint64(2) << 30));
        account.allQuota = account.usedQuota = 0;
        const QString number = account.serviceAccountNumber;
        account.serviceAccountNumber.clear();
        QCOMPARE(bundle.data(54).toString(), QString());
        account.serviceAccountNumber = number;
        const QModelIndex bonus = model.index(1, 0);
        QCOMPARE(bonus.data(52).toBool(), true);
        QCOMPARE(bonus.data(36).toString(), QString());
        OrvConfig::instance()->insert(QStringLiteral("Feature"), QStringLiteral("noServiceActions"), true);
        QCOMPARE(bundle.data(51).toBool(), false);
        // A mandatory service offers no actions.
        model.setCategoryId(18);
        QCOMPARE(model.index(1, 0).data(51).toBool(), false);
    }

    // One row without a service for the bonus programme.
    void bonusProgramRow()
    {
        OrvZuServiceListModel model;
        model.setDataSource(platform->services());
        model.setCategoryId(11);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, 0).data(32).toString(), QString::fromLatin1(OrvZuServiceListModel::BonusProgramId));
        QCOMPARE(model.index(0, 0).data(0).toString(), QStringLiteral("BONUS_PROGRAM_NAME"));
        QVERIFY(!model.index(0, 0).data(53).isValid());
    }

    // The rows it is given, when not connected to the controller.
    void givenRowsOnly()
    {
        OrvZuServiceListModel model;
        model.setDataSource(platform->services());
        model.setConnectedToDataSource(false);
        model.setItemsAndReset({platform->services()->service(3)});
        QCOMPARE(ids(model), Ids{3});
        Q_EMIT platform->services()->servicesChanged();
        QCOMPARE(ids(model), Ids{3});
    }
};

QTEST_MAIN(tst_OrvZuServiceListModel)
#include "tst_orvzuservicelistmodel.moc"
