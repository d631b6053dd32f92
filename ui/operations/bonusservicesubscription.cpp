#include "operations/bonusservicesubscription.h"

#include "app/core/applicationservices.h"
#include "commerce/orvsdpservicecontroller.h"
#include "infrastructure/helpers/orvnotification.h"
#include "operations/notificationcontroller.h"
#include "operations/operationresultrelay_p.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/sdpbackendgateway.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>

namespace Zu {

const char BonusServiceSubscription::BonusSubscriptionNotificationId[] = "BonusSubscriptionNotificationId";
const char BonusServiceSubscription::ServiceNamePlaceholder[] = ":SERVICE_NAME:";
const char BonusServiceSubscription::ServiceBonusPricePlaceholder[] = ":SERVICE_BONUS_PRICE:";

BonusServiceSubscription::BonusServiceSubscription(const Orv::SdpService &service, const Orv::BonusOption &option,
                                                   const QString &serviceCardModule, QObject *parent)
    : ServiceSubscriptionBase(service, serviceCardModule, parent), m_option(option)
{
    setLogTag("BONUS_SERVICE_SUBSCRIPTION:");
}

BonusServiceSubscription::~BonusServiceSubscription() = default;

int BonusServiceSubscription::price() const
{
    return m_option.price;
}

QString BonusServiceSubscription::priceDurationText() const
{
    if (price() == -1)
        return QString();
    return QCoreApplication::translate("QObject", "%1_ON_%2")
        .arg(::bonusPriceToText(price()), ::durationToText(service().duration(), QLocale::LongFormat, Nominative));
}

bool BonusServiceSubscription::executeSubscription() const
{
    OrvSDPServiceController *controller = serviceController();
    if (!controller) {
        warn() << "no service controller: not subscribed";
        return false;
    }
    return controller->subscribe(OrvId(service().id()), m_option, nullptr);
}

void BonusServiceSubscription::askConfirmationToSubscribe()
{
    OrvSDPServiceController *controller = serviceController();
    const QList<OrvDataStorageItem> excluded =
        controller ? controller->activeExclusiveServices(service().id()) : QList<OrvDataStorageItem>();
    if (excluded.isEmpty()) {
        askToConfirmBonusSubscription();
        return;
    }
    QList<Orv::SdpService> services;
    for (const OrvDataStorageItem &item : excluded)
        services << Orv::SdpService(item);
    addConfirmNotification(textAboutIncompatible(services), "askToConfirmBonusSubscription");
}

void BonusServiceSubscription::askToConfirmBonusSubscription()
{
    const QString waiting =
        QCoreApplication::translate("Zu::BonusServiceSubscription", "BONUS_SUBSCRIPTION. INFO_LOADING...");
    loadTextAboutBonusSubscription();
    auto *notification = new OrvNotification(QCoreApplication::translate("Zu::ServiceSubscriptionBase", "SUBSCRIPTION"),
                                             waiting, OrvNotification::Highest);
    notification->setId(QLatin1String(BonusSubscriptionNotificationId));
    notification->addAction(QCoreApplication::translate("QObject", "AGREE"), this, "subscribe", true);
    notification->addAction(QCoreApplication::translate("QObject", "DISAGREE"), QString(), false);
    addCancellableNotification(notification);
}

void BonusServiceSubscription::loadTextAboutBonusSubscription()
{
    const Orv::BonusEvent *event = m_option.eventOnSubscribe();
    if (!event) {
        warn() << "Can't found event on bonus subscription of service with ID" << service().id()
               << "The user won't see proper notification!";
        return;
    }
    OrvSDP *client = sdp();
    Sdp::BackendGateway *gateway = client ? client->gateway() : nullptr;
    if (!gateway) {
        warn() << "no platform gateway: no text about the bonus subscription";
        return;
    }
    auto text = std::make_shared<QString>();
    Orv::AsyncTaskResult *result = gateway->getEventText(event->id, text.get());
    if (!result)
        return;
    m_pendingText = text;
    OperationResultRelay::listen(result, this, this, text);
}

QString BonusServiceSubscription::fillPlaceholders(const QString &text, const QString &serviceName, int bonusPrice)
{
    static const QRegularExpression placeholders(QStringLiteral(":SERVICE_NAME:|:SERVICE_BONUS_PRICE:"));
    QString filled;
    int from = 0;
    QRegularExpressionMatchIterator it = placeholders.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        filled += text.mid(from, match.capturedStart() - from);
        filled += match.captured() == QLatin1String(ServiceNamePlaceholder) ? serviceName : QString::number(bonusPrice);
        from = match.capturedEnd();
    }
    filled += text.mid(from);
    return filled;
}

void BonusServiceSubscription::onReady(Orv::AsyncTaskResult *result)
{
    if (m_pendingText)
        m_textAboutSubscription = *m_pendingText;
    m_pendingText.reset();
    if (isDisposed())
        return;
    if (result->hasError())
        setNotificationText(QStringLiteral("Text loading error: ") + result->errorString());
    else
        setNotificationText(fillPlaceholders(m_textAboutSubscription, service().name(), m_option.price));
}

void BonusServiceSubscription::setNotificationText(const QString &text)
{
    info() << "Update text of notification to:" << QStringLiteral("\"%1\"").arg(text);
    const QString id = QLatin1String(BonusSubscriptionNotificationId);
    ApplicationServices *services = ApplicationServices::instance();
    if (NotificationController *presenter = services ? services->notificationController() : nullptr) {
        presenter->updateNotificationText(id, text);
        return;
    }
    // No presenter: the queued record alone carries the text.
    if (OrvNotificationEngine *engine = notificationEngine()) {
        if (const OrvNotificationPtr queued = engine->notificationById(id))
            queued->setText(text);
    }
}

} // namespace Zu

#include "moc_bonusservicesubscription.cpp"
