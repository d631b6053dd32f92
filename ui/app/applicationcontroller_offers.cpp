// The offers the controller starts when content is not paid for or a paid
// service is asked for: a channel's package, the pause and rewind service,
// the service card, the TV packages, the offer document and a movie's
// purchase and pre-order options.
#include "app/applicationcontroller.h"

#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/preorderoptionsmoduleaccess.h"
#include "app/core/purchaseoptionsmoduleaccess.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/core/playerfacadeaccess.h"
#include "app/hotelextensions.h"
#include "commerce/orvsdpservicecontroller.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpchannel.h"
#include "operations/channelsubscribeandplayoperation.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/sdppricelist.h"
#include "playback/offer/playbackmanagementoffering.h"
#include "vod/orvpurchaseoption.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtCore/QDateTime>

namespace {

const QString s_offersServiceModule = QStringLiteral("Service");
// The service category of the TV packages.
const int s_offersTvPackagesCategory = 20;

OrvSdpServiceControl *offersServices(const Zu::ApplicationControllerPrivate *d)
{
    OrvSDP *sdp = d->context ? d->context->sdp() : nullptr;
    return sdp ? sdp->serviceController() : nullptr;
}

// The platform kept a subscription request to one of the packages (or
// the services above them) for later.
bool offersHasDelayedSubscriptionForAnyOf(const OrvSdpServiceControl *services, const QVector<int> &packageIds)
{
    if (!services)
        return false;
    for (const OrvDataStorageItem &record : services->selectServicesOrParentsAvailForSubscription(packageIds)) {
        if (services->hasDelayedRequestForId(OrvId(qint64(record.valueAsInt("id", 0)))))
            return true;
    }
    return false;
}

OrvSdpChannel offersChannel(int channelId)
{
    const OrvSDPBTVModule *tv = OrvSDPBTVModule::instance();
    return tv ? tv->channel(channelId) : OrvSdpChannel();
}

// "linkTo?<name>=<value>", the value encoded whole so that the screen reads
// it back as it was.
QString offersServiceLink(const QString &name, const QString &value)
{
    QUrlQuery query;
    query.addQueryItem(name, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    return QStringLiteral("linkTo?") + query.toString(QUrl::FullyEncoded);
}

} // namespace

namespace Zu {

void ApplicationControllerPrivate::offerToSubscribeChannel(const QVariant &channelId, const QString &packageInfo,
                                                           const QString &source)
{
    Q_Q(ApplicationController);
    const OrvSdpChannel channel = offersChannel(channelId.toInt());
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    if (sdp && sdp->account().isHotel() && hotelExtensions && hotelExtensions->startServiceSubscriptionFor(channel))
        return;
    OrvSdpServiceControl *services = offersServices(this);
    if (offersHasDelayedSubscriptionForAnyOf(services, channel.packageIds())) {
        auto *notice = new OrvNotification(QCoreApplication::translate("QObject", "INFORMATION"),
                                           ApplicationController::tr("SUBSCRIPTION_IS_PROCESSING"));
        OrvNotificationPtr held(notice);
        OrvNotificationEngine *engine = OrvNotificationEngine::instance();
        if (!engine || !engine->addNotification(held))
            OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "subscription in progress; notice not queued";
        return;
    }
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "subscription offer for channel" << channelId.toInt() << "from"
                                              << source;
    delete channelSubscription.data();
    // An unknown channel still gets its operation, which reports the failure.
    auto *operation = new ChannelSubscribeAndPlayOperation(channel, qobject_cast<OrvSDPServiceController *>(services), q);
    channelSubscription = operation;
    operation->setChannelPackageInfoText(packageInfo);
    operation->setSource(source);
    operation->run();
}

Orv::PlayerAccess ApplicationControllerPrivate::checkChannelIsPermittedAndOfferToSubscribe(const OrvDataStorageItem &channel)
{
    Q_Q(ApplicationController);
    PlayerFacadeAccess *facade = PlayerFacadeAccess::instance();
    if (!facade) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "no player facade: channel access not checked";
        return Orv::InvalidChannel;
    }
    const Orv::PlayerAccess verdict = facade->checkChannelIsPermittedAndNotifyWhyNot(channel);
    if (verdict == Orv::NotSubscribedNoPreview)
        q->offerToSubscribeChannel(QVariant(channel.valueAsInt("bcid", 0)));
    return verdict;
}

void ApplicationController::offerToSubscribeChannel(const QVariant &channelId)
{
    offerToSubscribeChannel(channelId, QString(), QString());
}

void ApplicationController::offerToSubscribeChannel(const QVariant &channelId, const QString &packageInfo,
                                                     const QString &source)
{
    Q_D(ApplicationController);
    d->offerToSubscribeChannel(channelId, packageInfo, source);
}

void ApplicationController::offerToSubscribePlaybackManagement(const QString &source, int timeKind)
{
    Q_D(ApplicationController);
    delete d->playbackManagementOffering.data();
    auto *offering = new Tv::PlaybackManagementOffering(
        qobject_cast<OrvSDPServiceController *>(offersServices(d)), this);
    d->playbackManagementOffering = offering;
    offering->setPlaybackServiceTime(OrvSDPServiceController::PlaybackServiceTime(timeKind));
    offering->setSource(source);
    offering->run();
}

void ApplicationController::openService(const QVariant &serviceId)
{
    Q_D(ApplicationController);
    d->moduleController->switchTo(s_offersServiceModule, offersServiceLink(QStringLiteral("serviceId"), serviceId.toString()));
}

void ApplicationController::openTvPackagesList()
{
    Q_D(ApplicationController);
    d->moduleController->activateModuleModal(s_offersServiceModule,
                                             offersServiceLink(QStringLiteral("categoryId"),
                                                               QString::number(s_offersTvPackagesCategory)));
}

void ApplicationController::openPurchaseModule()
{
    switchToModule(QStringLiteral("PurchasedMovies"));
}

void ApplicationController::showPreorderOptions(const QList<Sdp::PriceList> &priceLists, const QDateTime &startTime,
                                                const OrvCallback &callback)
{
    Q_D(ApplicationController);
    const QString name = QStringLiteral("PreorderOptions");
    if (auto *screen = dynamic_cast<PreorderOptionsModuleAccess *>(d->moduleController->module(name))) {
        screen->setOptions(priceLists);
        screen->setStartTime(startTime);
    }
    if (!activateModuleForResult(name, callback, QString()))
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "no pre-order options screen";
}

void ApplicationController::showPurchaseOptions(const QList<Orv::PurchaseOption> &options, const OrvCallback &callback)
{
    Q_D(ApplicationController);
    const QString name = QStringLiteral("PurchaseOptions");
    if (auto *screen = dynamic_cast<PurchaseOptionsModuleAccess *>(d->moduleController->module(name)))
        screen->setOptions(options);
    if (!activateModuleForResult(name, callback, QString()))
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "no purchase options screen";
}

} // namespace Zu
