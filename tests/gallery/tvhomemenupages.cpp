// The home screen's band, in the "tv-home" group: the main window module
// over the program's home screen parts (status line, main menu window and
// shelves over the simulator's catalogue), with the simulator's two
// profiles and a menu and promo band whose pictures the simulator serves.
// One page per mode (the menu, the band, neither while the profile choice
// is open), and the home screen without a menu or promo model, its first
// shelf focused.

#include "tvscreens/widgets/orvzuuserprofilewindow.h"
#include "gallery.h"

#include "account/orvuserprofileengine.h"
#include "app/mainwindowparts.h"
#include "app/orvzumainwindowmodule.h"
#include "core/orvconfig.h"
#include "homebandfixture.h"
#include "platformdoubles.h"
#include "programhomescreenparts.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvimagestorage.h"
#include "tvscreens/widgets/orvzumainmenuwindow.h"
#include "widgets/homescreenparts.h"
#include "widgets/orvzumainwindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QWidget>

#include <memory>

namespace {

using Gallery::Screen;

class TvHomeProfileFactory : public TestSubsystemFactory
{
public:
    OrvSdpProfileSource *createProfiles(OrvSDP *client) override { return engine = new OrvUserProfileEngine(client); }
    OrvUserProfileEngine *engine = nullptr;
};

// The module's parts with the fixture's models (or none), and the
// program's home screen parts with its shelves over the catalogue.
class TvHomeParts : public Zu::MainWindowParts, public Zu::ProgramHomeScreenParts
{
public:
    explicit TvHomeParts(bool withModels) : m_withModels(withModels)
    {
        shelves = Gallery::homeShelves();
        setShelfSource(shelves.get());
    }
    Zu::MainWindowView *createView(QWidget *parent) override { return view = new OrvZuMainWindow(parent); }
    Zu::MainMenuModel *createMainMenuModel(QObject *parent) override
    {
        return m_withModels ? new HomeBand::MenuModel(parent) : nullptr;
    }
    Zu::PromoBandModel *createPromoModel(QObject *parent) override
    {
        return m_withModels ? new HomeBand::PromoModel(parent) : nullptr;
    }
    bool confirmCurrentProfilePin() override { return false; }

    std::unique_ptr<Zu::ProgramHomeShelves> shelves;
    QPointer<OrvZuMainWindow> view;

private:
    const bool m_withModels;
};

QHash<QString, QString> tvHomeProfile(const QString &id, const QString &name, bool current)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("isMaster"), current ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("isCurrent"), current ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("pin"), QString()},
            {QStringLiteral("maxAllow"), QStringLiteral("4")},
            {QStringLiteral("lastAccessLevelId"), QStringLiteral("4")}};
}

// Made first on the page, so that it goes first: the view before the
// module, the module before the client.
class TvHomeRig : public QObject
{
public:
    TvHomeRig(QWidget *page, bool withModels) : QObject(page), parts(withModels)
    {
        Gallery::inRussian(this);
        SdpSimulator *sim = Gallery::simulator();
        static const bool served = [sim] {
            HomeBand::servePictures(sim);
            return true;
        }();
        Q_UNUSED(served)
        sim->setAnswer(QStringLiteral("ServiceAccount/list_profiles"),
                       SdpSimulator::okAnswer({tvHomeProfile(QStringLiteral("5"), QStringLiteral("Основной"), true),
                                               tvHomeProfile(QStringLiteral("9"), QStringLiteral("Дети и мультфильмы"), false)}));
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
        Zu::HomeScreenParts::setInstance(&parts);
        module = std::make_unique<OrvZuMainWindowModule>(nullptr);
        module->initView(page);
        module->readConfig(OrvConfig::instance());
        module->activate();
        if (parts.view) {
            parts.view->setGeometry(page->rect());
            parts.view->show();
        }
    }
    ~TvHomeRig() override
    {
        OrvImageStorage::instance()->abortPendingRequests();
        delete parts.view.data();
        module.reset();
        Zu::HomeScreenParts::setInstance(nullptr);
        Zu::MainWindowParts::setInstance(nullptr);
        client.reset();
    }

    // A remote key as the home screen's module gets it.
    void press(int key)
    {
        if (!parts.view)
            return;
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(parts.view, &event);
    }

    PlatformTestStb stb;
    TvHomeProfileFactory factory;
    TvHomeParts parts;
    std::unique_ptr<OrvSDP> client;
    std::unique_ptr<OrvZuMainWindowModule> module;
};

// The pictures over loopback in the sizes the band asks for, once the page
// shows its state, as the box shows them a moment after the screen opens.
void tvHomeLoadPictures(QWidget *page)
{
    Gallery::afterStyles([page] { Gallery::loadListPictures(page); });
}

void tvHomeMenuPage(QWidget *page, const Screen &)
{
    auto *rig = new TvHomeRig(page, true);
    // The second entry, to show the strip slid along.
    Gallery::afterStyles([rig] {
        if (!rig->parts.view)
            return;
        Zu::MainMenuWindowView *band = rig->parts.view->menuAndPromoWidget();
        if (QAbstractItemModel *menu = band ? static_cast<OrvZuMainMenuWindow *>(band)->mainMenuView()->model() : nullptr)
            band->setCurrentIndexToMainMenu(menu->index(1, 0));
    });
    tvHomeLoadPictures(page);
}

void tvHomePromoPage(QWidget *page, const Screen &)
{
    auto *rig = new TvHomeRig(page, true);
    Gallery::afterStyles([rig] { rig->press(Qt::Key_Down); });
    tvHomeLoadPictures(page);
}

void tvHomeProfilesPage(QWidget *page, const Screen &)
{
    auto *rig = new TvHomeRig(page, true);
    Gallery::afterStyles([rig] { rig->press(Qt::Key_Up); });
    tvHomeLoadPictures(page);
}

void tvHomeEmptyPage(QWidget *page, const Screen &)
{
    new TvHomeRig(page, false);
    tvHomeLoadPictures(page);
}

Gallery::GroupPages tvHomeMenuPages()
{
    return {{QStringLiteral("tv-home-band-menu"), tvHomeMenuPage},
            {QStringLiteral("tv-home-band-promo"), tvHomePromoPage},
            {QStringLiteral("tv-home-band-profiles"), tvHomeProfilesPage},
            {QStringLiteral("tv-home-band-empty"), tvHomeEmptyPage}};
}

} // namespace

const bool tvHomeMenuPagesRegistered = Gallery::registerPageGroup("tv-home", tvHomeMenuPages);
