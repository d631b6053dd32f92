#include "account/orvsdpaccountmonitor.h"
#include "account/orvsdpremotedevices.h"
#include "app/core/datamodules.h"
#include "app/core/cardpaymentaccess.h"
#include "app/core/paymentsystemaccess.h"
#include "commerce/sberbankbankcardinfo.h"
#include "app/programsdpparts.h"
#include "livetv/orvbarkerepgcontainer.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/orvsdpassetquality.h"
#include "teststbbase.h"

#include <QTest>

namespace {

class CountingPaymentSystem : public Zu::PaymentSystemAccess
{
public:
    int checks = 0;
    void checkAvailability() override { ++checks; }
    StatusPolling statusPolling() const override { return StatusPolling(); }
    void setStatusPolling(const StatusPolling &) override { }
};

class CountingCardPayments : public Zu::CardPaymentAccess
{
public:
    int checks = 0;
    void checkAvailability() override { ++checks; }
    bool hasRegisteredCard() const override { return false; }
    Sberbank::BankCardInfo loadCardInfo() const override { return Sberbank::BankCardInfo(); }
    void saveCardInfo(const Sberbank::BankCardInfo &) override { }
    void clearCardInfo() override { }
    Sberbank::CardPayment *createPayment(int, const Sberbank::BankCardInfo &, const QString &) override { return nullptr; }
    bool canPayForSubscriptionByCard() const override { return false; }
    bool shouldPayByCardFor(const Orv::PurchaseOption &) const override { return false; }
};

} // namespace

// The data modules of one controller over the program's platform client.
class tst_DataModules : public QObject
{
    Q_OBJECT
private:
    Zu::ProgramSdpParts parts;

private Q_SLOTS:
    void initTestCase()
    {
        new TestStbBase(this);
        OrvSdpSubsystemFactory::setInstance(&parts);
        QVERIFY(OrvSDP::instance()->gateway());
    }

    void cleanupTestCase() { OrvSdpSubsystemFactory::setInstance(nullptr); }

    void clientHasTheAccountParts()
    {
        QVERIFY(qobject_cast<OrvSDPAccountMonitor *>(OrvSDP::instance()->accountMonitor()));
        QVERIFY(qobject_cast<OrvSDPRemoteDevices *>(OrvSDP::instance()->remoteDevicesController()));
    }

    void withoutClientNothingIsCreated()
    {
        Zu::DataModules modules;
        modules.create(nullptr, nullptr);
        QVERIFY(!modules.backendGateway());
        QVERIFY(!modules.myDevicesGroup());
        QVERIFY(!modules.bonuses());
        QVERIFY(!modules.franchiseModule());
        QVERIFY(!modules.locations());
        QVERIFY(!modules.textEvents());
        QVERIFY(!modules.preferences());
        // The barker guides need no client.
        QVERIFY(modules.barkerEpg());
        QVERIFY(modules.barkerEpg()->isEmpty());
        // Loading nothing is harmless.
        modules.load();
        QVERIFY(modules.assetQualities()->isEmpty());
    }

    // Each load asks the payment system whether card payments are open.
    void loadChecksThePaymentSystem()
    {
        CountingPaymentSystem payments;
        Zu::PaymentSystemAccess::setInstance(&payments);
        Zu::DataModules modules;
        modules.create(nullptr, nullptr);
        modules.load();
        modules.load();
        Zu::PaymentSystemAccess::setInstance(nullptr);
        QCOMPARE(payments.checks, 2);
    }

    // Each load asks the card payment service again which card payments
    // the platform allows; without one nothing is asked.
    void loadChecksTheCardPaymentService()
    {
        CountingCardPayments cards;
        Zu::CardPaymentAccess::setInstance(&cards);
        Zu::DataModules modules;
        modules.create(nullptr, nullptr);
        modules.load();
        modules.load();
        Zu::CardPaymentAccess::setInstance(nullptr);
        QCOMPARE(cards.checks, 2);
        modules.load();
        QCOMPARE(cards.checks, 2);
        QVERIFY(!modules.cardPaymentService());
    }

    void createdOverTheClientsGateway()
    {
        Zu::DataModules modules;
        modules.create(OrvSDP::instance(), nullptr);
        QCOMPARE(modules.backendGateway(), OrvSDP::instance()->gateway());
        QVERIFY(modules.myDevicesGroup());
        QVERIFY(modules.bonuses());
        QVERIFY(modules.franchiseModule());
        QVERIFY(modules.locations());
        QVERIFY(modules.textEvents());
        QVERIFY(modules.preferences());
        QVERIFY(modules.barkerEpg());
        // The holder owns the elements of its asset-quality vector.
        modules.assetQualities()->append(new Orv::SdpAssetQuality);
        modules.assetQualities()->append(new Orv::SdpAssetQuality);
    }
};

QTEST_MAIN(tst_DataModules)
#include "tst_datamodules.moc"
