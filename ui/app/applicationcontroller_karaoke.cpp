// Karaoke and radio in the video screen: the next song of the play list,
// the offer of a karaoke subscription when the song needs one, the song
// that waits for that subscription, and the radio station switch.
#include "app/applicationcontroller.h"

#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/karaokemoduleaccess.h"
#include "app/core/notificationscollectionaccess.h"
#include "app/core/radiomoduleaccess.h"
#include "app/core/servicefacade.h"
#include "commerce/orvsdpservicecontroller.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "operations/serviceoperationbase.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/orvkaraokerecords.h"
#include "platform/typed/sdpservice.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>

namespace {

OrvSdpServiceControl *karaokeServices(const Zu::ApplicationControllerPrivate *d)
{
    OrvSDP *sdp = d->context ? d->context->sdp() : nullptr;
    return sdp ? sdp->serviceController() : nullptr;
}

QString karaokeButton(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

} // namespace

namespace Zu {

int ApplicationControllerPrivate::playNextKaraoke(int songId)
{
    KaraokeModuleAccess *karaoke = KaraokeModuleAccess::instance();
    OrvSdpServiceControl *services = karaokeServices(this);
    if (!karaoke || !services) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << (karaoke ? "no service controller" : "no karaoke screen")
                                                   << ": no next karaoke song";
        return KaraokeModuleAccess::NotPlayed;
    }
    Orv::KaraokeSong next;
    if (!karaoke->nextSongFromPlaylist(songId, &next))
        return KaraokeModuleAccess::NotPlayed;
    const QList<OrvDataStorageItem> abonements = OrvSdpServiceControl::servicesOfPackages(
        services->services(QLatin1String(OrvSdpServiceControl::KaraokeAbonementType)), next.packageIds);
    if (abonements.isEmpty()) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "no karaoke subscription holds song" << next.id;
        return KaraokeModuleAccess::NotPlayed;
    }
    const int result = karaoke->playSong(next, abonements);
    if (result == KaraokeModuleAccess::SubscriptionNeeded)
        showSubscriptionKaraokeNotification(abonements.first(), next);
    return result;
}

void ApplicationControllerPrivate::showSubscriptionKaraokeNotification(const OrvDataStorageItem &abonement,
                                                                       const Orv::KaraokeSong &song)
{
    Q_Q(ApplicationController);
    OrvSdpServiceControl *services = karaokeServices(this);
    const int abonementId = abonement.valueAsInt("id", 0);
    const int price = services ? services->priceForService(OrvId(qint64(abonementId))) : -1;
    if (price == -1) {
        if (NotificationsCollectionAccess *notices = NotificationsCollectionAccess::instance())
            notices->notifyCurrentSubscriptionNotAvailable();
        else
            OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "karaoke subscription" << abonementId << "has no price";
        return;
    }
    pendingKaraokeSong.id = song.id;
    pendingKaraokeSong.packageIds = song.packageIds;
    const int duration = OrvSDPServiceController::durationForService(abonement);

    auto *notice = new OrvNotification(
        ApplicationController::tr("BUY_ABONEMENT_HEADER"),
        ApplicationController::tr("BUY_ABONEMENT_TEXT_%1_%2_%3")
            .arg(song.performer + QLatin1String(" - ") + song.name,
                 priceToText(price, QLocale::ShortFormat, Nominative), serviceDurationToText(duration, true)),
        OrvNotification::Highest);
    auto *concrete = qobject_cast<OrvSDPServiceController *>(services);
    if (concrete && concrete->hasRequiredServices(Orv::SdpService(abonement)))
        notice->addActionWithData(karaokeButton("GOTO"), q, "openService", QVariant(abonementId), false);
    else
        notice->addActionWithData(karaokeButton("BUY"), q, "subscribeAbonement", QVariant(abonementId), false);
    notice->addActionWithData(karaokeButton("SKIP"), q, "playNextKaraoke", QVariant(song.id), true);
    notice->addAction(karaokeButton("CANCEL"), q, "tryPlayLastChannelAfterVod", false);
    OrvNotificationPtr held(notice);
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine || !engine->addNotification(held))
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "karaoke subscription offer not queued";
}

void ApplicationControllerPrivate::finishKaraokeOffer(int result, const OrvDataStorageItem &abonement)
{
    if (result != ServiceOperationBase::Done || pendingKaraokeSong.id < 0)
        return;
    const PendingKaraokeSong pending = pendingKaraokeSong;
    pendingKaraokeSong = PendingKaraokeSong();
    // The karaoke data may have been reloaded while the subscription ran:
    // the song is looked up again, never kept.
    KaraokeModuleAccess *karaoke = KaraokeModuleAccess::instance();
    Orv::KaraokeSong song;
    if (!karaoke || !karaoke->songForId(pending.id, &song)) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "karaoke song" << pending.id
                                                  << "is gone after its subscription; nothing played";
        return;
    }
    karaoke->playSong(song, {abonement});
}

bool ApplicationController::playNextKaraoke(const QVariant &currentSongId)
{
    Q_D(ApplicationController);
    const int result = d->playNextKaraoke(currentSongId.toInt());
    if (result == KaraokeModuleAccess::Played || result == KaraokeModuleAccess::SubscriptionNeeded)
        return true;
    tryPlayLastChannelAfterVod();
    return false;
}

void ApplicationController::subscribeAbonement(const QVariant &abonementId)
{
    Q_D(ApplicationController);
    ServiceFacade *facade = d->context ? d->context->serviceFacade() : nullptr;
    QObject *made = facade ? facade->recreateServiceSubscription(abonementId.toInt(), 1) : nullptr;
    auto *operation = qobject_cast<ServiceOperationBase *>(made);
    if (!operation) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "no subscription operation for karaoke subscription"
                                                     << abonementId.toInt();
        return;
    }
    connect(operation, &ServiceOperationBase::finished, this, &ApplicationController::playKaraokeIfSubscribeAbonement);
    operation->run();
}

void ApplicationController::playKaraokeIfSubscribeAbonement(ServiceOperationBase *operation)
{
    Q_D(ApplicationController);
    if (operation)
        d->finishKaraokeOffer(operation->result(), operation->service().item());
}

void ApplicationController::playRadioStation(const OrvDataStorageItem &channel)
{
    if (RadioModuleAccess *radio = RadioModuleAccess::instance())
        radio->playRadioChannel(channel);
    else
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no radio screen: station switch ignored";
}

} // namespace Zu
