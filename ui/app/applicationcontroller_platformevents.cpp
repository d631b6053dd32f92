// What the platform's modules report about the account (purchases,
// pre-orders, recordings, subscriptions, operator messages, questionnaires,
// uploads) turned into what the user sees: an information line, a notice
// with buttons, a dialog or a screen.
#include "app/applicationcontroller.h"

#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/notificationscollectionaccess.h"
#include "app/core/orvfirmwaremessagecontroller.h"
#include "app/core/orvzuappconfig.h"
#include "commerce/promotionusagetracker.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/loaders/veskdomaineventbus.h"
#include "livetv/orvsdpbtvmodule.h"
#include "playback/orvplayermanager.h"
#include "operations/orverrornotificationengine.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/orvquestioningengine.h"
#include "platform/typed/orvsdpmessagesmodule.h"
#include "platform/typed/sdpmessage.h"
#include "platform/typed/sdppurchasemoduleevent.h"
#include "social/orvsdpugcmodule.h"
#include "statistics/orvstatisticscollector.h"
#include "toolkit/orvuihelpers.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/orvsdpvodmoduleevent.h"
#include "widgets/orvzuuidialogs.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>

namespace {

const int s_platformEventsFeedbackAcceptedRole = 48;
const int s_platformEventsTvErrorContext = 3;
const int s_platformEventsServiceErrorContext = 4;
const int s_platformEventsAccountBlockedCode = 10;
const int s_platformEventsNotEnoughMoneyCode = 11;
const int s_platformEventsUgcErrorType = 5;

// Subscribed on the bus for the VOD (3) and purchase (5) events while it
// lives.
class PlatformEventsSubscriber : public vesk::IDomainEventSubscriber
{
public:
    explicit PlatformEventsSubscriber(Zu::ApplicationControllerPrivate *d) : m_d(d)
    {
        vesk::DomainEventBus *bus = vesk::DomainEventBus::instance();
        bus->subscribe(OrvSDPModuleEvent::VodModuleEvent, this);
        bus->subscribe(Sdp::PurchaseModuleEvent::ClassId, this);
    }
    ~PlatformEventsSubscriber() override { vesk::DomainEventBus::instance()->unsubscribe(this); }

    void handleDomainEvent(vesk::DomainEvent *event) override { m_d->handleDomainEvent(event); }

private:
    Zu::ApplicationControllerPrivate *m_d;
};

Zu::Analytics::PromotionUsageTracker *platformEventsTracker()
{
    const Zu::ApplicationServices *services = Zu::ApplicationServices::instance();
    Zu::Analytics::PromotionUsageTracker *tracker = services ? services->promotionTracker() : nullptr;
    if (!tracker)
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << Zu::s_tag << "no promotion tracker: sale not counted";
    return tracker;
}

Zu::NotificationsCollectionAccess *platformEventsCollection()
{
    Zu::NotificationsCollectionAccess *collection = Zu::NotificationsCollectionAccess::instance();
    if (!collection)
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << Zu::s_tag << "no notifications collection: notice not shown";
    return collection;
}

// Queues the notice and says so at Info with its id.
void platformEventsQueue(const OrvNotificationPtr &notice)
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (engine && engine->addNotification(notice))
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << Zu::s_tag << "notice queued: id" << notice->id().toUtf8().constData()
                                                  << notice->header();
    else
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << Zu::s_tag << "notice not queued:" << notice->header();
}

QString platformEventsAccountNoticeId(int state)
{
    const QString name = OrvSDPAccount::externalIdForAccountState(state);
    return QStringLiteral("ACCOUNT_STATE_") + (name.isEmpty() ? QString::number(state) : name);
}

} // namespace

