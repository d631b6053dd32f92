// Pages of the system screens, in the "system" group: the device group
// with its promotion, a device's settings, the activation entry, the
// diagnostics of a playing channel and the devices menu. The group comes
// from the platform simulator.

#include "gallery.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/datamodules.h"
#include "catalogue/menulayouts.h"
#include "core/orvconfig.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "models/mydevicesmodel.h"
#include "models/orvstandarditemmodel.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvmydevicesgroup.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "settings/system/devicesmenumodule.h"
#include "settings/system/diagnosticsmodule.h"
#include "settings/system/multiscreenmodule.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "widgets/orvzumenuwindow.h"
#include "widgets/windows/multiscreenlistwidget.h"
#include "widgets/windows/multiscreenview.h"

#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "testplayerbase.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <memory>

namespace {

using Gallery::Screen;

const QString s_galleryUid = QStringLiteral("00:1A:2B:3C:4D:5E");

// Hints every screen gets from the shell.
void systemPagesOpen(OrvApplicationModule *module, QWidget *page)
{
    module->addToolTipItem(Orv::Key_Back, QStringLiteral("TOOLTIP_BACK"));
    module->addToolTipItem(Qt::Key_Return, QStringLiteral("TOOLTIP_OK"));
    module->view()->show();
    module->activate();
    Q_UNUSED(page);
}

class GalleryShell : public Zu::ApplicationControllerInterface
{
public:
    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return modules; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    Zu::DataModules *modules = nullptr;
};

// The group screen over a client of the gallery's simulator, with five
// devices of every kind, long and short, Cyrillic and Latin names.
class GroupPagesRig : public QObject
{
public:
    explicit GroupPagesRig(QWidget *page) : QObject(page)
    {
        Gallery::inRussian(this);
        notices = new OrvNotificationEngine(this);
        OrvNotificationEngine::setInstance(notices);
        SdpSimulator *sim = Gallery::simulator();
        const QList<QStringList> devices = {
            {"21", s_galleryUid, "OTTSTB", "Гостиная"},
            {"22", "ipad-7f3a", "IPAD", "iPad Маши"},
            {"23", "stb-11c0", "STB", "Кухня"},
            {"24", "tv-55ue", "SMARTTV", "Samsung Smart TV UE55 в спальне на втором этаже"},
            {"25", "tab-0042", "ANDROID", "Galaxy Tab"},
        };
        QList<QHash<QString, QString>> rows;
        for (const QStringList &device : devices)
            rows << QHash<QString, QString>{{QStringLiteral("ID"), device.at(0)},
                                            {QStringLiteral("UID"), device.at(1)},
                                            {QStringLiteral("deviceType"), device.at(2)},
                                            {QStringLiteral("terminalName"), device.at(3)}};
        sim->setAnswer(QStringLiteral("ott/list_group_devices"), SdpSimulator::okAnswer(rows));
        previousUid = OrvSDPAPI::myDeviceUID();
        factory.typedLayer = &Sdp::ClientTypedLayer::create;
        client = std::make_unique<OrvSDP>(&factory);
        connectToSimulator(client.get(), *sim);
        // After the client, which takes the box's address from whatever
        // device a page before left: the group knows this box by it.
        OrvSDPAPI::setMyDeviceUID(s_galleryUid);
        // The devices' pictures come from the simulator, as the program's
        // static files come from its platform.
        Gallery::programClientOnSimulator(this);
        // The screen reads the program's client: the gallery's may be another.
        program = context.sdp();
        saved = program->account();
        program->account().activationNumber = QStringLiteral("7700123");
        program->account().pin = QStringLiteral("5150");
        modules.create(client.get(), nullptr);
        shell.modules = &modules;
        context.setAppController(&shell);
        setGlobalApplicationContext(&context);
        module = std::make_unique<Zu::MultiScreenModule>(&context);
        module->initView(page);
        systemPagesOpen(module.get(), page);
        // The list as the platform gave it, before the picture is taken.
        const QDeadlineTimer deadline(10000);
        while (module->devicesModel()->rowCount() < devices.size() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ~GroupPagesRig() override
    {
        delete module->view();
        module.reset();
        setGlobalApplicationContext(nullptr);
        context.setAppController(nullptr);
        OrvNotificationEngine::setInstance(nullptr);
        OrvSDPAPI::setMyDeviceUID(previousUid);
        if (program)
            program->account() = saved;
    }

    Zu::MultiScreenView *view() const { return module->multiScreenView(); }
    QModelIndex row(int at) const { return module->devicesModel()->index(at, 0); }
    // As OK on the row does.
    void choose(const QModelIndex &index)
    {
        view()->listDeviceWidget()->listView()->setCurrentIndex(index);
        module->onDeviceListItemActivated(index);
    }

    QString previousUid;
    QPointer<OrvSDP> program;
    OrvSDPAccount saved;
    TestSubsystemFactory factory;
    std::unique_ptr<OrvSDP> client;
    Zu::DataModules modules;
    GalleryShell shell;
    Zu::ApplicationContext context;
    std::unique_ptr<Zu::MultiScreenModule> module;
    OrvNotificationEngine *notices = nullptr;
};

void groupPage(QWidget *page, const Screen &)
{
    auto *rig = new GroupPagesRig(page);
    Gallery::afterStyles([rig, page] {
        rig->view()->listDeviceWidget()->listView()->setCurrentIndex(rig->row(2));
        rig->view()->listDeviceWidget()->setFocus();
        // The devices' pictures in the styled size, as the box shows them a
        // moment after the screen opens.
        Gallery::loadListPictures(page);
        Gallery::loadListPictures(page);
    });
}

void deviceSettingsPage(QWidget *page, const Screen &)
{
    auto *rig = new GroupPagesRig(page);
    Gallery::afterStyles([rig] { rig->choose(rig->row(2)); });
}

void activationPage(QWidget *page, const Screen &)
{
    auto *rig = new GroupPagesRig(page);
    // What would lead to the device kinds: a row of type 0.
    Zu::MyDevicesModel *model = rig->module->devicesModel();
    model->addFixedItem(QStringLiteral("MOVE_DEVICE_HEADER"), 0, QStringLiteral(":/style/pix/multiscreen/stb"));
    Gallery::afterStyles([page, rig, model] {
        rig->choose(model->index(model->fixedItemCount() - 1, 0));
        rig->choose(rig->view()->listDeviceWidget()->model()->index(1, 0));
        Gallery::loadListPictures(page);
    });
}

// The diagnostics of a channel playing over HLS, after a failed chunk.
class DiagnosticsPagesRig : public QObject
{
public:
    explicit DiagnosticsPagesRig(QWidget *page) : QObject(page)
    {
        Gallery::inRussian(this);
        client = std::make_unique<OrvSDP>(&factory);
        connectToSimulator(client.get(), *Gallery::simulator());
        // The screen reads the program's client: the gallery's may be another.
        program = OrvSDP::instance();
        saved = program->account();
        program->account().serviceAccountNumber = QStringLiteral("100200300");
        program->account().locationId = QStringLiteral("77");
        OrvPlayer::StreamStatistics::Hls &hls = player.streamStatistics.hls;
        player.statisticsAvailable = true;
        hls.playlistUrl = QUrl(QStringLiteral("http://10.12.0.5/live/pervyi/index.m3u8?token=a1b2c3&session=77"));
        hls.playlistIp = QStringLiteral("10.12.0.5");
        hls.childPlaylistUrl = QUrl(QStringLiteral("http://10.12.0.5/live/pervyi/1080p/index.m3u8"));
        hls.childPlaylistIp = QStringLiteral("10.12.0.5");
        hls.chunkUrl = QUrl(QStringLiteral("http://cdn-7.example.net/live/pervyi/1080p/seg-184467.ts"));
        hls.chunkIp = QStringLiteral("10.12.4.17");
        hls.chunkSpeed = 18450000;
        OrvPlayer::RequestError error;
        error.timestamp = 1773500966000;
        error.url = QUrl(QStringLiteral("http://cdn-7.example.net/live/pervyi/1080p/seg-184466.ts"));
        error.description = QStringLiteral("HTTP 503 Service Unavailable");
        player.errors << error;
        module = std::make_unique<Zu::DiagnosticsModule>();
        module->initView(page);
        systemPagesOpen(module.get(), page);
    }
    ~DiagnosticsPagesRig() override
    {
        delete module->view();
        module.reset();
        if (program)
            program->account() = saved;
    }

    QPointer<OrvSDP> program;
    OrvSDPAccount saved;
    PlatformTestStb stb;
    TestSubsystemFactory factory;
    std::unique_ptr<OrvSDP> client;
    TestPlayerBase player;
    std::unique_ptr<Zu::DiagnosticsModule> module;
};

void diagnosticsPage(QWidget *page, const Screen &)
{
    auto *rig = new DiagnosticsPagesRig(page);
    Gallery::afterStyles([rig] { rig->module->view()->setFocus(); });
}

// The devices menu of an over-the-top box with DLNA browsing.
class DevicesMenuPagesRig : public QObject
{
public:
    explicit DevicesMenuPagesRig(QWidget *page) : QObject(page)
    {
        Gallery::inRussian(this);
        client = std::make_unique<OrvSDP>(&factory);
        previousType = client->deviceType();
        client->setDeviceType(2);
        OrvConfig::instance()->insert(QStringLiteral("Feature"), QStringLiteral("dlnaAllowed"), true);
        module = std::make_unique<Zu::DevicesMenuModule>();
        module->initView(page);
        module->view()->setGeometry(page->rect());
        module->menuWindow()->setItemRender(createMenuRender(module->menuWindow()));
        systemPagesOpen(module.get(), page);
    }
    ~DevicesMenuPagesRig() override
    {
        delete module->view();
        module.reset();
        OrvConfig::instance()->insert(QStringLiteral("Feature"), QStringLiteral("dlnaAllowed"), QVariant());
        client->setDeviceType(previousType);
    }

    PlatformTestStb stb;
    TestSubsystemFactory factory;
    std::unique_ptr<OrvSDP> client;
    int previousType = 1;
    std::unique_ptr<Zu::DevicesMenuModule> module;
};

void devicesMenuPage(QWidget *page, const Screen &)
{
    auto *rig = new DevicesMenuPagesRig(page);
    Gallery::afterStyles([rig] {
        rig->module->menuWindow()->setCurrentIndex(rig->module->menuModel()->index(0, 0));
        rig->module->menuWindow()->setFocus();
    });
}

Gallery::GroupPages devicePages()
{
    return {
        {QStringLiteral("system-device-group"), groupPage},
        {QStringLiteral("system-device-settings"), deviceSettingsPage},
        {QStringLiteral("system-device-activation"), activationPage},
        {QStringLiteral("system-diagnostics"), diagnosticsPage},
        {QStringLiteral("system-devices-menu"), devicesMenuPage},
    };
}

const bool devicePagesRegistered = Gallery::registerPageGroup("system", devicePages);

} // namespace
