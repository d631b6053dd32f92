// What the controller asks of the user for other engines: the social
// networks' login and captcha dialogs and their error texts, the PIN of a
// protected profile and the master PIN before profile data is saved (the
// real profile engine over the platform simulator, the program's one PIN
// check with a scripted prompt), the playback re-check when the current
// profile's restrictions change, the radio remote's pairing, and the
// connections that bring these requests in.
#include "account/orvpincheck.h"
#include "account/orvpinprompt.h"
#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "app/applicationcontroller.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/socialnetworkaccess.h"
#include "app/core/notificationscollectionaccess.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/orvzuuibase.h"
#include "core/orvlog.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "memoryregistry.h"
#include "platform/client/orvsdp.h"
#include "platformdoubles.h"
#include "playback/orvplayermanager.h"
#include "recordingmodule.h"
#include "screenmoduledoubles.h"
#include "sdk/orvzigbeeremote.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "servicedoubles.h"
#include "shellaccessdoubles.h"
#include "social/networks/orvsdpsocialnetworkmodule.h"
#include "toolkit/orvlineedit.h"
#include "widgets/facebookdialog.h"
#include "widgets/orvzucaptchadialog.h"
#include "widgets/orvzulogindialog.h"
#include "widgets/orvzuuidialogs.h"

#include <QtCore/QTimer>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtWidgets/QApplication>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// Types the scripted answers in order; none left: cancelled.
class SocialTestPinPrompt : public OrvPinPrompt
{
public:
    QStringList answers;
    int asked = 0;

    SocialTestPinPrompt() { setInstance(this); }
    ~SocialTestPinPrompt() override { setInstance(nullptr); }

    std::optional<QString> askPin(const QString &, bool) override
    {
        ++asked;
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    }
};

} // namespace

class tst_ApplicationControllerSocial : public QObject
{
    Q_OBJECT

    std::unique_ptr<MemoryRegistry> registry;
    std::unique_ptr<PlatformTestStb> stb;
    TestSubsystemFactory factory;
    std::unique_ptr<SdpSimulator> sim;
    std::unique_ptr<OrvSDP> client;
    std::unique_ptr<OrvUserProfileEngine> engine;
    TestUserProfile current;
    Zu::ApplicationContext *context = nullptr;
    OrvNotificationEngine notices;
    std::unique_ptr<OrvZuUIBase> window;

    Zu::ApplicationController *controller() const { return window->controller(); }
    Zu::ApplicationControllerPrivate *d() const { return Zu::ApplicationControllerPrivate::get(controller()); }

private Q_SLOTS:
    void initTestCase()
    {
        registry.reset(new MemoryRegistry);
        stb.reset(new PlatformTestStb);
        sim.reset(new SdpSimulator);
        QVERIFY(sim->listen());
        sim->loadSampleData();
        client.reset(new OrvSDP(&factory));
        QCOMPARE(OrvSDP::instance(), client.get());
        connectToSimulator(client.get(), *sim);
        client->setSyncRequestTimeout(10000);
        // The current profile as the shell sees it.
        current.profileId = OrvId(7);
        factory.profiles->setCurrent(&current);
        OrvNotificationEngine::setInstance(&notices);
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
        OrvLog::instance()->setLogLevel(OrvLog::Debug);
        OrvLog::instance()->setLogModules(QStringLiteral("core"));
    }

    void cleanupTestCase()
    {
        setGlobalApplicationContext(nullptr);
        OrvNotificationEngine::setInstance(nullptr);
        factory.profiles->setCurrent(nullptr);
        engine.reset();
        client.reset();
        sim.reset();
        stb.reset();
        registry.reset();
    }

    // A fresh engine over the sample profiles (5 master with 1111, 9 with
    // 2222 enabled), then the controller, which connects to it.
    void init()
    {
        OrvPinCheck::resetForTest();
        sim->loadSampleProfiles();
        engine.reset(new OrvUserProfileEngine(client.get()));
        engine->load();
        QVERIFY(engine->isReady());
        QCOMPARE(engine->currentProfile()->id(), OrvId(5));
        sim->clearRequests();
        window = std::make_unique<OrvZuUIBase>();
        QVERIFY(OrvZuUIDialogs::createDialogs(window.get()));
    }

    void cleanup()
    {
        window.reset();
        engine.reset();
        for (const OrvNotificationPtr &n : notices.notifications())
            notices.remove(n);
    }