namespace Zu {

void ApplicationControllerPrivate::initPlatformEvents()
{
    Q_Q(ApplicationController);
    setupPopupBanners();
    domainEventSubscriber = std::make_unique<PlatformEventsSubscriber>(this);

    if (OrvSDPBTVModule *tv = context ? context->tvModule() : nullptr) {
        QObject::connect(tv, &OrvSDPBTVModule::dataChanged, q, &ApplicationController::onBtvModuleDataChanged);
        QObject::connect(tv, &OrvSDPBTVModule::changeEvent, q, &ApplicationController::onBtvModuleChangedEvent);
    } else {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no TV module: its events are not shown";
    }
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    if (OrvSdpServiceControl *services = sdp ? sdp->serviceController() : nullptr)
        QObject::connect(services, &OrvSdpServiceControl::changeEvent, q,
                         &ApplicationController::onServiceControlModuleChangeEvent);
    if (sdp) {
        if (OrvSDPMessagesModule *messages = OrvSDPMessagesModule::instance())
            QObject::connect(messages, &OrvSDPMessagesModule::newMessagesAvaliabe, q,
                             &ApplicationController::onMessagesModuleGotNewMessages);
        if (OrvQuestioningEngine *forms = context->questioningEngine())
            QObject::connect(forms, &OrvQuestioningEngine::newFormRecieved, q,
                             &ApplicationController::onQuestionaryModuleGotNewMessages);
        initUgc();
    }
}

void ApplicationControllerPrivate::initUgc()
{
    Q_Q(ApplicationController);
    ugcModule = OrvSDPUgcModule::instance();
    if (Helpers::isInternalDiskEnable()) {
        ugcModule->setLocalUgcPath(Helpers::internalDiskPath());
        ugcModule->setLocalUGCEnabled(true);
        ugcModule->initLocalUgcStorage();
    }
    QObject::connect(ugcModule, &OrvSDPUgcModule::changeEvent, q, &ApplicationController::onUgcErrors);
}

void ApplicationControllerPrivate::handleDomainEvent(vesk::DomainEvent *event)
{
    if (!event)
        return;
    if (event->classId() == OrvSDPModuleEvent::VodModuleEvent) {
        if (const auto *vodEvent = dynamic_cast<const OrvSDPModuleEvent *>(event))
            onVodModuleEvent(*vodEvent);
    } else if (event->classId() == Sdp::PurchaseModuleEvent::ClassId) {
        if (const auto *purchaseEvent = dynamic_cast<const Sdp::PurchaseModuleEvent *>(event))
            onPurchaseModuleEvent(*purchaseEvent);
    }
}

void ApplicationControllerPrivate::showInformationString(const QString &text)
{
    addLowestNotification(text);
}

void ApplicationControllerPrivate::onVodModuleEvent(const OrvSDPModuleEvent &event)
{
    switch (event.type()) {
    case OrvSDPVodModuleEvent::MoviePutOnHold:
        showInformationString(ApplicationController::tr("MOVIE_PUTTED_ON_HOLD_MESSAGE"));
        break;
    case OrvSDPVodModuleEvent::MovieRemovedFromHold:
        showInformationString(ApplicationController::tr("MOVIE_REMOVED_FROM_HOLD_MESSAGE"));
        break;
    case OrvSDPVodModuleEvent::MoviePurchased: {
        if (event.dataValue(QStringLiteral("isForever")).toBool())
            showInformationString(ApplicationController::tr("EST_PURCHASE_SUCCESS"));
        else if (!event.dataValue(QStringLiteral("byUnlimitedAbonement")).toBool()
                 && !event.dataValue(QStringLiteral("byFranchise")).toBool())
            showInformationString(ApplicationController::tr("MOVIE_PURCHASSED_MESSAGE"));
        const int movieId = event.dataValue(QStringLiteral("id")).toInt();
        const int price = event.dataValue(QStringLiteral("price")).toInt();
        if (Analytics::PromotionUsageTracker *tracker = platformEventsTracker())
            tracker->onVodPurchased(movieId);
        logPurchaseSuccess(movieId, price);
        break;
    }
    case OrvSDPVodModuleEvent::SeasonPurchased:
        showInformationString(event.dataValue(QStringLiteral("isForever")).toBool()
                                  ? ApplicationController::tr("EST_PURCHASE_SUCCESS")
                                  : ApplicationController::tr("SEASON_PURCHASSED_MESSAGE"));
        break;
    case OrvSDPVodModuleEvent::AwaitedPremieresReleased:
        showExpectedMovieReleasedNotification(event.items());
        break;
    default:
        break;
    }
}

void ApplicationControllerPrivate::logPurchaseSuccess(int movieId, int price)
{
    const ApplicationServices *services = ApplicationServices::instance();
    const OrvSDPVodModule *vod = services ? services->vodModule() : nullptr;
    const OrvDataStorageItem movie = vod ? vod->movie(OrvId(qint64(movieId))) : OrvDataStorageItem();
    OrvStatisticsCollector *statistics = OrvStatisticsCollector::instance();
    if (!statistics) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no statistics: purchase of" << movieId << "not logged";
        return;
    }
    statistics->logVodTitlePurchased(movieId, price, OrvSdpMovieHelper::startTime(movie),
                                     QDateTime(OrvSdpMovieHelper::endDate(movie), QTime(0, 0)), orv_currentDateTime());
}

