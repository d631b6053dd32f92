// Links to content through the controller's action path: the first query
// item that names content picks the screen and its instructions; content
// that does not exist gives the not-found notice. The catalogue is a real
// VOD module filled by hand; the screens are recording modules.
#include "app/applicationcontroller.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/genreguideaccess.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/core/tutorialbanneraccess.h"
#include "app/core/vodcatalogaccess.h"
#include "app/orvzuframeworkfactory.h"
#include "app/orvzuuibase.h"
#include "commerce/orvsdppromomodule.h"
#include "commerce/promotionusagetracker.h"
#include "core/orvapplication.h"
#include "core/orvlog.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "logcapture.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpsubsystemfactory.h"
#include "platform/typed/orvsdpbanner.h"
#include "platformdoubles.h"
#include "recordingmodule.h"
#include "servicedoubles.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/sdpmoviefolders.h"
#include "vod/sdpseasonstorage.h"
#include "vod/sdpserialstorage.h"

#include <QTest>

#include <memory>

namespace {

// A programme guide with the programmes it shows.
class LinksGuide : public Zu::GenreGuideAccess
{
public:
    bool enabled = false;
    QList<int> programs;
    bool isEnabled() const override { return enabled; }
    OrvDataStorageItem visibleProgram(int programId) const override
    {
        OrvDataStorageItem program;
        if (programs.contains(programId))
            program.insert("id", programId);
        return program;
    }
};

class LinksCatalog : public Zu::VodCatalogAccess
{
public:
    bool opened = false;
    QList<int> openedIds;
    QList<OrvDataStorageItem> openedMovies;
    Sdp::MovieFolders folders{nullptr};
    bool inOpenedFolder() const override { return opened; }
    bool openedFolderContains(int movieId) const override { return openedIds.contains(movieId); }
    QList<OrvDataStorageItem> moviesFromOpenedFolder() const override { return openedMovies; }
    Sdp::MovieFolders *movieFolders() const override { return const_cast<Sdp::MovieFolders *>(&folders); }
};

class LinksTutorial : public Zu::TutorialBannerAccess
{
public:
    bool required = true;
    int banners = 0;
    bool tutorialOfferRequired() const override { return required; }
    void setBanner(const OrvSdpBanner &) override { ++banners; }
};

class LinksServices : public Zu::ApplicationServices
{
public:
    OrvSDPVodModule *vod = nullptr;
    LinksGuide football;
    LinksGuide olympic;
    LinksCatalog catalog;
    LinksTutorial tutorial;
    mutable Zu::Analytics::PromotionUsageTracker tracker;

    LinksServices() { setInstance(this); }
    ~LinksServices() override { setInstance(nullptr); }

    OrvSDPVodModule *vodModule() const override { return vod; }
    Zu::VodCatalogAccess *vodCatalog() const override { return const_cast<LinksCatalog *>(&catalog); }
    Zu::GenreGuideAccess *footballGuide() const override { return const_cast<LinksGuide *>(&football); }
    Zu::GenreGuideAccess *olympicGuide() const override { return const_cast<LinksGuide *>(&olympic); }
    Zu::TutorialBannerAccess *tutorialBanner() const override { return const_cast<LinksTutorial *>(&tutorial); }
    Zu::Analytics::PromotionUsageTracker *promotionTracker() const override { return &tracker; }
};

const QStringList s_linksModules = {"MainWindow", "VideoMenu", "Favourite", "Video",       "Adult",      "Serials",
                                    "MovieSubscription", "Service", "EPG", "FootballCup", "Olympics", "ProgramCard",
                                    "PopupBanner", "TutorialBanner"};

} // namespace

class tst_ApplicationControllerLinks : public QObject
{
    Q_OBJECT

    TestSubsystemFactory subsystems;
    Zu::ApplicationContext *context = nullptr;
    OrvNotificationEngine engine;
    std::unique_ptr<OrvZuUIBase> window;
    std::unique_ptr<OrvSDPVodModule> vod;
    std::unique_ptr<LinksServices> services;
    QStringList journal;
    QHash<QString, RecordingModule *> modules;

    Zu::ApplicationController *controller() { return window->controller(); }
    Zu::ApplicationControllerPrivate *d() { return Zu::ApplicationControllerPrivate::get(controller()); }

