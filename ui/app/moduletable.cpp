#include "app/moduletable.h"

#include "app/applicationcontroller.h"
#include "app/core/applicationcontext.h"
#include "app/core/datamodules.h"
#include "app/orvzumainwindowmodule.h"
#include "app/splashmodule.h"
#include "commerce/orvsdppromomodule.h"
#include "operations/messagecardmodule.h"
#include "platform/client/orvsdp.h"
#include "services/media/dlnabrowsermodule.h"
#include "services/media/orvzufilebrowsermodule.h"
#include "services/orvpostlistcontactwall.h"
#include "services/orvzusocialmodule.h"
#include "services/orvzucontactmodule.h"
#include "services/orvzucontactselectormodule.h"
#include "services/orvzucurrencymodule.h"
#include "services/orvzuinternetmenumodule.h"
#include "services/orvzusearchmodule.h"
#include "services/footballcupmodule.h"
#include "services/orvzuolympicsmodule.h"
#include "services/orvzuweathermodule.h"
#include "services/plimmodule.h"
#include "services/radiomodule.h"
#include "services/tutorialbannermodule.h"
#include "services/zukaraokemodule.h"
#include "services/zupopupbannermodule.h"
#include "settings/account/arbitrarycardpaymentmodule.h"
#include "settings/account/billsmodule.h"
#include "settings/account/cardpaymentmodule.h"
#include "settings/account/channelpackagesmodule.h"
#include "settings/account/murlalogoutmodule.h"
#include "settings/account/murlamodule.h"
#include "settings/account/offerbrowsermodule.h"
#include "settings/account/orvzuservicecardmodule.h"
#include "settings/account/orvzuservicemodule.h"
#include "settings/account/promocodemodule.h"
#include "settings/account/recommendedservicesmodule.h"
#include "settings/account/replenishaccountbyarbcardmodule.h"
#include "settings/account/servicesubscriptionoptionsmodule.h"
#include "settings/account/townselectmodule.h"
#include "settings/menu/orvsettingsmodule.h"
#include "settings/system/devicesmenumodule.h"
#include "settings/system/diagnosticsmodule.h"
#include "settings/system/multiscreenmodule.h"
#include "settings/system/orvzuscreensavermodule.h"
#include "settings/system/zigbeepairingmodule.h"
#include "tvscreens/channelcardmodule.h"
#include "tvscreens/channelgridmodule.h"
#include "tvscreens/orvzufavouritemodule.h"
#include "tvscreens/epgmodule.h"
#include "tvscreens/orvzuprogramcardmodule.h"
#include "tvscreens/orvzutvqualitymodule.h"
#include "tvscreens/orvzutvwindowmodule.h"
#include "tvscreens/tvcommercescheduler.h"
#include "app/core/applicationservices.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "vodscreens/moviemodule.h"
#include "vodscreens/orvzumoviemenumodule.h"
#include "vodscreens/preorderoptionsmodule.h"
#include "vodscreens/moviesearchmodule.h"
#include "vodscreens/moviesubscriptionmodule.h"
#include "vodscreens/purchasedmoviesmodule.h"
#include "vodscreens/serialmodule.h"
#include "vodscreens/vodcatalog.h"
#include "vodscreens/purchaseoptionsmodule.h"
#include "vodscreens/assetqualitymodule.h"
#include "vodscreens/moodlistmodule.h"
#include "vodscreens/movieratingeditmodule.h"
#include "vodscreens/movieroulettemenumodule.h"
#include "vodscreens/movieroulettemodule.h"
#include "vodscreens/videoplaybackmodule.h"

#include <memory>

