#include "operations/notificationscollection.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/datamodules.h"
#include "app/core/orvzusettingsfacade.h"
#include "core/orvid.h"
#include "core/orvstb.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "models/orvvodmodelsource.h"
#include "models/sdpservicepresentation.h"
#include "network/control/orvnetworkcontroller.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/typed/orvmydevicesgroup.h"
#include "platform/typed/orvsdpmessagesmodule.h"
#include "platform/typed/sdpcontenttype.h"
#include "platform/typed/sdpmessage.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platform/typed/sdppurchaserecord.h"
#include "platform/typed/sdppurchaserecords.h"
#include "platform/typed/sdpservice.h"
#include "toolkit/orvuihelpers.h"
#include "vod/orvnewepisodesinwatchedserialstracker.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/sdpserialstorage.h"
#include "widgets/orvzuuidialogs.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace {

// Texts of the general translation context; the collection's own go
// through its tr().
QString collectionGeneralText(const char *id)
{
    return QCoreApplication::translate("QObject", id);
}

constexpr int CollectionSelfBlockedState = 3;
constexpr int CollectionPreorderErrorShownAsIs = 10301;
constexpr unsigned CollectionBoardWithNetworkSettings = 4;
constexpr int CollectionAccountBlockedReason = 10;
constexpr int CollectionInsufficientFundsReason = 11;

QObject *collectionController()
{
    Zu::ApplicationContext *context = appContext();
    return context ? dynamic_cast<QObject *>(context->appController()) : nullptr;
}

QString collectionQuoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QString collectionDate(const QDateTime &time)
{
    return QLocale().toString(time.date(), QStringLiteral("dd.MM.yyyy"));
}

} // namespace

namespace Zu {

NotificationsCollection::NotificationsCollection(OrvSDP *sdp, QObject *parent) : QObject(parent), m_sdp(sdp) { }

NotificationsCollection::~NotificationsCollection()
{
    if (NotificationsCollectionAccess::instance() == this)
        NotificationsCollectionAccess::setInstance(nullptr);
}

void NotificationsCollection::setNetworkControllerSource(const NetworkControllerSource &source)
{
    m_networkController = source;
}

void NotificationsCollection::addPlainDialog(const QString &header, const QString &text)
{
    if (OrvNotificationEngine *engine = OrvNotificationEngine::instance())
        engine->addNotification(new OrvNotification(header, text, OrvNotification::Highest));
}

void NotificationsCollection::notifyProfileDeniesVideo()
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine)
        return;
    auto *notification = new OrvNotification(tr("NOTIFICATION_ALLOW_PLAY_VIDEO_HEADER"),
                                             tr("NOTIFICATION_ALLOW_PLAY_VIDEO_TEXT"), OrvNotification::Highest);
    notification->setEndTime(60);
    engine->addNotification(notification);
}

void NotificationsCollection::notifyTimeToWatchVideoExpired()
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine)
        return;
    auto *notification = new OrvNotification(tr("NOTIFICATION_ALLOW_PLAY_VIDEO_EXPIRED_HEADER"),
                                             tr("NOTIFICATION_ALLOW_PLAY_VIDEO_EXPIRED_TEXT"), OrvNotification::Normal);
    notification->setEndTime(60);
    engine->addNotification(notification);
}

void NotificationsCollection::notifyErrorSavingProfile()
{
    addPlainDialog(collectionGeneralText("SDP_ERROR"),
                   tr("ERROR_SAVING_PROFILE_MESSAGE_%1").arg(m_sdp ? m_sdp->lastErrorMessage() : QString()));
}

void NotificationsCollection::notifyNotEnoughQuota()
{
    addPlainDialog(tr("QUOTA_ERROR_CAPTION"), tr("HAVE_NOT_ENOUGH_QUOTA"));
}

void NotificationsCollection::notifyMovieNotAvailable()
{
    addPlainDialog(collectionGeneralText("INFORMATION"), tr("NO MOVIE AVAILABLE. TRY AGAIN LATER"));
}

void NotificationsCollection::notifyCurrentSubscriptionNotAvailable()
{
    addPlainDialog(collectionGeneralText("ATTENTION"), tr("NOT_AVAILABLE_SUBSCRIPTION_TEXT"));
}