    void addMovie(int id, const QList<int> &packages, int season = -1, bool erotic = false)
    {
        OrvDataStorageItem row(vod->movieStorage()->dataStorage());
        row.insert("id", id);
        row.insert("isErotic", erotic);
        row.insertNoSqueeze("packages", packages);
        if (season >= 0)
            row.insertNoSqueeze("bundles", QList<int>{season});
        vod->movieStorage()->addMovie(row);
    }

    void addSeason(int id, const QList<int> &serials)
    {
        OrvDataStorageItem row(vod->seasonStorage()->dataStorage());
        row.insert("id", id);
        row.insertNoSqueeze("series", serials);
        vod->seasonStorage()->addSeason(row);
    }

    void addSerial(int id, bool hidden)
    {
        OrvDataStorageItem row(vod->serialStorage()->dataStorage());
        row.insert("id", id);
        row.insert("hideSer", hidden);
        vod->serialStorage()->addSerial(row);
    }

    // "Module>instructions" of every module that got instructions.
    QStringList opened() const
    {
        QStringList lines;
        for (const QString &name : s_linksModules) {
            for (const QString &text : modules.value(name)->instructions)
                lines << name + QLatin1Char('>') + text;
        }
        return lines;
    }

    QStringList notices() const
    {
        QStringList lines;
        for (const OrvNotificationPtr &n : engine.notifications())
            lines << n->header() + QLatin1Char('|') + n->text();
        return lines;
    }

private Q_SLOTS:
    void initTestCase()
    {
        OrvSdpSubsystemFactory::setInstance(&subsystems);
        QVERIFY(OrvSDP::instance());
        OrvLog::instance()->setLogLevel(OrvLog::Debug);
        OrvLog::instance()->setLogModules(QStringLiteral("all"));
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
        OrvNotificationEngine::setInstance(&engine);
    }

    void cleanupTestCase()
    {
        OrvNotificationEngine::setInstance(nullptr);
        setGlobalApplicationContext(nullptr);
    }

    // Films 512 (plain) and 513 (erotic); episodes 514 (season 600 of the
    // shown serial 70), 515 and 516 (season 601 of the hidden serial 71),
    // 515 in package 50, which a subscription offers; season 602 names no
    // serial; movie genre 3.
    void init()
    {
        vod = std::make_unique<OrvSDPVodModule>(OrvSDP::instance());
        services = std::make_unique<LinksServices>();
        services->vod = vod.get();
        addMovie(512, {1});
        addMovie(513, {1}, -1, true);
        addMovie(514, {1}, 600);
        addMovie(515, {50}, 601);
        addMovie(516, {99}, 601);
        addSeason(600, {70});
        addSeason(601, {71});
        addSeason(602, {});
        addSerial(70, false);
        addSerial(71, true);
        OrvDataStorageItem genre(vod->genreStorage());
        genre.insert("GenreDictionary_ID", 3);
        vod->genreStorage()->insert(genre);
        OrvDataStorageItem subscription;
        subscription.insert("id", 77);
        subscription.insert("packageId", 50);
        subscription.insert("subscribeMode", 1);
        subsystems.services->all.insert(QStringLiteral("VODABONEMENT"), {subscription});

        window = std::make_unique<OrvZuUIBase>();
        journal.clear();
        modules.clear();
        for (const QString &name : s_linksModules) {
            auto *module = new RecordingModule(name, &journal, controller());
            module->initView(window.get());
            controller()->moduleController()->addModule(module, name);
            modules.insert(name, module);
        }
    }

    void cleanup()
    {
        window.reset();
        services.reset();
        vod.reset();
        subsystems.services->all.clear();
        for (const OrvNotificationPtr &n : engine.notifications())
            engine.remove(n);
    }

