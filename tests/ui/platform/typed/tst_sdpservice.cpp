#include "platformdoubles.h"
#include "servicedoubles.h"

#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpsubsystemfactory.h"
#include "core/orvtime.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/typed/sdpservice.h"

#include <QTest>

namespace {
const int Day = 86400;

// A service record with the fields of a row ("key=value;..."); an empty
// value leaves the field out.
OrvDataStorageItem serviceRecord(const QString &fields)
{
    OrvDataStorageItem item;
    item.insert("id", 5);
    for (const QString &field : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = field.section(QLatin1Char('='), 0, 0);
        const QString value = field.section(QLatin1Char('='), 1);
        item.insert(key.toLatin1().constData(), value);
    }
    return item;
}

// The record copied into one whose schema knows the id lists, as the
// service storage's schema does.
OrvDataStorageItem withIds(const OrvDataStorageItem &source, const QList<int> &parents, const QList<int> &recommended = {})
{
    static QList<OrvWhiteListDataSchema *> schemas;
    QStringList fields{QStringLiteral("parent/id : intvector"), QStringLiteral("recommendOn/id : intvector")};
    for (const QByteArray &key : source.keys())
        fields << QString::fromLatin1(key);
    schemas << new OrvWhiteListDataSchema(fields);
    OrvDataStorageItem record(schemas.last());
    for (const QByteArray &key : source.keys())
        record.insert(key.constData(), source.value(key));
    record.insertNoSqueeze("parent", parents);
    if (!recommended.isEmpty())
        record.insertNoSqueeze("recommendOn", recommended);
    return record;
}
} // namespace

class tst_SdpService : public QObject
{
    Q_OBJECT

    TestSubsystemFactory m_factory;

private Q_SLOTS:
    void initTestCase()
    {
        OrvSdpSubsystemFactory::setInstance(&m_factory);
        QVERIFY(OrvSDP::instance());
        QVERIFY(m_factory.services);
    }

