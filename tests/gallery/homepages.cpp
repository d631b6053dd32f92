// The home screen as the program shows it today: the main window module
// over the real home screen view, with the simulator's account (one
// profile, no PIN), the program's parts (no menu or promo models yet), the
// weather in the module's format and the key hints of the menu state. A
// second page opens the profile window over an account of three profiles;
// a third shows two sample VOD shelves drawn with the movie cover layout.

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

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTranslator>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QWidget>

#include <memory>

namespace {

using Gallery::Screen;

class GalleryHomeParts : public Zu::MainWindowParts
{
public:
    Zu::MainWindowView *createView(QWidget *parent) override { return view = new OrvZuMainWindow(parent); }
    Zu::MainMenuModel *createMainMenuModel(QObject *) override { return nullptr; }
    Zu::PromoBandModel *createPromoModel(QObject *) override { return nullptr; }
    bool confirmCurrentProfilePin() override { return false; }
    QPointer<OrvZuMainWindow> view;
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
            {QStringLiteral("maxAllow"), QStringLiteral("4")}};
}

// Everything the page's module needs, made first on the page so that it
// goes first too: the view before the module, the module before the client.
class HomeRig : public QObject
{
public:
    HomeRig(QWidget *page, const QList<QHash<QString, QString>> &profiles) : QObject(page)
    {
        Gallery::inRussian(this);
        SdpSimulator *sim = Gallery::simulator();
        sim->setAnswer(QStringLiteral("ServiceAccount/list_profiles"), SdpSimulator::okAnswer(profiles));
        client = std::make_unique<OrvSDP>(&factory);
        connectToSimulator(client.get(), *sim);
        client->setSyncRequestTimeout(10000);
        if (factory.engine)
            factory.engine->load();
        Zu::MainWindowParts::setInstance(&parts);
        module = std::make_unique<OrvZuMainWindowModule>(nullptr);
    }
    ~HomeRig() override
    {
        delete parts.view.data();
        module.reset();
        Zu::MainWindowParts::setInstance(nullptr);
        client.reset();
    }

    PlatformTestStb stb;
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
    HomeRig *rig = homeOn(page, {galleryProfile(QStringLiteral("5"), QStringLiteral("Основной"), true, true)});
    // The hints the program shows on a key the screen does not use.
    rig->hints = std::make_unique<Zu::KeyHintToolTip>(page, nullptr);
    Zu::KeyHintToolTip *hints = rig->hints.get();
    OrvZuMainWindowModule *module = rig->module.get();
    Gallery::afterStyles([hints, module] { hints->show(module->tooltip(), false); });
    if (rig->parts.view)
        rig->parts.view->setFocus();
}

void homeProfileWindowPage(QWidget *page, const Screen &)
{
    HomeRig *rig = homeOn(page, {galleryProfile(QStringLiteral("5"), QStringLiteral("Основной"), true, true),
                                 galleryProfile(QStringLiteral("9"), QStringLiteral("Дети"), false, false),
                                 galleryProfile(QStringLiteral("12"), QStringLiteral("Grandparents' evening films"),
                                                false, false)});
    OrvZuMainWindow *view = rig->parts.view;
    if (!view)
        return;
    Gallery::afterStyles([view] {
        view->setCurrentProfileIndex(view->profileList()->model()->index(1, 0));
        view->setUserProfileWindowVisible(true);
    });
}

// Two shelves of covers over the program's movie cover layout.
class GalleryShelfParts : public QObject, public Zu::HomeScreenParts, public Zu::HomeShelfSource
{
public:
    explicit GalleryShelfParts(QObject *parent) : QObject(parent)
    {
        const QStringList titles = Gallery::sampleTitles();
        for (int shelf = 0; shelf < 2; ++shelf) {
            auto *model = new QStandardItemModel(this);
            for (int i = 0; i < 9; ++i) {
                auto *item = new QStandardItem(titles.value((i + 3 * shelf) % qMax(1, int(titles.size()))));
                item->setData(QStringLiteral(":/style/pix/placeholder.png"), 1);
                item->setData(true, 51);
                item->setData(i % 4 == 1 ? QStringLiteral("16+") : QStringLiteral("6+"), 50);
                if (shelf == 1)
                    item->setData(i + 1, 75);
                model->appendRow(item);
            }
            models << model;
        }
        setInstance(this);
    }
    ~GalleryShelfParts() override { setInstance(nullptr); }

    Zu::MainMenuWindowView *createMenuAndPromoWidget(QWidget *) override { return nullptr; }
    QWidget *createStatusLine(QWidget *) override { return nullptr; }
    Zu::HomeShelfSource *shelfSource() override { return this; }
    OrvRender *createShelfItemRender(QObject *parent) override
    {
        return Renders::createRender(parent, initMovieCoverRender, QStringLiteral("MovieCoverRender"));
    }
    int shelfCount() const override { return int(models.size()); }
    QString shelfTitle(int shelf) const override
    {
        return shelf == 0 ? QStringLiteral("Новинки недели") : QStringLiteral("Топ-10 фильмов месяца");
    }
    QAbstractItemModel *shelfModel(int shelf) const override { return models.value(shelf); }

    QList<QStandardItemModel *> models;
};

void homeShelvesPage(QWidget *page, const Screen &)
{
    // Installed before the view is made: the view reads the parts then.
    auto *shelves = new GalleryShelfParts(page);
    HomeRig *rig = homeOn(page, {galleryProfile(QStringLiteral("5"), QStringLiteral("Основной"), true, true)});
    // Last among the page's children: the view goes before the shelves' models.
    shelves->setParent(nullptr);
    shelves->setParent(page);
    OrvZuMainWindow *view = rig->parts.view;
    if (!view)
        return;
    Gallery::afterStyles([view] { view->setCurrentVodShelf(0); });
}

} // namespace

ORV_GALLERY_PAGE("home", homePage);
ORV_GALLERY_PAGE("home-shelves", homeShelvesPage);
ORV_GALLERY_PAGE("home-profile-window", homeProfileWindowPage);
