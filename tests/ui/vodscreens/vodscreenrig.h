#ifndef VODSCREENRIG_H
#define VODSCREENRIG_H

// The VOD catalogue screens as the program builds them: the VOD module and
// its catalogue over the simulator's generated catalogue (every movie with a
// generated poster served by the simulator), published through the
// application services, and the main window whose controller builds
// "Video", "Adult" and "VideoMenu" from the program's module table. The
// program's promotions module runs on the same simulator (answers of its
// own services are the test's to install). Keys go through the window
// system.

#include "vodmodulerig.h"
#include "windowkeys.h"

#include "app/applicationcontroller.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "app/moduletable.h"
#include "app/orvzuuibase.h"
#include "catalogue/menulayouts.h"
#include "toolkit/orvitemrender.h"
#include "commerce/orvsdppromomodule.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvvodmodelsourceadapter.h"
#include "vodscreens/moviemodule.h"
#include "vodscreens/orvzumoviemenumodule.h"
#include "vodscreens/vodcatalog.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <functional>
#include <memory>

class VodScreenServices : public Zu::ApplicationServices
{
public:
    OrvSDPVodModule *module = nullptr;
    Zu::Vod::VodCatalog *catalog = nullptr;
    VodScreenServices() { setInstance(this); }
    ~VodScreenServices() override { setInstance(nullptr); }
    OrvSDPVodModule *vodModule() const override { return module; }
    Zu::VodCatalogAccess *vodCatalog() const override { return catalog; }
    OrvRender *createMenuRender(QObject *parent) override { return ::createMenuRender(parent); }
};

class VodScreenRig
{
public:
    VodModuleRig vod;
    // The lists' source of the module, published as the program does: the
    // lists take their picture prefixes from it.
    std::unique_ptr<OrvVodModelSourceAdapter> source;
    std::unique_ptr<Zu::Vod::VodCatalog> catalog;
    std::unique_ptr<OrvSDPPromoModule> promos;
    VodScreenServices services;
    // Made after the client, which the context's users take as the
    // program's.
    std::unique_ptr<Zu::ApplicationContext> context;
    std::unique_ptr<OrvZuUIBase> window;

    // A small poster naming the movie, as PNG.
    static QByteArray poster(int movieId)
    {
        QImage image(180, 260, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((movieId * 37) % 360, 140, 150));
        QPainter painter(&image);
        painter.setPen(Qt::white);
        painter.drawText(image.rect(), Qt::AlignCenter, QString::number(movieId));
        painter.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return png;
    }

    // Generates and loads the catalogue; edit changes the generated data
    // before the load. False when the simulator or the load failed.
    bool start(const SdpVodRoutes::Shape &shape = SdpVodRoutes::Shape(),
               const std::function<void(SdpVodRoutes &)> &edit = {})
    {
        if (!vod.start(shape, false))
            return false;
        for (auto it = vod.routes.movies.begin(); it != vod.routes.movies.end(); ++it) {
            const QByteArray file = "m" + QByteArray::number(it.key()) + ".png";
            it->fields["logo"] = file;
            vod.sim.setStaticFile(QStringLiteral("/posters/") + QString::fromLatin1(file), poster(it.key()));
        }
        OrvSdpMovieHelper::setDefaultImagePath(vod.sim.rootUrl().toString() + QStringLiteral("posters/"));
        if (edit)
            edit(vod.routes);
        source = std::make_unique<OrvVodModelSourceAdapter>(vod.module.get());
        OrvVodModelSource::setInstance(source.get());
        promos = std::make_unique<OrvSDPPromoModule>(vod.client.get());
        catalog = std::make_unique<Zu::Vod::VodCatalog>(vod.client.get(), vod.module.get());
        vod.module->setCallback(catalog.get());
        services.module = vod.module.get();
        services.catalog = catalog.get();
        context = std::make_unique<Zu::ApplicationContext>();
        setGlobalApplicationContext(context.get());
        vod.module->setEnabled(true);
        return vod.load();
    }

    // Builds the named rows of the program's module table on a shown
    // 1280x720 main window.
    bool buildScreens(const QStringList &names = {QStringLiteral("Video"), QStringLiteral("Adult"),
                                                  QStringLiteral("VideoMenu")})
    {
        window = std::make_unique<OrvZuUIBase>();
        window->resize(1280, 720);
        Zu::ModuleTable table = Zu::programModuleTable();
        table.erase(std::remove_if(table.begin(), table.end(),
                                   [&names](const Zu::ModuleTableRow &row) { return !names.contains(row.name); }),
                    table.end());
        Zu::ApplicationControllerPrivate *controller = Zu::ApplicationControllerPrivate::get(window->controller());
        controller->fillModules(table);
        // The shell's keys act once it runs.
        controller->appState = Zu::ApplicationController::Running;
        window->show();
        QApplication::setActiveWindow(window.get());
        return QTest::qWaitForWindowActive(window.get());
    }

    // Installs the rig's program-wide objects again once another rig of the
    // same process took their places (pages of several rigs drawn in turns),
    // and stops the clock again at the catalogue's day: another rig may have
    // let it run.
    void makeCurrent()
    {
        orv_freezeTime(VodModuleRig::now());
        Zu::ApplicationServices::setInstance(&services);
        OrvVodModelSource::setInstance(source.get());
        // The screens reach the VOD module through the context: without it
        // a movie has no genre of its own to open in.
        if (context)
            setGlobalApplicationContext(context.get());
    }

    OrvApplicationModuleController *modules() const { return window->controller()->moduleController(); }
    Zu::MovieModule *movies(const QString &name = QStringLiteral("Video")) const
    {
        return qobject_cast<Zu::MovieModule *>(modules()->module(name));
    }
    OrvZuMovieMenuModule *menu() const
    {
        return qobject_cast<OrvZuMovieMenuModule *>(modules()->module(QStringLiteral("VideoMenu")));
    }
    void press(int key) { WindowKeys::press(window.get(), key); }

    ~VodScreenRig()
    {
        // The screens read the catalogue until they go.
        window.reset();
        setGlobalApplicationContext(nullptr);
        context.reset();
        if (vod.module)
            vod.module->setCallback(&vod.callback);
        catalog.reset();
        promos.reset();
        OrvVodModelSource::setInstance(nullptr);
        source.reset();
    }
};

#endif // VODSCREENRIG_H
