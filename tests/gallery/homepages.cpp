// The home screen as the program shows it: the main window module over the
// real home screen view with the program's main menu, promo band and
// shelves over the simulator's catalogue, the weather in the module's format
// and the key hints of the menu state. A second page has the focus on the
// shelves; a third opens the program's profile window over the page's
// own profiles.

#include "gallery.h"

#include "account/orvuserprofileengine.h"
#include "app/mainwindowparts.h"
#include "app/orvzumainwindowmodule.h"
#include "catalogue/movielayouts.h"
#include "core/orvconfig.h"
#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "widgets/homescreenparts.h"
#include "widgets/homeshelfsource.h"
#include "widgets/keyhinttooltip.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/renders.h"
#include "widgets/orvzumainwindow.h"
#include "app/core/promomixeraccess.h"
#include "models/orvzuuimainmenumodel.h"
#include "programhomescreenparts.h"
#include "programmainwindowparts.h"
#include "vod/orvmovierecommendationsmixer.h"
#include "vod/orvsdpvodmodule.h"
#include "vodscreens/vodcatalog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTranslator>
#include <QtGui/QKeyEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <memory>

namespace {

using Gallery::Screen;

// The program's parts; the view is kept for the page.
class GalleryHomeParts : public Zu::ProgramMainWindowParts
{
public:
    Zu::MainWindowView *createView(QWidget *parent) override { return view = new OrvZuMainWindow(parent); }
    bool confirmCurrentProfilePin() override { return false; }
    QPointer<OrvZuMainWindow> view;
};

// The program's home screen parts with its shelves over the simulator's
// catalogue, whose mixer the promo band takes too; installed while the page
// is made.
class GalleryHomeScreen : public QObject
{
public:
    explicit GalleryHomeScreen(QObject *parent) : QObject(parent)
    {
        Orv::MovieRecommendationsMixer *mixer = nullptr;
        shelves = Gallery::homeShelves(&mixer);
        parts.setShelfSource(shelves.get());
        Zu::HomeScreenParts::setInstance(&parts);
        Zu::PromoMixerAccess::setInstance(mixer);
    }
    ~GalleryHomeScreen() override
    {
        Zu::PromoMixerAccess::setInstance(nullptr);
        Zu::HomeScreenParts::setInstance(nullptr);
    }

    Zu::ProgramHomeScreenParts parts;
    std::unique_ptr<Zu::ProgramHomeShelves> shelves;
};

class GalleryProfileFactory : public TestSubsystemFactory
{
public:
    OrvSdpProfileSource *createProfiles(OrvSDP *client) override { return engine = new OrvUserProfileEngine(client); }
    OrvUserProfileEngine *engine = nullptr;
};

QHash<QString, QString> galleryProfile(const QString &id, const QString &name, bool master, bool current)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("isMaster"), master ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("isCurrent"), current ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("pin"), QString()},
            {QStringLiteral("maxAllow"), QStringLiteral("4")},
            {QStringLiteral("lastAccessLevelId"), QStringLiteral("4")}};
}

// A family's account: the header names the current profile, and Up opens
// the choice, as the key hints say.
QList<QHash<QString, QString>> familyProfiles()
{
    return {galleryProfile(QStringLiteral("5"), QStringLiteral("Основной"), true, true),
            galleryProfile(QStringLiteral("9"), QStringLiteral("Дети"), false, false)};
}

// Everything the page's module needs, made first on the page so that it
// goes first too: the view before the module, the module before the client.
class HomeRig : public QObject
{
public:
    HomeRig(QWidget *page, const QList<QHash<QString, QString>> &profiles) : QObject(page)
    {
        Gallery::inRussian(this);
        screen = new GalleryHomeScreen(this);
        SdpSimulator *sim = Gallery::simulator();
        sim->setAnswer(QStringLiteral("ServiceAccount/list_profiles"), SdpSimulator::okAnswer(profiles));
        client = std::make_unique<OrvSDP>(&factory);
        connectToSimulator(client.get(), *sim);
        client->setSyncRequestTimeout(10000);
        if (factory.engine)
            factory.engine->load();
        // The screens read the program's client: the page's, whichever
        // page made one before.
        Gallery::programClient(this, client.get());
        Gallery::programClientOnSimulator(this);
        Zu::MainWindowParts::setInstance(&parts);
        module = std::make_unique<OrvZuMainWindowModule>(nullptr);
    }
    ~HomeRig() override
    {
        delete parts.view.data();
        module.reset();
        delete screen;
        Zu::MainWindowParts::setInstance(nullptr);
        client.reset();
    }

    PlatformTestStb stb;
    GalleryHomeScreen *screen = nullptr;
    GalleryProfileFactory factory;
    GalleryHomeParts parts;
    std::unique_ptr<OrvSDP> client;
    std::unique_ptr<OrvZuMainWindowModule> module;
    std::unique_ptr<Zu::KeyHintToolTip> hints;
};