    void durationByPriceList_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("duration");
        QTest::newRow("empty record: a month") << "" << 0 << 30 * Day;
        QTest::newRow("forever wins over its duration")
            << "type=VODABONEMENT;plType=forever;duration=604800" << 4 << int(Orv::SdpService::DurationForever);
        QTest::newRow("daily package") << "type=CHANNELPACKAGE;plType=daily" << 3 << Day;
        QTest::newRow("daily package ignores duration") << "type=CHANNELPACKAGE;plType=daily;duration=604800" << 3 << Day;
        QTest::newRow("daily subscription without duration") << "type=KARAOKEABONEMENT;plType=daily" << 3 << Day;
        QTest::newRow("subscription of a week") << "type=VODABONEMENT;plType=subscribe;duration=604800" << 2 << 7 * Day;
        QTest::newRow("pay-per-view subscription")
            << "type=PPVCHANPACKFIXPRICEFORSUBSC;plType=purchase;duration=3600" << 1 << 3600;
        QTest::newRow("subscription, unreadable duration") << "type=VODABONEMENT;duration=x" << 0 << 0;
        QTest::newRow("package keeps a month") << "type=CHANNELPACKAGE;plType=subscribe;duration=604800" << 2 << 30 * Day;
        QTest::newRow("kind in other case unknown") << "type=VODABONEMENT;plType=Forever" << 0 << 30 * Day;
    }
    void durationByPriceList()
    {
        QFETCH(QString, fields);
        QFETCH(int, kind);
        QFETCH(int, duration);
        const Orv::SdpService service(fields.isEmpty() ? OrvDataStorageItem() : serviceRecord(fields));
        QCOMPARE(int(service.priceListType()), kind);
        QCOMPARE(service.duration(), duration);
    }

    void priceComesFromTheController()
    {
        m_factory.services->prices.insert(OrvId(5), 19900);
        const Orv::SdpService priced(serviceRecord("price=100"));
        QCOMPARE(priced.price(), 19900);
        QCOMPARE(priced.originalPrice(), 100);
        m_factory.services->prices.clear();
        QCOMPARE(priced.price(), -1);
        QCOMPARE(Orv::SdpService().price(), -1);
    }

    void fieldsReadStraight()
    {
        const Orv::SdpService empty;
        QVERIFY(!empty.isValid());
        QCOMPARE(empty.id(), 0);
        QCOMPARE(int(empty.typeCode()), 0);
        QVERIFY(empty.isVisible());
        QVERIFY(!empty.hasParents());
        QCOMPARE(empty.serviceState().state(), -1);
        OrvDataStorageItem record = serviceRecord(
            "type=KARAOKEABONEMENT;ssType=gold;isInvisible=true;oneTime=true;unlimited=false;bpriceGroup=vip;"
            "sortIfEnabled=4;sortIfDisabled=9;startDate=1700000000;offerId=X1");
        record = withIds(record, {3, 4});
        const Orv::SdpService service(record);
        QCOMPARE(service.label(), QStringLiteral("gold"));
        QVERIFY(!service.isVisible());
        QVERIFY(service.isOneTime() && service.tarificationMethodDemandsAccessInLock() && !service.isSubscriptionAbonement());
        QVERIFY(service.isLimited() && service.isLimitedAbonement());
        QCOMPARE(service.bonusPriceGroup(), QByteArray("vip"));
        QVERIFY(service.hasBonusPrice());
        QCOMPARE(service.sortOrder(true), 4);
        QCOMPARE(service.sortOrder(false), 9);
        QCOMPARE(service.startTime_t(), 1700000000u);
        QVERIFY(service.hasOffer());
        QVERIFY(service.hasParents());
        QCOMPARE(service.parentIds(), (QVector<int>{3, 4}));
    }

    void typeStrings_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "";
        QTest::newRow("first") << 1 << "CHANNELPACKAGE";
        QTest::newRow("subscription") << 14 << "PPVCHANPACKFIXPRICEFORSUBSC";
        QTest::newRow("last") << 21 << "ZUUGCQUOTA";
        QTest::newRow("beyond") << 22 << "";
    }
    void typeStrings()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QCOMPARE(Orv::SdpService::typeString(Orv::SdpServiceType(type)), text);
        if (!text.isEmpty()) {
            QCOMPARE(int(Orv::SdpService::typeFromString(text)), type);
            QCOMPARE(int(Orv::SdpService::typeFromString(text.toLower())), 0);
        }
    }

    // The account's state decides activity, showing and money.
    void accountState_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("displayable");
        QTest::addColumn<bool>("inList");
        QTest::addColumn<bool>("resubscribe");
        QTest::addColumn<int>("prolongation");
        QTest::addColumn<int>("accountPrice");
        const QString future = QString::number(4000000000u);
        const QString past = QString::number(orv_currentDateTime().toSecsSinceEpoch() - 1);
        QTest::newRow("no state") << "" << "" << false << true << false << false << 0 << -1;
        QTest::newRow("no state, mandatory") << "mandatory=true" << "" << true << true << false << false << 0 << -1;
        QTest::newRow("subscribed") << "" << "serviceState=1;price=900;endDate=" + future << true << true << true << false << 0 << 900;
        QTest::newRow("ended a second ago, auto payments")
            << "" << "serviceState=1;autopaymentsEnabled=true;endDate=" + past << false << true << true << true << 0 << -1;
        QTest::newRow("subscribed without end") << "" << "serviceState=1" << false << true << true << false << 0 << -1;
        QTest::newRow("optional set aside") << "" << "serviceState=2;endDate=" + future << false << false << false << false << 0
                                            << -1;
        QTest::newRow("mandatory set aside") << "mandatory=true" << "serviceState=2" << true << true << false << false << 0 << -1;
        QTest::newRow("invisible but listed") << "isInvisible=true" << "serviceState=0;isAutoProlongation=false" << false << true
                                              << true << false << 2 << -1;
        QTest::newRow("prolonged") << "" << "serviceState=1;isAutoProlongation=true;endDate=" + future << true << true << true
                                   << false << 1 << -1;
    }
    void accountState()
    {
        QFETCH(QString, fields);
        QFETCH(QString, state);
        QFETCH(bool, active);
        QFETCH(bool, displayable);
        QFETCH(bool, inList);
        QFETCH(bool, resubscribe);
        QFETCH(int, prolongation);
        QFETCH(int, accountPrice);
        m_factory.services->states.clear();
        if (!state.isEmpty())
            m_factory.services->states.insert(5, serviceRecord(state));
        const Orv::SdpService service(serviceRecord(fields + QStringLiteral(";subscribeMode=1")));
        QCOMPARE(service.isActive(), active);
        QCOMPARE(service.isDisplayable(), displayable);
        QCOMPARE(service.isAvailForSubscription(), displayable);
        QCOMPARE(service.inAccountList(), inList);
        QCOMPARE(service.isResubscriptionRequired(), resubscribe);
        QCOMPARE(service.isAutoProlongation(), prolongation);
        QCOMPARE(service.priceForAccount(), accountPrice);
        QCOMPARE(service.bonusId(), -1);
        QVERIFY(!service.isSubscribedForBonuses());
        m_factory.services->states.clear();
    }

    void otherServices()
    {
        m_factory.services->states.clear();
        m_factory.services->all.insert(QStringLiteral("X"), {serviceRecord("id=3;isInvisible=true;subscribeMode=1"),
                                                             serviceRecord("id=4;subscribeMode=1"),
                                                             serviceRecord("id=6;subscribeMode=0;isInvisible=true")});
        m_factory.services->all[QStringLiteral("X")][0].insert("id", 3);
        m_factory.services->all[QStringLiteral("X")][1].insert("id", 4);
        m_factory.services->all[QStringLiteral("X")][2].insert("id", 6);
        const OrvDataStorageItem record = withIds(serviceRecord("subscribeMode=0"), {3, 9, 4}, {6, 4, 3});
        const Orv::SdpService service(record);
        QCOMPARE(service.parents().size(), 3);
        QVERIFY(!service.parents().at(1).isValid());
        QVERIFY(service.canBeSubscribedViaParent());
        QVERIFY(service.isAvailableAbonement());
        QVERIFY(service.isAvailableSubscription());
        QCOMPARE(service.recommendationsOnSubscription().size(), 1);
        QCOMPARE(service.recommendationsOnSubscription().first().id(), 4);
        QVERIFY(!service.hasRecommendationsOnUnsubscription());
        QVERIFY(Orv::SdpService(serviceRecord("id=6;subscribeMode=0;isInvisible=true")).hidesLinkedPackage());
        m_factory.services->all.clear();
    }
};

QTEST_GUILESS_MAIN(tst_SdpService)
#include "tst_sdpservice.moc"
