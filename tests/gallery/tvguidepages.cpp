// Pages of the programme guide, in the "tv-guide" group, drawn from the
// screens' own modules over the real broadcast-TV module loaded from a
// simulator of its own with the demo operator's line-up: a week of guide
// for the first channel, the clock on a Friday evening. The guide in each of its four
// states (the channels also in Russian), the programme card and the
// quality test screen over a playing picture.

#include "gallery.h"

#include "account/orvuserprofileengine.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "core/orvtime.h"
#include "demomedia.h"
#include "demooperator.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "operations/notificationcontroller.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "playback/orvplayermanager.h"
#include "playback/orvzuplayerfacade.h"
#include "playback/zutvqualitycontroller.h"
#include "sdpsimulator.h"
#include "servicedoubles.h"
#include "tvguideplatform.h"
#include "tvscreens/epgmodule.h"
#include "tvscreens/orvzuprogramcardmodule.h"
#include "tvscreens/orvzutvqualitymodule.h"
#include "tvscreens/widgets/zuepgscrollablewidget.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <climits>
#include <utility>

namespace {

using Gallery::Screen;

const QDateTime TvGuideNow(QDate(2024, 3, 1), QTime(20, 30));

TvGuidePlatform *tvGuideLoaded = nullptr;

void tvGuideRelease()
{
    delete std::exchange(tvGuideLoaded, nullptr);
}

// Made once per process on first use; gone with the application. The
// page has the line-up's clock and models' source while it lives; pages
// after it have the clock they had before.
TvGuidePlatform *tvGuidePlatform(QWidget *page)
{
    const QDateTime before = orv_isTimeFrozen() ? orv_currentDateTime() : QDateTime();
    orv_freezeTime(TvGuideNow);
    QObject::connect(page, &QObject::destroyed, [before] {
        if (before.isValid())
            orv_freezeTime(before);
        else
            orv_unfreezeTime();
    });
    if (tvGuideLoaded) {
        OrvBtvModelSource::setInstance(tvGuideLoaded->source.get());
        return tvGuideLoaded;
    }
    tvGuideLoaded = new TvGuidePlatform;
    // The program's client has the typed layer the descriptions come from.
    tvGuideLoaded->live.factory.typedLayer = &Sdp::ClientTypedLayer::create;
    qAddPostRoutine(tvGuideRelease);
    const bool started = tvGuideLoaded->start(200, 24, [](LiveTvPlatform &live) {
        // The demo operator's line-up and guide, in its language, at the pages' clock.
        static DemoOperator demo(DemoOperator::Size(), TvGuideNow);
        demo.install(&live.sim);
        DemoMedia::install(&live.sim);
        // Its days are not all equally full: the wait for the following
        // days asks for fewer programmes a day than any of its channels has.
        live.routes.programmesPerDay = 8;
    });
    if (!started || !tvGuideLoaded->loadFollowingDays(1, 6))
        qWarning("tv-guide: the line-up did not load");
    return tvGuideLoaded;
}

// The guide on the page, activated once styled and moved by its controller
// as keys would move it.
Zu::EpgModule *tvGuideModule(QWidget *page, const QList<int> &keys)
{
    TvGuidePlatform *platform = tvGuidePlatform(page);
    auto *module = new Zu::EpgModule(platform->tv.get(), page);
    module->initView(page);
    QWidget *view = module->view();
    view->setGeometry(page->rect());
    view->show();
    Gallery::afterStyles([module, view, page, keys] {
        view->setGeometry(page->rect());
        module->activate();
        for (int key : keys)
            module->processControllerKey(key);
        // The channels' logos, as the box shows them a moment later.
        Gallery::loadListPictures(page);
        // The panel asks for the picture of the programme when it is
        // drawn; it shows it a moment later too.
        page->grab();
        Gallery::loadListPictures(page);
        // The programme's details ask the operator for its description as
        // they open; it shows a moment later, as on the box.
        if (auto *details = page->findChild<ZuEpgScrollableWidget *>()) {
            if (details->isVisible())
                (void)QTest::qWaitFor([details] { return !details->programDescription().isEmpty(); }, 5000);
        }
    });
    return module;
}

void tvGuideCategoriesPage(QWidget *page, const Screen &)
{
    tvGuideModule(page, {});
}

void tvGuideChannelsPage(QWidget *page, const Screen &)
{
    tvGuideModule(page, {Qt::Key_Right});
}

void tvGuideChannelsRussianPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    tvGuideModule(page, {Qt::Key_Right});
}

void tvGuideProgrammesPage(QWidget *page, const Screen &)
{
    tvGuideModule(page, {Qt::Key_Right, Qt::Key_Right});
}

