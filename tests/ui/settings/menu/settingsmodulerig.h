#ifndef SETTINGSMODULERIG_H
#define SETTINGSMODULERIG_H

// The settings screen over the settings menu's rig: the module with its
// real widget in a shown window, a real notification queue, the program's
// context with a controller double that records the modules it is asked to
// open, and a registry whose persistent domain is a map.

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "account/orvuserprofile.h"
#include "app/core/datamodules.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "settings/menu/orvsettingsmodel.h"
#include "settings/menu/orvsettingsmodule.h"
#include "settings/menu/orvsettingswidget.h"

#include "memoryregistry.h"
#include "settingsmenurig.h"

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

class SettingsControllerDouble : public Zu::ApplicationControllerInterface
{
public:
    QWidget *view() const override { return window; }
    Zu::DataModules *dataModules() override { return modules; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    void activateModule(const QString &name, const QString &) override { calls << QStringLiteral("activate ") + name; }
    void activateModuleWithoutAnimation(const QString &name) override
    {
        calls << QStringLiteral("activate without animation ") + name;
    }

    QWidget *window = nullptr;
    Zu::DataModules *modules = nullptr;
    QStringList calls;
};

class SettingsModuleRig
{
public:
    SettingsModuleRig() : menu(TestSettingsStb::desktopOutputs())
    {
        OrvNotificationEngine::setInstance(&notices);
        modules.create(menu.client.get(), nullptr);
        controller.window = &window;
        controller.modules = &modules;
        context.reset(new Zu::ApplicationContext);
        setGlobalApplicationContext(context.get());
        context->setAppController(&controller);
        // The engine makes the master current on loading and sends that:
        // sent now, it is not counted as the screen's.
        if (OrvUserProfile *current = menu.engine->currentProfile())
            current->flush();
        updatesBefore = int(menu.sim->requestsFor(QStringLiteral("Profile/update_new")).size());
    }

    // Profile updates sent since the rig was made.
    int profileUpdates() const
    {
        return int(menu.sim->requestsFor(QStringLiteral("Profile/update_new")).size()) - updatesBefore;
    }

    ~SettingsModuleRig()
    {
        // The view lives in the window; it goes before the model it shows.
        if (module)
            delete module->view();
        module.reset();
        context->setAppController(nullptr);
        setGlobalApplicationContext(nullptr);
        context.reset();
        OrvNotificationEngine::setInstance(nullptr);
    }

    // Makes the module, shows its view in the window and activates it.
    void start(const QVariantList &margins = QVariantList())
    {
        module.reset(new OrvSettingsModule(menu.facade.get(), nullptr, nullptr));
        module->setMarginList(margins);
        QObject::connect(module.get(), &OrvApplicationModule::requestAction, module.get(),
                         [this](const QString &action) { actions << action; });
        QObject::connect(module.get(), &OrvApplicationModule::exit, module.get(), [this] { ++exits; });
        window.resize(1280, 720);
        module->initView(&window);
        module->view()->setGeometry(window.rect());
        module->view()->show();
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        module->activate();
    }

    OrvSettingsModel *model() const { return module->settingsModel(); }
    OrvSettingsWidget *widget() const { return module->settingsWidget(); }

    MenuItemBase *item(const QStringList &titles) const
    {
        OrvSettingsModel *at = model();
        MenuItemBase *parent = at->itemForIndex(QModelIndex());
        for (const QString &title : titles) {
            MenuItemBase *next = nullptr;
            for (MenuItemBase *child : std::as_const(parent->children)) {
                if (child->title == title) {
                    next = child;
                    break;
                }
            }
            if (!next)
                return nullptr;
            parent = next;
        }
        return parent;
    }
    QModelIndex index(MenuItemBase *item) const { return model()->indexFromItem(item); }
    // As the tree page reports a chosen item before it opens it.
    void activate(MenuItemBase *item) { Q_EMIT widget()->itemActivated(index(item)); }
    void edit(MenuItemBase *item, const QString &text)
    {
        QVERIFY(model()->setData(index(item), text));
        Q_EMIT widget()->itemEdited(index(item));
    }
    void leave(MenuItemBase *item) { Q_EMIT widget()->itemDeactivated(index(item)); }

    // A parent with the id below the top level and one entry below it.
    MenuItemBase *addEntry(const QVariant &parentId, const QVariant &entryId, const QString &entryValue = QString(),
                           MenuItemBase::MenuItemType type = MenuItemBase::DataItemType)
    {
        auto *parent = new SimpleMenuItem(QStringLiteral("TEST_PARENT"), parentId);
        auto *entry = new SimpleMenuItem(QStringLiteral("TEST_ENTRY"), entryId, type);
        entry->value = entryValue;
        MenuItemBase *root = model()->itemForIndex(QModelIndex());
        model()->insertItem(root, int(root->children.size()), parent);
        parent->appendRow(entry);
        return entry;
    }

    OrvNotificationPtr notice(const QString &header) const
    {
        for (const OrvNotificationPtr &queued : notices.notifications()) {
            if (queued->header() == header)
                return queued;
        }
        return OrvNotificationPtr();
    }
    // Presses the button of the queued notice, as the presenter does.
    bool press(const QString &header, const QString &button)
    {
        const OrvNotificationPtr queued = notice(header);
        if (!queued)
            return false;
        for (const OrvNotification::Action &action : queued->actions()) {
            if (action.text == button) {
                notices.submit(queued, action);
                return true;
            }
        }
        return false;
    }

    // Everything observable since the last call, in a fixed order: device
    // calls, queued notices (header and the commands of their buttons),
    // modules opened, shell actions; then all of it is forgotten.
    QString effects()
    {
        QStringList out = menu.stb->calls;
        menu.stb->calls.clear();
        const QList<OrvNotificationPtr> queued = notices.notifications();
        for (const OrvNotificationPtr &n : queued) {
            QStringList commands;
            for (const OrvNotification::Action &action : n->actions()) {
                if (!action.command.isEmpty())
                    commands << action.command;
            }
            out << QStringLiteral("note ") + n->header() + (commands.isEmpty() ? QString() : QLatin1Char(' ') + commands.join(QLatin1Char(' ')));
            notices.remove(n);
        }
        out << controller.calls;
        controller.calls.clear();
        out << actions;
        actions.clear();
        return out.join(QStringLiteral(", "));
    }

    MemoryRegistry registry;
    SettingsMenuRig menu;
    OrvNotificationEngine notices;
    Zu::DataModules modules;
    SettingsControllerDouble controller;
    std::unique_ptr<Zu::ApplicationContext> context;
    QWidget window;
    std::unique_ptr<OrvSettingsModule> module;
    QStringList actions;
    int exits = 0;
    int updatesBefore = 0;
};

#endif // SETTINGSMODULERIG_H