    void errorTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << QString();
        QTest::newRow("1") << 1 << "LOGIN_DIALOG_AUTHORIZATION_ERROR";
        QTest::newRow("2") << 2 << "LOGIN_DIALOG_CAPTCHA_IS_NOT_ENTERED";
        QTest::newRow("3") << 3 << QString();
        QTest::newRow("4") << 4 << "LOGIN_DIALOG_INCORRECT_DATA";
        QTest::newRow("5") << 5 << QString();
        QTest::newRow("-1") << -1 << QString();
    }

    void errorTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(Zu::ApplicationControllerPrivate::socialNetworkAuthorizationErrorText(code), text);
    }

    // The login request shows the network's dialog; what the user confirms
    // goes to the module for the remembered network.
    // Back on the dialog stops the login it started; a completed login
    // closes the dialog and keeps it.
    void loginDialogs_data()
    {
        QTest::addColumn<int>("network");
        QTest::addColumn<bool>("ownDialog");
        QTest::addColumn<bool>("completed");
        QTest::newRow("shared login dialog, Back") << 4 << false << false;
        QTest::newRow("network with its own dialog, Back") << 2 << true << false;
        QTest::newRow("shared login dialog, logged in") << 4 << false << true;
        QTest::newRow("network with its own dialog, logged in") << 2 << true << true;
    }

    void loginDialogs()
    {
        QFETCH(int, network);
        QFETCH(bool, ownDialog);
        QFETCH(bool, completed);
        TestSocialNetworkAccess networks;
        QWidget *shown = nullptr;
        QString header;
        QTimer::singleShot(0, this, [&] {
            shown = QApplication::activeModalWidget();
            header = OrvZuUIDialogs::s_loginDialog->headerText();
            // The user confirms: the dialog's callback.
            QMetaObject::invokeMethod(controller(), "onSocialNetworkAuthorizationRequired",
                                      Q_ARG(QString, QStringLiteral("someone")), Q_ARG(QString, QStringLiteral("secret")));
            if (!shown)
                return;
            QVERIFY(networks.cancelled.isEmpty());
            if (completed) {
                controller()->onSocialNetworkAuthorizationCompleted(network, 0);
                return;
            }
            // Back, the way the remote's key arrives.
            QWindow *window = shown->window()->windowHandle();
            QVERIFY(window);
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                window, QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                window, QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        });
        controller()->onSocialNetworkDialogRequired(network);
        QCOMPARE(d()->socialNetworkBeingAuthorized, network);
        if (ownDialog) {
            QCOMPARE(shown, static_cast<QWidget *>(OrvZuUIDialogs::s_facebookDialog.data()));
        } else {
            QCOMPARE(shown, static_cast<QWidget *>(OrvZuUIDialogs::s_loginDialog.data()));
            QCOMPARE(header, QStringLiteral("LOGIN_DIALOG_HEADER"));
        }
        QCOMPARE(OrvZuUIDialogs::s_loginDialog->headerText(), QStringLiteral("LOGIN_DIALOG_AUTHORIZATION_WAIT"));
        QCOMPARE(networks.logins, QStringList{QStringLiteral("%1 someone").arg(network)});
        QCOMPARE(networks.passwords, 1);
        QCOMPARE(networks.cancelled, completed ? QList<int>() : QList<int>{network});
    }

    // The module's answer for the remembered network: accepted, or the
    // error in the header for another try; another network's is ignored.
    void completion_data()
    {
        QTest::addColumn<int>("network");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("incorrect data") << 4 << 4 << "LOGIN_DIALOG_INCORRECT_DATA" << false;
        QTest::newRow("authorization error") << 4 << 1 << "LOGIN_DIALOG_AUTHORIZATION_ERROR" << false;
        QTest::newRow("unknown code") << 4 << 7 << QString() << false;
        QTest::newRow("another network") << 1 << 4 << "BEFORE" << false;
        QTest::newRow("logged in") << 4 << 0 << "BEFORE" << true;
    }

    void completion()
    {
        QFETCH(int, network);
        QFETCH(int, code);
        QFETCH(QString, header);
        QFETCH(bool, accepted);
        d()->socialNetworkBeingAuthorized = 4;
        OrvZuLoginDialog *dialog = OrvZuUIDialogs::s_loginDialog;
        dialog->setHeaderText(QStringLiteral("BEFORE"));
        dialog->setResult(QDialog::Rejected);
        controller()->onSocialNetworkAuthorizationCompleted(network, code);
        QCOMPARE(dialog->headerText(), header);
        QCOMPARE(dialog->result() == QDialog::Accepted, accepted);
    }

    // The answer is written where the module reads it right after its
    // emit; a cancelled dialog leaves a null text.
    void captcha_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("keyWasNull");
        QTest::addColumn<QString>("key");
        QTest::newRow("answered") << true << true << "w7xk";
        QTest::newRow("cancelled") << false << false << QString();
        QTest::newRow("cancelled, no answer before") << false << true << QString();
    }

    void captcha()
    {
        QFETCH(bool, accept);
        QFETCH(bool, keyWasNull);
        QFETCH(QString, key);
        auto *social = new OrvSDPSocialNetworkModule(client.get(), nullptr);
        // Installed as the composition root does; the controller connects.
        Zu::SocialNetworkAccess::setInstance(social);
        window = std::make_unique<OrvZuUIBase>();
        OrvZuCaptchaDialog *dialog = d()->captchaDialog;
        QVERIFY(dialog);
        QString url;
        QWidget *modal = nullptr;
        QTimer::singleShot(0, this, [&] {
            modal = QApplication::activeModalWidget();
            url = dialog->captchaUrl();
            QTest::keyClicks(dialog->lineEdit(), QStringLiteral("w7xk"));
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
        QString answer = keyWasNull ? QString() : QStringLiteral("old");
        Q_EMIT social->captchaNeeded(QStringLiteral("http://127.0.0.1/captcha.png"), &answer);
        QCOMPARE(modal, static_cast<QWidget *>(dialog));
        QCOMPARE(url, QStringLiteral("http://127.0.0.1/captcha.png"));
        QCOMPARE(answer, key);
        QCOMPARE(answer.isNull(), !accept);
        window.reset();
        delete social;
        QVERIFY(!Zu::SocialNetworkAccess::instance());
    }

    // A protected profile: the right PIN lets the engine go on, anything
    // else aborts its request. The PIN is checked by the program's check.
    void profilePin_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("currentAfter");
        QTest::addColumn<QString>("signal");
        QTest::newRow("right PIN") << QStringList{"2222"} << 9 << "completed";
        QTest::newRow("wrong PIN, then cancelled") << QStringList{"1111"} << 5 << "failed";
        QTest::newRow("cancelled") << QStringList() << 5 << "failed";
    }

    void profilePin()
    {
        QFETCH(QStringList, answers);
        QFETCH(int, currentAfter);
        QFETCH(QString, signal);
        SocialTestPinPrompt prompt;
        prompt.answers = answers;
        QStringList outcome;
        connect(engine.get(), &OrvUserProfileEngine::authorizationCompleted, this, [&] { outcome << "completed"; });
        connect(engine.get(), &OrvUserProfileEngine::authorizationFailed, this, [&] { outcome << "failed"; });
        // A change to the protected profile asks through the controller.
        engine->setCurrentProfile(OrvId(9));
        QVERIFY(prompt.asked >= 1);
        QCOMPARE(outcome, QStringList{signal});
        QCOMPARE(engine->currentProfile()->id(), OrvId(currentAfter));
    }

    // Changed profile data is saved only with the master PIN; otherwise a
    // profile being made is deleted and an edited one put back.
    void masterPin_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("removeInsteadCancel");
        QTest::addColumn<bool>("saveRefused");
        QTest::addColumn<QString>("nameAfter");
        QTest::addColumn<int>("updates");
        QTest::addColumn<int>("deletes");
        QTest::addColumn<QStringList>("notices");
        QTest::newRow("saved") << QStringList{"1111"} << false << false << "Kids 2" << 1 << 0 << QStringList();
        QTest::newRow("save refused") << QStringList{"1111"} << false << true << "Kids & co" << 1 << 0
                                      << QStringList{"error saving profile"};
        QTest::newRow("cancelled edit") << QStringList() << false << false << "Kids & co" << 0 << 0 << QStringList();
        QTest::newRow("cancelled new profile") << QStringList() << true << false << "Kids 2" << 0 << 1 << QStringList();
        QTest::newRow("profile PIN is not the master PIN")
            << QStringList{"2222"} << true << false << "Kids 2" << 0 << 1 << QStringList();
    }

    void masterPin()
    {
        QFETCH(QStringList, answers);
        QFETCH(bool, removeInsteadCancel);
        QFETCH(bool, saveRefused);
        QFETCH(QString, nameAfter);
        QFETCH(int, updates);
        QFETCH(int, deletes);
        QFETCH(QStringList, notices);
        SocialTestPinPrompt prompt;
        prompt.answers = answers;
        TestNotificationsCollection standard;
        if (saveRefused)
            sim->setAnswer(QStringLiteral("Profile/update_new"), SdpSimulator::errorAnswer(1, QStringLiteral("Refused")));
        OrvUserProfile *kids = engine->profile(OrvId(9));
        kids->setName(QStringLiteral("Kids 2"));
        engine->flushWithPinChecker(OrvId(9), removeInsteadCancel);
        QCOMPARE(sim->requestsFor(QStringLiteral("Profile/update_new")).size(), updates);
        QCOMPARE(sim->requestsFor(QStringLiteral("Profile/delete_new")).size(), deletes);
        QCOMPARE(standard.journal, notices);
        if (!deletes)
            QCOMPARE(engine->profile(OrvId(9))->name(), nameAfter);
    }

    // Custom properties (21) of the current profile re-check what plays:
    // live TV through the channel check, which stops a refused channel.
    void restrictionsChanged_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QStringList>("checks");
        QTest::addColumn<QStringList>("player");
        QTest::newRow("current profile, custom properties")
            << 7 << QList<int>{1, 21} << QStringList{"check 0"} << QStringList{"stop"};
        QTest::newRow("current profile, other values") << 7 << QList<int>{1, 2} << QStringList() << QStringList();
        QTest::newRow("another profile") << 9 << QList<int>{21} << QStringList() << QStringList();
    }

    void restrictionsChanged()
    {
        QFETCH(int, profile);
        QFETCH(QList<int>, values);
        QFETCH(QStringList, checks);
        QFETCH(QStringList, player);
        TestPlayerManagerAccess manager;
        manager.mediaType = OrvPlayerManager::TvLive;
        TestPlayerFacadeAccess facade;
        // The signal as the engine sends it.
        Q_EMIT engine->profileDataChanged(OrvId(profile), QSet<int>(values.cbegin(), values.cend()));
        QCOMPARE(facade.journal, checks);
        QCOMPARE(manager.journal, player);
    }

    // The remote's keys go to the pairing screen, which opens.
    void zigbeePairing()
    {
        QStringList journal;
        auto *pairingScreen = new RecordingModule(QStringLiteral("ZigbeePairing"), &journal, controller());
        d()->addModule(QStringLiteral("ZigbeePairing"), pairingScreen);
        TestZigbeePairingAccess pairing;
        Q_EMIT OrvZigbeeRemote::instance()->pairingRequest(3, 1, 4);
        QCOMPARE(pairing.journal, QStringList{"keys 3 1 4"});
        QCOMPARE(d()->moduleController->activeModuleName(), QStringLiteral("ZigbeePairing"));
        QCOMPARE(journal, QStringList{"ZigbeePairing:activate"});
    }

    // The friendship notice, once per event through the module's signal;
    // other events say nothing.
    void socialEvents()
    {
        std::unique_ptr<OrvSDPSocialNetworkModule> social(new OrvSDPSocialNetworkModule(client.get(), nullptr));
        Zu::SocialNetworkAccess::setInstance(social.get());
        window = std::make_unique<OrvZuUIBase>();
        Q_EMIT social->eventOccured(OrvSocialNetworkEvent(1));
        QVERIFY(notices.notifications().isEmpty());
        Q_EMIT social->eventOccured(OrvSocialNetworkEvent(0));
        QCOMPARE(notices.notifications().size(), 1);
        QCOMPARE(notices.notifications().first()->header(), QStringLiteral("INFORMATION"));
        QCOMPARE(notices.notifications().first()->text(), QStringLiteral("FRIENDSHIP_REQUEST_SENDED"));
        window.reset();
        social.reset();
        QVERIFY(!Zu::SocialNetworkAccess::instance());
    }
};

QTEST_MAIN(tst_ApplicationControllerSocial)
#include "tst_applicationcontrollersocial.moc"