void tvGuideDetailsPage(QWidget *page, const Screen &)
{
    tvGuideModule(page, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
}

void tvGuideProgrammeCardPage(QWidget *page, const Screen &)
{
    TvGuidePlatform *platform = tvGuidePlatform(page);
    auto *card = new OrvZuProgramCardModule(page);
    card->initView(page);
    // The programme on air at the pages' clock, read from the guide itself:
    // the module's own idea of the current one may date from another page's.
    OrvDataStorageItem programme = platform->tv->currentProgramForChannel(OrvId(2));
    const QList<OrvDataStorageItem> guide = platform->tv->epgForChannel(QStringLiteral("2"));
    for (const OrvDataStorageItem &item : guide) {
        if (platform->tv->beginTimeForProgram(item) <= TvGuideNow && TvGuideNow < platform->tv->endTimeForProgram(item)) {
            programme = item;
            break;
        }
    }
    Gallery::afterStyles([card, page, programme] {
        card->activate();
        card->openProgram(programme, QStringLiteral("Olympics"));
        // The card asks the operator for the description as it opens; it
        // shows a moment later, as on the box.
        if (auto *details = page->findChild<ZuEpgScrollableWidget *>())
            (void)QTest::qWaitFor([details] { return !details->programDescription().isEmpty(); }, 5000);
    });
}

// The line test as the viewer meets it: the program's quality controller
// over a player and the player's access check on the line-up, asked to
// test the first channel; the channel plays behind the screen and the
// presenter shows the test's notice.
class QualityTestRig : public QObject
{
public:
    class Services : public Zu::ApplicationServices
    {
    public:
        OrvZuPlayerFacade *facade = nullptr;
        OrvPlayerManager *manager = nullptr;
        OrvZuPlayerFacade *playerFacade() const override { return facade; }
        OrvPlayerManager *playerManager() const override { return manager; }
    };

    explicit QualityTestRig(QWidget *page) : QObject(page), facade(&manager, &context), controller(&context, nullptr, &manager)
    {
        Gallery::inRussian(this);
        // Pages after this one find the program's instances as they were.
        savedServices = Zu::ApplicationServices::instance();
        savedContext = appContext();
        savedNotices = OrvNotificationEngine::instance();
        services.facade = &facade;
        services.manager = &manager;
        Zu::ApplicationServices::setInstance(&services);
        setGlobalApplicationContext(&context);
        notices = new OrvNotificationEngine(this);
        OrvNotificationEngine::setInstance(notices);
        notices->enableNotifications();
        presenter = new Zu::NotificationController(this);
        presenter->init(page);
        module = new OrvZuTvQualityModule(&controller, this);
        module->initView(page);
        module->view()->setGeometry(page->rect());
        module->view()->show();
        // The moment the test starts: its first measurement is a minute away.
        controller.setTestingDuration(60000);
        controller.configureMonitor(60000, 30000, 10, 3);
        // The viewer may watch: the program's client, whichever page made
        // it, has an active account and a profile that plays, for the
        // page's life.
        program = OrvSDP::instance();
        // A real profile engine reads the simulator's profiles, once: a
        // profile other pages loaded stays theirs.
        auto *engine = qobject_cast<OrvUserProfileEngine *>(program->profiles());
        if (engine && !engine->isReady()) {
            Gallery::simulator()->loadSampleProfiles();
            if (Gallery::authorizedProgramClient())
                engine->load();
        }
        savedAccount = program->account();
        program->account().state = OrvSDPAccount::Active;
        profiles = dynamic_cast<TestProfiles *>(program->profiles());
        if (profiles) {
            savedProfile = profiles->profile;
            savedFeatures = profiles->features;
            savedLevel = profiles->effectiveLevel;
            profiles->profile = &viewer;
            profiles->effectiveLevel = INT_MAX;
            profiles->features.insert(OrvSdpUserProfile::Playback);
        }
    }
    ~QualityTestRig() override
    {
        controller.abortTestingIfInProgress();
        if (profiles) {
            profiles->profile = savedProfile;
            profiles->features = savedFeatures;
            profiles->effectiveLevel = savedLevel;
        }
        program->account() = savedAccount;
        delete module->view();
        OrvNotificationEngine::setInstance(savedNotices);
        setGlobalApplicationContext(savedContext);
        Zu::ApplicationServices::setInstance(savedServices);
    }

    Zu::ApplicationServices *savedServices = nullptr;
    Zu::ApplicationContext *savedContext = nullptr;
    OrvNotificationEngine *savedNotices = nullptr;
    Services services;
    OrvPlayerManager manager;
    Zu::ApplicationContext context;
    OrvZuPlayerFacade facade;
    ZuTvQualityController controller;
    OrvNotificationEngine *notices = nullptr;
    Zu::NotificationController *presenter = nullptr;
    OrvZuTvQualityModule *module = nullptr;
    OrvSDP *program = nullptr;
    OrvSDPAccount savedAccount;
    TestUserProfile viewer;
    TestProfiles *profiles = nullptr;
    OrvSdpUserProfile *savedProfile = nullptr;
    QSet<int> savedFeatures;
    int savedLevel = 0;
};

void tvGuideQualityTestPage(QWidget *page, const Screen &)
{
    tvGuidePlatform(page);
    Gallery::createVideoStill(page)->setGeometry(page->rect());
    auto *rig = new QualityTestRig(page);
    Gallery::afterStyles([rig] {
        rig->module->activate();
        rig->controller.startTesting(1);
        rig->notices->tick();
    });
}

Gallery::GroupPages tvGuidePages()
{
    return {
        {QStringLiteral("tv-guide-categories"), tvGuideCategoriesPage},
        {QStringLiteral("tv-guide-channels"), tvGuideChannelsPage},
        {QStringLiteral("tv-guide-channels-ru"), tvGuideChannelsRussianPage},
        {QStringLiteral("tv-guide-programmes"), tvGuideProgrammesPage},
        {QStringLiteral("tv-guide-details"), tvGuideDetailsPage},
        {QStringLiteral("tv-guide-programme-card"), tvGuideProgrammeCardPage},
        {QStringLiteral("tv-guide-quality-test"), tvGuideQualityTestPage},
    };
}

const bool tvGuidePagesRegistered = Gallery::registerPageGroup("tv-guide", tvGuidePages);

} // namespace