void NotificationsCollection::notifyHdmiRequired()
{
    addPlainDialog(collectionGeneralText("INFORMATION"), tr("HDMI_REQUIRED_FOR_WATCHING"));
}

void NotificationsCollection::notifySubscriptionNotAllowed()
{
    addPlainDialog(collectionGeneralText("WARNING"), tr("SUBSCRIPTION_FORBIDDEN"));
}

void NotificationsCollection::notifyAccountSelfBlocked()
{
    addPlainDialog(tr("SELF_BLOCKED_HEADER"), tr("ACCOUNT_SELFBLOCKED_TEXT"));
}

void NotificationsCollection::notifyAccountBlocked()
{
    if (m_sdp && m_sdp->accountState() == CollectionSelfBlockedState) {
        notifyAccountSelfBlocked();
        return;
    }
    QString text = tr("ACCOUNT_BLOCKED_TEXT");
    const QString reason = m_sdp ? m_sdp->account().reason : QString();
    if (!reason.isEmpty())
        text += tr(" BLOCK_REASON: %1.").arg(reason);
    addPlainDialog(tr("ACCOUNT_BLOCKED_HEADER"), text);
}

void NotificationsCollection::notifyPaymentFailed(int status, int requestStatus, const QString &requestNote)
{
    addPlainDialog(tr("PAYMENT_FAILED_HEADER"), tr("PAYMENT_FAILED_STATUS_%1_REQ_STATUS_%2_REQ_NOTE_%3")
                                                    .arg(QString::number(status), QString::number(requestStatus), requestNote));
}

void NotificationsCollection::notifyPreorderSucceeded(const QDateTime &purchaseTime)
{
    addPlainDialog(collectionGeneralText("INFORMATION"), tr("PREORDER_SUCCEEDED_%1").arg(collectionDate(purchaseTime)));
}

void NotificationsCollection::notifyPreorderFailed()
{
    const int code = m_sdp ? m_sdp->lastErrorCode() : -1;
    const QString message = m_sdp ? m_sdp->lastErrorMessage() : QString();
    if (code == CollectionPreorderErrorShownAsIs)
        addPlainDialog(collectionGeneralText("SDP_ERROR"), message);
    else
        addPlainDialog(collectionGeneralText("SDP_ERROR"), tr("PREORDER_FAILED_%1_%2").arg(QString::number(code), message));
}

bool NotificationsCollection::offersNetworkSettings() const
{
    const OrvStb *stb = OrvStb::instance();
    if (!stb || stb->boardType() != CollectionBoardWithNetworkSettings)
        return false;
    OrvNetworkController *network = m_networkController ? m_networkController() : nullptr;
    if (!network)
        return false;
    const QString iface =
        OrvNetworkController::interfaceName(OrvStb::NetworkInterfaceMedia(network->currentInterfaceMedia()));
    return network->interfaceSettings(iface).ipMode == OrvStb::ModeManual || network->isWirelessAvailable();
}

void NotificationsCollection::notifyForReboot(const QString &header, const QString &text, bool offerNetworkSettings)
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine)
        return;
    auto *notification = new OrvNotification(header, text, OrvNotification::Highest);
    notification->setId(QStringLiteral("rebootDialog"));
    notification->setRejectWithoutActionEnabled(false);
    const bool network = offerNetworkSettings && offersNetworkSettings();
    QObject *controller = collectionController();
    notification->addAction(collectionGeneralText("REBOOT"), QString(), controller, "rebootSTB", !network);
    if (network)
        notification->addAction(tr("CONFIGURE"), QString(), controller, "configureNetwork", true);
    engine->addNotification(notification);
}

void NotificationsCollection::notifyGroupOfMyStbChanged(int reason)
{
    if (reason == 1) {
        OrvZuUIDialogs::showCountdownDialog(tr("GROUP_DELETED_HEADER"), tr("STB_DELETED_FROM_GROUP"));
        return;
    }
    ApplicationContext *context = appContext();
    DataModules *modules = context ? context->dataModules() : nullptr;
    Orv::MyDevicesGroup *group = modules ? modules->myDevicesGroup() : nullptr;
    OrvZuUIDialogs::showCountdownDialog(tr("CONNECT_DEVICE_HEADER"),
                                        tr("GROUP_SUCCESFULLY_CHANGED_%1").arg(group ? group->myStbName() : QString()));
}

