#include "operations/seasonpurchase.h"

#include "app/core/applicationcontext.h"
#include "app/core/vodplaybackaccess.h"
#include "operations/vodpurchasebycard.h"
#include "vod/orvsdpvodmodule.h"

#include <QtCore/QCoreApplication>

namespace {

QString seasonPurchaseText(const char *id)
{
    return QCoreApplication::translate("Zu::SeasonPurchase", id);
}

} // namespace

namespace Zu {

SeasonPurchase::SeasonPurchase(const Sdp::Season &season, const Orv::PurchaseOption &option, OrvSDPVodModule *vodModule,
                               Vod::Presentation::PlaybackService *, QObject *parent)
    : VodPurchaseBase(option, parent)
    , m_vodModule(vodModule)
    , m_season(season)
{
    setLogTag("[SeasonPurchase]");
}

QString SeasonPurchase::seasonName() const
{
    return m_season.record().valueAsString("name");
}

void SeasonPurchase::run()
{
    if (!checkForSufficientBonusesAndNotifyIfNot(seasonName()))
        return;
    const QString name = seasonName();
    OrvNotification *notification;
    if (purchaseOption().purchaseLevel() == Sdp::ForeverLevel) {
        notification = makeConfirmation(seasonPurchaseText("SEASON_EST_PURCHASE_HEADER"),
                                        seasonPurchaseText("SEASON_EST_PURCHASE_TEXT_SEASON_%1_PRICE_%2").arg(name, priceText()),
                                        seasonPurchaseText("PURCHASE"), "purchaseSeasonAndPlayEpisode");
    } else {
        notification = makeConfirmation(
            seasonPurchaseText("SEASON_PURCHASE_HEADER"),
            seasonPurchaseText("SEASON_PURCHASE_MESSAGE_TEXT_SEASONNAME%1DURATION%2PRICE%3").arg(name, durationText(), priceText()),
            seasonPurchaseText("RENT"), "purchaseSeasonAndPlayEpisode");
    }
    queueDirectly(notification);
}

void SeasonPurchase::purchaseSeasonAndPlayEpisode()
{
    if (offerPaymentOptionsIfNoFinancialAccount(seasonName()))
        return;
    if (!m_vodModule) {
        warn() << "no VOD module: nothing purchased";
        return;
    }
    const QPointer<SeasonPurchase> self(this);
    const Orv::PurchaseOption option = purchaseOption();
    const bool bought = m_vodModule->purchaseSeasonByOption(m_season.id(), option);
    if (!self)
        return;
    if (!bought) {
        info() << "purchase of season" << m_season.id() << "not made";
        notifyPurchaseNotBought(m_season.id(), Sdp::ContentSeason);
        return;
    }
    if (VodPlaybackAccess *playback = VodPlaybackAccess::instance())
        playback->play(m_episode, option);
    else
        warn() << "no VOD playback service: the season is bought, the episode not played";
}

void SeasonPurchase::startPurchaseByCard()
{
    auto *purchase = new VodPurchaseByCard(appContext(), this);
    purchase->setPurchaseOption(purchaseOption());
    purchase->setContentType(Sdp::ContentSeason);
    purchase->setContentId(m_season.id());
    purchase->setContentName(seasonName());
    purchase->setMovieToPlay(m_episode);
    purchase->run();
}

} // namespace Zu

#include "moc_seasonpurchase.cpp"