void ApplicationControllerPrivate::showExpectedMovieReleasedNotification(const QList<OrvDataStorageItem> &items)
{
    // The module always names a movie; an empty list has nothing to show.
    if (items.isEmpty()) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "released premieres without a movie: nothing shown";
        return;
    }
    const OrvDataStorageItem &movie = items.first();
    const QString name = OrvSdpMovieHelper::name(movie);
    OrvNotificationPtr notice(new OrvNotification(ApplicationController::tr("EXPECTED_MOVIE_RELEASED_HEADER_%1").arg(name),
                                                  ApplicationController::tr("EXPECTED_MOVIE_RELEASED_TEXT_%1").arg(name)));
    notice->addAction(ApplicationController::tr("GOTO"),
                      QStringLiteral("linkTo?movieId=%1").arg(OrvSdpMovieHelper::id(movie)), true);
    notice->addAction(ApplicationController::tr("LATER"), QString(), false);
    platformEventsQueue(notice);
}

void ApplicationControllerPrivate::onPurchaseModuleEvent(const Sdp::PurchaseModuleEvent &event)
{
    if (event.type() == Sdp::PurchaseModuleEvent::PreorderCancelled) {
        addLowestNotification(ApplicationController::tr("PREORDER_CANCELED"));
    } else if (event.type() == Sdp::PurchaseModuleEvent::PreorderFailed) {
        if (NotificationsCollectionAccess *collection = platformEventsCollection())
            collection->notifyPreorderPurchaseFailed(event.errorCode, event.contentId, int(event.contentType));
    }
}

QString ApplicationControllerPrivate::archiveProgramNotificationText(const OrvSDPBTVModuleEvent &event)
{
    if (!event.dataValue(QStringLiteral("result")).toBool())
        return ApplicationController::tr("ARCHIVE_PROGRAM_ERROR");
    return event.dataValue(QStringLiteral("archive")).toBool() ? ApplicationController::tr("ADD_PROGRAM_TO_ARCHIVE")
                                                               : ApplicationController::tr("REMOVE_PROGRAM_FROM_ARCHIVE");
}