void NotificationsCollection::notifyTurnOn3D(int stereoMode)
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    ApplicationContext *context = appContext();
    if (!engine)
        return;
    auto *notification = new OrvNotification(tr("CONFIRMATION_3D"), tr("TURN_ON_3D_NOTICE"), OrvNotification::Highest);
    notification->setId(QStringLiteral("TURN_ON_3D"));
    notification->addActionWithData(collectionGeneralText("OK"), context ? context->settingsFacade() : nullptr,
                                    "setStereoMode", QVariant(stereoMode), false);
    engine->addNotification(notification);
}

void NotificationsCollection::notifyTurnOff3D()
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    ApplicationContext *context = appContext();
    if (!engine)
        return;
    auto *notification = new OrvNotification(tr("CONFIRMATION_3D"), tr("TURN_OFF_3D_NOTICE"), OrvNotification::Highest);
    notification->setId(QStringLiteral("TURN_OFF_3D"));
    notification->addActionWithData(collectionGeneralText("OK"), context ? context->settingsFacade() : nullptr,
                                    "setStereoMode", QVariant(int(OrvStb::Stereo2D)), false);
    engine->addNotification(notification);
}

void NotificationsCollection::askUserToChangeStereoModeIfNeeded(int stereoMode)
{
    const OrvStb *stb = OrvStb::instance();
    if (!stb)
        return;
    const auto wanted = OrvStb::StereoMode(stereoMode);
    if (!stb->supportedStereoModes().contains(wanted) || stb->stereoMode() == wanted)
        return;
    if (wanted == OrvStb::Stereo2D) {
        notifyTurnOff3D();
    } else if (stb->stereoMode() == OrvStb::Stereo2D) {
        notifyTurnOn3D(stereoMode);
    } else {
        ApplicationContext *context = appContext();
        if (OrvZuSettingsFacade *settings = context ? context->settingsFacade() : nullptr)
            settings->setStereoMode(wanted);
    }
}

void NotificationsCollection::prepareMessageNotification(OrvNotification *notification, bool forceAccess,
                                                         const QString &command, qint64 messageId, bool suppressRepeats)
{
    if (!notification)
        return;
    const QString id = QString::number(messageId);
    notification->setHeader(tr("NEW_MESSAGE_HEADER"));
    notification->setId(QStringLiteral("MESSAGE_") + id);
    OrvSDPMessagesModule *messages = OrvSDPMessagesModule::instance();
    const Orv::SDPMessage message(messages ? messages->messageById(id) : OrvDataStorageItem());
    if (!suppressRepeats && message.repeatCount() > 1)
        notification->setRepeatPeriodAndCount(int(message.repeatTimeout()), int(message.repeatCount()));
    notification->clearActions();
    if (forceAccess || (messages && messages->isAccesslLevelAvailable(id))) {
        notification->setText(tr("NEW_MESSAGE_MESSAGE"));
        notification->addAction(tr("GOTO_MESSAGES"), command, collectionController(), "gotoFavouriteModule", true);
        notification->addAction(tr("DISMISS"), QString(), false);
        return;
    }
    OrvSdpProfileSource *profiles = m_sdp ? m_sdp->profiles() : nullptr;
    notification->setText(tr("NEW_MESSAGE_MESSAGE_ACCESS_LEVEL=%1.")
                              .arg(profiles ? profiles->accessLevelName(message.accessLevelId()) : QString()));
    notification->addAction(collectionGeneralText("OK"), QString(), false);
}

QString NotificationsCollection::movieName(int movieId) const
{
    const OrvVodModelSource *vod = OrvVodModelSource::instance();
    return vod ? OrvSdpMovieHelper::name(vod->movie(OrvId(movieId))) : QString();
}

QString NotificationsCollection::seasonName(int seasonId) const
{
    const OrvVodModelSource *vod = OrvVodModelSource::instance();
    return vod ? vod->seasonById(seasonId).valueAsString("name") : QString();
}

