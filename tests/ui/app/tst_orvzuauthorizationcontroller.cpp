#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/datamodules.h"
#include "app/offertext.h"
#include "app/orvzuauthorizationcontroller.h"
#include "app/programsdpparts.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platform/typed/orvmydevicesgroup.h"
#include "toolkit/orvbuttonbox.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/zumultilangugetextbrowserwindow.h"

#include "memoryregistry.h"
#include "orvlogcapture.h"
#include "sdpsimulator.h"
#include "testnotificationengine.h"
#include "teststbbase.h"

#include <QtCore/QScopeGuard>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QSignalSpy>
#include <QTest>

namespace {

const QString s_offerPath = QStringLiteral("/images/offer/offer-1.txt");

class AuthTestController : public QObject, public Zu::ApplicationControllerInterface
{
    Q_OBJECT
public:
    QWidget *window = nullptr;
    int reboots = 0;
    Zu::DataModules modules;
    QWidget *view() const override { return window; }
    Zu::DataModules *dataModules() override { return &modules; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
public Q_SLOTS:
    void rebootSTB() override { ++reboots; }
};

void press(QWidget *widget, int key)
{
    QWindow *window = widget->window()->windowHandle();
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyPress, key,
                                                                                          Qt::NoModifier);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyRelease, key,
                                                                                          Qt::NoModifier);
}

QList<int> buttonsOf(Zu::ZuMultilangugeTextBrowserWindow *window)
{
    QList<int> ids;
    for (int id : {int(OrvZuStandardButtons::Ok), int(OrvZuStandardButtons::ACCEPT), int(OrvZuStandardButtons::CANCEL)}) {
        if (window->buttonBox()->containsButton(id))
            ids << id;
    }
    return ids;
}

} // namespace

class tst_OrvZuAuthorizationController : public QObject
{
    Q_OBJECT

    Zu::ProgramSdpParts parts;
    MemoryRegistry registry;
    TestStbBase *stb = nullptr;
    SdpSimulator *sim = nullptr;
    OrvSDP *client = nullptr;
    Zu::ApplicationContext *context = nullptr;
    AuthTestController controller;
    QWidget *mainWindow = nullptr;

