// The operator's events and messages: text- and bonus-event notices, the
// control-message handler, the message filter, the device group's notice,
// and the platform's push commands, offers and account changes.
#include "app/applicationcontroller.h"

#include "account/sdptextevents.h"
#include "app/applicationcontroller_events_p.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/core/vodpurchaseaccess.h"
#include "commerce/orvsdpservicecontroller.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "livetv/orvsdpbtvmodule.h"
#include "models/orvstandarditemhelpers.h"
#include "operations/bonuseventsnotificationcontroller.h"
#include "operations/bonuseventsource.h"
#include "operations/controlmessagehandler.h"
#include "operations/messagefilter.h"
#include "operations/notificationscollection.h"
#include "operations/serviceresubscriber.h"
#include "operations/standardcontrolmessageactions.h"
#include "operations/texteventsnotificationcontroller.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccountwatcher.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/orvmydevicesgroup.h"
#include "platform/typed/orvsdpmessagesmodule.h"
#include "platform/typed/sdppromocodeinfo.h"
#include "platform/typed/sdpservice.h"
#include "playback/orvplayermanager.h"
#include "settings/account/promocodeservice.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtCore/QVector>

namespace {

const int s_eventsRestartDelayMs = 15000;
const int s_eventsFriendNoticeSeconds = 300;
const int s_eventsPromoNoticeSeconds = 80;
const int s_eventsPromoNoticeRepeat = 13;

QString eventsItem(const QUrlQuery &query, const char *key)
{
    return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
}

OrvSDP *eventsSdp(const Zu::ApplicationControllerPrivate *d)
{
    return d->context ? d->context->sdp() : nullptr;
}

OrvSdpServiceControl *eventsServices(const Zu::ApplicationControllerPrivate *d)
{
    OrvSDP *sdp = eventsSdp(d);
    return sdp ? sdp->serviceController() : nullptr;
}

// The subscription link of a channel package, run as an action string.
QString eventsPackageLink(int serviceId)
{
    return QStringLiteral("linkTo?serviceId=%1&discr=%2")
        .arg(serviceId)
        .arg(QLatin1String(OrvSdpServiceControl::ChannelPackageDiscriminator));
}

// "1,2,3" as numbers; parts that are not numbers are left out.
QVector<int> eventsIdList(const QString &text)
{
    QVector<int> ids;
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (ok)
            ids << id;
    }
    return ids;
}

// The first list, then what the second adds to it.
QVector<int> eventsMergedIds(QVector<int> ids, const QVector<int> &more)
{
    for (int id : more) {
        if (!ids.contains(id))
            ids << id;
    }
    return ids;
}

void eventsQueue(OrvNotification *notification)
{
    OrvNotificationPtr held(notification);
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine || !engine->addNotification(held))
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << Zu::s_tag << "notice not queued:" << held->header();
}

// The reactions to the platform's "Control" push commands, by name.
void eventsAddToFriends(Zu::ApplicationControllerPrivate *, const QUrl &, const QUrlQuery &query)
{
    const QString profile = eventsItem(query, "profileIdSecond");
    if (profile.isEmpty() || !isCurrentProfile(OrvId(profile)))
        return;
    addNotification(3, Zu::ApplicationController::tr("ADD_TO_FRIENDS_NOTIFICATION_HEADER"),
                    Zu::ApplicationController::tr("ADD_TO_FRIENDS_NOTIFICATION_TEXT"), s_eventsFriendNoticeSeconds);
}

void eventsPurchasedVodSync(Zu::ApplicationControllerPrivate *, const QUrl &command, const QUrlQuery &)
{
    giftMovieToFriendNotification(command);
}

void eventsNoQuota(Zu::ApplicationControllerPrivate *, const QUrl &, const QUrlQuery &query)
{
    addNotification(Zu::ApplicationController::tr("INFO"),
                    Zu::ApplicationController::tr("NO_QUOTA_FOR_RECORD_SERIAL_%1").arg(eventsItem(query, "bundleName")));
}

void eventsRecommendPackage(Zu::ApplicationControllerPrivate *d, const QUrl &, const QUrlQuery &query)
{
    d->recommendTvPackage(eventsItem(query, "id").toInt());
}

