#include "operations/moviepurchase.h"

#include "account/orvuserprofile.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/notificationscollectionaccess.h"
#include "app/core/vodplaybackaccess.h"
#include "infrastructure/loaders/orvcallback.h"
#include "operations/delayedvodpurchasebycard.h"
#include "operations/detachablerequest_p.h"
#include "operations/operationbusyscope_p.h"
#include "operations/vodpurchasebycard.h"
#include "toolkit/orvuihelpers.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpvodmodule.h"

#include <QtCore/QCoreApplication>

namespace {

// The busy indicator shown while the movie's video servers load.
const int kMoviePurchaseServersBusyId = 2;

QString moviePurchaseText(const char *id)
{
    return QCoreApplication::translate("Zu::MoviePurchase", id);
}

QString moviePurchaseGeneralText(const char *id)
{
    return QCoreApplication::translate("QObject", id);
}

} // namespace

namespace Zu {

MoviePurchase::MoviePurchase(const OrvDataStorageItem &movie, const Orv::PurchaseOption &option, QObject *parent)
    : VodPurchaseBase(option, parent)
    , m_movie(movie)
{
    setLogTag("[MoviePurchase]");
    ApplicationContext *context = appContext();
    m_vodModule = context ? context->vodModule() : nullptr;
}

MoviePurchase::~MoviePurchase()
{
    if (ApplicationServices *services = ApplicationServices::instance())
        services->cancelPreviewVod(movieId());
    if (m_serversRequest) {
        m_serversRequest->detach();
        hideBusyIndicator(kMoviePurchaseServersBusyId);
    }
}

int MoviePurchase::movieId() const
{
    return OrvSdpMovieHelper::id(m_movie);
}

void MoviePurchase::run()
{
    if (purchaseOption().price() < 0) {
        info() << "movie" << movieId() << "has no usage rules";
        addNotification(moviePurchaseGeneralText("VOD_PURCHASE_CAPTION"),
                        moviePurchaseText("PURCHASE_UNAVAILIBLE_NO_USAGE_RULES"));
        return;
    }
    if (!checkForSufficientBonusesAndNotifyIfNot(OrvSdpMovieHelper::name(m_movie)))
        return;
    if (!m_vodModule || m_vodModule->hasVideoServersForMovie(m_movie)) {
        payAndPlayVod();
        return;
    }
    if (m_serversRequest)
        return;
    Orv::AsyncTaskResult *load = m_vodModule->loadVideoServersForMovie(m_movie);
    if (!load) {
        payAndPlayVod();
        return;
    }
    showBusyIndicator(kMoviePurchaseServersBusyId);
    auto *request = new DetachableRequest<int>(&m_serversRequest, [this](Orv::AsyncTaskResult *result, int &) {
        onReady(result);
    });
    load->setId(0);
    load->ownListener(request);
}

void MoviePurchase::onReady(Orv::AsyncTaskResult *result)
{
    hideBusyIndicator(kMoviePurchaseServersBusyId);
    // Let go by its starter, it waits only for its deletion.
    if (result->id() != 0 || isDisposed())
        return;
    if (m_vodModule && m_vodModule->hasVideoServersForMovie(m_movie)) {
        payAndPlayVod();
        return;
    }
    info() << "no video servers for movie" << movieId();
    if (NotificationsCollectionAccess *notices = NotificationsCollectionAccess::instance())
        notices->notifyMovieNotAvailable();
}

void MoviePurchase::payAndPlayVod()
{
    if (offerPaymentOptionsIfNoFinancialAccount(OrvSdpMovieHelper::name(m_movie)))
        return;
    if (purchaseOption().price() < 1) {
        startPreview();
        return;
    }
    // With confirmation the purchase service's access check has asked for
    // the profile's PIN already.
    if (purchaseVodPermission() == OrvUserProfile::PurchaseWithPin)
        purchaseAndPlayMovie();
    else
        askConfirmation();
}

QString MoviePurchase::confirmationText(const OrvDataStorageItem &movie, const Orv::PurchaseOption &option)
{
    const QString name = OrvSdpMovieHelper::name(movie);
    // One pass: a name holding "%2" stays as it is.
    if (option.purchaseLevel() == Sdp::ForeverLevel)
        return moviePurchaseText("MOVIE_EST_PURCHASE_TEXT_MOVIE_%1_PRICE_%2").arg(name, priceText(option));
    return moviePurchaseText("MOVIE_PURCHASE_MESSAGE_TEXT_MOVIENAME%1DURATION%2PRICE%3")
        .arg(name, durationText(option), priceText(option));
}

void MoviePurchase::askConfirmation()
{
    const bool owned = purchaseOption().purchaseLevel() == Sdp::ForeverLevel;
    OrvNotification *notification = makeConfirmation(
        moviePurchaseText(owned ? "MOVIE_EST_PURCHASE_HEADER" : "MOVIE_PURCHASE_HEADER"),
        confirmationText(m_movie, purchaseOption()), moviePurchaseGeneralText(owned ? "BUY" : "RENT"), "purchaseAndPlayMovie");
    queueDirectly(notification);
}

void MoviePurchase::purchaseAndPlayMovie()
{
    if (!m_vodModule) {
        warn() << "no VOD module: nothing purchased";
        return;
    }
    const QPointer<MoviePurchase> self(this);
    const OrvDataStorageItem movie = m_movie;
    const Orv::PurchaseOption option = purchaseOption();
    bool bought;
    {
        OperationBusyScope busy;
        bought = m_vodModule->purchaseMovieByOption(movie, option);
    }
    if (!self)
        return;
    if (!bought) {
        info() << "purchase of movie" << movieId() << "not made";
        notifyPurchaseNotBought(movieId(), Sdp::ContentMovie);
        return;
    }
    if (VodPlaybackAccess *playback = VodPlaybackAccess::instance())
        playback->play(movie, option);
    else
        warn() << "no VOD playback service: the movie is bought, not played";
}

void MoviePurchase::startPreview()
{
    VodPlaybackAccess *playback = VodPlaybackAccess::instance();
    if (!playback) {
        warn() << "no VOD playback service: no preview";
        return;
    }
    playback->startPreview(m_movie, purchaseOption(), OrvCallback(this, "onPreviewFinished"));
}

void MoviePurchase::onPreviewFinished(bool success, int previewedMovieId)
{
    if (!success || previewedMovieId != movieId() || !m_vodModule)
        return;
    // The free option is registered; the movie plays on whatever the answer.
    m_vodModule->purchaseMovieByOption(m_movie, purchaseOption());
}

void MoviePurchase::startPurchaseByCard()
{
    VodPurchaseByCardBase *purchase;
    if (m_movie.valueAsBool("isErotic", false))
        purchase = new VodPurchaseByCard(appContext(), this);
    else
        purchase = new DelayedVodPurchaseByCard(appContext(), this);
    purchase->setPurchaseOption(purchaseOption());
    purchase->setContentType(Sdp::ContentMovie);
    purchase->setContentId(movieId());
    purchase->setContentName(OrvSdpMovieHelper::name(m_movie));
    purchase->setMovieToPlay(m_movie);
    purchase->run();
}

} // namespace Zu

#include "moc_moviepurchase.cpp"
