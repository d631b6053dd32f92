#include "core/orvconfig.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "network/orvnetworkaccessmanager.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "infrastructure/loaders/orvsdpanswer.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platform/client/orvsdpnotificationcontroller.h"
#include "core/orvtime.h"
#include "platformdoubles.h"
#include "sdpsimulator.h"
#include "sdptestca.h"

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QNetworkReply>
#include <QtCore/QBuffer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

class tst_OrvSdp : public QObject
{
    Q_OBJECT

    SdpSimulator *sim = nullptr;
    PlatformTestStb *stb = nullptr;
    TestSubsystemFactory *factory = nullptr;
    OrvSDP *client = nullptr;

    void makeClient(SdpSimulator *server)
    {
        client = new OrvSDP(factory);
        OrvSDPConnectionSettings settings;
        settings.setAddress(server->address());
        settings.setCacheAddress(server->cacheAddress());
        client->setupConnection(settings);
        client->setInsecureApiConnectionEnabled(false);
    }

    QString reachAndAuthorize()
    {
        if (!client->connectToSDP(true))
            return QStringLiteral("connect failed");
        QSignalSpy completed(client, &OrvSDP::authorizationCompleted);
        client->authorize();
        if (!completed.wait(5000))
            return QStringLiteral("no completion");
        return QString();
    }

private Q_SLOTS:
    void init()
    {
        orv_setFastTimeMultiplyer(0);
        stb = new PlatformTestStb;
        factory = new TestSubsystemFactory;
        sim = new SdpSimulator;
        QVERIFY(sim->listen());
        sim->loadSampleData();
        makeClient(sim);
    }
    void cleanup()
    {
        delete client;
        delete sim;
        delete factory;
        delete stb;
        orv_setFastTimeMultiplyer(0);
    }

    // The first client made is the program's until another is given the
    // role; with none left, the next one made takes it.
    void programClientRole()
    {
        OrvSDP *before = OrvSDP::setInstance(nullptr);
        {
            OrvSDP first(nullptr);
            OrvSDP second(nullptr);
            QCOMPARE(OrvSDP::instance(), &first);
            QCOMPARE(OrvSDP::setInstance(&second), &first);
            QCOMPARE(OrvSDP::instance(), &second);
            QCOMPARE(OrvSDP::setInstance(nullptr), &second);
            OrvSDP third(nullptr);
            QCOMPARE(OrvSDP::instance(), &third);
        }
        OrvSDP::setInstance(before);
    }

