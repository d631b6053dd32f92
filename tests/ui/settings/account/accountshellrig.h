#ifndef ACCOUNTSCREENRIG_H
#define ACCOUNTSCREENRIG_H

// The account screens as the shell runs them: a shown main window, the real
// module controller (activation, instructions, exit), the application
// context with a recording controller, a notification engine, a recording
// main-window shell, and a receiver of every kind of result the screens
// report. Keys go through the window system.

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/orvapplicationmodule.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "commerce/sberbankbankcardinfo.h"
#include "commerce/sberbankcardpayment.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/loaders/orvcallback.h"
#include "platform/typed/sdpgeoplace.h"
#include "platform/typed/sdpservice.h"

#include "recordinguishell.h"
#include "windowkeys.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

// What the screens ask of the shell, written down.
// What the screens ask of the shell, written down; a module the rig's
// module controller holds is opened (and closed) there, as the shell does.
class AccountControllerDouble : public Zu::ApplicationControllerInterface
{
public:
    QStringList calls;
    OrvApplicationModuleController *modules = nullptr;

    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &name, const OrvCallback &callback, const QString &instructions) override
    {
        calls << QStringLiteral("forResult %1 %2").arg(name, instructions);
        OrvApplicationModule *module = modules ? modules->module(name) : nullptr;
        if (!module)
            return true;
        module->setCallbackForResult(callback);
        return modules->activateModule(name, instructions, nullptr);
    }
    void closeModule(const QString &name) override
    {
        calls << QStringLiteral("close ") + name;
        if (modules && modules->module(name))
            modules->exitModule(name);
    }
    void switchToModule(const QString &name) override { calls << QStringLiteral("switch ") + name; }
    void activateModuleWithoutAnimation(const QString &name) override { calls << QStringLiteral("noAnimation ") + name; }
    void offerUnbindMurla() override { calls << QStringLiteral("offerUnbindMurla"); }
};

// Every result kind; the cards it receives are wiped by the tests.
class AccountResults : public QObject
{
    Q_OBJECT
public:
    QList<int> ints;
    QList<Orv::SdpService> services;
    QList<QPointer<Sberbank::CardPayment>> payments;
    int nullPayments = 0;
    QList<Sberbank::BankCardInfo> cards;
    QList<QPair<QByteArray, QByteArray>> places;

    int reports() const
    {
        return int(ints.size() + services.size() + payments.size() + nullPayments + cards.size() + places.size());
    }
    void wipeCards()
    {
        for (Sberbank::BankCardInfo &card : cards)
            card.wipe();
        cards.clear();
    }

public Q_SLOTS:
    void onInt(int value) { ints << value; }
    void onService(Orv::SdpService service) { services << service; }
    void onPayment(Sberbank::CardPayment *payment)
    {
        if (payment)
            payments << payment;
        else
            ++nullPayments;
    }
    void onCard(Sberbank::BankCardInfo card) { cards << card; }
    void onPlaces(Sdp::GeoPlaceId mrf, Sdp::GeoPlaceId location) { places << qMakePair(mrf, location); }
};

class AccountScreenRig
{
public:
    AccountScreenRig() : modules(nullptr)
    {
        window.resize(1280, 720);
        window.setObjectName(QStringLiteral("AccountScreenRig_Window"));
        shell.window = &window;
        controller.modules = &modules;
        context.setAppController(&controller);
        setGlobalApplicationContext(&context);
        OrvNotificationEngine::setInstance(&engine);
    }
    ~AccountScreenRig()
    {
        modules.exitAllActive();
        for (const QPointer<OrvApplicationModule> &module : std::as_const(owned)) {
            if (module) {
                modules.takeModule(module->objectName());
                delete module.data();
            }
        }
        OrvNotificationEngine::setInstance(nullptr);
        setGlobalApplicationContext(nullptr);
        context.setAppController(nullptr);
    }

    bool show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }
    // Builds the module's view on the window and registers it; the rig
    // deletes it.
    template<typename Module> Module *add(Module *module, const QString &name)
    {
        owned << module;
        module->initView(&window);
        modules.addModule(module, name);
        return module;
    }
    // As activateModuleForResult does it.
    bool open(const QString &name, const QByteArray &slot, const QString &instructions)
    {
        OrvApplicationModule *module = modules.module(name);
        if (!module)
            return false;
        module->setCallbackForResult(OrvCallback(&results, slot));
        return modules.activateModule(name, instructions, nullptr);
    }
    void key(int key, const QString &text = QString()) { WindowKeys::press(&window, key, text); }
    // Chooses the action with the text on the last queued notification that
    // has it, as the presenter does; false when none has it.
    bool choose(const QString &actionText)
    {
        const QList<OrvNotificationPtr> queued = engine.notifications();
        for (auto it = queued.crbegin(); it != queued.crend(); ++it) {
            for (const OrvNotification::Action &action : (*it)->actions()) {
                if (action.text == actionText) {
                    engine.submit(*it, action);
                    return true;
                }
            }
        }
        return false;
    }
    void type(const QString &text) { WindowKeys::type(&window, text); }
    QString active() const { return modules.activeModuleName(); }

    QWidget window;
    RecordingUiShell shell;
    AccountControllerDouble controller;
    Zu::ApplicationContext context;
    OrvNotificationEngine engine;
    OrvApplicationModuleController modules;
    AccountResults results;
    QList<QPointer<OrvApplicationModule>> owned;
};

#endif // ACCOUNTSCREENRIG_H
