#include "orvzuwiring.h"
#include "operations/promocodenotices.h"
#include "catalogue/views/orvmessagewidgetcontroller.h"
#include "catalogue/views/playbackepisodeinfopanel.h"
#include "catalogue/views/serialmodelfactory.h"
#include "models/orvpromobandlistmodel.h"
#include "models/orvzuuimainmenumodel.h"
#include "models/vodmodel.h"
#include "core/orvconfig.h"
#include "toolkit/orvlistview.h"
#include "operations/messagecardparts.h"
#include "widgets/windows/orvzumessagedetailswindow.h"
#include "settings/account/cardpaymentservice.h"
#include "settings/account/promocodeservice.h"

#include "account/orvpinprompt.h"
#include "account/orvprofileerrornotifier.h"
#include "account/orvquestioningform.h"
#include "app/applicationcontroller.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/cardpaymentaccess.h"
#include "app/core/applicationservices.h"
#include "app/core/channelinputaccess.h"
#include "app/core/notificationaccess.h"
#include "app/core/notificationscollectionaccess.h"
#include "app/core/settingsoperationfactory.h"
#include "app/orvzuuibase.h"
#include "core/orvregistry.h"
#include "toolkit/orvrender.h"
#include "commerce/orvpromolinkedcontent.h"
#include "commerce/orvpromoplacebanners.h"
#include "commerce/orvsdppromomodule.h"
#include "commerce/orvsdpservicecontroller.h"
#include "infrastructure/helpers/orvapphelpers.h"
#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/helpers/orvplatformclient.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "livetv/orvsdpbtvmodule.h"
#include "models/orvbtvmodulesource.h"
#include "network/orvinternetproxyprovider.h"
#include "operations/cardoperationsfactory.h"
#include "operations/serviceresubscriber.h"
#include "operations/carddeletion.h"
#include "operations/cardregistration.h"
#include "operations/locationchanging.h"
#include "operations/networkspeedtest.h"
#include "operations/notificationcontroller.h"
#include "operations/notificationscollection.h"
#include "operations/bonuseventsnotificationcontroller.h"
#include "operations/controlmessagehandler.h"
#include "operations/standardcontrolmessageactions.h"
#include "operations/texteventsnotificationcontroller.h"
#include "operations/orverrornotificationengine.h"
#include "operations/presenternotificationaccess.h"
#include "operations/servicesubscription.h"
#include "operations/settingsoperations.h"
#include "operations/subscriptionoperations.h"
#include "operations/vodlookup.h"
#include "platform/typed/sdplocations.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvgroupdevice.h"
#include "platform/typed/orvmydevicesgroup.h"
#include "platform/typed/orvsdpmessagesmodule.h"
#include "app/core/subscriptionoperationfactory.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpsubsystemfactory.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/orvquestioningengine.h"
#include "platform/typed/orvsdpkaraokemodule.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "platform/typed/sdppromolinkedcontent.h"
#include "app/core/vodfacts.h"
#include "app/mainwindowparts.h"
#include "playback/playbackwindowparts.h"
#include "tvscreens/widgets/orvzumainmenuwindow.h"
#include "tvscreens/widgets/radiologo.h"
#include "tvscreens/widgets/recommendedmovieswidget.h"
#include "app/core/orvapplicationmodule.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "orvlogcapture.h"
#include "widgets/orvzumainwindow.h"
#include "widgets/homescreenparts.h"
#include "toolkit/orvrender.h"
#include "app/core/vodpurchaseaccess.h"
#include "infrastructure/loaders/veskdomaineventbus.h"
#include "vodscreens/contentaccesschecker.h"
#include "vodscreens/contentaccessdenied.h"
#include "vodscreens/moviecardmodelmaker.h"
#include "vodscreens/playbackservice.h"
#include "vodscreens/purchasedpreorderoffering.h"
#include "vodscreens/purchaseservice.h"
#include "app/core/vodplaybackaccess.h"
#include "models/orvvodmodelsource.h"
#include "vod/orvsdpkaraokegenres.h"
#include "vod/orvsdpkaraokesongs.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/orvvodfactsadapter.h"
#include "vod/orvvodmodelsourceadapter.h"
#include "vod/sdpvodmodulecallback.h"
#include "vodscreens/vodcatalog.h"
#include "app/core/promomixeraccess.h"
#include "models/orvpromobandlistmodel.h"
#include "models/orvzuuimainmenumodel.h"
#include "vod/orvmovierecommendationsmixer.h"
#include "app/core/socialnetworkaccess.h"
#include "models/orvsocialmodelsource.h"
#include "social/networks/orvsdpsocialnetworkmodule.h"
#include "social/networks/orvsocialmodelsourceadapter.h"
#include "widgets/facebookdialog.h"
#include "widgets/orvzucountdowndialog.h"
#include "widgets/orvzulogindialog.h"
#include "widgets/orvzumessagedialog.h"
#include "widgets/orvzupindialog.h"
#include "widgets/orvzutooltip.h"
#include "widgets/orvzuuidialogs.h"

