#ifndef ZU_VODPURCHASEBASE_H
#define ZU_VODPURCHASEBASE_H

#include "operations/operationbase.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/orvsdpbonuses.h"
#include "vod/orvpurchaseoption.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

namespace Zu {

class CardPaymentAccess;

namespace CardPayments {
class OperationsFactory;
}

// The frame of buying a movie, a season or a franchise: the option being
// bought, the bonus check, and the other ways of paying for an account
// without a financial account (a bank card, or the sign-in to the earlier
// video account). Collaborators are taken from the application context at
// construction and may be null. GUI thread only.
class VodPurchaseBase : public OperationBase
{
    Q_OBJECT
public:
    explicit VodPurchaseBase(const Orv::PurchaseOption &option, QObject *parent = nullptr);
    ~VodPurchaseBase() override;

    const Orv::PurchaseOption &purchaseOption() const { return m_option; }

public Q_SLOTS:
    virtual void startPurchaseByCard() = 0;
    // Pays with the card held now, or first collects one for this payment.
    void registerCardOrStartPurchaseByCard();

protected:
    // False, after the insufficient-bonuses notice, when a bonus option
    // costs more than the balance.
    bool checkForSufficientBonusesAndNotifyIfNot(const QString &contentName);
    // True when a card payment or the earlier account's offer took over.
    bool offerPaymentOptionsIfNoFinancialAccount(const QString &contentName);

    // A priority-4 confirmation: the default action invokes the slot,
    // "CANCEL" only closes it.
    OrvNotification *makeConfirmation(const QString &header, const QString &text, const QString &defaultText,
                                      const char *slot);
    // Queued on the engine, not taken back by cancel().
    void queueDirectly(OrvNotification *notification);
    // The option's price in the long format ("" for kinds without a price).
    QString priceText() const;
    // The duration in the long format, genitive case.
    QString durationText() const;
    static QString priceText(const Orv::PurchaseOption &option);
    static QString durationText(const Orv::PurchaseOption &option);
    // The VOD purchase permission of the current profile; -1 without one.
    int purchaseVodPermission() const;
    void notifyPurchaseRefused() const;
    // After a purchase that did not go through: nothing while another one
    // waits (it answers for itself), the checking notice while the content's
    // unanswered purchase is checked, else the refusal.
    void notifyPurchaseNotBought(int contentId, Sdp::ContentType contentType) const;

public:
    // "The purchase is being checked": the platform has not told yet
    // whether an earlier purchase of the content went through.
    static void notifyPurchaseBeingChecked();
    // For a purchase that did not go through: true when it is not a
    // refusal, after telling what is (the checking notice while the
    // content's unanswered purchase is checked; nothing while another
    // purchase waits, which answers for itself).
    static bool notifyIfPurchaseUnsettled(int contentId, Sdp::ContentType contentType);

protected:
    int currentProfileId() const;

    OrvSDP *sdp() const { return m_sdp.data(); }

private:
    QPointer<OrvSDP> m_sdp;
    QPointer<Orv::SdpBonuses> m_bonuses;
    Orv::PurchaseOption m_option;
    CardPaymentAccess *m_cardService;
    CardPayments::OperationsFactory *m_cardOperationsFactory;
};

} // namespace Zu

#endif // ZU_VODPURCHASEBASE_H
