#ifndef ACCOUNTSCREENRIG_H
#define ACCOUNTSCREENRIG_H

// The world of an account screen: a platform client authorized on the
// simulator (the program's client, with the typed gateway and the real
// service controller), the application context over it, and a shown main
// window the module's view lives on, as the module controller shows it.

#include "app/core/applicationcontext.h"
#include "app/core/orvapplicationmodule.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "toolkit/orvsubwindowmanager.h"

#include "servicematrixplatform.h"

#include <QtCore/QObject>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <memory>

// Takes a module's result callback.
class AccountResultReceiver : public QObject
{
    Q_OBJECT
public:
    QList<bool> answers;
public Q_SLOTS:
    void onAnswer(bool accepted) { answers << accepted; }
};

class AccountScreenPlatform
{
public:
    // False when the simulator or the client could not start.
    bool start()
    {
        OrvSDPAPI::setSan(QStringLiteral("100200300"));
        platform.reset(new ServiceMatrixPlatform);
        platform->factory.typedLayer = &Sdp::ClientTypedLayer::create;
        // Services 1 to 21 of each type: 12 a VOD subscription, 13 a karaoke one.
        platform->routes.generate();
        if (!platform->connect() || !platform->client->gateway() || !platform->load())
            return false;
        context.reset(new Zu::ApplicationContext);
        setGlobalApplicationContext(context.get());
        return true;
    }
    ~AccountScreenPlatform()
    {
        setGlobalApplicationContext(nullptr);
        context.reset();
        platform.reset();
    }

    // True once the gateway's queue is empty.
    bool settle()
    {
        vesk::DataLoader *loader = platform->client->gateway()->loader();
        return QTest::qWaitFor([loader] { return !loader->isLoading(); }, 20000);
    }
    SdpSimulator &sim() { return platform->sim; }

    std::unique_ptr<ServiceMatrixPlatform> platform;
    std::unique_ptr<Zu::ApplicationContext> context;
};

// A shown, active main window with the module's view on it.
class AccountScreen
{
public:
    explicit AccountScreen(OrvApplicationModule *screen) : module(screen)
    {
        top.resize(1280, 720);
        OrvSubwindowManager::instance()->setRootWindow(&top);
        module->initView(&top);
    }
    ~AccountScreen() { OrvSubwindowManager::instance()->setRootWindow(nullptr); }

    bool show()
    {
        top.show();
        QApplication::setActiveWindow(&top);
        return QTest::qWaitForWindowActive(&top);
    }
    // As the module controller does it.
    void activate()
    {
        module->activate();
        OrvSubwindowManager::instance()->watchForShow(module->view());
        module->view()->show();
    }

    QWidget top;
    OrvApplicationModule *module;
};

#endif // ACCOUNTSCREENRIG_H