void eventsReloadTextEvents(Zu::ApplicationControllerPrivate *d, const QUrl &, const QUrlQuery &)
{
    if (Sdp::TextEvents *events = d->dataModules.textEvents())
        events->reload();
    else
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << Zu::s_tag << "no text events to reload";
}

void eventsReloadDeviceList(Zu::ApplicationControllerPrivate *d, const QUrl &, const QUrlQuery &)
{
    if (auto *services = qobject_cast<OrvSDPServiceController *>(eventsServices(d)))
        services->reloadServiceStates();
    else
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << Zu::s_tag << "no service controller: service states not reloaded";
}

void eventsResubscribe(Zu::ApplicationControllerPrivate *, const QUrl &, const QUrlQuery &query)
{
    bool ok = false;
    const int serviceId = eventsItem(query, "serviceId").toInt(&ok);
    if (!ok) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << Zu::s_tag << "renewal without a service id dropped";
        return;
    }
    const QString changed = eventsItem(query, "priceChanged");
    const bool priceChanged = changed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || changed == QLatin1String("1");
    const Zu::ApplicationServices *services = Zu::ApplicationServices::instance();
    if (Zu::CardPayments::ServiceResubscriber *resubscriber = services ? services->serviceResubscriber() : nullptr)
        resubscriber->resubscribe(serviceId, priceChanged);
    else
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << Zu::s_tag << "no card renewals: service" << serviceId << "not renewed";
}

void eventsPreorderPurchased(Zu::ApplicationControllerPrivate *d, const QUrl &, const QUrlQuery &query)
{
    if (!d->operatorEvents)
        return;
    Zu::ControllerOperatorEvents *events = d->operatorEvents.get();
    QVector<int> movieIds = eventsIdList(eventsItem(query, "movieIds"));
    QVector<int> seasonIds = eventsIdList(eventsItem(query, "seasonIds"));
    // One offer at a time: a new report replaces the previous one, taking
    // over the ids it has not told the user about yet (they are charged).
    if (QObject *previous = events->preorderOffering.data()) {
        if (!previous->property("offered").toBool()) {
            movieIds = eventsMergedIds(events->preorderMovieIds, movieIds);
            seasonIds = eventsMergedIds(events->preorderSeasonIds, seasonIds);
        }
        delete previous;
    }
    events->preorderMovieIds.clear();
    events->preorderSeasonIds.clear();
    QObject *offering = Zu::VodPurchaseAccess::createPreorderOffering(movieIds, seasonIds, events);
    if (!offering) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << Zu::s_tag << "no VOD module: bought preorders not offered";
        return;
    }
    events->preorderOffering = offering;
    events->preorderMovieIds = movieIds;
    events->preorderSeasonIds = seasonIds;
}

void eventsPromoCodeDeactivated(Zu::ApplicationControllerPrivate *, const QUrl &command, const QUrlQuery &)
{
    const Sdp::PromoCodeInfo code = Sdp::parsePromoCodeFromCommand(command);
    Zu::ApplicationServices *services = Zu::ApplicationServices::instance();
    if (Zu::PromoCodes::Presentation::PromoCodeService *service = services ? services->promoCodeService() : nullptr) {
        service->reloadPurchasedAndNotifyPromoCodeDeactivated(code);
        return;
    }
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << Zu::s_tag << "no promo-code service: deactivation for object"
                                               << code.objectId << "not told";
}

struct EventsPushCommand
{
    const char *name;
    void (*handler)(Zu::ApplicationControllerPrivate *d, const QUrl &command, const QUrlQuery &query);
};

const EventsPushCommand s_eventsPushCommands[] = {
    {"addToFriends", &eventsAddToFriends},
    {"purchasedVodSync", &eventsPurchasedVodSync},
    {"NoQuotaMsg", &eventsNoQuota},
    {"recomPkg", &eventsRecommendPackage},
    {"reloadTextEvents", &eventsReloadTextEvents},
    {"reloadDeviceList", &eventsReloadDeviceList},
    {"resubscribeRepayService", &eventsResubscribe},
    {"preorderedContentPurchased", &eventsPreorderPurchased},
    {"promocodeDeactivated", &eventsPromoCodeDeactivated},
};

} // namespace

