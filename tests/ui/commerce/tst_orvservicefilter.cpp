#include "commerce/orvservicefilter.h"
#include "commerce/sdpstbfuncandnetworktypefilter.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/sdpservice.h"
#include "platformdoubles.h"
#include "servicedoubles.h"

#include <QTest>

namespace {
OrvDataStorageItem service(int id, const QString &type, bool basic)
{
    OrvDataStorageItem record;
    record.insert("id", id);
    record.insert("type", type);
    record.insert("isBasic", basic);
    return record;
}
} // namespace

class tst_OrvServiceFilter : public QObject
{
    Q_OBJECT

    TestSubsystemFactory m_factory;
    std::unique_ptr<OrvSDP> m_client;

private Q_SLOTS:
    void initTestCase()
    {
        m_client.reset(new OrvSDP(&m_factory));
        Orv::SdpService::setController(m_factory.services);
        OrvDataStorageItem state;
        state.insert("id", 2);
        state.insert("serviceState", 1);
        state.insert("endDate", 4000000000u);
        m_factory.services->states.insert(2, state);
    }
    void cleanupTestCase()
    {
        Orv::SdpService::setController(nullptr);
        m_client.reset();
    }

    void matches_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<int>("basic");
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("isBasic");
        QTest::addColumn<bool>("passes");
        QTest::newRow("default takes an invalid one") << QStringList() << 2 << 2 << 0 << "" << false << true;
        QTest::newRow("type matches") << QStringList{"CHANNELPACKAGE"} << 2 << 2 << 1 << "CHANNELPACKAGE" << true << true;
        QTest::newRow("type is case-sensitive") << QStringList{"CHANNELPACKAGE"} << 2 << 2 << 1 << "channelpackage" << true << false;
        QTest::newRow("one of several types") << QStringList{"BUNDLEPACKAGE", "VODABONEMENT"} << 2 << 2 << 2 << "VODABONEMENT"
                                              << false << true;
        QTest::newRow("basic refused") << QStringList() << 0 << 2 << 1 << "CHANNELPACKAGE" << true << false;
        QTest::newRow("basic either") << QStringList() << 2 << 2 << 1 << "CHANNELPACKAGE" << true << true;
        QTest::newRow("basic wanted") << QStringList() << 1 << 2 << 1 << "CHANNELPACKAGE" << false << false;
        QTest::newRow("odd condition acts as 0") << QStringList() << 7 << 2 << 1 << "CHANNELPACKAGE" << true << false;
        QTest::newRow("active wanted, active") << QStringList() << 2 << 1 << 2 << "BUNDLEPACKAGE" << false << true;
        QTest::newRow("active wanted, inactive") << QStringList() << 2 << 1 << 3 << "BUNDLEPACKAGE" << false << false;
        QTest::newRow("inactive wanted") << QStringList() << 2 << 0 << 2 << "BUNDLEPACKAGE" << false << false;
    }
    void matches()
    {
        QFETCH(QStringList, types);
        QFETCH(int, basic);
        QFETCH(int, active);
        QFETCH(int, id);
        QFETCH(QString, type);
        QFETCH(bool, isBasic);
        QFETCH(bool, passes);
        Orv::ServiceFilter filter;
        filter.types = QVector<QString>(types.cbegin(), types.cend());
        filter.basic = basic;
        filter.active = active;
        const OrvDataStorageItem record = id ? service(id, type, isBasic) : OrvDataStorageItem();
        QCOMPARE(filter.matches(Orv::SdpService(record)), passes);
        QCOMPARE(filter(record), !passes);
    }

    void eraseIfKeepsTheOrder()
    {
        QList<int> numbers{1, 2, 3, 4, 5, 6};
        Orv::eraseIf(numbers, [](int n) { return n % 2 == 0; });
        QCOMPARE(numbers, (QList<int>{1, 3, 5}));
    }

    void deviceFilter_data()
    {
        QTest::addColumn<QList<int>>("networks");
        QTest::addColumn<QList<int>>("functions");
        QTest::addColumn<QList<int>>("accountFunctions");
        QTest::addColumn<bool>("stays");
        QTest::newRow("no demands") << QList<int>() << QList<int>() << QList<int>() << true;
        QTest::newRow("network among others") << QList<int>{2, 5, 9} << QList<int>{3} << QList<int>{3} << true;
        QTest::newRow("other networks only") << QList<int>{2, 9} << QList<int>() << QList<int>{3} << false;
        QTest::newRow("lacks a function") << QList<int>() << QList<int>{3, 7} << QList<int>{3} << false;
        QTest::newRow("has them all and more") << QList<int>() << QList<int>{3, 7} << QList<int>{3, 7, 9} << true;
    }
    void deviceFilter()
    {
        QFETCH(QList<int>, networks);
        QFETCH(QList<int>, functions);
        QFETCH(QList<int>, accountFunctions);
        QFETCH(bool, stays);
        m_client->account().networkTypeId = 5;
        m_client->account().stbFunctions = QSet<int>(accountFunctions.cbegin(), accountFunctions.cend());
        OrvDataStorage storage(new OrvWhiteListDataSchema(
            {QStringLiteral("id : int"), QStringLiteral("networkTypes/id : intvector"), QStringLiteral("stbFunctions/id : intvector")}));
        storage.setPrimaryKey("id");
        for (int id : {1, 2}) {
            OrvDataStorageItem record(&storage);
            record.insert("id", id);
            if (id == 1) {
                record.insertNoSqueeze("networkTypes", networks);
                record.insertNoSqueeze("stbFunctions", functions);
            }
            storage.insert(record);
        }
        Sdp::StbFuncAndNetworkTypeFilter filter(m_client.get());
        filter.setEnabled(false);
        filter.filterIfEnabled(&storage);
        QCOMPARE(storage.count(), 2);
        filter.filter(&storage);
        QCOMPARE(storage.contains(1), stays);
        QVERIFY(storage.contains(2));
    }
};

QTEST_GUILESS_MAIN(tst_OrvServiceFilter)
#include "tst_orvservicefilter.moc"
