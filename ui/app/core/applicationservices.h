#ifndef APPLICATIONSERVICES_H
#define APPLICATIONSERVICES_H

#include <QtCore/QtGlobal>

class QObject;
class QWidget;
class OrvRender;
class OrvPlayerManager;
class OrvSDPSocialNetworkModule;
class OrvSDPVodModule;
class OrvZuAuthorizationController;
class OrvZuPlayerFacade;
class ZuTvQualityController;

namespace Orv {
class SdpKaraokeModule;
}

namespace Zu {
class CardPaymentService;
class ChannelPreviewController;
class GenreGuideAccess;
class PurchasedContentAccess;
class TutorialBannerAccess;
class VodCatalogAccess;
namespace Analytics {
class PromotionUsageTracker;
}
class HlsQualityMonitor;
class NotificationController;
class NotificationsCollection;
class PromoBandModel;
class VodPreviewController;
namespace CardPayments {
class OperationsFactory;
class ServiceResubscriber;
} // namespace CardPayments
namespace PromoCodes {
namespace Presentation {
class PromoCodeService;
}
} // namespace PromoCodes
namespace Vod {
namespace Presentation {
class PlaybackService;
class PurchaseService;
} // namespace Presentation
} // namespace Vod

// The services the context and the controller hand out whose classes are
// not part of the program yet: playback, video on demand, social network,
// payments, notifications, the authorization of the earlier account, the
// shared dialogs and the menu render. Whoever provides them installs an implementation;
// each method gives null (or does nothing and says so) for what it does
// not provide, and callers skip their step while the answer is null.
// Objects handed out stay owned by the implementation.
class ApplicationServices
{
public:
    virtual ~ApplicationServices() = default;

    // Context services.
    virtual OrvSDPVodModule *vodModule() const { return nullptr; }
    virtual OrvSDPSocialNetworkModule *socialModule() const { return nullptr; }
    // The karaoke catalogue's data module.
    virtual Orv::SdpKaraokeModule *karaokeModule() const { return nullptr; }
    virtual HlsQualityMonitor *hlsQualityMonitor() const { return nullptr; }
    virtual NotificationsCollection *notificationsCollection() const { return nullptr; }
    virtual ChannelPreviewController *channelPreviewController() const { return nullptr; }
    virtual OrvZuPlayerFacade *playerFacade() const { return nullptr; }
    // The player manager the player facade drives.
    virtual OrvPlayerManager *playerManager() const { return nullptr; }
    // The trial of a movie that plays.
    virtual VodPreviewController *vodPreviewController() const { return nullptr; }

    // Controller services.
    virtual OrvZuAuthorizationController *authController() const { return nullptr; }
    virtual ZuTvQualityController *tvQualityController() const { return nullptr; }
    virtual NotificationController *notificationController() const { return nullptr; }
    virtual CardPayments::OperationsFactory *cardOperationsFactory() const { return nullptr; }
    // The program's one queue of card renewals the platform asks for.
    virtual CardPayments::ServiceResubscriber *serviceResubscriber() const { return nullptr; }
    virtual Vod::Presentation::PurchaseService *vodPurchaseService() const { return nullptr; }
    virtual Vod::Presentation::PlaybackService *vodPlaybackService() const { return nullptr; }
    virtual PromoCodes::Presentation::PromoCodeService *promoCodeService() const { return nullptr; }
    // The bank-card payment rules and the card of the payment at hand.
    virtual CardPaymentService *cardPaymentService() const { return nullptr; }
    // False when no preview controller exists to ask.
    virtual bool cancelPreviewVod(int id)
    {
        Q_UNUSED(id)
        return false;
    }

    // The shared dialogs (PIN, login, social network, the two countdowns),
    // made once per process with the parent; false when none can be made.
    virtual bool createDialogs(QWidget *parent)
    {
        Q_UNUSED(parent)
        return false;
    }

    // The render of the icon menus' entries, made with the parent; null
    // when none exists (the entries are then drawn plainly).
    virtual OrvRender *createMenuRender(QObject *parent)
    {
        Q_UNUSED(parent)
        return nullptr;
    }

    // The recommended content of full-screen TV over the VOD catalogue's
    // recommendations mixer, made with the parent (which owns it); null
    // when the program has none (the strip then stays empty).
    virtual PromoBandModel *createPromoBandModel(QObject *parent)
    {
        Q_UNUSED(parent)
        return nullptr;
    }

    // What links and platform events reach: the VOD catalogue's folders,
    // the football and Olympic programme guides, the tutorial banner screen
    // and the tracker of promotions that led to a sale.
    virtual VodCatalogAccess *vodCatalog() const { return nullptr; }
    // The configuration's "VoD" switches of the catalogue: whether
    // subscriptions are offered without a financial account, and whether
    // they are hidden whatever else holds. Nothing without a catalogue.
    virtual void configureVodCatalog(bool subscriptionsAvailableIfNoOss, bool forceHideSubscriptions)
    {
        Q_UNUSED(subscriptionsAvailableIfNoOss)
        Q_UNUSED(forceHideSubscriptions)
    }
    // The user's purchased and bookmarked content for the personal section.
    virtual PurchasedContentAccess *purchasedContent() const { return nullptr; }
    virtual GenreGuideAccess *footballGuide() const { return nullptr; }
    virtual GenreGuideAccess *olympicGuide() const { return nullptr; }
    virtual TutorialBannerAccess *tutorialBanner() const { return nullptr; }
    virtual Analytics::PromotionUsageTracker *promotionTracker() const { return nullptr; }

    // Not owned; null until installed.
    static ApplicationServices *instance();
    static void setInstance(ApplicationServices *services);
};

} // namespace Zu

#endif // APPLICATIONSERVICES_H