namespace Zu {

ControllerOperatorEvents::ControllerOperatorEvents() = default;

ControllerOperatorEvents::~ControllerOperatorEvents()
{
    delete bonusEvents;
    delete textEvents;
    controlMessages.reset();
}

NotificationFeedSource *ApplicationController::notificationFeed() const
{
    Q_D(const ApplicationController);
    return d->operatorEvents ? &d->operatorEvents->notificationFeed : nullptr;
}

void ApplicationController::initOperatorEvents()
{
    Q_D(ApplicationController);
    ApplicationContext *context = d->context;
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    OrvSdpServiceControl *services = sdp ? sdp->serviceController() : nullptr;
    Sdp::BackendGateway *gateway = d->dataModules.backendGateway();
    NotificationsCollection *collection = context ? context->notificationsCollection() : nullptr;

    auto *events = new ControllerOperatorEvents;
    d->operatorEvents.reset(events);
    events->textEvents = new TextEventsNotificationController(d->dataModules.textEvents(), gateway, services, events);
    events->bonusSource = std::make_unique<FinderBonusEventSource>(services, d->dataModules.bonuses());
    events->bonusEvents = new BonusEventsNotificationController(events->bonusSource.get(), services, d->dataModules.bonuses(),
                                                                gateway, this, events);
    events->controlActions = std::make_unique<StandardControlMessageActions>(collection);
    events->controlMessages = std::make_unique<ControlMessageHandler>(gateway, events->controlActions.get());

    if (Orv::MyDevicesGroup *group = d->dataModules.myDevicesGroup()) {
        if (collection)
            connect(group, &Orv::MyDevicesGroup::groupOfMyStbChanged, collection,
                    &NotificationsCollection::notifyGroupOfMyStbChanged);
        else
            OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "no notifications: device group changes not told";
    }

    // Without a client there is no messages module to filter.
    if (sdp) {
        if (OrvSDPMessagesModule *messages = OrvSDPMessagesModule::instance())
            messages->setFilter(new Messages::MessageFilter(services, OrvSDPBTVModule::instance(), nullptr,
                                                            context->questioningEngine(), d->dataModules.karaoke(), sdp));
    }

    // Push lines may ask the platform again: never inside the client's own
    // signal.
    if (sdp) {
        connect(sdp, &OrvSDP::sdpNotification, this, &ApplicationController::onSDPNotification, Qt::QueuedConnection);
        connect(sdp, &OrvSDP::productOfferChanged, this, &ApplicationController::onProductOfferChanged);
        if (OrvSdpAccountWatcher *monitor = sdp->accountMonitor())
            connect(monitor, qOverload<int, int>(&OrvSdpAccountWatcher::stateChanged), this,
                    &ApplicationController::onAccountStateChanged);
    }
    if (services) {
        connect(services, &OrvSdpServiceControl::newDiscountAvaliableForServices, this,
                &ApplicationController::onNewDiscountsAvailable);
        connect(services, &OrvSdpServiceControl::promoEndWarningForService, this,
                &ApplicationController::onPromotionExpirationWarninForService);
    }
    d->initPlatformEvents();
}

void ApplicationControllerPrivate::recommendTvPackage(int serviceId)
{
    OrvSdpServiceControl *services = eventsServices(this);
    const OrvDataStorageItem service = services ? services->service(serviceId) : OrvDataStorageItem();
    if (service.isEmpty()) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "Can't recommend service with ID" << serviceId
                                                  << "because it is not found";
        return;
    }
    auto *notice = new OrvNotification(QString(),
                                       ApplicationController::tr("RECOMMEND_SERVICE_%1").arg(Orv::SdpService(service).name()),
                                       OrvNotification::Highest);
    notice->addAction(ApplicationController::tr("GOTO"), eventsPackageLink(serviceId), true);
    notice->addAction(ApplicationController::tr("DISMISS"), QString(), false);
    eventsQueue(notice);
}

