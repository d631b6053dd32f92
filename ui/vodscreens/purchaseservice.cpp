#include "vodscreens/purchaseservice.h"

#include "app/core/applicationcontext.h"
#include "app/core/datamodules.h"
#include "app/core/notificationscollectionaccess.h"
#include "core/orvlogmessage.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/sdpfranchisemodule.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platform/typed/sdppurchaserecords.h"
#include "platform/typed/sdpseason.h"
#include "toolkit/orvuihelpers.h"
#include "vod/orvpurchaseoptionsfinder.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/sdpseasonstorage.h"
#include "vodscreens/abonementsubscriptionformovie.h"
#include "vodscreens/contentaccesschecker.h"
#include "vodscreens/preordercancelation.h"
#include "vodscreens/purchaseoptionsoffering.h"
#include "operations/franchisepurchase.h"
#include "operations/moviepurchase.h"
#include "operations/seasonpurchase.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QPointer>

namespace {

const char PurchaseServiceTag[] = "VOD_PURCHASE_SERVICE:";

OrvLogMessage purchaseServiceLog()
{
    OrvLogMessage message(OrvLog::Info, OrvLog::Vod);
    message << PurchaseServiceTag;
    return message;
}

} // namespace

namespace Zu {
namespace Vod {
namespace Presentation {

class PurchaseServicePrivate
{
public:
    Domain::ContentAccessChecker accessChecker() const { return Domain::ContentAccessChecker(sdp, vodModule); }
    // The given module, else the program's data modules' one.
    Sdp::FranchiseModule *franchises() const
    {
        if (franchiseModule)
            return franchiseModule;
        ApplicationContext *context = appContext();
        DataModules *modules = context ? context->dataModules() : nullptr;
        return modules ? modules->franchiseModule() : nullptr;
    }
    // The given controller, else the client's.
    OrvSdpServiceControl *services() const
    {
        if (serviceController)
            return serviceController;
        return sdp ? sdp->serviceController() : nullptr;
    }

