#include "orvzuwiring.h"
#include "programhomescreenparts.h"
#include "programmainwindowparts.h"

#include "account/orvprofileerrornotifier.h"
#include "account/orvquestioningform.h"
#include "account/orvuserprofileengine.h"
#include "app/applicationcontroller.h"
#include "app/core/orvapplicationmodule.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/core/tutorialbanneraccess.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/cardpaymentaccess.h"
#include "app/core/notificationaccess.h"
#include "app/core/notificationscollectionaccess.h"
#include "app/core/orvappconfigurator.h"
#include "app/core/promomixeraccess.h"
#include "app/core/settingsoperationfactory.h"
#include "app/core/subscriptionoperationfactory.h"
#include "app/core/vodplaybackaccess.h"
#include "app/core/vodpurchaseaccess.h"
#include "app/programsdpparts.h"
#include "catalogue/menulayouts.h"
#include "toolkit/orvitemrender.h"
#include "catalogue/views/messagecardviewparts.h"
#include "catalogue/views/playbackepisodeinfopanel.h"
#include "catalogue/views/serialmodelfactory.h"
#include "commerce/analyticslogger.h"
#include "commerce/orvpromolinkedcontent.h"
#include "commerce/orvpromoplacebanners.h"
#include "commerce/orvsdppromomodule.h"
#include "commerce/promotionusagetracker.h"
#include "commerce/ulpacardpaymentgateway.h"
#include "commerce/ulpapaymentsystemaccess.h"
#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvmassstorageadapter.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/helpers/orvplatformclient.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "infrastructure/loaders/orvreplyjournal.h"
#include "livetv/orvsdpbtvmodule.h"
#include "models/orvbtvmodulesource.h"
#include "models/vodmodel.h"
#include "network/orvinternetproxyprovider.h"
#include "network/orvnetworklogger.h"
#include "network/control/orvstoragecontroller.h"
#include "operations/cardoperationsfactory.h"
#include "operations/notificationcontroller.h"
#include "operations/notificationscollection.h"
#include "operations/orverrornotificationengine.h"
#include "operations/promocodenotices.h"
#include "operations/presenternotificationaccess.h"
#include "operations/serviceresubscriber.h"
#include "operations/murlaauthorization.h"
#include "operations/settingsoperations.h"
#include "operations/stbdeactivation.h"
#include "operations/subscriptionoperations.h"
#include "operations/vodmodulelookup.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpsubsystemfactory.h"
#include "platform/typed/orvquestioningengine.h"
#include "platform/typed/orvsdpkaraokemodule.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platform/typed/sdppromolinkedcontent.h"
#include "playback/orvplayermanager.h"
#include "playback/channelpreviewcontroller.h"
#include "playback/hlsqualitymonitor.h"
#include "playback/orvplayermanageraccess.h"
#include "playback/orvzuplayerfacade.h"
#include "playback/playbackwindowparts.h"
#include "playback/vodpreviewcontroller.h"
#include "playback/zutvqualitycontroller.h"
#include "settings/account/cardpaymentservice.h"
#include "settings/account/promocodeservice.h"
#include "vod/orvsdpkaraokegenres.h"
#include "vod/orvsdpkaraokesongs.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/orvvodfactsadapter.h"
#include "vod/orvmovierecommendationsmixer.h"
#include "vod/orvvodmodelsourceadapter.h"
#include "vodscreens/contentaccesschecker.h"
#include "vodscreens/moviecardmodelmaker.h"
#include "vodscreens/contentaccessdeniednotifier.h"
#include "vodscreens/playbackservice.h"
#include "vodscreens/purchaseservice.h"
#include "vodscreens/purchasedcontent.h"
#include "vodscreens/purchasedpreorderoffering.h"
#include "vodscreens/vodcatalog.h"
#include "widgets/orvzuchannelswitchcontroller.h"
#include "widgets/orvzuuidialogs.h"
#include "models/orvugcmodelsource.h"
#include "social/orvsdpugcmodule.h"
#include "app/core/datamodules.h"
#include "app/core/genreguideaccess.h"
#include "tvscreens/genreepg/genreepg.h"
#include "tvscreens/widgets/radiologo.h"
#include "tvscreens/widgets/recommendedmovieswidget.h"
#include "social/orvugcmodelsourceadapter.h"
#include "social/networks/orvsdpsocialnetworkmodule.h"
#include "social/networks/orvsocialmodelsourceadapter.h"
#include "models/orvsocialmodelsource.h"
#include "platform/client/orvsdpprofilesource.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtNetwork/QSslConfiguration>

#include <memory>