    void urls_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("tail");
        QTest::newRow("plain") << QStringLiteral("A/b?x=1") << QString() << QStringLiteral("sdp/ncdxml/A/b?x=1");
        QTest::newRow("cache secure") << QStringLiteral("cache:EPG/get_dsc?ID=5") << QString()
                                      << QStringLiteral("cache/ncdxml/EPG/get_dsc?ID=5");
        QTest::newRow("simple lang") << QStringLiteral("simplecache:useLang:ChannelSubject/list") << QStringLiteral("en")
                                     << QStringLiteral("cache/simple/ncdxml/ChannelSubject/list?lang=en");
        QTest::newRow("fragment no lang") << QStringLiteral("cache:useLangFragment:EPG/x?ID=1") << QString()
                                          << QStringLiteral("cache/ncdxml/EPG/x?ID=1");
        QTest::newRow("lang first") << QStringLiteral("useLang:cache:X") << QString() << QStringLiteral("sdp/ncdxml/cache:X");
    }
    void urls()
    {
        QFETCH(QString, request);
        QFETCH(QString, language);
        QFETCH(QString, tail);
        client->setLanguage(language);
        QCOMPARE(client->getUrl(request), sim->rootUrl().toString() + tail);
    }

    // The encoded URL decides: up to the limit GET, beyond it POST with the
    // query as a form body in which '+' stays a plus.
    void getPostSwitch()
    {
        const QString base = client->getUrl(QStringLiteral("Long/op?v="));
        const int limit = 200;
        client->setMaxGetRequestLenght(limit);
        const QString atLimit = base + QString(limit - base.size(), QLatin1Char('a'));
        const QString beyond = atLimit + QStringLiteral("+");
        QNetworkReply *first = client->get(QUrl::fromEncoded(atLimit.toUtf8()));
        QNetworkReply *second = client->get(QUrl::fromEncoded(beyond.toUtf8()));
        QTRY_COMPARE_WITH_TIMEOUT(sim->requestsFor(QStringLiteral("Long/op")).size(), 2, 5000);
        const auto requests = sim->requestsFor(QStringLiteral("Long/op"));
        QCOMPARE(requests.at(0).method, QByteArray("GET"));
        QCOMPARE(requests.at(1).method, QByteArray("POST"));
        QVERIFY(requests.at(1).rawQuery.isEmpty());
        QVERIFY(requests.at(1).body.endsWith("a%2B"));
        QCOMPARE(requests.at(1).item(QStringLiteral("v")).right(2), QStringLiteral("a+"));
        QCOMPARE(requests.at(0).header("x-velmora-mac-address"), QByteArray("00:1a:2b:3c:4d:5e"));
        QCOMPARE(requests.at(1).header("x-velmora-mac-address"), QByteArray("00:1a:2b:3c:4d:5e"));
        first->deleteLater();
        second->deleteLater();
        QNetworkReply *internet = client->getFromInternet(sim->rootUrl().resolved(QUrl(QStringLiteral("plain"))));
        QTRY_COMPARE_WITH_TIMEOUT(sim->requestsFor(QStringLiteral("plain")).size(), 1, 5000);
        QVERIFY(sim->requestsFor(QStringLiteral("plain")).first().header("x-velmora-mac-address").isEmpty());
        internet->deleteLater();
    }

    // Static files hang under the front end's path, or the root without one,
    // with exactly one slash whichever side brings it.
    void staticFiles_data()
    {
        QTest::addColumn<QString>("frontend");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("requested");
        QTest::newRow("no front end, relative") << QString() << QStringLiteral("img/a.png") << QStringLiteral("img/a.png");
        QTest::newRow("no front end, absolute") << QString() << QStringLiteral("/img/b.png") << QStringLiteral("img/b.png");
        QTest::newRow("front end") << QStringLiteral("static") << QStringLiteral("img/c.png")
                                   << QStringLiteral("static/img/c.png");
        QTest::newRow("front end, both slashes")
            << QStringLiteral("static/") << QStringLiteral("/img/d.png") << QStringLiteral("static/img/d.png");
    }
    void staticFiles()
    {
        QFETCH(QString, frontend);
        QFETCH(QString, path);
        QFETCH(QString, requested);
        if (!frontend.isEmpty()) {
            OrvSDPConnectionSettings settings;
            settings.setAddress(sim->address());
            settings.setCacheAddress(sim->cacheAddress());
            settings.setFrontendUrl(sim->rootUrl().resolved(QUrl(frontend)));
            client->setupConnection(settings);
        }
        QNetworkReply *reply = client->getFromSDP(path, true);
        QVERIFY(reply);
        QTRY_COMPARE_WITH_TIMEOUT(sim->requestsFor(requested).size(), 1, 5000);
        reply->deleteLater();
    }

    void syncExchange()
    {
        sim->setAnswer(QStringLiteral("Op/fail"),
                       SdpSimulator::errorAnswer(10013, QStringLiteral("blocked"), {{QStringLiteral("p"), QStringLiteral("v")}}));
        QVERIFY(!client->execCommand(QStringLiteral("Op/fail")));
        QCOMPARE(client->lastErrorCode(), 10013);
        QCOMPARE(client->lastErrorMessage(), QStringLiteral("blocked"));
        QCOMPARE(client->lastError().params.value(QStringLiteral("p")).toString(), QStringLiteral("v"));
        QList<OrvDataStorageItem> rows;
        QVERIFY(client->execCommand(QStringLiteral("ServiceAccount/get_quotas?x=1"), &rows));
        QCOMPARE(client->lastErrorCode(), 0);
        QVERIFY(client->lastErrorMessage().isEmpty());
        QVERIFY(client->lastError().params.isEmpty());
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().valueAsString("allQuote"), QStringLiteral("3"));
    }

    void syncExchangeFaults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("missing code") << int(SdpSimulator::MissingCode);
        QTest::newRow("malformed") << int(SdpSimulator::MalformedXml);
        QTest::newRow("http error") << int(SdpSimulator::HttpError);
        QTest::newRow("reset") << int(SdpSimulator::ConnectionReset);
        QTest::newRow("stall past the limit") << int(SdpSimulator::Stall);
    }
    void syncExchangeFaults()
    {
        QFETCH(int, fault);
        orv_setFastTimeMultiplyer(1000); // the 50 s limit lasts 50 ms
        sim->setFault(QStringLiteral("Op/x"), SdpSimulator::Fault(fault));
        QList<OrvDataStorageItem> rows;
        QVERIFY(!client->execCommand(QStringLiteral("Op/x"), &rows));
        QCOMPARE(client->lastErrorCode(), -1);
        QVERIFY(rows.isEmpty());
    }

    // The platform acted but its answer was lost: no code comes back, and
    // the request went out once.
    void answerLostAfterTheHandler_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("cut after the head") << int(SdpSimulator::HandledThenReset);
        QTest::newRow("stall past the limit") << int(SdpSimulator::HandledThenStall);
    }
    void answerLostAfterTheHandler()
    {
        QFETCH(int, fault);
        orv_setFastTimeMultiplyer(1000);
        auto calls = std::make_shared<int>(0);
        sim->setHandler(QStringLiteral("Op/buy"), [calls](const SdpSimulator::Request &) {
            ++*calls;
            SdpSimulator::Response response;
            response.body = SdpSimulator::okAnswer({{{QStringLiteral("id"), QStringLiteral("1")}}});
            return response;
        });
        sim->setFault(QStringLiteral("Op/buy"), SdpSimulator::Fault(fault));
        QList<OrvDataStorageItem> rows;
        QVERIFY(!client->execCommand(QStringLiteral("Op/buy?contentId=7"), &rows));
        QCOMPARE(client->lastErrorCode(), -1);
        QVERIFY(rows.isEmpty());
        QCOMPARE(*calls, 1);
        QCOMPARE(sim->requestsFor(QStringLiteral("Op/buy")).size(), 1);
    }

    void reachability()
    {
        QSignalSpy state(client, &OrvSDP::connectionStateChanged);
        QVERIFY(client->connectToSDP(true));
        QCOMPARE(client->connectionStatus(), int(OrvSDP::Reachable));
        QCOMPARE(state.size(), 1);
        // The insecure set took the secure addresses.
        QCOMPARE(client->insecureConnectionSettings().address, sim->address());

        stb->status = 4;
        QSignalSpy errors(client, &OrvSDP::connectError);
        QVERIFY(!client->connectToSDP(true));
        QCOMPARE(errors.value(0).value(0).toInt(), 0);
        QCOMPARE(client->lastError().params.value(QStringLiteral("isIpAddressAssigned")).toBool(), false);
        stb->status = 0;

        // A cache server on a port nobody listens on.
        delete client;
        client = new OrvSDP(factory);
        OrvSDPConnectionSettings settings;
        settings.setAddress(sim->address());
        settings.setCacheAddress(QUrl(QStringLiteral("http://127.0.0.1:1/cache/")));
        client->setupConnection(settings);
        QVERIFY(!client->connectToSDP(true));
        QCOMPARE(client->connectionStatus(), int(OrvSDP::Unreachable));
        QCOMPARE(client->lastError().params.value(QStringLiteral("serverHost")).toString(), QStringLiteral("127.0.0.1"));
    }

    void authorizationFillsTheAccount()
    {
        OrvConfig::instance()->insert(QStringLiteral("Server"), QStringLiteral("serviceAccountStateMonitorInterval"), 5);
        QSignalSpy data(client, &OrvSDP::authorizationDataLoaded);
        QSignalSpy billing(client, &OrvSDP::accountBillingInfoUpdated);
        QCOMPARE(reachAndAuthorize(), QString());
        const OrvSDPAccount &account = client->account();
        QCOMPARE(account.serviceAccountNumber, QStringLiteral("100200300"));
        QVERIFY(account.isActive());
        QCOMPARE(account.subLocationId, 701u);
        QCOMPARE(account.tvSources, (QList<int>{1, 2}));
        QCOMPARE(account.failbackSource, 3);
        QCOMPARE(account.stbFunctions, (QSet<int>{1, 7}));
        QCOMPARE(account.allQuota, qint64(3072));
        QCOMPARE(account.settings.value(QStringLiteral("UI.theme")), QStringLiteral("dark"));
        QCOMPARE(OrvConfig::instance()->value(QStringLiteral("UI"), QStringLiteral("theme")).toString(), QStringLiteral("dark"));
        QVERIFY(account.settings.contains(QStringLiteral("bad")));
        QVERIFY(client->isAuthorizeSuccessful());
        QCOMPARE(OrvSDPAPI::san(), QStringLiteral("100200300"));
        QCOMPARE(factory->monitor->starts, QList<int>{5});
        QCOMPARE(client->notificationController()->additionalChannels(),
                 (QStringList{QStringLiteral("77"), QStringLiteral("12"), QStringLiteral("all")}));
        QCOMPARE(data.value(0).value(0).value<Orv::AuthorizationData>().bonusType, QStringLiteral("points"));
        QCOMPARE(factory->statistics->values.value(QStringLiteral("macAddress")), QStringLiteral("00:1a:2b:3c:4d:5e"));
        QCOMPARE(stb->property("statLocationId").toString(), QStringLiteral("77"));
        QTRY_COMPARE(billing.size(), 1);
        QCOMPARE(client->account().balance, 1500);
        QVERIFY(client->account().billingInfoValid);
        // Values went encoded; the firmware tail is 25 characters.
        const auto request = sim->requestsFor(QStringLiteral("ServiceAccount/authorize")).first();
        QVERIFY(request.rawQuery.contains("sn=SN%201%262&"));
        QCOMPARE(request.item(QStringLiteral("appVersion")), stb->firmware.right(25));
        QCOMPARE(request.item(QStringLiteral("tvType")), QStringLiteral("TV-1"));
        QCOMPARE(request.item(QStringLiteral("isHDMI")), QStringLiteral("1"));
    }

    void authorizationWithoutConnection()
    {
        QSignalSpy failed(client, &OrvSDP::authorizationFailed);
        client->authorize();
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toInt(), 0);
        QVERIFY(sim->requests().isEmpty());
    }

    void authorizationAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<QString>("text");
        QHash<QString, QString> notFound = SdpSimulator::sampleAccountRow();
        notFound.insert(QStringLiteral("state"), QStringLiteral("NOTFOUND"));
        QTest::newRow("not found") << SdpSimulator::authorizationAnswer(notFound) << 1
                                   << QStringLiteral("Authorization failed, stb not found.");
        QTest::newRow("two rows") << SdpSimulator::okAnswer(
            {{{QStringLiteral("a"), QStringLiteral("1")}}, {{QStringLiteral("a"), QStringLiteral("2")}}})
                                  << 0 << QStringLiteral("Authorization ansnwer format error.");
        QTest::newRow("platform message") << SdpSimulator::errorAnswer(10099, QStringLiteral("M")) << 0 << QStringLiteral("M");
        QTest::newRow("no message") << SdpSimulator::errorAnswer(500, QString()) << 0
                                    << QStringLiteral("Server error. Authorization unavailable.");
        QTest::newRow("closed code") << SdpSimulator::errorAnswer(10012, QStringLiteral("x")) << 2
                                     << QStringLiteral("BIND_SERVICE_ACCOUNT_CLOSE");
    }
    void authorizationAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, errorCode);
        QFETCH(QString, text);
        sim->setAnswer(QStringLiteral("ServiceAccount/authorize"), answer);
        QVERIFY(client->connectToSDP(true));
        QSignalSpy failed(client, &OrvSDP::authorizationFailed);
        QSignalSpy completed(client, &OrvSDP::authorizationCompleted);
        client->authorize();
        QVERIFY(failed.wait(5000));
        QCOMPARE(failed.first().at(0).toInt(), errorCode);
        QCOMPARE(failed.first().at(1).toString(), text);
        QCOMPARE(completed.size(), 0);
        QVERIFY(!client->account().authorized);
    }

    void closedAccountIsForbiddenAndRebootStillApplies()
    {
        QHash<QString, QString> row = SdpSimulator::sampleAccountRow();
        row.insert(QStringLiteral("state"), QStringLiteral("CLOSED"));
        row.insert(QStringLiteral("rebootDevice"), QStringLiteral("1"));
        row.insert(QStringLiteral("unixtime"), QString::number(QDateTime::currentSecsSinceEpoch() + 86400 + 60));
        sim->setAnswer(QStringLiteral("ServiceAccount/authorize"), SdpSimulator::authorizationAnswer(row));
        QVERIFY(client->connectToSDP(true));
        QSignalSpy forbidden(client, &OrvSDP::authorizationForbidden);
        QSignalSpy reboot(client, &OrvSDP::rebootRequest);
        QSignalSpy completed(client, &OrvSDP::authorizationCompleted);
        client->authorize();
        QVERIFY(forbidden.wait(5000));
        QCOMPARE(reboot.size(), 1);
        QCOMPARE(completed.size(), 0);
        QCOMPARE(int(client->account().state), 4);
        QVERIFY(!client->isAuthorizeSuccessful());
        QVERIFY(sim->requestsFor(QStringLiteral("ServiceAccount/get_quotas")).isEmpty());
        QCOMPARE(stb->clockSets.size(), 1); // a day and a minute behind: set
    }

    // Every credential code keeps the dialog open (error 2), and the PIN
    // never shows in an address.
    void bindCredentialCodes_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("text");
        QTest::newRow("10010") << QStringLiteral("wronglogin") << QStringLiteral("1")
                               << QStringLiteral("BIND_SERVICE_ACCOUNT_WRONG_LOGIN");
        QTest::newRow("10011") << SdpSimulator::sampleLogin() << QStringLiteral("0000")
                               << QStringLiteral("BIND_SERVICE_ACCOUNT_WRONG_PASSWORD");
        QTest::newRow("10013") << QStringLiteral("blocked") << QStringLiteral("1")
                               << QStringLiteral("BIND_SERVICE_ACCOUNT_BLOCKED");
        QTest::newRow("10014") << QStringLiteral("used") << QStringLiteral("1")
                               << QStringLiteral("BIND_SERVICE_ACCOUNT_CODE_USED");
        QTest::newRow("10015") << QStringLiteral("active") << QStringLiteral("1")
                               << QStringLiteral("BIND_SERVICE_ACCOUNT_ALREADY_ACTIVE");
    }
    void bindCredentialCodes()
    {
        QFETCH(QString, login);
        QFETCH(QString, pin);
        QFETCH(QString, text);
        QSignalSpy failed(client, &OrvSDP::authorizationFailed);
        client->bind(login, pin);
        QVERIFY(failed.wait(5000));
        QCOMPARE(failed.first().at(0).toInt(), int(OrvSDP::CredentialsRejected));
        QCOMPARE(failed.first().at(1).toString(), text);
        const auto request = sim->requestsFor(QStringLiteral("ServiceAccount/bind")).first();
        QCOMPARE(request.method, QByteArray("POST"));
        QVERIFY(!request.rawQuery.contains("pin"));
        QCOMPARE(request.item(QStringLiteral("pin")), pin);
    }

    void bindSucceeds()
    {
        QSignalSpy completed(client, &OrvSDP::authorizationCompleted);
        client->bind(SdpSimulator::sampleLogin(), SdpSimulator::samplePin());
        QVERIFY(completed.wait(5000));
        QVERIFY(client->account().authorized);
    }

    void pushCommands()
    {
        QCOMPARE(reachAndAuthorize(), QString());
        QSignalSpy reboot(client, &OrvSDP::rebootRequest);
        QSignalSpy offer(client, &OrvSDP::productOfferChanged);
        QSignalSpy stateChanged(client, &OrvSDP::accountStateChanged);
        QSignalSpy notifications(client, &OrvSDP::sdpNotification);
        QSignalSpy groups(client, &OrvSDP::accountGroupsReloaded);
        factory->groups->groups = {41, 42};
        client->onNotification(QStringLiteral("c?commandType=Control&commandName=Reboot"));
        client->onNotification(QStringLiteral("c?commandType=Control&commandName=CASResetRequest"));
        client->onNotification(QStringLiteral("c?commandType=Control&commandName=changeProductOffer"));
        client->onNotification(QStringLiteral("c?commandType=Control&commandName=updateStatus&state=BLOCKED"));
        client->onNotification(QStringLiteral("c?commandType=Control&commandName=updateStatus&state=FOO"));
        client->onNotification(QStringLiteral("c?commandType=Control&commandName=reloadUserProfiles"));
        client->onNotification(QStringLiteral("c?commandType=Control&commandName=reloadAccountGroupList"));
        client->onNotification(QStringLiteral("c?commandType=Message&commandName=Reboot"));
        QCOMPARE(reboot.size(), 2);
        QCOMPARE(stb->casResets, 1);
        QCOMPARE(offer.size(), 1);
        QCOMPARE(factory->monitor->states, QList<int>{2});
        QCOMPARE(stateChanged.value(0).value(0).toInt(), 2);
        QCOMPARE(int(client->account().state), 2);
        QCOMPARE(factory->profiles->reloads, 1);
        QCOMPARE(notifications.size(), 8);
        QCOMPARE(factory->services->notifications.size(), 8);
        QVERIFY(groups.wait(5000));
        QCOMPARE(factory->remote->keys, (QStringList{QStringLiteral("41"), QStringLiteral("42")}));
        QCOMPARE(client->account().accountGroupId(), 41);
        const int before = sim->requestsFor(QStringLiteral("ServiceAccount/get_settings")).size();
        client->onNotification(QStringLiteral("c?commandType=Control&commandName=reloadAccountSettings"));
        QCOMPARE(sim->requestsFor(QStringLiteral("ServiceAccount/get_settings")).size(), before + 1);
    }

    void accountServices()
    {
        QSignalSpy billing(client, &OrvSDP::accountBillingInfoUpdated);
        client->refreshBillingInfo();
        QCOMPARE(billing.size(), 0); // not authorized yet
        QCOMPARE(reachAndAuthorize(), QString());
        QVERIFY(client->confirmOffer());
        QVariant code;
        QVERIFY(client->restoreActivationData(&code));
        QCOMPARE(code.toString(), QStringLiteral("778899"));
        QVERIFY(client->updateAccountState(3, QDate(2024, 5, 6)));
        const auto update = sim->requestsFor(QStringLiteral("ServiceAccount/service_account_state_upd_request")).first();
        QCOMPARE(update.item(QStringLiteral("serviceAccountStateExternalId")), QStringLiteral("SELFBLOCKED"));
        QCOMPARE(update.item(QStringLiteral("updateDate")), QStringLiteral("05/06/2024 00:00:00"));
        client->sendInAccountNotification(QStringLiteral("hello & pin=1"));
        QTRY_COMPARE_WITH_TIMEOUT(sim->requestsFor(QStringLiteral("quorne/sendInAccountNotification")).size(), 1, 5000);
        const auto sent = sim->requestsFor(QStringLiteral("quorne/sendInAccountNotification")).first();
        QCOMPARE(sent.path, QStringLiteral("/quorne/sendInAccountNotification"));
        QCOMPARE(sent.item(QStringLiteral("notification")), QStringLiteral("hello & pin=1"));
        QCOMPARE(sent.item(QStringLiteral("location")), QStringLiteral("77"));
    }

    void servicesThenPushChannelAndProfiles()
    {
        QSignalSpy profiles(client, &OrvSDP::profileLoaded);
        client->loadServices();
        QCOMPARE(factory->services->loads, 1);
        Q_EMIT factory->services->servicesLoaded();
        QCOMPARE(factory->profiles->loads, 1);
        QCOMPARE(factory->remote->listening, 1);
        QVERIFY(client->notificationController()->isConnected());
        Q_EMIT factory->profiles->profilesLoaded();
        QCOMPARE(profiles.size(), 1);
        client->setLongPollingTimeout(1860);
        QCOMPARE(factory->remote->timeout, 1860);
        QCOMPARE(client->notificationController()->networkManager()->networkTimeout(), 1860);
    }

    void httpsVerifiesThePlatform()
    {
        SdpTestCa ca;
        if (!ca.generate())
            QSKIP(qPrintable(ca.errorString()));
        SdpSimulator secure;
        QVERIFY(secure.listenTls(ca.serverConfiguration(true)));
        secure.loadSampleData();
        delete client;
        client = new OrvSDP(factory);
        OrvSDPConnectionSettings settings;
        settings.setAddress(secure.address());
        settings.setCacheAddress(secure.cacheAddress());
        settings.caCertificates = {ca.caCertificate()};
        settings.certificate = ca.clientCertificate();
        settings.key = ca.clientKey();
        client->setupConnection(settings);
        QList<OrvDataStorageItem> rows;
        QVERIFY2(client->execCommand(QStringLiteral("ServiceAccount/get_quotas"), &rows), qPrintable(client->lastErrorMessage()));
        QCOMPARE(rows.size(), 1);

        // Trusting another authority: the answer is a network failure.
        settings.caCertificates = {ca.otherCaCertificate()};
        client->setupConnection(settings);
        QVERIFY(!client->execCommand(QStringLiteral("ServiceAccount/get_quotas"), &rows));
        QCOMPARE(client->lastErrorCode(), -1);
    }

    // The identity and trust come from the files the configuration names.
    void tlsMaterialFromConfiguredFiles()
    {
        SdpTestCa ca;
        if (!ca.generate())
            QSKIP(qPrintable(ca.errorString()));
        SdpSimulator secure;
        QVERIFY(secure.listenTls(ca.serverConfiguration(true)));
        secure.loadSampleData();
        QTemporaryDir dir;
        QBuffer empty;
        empty.open(QIODevice::ReadOnly);
        OrvConfig::init(&empty);
        OrvConfig *config = OrvConfig::instance();
        QVERIFY(config);

        OrvSDPConnectionSettings missing;
        config->insert(QStringLiteral("Connection"), QStringLiteral("tlsClientCertificate"),
                       dir.filePath(QStringLiteral("none.crt")));
        config->insert(QStringLiteral("Connection"), QStringLiteral("tlsCaCertificates"),
                       dir.filePath(QStringLiteral("none.crt")));
        config->insert(QStringLiteral("Connection"), QStringLiteral("tlsClientKey"), dir.filePath(QStringLiteral("none.key")));
        QVERIFY(!missing.loadTlsMaterial(config));
        QVERIFY(missing.certificate.isNull() && missing.caCertificates.isEmpty() && missing.key.isNull());

        config->insert(QStringLiteral("Connection"), QStringLiteral("tlsClientCertificate"),
                       ca.path(QStringLiteral("client.pem")));
        config->insert(QStringLiteral("Connection"), QStringLiteral("tlsCaCertificates"), ca.path(QStringLiteral("ca.pem")));
        config->insert(QStringLiteral("Connection"), QStringLiteral("tlsClientKey"), ca.path(QStringLiteral("client.key")));
        OrvSDPConnectionSettings settings;
        QVERIFY(settings.loadTlsMaterial(config));
        QCOMPARE(settings.certificate, ca.clientCertificate());
        QCOMPARE(settings.caCertificates, QList<QSslCertificate>{ca.caCertificate()});
        QCOMPARE(settings.key, ca.clientKey());
        delete client;
        client = new OrvSDP(factory);
        settings.setAddress(secure.address());
        settings.setCacheAddress(secure.cacheAddress());
        client->setupConnection(settings);
        QList<OrvDataStorageItem> rows;
        QVERIFY2(client->execCommand(QStringLiteral("ServiceAccount/get_quotas"), &rows), qPrintable(client->lastErrorMessage()));
    }

    // RSA client keys under 2048 bits are not used; the test makes its own.
    void shortRsaClientKeyRefused_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("used");
        QTest::newRow("1024") << 1024 << false;
        QTest::newRow("2047") << 2047 << false;
        QTest::newRow("2048") << 2048 << true;
    }

    void shortRsaClientKeyRefused()
    {
        QFETCH(int, bits);
        SdpTestCa ca;
        if (!ca.generate())
            QSKIP(qPrintable(ca.errorString()));
        QTemporaryDir dir;
        const QString keyFile = dir.filePath(QStringLiteral("rsa.key"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("RSA"),
                                                  QStringLiteral("-pkeyopt"), QStringLiteral("rsa_keygen_bits:%1").arg(bits),
                                                  QStringLiteral("-out"), keyFile});
        QVERIFY(openssl.waitForFinished(30000));
        QCOMPARE(openssl.exitCode(), 0);

        QBuffer empty;
        empty.open(QIODevice::ReadOnly);
        OrvConfig::init(&empty);
        OrvConfig *config = OrvConfig::instance();
        config->insert(QStringLiteral("Connection"), QStringLiteral("tlsClientCertificate"),
                       ca.path(QStringLiteral("client.pem")));
        config->insert(QStringLiteral("Connection"), QStringLiteral("tlsCaCertificates"), ca.path(QStringLiteral("ca.pem")));
        config->insert(QStringLiteral("Connection"), QStringLiteral("tlsClientKey"), keyFile);
        OrvSDPConnectionSettings settings;
        QFETCH(bool, used);
        QCOMPARE(settings.loadTlsMaterial(config), used);
        QCOMPARE(!settings.key.isNull(), used);
        QVERIFY(!settings.certificate.isNull());
    }

    void killsOnlyTheNamedProcessOfThisUser()
    {
        QTemporaryDir dir;
        const QString name = QStringLiteral("orvkt%1").arg(QCoreApplication::applicationPid() % 100000);
        const QString program = dir.filePath(name);
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), program));
        QProcess process;
        process.start(program, {QStringLiteral("30")});
        QVERIFY(process.waitForStarted());
        QTRY_COMPARE(OrvSDP::testAndKillProcess(name), 0);
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(OrvSDP::testAndKillProcess(name), 1);
        QCOMPARE(OrvSDP::testAndKillProcess(QStringLiteral("a/b")), 1);
    }
};

QTEST_GUILESS_MAIN(tst_OrvSdp)
#include "tst_orvsdp.moc"