    // One row per query item and the edge cases of its lookup.
    void links_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<bool>("result");
        const QStringList none;
        QTest::newRow("menu") << "linkTo?menuId=Favourite&action=showRecord&id=9" << QStringList{"Favourite>showRecord?id=9"}
                              << true;
        QTest::newRow("menu before movie") << "linkTo?movieId=512&menuId=Favourite&action=showRecord&id=9"
                                           << QStringList{"Favourite>showRecord?movieId=512&id=9"} << true;
        QTest::newRow("menu without action") << "linkTo?menuId=Favourite&id=9" << QStringList{"Favourite>?id=9"} << true;
        QTest::newRow("movie") << "linkTo?movieId=512" << QStringList{"Video>showMovie?movieId=512"} << true;
        QTest::newRow("movie from a banner") << "/linkTo?movieId=512&linkSource=4"
                                             << QStringList{"Video>showMovie?movieId=512&linkSource=4"} << true;
        QTest::newRow("erotic movie") << "linkTo?movieId=513" << QStringList{"Adult>showMovie?movieId=513"} << true;
        QTest::newRow("episode of a shown serial") << "linkTo?movieId=514" << QStringList{"Serials>showMovie?movieId=514"}
                                                   << true;
        QTest::newRow("episode of a hidden serial, subscription")
            << "linkTo?movieId=515" << QStringList{"MovieSubscription>showMovie?movieId=515"} << true;
        QTest::newRow("episode of a hidden serial, no subscription")
            << "linkTo?movieId=516" << QStringList{"Video>showMovie?movieId=516"} << true;
        QTest::newRow("unknown movie") << "linkTo?movieId=404" << none << false;
        QTest::newRow("movie id not a number") << "linkTo?movieId=abc" << none << false;
        QTest::newRow("programme") << "linkTo?programId=7" << QStringList{"EPG>showProgram?programId=7"} << true;
        QTest::newRow("recording") << "linkTo?recordedProgramId=9" << QStringList{"Favourite>showRecord?id=9"} << true;
        QTest::newRow("service") << "linkTo?serviceId=12&discr=2" << QStringList{"Service>linkTo?serviceId=12&discr=2"}
                                 << true;
        QTest::newRow("movie genre") << "linkTo?vodGenreId=3" << QStringList{"Video>OpenGenre?vodGenreId=3"} << true;
        QTest::newRow("unknown movie genre") << "linkTo?vodGenreId=4" << none << false;
        QTest::newRow("subscription content") << "linkTo?dst=MovieSubscription&contentId=5"
                                              << QStringList{"MovieSubscription>OpenCategoryForContent?contentId=5"} << true;
        QTest::newRow("subscription genre") << "linkTo?dst=MovieSubscription&genreId=3"
                                            << QStringList{"MovieSubscription>OpenGenre?vodGenreId=3"} << true;
        QTest::newRow("genre of another destination") << "linkTo?dst=Video&contentId=5&genreId=3"
                                                      << QStringList{"Video>OpenGenre?vodGenreId=3"} << true;
        QTest::newRow("destination alone") << "linkTo?dst=Video" << none << false;
        QTest::newRow("destination not built") << "linkTo?dst=Plim&genreId=3" << none << false;
        QTest::newRow("channel guide") << "linkTo?epgForChannelId=44" << QStringList{"EPG>showEpg?channelId=44"} << true;
        QTest::newRow("unknown form") << "linkTo?formId=8" << none << false;
        QTest::newRow("season of a shown serial") << "linkTo?seasonId=600" << QStringList{"Serials>showSeason?seasonId=600"}
                                                  << true;
        QTest::newRow("season of a hidden serial") << "linkTo?seasonId=601"
                                                   << QStringList{"MovieSubscription>showSeason?seasonId=601"} << true;
        QTest::newRow("season without a serial") << "linkTo?seasonId=602" << QStringList{"Serials>showSeason?seasonId=602"}
                                                 << true;
        QTest::newRow("unknown season") << "linkTo?seasonId=999" << none << false;
        QTest::newRow("shown serial") << "linkTo?serialId=70" << QStringList{"Serials>showSerial?serialId=70"} << true;
        QTest::newRow("hidden serial") << "linkTo?serialId=71" << QStringList{"MovieSubscription>showSerial?serialId=71"}
                                       << true;
        QTest::newRow("unknown serial") << "linkTo?serialId=404" << none << false;
        QTest::newRow("karaoke genre without a catalogue") << "linkTo?karaokeGenreId=11" << none << false;
        QTest::newRow("no content named") << "linkTo?linkSource=4" << none << true;
    }

    void links()
    {
        QFETCH(QString, link);
        QFETCH(QStringList, opened);
        QFETCH(bool, result);
        LogCapture capture;
        QCOMPARE(controller()->requestAction(link), result);
        QCOMPARE(this->opened(), opened);
        // Content that does not exist says so; nothing else is a notice.
        const bool missing = !result && !link.contains(QLatin1String("dst="));
        QCOMPARE(notices(), missing ? QStringList{"COMMON_ERROR_CAPTION|CONTENT_NOT_FOUND"} : QStringList());
        if (QByteArray(QTest::currentDataTag()) == "destination not built")
            QVERIFY(capture.contains(QStringLiteral("link to \"Plim\" not opened: the module is not built")));
    }

    // A module that refuses the instructions leaves the link unhandled.
    void refusedInstructions()
    {
        modules.value(QStringLiteral("Service"))->acceptInstructions = false;
        QVERIFY(!controller()->requestAction(QStringLiteral("linkTo?serviceId=12")));
        QVERIFY(controller()->requestAction(QStringLiteral("linkTo?recordedProgramId=9")));
    }

    // A programme of an enabled sport guide opens that guide's screen and
    // then the programme card; otherwise the TV guide shows it.
    void sportProgrammes_data()
    {
        QTest::addColumn<bool>("footballEnabled");
        QTest::addColumn<bool>("footballAccepts");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("active");
        QTest::newRow("football") << true << true << QStringList{"FootballCup>selectProgram?programId=7"}
                                  << QStringList{"FootballCup", "ProgramCard"};
        QTest::newRow("football guide off: olympics")
            << false << true << QStringList{"Olympics>selectProgram?programId=7"} << QStringList{"Olympics", "ProgramCard"};
        QTest::newRow("football screen refuses: olympics")
            << true << false << QStringList{"FootballCup>selectProgram?programId=7", "Olympics>selectProgram?programId=7"}
            << QStringList{"Olympics", "ProgramCard"};
    }

    void sportProgrammes()
    {
        QFETCH(bool, footballEnabled);
        QFETCH(bool, footballAccepts);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, active);
        services->football.enabled = footballEnabled;
        services->football.programs = {7};
        services->olympic.enabled = true;
        services->olympic.programs = {7};
        modules.value(QStringLiteral("FootballCup"))->acceptInstructions = footballAccepts;
        QVERIFY(controller()->requestAction(QStringLiteral("linkTo?programId=7")));
        QCOMPARE(this->opened(), opened);
        // The card over the screen that took the programme.
        const QStringList stack = controller()->moduleController()->activeStack();
        QCOMPARE(stack.mid(stack.size() - 2), active);
    }

    // A followed promotion link counts for the tracker only when it opened.
    void analyticLinks()
    {
        const QString analytic = QString::fromLatin1(
            QUrl::toPercentEncoding(QStringLiteral("promotionType=2&promotionId=3&contentType=1&contentId=512&location=banner")));
        QVERIFY(!controller()->requestAction(QStringLiteral("linkTo?movieId=404&analyticLink=") + analytic));
        QVERIFY(!services->tracker.stateMachine()->clickedLink().isValid());
        QVERIFY(controller()->requestAction(QStringLiteral("linkTo?movieId=512&analyticLink=") + analytic));
        const Sdp::Analytics::PromotionLink clicked = services->tracker.stateMachine()->clickedLink();
        QCOMPARE(clicked.sourceId(), 3);
        QCOMPARE(clicked.analyticLink(), QStringLiteral("promotionType=2&promotionId=3&contentType=1&contentId=512&location=banner"));
    }

    // The main window's "Education" opens the education serial genre; a
    // missing genre or one with an id under 1 opens nothing.
    void education_data()
    {
        QTest::addColumn<QString>("externalId");
        QTest::addColumn<int>("genreId");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("found") << "EDUCATION" << 9 << QStringList{"Serials>OpenGenre?vodGenreId=9"};
        QTest::newRow("id 0") << "EDUCATION" << 0 << QStringList();
        QTest::newRow("id -1") << "EDUCATION" << -1 << QStringList();
        QTest::newRow("no education genre") << "SPORT" << 9 << QStringList();
    }

    void education()
    {
        QFETCH(QString, externalId);
        QFETCH(int, genreId);
        QFETCH(QStringList, opened);
        OrvDataStorageItem genre(vod->serialGenreStorage());
        genre.insert("ContentBundleGenre_ID", genreId);
        genre.insert("ContentBundleGenre_externalId", externalId);
        vod->serialGenreStorage()->insert(genre);
        Q_EMIT controller()->moduleController()->actionRequestedByModule(QStringLiteral("MainWindow"),
                                                                         QStringLiteral("Education"));
        QCOMPARE(this->opened(), opened);
    }

    // The movies that play around a movie: the open folder when it holds
    // the movie, else the movie's folder filtered for the profile and
    // ordered by order number.
    void moviesFromFolder()
    {
        const auto row = [this](int id, int order, int level, bool episode, bool showAsVod) {
            OrvDataStorageItem movie(vod->movieStorage()->dataStorage());
            movie.insert("id", id);
            movie.insert("orderNumber", order);
            movie.insert("al_order", level);
            if (episode)
                movie.insertNoSqueeze("bundles", QList<int>{600});
            movie.insert("showAsVod", showAsVod);
            vod->movieStorage()->addMovie(movie);
            return movie;
        };
        const OrvDataStorageItem first = row(901, 3, 0, false, false);
        row(902, 1, 0, false, false);
        row(903, 2, 5, false, false);  // above the profile's level
        row(904, 0, 0, true, false);   // an episode
        row(905, 4, 0, true, true);    // an episode shown as a movie
        services->catalog.folders.clearAndBuildFoldersLinks(
            {Sdp::MovieFolder::Builder().id(1).childIds({901, 902, 903, 904, 905}).build()});
        const auto ids = [](const QList<OrvDataStorageItem> &movies) {
            QList<int> list;
            for (const OrvDataStorageItem &movie : movies)
                list << movie.valueAsInt("id");
            return list;
        };
        QCOMPARE(ids(d()->moviesFromFolderOf(first)), (QList<int>{902, 901, 905}));
        OrvDataStorageItem alone(vod->movieStorage()->dataStorage());
        alone.insert("id", 950);
        QVERIFY(d()->moviesFromFolderOf(alone).isEmpty());

        services->catalog.opened = true;
        services->catalog.openedIds = {950};
        services->catalog.openedMovies = {alone};
        QCOMPARE(ids(d()->moviesFromFolderOf(alone)), QList<int>{950});
        // An open folder without the movie: the movie's own folder.
        QCOMPARE(ids(d()->moviesFromFolderOf(first)), (QList<int>{902, 901, 905}));
    }

    // An unread popup banner of the opened screen follows a switch that the
    // menu asked for, never one that another screen asked for.
    void popupBannerAfterMenuSwitch_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("popup");
        const QStringList shown{"instructions?interfaceId=VodStart"};
        QTest::newRow("main window") << "MainWindow" << "Video" << shown;
        QTest::newRow("video menu") << "VideoMenu" << "openModule?name=Video" << shown;
        QTest::newRow("favourites") << "Favourite" << "openModule?name=Video" << QStringList();
        QTest::newRow("screen without popups") << "MainWindow" << "Favourite" << QStringList();
    }

    void popupBannerAfterMenuSwitch()
    {
        QFETCH(QString, sender);
        QFETCH(QString, action);
        QFETCH(QStringList, popup);
        OrvSDPPromoModule *promo = OrvSDPPromoModule::instance();
        QVERIFY(promo);
        promo->scheduleStorage()->clear();
        promo->promoItemStorage()->clear();
        OrvDataStorageItem schedule(promo->scheduleStorage());
        schedule.insert("id", 1);
        schedule.insert("interfaceId", QStringLiteral("VodStart"));
        schedule.insert("startDate", 1700000000u);
        schedule.insert("endDate", 2100000000u);
        OrvDataStorageItem listed(schedule.schemaForKey("promos"));
        listed.insert("id", 4);
        schedule.appendItemNoSqueeze("promos", listed);
        promo->scheduleStorage()->insert(schedule);
        OrvDataStorageItem banner(promo->promoItemStorage());
        banner.insert("id", 4);
        promo->promoItemStorage()->insert(banner);
        QVERIFY(promo->hasUnreadPopupBanner(QStringLiteral("VodStart")));

        Q_EMIT controller()->moduleController()->actionRequestedByModule(sender, action);
        QCOMPARE(modules.value(QStringLiteral("PopupBanner"))->instructions, popup);
        promo->scheduleStorage()->clear();
        promo->promoItemStorage()->clear();
    }

    // The tutorial banner is offered only when its screen asks for it and
    // the promotions hold a banner with a link.
    void tutorialWithoutBanner()
    {
        d()->activateTutorialModuleIfNeeded();
        QCOMPARE(services->tutorial.banners, 0);
        QVERIFY(!controller()->moduleController()->activeStack().contains(QStringLiteral("TutorialBanner")));
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    OrvApplication app(argc, argv, nullptr, false, true, new OrvZuFrameworkFactory);
    tst_ApplicationControllerLinks test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_applicationcontrollerlinks.moc"