namespace {

Zu::ProgramSdpParts g_sdpParts;
// Before the main window: its controller builds the home screen module.
Zu::ProgramMainWindowParts g_mainWindowParts;
// Read by the home screen view when it is made.
Zu::ProgramHomeScreenParts g_homeScreenParts;

// The playback window's episode panel, shelf of recommended movies and
// radio logo.
class ProgramPlaybackWindowParts : public Zu::PlaybackWindowParts
{
public:
    Zu::PlaybackEpisodeInfo *createEpisodeInfoWidget(QWidget *parent) override
    {
        return new Zu::PlaybackEpisodeInfoPanel(parent);
    }
    Zu::PlaybackRecommendations *createRecommendedMoviesWidget(QWidget *parent) override
    {
        return new RecommendedMoviesWidget(parent);
    }
    Zu::PlaybackRadioLogo *createRadioLogo(QWidget *parent) override { return new RadioLogo(parent); }
};
ProgramPlaybackWindowParts g_playbackWindowParts;
// The message card's window and controller.
Zu::MessageCardViewParts g_messageCardParts;

// The serial browser's lists: VOD models that can show the promotion
// banner row.
class ProgramSerialModelFactory : public Zu::SerialModelFactory
{
public:
    OrvVodListModel *createModel(QObject *parent) override { return new Zu::VodModel(parent); }
    void enableBanners(OrvVodListModel *model) override
    {
        if (auto *vod = qobject_cast<Zu::VodModel *>(model))
            vod->enableBanners();
    }
};
ProgramSerialModelFactory g_serialModelFactory;

// Never freed, like the manager behind it; it reaches the manager only when
// a disk helper first asks.
OrvMassStorageAdapter *massStorage()
{
    static OrvMassStorageAdapter *const adapter = new OrvMassStorageAdapter;
    return adapter;
}

// Made when first asked for and kept until exit, so that installing the
// services scans no disk.
OrvStorageControllerInfo *makeStorageController()
{
    return new OrvStorageController;
}

// The network tester's requests go through the proxy of the client's
// internet manager.
class SdpInternetProxy : public OrvInternetProxyProvider
{
public:
    QNetworkProxy internetProxy() const override
    {
        OrvSDP *sdp = OrvSDP::instance();
        return sdp ? sdp->internetProxy() : QNetworkProxy(QNetworkProxy::NoProxy);
    }
};

SdpInternetProxy g_internetProxy;

// A child of the application object, so it goes before the client and the
// application; the start chain enables it and runs its initial load.
QPointer<OrvSDPBTVModule> g_tvModule;
// The models' view of that module: its child, so it goes with it.
QPointer<OrvBtvModuleSource> g_tvSource;
// The VOD module, made like the broadcast-TV module: a child of the
// application object, idle until enabled. Its views for the list models
// (its child) and for the shell.
QPointer<OrvSDPVodModule> g_vodModule;
QPointer<OrvVodModelSourceAdapter> g_vodSource;
// The screens' catalogue state beside that module and its callback; it owns
// the shelves (promo band mixer, top lists, folders, bookmarks, roulette).
std::unique_ptr<Zu::Vod::VodCatalog> g_vodCatalog;
// The home screen's shelves over that catalogue's mixer and top list.
std::unique_ptr<Zu::ProgramHomeShelves> g_homeShelves;
// The purchased categories of the personal section; over the catalogue.
std::unique_ptr<Zu::Vod::Presentation::PurchasedContent> g_purchasedContent;
std::unique_ptr<OrvVodFactsAdapter> g_vodFacts;
// The operator notices' catalogue lookups over that module.
std::unique_ptr<Zu::VodModuleLookup> g_vodLookup;
// The karaoke data module over the karaoke catalogue's genres and songs;
// the data modules load it. The songs keep their playlist in the current
// profile.
std::unique_ptr<Orv::SdpKaraokeModule> g_karaokeModule;
QPointer<Orv::SdpKaraokeSongs> g_karaokeSongs;
// The models' view of the user-upload module (a process-wide singleton).
QPointer<OrvUgcModelSourceAdapter> g_ugcSource;
// The models' view of the social-network module (a process-wide singleton).
QPointer<OrvSocialModelSourceAdapter> g_socialSource;

// The request journal, when the environment switches it on, also keeps the
// bodies the data loader reads.
class ReplyJournal : public OrvReplyJournal
{
public:
    OrvNetworkLogger logger;
    QIODevice *logReplyData(QNetworkReply *reply) override { return logger.logReplyData(reply); }
};

// The services the program has so far; the rest answer null.
// The notification queue and its presenter; children of the application
// object. The presenter is made over the engine, which goes first.
QPointer<OrvNotificationEngine> g_notificationEngine;
QPointer<Zu::NotificationController> g_notificationPresenter;
// The standard notices, a child of the application object too, and the
// shell's view of the presenter.
QPointer<Zu::NotificationsCollection> g_notificationsCollection;
std::unique_ptr<Zu::PresenterNotificationAccess> g_presenterAccess;
// Refused VOD purchases told through those notices. It goes with them,
// while the process-wide event bus it leaves still exists.
Zu::Vod::Presentation::ContentAccessDeniedNotifier *g_accessDeniedNotifier = nullptr;

void deleteAccessDeniedNotifier()
{
    delete g_accessDeniedNotifier;
    g_accessDeniedNotifier = nullptr;
}

// Playback: the channel preview controller goes first, since the facade's
// access controller meters previews with its timer. Children of the
// application object; they find the context when they need it.
QPointer<Zu::ChannelPreviewController> g_channelPreview;
QPointer<OrvZuPlayerFacade> g_playerFacade;
// The HLS monitor exists before the facade plays anything; the TV quality
// controller after it, since it drives the facade.
QPointer<Zu::HlsQualityMonitor> g_hlsQuality;
QPointer<ZuTvQualityController> g_tvQuality;
// The movie trial the facade declines before any other asset plays.
QPointer<Zu::VodPreviewController> g_vodPreview;
// The VOD purchase and playback services, one each for the program, each
// given the other. They come before the controller, which connects to the
// playback service when it is made: the controller itself and its data
// modules' franchise module are found when first needed. The device group
// is the data modules' too and is not handed over: the saved-position offer
// names no other device. They go with the application object, before the
// modules they read.
std::unique_ptr<Zu::Vod::Presentation::PurchaseService> g_vodPurchaseService;
std::unique_ptr<Zu::Vod::Presentation::PlaybackService> g_vodPlaybackService;

void deleteVodServices()
{
    if (Zu::VodPlaybackAccess::instance() == g_vodPlaybackService.get())
        Zu::VodPlaybackAccess::setInstance(nullptr);
    if (Zu::VodPurchaseAccess::instance() == g_vodPurchaseService.get())
        Zu::VodPurchaseAccess::setInstance(nullptr);
    // The playback service holds the purchase service: it goes first.
    g_vodPlaybackService.reset();
    g_vodPurchaseService.reset();
}

// The card operations over the program's client; the card service is the
// one installed when an operation is made.
std::unique_ptr<Zu::CardPayments::OperationsFactory> g_cardOperations;
// The renewals the platform asks for, one at a time; a child of the
// application object over the factory and the client's service controller.
QPointer<Zu::CardPayments::ServiceResubscriber> g_serviceResubscriber;
// The bank-card payment rules and the card of the payment at hand, over the
// program's client; the data modules start its checks when they load.
std::unique_ptr<Zu::CardPaymentService> g_cardPaymentService;
// What a promo code changes, refreshed over the program's service
// controller and purchase module as they are at each call.
std::unique_ptr<Zu::PromoCodes::Presentation::PromoCodeService> g_promoCodeService;

// The shell's links ask the data modules' football and Olympic guides,
// as they are at each call.
class DataModuleGenreGuide : public Zu::GenreGuideAccess
{
public:
    explicit DataModuleGenreGuide(Zu::GenreEpg *(Zu::DataModules::*guide)() const) : m_guide(guide) { }