void ApplicationControllerPrivate::onServiceControlModuleChangeEvent(const OrvSDPServiceControllerEvent &event)
{
    const int type = event.type();
    switch (type) {
    case OrvSDPServiceControllerEvent::SubscriptionRequestAccepted:
        showInformationString(ApplicationController::tr("SERVICE_SUBSCRIPTION_REQUEST_ACCEPTED"));
        break;
    case OrvSDPServiceControllerEvent::SubscriptionSucceeded:
        showInformationString(ApplicationController::tr("SERVICE_SUBSCRIPTION_SUCCESS"));
        break;
    case OrvSDPServiceControllerEvent::UnsubscriptionSucceeded:
        showInformationString(ApplicationController::tr("SERVICE_UNSUBSCRIPTION_SUCCESS"));
        break;
    case OrvSDPServiceControllerEvent::SubscriptionFailed:
    case OrvSDPServiceControllerEvent::UnsubscriptionFailed: {
        const OrvSDP *sdp = context ? context->sdp() : nullptr;
        const int code = platformErrorCode ? platformErrorCode() : (sdp ? sdp->lastErrorCode() : -1);
        if (code == s_platformEventsAccountBlockedCode) {
            if (NotificationsCollectionAccess *collection = platformEventsCollection())
                collection->notifyAccountBlocked();
        } else if (code == s_platformEventsNotEnoughMoneyCode) {
            OrvZuUIDialogs::notifyNotEnoughBalanceForPurchase();
        } else {
            OrvErrorNotificationEngine::instance()->addSdpErrorNotification(s_platformEventsServiceErrorContext);
        }
        break;
    }
    default:
        return;
    }
    if (type == OrvSDPServiceControllerEvent::SubscriptionRequestAccepted
        || type == OrvSDPServiceControllerEvent::SubscriptionSucceeded) {
        if (Analytics::PromotionUsageTracker *tracker = platformEventsTracker())
            tracker->onServiceSubscribed(event.serviceId());
    }
}

void ApplicationControllerPrivate::gotSDPNotification(const QString &command, const OrvId &id)
{
    Q_Q(ApplicationController);
    OrvNotificationPtr notice(new OrvNotification);
    notice->setEndTime(80);
    notice->setStartTime(1);
    notice->setRepeatPeriod(15);
    const QString action = command + QStringLiteral("?id=") + id.toString();
    const OrvSDPMessagesModule *messages = OrvSDPMessagesModule::instance();
    const Orv::SDPMessage message(messages ? messages->messageById(id.toString()) : OrvDataStorageItem());

    if (message.isEmergencyMessage()) {
        OrvZuUIDialogs::rejectPinDialogIfVisible();
        q->activateModule(QStringLiteral("MessageCard"), action);
        return;
    }
    if (command == QLatin1String("showMessages")) {
        if (message.isFirmwareUpdateMessage()) {
            if (OrvFirmwareMessageController *firmware = context ? context->firmwareMessageController() : nullptr)
                firmware->processFirmwareMessages();
            return;
        }
        if (NotificationsCollectionAccess *collection = platformEventsCollection())
            collection->prepareMessageNotification(notice.data(), false, action, id.value(), false);
    } else if (command == QLatin1String("showQuestionary")) {
        notice->setId(QStringLiteral("FORM_") + id.toString());
        notice->setHeader(ApplicationController::tr("NEW_QUESTIONARY_HEADER"));
        notice->setText(ApplicationController::tr("NEW_QUESTIONARY_MESSAGE"));
        notice->addAction(ApplicationController::tr("GOTO_QUESTIONARY"), action, q, QByteArrayLiteral("gotoFavouriteModule"), true);
        notice->addAction(ApplicationController::tr("DISMISS"), QString(), false);
    }
    if (isFeatureEnabled(QStringLiteral("forcedMessageDisplay")))
        notice->setPriority(OrvNotification::Highest);
    platformEventsQueue(notice);
}

void ApplicationControllerPrivate::accountClosedNotification()
{
    OrvZuUIDialogs::offerRestartApp(ApplicationController::tr("ACCOUNT_CLOSED_HEADER"),
                                    ApplicationController::tr("ACCOUNT_CLOSED_MESSAGE"));
}

