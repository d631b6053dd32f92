#ifndef ZU_VODPURCHASEBYCARDBASE_H
#define ZU_VODPURCHASEBYCARDBASE_H

#include "commerce/sberbankbankcardinfo.h"
#include "commerce/sberbankcardpayment.h"
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "operations/notificationscollection.h"
#include "operations/operationbase.h"
#include "operations/orvvodpurchasebycard.h"
#include "platform/client/orvvodlink.h"
#include "platform/typed/sdpcontenttype.h"
#include "platform/typed/sdppricelist.h"
#include "vod/orvpurchaseoption.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QTimer>

#include <memory>

class OrvSDP;
class OrvSDPVodModule;

namespace Sdp {
class BackendGateway;
class PurchaseModule;
}

namespace Zu {

class ApplicationContext;
class BankStatusGuard;
class CardPaymentAccess;

// A movie or a season paid by the card entered for this payment, in three
// steps: the platform issues an order id, the bank is charged for that
// order, the platform is told the content is bought (registration).
//
// From the order on the operation waits in the busy state; the bank's
// status is bounded by a BankStatusGuard. A registration the platform
// refuses (other than "bought already") after the card was charged is
// tried again registrationRetries() times, registrationRetryInterval()
// apart; when all fail the user gets a notice with the order id and the
// log a warning, so the charge can be settled. The busy state is left
// before any message and when the operation is deleted. The purchase gate
// is held from the order to the registration's end: no other purchase is
// sent meanwhile, and none is ordered while another one waits.
//
// The card held when the operation is made is taken over: from then on
// only this payment has it, and it is wiped on every end (sent, cancelled,
// refused, failed, deleted).
class VodPurchaseByCardBase : public OperationBase, public Orv::AsyncTaskResult::Listener
{
    Q_OBJECT
public:
    static constexpr int RegistrationRetries = 3;
    static constexpr int DefaultRegistrationRetryIntervalMsecs = 2000;

    VodPurchaseByCardBase(ApplicationContext *context, QObject *parent = nullptr);
    ~VodPurchaseByCardBase() override;

    // Also looks up the option's price list in the VOD module.
    void setPurchaseOption(const Orv::PurchaseOption &option);
    void setContentType(Sdp::ContentType type);
    void setLinkSource(Orv::VodLink::Source source);
    void setContentId(int id);
    void setContentName(const QString &name);
    void setMovieToPlay(const OrvDataStorageItem &movie);

    QString orderId() const { return m_orderId; }
    BankStatusGuard *bankStatusGuard() const { return m_guard; }

    // Taken by each new operation; tests shorten it.
    static int registrationRetryInterval();
    static void setRegistrationRetryInterval(int msecs);

public Q_SLOTS:
    void createContentPayment();
    void finish();

Q_SIGNALS:
    void finished();

protected:
    void onReady(Orv::AsyncTaskResult *result) override;

    // The bank's answer (or the guard's verdict) for the payment.
    virtual void onCardPaymentStatus() = 0;
    // The registration's end: done true once the platform knows.
    virtual void onPurchaseRegistered(bool done) = 0;
    // What else a failed order or charge undoes (the delayed purchase stops
    // its preview).
    virtual void onPurchaseAbandoned() { }

    // Made, watched and sent; null when no card service or card.
    Sberbank::CardPayment *createPayment();
    bool purchaseMovieAlreadyPaidByCard();
    // Registers, retrying as told above; ends in onPurchaseRegistered().
    void registerPaidPurchase();
    // The bank did not confirm: the standard payment-failure notice.
    void notifyPaymentFailed();

    void enterBusy();
    void leaveBusy();
    void queueNotice(const QString &header, const QString &text);

    CardPaymentAccess *cardService() const { return m_cardService; }
    // The card taken over for this payment; invalid once sent or ended.
    const Sberbank::BankCardInfo &card() const { return m_card; }
    NotificationsCollection *notificationsCollection() const { return m_notifications; }
    Sberbank::CardPayment *payment() const { return m_payment.data(); }
    const Sdp::PriceList &priceList() const { return m_priceList; }
    const Orv::PurchaseOption &purchaseOption() const { return m_option; }
    const OrvDataStorageItem &movieToPlay() const { return m_movieToPlay; }
    int contentId() const { return m_contentId; }
    QString contentName() const { return m_contentName; }

private:
    void retryRegistration();
    // The purchase gate is held from the order to the registration's end.
    void releasePurchaseGate();

    OrvSDP *m_sdp = nullptr;
    OrvSDPVodModule *m_vodModule = nullptr;
    Sdp::BackendGateway *m_gateway = nullptr;
    CardPaymentAccess *m_cardService = nullptr;
    Sberbank::BankCardInfo m_card;
    QPointer<NotificationsCollection> m_notifications;
    int m_contentId = -1;
    QString m_contentName;
    Sdp::PriceList m_priceList;
    OrvDataStorageItem m_movieToPlay;
    Orv::PurchaseOption m_option;
    QString m_orderId;
    // Filled by the platform's answer; shared with the request so a late
    // answer never writes into a deleted operation.
    std::shared_ptr<QString> m_orderIdAnswer;
    QPointer<Sberbank::CardPayment> m_payment;
    Orv::VodPurchaseByCard m_purchase;
    BankStatusGuard *m_guard;
    QTimer m_retryTimer;
    int m_registrationAttempts = 0;
    bool m_busy = false;
    bool m_ordered = false;
    QPointer<Sdp::PurchaseModule> m_purchaseGate;
    quint64 m_gateToken = 0;
};

} // namespace Zu

#endif // ZU_VODPURCHASEBYCARDBASE_H