    int requestsTo(const QString &path) const
    {
        int count = 0;
        for (const SdpSimulator::Request &request : sim->requests())
            count += request.path == path ? 1 : 0;
        return count;
    }

private Q_SLOTS:
    void initTestCase()
    {
        stb = new TestStbBase(this);
        sim = new SdpSimulator(this);
        QVERIFY(sim->listen());
        sim->loadSampleData();
        client = new OrvSDP(&parts, this);
        OrvSDPConnectionSettings settings;
        settings.setAddress(sim->address());
        settings.setCacheAddress(sim->cacheAddress());
        client->setupConnection(settings);
        client->setInsecureConnectionSettings(settings);
        client->account().serviceAccountNumber = QStringLiteral("100200300");
        client->setMurlaLogin(QStringLiteral("user1"));

        mainWindow = new QWidget;
        mainWindow->setGeometry(0, 0, 1280, 720);
        controller.window = mainWindow;
        controller.modules.create(client, nullptr);
        context = new Zu::ApplicationContext(this);
        context->setAppController(&controller);
        setGlobalApplicationContext(context);
        mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow));
    }
    void cleanupTestCase()
    {
        setGlobalApplicationContext(nullptr);
        delete mainWindow;
    }
    void init()
    {
        client->account().offerId = QStringLiteral("offer-1");
        sim->clearPathReplies();
        sim->setAnswer(QStringLiteral("Offer/confirm"), SdpSimulator::okAnswer({}));
        sim->clearRequests();
    }

    void offerWindowStates_data()
    {
        QTest::addColumn<QString>("offerId");
        QTest::addColumn<int>("status"); // 0: the sample file
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<int>("requests");

        const QList<int> accept{OrvZuStandardButtons::ACCEPT};
        QTest::newRow("sample offer, Russian first")
            << "offer-1" << 0 << QByteArray() << "ПУБЛИЧНАЯ ОФЕРТА" << "PUBLIC OFFER" << accept << 1;
        QTest::newRow("capital tags, English first")
            << "offer-1" << 200 << QByteArray("===lang_EN===\r\n Terms \r\n===lang_Ru===\r\n Условия \r\n") << "Terms"
            << "Условия" << accept << 1;
        const QByteArray twoRussian("===lang_ru===Один===lang_ru===Два");
        QTest::newRow("two Russian parts: the raw text, still acceptable")
            << "offer-1" << 200 << twoRussian << QString::fromUtf8(twoRussian) << QString() << accept << 1;
        QTest::newRow("no markers") << "offer-1" << 200 << QByteArray("Plain text") << "Plain text" << QString() << accept
                                    << 1;
        QTest::newRow("missing file: error, no button")
            << "offer-1" << 404 << QByteArray("gone") << "OFFER_LOADING_ERROR_" << QString() << QList<int>() << 1;
        QTest::newRow("over 1 MiB: error, no button")
            << "offer-1" << 200 << QByteArray(Zu::MaxOfferTextBytes + 1, 'a') << "OFFER_LOADING_ERROR_offer text too large"
            << QString() << QList<int>() << 1;
        QTest::newRow("id with a path: refused unsent")
            << "../../preauth/config" << 0 << QByteArray() << "OFFER_LOADING_ERROR_invalid offer id" << QString()
            << QList<int>() << 0;
        QTest::newRow("id with a query: refused unsent")
            << "offer-1.txt?x=1" << 0 << QByteArray() << "OFFER_LOADING_ERROR_invalid offer id" << QString() << QList<int>()
            << 0;
        QTest::newRow("id with a trailing line break: refused unsent")
            << "offer-1\n" << 0 << QByteArray() << "OFFER_LOADING_ERROR_invalid offer id" << QString() << QList<int>() << 0;
        QTest::newRow("no id: refused unsent")
            << QString() << 0 << QByteArray() << "OFFER_LOADING_ERROR_invalid offer id" << QString() << QList<int>() << 0;
    }
    void offerWindowStates()
    {
        QFETCH(QString, offerId);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QList<int>, buttons);
        QFETCH(int, requests);
        client->account().offerId = offerId;
        if (status) {
            SdpSimulator::PathReply reply;
            reply.status = status;
            reply.reason = status == 200 ? "OK" : "Not Found";
            reply.body = body;
            reply.contentType = "text/plain; charset=utf-8";
            sim->setPathReply(s_offerPath, reply);
        }

        OrvLogCapture log(OrvLog::Info);
        OrvZuAuthorizationController auth(client);
        QVERIFY(!auth.offerWindow());
        auth.showOffer();
        Zu::ZuMultilangugeTextBrowserWindow *window = auth.offerWindow();
        QVERIFY(window);
        QCOMPARE(window->parentWidget(), mainWindow);
        QVERIFY(window->windowFlags() & Qt::SubWindow);
        QVERIFY(window->isVisible());
        if (requests) {
            // Loading: no button until the text is there.
            QCOMPARE(window->firstText(), QStringLiteral("OFFER_TEXT_LOADING"));
            QCOMPARE(window->secondText(), QString());
            QCOMPARE(buttonsOf(window), QList<int>());
            QTRY_VERIFY(window->firstText() != QLatin1String("OFFER_TEXT_LOADING"));
        }
        QVERIFY2(window->firstText().startsWith(first), qPrintable(window->firstText().left(80)));
        QVERIFY2(second.isEmpty() ? window->secondText().isEmpty() : window->secondText().startsWith(second),
                 qPrintable(window->secondText().left(80)));
        QCOMPARE(buttonsOf(window), buttons);
        QCOMPARE(requestsTo(s_offerPath), requests);
        QCOMPARE(sim->requests().size(), requests);
        if (!buttons.isEmpty() && status == 0)
            QVERIFY(log.contains(QStringLiteral("offer text loaded. Length %1 bytes.").arg(SdpSimulator::sampleOfferText().size())));
        if (status == 404)
            QVERIFY(log.contains(QStringLiteral("Error of loading an offer")));
    }

    // A failed load leaves the window without a button: a notice offers to
    // load again (which can succeed) or to reboot.
    void failedLoadOffersRetryAndReboot()
    {
        TestNotificationEngine engine;
        SdpSimulator::PathReply missing;
        missing.status = 404;
        missing.reason = "Not Found";
        sim->setPathReply(s_offerPath, missing);
        OrvZuAuthorizationController auth(client);
        auth.showOffer();
        QTRY_COMPARE(engine.queue.size(), 1);
        const OrvNotification *notice = engine.queue.first();
        QCOMPARE(notice->priority(), OrvNotification::Highest);
        QVERIFY(notice->text().startsWith(QStringLiteral("OFFER_LOADING_ERROR_")));
        QVERIFY(!notice->rejectWithoutActionEnabled());
        const QList<OrvNotification::Action> actions = notice->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0).text, QStringLiteral("REPEAT"));
        QCOMPARE(actions.at(0).receiver.data(), &auth);
        QVERIFY(actions.at(0).isDefault);
        QCOMPARE(actions.at(1).text, QStringLiteral("REBOOT"));
        QCOMPARE(actions.at(1).receiver.data(), static_cast<QObject *>(&controller));

        QVERIFY(QMetaObject::invokeMethod(actions.at(1).receiver, actions.at(1).slot.constData()));
        QCOMPARE(controller.reboots, 1);
        controller.reboots = 0;

        // The file is back: the retry shows it, and the notice goes.
        sim->clearPathReplies();
        QVERIFY(QMetaObject::invokeMethod(actions.at(0).receiver, actions.at(0).slot.constData()));
        QVERIFY(engine.queue.isEmpty());
        QTRY_COMPARE(buttonsOf(auth.offerWindow()), QList<int>{OrvZuStandardButtons::ACCEPT});
        QVERIFY(engine.queue.isEmpty());
        QCOMPARE(requestsTo(s_offerPath), 2);
    }

    // A file bigger than the largest offer is given up while it comes in,
    // not once it is all read: this server never ends its answer.
    void oversizedOfferStopsWhileRead_data()
    {
        QTest::addColumn<bool>("announced");
        QTest::newRow("length announced") << true;
        QTest::newRow("no length, body until the end") << false;
    }
    void oversizedOfferStopsWhileRead()
    {
        QFETCH(bool, announced);
        TestNotificationEngine engine;
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QPointer<QTcpSocket> peer;
        connect(&server, &QTcpServer::newConnection, this, [&] {
            peer = server.nextPendingConnection();
            connect(peer.data(), &QTcpSocket::readyRead, peer.data(), [&] {
                if (!peer->readAll().contains("\r\n\r\n") || peer->property("answered").toBool())
                    return;
                peer->setProperty("answered", true);
                // A part of the body is sent, the rest never.
                peer->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n");
                peer->write(announced ? "Content-Length: " + QByteArray::number(64 * Zu::MaxOfferTextBytes) + "\r\n\r\n"
                                      : QByteArray("Connection: close\r\n\r\n"));
                peer->write(QByteArray(Zu::MaxOfferTextBytes + 64 * 1024, 'a'));
                peer->flush();
            });
        });
        OrvSDPConnectionSettings elsewhere;
        elsewhere.setAddress(QUrl(QStringLiteral("http://127.0.0.1:%1/sdp/").arg(server.serverPort())));
        elsewhere.setCacheAddress(sim->cacheAddress());
        client->setupConnection(elsewhere);
        client->setInsecureConnectionSettings(elsewhere);
        const auto restore = qScopeGuard([this] {
            OrvSDPConnectionSettings settings;
            settings.setAddress(sim->address());
            settings.setCacheAddress(sim->cacheAddress());
            client->setupConnection(settings);
            client->setInsecureConnectionSettings(settings);
        });

        OrvZuAuthorizationController auth(client);
        auth.showOffer();
        QTRY_COMPARE_WITH_TIMEOUT(auth.offerWindow()->firstText(), QStringLiteral("OFFER_LOADING_ERROR_offer text too large"),
                                  20000);
        QCOMPARE(buttonsOf(auth.offerWindow()), QList<int>());
        QCOMPARE(engine.queue.size(), 1);
        // The box hung up.
        QVERIFY(peer);
        QTRY_VERIFY_WITH_TIMEOUT(!peer || peer->state() != QAbstractSocket::ConnectedState, 20000);
    }

    // ACCEPT pressed on the remote confirms at the platform; a refusal
    // keeps the window, and a second press can succeed.
    void acceptConfirmsTheOffer()
    {
        OrvZuAuthorizationController auth(client);
        QSignalSpy accepted(&auth, &OrvZuAuthorizationController::offerAccepted);
        auth.showOffer();
        Zu::ZuMultilangugeTextBrowserWindow *window = auth.offerWindow();
        QTRY_COMPARE(buttonsOf(window), QList<int>{OrvZuStandardButtons::ACCEPT});
        QTRY_VERIFY(window->buttonBox()->hasFocus());

        auth.processButton(OrvZuStandardButtons::CANCEL); // not the offer's button: ignored
        QVERIFY(sim->requestsFor(QStringLiteral("Offer/confirm")).isEmpty());

        sim->setAnswer(QStringLiteral("Offer/confirm"), SdpSimulator::errorAnswer(7, QStringLiteral("refused")));
        press(window, Qt::Key_Return);
        QCOMPARE(sim->requestsFor(QStringLiteral("Offer/confirm")).size(), 1);
        QVERIFY(window->isVisible());
        QCOMPARE(accepted.count(), 0);

        sim->setAnswer(QStringLiteral("Offer/confirm"), SdpSimulator::okAnswer({}));
        press(window, Qt::Key_Return);
        const QList<SdpSimulator::Request> confirms = sim->requestsFor(QStringLiteral("Offer/confirm"));
        QCOMPARE(confirms.size(), 2);
        QCOMPARE(confirms.last().item(QStringLiteral("serviceAccountNumber")), QStringLiteral("100200300"));
        QVERIFY(!confirms.last().item(QStringLiteral("mac-address")).isEmpty());
        QVERIFY(!window->isVisible());
        QCOMPARE(accepted.count(), 1);
    }

    // A second showOffer() reuses the window, starts from the loading state
    // and gives up the earlier load.
    void secondShowReusesTheWindow()
    {
        OrvZuAuthorizationController auth(client);
        auth.showOffer();
        Zu::ZuMultilangugeTextBrowserWindow *window = auth.offerWindow();
        QTRY_COMPARE(buttonsOf(window), QList<int>{OrvZuStandardButtons::ACCEPT});
        window->hide();

        // The second load gets no answer; the third replaces it.
        SdpSimulator::PathReply held;
        held.mode = SdpSimulator::Hold;
        sim->setPathReply(s_offerPath, held);
        auth.showOffer();
        QTRY_COMPARE(requestsTo(s_offerPath), 2);
        sim->clearPathReplies();
        sim->setStaticFile(s_offerPath, QByteArray("===lang_ru===Новая===lang_en===New"));
        auth.showOffer();
        QCOMPARE(auth.offerWindow(), window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->firstText(), QStringLiteral("OFFER_TEXT_LOADING"));
        QCOMPARE(buttonsOf(window), QList<int>());
        QTRY_COMPARE(window->firstText(), QStringLiteral("Новая"));
        QCOMPARE(window->secondText(), QStringLiteral("New"));
        QCOMPARE(requestsTo(s_offerPath), 3);
        sim->setStaticFile(s_offerPath, SdpSimulator::sampleOfferText());
    }

    void unbindingAsksTwice_data()
    {
        QTest::addColumn<bool>("logOut");
        QTest::addColumn<bool>("proceed");
        QTest::addColumn<int>("unlinks");
        QTest::newRow("both confirmed") << true << true << 1;
        QTest::newRow("second cancelled") << true << false << 0;
        QTest::newRow("first cancelled") << false << false << 0;
    }
    void unbindingAsksTwice()
    {
        QFETCH(bool, logOut);
        QFETCH(bool, proceed);
        QFETCH(int, unlinks);
        sim->setAnswer(QStringLiteral("ott/list_group_devices"),
                       SdpSimulator::okAnswer({{{QStringLiteral("ID"), QStringLiteral("9")},
                                                {QStringLiteral("UID"), QStringLiteral("AA:BB:CC:00:00:01")},
                                                {QStringLiteral("terminalName"), QStringLiteral("Кухня")}},
                                               {{QStringLiteral("ID"), QStringLiteral("7")},
                                                {QStringLiteral("UID"), stb->mac.toLower()},
                                                {QStringLiteral("terminalName"), QStringLiteral("Гостиная")}}}));
        sim->setAnswer(QStringLiteral("ott/unlink_from_group"), SdpSimulator::okAnswer({}));
        Orv::MyDevicesGroup *group = controller.modules.myDevicesGroup();
        QVERIFY(group);
        group->load();
        QTRY_COMPARE(group->devicesCount(), 2);

        TestNotificationEngine engine;
        OrvZuAuthorizationController auth(client);
        auth.offerUnbindMurla();
        QCOMPARE(engine.queue.size(), 1);
        const OrvNotification *offer = engine.queue.first();
        QCOMPARE(offer->priority(), OrvNotification::Highest);
        QCOMPARE(offer->header(), QStringLiteral("WARNING"));
        QCOMPARE(offer->text(), QStringLiteral("MURLA_OFFER_UNBIND_USER1"));
        QList<OrvNotification::Action> actions = offer->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0).text, QStringLiteral("LOG_OUT"));
        QCOMPARE(actions.at(0).receiver.data(), &auth);
        QCOMPARE(actions.at(1).text, QStringLiteral("CANCEL"));
        QVERIFY(!actions.at(1).hasSlot());
        if (logOut) {
            QVERIFY(QMetaObject::invokeMethod(actions.at(0).receiver, actions.at(0).slot.constData()));
            QCOMPARE(engine.queue.size(), 2);
            const OrvNotification *confirm = engine.queue.last();
            QCOMPARE(confirm->text(), QStringLiteral("MURLA_CONFIRM_UNBIND_USER1"));
            actions = confirm->actions();
            QCOMPARE(actions.size(), 2);
            QCOMPARE(actions.at(0).text, QStringLiteral("CONTINUE"));
            QCOMPARE(actions.at(1).text, QStringLiteral("CANCEL"));
            QVERIFY(!actions.at(1).hasSlot());
            if (proceed)
                QVERIFY(QMetaObject::invokeMethod(actions.at(0).receiver, actions.at(0).slot.constData()));
        }
        QTRY_COMPARE(sim->requestsFor(QStringLiteral("ott/unlink_from_group")).size(), unlinks);
        if (unlinks)
            QCOMPARE(sim->requestsFor(QStringLiteral("ott/unlink_from_group")).first().item(QStringLiteral("ID")),
                     QStringLiteral("7"));
    }

    void unbindingWithoutTheBoxInTheGroup()
    {
        sim->setAnswer(QStringLiteral("ott/list_group_devices"),
                       SdpSimulator::okAnswer({{{QStringLiteral("ID"), QStringLiteral("9")},
                                                {QStringLiteral("UID"), QStringLiteral("AA:BB:CC:00:00:01")}}}));
        Orv::MyDevicesGroup *group = controller.modules.myDevicesGroup();
        group->load();
        QTRY_COMPARE(group->devicesCount(), 1);
        OrvLogCapture log(OrvLog::Info);
        OrvZuAuthorizationController auth(client);
        auth.unbindMurla();
        QVERIFY(log.contains(QStringLiteral("this box is not in the device group")));
        QVERIFY(sim->requestsFor(QStringLiteral("ott/unlink_from_group")).isEmpty());
    }
};

QTEST_MAIN(tst_OrvZuAuthorizationController)
#include "tst_orvzuauthorizationcontroller.moc"