    bool isEnabled() const override
    {
        const Zu::GenreEpg *epg = current();
        return epg && epg->isEnabled();
    }
    OrvDataStorageItem visibleProgram(int programId) const override
    {
        const Zu::GenreEpg *epg = current();
        return epg ? epg->visibleProgram(programId) : OrvDataStorageItem();
    }

private:
    Zu::GenreEpg *current() const
    {
        Zu::ApplicationContext *context = appContext();
        Zu::DataModules *modules = context ? context->dataModules() : nullptr;
        return modules ? (modules->*m_guide)() : nullptr;
    }

    Zu::GenreEpg *(Zu::DataModules::*m_guide)() const;
};

DataModuleGenreGuide g_footballGuide(&Zu::DataModules::footballEpg);
DataModuleGenreGuide g_olympicGuide(&Zu::DataModules::olympicEpg);

class ProgramServices : public Zu::ApplicationServices
{
public:
    Zu::GenreGuideAccess *footballGuide() const override { return &g_footballGuide; }
    Zu::GenreGuideAccess *olympicGuide() const override { return &g_olympicGuide; }
    Zu::CardPayments::OperationsFactory *cardOperationsFactory() const override { return g_cardOperations.get(); }
    Zu::CardPayments::ServiceResubscriber *serviceResubscriber() const override { return g_serviceResubscriber.data(); }
    Zu::CardPaymentService *cardPaymentService() const override { return g_cardPaymentService.get(); }
    Zu::PromoCodes::Presentation::PromoCodeService *promoCodeService() const override { return g_promoCodeService.get(); }
    bool createDialogs(QWidget *parent) override { return OrvZuUIDialogs::createDialogs(parent); }
    OrvRender *createMenuRender(QObject *parent) override { return ::createMenuRender(parent); }
    // Full-screen TV's recommended content: the mixer's movies, no banner places.
    Zu::PromoBandModel *createPromoBandModel(QObject *parent) override { return Zu::createProgramPromoBand({}, parent); }
    OrvPlayerManager *playerManager() const override { return OrvPlayerManager::instance(); }
    Zu::ChannelPreviewController *channelPreviewController() const override { return g_channelPreview.data(); }
    Zu::VodPreviewController *vodPreviewController() const override { return g_vodPreview.data(); }
    Zu::Vod::Presentation::PurchaseService *vodPurchaseService() const override { return g_vodPurchaseService.get(); }
    Zu::Vod::Presentation::PlaybackService *vodPlaybackService() const override { return g_vodPlaybackService.get(); }
    OrvZuPlayerFacade *playerFacade() const override { return g_playerFacade.data(); }
    Zu::HlsQualityMonitor *hlsQualityMonitor() const override { return g_hlsQuality.data(); }
    ZuTvQualityController *tvQualityController() const override { return g_tvQuality.data(); }
    bool cancelPreviewVod(int id) override
    {
        if (!g_vodPreview)
            return false;
        g_vodPreview->cancelPreview(id);
        return true;
    }
    Zu::NotificationController *notificationController() const override { return g_notificationPresenter.data(); }
    Zu::NotificationsCollection *notificationsCollection() const override { return g_notificationsCollection.data(); }
    OrvSDPVodModule *vodModule() const override { return g_vodModule.data(); }
    Zu::VodCatalogAccess *vodCatalog() const override { return g_vodCatalog.get(); }
    Zu::PurchasedContentAccess *purchasedContent() const override { return g_purchasedContent.get(); }
    void configureVodCatalog(bool subscriptionsAvailableIfNoOss, bool forceHideSubscriptions) override
    {
        if (!g_vodCatalog)
            return;
        g_vodCatalog->setSubscriptionsAvailableIfNoOss(subscriptionsAvailableIfNoOss);
        g_vodCatalog->setForceHideSubscriptions(forceHideSubscriptions);
    }
    Orv::SdpKaraokeModule *karaokeModule() const override { return g_karaokeModule.get(); }
    OrvSDPSocialNetworkModule *socialModule() const override { return OrvSDPSocialNetworkModule::instance(); }
    Zu::Analytics::PromotionUsageTracker *promotionTracker() const override;
    Zu::TutorialBannerAccess *tutorialBanner() const override;
};

ProgramServices g_services;

// The settings' location change and speed test. The tester is the
// controller's, made by the start chain; playback is the player manager's
// with the live TV module's access rules.
Zu::ApplicationController *programController()
{
    Zu::ApplicationContext *context = appContext();
    return context ? dynamic_cast<Zu::ApplicationController *>(context->appController()) : nullptr;
}
OrvNetworkTester *controllerNetworkTester()
{
    Zu::ApplicationController *controller = programController();
    return controller ? controller->networkTester() : nullptr;
}
OrvNetworkController *controllerNetwork()
{
    Zu::ApplicationController *controller = programController();
    return controller ? controller->networkController() : nullptr;
}
std::unique_ptr<Zu::PlayerManagerSpeedTestPlayback> g_speedTestPlayback;
std::unique_ptr<Zu::SettingsOperations> g_settingsOperations;
// The service facade's subscriptions.
Zu::SubscriptionOperations g_subscriptionOperations;

void installKaraokeModule(OrvSDP *sdp)
{
    Sdp::BackendGateway *gateway = sdp->gateway();
    Sdp::PlatformClient *client = gateway ? gateway->client() : nullptr;
    if (!client || g_karaokeModule)
        return;
    auto *songs = new Orv::SdpKaraokeSongs(client);
    g_karaokeSongs = songs;
    g_karaokeModule = std::make_unique<Orv::SdpKaraokeModule>(client, new Orv::SdpKaraokeGenres(client), songs);
    auto *profiles = qobject_cast<OrvUserProfileEngine *>(sdp->profiles());
    if (!profiles)
        return;
    songs->setPlaylistStorage(profiles->currentProfile());
    QObject::connect(profiles, qOverload<OrvUserProfile *>(&OrvUserProfileEngine::currentProfileChanged), songs,
                     &Orv::SdpKaraokeSongs::setPlaylistStorage);
    // A reload of the profile list replaces every profile object.
    QObject::connect(profiles, &OrvUserProfileEngine::profilesUpdated, songs,
                     [songs, profiles] { songs->setPlaylistStorage(profiles->currentProfile()); });
}

// Channel entry by number; a child of the application object.
QPointer<OrvZuChannelSwitchController> g_channelSwitch;

// The operator's payment system, one for the program, with no parent; the
// data modules check it on load and the configurator sets its polling.
std::unique_ptr<Ulpa::CardPaymentGateway> g_paymentSystem;
std::unique_ptr<Ulpa::PaymentSystemAccessAdapter> g_paymentSystemAccess;
// Promotions: what banners ask of the catalogues, and the tracker of
// promotions that led to a sale; the promotions module is a process-wide
// module of its own.
std::unique_ptr<OrvPromoLinkedContent> g_promoContent;
QPointer<Zu::Analytics::PromotionUsageTracker> g_promotionTracker;
// The banners at the top of the VOD lists, one rotation per category's place.
std::unique_ptr<OrvPromoPlaceBanners> g_vodBanners;

Zu::Analytics::PromotionUsageTracker *ProgramServices::promotionTracker() const
{
    return g_promotionTracker.data();
}

// The tutorial offer is the registered screen's.
Zu::TutorialBannerAccess *ProgramServices::tutorialBanner() const
{
    Zu::ApplicationController *controller = programController();
    OrvApplicationModuleController *modules = controller ? controller->moduleController() : nullptr;
    return modules ? dynamic_cast<Zu::TutorialBannerAccess *>(modules->module(QStringLiteral("TutorialBanner"))) : nullptr;
}

void installVodServices(OrvSDP *sdp)
{
    if (!g_vodPurchaseService) {
        Sdp::PurchaseModule *purchases = Sdp::PurchaseModule::instance();
        g_vodPurchaseService = std::make_unique<Zu::Vod::Presentation::PurchaseService>(
            sdp, g_vodModule.data(), purchases, nullptr, sdp->serviceController(), g_notificationsCollection.data());
        g_vodPlaybackService = std::make_unique<Zu::Vod::Presentation::PlaybackService>(
            g_playerFacade.data(), g_vodModule.data(), qobject_cast<OrvUserProfileEngine *>(sdp->profiles()), nullptr,
            nullptr, g_vodPurchaseService.get(), purchases ? purchases->records() : nullptr);
        g_vodPurchaseService->setPlaybackService(g_vodPlaybackService.get());
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, &deleteVodServices);
    }
    Zu::VodPurchaseAccess::setInstance(g_vodPurchaseService.get());
    Zu::VodPlaybackAccess::setInstance(g_vodPlaybackService.get());
}