namespace Zu {

namespace {

Vod::VodCatalog *programVodCatalog()
{
    ApplicationServices *services = ApplicationServices::instance();
    return services ? dynamic_cast<Vod::VodCatalog *>(services->vodCatalog()) : nullptr;
}

} // namespace

ModuleTable programModuleTable()
{
    using Row = ModuleTableRow;
    const Row::Factory mainWindow = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new OrvZuMainWindowModule(args.logoDownloader, args.controller);
    };
    const Row::Factory tv = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        auto *module = new OrvZuTvWindowModule(appContext(), args.controller);
        module->setTvCommerceSchedule(std::make_unique<TvCommerceScheduler>(module, appContext(), nullptr));
        return module;
    };
    const Row::Factory messageCard = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new MessageCardModule(args.controller);
    };
    const Row::Factory splash = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new SplashModule(args.controller);
    };
    const Row::Factory fileBrowser = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new OrvZuFileBrowserModule(args.controller);
    };
    const Row::Factory dlnaBrowser = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new DlnaBrowserModule(args.controller);
    };
    // Built only over the program's social-network module.
    const Row::Factory social = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        Zu::ApplicationContext *context = appContext();
        OrvSDPSocialNetworkModule *networks = context ? context->socialModule() : nullptr;
        return networks ? new OrvZuSocialModule(networks, args.controller) : nullptr;
    };
    const Row::Factory settings = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        Zu::ApplicationContext *context = appContext();
        return new OrvSettingsModule(context ? context->settingsFacade() : nullptr, args.controller,
                                     args.controller ? args.controller->networkController() : nullptr);
    };
    const Row::Factory offerBrowser = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new OfferBrowserModule(args.controller);
    };
    const Row::Factory preorderOptions = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new Vod::Presentation::PreorderOptionsModule(args.controller);
    };
    // The bonus button weighs bonus prices against the account's balance.
    const Row::Factory purchaseOptions = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        Orv::SdpBonuses *bonuses = args.controller ? args.controller->dataModules()->bonuses() : nullptr;
        return new Vod::Presentation::PurchaseOptionsModule(bonuses, args.controller);
    };
    // The contact screens over the context's social-network module; a
    // contact's wall needs that module too.
    const Row::Factory contacts = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        Zu::ApplicationContext *context = appContext();
        OrvSDPSocialNetworkModule *networks = context ? context->socialModule() : nullptr;
        auto *module = new OrvZuContactModule(networks, args.controller);
        if (networks)
            module->setWall(std::make_unique<OrvPostListContactWall>(networks));
        return module;
    };
    const Row::Factory contactSelector = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        Zu::ApplicationContext *context = appContext();
        return new OrvZuContactSelectorModule(context ? context->socialModule() : nullptr, args.controller);
    };
    const Row::Factory promoCode = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new PromoCodeModule(args.controller);
    };

    // The catalogue screens exist only over the program's VOD catalogue.
    // The menu offers the adult screen, built (held) before it.
    const Row::Factory video = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return programVodCatalog() ? new MovieModule(MovieModule::Movies, args.controller) : nullptr;
    };
    const Row::Factory adult = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return programVodCatalog() ? new MovieModule(MovieModule::AdultMovies, args.controller) : nullptr;
    };
    // Over the shell's playlist player.
    const Row::Factory videoPlayback = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new VideoPlaybackModule(args.controller ? args.controller->playlistPlayer() : nullptr, args.controller);
    };
    const Row::Factory assetQuality = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new AssetQualityModule(args.controller);
    };
    const Row::Factory movieRatingEditor = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new MovieRatingEditModule(args.controller);
    };
    const Row::Factory rouletteMenu = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new MovieRouletteMenuModule(args.controller);
    };
    const Row::Factory roulette = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        Vod::VodCatalog *catalog = programVodCatalog();
        return catalog ? new MovieRouletteModule(catalog->movieRoulette(), args.controller) : nullptr;
    };
    const Row::Factory moodList = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        Vod::VodCatalog *catalog = programVodCatalog();
        ApplicationController *controller = args.controller;
        auto switchTo = [controller](const QString &name, const QString &instructions) {
            if (controller)
                controller->switchToModule(name, instructions);
        };
        return new MoodListModule(catalog ? catalog->rouletteMoods() : nullptr, switchTo, controller);
    };
    const Row::Factory videoMenu = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        Vod::VodCatalog *catalog = programVodCatalog();
        if (!catalog)
            return nullptr;
        OrvApplicationModuleController *modules = args.controller ? args.controller->moduleController() : nullptr;
        auto *adultModule = modules ? qobject_cast<MovieModule *>(modules->module(QStringLiteral("Adult"))) : nullptr;
        return new OrvZuMovieMenuModule(adultModule, catalog, args.controller);
    };
    const Row::Factory purchasedMovies = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return programVodCatalog() ? new PurchasedMoviesModule(args.controller) : nullptr;
    };
    const Row::Factory serials = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return programVodCatalog() ? new SerialModule(args.controller) : nullptr;
    };
    const Row::Factory movieSearch = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return programVodCatalog() ? new MovieSearchModule(args.controller) : nullptr;
    };
    const Row::Factory movieSubscription = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return programVodCatalog() ? new MovieSubscriptionModule(args.controller) : nullptr;
    };

    // The internet services; the weather screen is registered although the
    // services menu does not offer it.
    const Row::Factory search = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new OrvZuSearchModule(args.controller);
    };
    const Row::Factory internet = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new OrvZuInternetMenuModule(OrvSDP::instance(), args.controller);
    };
    const Row::Factory weather = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new OrvZuWeatherModule(args.controller);
    };
    const Row::Factory currency = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new OrvZuCurrencyModule(args.controller);
    };

    // The side screens: promotion banners, radio, the online-video offer and
    // the sports screens.
    const Row::Factory popupBanner = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new ZuPopupBannerModule(OrvSDPPromoModule::instance(), args.controller);
    };
    const Row::Factory tutorialBanner = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new TutorialBannerModule(args.controller);
    };
    const Row::Factory radio = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new RadioModule(args.controller);
    };
    const Row::Factory karaoke = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new ZuKaraokeModule(args.controller ? args.controller->dataModules()->karaoke() : nullptr, args.controller);
    };
    const Row::Factory plim = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new PlimModule(args.controller);
    };
    const Row::Factory footballCup = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new FootballCupModule(args.controller);
    };
    const Row::Factory olympics = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new OrvZuOlympicsModule(args.controller);
    };

    // The account screens and pickers.
    const Row::Factory cardPayment = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new CardPaymentModule(args.controller);
    };
    const Row::Factory replenishByCard = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new ReplenishAccountByArbCardModule(args.controller);
    };
    const Row::Factory arbitraryCardPayment = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new ArbitraryCardPaymentModule(args.controller);
    };
    const Row::Factory townSelect = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new TownSelectModule(args.controller);
    };
    const Row::Factory channelPackages = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new ChannelPackagesModule(args.controller);
    };
    const Row::Factory murlaLogin = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new MurlaModule(args.controller);
    };
    const Row::Factory murlaLogout = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new MurlaLogoutModule(args.controller);
    };
    // The personal section and the channel cards.
    const Row::Factory favourite = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new OrvZuFavouriteModule(args.controller, nullptr,
                                        args.controller ? args.controller->notificationFeed() : nullptr, args.controller);
    };
    const Row::Factory channelGrid = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new ChannelGridModule(args.controller, args.controller);
    };
    const Row::Factory channelCard = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new ChannelCardModule(nullptr, args.controller);
    };
    // The services screen, the service card and its purchase-way selector
    // weigh bonus prices.
    const auto accountBonuses = [](const ModuleFactoryArgs &args) -> Orv::SdpBonuses * {
        DataModules *modules = args.controller ? args.controller->dataModules() : nullptr;
        return modules ? modules->bonuses() : nullptr;
    };
    const Row::Factory service = [accountBonuses](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new OrvZuServiceModule(accountBonuses(args), args.controller);
    };
    const Row::Factory serviceCard = [accountBonuses](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new OrvZuServiceCardModule(accountBonuses(args), args.controller);
    };
    const Row::Factory subscriptionOptions = [accountBonuses](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new ServiceSubscriptionOptionsModule(accountBonuses(args), args.controller);
    };
    const Row::Factory bills = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new BillsModule(args.controller);
    };
    const Row::Factory recommendedServices = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new RecommendedServicesModule(args.controller);
    };

    // The programme guide, the programme card and the quality test screen.
    const Row::Factory epg = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new EpgModule(args.controller);
    };
    const Row::Factory programCard = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new OrvZuProgramCardModule(args.controller);
    };
    const Row::Factory tvQuality = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new OrvZuTvQualityModule(args.controller);
    };

    // The system screens: the devices menu, the device group, the screen
    // saver, the radio remote pairing and diagnostics.
    const Row::Factory devices = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new DevicesMenuModule(args.controller);
    };
    const Row::Factory multiScreen = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new MultiScreenModule(appContext(), args.controller);
    };
    const Row::Factory screenSaver = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new OrvZuScreenSaverModule(args.controller);
    };
    const Row::Factory zigbeePairing = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new ZigbeePairingModule(args.controller);
    };
    const Row::Factory diagnostics = [](const ModuleFactoryArgs &args) -> OrvApplicationModule * {
        return new DiagnosticsModule(args.controller);
    };

    // Held modules are built first, in their held order: the controller
    // keeps them for its content operations.
    return ModuleTable{
        {1, QStringLiteral("MainWindow"), Row::Always, 0, mainWindow},
        {2, QStringLiteral("TV"), Row::Always, 2, tv},
        {3, QStringLiteral("EPG"), Row::Always, 0, epg},
        {4, QStringLiteral("Video"), Row::Always, 0, video},
        {5, QStringLiteral("Adult"), Row::Always, 1, adult},
        {6, QStringLiteral("Serials"), Row::Always, 0, serials},
        {7, QStringLiteral("VideoMenu"), Row::Always, 0, videoMenu},
        {8, QStringLiteral("Favourite"), Row::Always, 0, favourite},
        {9, QStringLiteral("MessageCard"), Row::Always, 0, messageCard},
        {10, QStringLiteral("PurchasedMovies"), Row::Always, 0, purchasedMovies},
        {11, QStringLiteral("Settings"), Row::Always, 0, settings},
        {12, QStringLiteral("Devices"), Row::DevicesMenu, 0, devices},
        {13, QStringLiteral("FileBrowser"), Row::DevicesMenu, 0, fileBrowser},
        {14, QStringLiteral("DlnaBrowser"), Row::DevicesMenuAndDlna, 0, dlnaBrowser},
        {15, QStringLiteral("VideoPlayback"), Row::Always, 6, videoPlayback},
        {16, QStringLiteral("ScreenSaver"), Row::Always, 12, screenSaver},
        {17, QStringLiteral("Search"), Row::Always, 0, search},
        {18, QStringLiteral("MovieSearch"), Row::Always, 0, movieSearch},
        {19, QStringLiteral("Service"), Row::Always, 0, service},
        {20, QStringLiteral("Social"), Row::Always, 0, social},
        {21, QStringLiteral("Contacts"), Row::Always, 0, contacts},
        {22, QStringLiteral("Internet"), Row::Always, 0, internet},
        {23, QStringLiteral("Weather"), Row::Always, 0, weather},
        {24, QStringLiteral("Currency"), Row::Always, 0, currency},
        {25, QStringLiteral("Karaoke"), Row::Always, 3, karaoke},
        {26, QStringLiteral("RadioPoints"), Row::RadioDevice, 4, radio},
        {27, QStringLiteral("ContactSelector"), Row::Always, 0, contactSelector},
        {28, QStringLiteral("ServiceCard"), Row::Always, 0, serviceCard},
        {29, QStringLiteral("TvQuality"), Row::Always, 0, tvQuality},
        {30, QStringLiteral("PopupBanner"), Row::Always, 0, popupBanner},
        {31, QStringLiteral("TutorialBanner"), Row::Always, 7, tutorialBanner},
        {32, QStringLiteral("Olympics"), Row::Always, 0, olympics},
        {33, QStringLiteral("ProgramCard"), Row::Always, 5, programCard},
        {34, QStringLiteral("MovieRatingEditor"), Row::Always, 0, movieRatingEditor},
        {35, QStringLiteral("MovieSubscription"), Row::Always, 0, movieSubscription},
        {36, QStringLiteral("FootballCup"), Row::Always, 0, footballCup},
        {37, QStringLiteral("CardPayment"), Row::Always, 0, cardPayment},
        {38, QStringLiteral("ArbitraryCardPayment"), Row::Always, 0, arbitraryCardPayment},
        {39, QStringLiteral("MultiScreen"), Row::Always, 0, multiScreen},
        {40, QStringLiteral("MovieRoulette"), Row::Always, 9, roulette},
        {41, QStringLiteral("TownSelect"), Row::Always, 0, townSelect},
        {42, QStringLiteral("ReplenishAccountByArbCard"), Row::Always, 0, replenishByCard},
        {43, QStringLiteral("ChannelPackages"), Row::Always, 0, channelPackages},
        {44, QStringLiteral("AssetQuality"), Row::Always, 0, assetQuality},
        {45, QStringLiteral("MurlaLogin"), Row::Always, 0, murlaLogin},
        {46, QStringLiteral("MurlaLogout"), Row::Always, 0, murlaLogout},
        {47, QStringLiteral("RecommendedServices"), Row::Always, 0, recommendedServices},
        {48, QStringLiteral("PromoCode"), Row::Always, 0, promoCode},
        {49, QStringLiteral("Diagnostics"), Row::Always, 0, diagnostics},
        {50, QStringLiteral("SubscriptionOptionsSelector"), Row::Always, 0, subscriptionOptions},
        {51, QStringLiteral("ZigbeePairing"), Row::Always, 8, zigbeePairing},
        {52, QStringLiteral("ChannelGrid"), Row::Always, 0, channelGrid},
        {53, QStringLiteral("ChannelCard"), Row::Always, 0, channelCard},
        {54, QStringLiteral("MovieRouletteMenu"), Row::Always, 0, rouletteMenu},
        {55, QStringLiteral("MoodList"), Row::Always, 0, moodList},
        {56, QStringLiteral("OfferBrowser"), Row::Always, 10, offerBrowser},
        {57, QStringLiteral("PreorderOptions"), Row::Always, 11, preorderOptions},
        {58, QStringLiteral("PurchaseOptions"), Row::Always, 13, purchaseOptions},
        {59, QStringLiteral("Plim"), Row::Always, 0, plim},
        {60, QStringLiteral("Bills"), Row::Always, 0, bills},
        {61, QStringLiteral("Splash"), Row::Always, 0, splash},
    };
}

} // namespace Zu
