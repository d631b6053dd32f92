#ifndef CARDPURCHASERIG_H
#define CARDPURCHASERIG_H

// A purchase by card end to end: a real platform client on the simulator
// with the VOD catalogue loaded, the bank's processing on loopback TLS
// behind the real processing gateway, the card held by a keeper double for
// the payment at hand, a playback double, and the operations' context with
// a real notification engine and the standard notices.

#include "app/core/applicationservices.h"
#include "app/core/cardpaymentaccess.h"
#include "app/core/vodplaybackaccess.h"
#include "commerce/sberbankbankcardinfo.h"
#include "commerce/sberbankcardpayment.h"
#include "commerce/sberbankcardprocessinggateway.h"
#include "fakecardprocessor.h"
#include "infrastructure/loaders/orvcallback.h"
#include "operations/notificationscollection.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "operationsrig.h"
#include "sdptestca.h"
#include "vod/orvpurchaseoption.h"
#include "vodmodulerig.h"

#include <QtCore/QPointer>
#include <QtNetwork/QSslConfiguration>

#include <memory>

class CardKeeperDouble : public Zu::CardPaymentAccess
{
public:
    Sberbank::CardProcessingGateway *gateway = nullptr;
    Sberbank::BankCardInfo card;
    QList<QPointer<Sberbank::CardPayment>> payments;
    int amount = -1;

    bool hasRegisteredCard() const override { return card.isValid(); }
    Sberbank::BankCardInfo loadCardInfo() const override { return card; }
    void saveCardInfo(const Sberbank::BankCardInfo &entered) override { card = entered; }
    void clearCardInfo() override { card.wipe(); }
    Sberbank::CardPayment *createPayment(int kopecks, const Sberbank::BankCardInfo &paidWith, const QString &orderId) override
    {
        auto *payment = new Sberbank::CardPayment(gateway);
        payment->setCard(paidWith);
        payment->setAmount(kopecks);
        payment->setOrderId(orderId);
        amount = kopecks;
        payments << payment;
        return payment;
    }
    bool canPayForSubscriptionByCard() const override { return true; }
    // The card service's rule, with content payment by card switched on.
    bool payContentByCard = true;
    bool shouldPayByCardFor(const Orv::PurchaseOption &option) const override
    {
        OrvSDP *client = OrvSDP::instance();
        return payContentByCard && client && !client->account().hasFinancialAccount()
               && option.type() == Orv::PurchaseOption::ByPriceList && option.contentType() != Sdp::ContentFranchise
               && !option.isFree();
    }
};

class PlaybackDouble : public Zu::VodPlaybackAccess
{
public:
    QStringList calls;
    OrvCallback previewCallback;
    void play(const OrvDataStorageItem &movie, const Orv::PurchaseOption &option) override
    {
        calls << QStringLiteral("play %1 %2").arg(movie.valueAsInt("id", -1)).arg(option.id());
    }
    void startPreview(const OrvDataStorageItem &movie, const Orv::PurchaseOption &, const OrvCallback &callback) override
    {
        calls << QStringLiteral("preview %1").arg(movie.valueAsInt("id", -1));
        previewCallback = callback;
    }
};

class CardPurchaseServices : public Zu::ApplicationServices
{
public:
    OrvSDPVodModule *module = nullptr;
    Zu::CardPayments::OperationsFactory *cardOperations = nullptr;
    Zu::CardPayments::OperationsFactory *cardOperationsFactory() const override { return cardOperations; }
    Zu::NotificationsCollection *collection = nullptr;
    OrvSDPVodModule *vodModule() const override { return module; }
    Zu::NotificationsCollection *notificationsCollection() const override { return collection; }
};

class CardPurchaseRig
{
public:
    static Sberbank::BankCardInfo testCard()
    {
        Sberbank::BankCardInfo card;
        card.number = QStringLiteral("4276123456781234");
        card.month = 12;
        card.year = 2030;
        card.cvv = QStringLiteral("123");
        return card;
    }

    // False with a reason when a part could not start.
    bool start(SdpTestCa *ca, QString *why)
    {
        if (!vod.start() || !vod.load()) {
            *why = QStringLiteral("platform");
            return false;
        }
        if (!processor.start(ca)) {
            *why = processor.errorString();
            return false;
        }
        processor.setExpectedAmount(100);
        Sberbank::CardProcessingSettings settings;
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = processor.port();
        settings.caCertificatesFile = ca->path(QStringLiteral("ca.pem"));
        gateway.setSettings(settings);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        gateway.setSslConfig(tls);
        keeper.gateway = &gateway;
        keeper.card = testCard();
        collection = std::make_unique<Zu::NotificationsCollection>(vod.client.get());
        services.module = vod.module.get();
        services.collection = collection.get();
        Zu::ApplicationServices::setInstance(&services);
        Zu::CardPaymentAccess::setInstance(&keeper);
        Zu::VodPlaybackAccess::setInstance(&playback);
        ops = std::make_unique<OperationsRig>();
        vod.sim.clearRequests();
        return true;
    }

    ~CardPurchaseRig()
    {
        ops.reset();
        Zu::VodPlaybackAccess::setInstance(nullptr);
        Zu::CardPaymentAccess::setInstance(nullptr);
        Zu::ApplicationServices::setInstance(nullptr);
        collection.reset();
    }

    // The first price list of the first package: 100 kopecks.
    Orv::PurchaseOption option() const { return Orv::PurchaseOption(vod.module->priceListById(7001)); }

    VodModuleRig vod;
    FakeCardProcessor processor;
    Sberbank::CardProcessingGateway gateway;
    CardKeeperDouble keeper;
    PlaybackDouble playback;
    CardPurchaseServices services;
    std::unique_ptr<Zu::NotificationsCollection> collection;
    std::unique_ptr<OperationsRig> ops;
};

#endif // CARDPURCHASERIG_H