// The movie cards' models, over the VOD module, its purchase records and
// the VOD services as they are when each card is made.
Zu::Vod::Presentation::MovieCardModelMaker g_movieCardModels([] {
    Zu::Vod::Presentation::MovieCardModelMaker::Parts parts;
    parts.vodModule = g_vodModule.data();
    parts.purchaseRecords = g_vodModule ? g_vodModule->purchaseRecords() : nullptr;
    parts.purchaseService = g_vodPurchaseService.get();
    parts.playbackService = g_vodPlaybackService.get();
    return parts;
});

} // namespace

namespace Zu {

void installServices()
{
    // The client builds its parts on creation: the factory goes first.
    OrvSdpSubsystemFactory::setInstance(&g_sdpParts);
    MainWindowParts::setInstance(&g_mainWindowParts);
    HomeScreenParts::setInstance(&g_homeScreenParts);
    PlaybackWindowParts::setInstance(&g_playbackWindowParts);
    MessageCardParts::setInstance(&g_messageCardParts);
    SerialModelFactory::setInstance(&g_serialModelFactory);
    OrvSDP *sdp = OrvSDP::instance();
    OrvSdpTransport::setInstance(sdp);
    OrvPlatformClient::setInstance(sdp);
    Helpers::setMassStorage(massStorage());
    Helpers::setStorageControllerFactory(&makeStorageController);
    OrvInternetProxyProvider::setInstance(&g_internetProxy);
    OrvQuestioningEngine::setDefaultFormFactory([] { return new OrvQuestioningForm; });
    Zu::Analytics::Logger::setSDP(sdp);
    if (OrvNetworkLogger::isEnabled()) {
        static ReplyJournal journal;
        OrvNetworkRequestJournal::setInstance(&journal.logger);
        OrvReplyJournal::setInstance(&journal);
    }
    if (!g_tvModule) {
        Sdp::BackendGateway *gateway = sdp->gateway();
        g_tvModule = new OrvSDPBTVModule(sdp, gateway ? gateway->client() : nullptr, QCoreApplication::instance());
    }
    if (g_tvModule && !g_tvSource)
        g_tvSource = new OrvBtvModuleSource(g_tvModule, g_tvModule);
    OrvBtvModelSource::setInstance(g_tvSource);
    if (!g_vodModule)
        g_vodModule = new OrvSDPVodModule(sdp, QCoreApplication::instance());
    if (g_vodModule && !g_vodSource)
        g_vodSource = new OrvVodModelSourceAdapter(g_vodModule, g_vodModule);
    OrvVodModelSource::setInstance(g_vodSource);
    // Before the module's first load, so that the folders load within it.
    if (g_vodModule && !g_vodCatalog) {
        g_vodCatalog = std::make_unique<Vod::VodCatalog>(sdp, g_vodModule.data());
        g_vodModule->setCallback(g_vodCatalog.get());
        // Its timers and the module it reads end with the application
        // object, not at the program's exit after it.
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] {
            PromoMixerAccess::setInstance(nullptr);
            g_homeScreenParts.setShelfSource(nullptr);
            g_homeShelves.reset();
            g_purchasedContent.reset();
            g_vodCatalog.reset();
        });
    }
    if (g_vodCatalog && !g_purchasedContent)
        g_purchasedContent = std::make_unique<Vod::Presentation::PurchasedContent>(g_vodCatalog.get());
    PromoMixerAccess::setInstance(g_vodCatalog ? g_vodCatalog->recommendationsMixer() : nullptr);
    if (g_vodCatalog && !g_homeShelves)
        g_homeShelves =
            std::make_unique<ProgramHomeShelves>(g_vodCatalog->recommendationsMixer(), g_vodCatalog->topMovieSorter());
    g_homeScreenParts.setShelfSource(g_homeShelves.get());
    if (!g_vodFacts)
        g_vodFacts.reset(new OrvVodFactsAdapter(g_vodModule));
    VodFacts::setInstance(g_vodFacts.get());
    if (!g_vodLookup)
        g_vodLookup = std::make_unique<VodModuleLookup>(g_vodModule);
    VodLookup::setInstance(g_vodLookup.get());
    if (!g_promoContent)
        g_promoContent = std::make_unique<OrvPromoLinkedContent>(g_vodModule.data(), g_tvModule.data(), nullptr);
    Sdp::Promo::LinkedContent::setInstance(g_promoContent.get());
    OrvSDPPromoModule::instance()->setEnabled(true);
    if (!g_vodBanners) {
        g_vodBanners = std::make_unique<OrvPromoPlaceBanners>(OrvSDPPromoModule::instance());
        g_vodBanners->start();
        // Its rotation timers end with the application object.
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] {
            VodBannerAccess::setInstance(nullptr);
            g_vodBanners.reset();
        });
    }
    VodBannerAccess::setInstance(g_vodBanners.get());
    if (!g_promotionTracker)
        g_promotionTracker = new Zu::Analytics::PromotionUsageTracker(QCoreApplication::instance());
    installKaraokeModule(sdp);
    if (!g_notificationEngine)
        g_notificationEngine = new OrvNotificationEngine(QCoreApplication::instance());
    OrvNotificationEngine::setInstance(g_notificationEngine);
    // The questionnaires' notices join the program's notification queue.
    OrvQuestioningEngine::setDefaultNotificationSink([](const QString &header, const QString &text) {
        if (OrvNotificationEngine *notices = OrvNotificationEngine::instance())
            notices->addNotification(header, text);
    });
    if (!g_notificationPresenter)
        g_notificationPresenter = new Zu::NotificationController(QCoreApplication::instance());
    if (!g_notificationsCollection) {
        g_notificationsCollection = new Zu::NotificationsCollection(sdp, QCoreApplication::instance());
        g_notificationsCollection->setNetworkControllerSource(&controllerNetwork);
    }
    NotificationsCollectionAccess::setInstance(g_notificationsCollection.data());
    g_presenterAccess = std::make_unique<PresenterNotificationAccess>(g_notificationPresenter.data());
    NotificationAccess::setInstance(g_presenterAccess.get());
    if (!g_accessDeniedNotifier) {
        g_accessDeniedNotifier = new Vod::Presentation::ContentAccessDeniedNotifier(g_notificationsCollection.data());
        QObject::connect(g_notificationsCollection.data(), &QObject::destroyed, &deleteAccessDeniedNotifier);
    }
    // The VOD purchase checks ask the PIN through the shared PIN check.
    Vod::Domain::setConfirmCurrentProfilePin(
        [](const QString &purpose) { return OrvZuUIDialogs::confirmCurrentProfilePinFor(purpose); });
    // Preorders the platform reports bought are offered over the program's
    // VOD module and purchase records.
    VodPurchaseAccess::setPreorderOfferingCreator(
        [](const QVector<int> &movieIds, const QVector<int> &seasonIds, QObject *parent) -> QObject * {
            if (!g_vodModule)
                return nullptr;
            auto *offering = new Vod::PurchasedPreorderOffering(movieIds, seasonIds, g_vodModule.data(),
                                                                Sdp::PurchaseModule::instance(), nullptr, parent);
            offering->run();
            return offering;
        });
    if (!g_cardPaymentService) {
        g_cardPaymentService = std::make_unique<CardPaymentService>(sdp);
        g_cardPaymentService->setSslConfig(OrvAppConfigurator::cardPaymentSslConfiguration());
    }
    CardPaymentAccess::setInstance(g_cardPaymentService.get());
    if (!g_promoCodeService)
        g_promoCodeService = std::make_unique<PromoCodes::Presentation::PromoCodeService>(nullptr, nullptr);
    PromoCodeNotices::setInstance(g_promoCodeService.get());
    if (!g_cardOperations)
        g_cardOperations = std::make_unique<CardPayments::OperationsFactory>(sdp, nullptr);
    if (!g_serviceResubscriber)
        g_serviceResubscriber = new CardPayments::ServiceResubscriber(
            g_cardOperations.get(), nullptr, g_cardOperations->serviceController(), QCoreApplication::instance());
    ApplicationServices::setInstance(&g_services);
    OrvProfileErrorNotifier::setInstance(OrvErrorNotificationEngine::instance());
    g_speedTestPlayback = std::make_unique<PlayerManagerSpeedTestPlayback>(g_tvModule.data());
    g_settingsOperations = std::make_unique<SettingsOperations>(&controllerNetworkTester, g_speedTestPlayback.get());
    SettingsOperationFactory::setInstance(g_settingsOperations.get());
    SubscriptionOperationFactory::setInstance(&g_subscriptionOperations);
    // The deactivation keeps the purchases by binding to the earlier account.
    StbDeactivation::setPurchaseMoverMaker(
        [](OrvSDP *client, QObject *parent) -> OperationBase * { return new MurlaAuthorization(client, parent); });
    OrvPlayerManagerAccess::install();
    if (!g_channelPreview)
        g_channelPreview = new ChannelPreviewController(appContext(), QCoreApplication::instance());
    if (!g_hlsQuality)
        g_hlsQuality = new HlsQualityMonitor(OrvPlayerManager::instance(), QCoreApplication::instance());
    if (!g_playerFacade)
        g_playerFacade = new OrvZuPlayerFacade(OrvPlayerManager::instance(), appContext(), QCoreApplication::instance());
    if (!g_tvQuality)
        g_tvQuality = new ZuTvQualityController(appContext(), QCoreApplication::instance(), OrvPlayerManager::instance());
    if (!g_vodPreview) {
        g_vodPreview = new VodPreviewController(appContext(), OrvPlayerManager::instance());
        g_vodPreview->setParent(QCoreApplication::instance());
    }
    g_playerFacade->setVodPreviewController(g_vodPreview);
    installVodServices(sdp);
    if (!g_channelSwitch)
        g_channelSwitch = new OrvZuChannelSwitchController(QCoreApplication::instance());
    if (!g_ugcSource) {
        OrvSDPUgcModule *uploads = OrvSDPUgcModule::instance();
        g_ugcSource = new OrvUgcModelSourceAdapter(uploads, uploads);
    }
    OrvUgcModelSource::setInstance(g_ugcSource);
    if (!g_paymentSystem) {
        g_paymentSystem = std::make_unique<Ulpa::CardPaymentGateway>(sdp);
        g_paymentSystemAccess = std::make_unique<Ulpa::PaymentSystemAccessAdapter>(g_paymentSystem.get());
    }
    PaymentSystemAccess::setInstance(g_paymentSystemAccess.get());
    OrvSDPSocialNetworkModule *social = OrvSDPSocialNetworkModule::instance();
    if (!g_socialSource)
        g_socialSource = new OrvSocialModelSourceAdapter(social, social);
    OrvSocialModelSource::setInstance(g_socialSource);
    SocialNetworkAccess::setInstance(social);
    // Push lines may log a network out, which asks the platform: never
    // inside the client's own signal.
    QObject::connect(sdp, &OrvSDP::sdpNotification, social, &OrvSDPSocialNetworkModule::processCommand,
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    if (OrvSdpProfileSource *profiles = sdp->profiles())
        QObject::connect(profiles, &OrvSdpProfileSource::currentProfileChanged, social,
                         &OrvSDPSocialNetworkModule::onCurrentProfileChanged, Qt::UniqueConnection);
    // The movie cards' buttons.
    MovieCardModelFactory::setInstance(&g_movieCardModels);
}