    QPointer<OrvSDP> sdp;
    QPointer<OrvSDPVodModule> vodModule;
    QPointer<Sdp::PurchaseModule> purchaseModule;
    Sdp::FranchiseModule *franchiseModule;
    QPointer<OrvSdpServiceControl> serviceController;
    NotificationsCollectionAccess *notifications;
    PlaybackService *playbackService = nullptr;
    // Disposed of (not deleted) when replaced: it may be the sender of the
    // call that replaces it.
    QPointer<OperationBase> operation;
};

PurchaseService::PurchaseService(OrvSDP *sdp, OrvSDPVodModule *vodModule, Sdp::PurchaseModule *purchaseModule,
                                 Sdp::FranchiseModule *franchiseModule, OrvSdpServiceControl *serviceController,
                                 NotificationsCollectionAccess *notifications)
    : d(new PurchaseServicePrivate)
{
    d->sdp = sdp;
    d->vodModule = vodModule;
    d->purchaseModule = purchaseModule;
    d->franchiseModule = franchiseModule;
    d->serviceController = serviceController;
    d->notifications = notifications;
}

PurchaseService::~PurchaseService()
{
    if (d->operation)
        d->operation->dispose();
}

void PurchaseService::setPlaybackService(PlaybackService *playbackService)
{
    d->playbackService = playbackService;
}

PlaybackService *PurchaseService::playbackService() const
{
    return d->playbackService;
}

QList<Orv::PurchaseOption> PurchaseService::purchaseOptionsFor(const OrvDataStorageItem &movie) const
{
    Orv::PurchaseOptionsFinder finder;
    fillPurchaseOptionsFinderFor(movie, &finder);
    return finder.options();
}

void PurchaseService::fillPurchaseOptionsFinderFor(const OrvDataStorageItem &movie,
                                                   Orv::PurchaseOptionsFinder *finder) const
{
    if (!finder || !d->vodModule)
        return;
    d->vodModule->fillPurchaseOptionsFinderFor(movie, finder);
    Sdp::FranchiseModule *franchises = d->franchises();
    if (!franchises)
        return;
    const int movieId = OrvSdpMovieHelper::id(movie);
    const Sdp::FranchisePtr franchise = franchises->firstFranchiseForMovie(movieId);
    if (!franchise)
        return;
    finder->setFranchiseForMovie(franchise.data());
    finder->setFranchisePriceList(franchises->firstPriceListFor(*franchise));
    Sdp::PurchaseRecords *records = d->purchaseModule ? d->purchaseModule->records() : nullptr;
    if (!records)
        return;
    finder->setFranchisePurchaseLevel(Sdp::PurchaseLevel(records->contentPurchaseLevel(franchise->id)));
    finder->setMovieHasBeenPurchasedByFranchise(records->contentHasBeenPurchasedByFranchise(movieId, franchise->id));
}

void PurchaseService::offerPurchaseOptions(const OrvDataStorageItem &movie)
{
    runOperation(new PurchaseOptionsOffering(movie, d->vodModule ? d->vodModule->assetCache() : nullptr, this));
}

OperationBase *PurchaseService::startPurchaseOrAbonementSubscriptionFor(const OrvDataStorageItem &movie,
                                                                       const Orv::PurchaseOption &option)
{
    if (option.type() == Orv::PurchaseOption::SubscribeToService)
        return subscribeAbonementForMovie(option.id(), movie);
    return startPurchase(movie, option);
}

OperationBase *PurchaseService::startPurchase(const OrvDataStorageItem &movie, const Orv::PurchaseOption &option)
{
    if (!d->accessChecker().requestAccessToPurchase(movie, option))
        return nullptr;
    OperationBase *purchase = nullptr;
    switch (option.contentType()) {
    case Sdp::ContentSeason: {
        const QList<int> bundles = movie.valueAsIntVector("bundles");
        const int seasonId = bundles.isEmpty() ? -1 : bundles.first();
        Sdp::SeasonStorage *seasons = d->vodModule ? d->vodModule->seasonStorage() : nullptr;
        const Sdp::Season season = seasons ? seasons->seasonById(seasonId) : Sdp::Season();
        auto *seasonPurchase = new SeasonPurchase(season, option, d->vodModule, d->playbackService);
        seasonPurchase->setMoviePurchaseStartedFrom(movie);
        purchase = seasonPurchase;
        break;
    }
    case Sdp::ContentFranchise:
        purchase = new FranchisePurchase(option);
        break;
    default:
        purchase = new MoviePurchase(movie, option);
        break;
    }
    return runOperation(purchase) ? purchase : nullptr;
}

AbonementSubscriptionForMovie *PurchaseService::subscribeAbonementForMovie(int serviceId,
                                                                           const OrvDataStorageItem &movie)
{
    OrvSdpServiceControl *services = d->services();
    const OrvDataStorageItem service = services ? services->service(serviceId) : OrvDataStorageItem();
    if (service.isEmpty()) {
        purchaseServiceLog() << "no service" << serviceId << "for the subscription of movie"
                             << OrvSdpMovieHelper::id(movie);
        addNotification(QCoreApplication::translate("QObject", "VOD_PURCHASE_CAPTION"),
                        QCoreApplication::translate("Zu::Vod::Presentation::PurchaseService", "NO_ABONEMENT_MESSAGE"));
        return nullptr;
    }
    auto *subscription = new AbonementSubscriptionForMovie(serviceId, movie);
    return runOperation(subscription) ? subscription : nullptr;
}

bool PurchaseService::preorder(const OrvDataStorageItem &movie, const Sdp::PriceList &priceList)
{
    if (!d->accessChecker().requestAccessToPreorder(movie))
        return false;
    const bool done = d->vodModule && d->vodModule->preorderMovie(movie, priceList);
    handlePreorderResult(done, OrvSdpMovieHelper::startTime(movie));
    return done;
}

bool PurchaseService::preorder(const Sdp::Season &season, const Sdp::PriceList &priceList)
{
    if (!d->accessChecker().requestAccessToPreorderSeason(season))
        return false;
    const bool done = d->vodModule && d->vodModule->preorderSeason(season, priceList);
    handlePreorderResult(done, season.startTime());
    return done;
}

void PurchaseService::handlePreorderResult(bool succeeded, const QDateTime &startTime)
{
    if (!d->notifications)
        return;
    if (succeeded)
        d->notifications->notifyPreorderSucceeded(startTime);
    else
        d->notifications->notifyPreorderFailed();
}

PreorderCancelation *PurchaseService::cancelPreorder(int contentId, Sdp::ContentType contentType)
{
    if (!d->accessChecker().requestAccessToCancelPreorder())
        return nullptr;
    auto *cancelation = new PreorderCancelation(contentId, contentType, d->purchaseModule);
    return runOperation(cancelation) ? cancelation : nullptr;
}

QObject *PurchaseService::cancelPreorder(int contentId, int contentType)
{
    return cancelPreorder(contentId, Sdp::ContentType(contentType));
}

bool PurchaseService::runOperation(OperationBase *operation)
{
    // The waiting purchase runs an event loop inside its own call: it
    // cannot be replaced under its feet.
    if (d->purchaseModule && d->purchaseModule->isPurchaseWaiting()) {
        purchaseServiceLog() << "a purchase waits for its answer; refused"
                             << (operation ? operation->metaObject()->className() : "");
        delete operation;
        return false;
    }
    OperationBase *previous = d->operation.data();
    d->operation = operation;
    if (previous && previous != operation)
        previous->dispose();
    if (operation)
        operation->run();
    return true;
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu
