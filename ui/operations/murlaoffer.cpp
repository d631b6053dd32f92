#include "operations/murlaoffer.h"

#include "infrastructure/helpers/orvnotification.h"
#include "operations/murlaauthorization.h"
#include "platform/client/orvsdp.h"

#include <QtCore/QCoreApplication>

namespace {

QString murlaOfferText(const char *id)
{
    return QCoreApplication::translate("Zu::MurlaOffer", id);
}

} // namespace

namespace Zu {

const char MurlaOffer::CardOrMurlaNotificationId[] = "MurlaOffer_CardOrMurlaNotificationId";
const char MurlaOffer::AuthorizeInMurlaNotificationId[] = "MurlaOffer_AuthorizeInMurlaNotificationId";

MurlaOffer::MurlaOffer(OrvSDP *client, QObject *parent) : OperationBase(parent), m_sdp(client)
{
}

MurlaOffer::~MurlaOffer() = default;

void MurlaOffer::run()
{
    if (m_canPayByCard)
        chooseCardOrMurla();
    else
        offerAuthorize();
}

void MurlaOffer::chooseCardOrMurla()
{
    auto *notification = new OrvNotification(murlaOfferText("PAYMENT_OPTIONS"),
                                             murlaOfferText("PAYMENT_OPTIONS_TEXT_%1").arg(m_contentName),
                                             OrvNotification::Highest);
    notification->setId(QLatin1String(CardOrMurlaNotificationId));
    notification->addAction(murlaOfferText("BANK_CARD"), this, "payByCardSelected", true);
    notification->addAction(murlaOfferText("PERSONAL_ACCOUNT"), this, "offerAuthorize", false);
    addCancellableNotification(notification);
}

void MurlaOffer::offerAuthorize()
{
    auto *notification = new OrvNotification(murlaOfferText("PERSONAL_ACCOUNT"), murlaOfferText("OFFER_AUTHORIZE"),
                                             OrvNotification::Highest);
    notification->setId(QLatin1String(AuthorizeInMurlaNotificationId));
    notification->addAction(murlaOfferText("LOGIN"), this, "authorize", true);
    addCancellableNotification(notification);
}

void MurlaOffer::authorize()
{
    auto *authorization = new MurlaAuthorization(m_sdp, this);
    authorization->setRebootEnabled(true);
    authorization->run();
}

} // namespace Zu

#include "moc_murlaoffer.cpp"