void ApplicationControllerPrivate::onAccountStateChanged(int previousState, int state)
{
    const ApplicationServices *services = ApplicationServices::instance();
    OrvPlayerManager *player = services ? services->playerManager() : nullptr;
    if (player) {
        if (state == OrvSDPAccount::Active)
            player->resumeMedia();
        else
            player->stopMedia();
    }
    OrvNotificationPtr notice;
    if (state == OrvSDPAccount::SelfBlocked
        || (state == OrvSDPAccount::Active && previousState == OrvSDPAccount::SelfBlocked)) {
        const char *text = state == OrvSDPAccount::SelfBlocked
                               ? QT_TRANSLATE_NOOP("Zu::ApplicationController", "SELFBLOCK_ACTIVATED_TEXT")
                               : QT_TRANSLATE_NOOP("Zu::ApplicationController", "SELFBLOCK_DEACTIVATED_TEXT");
        notice.reset(new OrvNotification(ApplicationController::tr("SELF_BLOCKED_HEADER"), ApplicationController::tr(text),
                                         OrvNotification::Highest));
    } else {
        if (state == OrvSDPAccount::Closed)
            accountClosedNotification();
        notice.reset(new OrvNotification(QCoreApplication::translate("QObject", "ACCOUNT_STATE_CHANGED_TO: %1")
                                             .arg(OrvSDPAccount::externalIdForAccountState(state)),
                                         QString(), OrvNotification::Lowest));
    }
    notice->setId(platformEventsAccountNoticeId(state));
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "account state" << previousState << "->" << state;
    platformEventsQueue(notice);
}

void ApplicationController::onBtvModuleDataChanged(int role)
{
    Q_D(ApplicationController);
    if (role == s_platformEventsFeedbackAcceptedRole)
        d->showInformationString(tr("FEEDBACK_ACCEPTED"));
}

void ApplicationController::onBtvModuleChangedEvent(const OrvSDPBTVModuleEvent &event)
{
    Q_D(ApplicationController);
    switch (event.type()) {
    case 1:
        OrvErrorNotificationEngine::instance()->addSdpErrorNotification(s_platformEventsTvErrorContext,
                                                                        event.dataValue(QStringLiteral("code")).toInt(),
                                                                        event.dataValue(QStringLiteral("text")).toString());
        break;
    case 2:
        addNotification(tr("RECORD REMOVING ERROR"), event.dataValue(QStringLiteral("text")).toString());
        break;
    case 5:
        d->showInformationString(ApplicationControllerPrivate::archiveProgramNotificationText(event));
        break;
    case 19:
        d->showInformationString(tr("LPVR RECORD SUCCES"));
        break;
    default:
        break;
    }
}

void ApplicationController::onServiceControlModuleChangeEvent(const OrvSDPServiceControllerEvent &event)
{
    Q_D(ApplicationController);
    d->onServiceControlModuleChangeEvent(event);
}

void ApplicationController::onMessagesModuleGotNewMessages(const QList<OrvDataStorageItem> &items)
{
    Q_D(ApplicationController);
    const OrvId id = items.isEmpty() ? OrvId(0) : OrvId(items.first().value("id"));
    d->gotSDPNotification(QStringLiteral("showMessages"), id);
}

void ApplicationController::onQuestionaryModuleGotNewMessages(const OrvId &id, const QString &)
{
    Q_D(ApplicationController);
    d->gotSDPNotification(QStringLiteral("showQuestionary"), id);
}

void ApplicationController::onUgcErrors(const OrvSDPUGCModuleEvent &event)
{
    Q_D(ApplicationController);
    if (event.type != s_platformEventsUgcErrorType || !d->ugcModule)
        return;
    const OrvId id(event.data.value(QStringLiteral("id")).toString());
    const OrvDataStorageItem item = d->ugcModule->mediaItem(id);
    if (item.isEmpty())
        return;
    QString text = QStringLiteral("%1 %2").arg(OrvSDPUgcModule::errorToString(event.data.value(QStringLiteral("errorCode")).toInt()),
                                               item.valueAsString("name"));
    const QString extra = event.data.value(QStringLiteral("extErrorString")).toString();
    if (!extra.isEmpty())
        text += QStringLiteral(" (%1)").arg(extra);
    addHighestNotification(tr("NOTIFICATION_UGC_ERROR"), text);
}

} // namespace Zu
