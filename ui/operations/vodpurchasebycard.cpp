#include "operations/vodpurchasebycard.h"

#include "app/core/cardpaymentaccess.h"
#include "app/core/vodplaybackaccess.h"
#include "commerce/sberbankbankcardinfo.h"
#include "commerce/sberbankcardpayment.h"
#include "operations/cardmask_p.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QCoreApplication>

namespace {

const char kVodCardOfferId[] = "OfferPurchaseVodNotificationId";

QString vodCardText(const char *id)
{
    return QCoreApplication::translate("Zu::VodPurchaseByCard", id);
}

QString vodCardGeneralText(const char *id)
{
    return QCoreApplication::translate("QObject", id);
}

} // namespace

namespace Zu {

VodPurchaseByCard::VodPurchaseByCard(ApplicationContext *context, QObject *parent) : VodPurchaseByCardBase(context, parent)
{ }

QString VodPurchaseByCard::maskedCardNumber(const QString &number)
{
    return Zu::maskedCardNumber(number);
}

void VodPurchaseByCard::run()
{
    // One pass: a content name holding "%2" stays as it is.
    const QString text = vodCardText("PURCHASE_VOD_%1_%2_%3")
                             .arg(priceToText(priceList().price(), QLocale::LongFormat, Nominative),
                                  maskedCardNumber(card().number), contentName());
    auto *notification = new OrvNotification(vodCardText("CARD_PAYMENT"), text, OrvNotification::Highest);
    notification->setId(QLatin1String(kVodCardOfferId));
    notification->addAction(vodCardGeneralText("OK"), this, "createContentPayment", true);
    notification->addAction(vodCardGeneralText("CANCEL"), this, "finish", false);
    addCancellableNotification(notification);
}

void VodPurchaseByCard::onCardPaymentStatus()
{
    leaveBusy();
    Sberbank::CardPayment *paid = payment();
    if (!paid || !paid->isConfirmed()) {
        notifyPaymentFailed();
        finish();
        return;
    }
    registerPaidPurchase();
}

void VodPurchaseByCard::onPurchaseRegistered(bool done)
{
    if (done)
        notifyMoviePurchased();
    else
        finish();
}

void VodPurchaseByCard::notifyMoviePurchased()
{
    leaveBusy();
    // The short form is the "%1_RUB." text.
    const QString amount = priceToText(priceList().price(), QLocale::ShortFormat, Nominative);
    const QString text = vodCardText("PAYMENT_AMOUNT_%1_ACCEPTED. %2_AVAIL_FOR_VIEW").arg(amount, contentName());
    auto *notification = new OrvNotification(vodCardText("OPERATION_SUCCEFULL"), text, OrvNotification::Highest);
    notification->addAction(vodCardText("PLAY"), this, "playVod", true);
    if (OrvNotificationEngine *engine = notificationEngine())
        engine->addNotification(notification);
    else
        delete notification;
}

void VodPurchaseByCard::playVod()
{
    if (VodPlaybackAccess *playback = VodPlaybackAccess::instance())
        playback->play(movieToPlay(), purchaseOption());
    else
        warn() << "no VOD playback service: nothing played";
    finish();
}

} // namespace Zu

#include "moc_vodpurchasebycard.cpp"