void ApplicationControllerPrivate::showNewDiscountsNotification(const QList<OrvId> &serviceIds)
{
    if (!discountNoticesEnabled) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << Q_FUNC_INFO << "discount notification disabled";
        return;
    }
    if (serviceIds.isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "empty notification list!!!";
        return;
    }
    auto *notice = new OrvNotification(ApplicationController::tr("NEW_DISCONUTS_HEADER"),
                                       ApplicationController::tr("NEW_DISCONUTS_TEXT"));
    notice->addAction(ApplicationController::tr("OK"), QString(), true);
    notice->addAction(ApplicationController::tr("GOTO"), eventsPackageLink(serviceIds.first().toInt()), false);
    eventsQueue(notice);
}

void ApplicationControllerPrivate::showPromoServiceNotification(const QString &header, const QString &text)
{
    Q_Q(ApplicationController);
    if (!promoNoticesEnabled || !operatorEvents) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "promotion notification disabled";
        return;
    }
    const NotificationFeedItem item(header, text);
    operatorEvents->notificationFeed.add(item);
    auto *notice = new OrvNotification(ApplicationController::tr("NEW_MESSAGE_HEADER"),
                                       ApplicationController::tr("NEW_MESSAGE_MESSAGE"));
    notice->setEndTime(s_eventsPromoNoticeSeconds);
    notice->setRepeatPeriod(s_eventsPromoNoticeRepeat);
    notice->addAction(ApplicationController::tr("GOTO"), QStringLiteral("showNotification?id=%1").arg(item.id), q,
                      QByteArrayLiteral("gotoFavouriteModule"), true);
    notice->addAction(ApplicationController::tr("DISMISS"), QString(), false);
    eventsQueue(notice);
}

void ApplicationControllerPrivate::onProductOfferChanged()
{
    Q_Q(ApplicationController);
    addLowestNotification(QCoreApplication::translate("QObject", "PRODUCT_OFFER_CHANGED_MESSAGE"));
    // Bound to the controller: a controller that goes first restarts nothing.
    QTimer::singleShot(orv_applyFastTimeMultiplyer(s_eventsRestartDelayMs), q, &ApplicationController::restartApplication);
}

void ApplicationController::onSDPNotification(const QString &notification)
{
    Q_D(ApplicationController);
    const QUrl command(notification.simplified());
    const QUrlQuery query(command);
    if (eventsItem(query, "commandType") != QLatin1String("Control"))
        return;
    const QString name = eventsItem(query, "commandName");
    for (const EventsPushCommand &row : s_eventsPushCommands) {
        if (name == QLatin1String(row.name)) {
            OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "push command" << name;
            row.handler(d, command, query);
            return;
        }
    }
}

void ApplicationController::onNewDiscountsAvailable(const QList<OrvId> &serviceIds)
{
    Q_D(ApplicationController);
    d->showNewDiscountsNotification(serviceIds);
}

// The service is not named in the notice.
void ApplicationController::onPromotionExpirationWarninForService(const OrvId &, const QString &text)
{
    Q_D(ApplicationController);
    d->showPromoServiceNotification(tr("PROMO_END_HEADER"), text);
}

void ApplicationController::onProductOfferChanged()
{
    Q_D(ApplicationController);
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << Q_FUNC_INFO;
    d->onProductOfferChanged();
}

void ApplicationController::onAccountStateChanged(int previousState, int state)
{
    Q_D(ApplicationController);
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << Q_FUNC_INFO;
    d->onAccountStateChanged(previousState, state);
}

void ApplicationController::gotoFavouriteModule(const QString &instructions)
{
    Q_D(ApplicationController);
    const QString mainWindow = QStringLiteral("MainWindow");
    // Back to the main menu first: the favourites open from there.
    if (d->moduleController->activeModuleName() != mainWindow) {
        d->moduleController->deactivateAndClearModuleChain();
        d->moduleController->activateModule(mainWindow, QString(), nullptr);
    }
    d->moduleController->deActivateModule(mainWindow);
    d->moduleController->activateModule(QStringLiteral("Favourite"), instructions, nullptr);
}

} // namespace Zu