void NotificationsCollection::notifyPreorderPurchaseFailed(int reason, int contentId, int contentType)
{
    QString name;
    if (contentType == Sdp::ContentMovie)
        name = movieName(contentId);
    else if (contentType == Sdp::ContentSeason)
        name = seasonName(contentId);
    name = name.isEmpty() ? QStringLiteral("ID = ") + QString::number(contentId) : collectionQuoted(name);
    QString text;
    if (reason == CollectionAccountBlockedReason)
        text = tr("PREORDERED_CONTENT_PURCHASE_ERROR_ACCOUNT_BLOCKED_%1");
    else if (reason == CollectionInsufficientFundsReason)
        text = tr("PREORDERED_CONTENT_PURCHASE_ERROR_INSUFFICIENT_FUNDS_%1");
    else
        text = tr("PREORDERED_CONTENT_PURCHASE_ERROR_OTHER_%1");
    addPlainDialog(tr("PREORDER"), text.arg(name));
}

void NotificationsCollection::notifyPreorderPurchased(const QVector<int> &movieIds, const QVector<int> &seasonIds)
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine)
        return;
    QStringList names;
    for (int id : movieIds)
        names << collectionQuoted(movieName(id));
    for (int id : seasonIds)
        names << collectionQuoted(seasonName(id));
    auto *notification = new OrvNotification(tr("PREORDER"), QString(), OrvNotification::Highest);
    const QVector<int> ids = QVector<int>(movieIds) << seasonIds;
    if (ids.size() == 1) {
        const int id = ids.first();
        const bool season = movieIds.isEmpty();
        QString text = (season ? tr("SEASON_PURCHASED_%1") : tr("MOVIE_PURCHASED_%1")).arg(names.first());
        const Sdp::PurchaseModule *purchases = Sdp::PurchaseModule::instance();
        const Sdp::PurchaseRecordPtr record =
            purchases && purchases->records() ? purchases->records()->strongestPurchaseRecord(id) : Sdp::PurchaseRecordPtr();
        if (record && record->isRented())
            text += tr("_TO_%1").arg(collectionDate(QDateTime::fromSecsSinceEpoch(qint64(record->stop_date))));
        notification->setText(text + QLatin1Char('.'));
        if (season)
            notification->addAction(tr("GOTO_SEASON"), QStringLiteral("linkTo?seasonId=") + QString::number(id), true);
        else
            notification->addAction(tr("GOTO_MOVIE"), QStringLiteral("linkTo?movieId=") + QString::number(id), true);
    } else if (ids.size() > 1) {
        notification->setText(tr("CONTENTS_PURCHASED_%1").arg(names.join(QStringLiteral(", "))));
        notification->addAction(collectionGeneralText("GOTO"), collectionController(), "openPurchaseModule", true);
    }
    notification->addAction(collectionGeneralText("CLOSE"), QString(), false);
    engine->addNotification(notification);
}

void NotificationsCollection::notifyAboutNewEpisodesInWatchedSerialsIfNeeded()
{
    const OrvVodModelSource *vod = OrvVodModelSource::instance();
    Orv::NewEpisodesInWatchedSerialsTracker *tracker = vod ? vod->newEpisodesTracker() : nullptr;
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!tracker || !engine)
        return;
    tracker->searchIfDirty();
    const QList<int> ids = tracker->idsOfSerialsHavingNews();
    if (ids.isEmpty())
        return;
    QStringList names;
    for (const QString &name : Sdp::Serial::namesOfSerials(vod->serialsByIds(ids)))
        names << collectionQuoted(name);
    const QString text = tr("NEW_EPISODES_%1: %2")
                             .arg(names.size() == 1 ? tr("IN_SERIAL") : tr("IN_SERIALS"), names.join(QStringLiteral(", ")));
    auto *notification = new OrvNotification(tr("NEW_EPISODES_HEADER"), text, OrvNotification::Low);
    notification->addAction(collectionGeneralText("OK"), QString(), true);
    notification->addAction(collectionGeneralText("DONT_SHOW_AGAIN"), tracker, "saveNewCounters", false);
    engine->addNotification(notification);
}

QString NotificationsCollection::servicesWithFee(const QList<Orv::SdpService> &services)
{
    QString text;
    for (const Orv::SdpService &service : services) {
        text += QLatin1Char('\n') + Orv::SdpServicePresentation(service).name() + QStringLiteral(" - ")
            + priceToText(service.price(), QLocale::ShortFormat, Nominative) + collectionGeneralText("ONCE_IN")
            + durationToText(service.duration(), QLocale::LongFormat, Nominative);
    }
    return text;
}

} // namespace Zu

#include "moc_notificationscollection.cpp"