void uninstallServices()
{
    MovieCardModelFactory::setInstance(nullptr);
    PaymentSystemAccess::setInstance(nullptr);
    g_paymentSystemAccess.reset();
    g_paymentSystem.reset();
    delete g_channelSwitch.data();
    deleteVodServices();
    delete g_tvQuality.data();
    delete g_playerFacade.data();
    delete g_hlsQuality.data();
    delete g_vodPreview.data();
    delete g_channelPreview.data();
    OrvPlayerManagerAccess::uninstall();
    StbDeactivation::setPurchaseMoverMaker({});
    SubscriptionOperationFactory::setInstance(nullptr);
    SettingsOperationFactory::setInstance(nullptr);
    g_settingsOperations.reset();
    g_speedTestPlayback.reset();
    OrvProfileErrorNotifier::setInstance(nullptr);
    ApplicationServices::setInstance(nullptr);
    delete g_serviceResubscriber.data();
    g_cardOperations.reset();
    PromoCodeNotices::setInstance(nullptr);
    g_promoCodeService.reset();
    CardPaymentAccess::setInstance(nullptr);
    g_cardPaymentService.reset();
    VodPurchaseAccess::setPreorderOfferingCreator({});
    Vod::Domain::setConfirmCurrentProfilePin({});
    deleteAccessDeniedNotifier();
    NotificationAccess::setInstance(nullptr);
    g_presenterAccess.reset();
    NotificationsCollectionAccess::setInstance(nullptr);
    delete g_notificationsCollection.data();
    delete g_notificationPresenter.data();
    OrvQuestioningEngine::setDefaultNotificationSink(nullptr);
    OrvNotificationEngine::setInstance(nullptr);
    delete g_notificationEngine.data();
    OrvBtvModelSource::setInstance(nullptr);
    OrvUgcModelSource::setInstance(nullptr);
    OrvVodModelSource::setInstance(nullptr);
    PromoMixerAccess::setInstance(nullptr);
    g_homeScreenParts.setShelfSource(nullptr);
    g_homeShelves.reset();
    g_purchasedContent.reset();
    g_vodCatalog.reset();
    VodFacts::setInstance(nullptr);
    g_vodFacts.reset();
    VodLookup::setInstance(nullptr);
    g_vodLookup.reset();
    delete g_promotionTracker.data();
    VodBannerAccess::setInstance(nullptr);
    g_vodBanners.reset();
    Sdp::Promo::LinkedContent::setInstance(nullptr);
    g_promoContent.reset();
    delete g_vodModule.data();
    g_karaokeModule.reset();
    OrvSocialModelSource::setInstance(nullptr);
    SocialNetworkAccess::setInstance(nullptr);
    delete g_tvModule.data();
    Helpers::setMassStorage(nullptr);
    Helpers::setStorageControllerFactory(nullptr);
    OrvInternetProxyProvider::setInstance(nullptr);
    OrvQuestioningEngine::setDefaultFormFactory(nullptr);
    Zu::Analytics::Logger::setSDP(nullptr);
    OrvNetworkRequestJournal::setInstance(nullptr);
    OrvReplyJournal::setInstance(nullptr);
    OrvPlatformClient::setInstance(nullptr);
    OrvSdpTransport::setInstance(nullptr);
    OrvSdpSubsystemFactory::setInstance(nullptr);
    MainWindowParts::setInstance(nullptr);
    HomeScreenParts::setInstance(nullptr);
    PlaybackWindowParts::setInstance(nullptr);
    MessageCardParts::setInstance(nullptr);
    SerialModelFactory::setInstance(nullptr);
}

} // namespace Zu