#include "teststbbase.h"

#include <QTest>

namespace {

OrvDataStorageItem wiringMessageAbout(const QString &discriminator, int linkedId)
{
    OrvDataStorageItem message;
    message.insert("id", 1);
    if (!discriminator.isEmpty()) {
        message.insert("linkedDescriminator", discriminator);
        message.insert("linkedId", linkedId);
    }
    return message;
}

} // namespace

// After start-up's wiring every seam the program relies on holds the
// program's real object, and the layers below reach it through them.
class tst_OrvZuWiring : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everySeamHoldsTheRealObject()
    {
        QVERIFY(!OrvPlatformClient::instance());
        QVERIFY(!OrvSdpTransport::instance());

        Zu::installServices();
        OrvSDP *sdp = OrvSDP::instance();
        QVERIFY(sdp);
        QVERIFY(OrvSdpSubsystemFactory::instance());
        QCOMPARE(OrvSdpTransport::instance(), static_cast<OrvSdpTransport *>(sdp));
        QCOMPARE(OrvPlatformClient::instance(), static_cast<OrvPlatformClient *>(sdp));
        // The network layer sees the client's internet proxy.
        QVERIFY(OrvInternetProxyProvider::instance());
        QCOMPARE(OrvInternetProxyProvider::currentProxy(), sdp->internetProxy());
        // The typed layer comes from the program's subsystem factory.
        QVERIFY(sdp->gateway());
        QVERIFY(sdp->loader());
        QVERIFY(sdp->cityDictionary());
        // The service matrix is the real controller, and the value views
        // of services ask it.
        auto *services = qobject_cast<OrvSDPServiceController *>(sdp->serviceController());
        QVERIFY(services);
        QCOMPARE(Orv::SdpService::controller(), static_cast<OrvSdpServiceControl *>(services));
        QVERIFY(Helpers::massStorage());
        // Questionnaire forms are the account's.
        const OrvQuestioningEngine::FormFactory forms = OrvQuestioningEngine::defaultFormFactory();
        QVERIFY(forms);
        std::unique_ptr<OrvQuestionnaireForm> made(forms());
        QVERIFY(qobject_cast<OrvQuestioningForm *>(made.get()));
        // One broadcast-TV module on the program's client, idle until the
        // start chain enables it.
        OrvSDPBTVModule *tv = OrvSDPBTVModule::instance();
        QVERIFY(tv);
        QCOMPARE(tv->parent(), QCoreApplication::instance());
        QVERIFY(!tv->isEnabled());
        // The models reach that module through their source.
        auto *tvSource = qobject_cast<OrvBtvModuleSource *>(OrvBtvModelSource::instance());
        QVERIFY(tvSource);
        QCOMPARE(tvSource->module(), tv);
        // One VOD module on the program's client, idle until enabled; the
        // models, the shell and the services reach it.
        OrvSDPVodModule *vod = OrvSDPVodModule::instance();
        QVERIFY(vod);
        QCOMPARE(vod->parent(), QCoreApplication::instance());
        QVERIFY(!vod->isEnabled());
        auto *vodSource = qobject_cast<OrvVodModelSourceAdapter *>(OrvVodModelSource::instance());
        QVERIFY(vodSource);
        QCOMPARE(vodSource->module(), vod);
        QVERIFY(dynamic_cast<OrvVodFactsAdapter *>(Zu::VodFacts::instance()));
        QCOMPARE(Zu::ApplicationServices::instance()->vodModule(), vod);
        // One VOD catalogue beside it: the module's callback, the shell's
        // catalogue and the owner of the promo band's mixer.
        auto *catalog = dynamic_cast<Zu::Vod::VodCatalog *>(Zu::ApplicationServices::instance()->vodCatalog());
        QVERIFY(catalog);
        QCOMPARE(catalog->vodModule(), vod);
        QCOMPARE(vod->callback(), static_cast<Sdp::Vod::IVodModuleCallback *>(catalog));
        QCOMPARE(Zu::PromoMixerAccess::instance(), static_cast<Zu::PromoMixerAccess *>(catalog->recommendationsMixer()));
        // One karaoke data module over the real genre and song lists.
        Orv::SdpKaraokeModule *karaoke = Zu::ApplicationServices::instance()->karaokeModule();
        QVERIFY(karaoke);
        QVERIFY(dynamic_cast<Orv::SdpKaraokeGenres *>(karaoke->genres()));
        QVERIFY(dynamic_cast<Orv::SdpKaraokeSongs *>(karaoke->songs()));
        // One notification queue, and its presenter among the services.
        OrvNotificationEngine *notifications = OrvNotificationEngine::instance();
        QVERIFY(notifications);
        Zu::NotificationController *presenter = Zu::ApplicationServices::instance()->notificationController();
        QVERIFY(presenter);
        // The standard notices, for the services and the layers below.
        Zu::NotificationsCollection *collection = Zu::ApplicationServices::instance()->notificationsCollection();
        QVERIFY(collection);
        QCOMPARE(Zu::NotificationsCollectionAccess::instance(), static_cast<Zu::NotificationsCollectionAccess *>(collection));
        // The shell reaches the presenter.
        QVERIFY(dynamic_cast<Zu::PresenterNotificationAccess *>(Zu::NotificationAccess::instance()));
        // Refused profile requests are told through the error texts.
        QCOMPARE(OrvProfileErrorNotifier::instance(),
                 static_cast<OrvProfileErrorNotifier *>(OrvErrorNotificationEngine::instance()));
        // The settings make the real location change and speed test.
        Zu::SettingsOperationFactory *settingsOperations = Zu::SettingsOperationFactory::instance();
        QVERIFY(dynamic_cast<Zu::SettingsOperations *>(settingsOperations));
        {
            Sdp::Locations locations(sdp->gateway());
            std::unique_ptr<QObject> change(settingsOperations->createLocationChanging(&locations, true));
            QVERIFY(qobject_cast<Zu::LocationChanging *>(change.get()));
            std::unique_ptr<QObject> speed(settingsOperations->createNetworkSpeedTest({}));
            QVERIFY(qobject_cast<Zu::NetworkSpeedTest *>(speed.get()));
        }
        // The service facade subscribes through the real operations.
        QVERIFY(dynamic_cast<Zu::SubscriptionOperations *>(Zu::SubscriptionOperationFactory::instance()));
        {
            std::unique_ptr<QObject> subscription(Zu::SubscriptionOperationFactory::instance()->createServiceSubscription(
                OrvDataStorageItem(), QStringLiteral("ServiceCard"), true));
            QVERIFY(qobject_cast<Zu::ServiceSubscription *>(subscription.get()));
        }
        // The card operations come from the real factory.
        Zu::CardPayments::OperationsFactory *cardOperations = Zu::ApplicationServices::instance()->cardOperationsFactory();
        QVERIFY(cardOperations);
        {
            std::unique_ptr<QObject> registration(cardOperations->createCardRegistration());
            QVERIFY(qobject_cast<Zu::CardPayments::CardRegistration *>(registration.get()));
            std::unique_ptr<QObject> deletion(cardOperations->createCardDeletion());
            QVERIFY(qobject_cast<Zu::CardPayments::CardDeletion *>(deletion.get()));
        }
        // One queue of card renewals for the program.
        Zu::CardPayments::ServiceResubscriber *resubscriber = Zu::ApplicationServices::instance()->serviceResubscriber();
        QVERIFY(resubscriber);
        // The card payment service and the promo-code service, each behind
        // its seam, made once.
        Zu::CardPaymentService *cards = Zu::ApplicationServices::instance()->cardPaymentService();
        QVERIFY(cards);
        QCOMPARE(Zu::CardPaymentAccess::instance(), static_cast<Zu::CardPaymentAccess *>(cards));
        QVERIFY(!cards->hasRegisteredCard());
        Zu::PromoCodes::Presentation::PromoCodeService *promoCodes = Zu::ApplicationServices::instance()->promoCodeService();
        QVERIFY(promoCodes);
        QCOMPARE(Zu::PromoCodeNotices::instance(), static_cast<Zu::PromoCodeNotices *>(promoCodes));
        Zu::installServices();
        QCOMPARE(Zu::ApplicationServices::instance()->cardPaymentService(), cards);
        QCOMPARE(Zu::ApplicationServices::instance()->promoCodeService(), promoCodes);
        QCOMPARE(Zu::ApplicationServices::instance()->cardOperationsFactory(), cardOperations);
        QCOMPARE(Zu::ApplicationServices::instance()->serviceResubscriber(), resubscriber);
        QCOMPARE(OrvNotificationEngine::instance(), notifications);
        QCOMPARE(Zu::ApplicationServices::instance()->notificationController(), presenter);
        QCOMPARE(OrvSDPBTVModule::instance(), tv);
        QCOMPARE(OrvBtvModelSource::instance(), tvSource);
        QCOMPARE(OrvSDPVodModule::instance(), vod);
        QCOMPARE(Zu::ApplicationServices::instance()->vodCatalog(), static_cast<Zu::VodCatalogAccess *>(catalog));
        QCOMPARE(vod->callback(), static_cast<Sdp::Vod::IVodModuleCallback *>(catalog));
        QCOMPARE(Zu::ApplicationServices::instance()->karaokeModule(), karaoke);
        QCOMPARE(OrvVodModelSource::instance(), static_cast<OrvVodModelSource *>(vodSource));
        QVERIFY(Zu::VodLookup::instance());
        // The menus draw their entries with the icon-menu render.
        {
            QObject owner;
            OrvRender *render = Zu::ApplicationServices::instance()->createMenuRender(&owner);
            QVERIFY(render);
            QCOMPARE(render->parent(), &owner);
            QCOMPARE(render->objectName(), QStringLiteral("IconMenuRender"));
        }
        // The promotions module on the program's client, switched on; the
        // banners look their objects up in the program's catalogues.
        QVERIFY(OrvSDPPromoModule::instance()->isEnabled());
        QCOMPARE(OrvSDPPromoModule::instance()->serviceController(), sdp->serviceController());
        QVERIFY(dynamic_cast<OrvPromoLinkedContent *>(Sdp::Promo::LinkedContent::instance()));
        // The VOD lists' top banners come from the promotions of their places.
        QVERIFY(dynamic_cast<OrvPromoPlaceBanners *>(Zu::VodBannerAccess::instance()));

        // The social-network module behind its three seams.
        OrvSDPSocialNetworkModule *social = OrvSDPSocialNetworkModule::instance();
        QCOMPARE(Zu::ApplicationServices::instance()->socialModule(), social);
        QCOMPARE(Zu::SocialNetworkAccess::instance(), static_cast<Zu::SocialNetworkAccess *>(social));
        auto *socialSource = qobject_cast<OrvSocialModelSourceAdapter *>(OrvSocialModelSource::instance());
        QVERIFY(socialSource);
        QCOMPARE(socialSource->parent(), social);

        // The shared helpers now see the client's account.
        sdp->account().serviceAccountNumber = QStringLiteral("100200300");
        sdp->account().state = OrvSDPAccount::Active;
        QCOMPARE(serviceAccountNumber(), QStringLiteral("100200300"));
        QVERIFY(isAccountActive());
        sdp->account().state = OrvSDPAccount::Blocked;
        QVERIFY(!isAccountActive());

        Zu::uninstallServices();
        QVERIFY(!OrvPlatformClient::instance());
        QVERIFY(!OrvSdpTransport::instance());
        QVERIFY(!OrvSdpSubsystemFactory::instance());
        QVERIFY(!Helpers::massStorage());
        QVERIFY(!OrvInternetProxyProvider::instance());
        QVERIFY(!OrvQuestioningEngine::defaultFormFactory());
        QVERIFY(!OrvSDPBTVModule::instance());
        QVERIFY(!OrvBtvModelSource::instance());
        QVERIFY(!OrvSDPVodModule::instance());
        QVERIFY(!OrvVodModelSource::instance());
        QVERIFY(!Zu::PromoMixerAccess::instance());
        QVERIFY(!Zu::VodFacts::instance());
        QVERIFY(!Sdp::Promo::LinkedContent::instance());
        QVERIFY(!Zu::VodBannerAccess::instance());
        QVERIFY(!Zu::VodLookup::instance());
        QVERIFY(!OrvSocialModelSource::instance());
        QVERIFY(!Zu::SocialNetworkAccess::instance());
        QVERIFY(!Zu::ApplicationServices::instance());
        QVERIFY(!Zu::CardPaymentAccess::instance());
        QVERIFY(!Zu::PromoCodeNotices::instance());
        QVERIFY(!OrvNotificationEngine::instance());
        QVERIFY(!OrvProfileErrorNotifier::instance());
        QVERIFY(!Zu::NotificationsCollectionAccess::instance());
        QVERIFY(!Zu::NotificationAccess::instance());
        QVERIFY(!Zu::SettingsOperationFactory::instance());
        QVERIFY(!Zu::SubscriptionOperationFactory::instance());
        QVERIFY(!Zu::ChannelInputAccess::instance());
    }

    // The home screen's parts are in place before the main window builds its
    // controller: the real view, menu, promo band and shelves.
    void homeScreenPartsBeforeTheController()
    {
        TestStbBase stb;
        stb.resolution = OrvStb::HD720;
        OrvRegistry registry;
        Zu::ApplicationContext context;
        setGlobalApplicationContext(&context);
        QVERIFY(!Zu::MainWindowParts::instance());
        OrvLogCapture log;
        Zu::installServices();
        QVERIFY(Zu::MainWindowParts::instance());
        {
            OrvZuUIBase window;
            // The start chain builds the screen modules once style and profile are in.
            Zu::ApplicationControllerPrivate *controller = Zu::ApplicationControllerPrivate::get(window.controller());
            controller->fillModules(controller->moduleTable);
            OrvApplicationModule *home = window.controller()->moduleController()->module(QStringLiteral("MainWindow"));
            QVERIFY(home);
            auto *view = qobject_cast<OrvZuMainWindow *>(home->view());
            QVERIFY(view);
            QCOMPARE(home->view()->parentWidget(), &window);
            // The shelves draw with the window's own movie cover render: the
            // recommended and the best-rated movies.
            QVERIFY(view->shelfItemRender());
            QCOMPARE(view->shelfItemRender()->objectName(), QStringLiteral("MovieCoverRender"));
            QCOMPARE(view->shelfItemRender()->parent(), view);
            view->createVodShelves();
            QCOMPARE(view->vodShelfCount(), 2);
            QVERIFY(view->shelfList(0)->model());
            QVERIFY(view->shelfList(1)->model());
            auto *band = qobject_cast<OrvZuMainMenuWindow *>(view->menuAndPromoWidget());
            QVERIFY(band);
            QCOMPARE(band->parentWidget(), view);
            // The module's models are the program's own, over the
            // catalogue's mixer; the full-screen TV strip gets its own band.
            auto *menu = home->findChild<OrvZuUIMainMenuModel *>();
            QVERIFY(menu);
            home->readConfig(OrvConfig::instance());
            QVERIFY(menu->rowCount() >= 6);
            QVERIFY(band->currentMainMenuIndex().isValid());
            QVERIFY(home->findChild<OrvPromoBandListModel *>());
            QObject owner;
            QVERIFY(qobject_cast<OrvPromoBandListModel *>(Zu::ApplicationServices::instance()->createPromoBandModel(&owner)));
        }
        QVERIFY(!log.contains(QStringLiteral("no main menu model")));
        Zu::uninstallServices();
        QVERIFY(!Zu::MainWindowParts::instance());
        QVERIFY(!Zu::HomeScreenParts::instance());
        setGlobalApplicationContext(nullptr);
    }

    // The playback window gets the real shelf, radio logo and episode panel
    // as the parent's children.
    void playbackWindowPartsAreTheRealOnes()
    {
        TestStbBase stb;
        stb.resolution = OrvStb::HD720;
        OrvRegistry registry;
        QVERIFY(!Zu::PlaybackWindowParts::instance());
        Zu::installServices();
        Zu::PlaybackWindowParts *parts = Zu::PlaybackWindowParts::instance();
        QVERIFY(parts);
        {
            QWidget window;
            auto *shelf = qobject_cast<RecommendedMoviesWidget *>(parts->createRecommendedMoviesWidget(&window));
            QVERIFY(shelf);
            QCOMPARE(shelf->parentWidget(), &window);
            auto *logo = qobject_cast<RadioLogo *>(parts->createRadioLogo(&window));
            QVERIFY(logo);
            QCOMPARE(logo->parentWidget(), &window);
            auto *episodes = qobject_cast<Zu::PlaybackEpisodeInfoPanel *>(parts->createEpisodeInfoWidget(&window));
            QVERIFY(episodes);
            QCOMPARE(episodes->parentWidget(), &window);
            QVERIFY(episodes->episodeInfoWidget());
        }
        Zu::uninstallServices();
        QVERIFY(!Zu::PlaybackWindowParts::instance());
    }

    // The message card gets the details window with its controller, which
    // the window owns and which watches its keys.
    void serialBrowserGetsVodModels()
    {
        QVERIFY(!Zu::SerialModelFactory::instance());
        Zu::installServices();
        Zu::SerialModelFactory *factory = Zu::SerialModelFactory::instance();
        QVERIFY(factory);
        QObject owner;
        OrvVodListModel *model = factory->createModel(&owner);
        auto *vod = qobject_cast<Zu::VodModel *>(model);
        QVERIFY(vod);
        QCOMPARE(model->parent(), &owner);
        QVERIFY(!vod->bannersEnabled());
        factory->enableBanners(model);
        QVERIFY(vod->bannersEnabled());
        Zu::uninstallServices();
        QVERIFY(!Zu::SerialModelFactory::instance());
    }

    void questionnaireNoticesReachTheNotificationEngine()
    {
        Zu::installServices();
        OrvNotificationEngine *notices = OrvNotificationEngine::instance();
        QVERIFY(notices);
        OrvQuestioningEngine *forms = OrvQuestioningEngine::instance();
        QVERIFY(forms);
        forms->addToNotifications(QStringLiteral("ANSWER_ACCEPTED_THANKS"));
        QStringList texts;
        for (const OrvNotificationPtr &notice : notices->notifications())
            texts << notice->text();
        QVERIFY2(texts.contains(QStringLiteral("ANSWER_ACCEPTED_THANKS")), qPrintable(texts.join(u'|')));
        Zu::uninstallServices();
        QVERIFY(!OrvQuestioningEngine::defaultNotificationSink());
        // Once the program's notices are gone the engine drops its own.
        forms->addToNotifications(QStringLiteral("dropped"));
    }

    // The VOD purchase and playback services are the program's, each
    // given the other; refused VOD purchases are told through the
    // program's notices, the checks ask the PIN through the shared PIN
    // check, and bought preorders are offered over the program's VOD
    // module; none of it outlives the wiring.
    void vodAccessRoads()
    {
        QVERIFY(!Zu::Vod::Domain::confirmCurrentProfilePin());
        QVERIFY(!Zu::VodPurchaseAccess::createPreorderOffering({1}, {}, nullptr));
        QVERIFY(!Zu::VodPurchaseAccess::instance());
        QVERIFY(!Zu::VodPlaybackAccess::instance());
        Zu::installServices();
        auto *purchases = dynamic_cast<Zu::Vod::Presentation::PurchaseService *>(Zu::VodPurchaseAccess::instance());
        auto *playback = dynamic_cast<Zu::Vod::Presentation::PlaybackService *>(Zu::VodPlaybackAccess::instance());
        QVERIFY(purchases);
        QVERIFY(playback);
        QCOMPARE(purchases->playbackService(), playback);
        QCOMPARE(Zu::ApplicationServices::instance()->vodPurchaseService(), purchases);
        QCOMPARE(Zu::ApplicationServices::instance()->vodPlaybackService(), playback);
        QCOMPARE(playback->vodModule(), OrvSDPVodModule::instance());
        // Movie cards get their buttons from the real model.
        QVERIFY(dynamic_cast<Zu::Vod::Presentation::MovieCardModelMaker *>(Zu::MovieCardModelFactory::instance()));
        // A second install keeps them.
        Zu::installServices();
        QCOMPARE(Zu::VodPurchaseAccess::instance(), static_cast<Zu::VodPurchaseAccess *>(purchases));
        QCOMPARE(Zu::VodPlaybackAccess::instance(), static_cast<Zu::VodPlaybackAccess *>(playback));
        OrvNotificationEngine *notices = OrvNotificationEngine::instance();
        QVERIFY(notices);
        auto shownTexts = [notices] {
            QStringList texts;
            for (const OrvNotificationPtr &notice : notices->notifications())
                texts << notice->text();
            return texts;
        };
        vesk::DomainEventBus::instance()->post(new Zu::Vod::Domain::ContentAccessDenied(Zu::Vod::Domain::ContentAccessDenied::HdmiRequired));
        QCOMPARE(shownTexts().count(QStringLiteral("HDMI_REQUIRED_FOR_WATCHING")), 1);
        {
            // No profiles here: the PIN check itself refuses, and says so.
            OrvLogCapture capture;
            QVERIFY(!Zu::Vod::Domain::confirmCurrentProfilePin());
            QVERIFY(capture.contains(QStringLiteral("no current profile to check the PIN of")));
        }
        QObject owner;
        QObject *offering = Zu::VodPurchaseAccess::createPreorderOffering({1}, {2}, &owner);
        QVERIFY(qobject_cast<Zu::Vod::PurchasedPreorderOffering *>(offering));
        QCOMPARE(offering->parent(), &owner);
        delete offering;

        Zu::uninstallServices();
        QVERIFY(!Zu::VodPurchaseAccess::instance());
        QVERIFY(!Zu::VodPlaybackAccess::instance());
        QVERIFY(!Zu::MovieCardModelFactory::instance());
        QVERIFY(!Zu::ApplicationServices::instance());
        QVERIFY(!Zu::VodPurchaseAccess::createPreorderOffering({1}, {}, &owner));
        OrvLogCapture capture;
        QVERIFY(!Zu::Vod::Domain::confirmCurrentProfilePin());
        QVERIFY(!capture.contains(QStringLiteral("no current profile to check the PIN of")));
        // The notifier is gone with the notices.
        vesk::DomainEventBus::instance()->post(new Zu::Vod::Domain::ContentAccessDenied(Zu::Vod::Domain::ContentAccessDenied::HdmiRequired));
    }

    void messageCardPartsAreTheRealOnes()
    {
        TestStbBase stb;
        stb.resolution = OrvStb::HD720;
        OrvRegistry registry;
        QVERIFY(!Zu::MessageCardParts::instance());
        Zu::installServices();
        Zu::MessageCardParts *parts = Zu::MessageCardParts::instance();
        QVERIFY(parts);
        {
            QWidget parent;
            auto *window = qobject_cast<OrvZuMessageDetailsWindow *>(parts->createMessageDetailsWindow(&parent));
            QVERIFY(window);
            QCOMPARE(window->parentWidget(), &parent);
            QCOMPARE(window->property("custom_alignment").toInt(), 132);
            QObject owner;
            Zu::MessageCardController *controller = parts->createMessageWidgetController(window, nullptr, &owner);
            QVERIFY(controller);
            QCOMPARE(controller->parent(), &owner);
            auto *real = window->findChild<OrvMessageWidgetController *>();
            QVERIFY(real);
            QCOMPARE(real->view(QStringLiteral("message")), window);
            QVERIFY(!parts->createMessageWidgetController(&parent, nullptr, &owner));
        }
        Zu::uninstallServices();
        QVERIFY(!Zu::MessageCardParts::instance());
    }

    // The main window's style step makes the shared dialogs through the
    // program's services, with the window as their parent, once.
    void initStyleMakesTheSharedDialogs()
    {
        TestStbBase stb;
        stb.resolution = OrvStb::HD720;
        OrvRegistry registry;
        Zu::ApplicationContext context;
        setGlobalApplicationContext(&context);
        Zu::installServices();
        QVERIFY(Zu::ApplicationServices::instance());
        QVERIFY(Zu::ChannelInputAccess::instance());
        {
            OrvZuUIBase window;
            window.initStyle();
            OrvZuPinDialog *pin = OrvZuUIDialogs::pinDialog();
            QVERIFY(pin);
            QCOMPARE(pin->parentWidget(), &window);
            QCOMPARE(OrvPinPrompt::instance(), static_cast<OrvPinPrompt *>(pin));
            QVERIFY(OrvZuUIDialogs::s_loginDialog);
            QVERIFY(OrvZuUIDialogs::s_facebookDialog);
            QVERIFY(OrvZuUIDialogs::countdownDialog());
            QVERIFY(OrvZuUIDialogs::rcuCountdownDialog());
            // The notification presenter shows over the same window.
            Zu::NotificationController *presenter = Zu::ApplicationServices::instance()->notificationController();
            QVERIFY(presenter->dialog());
            QCOMPARE(presenter->dialog()->parentWidget(), &window);
            QCOMPARE(presenter->toolTip()->parentWidget(), &window);
            OrvZuMessageDialog *notices = presenter->dialog();
            window.initStyle();
            QCOMPARE(OrvZuUIDialogs::pinDialog(), pin);
            QCOMPARE(presenter->dialog(), notices);
        }
        // They went with the window.
        QVERIFY(!OrvZuUIDialogs::pinDialog());
        QVERIFY(!OrvPinPrompt::instance());
        Zu::uninstallServices();
        setGlobalApplicationContext(nullptr);
    }

    void controllerOverTheRoot_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("text");
        QTest::newRow("deleted from the group") << 1 << "GROUP_DELETED_HEADER"
                                                << "STB_DELETED_FROM_GROUP";
        QTest::newRow("joined a group") << 2 << "CONNECT_DEVICE_HEADER"
                                        << "GROUP_SUCCESFULLY_CHANGED_Кухня";
    }

    // The controller made over the root's objects owns the operator-event
    // notices and the control-message handler with the program's actions,
    // installs its filter on the messages module, and a change of the
    // device group opens the restart countdown.
    void controllerOverTheRoot()
    {
        QFETCH(int, reason);
        QFETCH(QString, header);
        QFETCH(QString, text);
        TestStbBase stb;
        stb.resolution = OrvStb::HD720;
        OrvRegistry registry;
        Zu::ApplicationContext context;
        setGlobalApplicationContext(&context);
        Zu::installServices();
        OrvSDPMessagesModule *messages = OrvSDPMessagesModule::instance();
        QVERIFY(messages);
        messages->setFilter(nullptr);
        const OrvDataStorageItem aboutMovie = wiringMessageAbout(QStringLiteral("VideoMovie"), 5);
        QVERIFY(!messages->isMessageFiltered(aboutMovie));
        {
            OrvZuUIBase window;
            window.initStyle();
            Zu::ApplicationControllerPrivate *d = Zu::ApplicationControllerPrivate::get(window.controller());
            Zu::ControllerOperatorEvents *events = d->operatorEvents.get();
            QVERIFY(events);
            QVERIFY(events->textEvents);
            QCOMPARE(events->textEvents->parent(), static_cast<QObject *>(events));
            QVERIFY(events->bonusEvents);
            QVERIFY(events->controlMessages);
            QVERIFY(events->controlActions);
            QCOMPARE(events->controlActions->collection(), Zu::ApplicationServices::instance()->notificationsCollection());

            // The idle VOD module holds no movie: a message about one is
            // left out; one without a linked object is not.
            QVERIFY(messages->isMessageFiltered(aboutMovie));
            QVERIFY(!messages->isMessageFiltered(wiringMessageAbout(QString(), -1)));

            Orv::MyDevicesGroup *group = d->dataModules.myDevicesGroup();
            QVERIFY(group);
            const QString uid = OrvSDPAPI::myDeviceUID();
            OrvSDPAPI::setMyDeviceUID(QStringLiteral("00:1A:2B:3C:4D:5E"));
            auto *mine = new Orv::GroupDevice;
            mine->UID = QStringLiteral("00:1a:2b:3c:4d:5e");
            mine->terminalName = QStringLiteral("Кухня");
            group->addDevice(mine);
            OrvZuCountdownDialog *countdown = OrvZuUIDialogs::countdownDialog();
            QVERIFY(countdown);
            QVERIFY(!countdown->isVisible());
            Q_EMIT group->groupOfMyStbChanged(reason);
            QVERIFY(countdown->isVisible());
            QCOMPARE(countdown->headerText(), header);
            QCOMPARE(countdown->text(), text);
            countdown->reject();
            OrvSDPAPI::setMyDeviceUID(uid);
        }
        messages->setFilter(nullptr);
        Zu::uninstallServices();
        setGlobalApplicationContext(nullptr);
    }
};

QTEST_MAIN(tst_OrvZuWiring)
#include "tst_orvzuwiring.moc"
