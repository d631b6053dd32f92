#ifndef OPERATIONSRIG_H
#define OPERATIONSRIG_H

// The application controller and context an operation sees, and a real
// notification engine, installed for one test function.

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/loaders/orvcallback.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>

class OperationsControllerDouble : public QObject, public Zu::ApplicationControllerInterface
{
    Q_OBJECT
public:
    QStringList opened;
    QStringList closed;
    OrvCallback lastCallback;
    QStringList instructions;
    int restarts = 0;
    // The steps the controller offers by name, in call order.
    QStringList calls;

    QWidget *view() const override { return nullptr; }
    // Null unless a test gives the controller data modules.
    Zu::DataModules *modules = nullptr;
    Zu::DataModules *dataModules() override { return modules; }
    bool activateModuleForResult(const QString &name, const OrvCallback &callback, const QString &text) override
    {
        opened << name;
        instructions << text;
        lastCallback = callback;
        return true;
    }
    void closeModule(const QString &name) override { closed << name; }
    void stopVideoPlayback() override { calls << QStringLiteral("stopVideoPlayback"); }
    // Shows offer documents only when a test says so.
    bool offerBrowser = false;
    bool openOfferBrowser(const QString &offerId, const OrvCallback &callback) override
    {
        if (!offerBrowser)
            return Zu::ApplicationControllerInterface::openOfferBrowser(offerId, callback);
        calls << QStringLiteral("offerBrowser ") + offerId;
        lastCallback = callback;
        return true;
    }
    void restartApplication() override { ++restarts; }
    void playChannelById(int channelId) override { calls << QStringLiteral("play %1").arg(channelId); }
    void openTvPackagesList() override { calls << QStringLiteral("packages"); }

    using Zu::ApplicationControllerInterface::offerToSubscribeChannel;

public Q_SLOTS:
    void connectToSDP() { calls << QStringLiteral("connectToSDP"); }
    void offerToSubscribeChannel(const QString &id) { calls << QStringLiteral("offer ") + id; }
    void executeInstruction(const QString &module, const QString &instruction)
    {
        calls << module + QLatin1Char(' ') + instruction;
    }
};

class OperationsRig
{
public:
    OperationsRig()
    {
        context.setAppController(&controller);
        setGlobalApplicationContext(&context);
        OrvNotificationEngine::setInstance(&engine);
    }
    ~OperationsRig()
    {
        OrvNotificationEngine::setInstance(nullptr);
        setGlobalApplicationContext(nullptr);
        context.setAppController(nullptr);
    }

    OrvNotificationPtr find(const QString &id) const { return engine.notificationById(id); }
    QStringList ids() const
    {
        QStringList list;
        for (const OrvNotificationPtr &n : engine.notifications())
            list << n->id();
        return list;
    }
    // Chooses the action with the text, as the presenter does.
    bool choose(const QString &id, const QString &actionText)
    {
        const OrvNotificationPtr n = find(id);
        if (!n)
            return false;
        for (const OrvNotification::Action &action : n->actions()) {
            if (action.text == actionText) {
                engine.submit(n, action);
                return true;
            }
        }
        return false;
    }
    QStringList actionTexts(const QString &id) const
    {
        QStringList list;
        if (const OrvNotificationPtr n = find(id)) {
            for (const OrvNotification::Action &action : n->actions())
                list << action.text + (action.isDefault ? QStringLiteral("*") : QString());
        }
        return list;
    }

    OperationsControllerDouble controller;
    Zu::ApplicationContext context;
    OrvNotificationEngine engine;
};

#endif // OPERATIONSRIG_H
