// The settings screen as the program shows it: the settings module over the
// desktop device and the simulator's account (two profiles), on its start
// page, on the personal settings, deep in the tree, in a profile's editor,
// with the keyboard open over the purchase quota, with the resolution
// question of the notification presenter, and on the device information.
// Drawn with "settings".

#include "gallery.h"

#include "account/orvuserprofileengine.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/datamodules.h"
#include "app/core/timezonescontroller.h"
#include "app/core/orvzusettingsfacade.h"
#include "core/orvfakestb.h"
#include "core/orvtime.h"
#include "demooperator_p.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "operations/notificationcontroller.h"
#include "platform/client/orvsdpaccount.h"
#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "settings/menu/menuitembase.h"
#include "settings/menu/orvsettingsmodel.h"
#include "settings/menu/orvsettingsmodule.h"
#include "settings/menu/orvsettingstreepage.h"
#include "settings/menu/orvsettingswidget.h"
#include "widgets/orvzualphanumerickeyboardpanel.h"
#include "widgets/orvzumessagedialog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QTranslator>
#include <QtTest/QSignalSpy>
#include <QtNetwork/QHostAddress>
#include <QtWidgets/QWidget>

#include <memory>

namespace {

using Gallery::Screen;

class SettingsGalleryProfiles : public TestSubsystemFactory
{
public:
    OrvSdpProfileSource *createProfiles(OrvSDP *client) override { return engine = new OrvUserProfileEngine(client); }
    OrvUserProfileEngine *engine = nullptr;
};

// A box on a home network, whatever the host running the gallery has: the
// "About the box" rows show realistic addresses and a firmware version.
class SettingsGalleryStb : public OrvFakeStb
{
public:
    using OrvFakeStb::gateway;
    using OrvFakeStb::ipAddress;
    using OrvFakeStb::netMask;
    QString defaultNetworkInterface() const override { return QStringLiteral("eth0"); }
    QHostAddress ipAddress(const QString &) const override { return QHostAddress(QStringLiteral("192.168.1.47")); }
    QHostAddress netMask(const QString &) const override { return QHostAddress(QStringLiteral("255.255.255.0")); }
    QHostAddress gateway(const QString &) const override { return QHostAddress(QStringLiteral("192.168.1.1")); }
    QList<QHostAddress> dns() const override { return {QHostAddress(QStringLiteral("192.168.1.1"))}; }
    QString macAddress() const override { return QStringLiteral("00:1A:2B:3C:4D:5E"); }
    QString currentFirmwareVersion() const override { return QStringLiteral("3.12.48"); }
    qint64 uptime() const override { return 2 * 3600 + 15 * 60; }
};

// The program's shell as far as the settings ask it: its data modules.
class SettingsGalleryShell : public Zu::ApplicationControllerInterface
{
public:
    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return modules; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    Zu::DataModules *modules = nullptr;
};

// The module and everything it stands on; made on the page so it goes with it.
class SettingsGalleryRig : public QObject
{
public:
    explicit SettingsGalleryRig(QWidget *page) : QObject(page)
    {
        Gallery::inRussian(this);
        notices = new OrvNotificationEngine(this);
        OrvNotificationEngine::setInstance(notices);
        notices->enableNotifications();
        SdpSimulator *sim = Gallery::simulator();
        sim->loadSampleProfiles();
        // The access levels named as the demo operator names them, by age.
        QList<QHash<QString, QString>> levels;
        for (int id = 1; id <= 4; ++id)
            levels.append({{QStringLiteral("AccessLevelDictionary_ID"), QString::number(id)},
                           {QStringLiteral("AccessLevelDictionary_name"), QString::number(ageOfAccessLevel(id)) + u'+'},
                           {QStringLiteral("AccessLevelDictionary_sortOrder"), QString::number(id * 10)}});
        sim->setAnswer(QStringLiteral("AccessLevelDictionary/list"), SdpSimulator::okAnswer(levels));
        client = std::make_unique<OrvSDP>(&profiles);
        connectToSimulator(client.get(), *sim);
        client->setSyncRequestTimeout(10000);
        // The module and its facade read the program's client: the rig's,
        // whichever page made one before.
        Gallery::programClient(this, client.get());
        if (profiles.engine) {
            profiles.engine->load();
            // The interface language the program sets on start.
            profiles.engine->setLocaleName(QStringLiteral("ru_RU"));
        }
        // The time zones the program loads on start, and the box in the
        // demo operator's zone.
        modules.create(client.get(), nullptr);
        shell.modules = &modules;
        context.setAppController(&shell);
        previousContext = appContext();
        setGlobalApplicationContext(&context);
        stb.setTZ(QStringLiteral("Europe/Moscow"), false);
        if (Zu::TimezonesController *zones = modules.timezones()) {
            client->setInsecureConnectionSettings(client->connectionSettings());
            zones->load();
            const QDeadlineTimer deadline(10000);
            while (zones->timezoneCities().isEmpty() && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        facade = std::make_unique<OrvZuSettingsFacade>(nullptr, profiles.engine);
        module = std::make_unique<OrvSettingsModule>(facade.get(), nullptr, nullptr);
        module->setMarginList({0, 16, 32, 48});
        module->initView(page);
        module->view()->setGeometry(page->rect());
        module->view()->show();
        module->activate();
    }
    ~SettingsGalleryRig() override
    {
        delete module->view();
        module.reset();
        facade.reset();
        setGlobalApplicationContext(previousContext);
        context.setAppController(nullptr);
        client.reset();
        OrvNotificationEngine::setInstance(nullptr);
    }

    OrvSettingsModel *model() const { return module->settingsModel(); }
    OrvSettingsWidget *widget() const { return module->settingsWidget(); }
    QModelIndex find(const QStringList &titles) const
    {
        QModelIndex at;
        for (const QString &title : titles) {
            QModelIndex next;
            for (int row = 0; row < model()->rowCount(at); ++row) {
                const QModelIndex candidate = model()->index(row, 0, at);
                if (model()->itemForIndex(candidate)->title == title)
                    next = candidate;
            }
            if (!next.isValid())
                return QModelIndex();
            at = next;
        }
        return at;
    }
    // As the keys do: the start-page entry, then each level's item; the
    // list of the level reached has the focus, as it has on the box.
    void walk(const QStringList &titles)
    {
        if (titles.isEmpty())
            return;
        QMetaObject::invokeMethod(widget(), "onStartPageActivated", Q_ARG(QModelIndex, find(titles.mid(0, 1))));
        for (int depth = 2; depth <= titles.size(); ++depth)
            QMetaObject::invokeMethod(widget()->treePage(), "onActivated", Q_ARG(QModelIndex, find(titles.mid(0, depth))));
        if (widget()->treePage()->keyboardPanel()->isHidden())
            widget()->treePage()->setFocus();
    }

    SettingsGalleryStb stb;
    SettingsGalleryProfiles profiles;
    std::unique_ptr<OrvSDP> client;
    std::unique_ptr<OrvZuSettingsFacade> facade;
    Zu::DataModules modules;
    SettingsGalleryShell shell;
    Zu::ApplicationContext context;
    Zu::ApplicationContext *previousContext = nullptr;
    std::unique_ptr<OrvSettingsModule> module;
    OrvNotificationEngine *notices = nullptr;
};

void settingsStartPage(QWidget *page, const Screen &)
{
    auto *rig = new SettingsGalleryRig(page);
    rig->widget()->setFocus();
}

// The personal settings, longer than the page: the list ends on a whole row.
void settingsMinePage(QWidget *page, const Screen &)
{
    auto *rig = new SettingsGalleryRig(page);
    Gallery::afterStyles([rig] { rig->walk({"MY_SETTINGS"}); });
}

void settingsResolutionPage(QWidget *page, const Screen &)
{
    auto *rig = new SettingsGalleryRig(page);
    Gallery::afterStyles([rig] { rig->walk({"SYSTEM_SETTINGS", "VIDEO_OUTPUT", "RESOLUTION"}); });
}

void settingsProfileEditorPage(QWidget *page, const Screen &)
{
    auto *rig = new SettingsGalleryRig(page);
    Gallery::afterStyles([rig] {
        rig->walk({"USERS_MANAGMENT", "EDIT"});
        rig->walk({"USERS_MANAGMENT", "EDIT", "Kids & co"});
    });
}

void settingsQuotaKeyboardPage(QWidget *page, const Screen &)
{
    auto *rig = new SettingsGalleryRig(page);
    Gallery::afterStyles([rig] {
        rig->walk({"USERS_MANAGMENT", "EDIT"});
        rig->walk({"USERS_MANAGMENT", "EDIT", "Kids & co", "PARENTAL_CONTROL", "PURCHASE_LIMIT", "QUOTA"});
    });
}

void settingsResolutionConfirmPage(QWidget *page, const Screen &)
{
    auto *rig = new SettingsGalleryRig(page);
    auto *presenter = new Zu::NotificationController(rig);
    presenter->init(page);
    OrvZuMessageDialog *dialog = presenter->dialog();
    dialog->setWindowFlags(Qt::Widget);
    Gallery::afterStyles([rig, dialog, page] {
        rig->walk({"SYSTEM_SETTINGS", "VIDEO_OUTPUT", "RESOLUTION"});
        const QModelIndex output = rig->model()->index(0, 0, rig->find({"SYSTEM_SETTINGS", "VIDEO_OUTPUT", "RESOLUTION"}));
        QMetaObject::invokeMethod(rig->widget()->treePage(), "onActivated", Q_ARG(QModelIndex, output));
        // The notice of the system page goes; a mode not in use is chosen.
        for (const OrvNotificationPtr &shown : rig->notices->notifications())
            rig->notices->remove(shown);
        QModelIndex mode;
        for (int row = 0; row < rig->model()->rowCount(output) && !mode.isValid(); ++row) {
            const QModelIndex candidate = rig->model()->index(row, 0, output);
            if (rig->model()->itemForIndex(candidate)->value.isEmpty())
                mode = candidate;
        }
        QMetaObject::invokeMethod(rig->widget()->treePage(), "onActivated", Q_ARG(QModelIndex, mode));
        rig->notices->tick();
        const int width = qMin(dialog->sizeHint().width(), page->width() * 3 / 4);
        const int height = qMax(dialog->sizeHint().height(), dialog->heightForWidth(width));
        dialog->setGeometry((page->width() - width) / 2, (page->height() - height) / 2, width, height);
        dialog->show();
        dialog->raise();
        dialog->setFocus();
    });
}

void settingsAboutPage(QWidget *page, const Screen &)
{
    // The settings read the account from the program's client, as in the
    // program: so the account's activation number is there.
    auto *rig = new SettingsGalleryRig(page);
    if (!Gallery::authorizedProgramClient())
        qWarning("settings-about: the platform client did not authorize");
    Gallery::afterStyles([rig] { rig->walk({"ABOUT"}); });
}

Gallery::GroupPages settingsPages()
{
    return {{QStringLiteral("settings-start"), settingsStartPage},
            {QStringLiteral("settings-mine"), settingsMinePage},
            {QStringLiteral("settings-resolution"), settingsResolutionPage},
            {QStringLiteral("settings-profile-editor"), settingsProfileEditorPage},
            {QStringLiteral("settings-quota-keyboard"), settingsQuotaKeyboardPage},
            {QStringLiteral("settings-resolution-confirm"), settingsResolutionConfirmPage},
            {QStringLiteral("settings-about"), settingsAboutPage}};
}

const bool settingsPagesRegistered = Gallery::registerPageGroup("settings", settingsPages);

} // namespace