HomeRig *homeOn(QWidget *page, const QList<QHash<QString, QString>> &profiles)
{
    auto *rig = new HomeRig(page, profiles);
    rig->module->initView(page);
    rig->module->readConfig(OrvConfig::instance());
    rig->module->activate();
    if (OrvZuMainWindow *view = rig->parts.view) {
        view->setGeometry(page->rect());
        view->setWeatherString(QStringLiteral("%1 °C").arg(-3));
        // As the module controller shows an activated module's view.
        view->show();
    }
    return rig;
}

void homePage(QWidget *page, const Screen &)
{
    HomeRig *rig = homeOn(page, familyProfiles());
    // The hints the program shows on a key the screen does not use.
    rig->hints = std::make_unique<Zu::KeyHintToolTip>(page, nullptr);
    Zu::KeyHintToolTip *hints = rig->hints.get();
    OrvZuMainWindowModule *module = rig->module.get();
    Gallery::afterStyles([hints, module] { hints->show(module->tooltip(), false); });
    if (rig->parts.view)
        rig->parts.view->setFocus();
    // The pictures in the styled sizes, once the lists have them; the
    // storage keeps a short queue, so a second pass asks again for those
    // the first left out.
    Gallery::afterStyles([page] {
        Gallery::loadListPictures(page);
        Gallery::loadListPictures(page);
    });
}

void homeProfileWindowPage(QWidget *page, const Screen &)
{
    HomeRig *rig = homeOn(page, {galleryProfile(QStringLiteral("5"), QStringLiteral("Основной"), true, true),
                                 galleryProfile(QStringLiteral("9"), QStringLiteral("Дети"), false, false),
                                 galleryProfile(QStringLiteral("12"), QStringLiteral("Вечернее кино для бабушки и дедушки"),
                                                false, false)});
    OrvZuMainWindow *view = rig->parts.view;
    if (!view)
        return;
    // Up on the menu, as the remote opens the choice: the module shows it
    // with the focus on the current profile.
    Gallery::afterStyles([view] {
        QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &up);
    });
}

void homeShelvesPage(QWidget *page, const Screen &)
{
    HomeRig *rig = homeOn(page, familyProfiles());
    OrvZuMainWindow *view = rig->parts.view;
    if (!view)
        return;
    // The pictures in the styled sizes, once the lists have them; then
    // Down twice, as the remote goes from the menu past the band to the
    // first shelf.
    Gallery::afterStyles([page, view] {
        Gallery::loadListPictures(page);
        for (int i = 0; i < 2; ++i) {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(view, &down);
            // Each state's entry runs from the event loop.
            QCoreApplication::processEvents();
        }
        // The focused shelf asks for its pictures again.
        Gallery::loadListPictures(page);
    });
}

} // namespace

ORV_GALLERY_PAGE("home", homePage);
ORV_GALLERY_PAGE("home-shelves", homeShelvesPage);
ORV_GALLERY_PAGE("home-profile-window", homeProfileWindowPage);

namespace {

// The films in one order in every run: the catalogue's storage keeps them
// in none.
QList<OrvDataStorageItem> inIdOrder(QList<OrvDataStorageItem> movies)
{
    std::stable_sort(movies.begin(), movies.end(), [](const OrvDataStorageItem &a, const OrvDataStorageItem &b) {
        return a.valueAsInt("id", 0) < b.valueAsInt("id", 0);
    });
    return movies;
}

} // namespace

std::unique_ptr<Zu::ProgramHomeShelves> Gallery::homeShelves(Orv::MovieRecommendationsMixer **mixer)
{
    Zu::Vod::VodCatalog *catalog = vodCatalogue();
    OrvSDPVodModule *module = catalog ? catalog->vodModule() : nullptr;
    // The shelves' own mixer over the catalogue's films: the catalogue's
    // mixer outlives the page, turned by the pages before it and by
    // recommendations arriving at any time. This one hears no module, so
    // nothing turns it while the page is drawn but the page itself.
    auto *recommendations = module ? new Orv::MovieRecommendationsMixer(nullptr) : nullptr;
    if (recommendations) {
        recommendations->setShuffleEnabled(false);
        recommendations->setPromotedPageSize(6);
        recommendations->setRecommendedPageSize(3);
        // The program's own period (promoRotationTimeOut's default).
        recommendations->setPeriodicRotationInterval(40000);
        recommendations->setPromoted(inIdOrder(module->promotedMovies()));
        recommendations->setRecommendedForUser(inIdOrder(module->userRecommendedMovies()));
    }
    if (mixer)
        *mixer = recommendations;
    auto shelves = std::make_unique<Zu::ProgramHomeShelves>(recommendations, catalog ? catalog->topMovieSorter() : nullptr);
    if (recommendations)
        recommendations->setParent(shelves.get());
    return shelves;
}
