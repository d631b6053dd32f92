#include "operations/delayedvodpurchasebycard.h"

#include "app/core/applicationcontrollerinterface.h"
#include "app/core/vodplaybackaccess.h"
#include "commerce/sberbankcardpayment.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "vod/orvsdpmoviehelper.h"

#include <QtCore/QCoreApplication>

namespace Zu {

DelayedVodPurchaseByCard::DelayedVodPurchaseByCard(ApplicationContext *context, QObject *parent)
    : VodPurchaseByCardBase(context, parent)
{ }

void DelayedVodPurchaseByCard::run()
{
    VodPlaybackAccess *playback = VodPlaybackAccess::instance();
    if (!playback) {
        warn() << "no VOD playback service: no preview, nothing charged";
        finish();
        return;
    }
    playback->startPreview(movieToPlay(), purchaseOption(), OrvCallback(this, "onPreviewFinished"));
}

void DelayedVodPurchaseByCard::onPreviewFinished(bool success, int movieId)
{
    if (success && movieId == OrvSdpMovieHelper::id(movieToPlay()))
        createContentPayment();
    else
        finish();
}

void DelayedVodPurchaseByCard::onCardPaymentStatus()
{
    leaveBusy();
    Sberbank::CardPayment *paid = payment();
    if (!paid || !paid->isConfirmed()) {
        notifyPaymentFailed();
        onPurchaseAbandoned();
        finish();
        return;
    }
    registerPaidPurchase();
}

void DelayedVodPurchaseByCard::onPurchaseRegistered(bool done)
{
    if (done) {
        auto *notification = new OrvNotification(
            QCoreApplication::translate("Zu::DelayedVodPurchaseByCard", "MOVIE_SUCCESSFULLY_PURCHASED"), QString(),
            OrvNotification::Lowest);
        if (OrvNotificationEngine *engine = notificationEngine())
            engine->addNotification(notification);
        else
            delete notification;
    } else {
        onPurchaseAbandoned();
    }
    finish();
}

void DelayedVodPurchaseByCard::onPurchaseAbandoned()
{
    if (ApplicationControllerInterface *controller = applicationController())
        controller->stopVideoPlayback();
}

} // namespace Zu

#include "moc_delayedvodpurchasebycard.cpp"
