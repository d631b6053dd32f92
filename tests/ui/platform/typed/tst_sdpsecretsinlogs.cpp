// Runs the platform requests that carry credentials, with the log at Debug
// for every module and a request journal installed, answered well, with
// platform errors, HTTP errors and broken answers, and checks that no
// credential reaches a log line or a journal entry.
#include "network/orvnetworkrequestjournal.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "platform/typed/sdppromocodeinfo.h"
#include "orvlogcapture.h"
#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "typedresultspy.h"

#include <QtNetwork/QNetworkReply>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

const QString Pin = QStringLiteral("918273");
const QString GroupPin = QStringLiteral("564738");
const QString ActivationNumber = QStringLiteral("ACT778899");
const QString PromoCode = QStringLiteral("PROMO5566X");
const QString Password = QStringLiteral("Pw0rd#Sec 7");
const QByteArray SharedSecret = QByteArrayLiteral("SharedSecretXYZ31");

class CapturingJournal : public OrvNetworkRequestJournal
{
public:
    QStringList entries;
    void logRequest(QNetworkReply *, const QString &subsystem, const QUrl &url) override
    {
        entries << subsystem + QLatin1Char(' ') + QString::fromLatin1(url.toEncoded());
    }
    void logRequestWithData(QNetworkReply *, const QString &subsystem, const QUrl &url, const QByteArray &body) override
    {
        entries << subsystem + QLatin1Char(' ') + QString::fromLatin1(url.toEncoded()) + QLatin1Char(' ')
                       + QString::fromLatin1(body);
    }
    void logReplyMetadata(QNetworkReply *reply, const QUrl &url) override
    {
        QString line = QString::fromLatin1(url.toEncoded());
        for (const QByteArray &header : reply->rawHeaderList())
            line += QLatin1Char(' ') + QString::fromLatin1(header + ": " + reply->rawHeader(header));
        entries << line;
    }
};

} // namespace

class tst_SdpSecretsInLogs : public QObject
{
    Q_OBJECT

    SdpSimulator *sim = nullptr;
    PlatformTestStb *stb = nullptr;
    TestSubsystemFactory *factory = nullptr;
    OrvSDP *client = nullptr;
    CapturingJournal journal;
    std::unique_ptr<OrvLogCapture> capture;

    // Every form a secret could take in a line.
    static QStringList forms(const QString &secret)
    {
        return {secret, OrvSDPAPI::toPercentEncoding(secret), QString::fromLatin1(QUrl::toPercentEncoding(secret, "", "+"))};
    }

    void runAll(Sdp::BackendGateway *gateway)
    {
        QVERIFY(client->connectToSDP(true));
        QSignalSpy authorized(client, &OrvSDP::authorizationCompleted);
        QSignalSpy failed(client, &OrvSDP::authorizationFailed);
        client->authorize();
        QTRY_VERIFY_WITH_TIMEOUT(authorized.count() + failed.count() >= 1, 10000);
        client->bind(SdpSimulator::sampleLogin(), Pin);
        QTRY_VERIFY_WITH_TIMEOUT(authorized.count() + failed.count() >= 2, 10000);

        Sdp::PromoCodeInfo info;
        TypedResultSpy spy;
        gateway->switchMyStbToAccount(ActivationNumber, GroupPin);
        gateway->checkPromoCode(PromoCode, &info);
        gateway->activatePromoCode(PromoCode, 3);
        gateway->bindMurla(QStringLiteral("user@mail"), Password);
        spy.watch(gateway->deactivateMyStb());
        QTRY_VERIFY_WITH_TIMEOUT(spy.ready(), 10000);
    }

private Q_SLOTS:
    void initTestCase() { OrvNetworkRequestJournal::setInstance(&journal); }

    void cleanupTestCase() { OrvNetworkRequestJournal::setInstance(nullptr); }

    void init()
    {
        OrvSDPAPI::setMyDeviceUID(QStringLiteral("00:1a:2b:3c:4d:5e"));
        stb = new PlatformTestStb;
        factory = new TestSubsystemFactory;
        factory->typedLayer = &Sdp::ClientTypedLayer::create;
        sim = new SdpSimulator;
        QVERIFY(sim->listen());
        sim->loadSampleData();
        client = new OrvSDP(factory);
        client->setAPISharedSecret(SharedSecret);
        connectToSimulator(client, *sim);
        QVERIFY(client->gateway());
        journal.entries.clear();
        capture.reset(new OrvLogCapture(OrvLog::Debug));
    }

    void cleanup()
    {
        capture.reset();
        delete client;
        delete sim;
        delete factory;
        delete stb;
    }

    void noSecretInLogOrJournal_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("answered") << int(SdpSimulator::NoFault);
        QTest::newRow("http error") << int(SdpSimulator::HttpError);
        QTest::newRow("broken answer") << int(SdpSimulator::MalformedXml);
        QTest::newRow("missing code") << int(SdpSimulator::MissingCode);
        QTest::newRow("reset") << int(SdpSimulator::ConnectionReset);
    }
    void noSecretInLogOrJournal()
    {
        QFETCH(int, fault);
        const QStringList services = {QStringLiteral("ServiceAccount/authorize"),
                                      QStringLiteral("ServiceAccount/bind"),
                                      QStringLiteral("ott/link_to_group"),
                                      QStringLiteral("PromoCodeGroup/checkCode"),
                                      QStringLiteral("PromoCodeGroup/useCode"),
                                      QStringLiteral("ott/link_to_group_by_email"),
                                      QStringLiteral("ott/delete_uid")};
        if (fault != SdpSimulator::NoFault)
            for (const QString &service : services)
                sim->setFault(service, SdpSimulator::Fault(fault));
        runAll(client->gateway());
        if (QTest::currentTestFailed())
            return;

        // The requests did go out with their credentials.
        QCOMPARE(sim->requestsFor(QStringLiteral("ott/link_to_group")).size(), 1);
        QCOMPARE(sim->requestsFor(QStringLiteral("ott/link_to_group")).first().item(QStringLiteral("pin")), GroupPin);
        QVERIFY(!OrvSDPAPI::protectionHash().isEmpty());
        QVERIFY(!capture->lines().isEmpty());
        QVERIFY(!journal.entries.isEmpty());

        QStringList secrets = {
            Pin, GroupPin, ActivationNumber, PromoCode, Password, QString::fromLatin1(SharedSecret), OrvSDPAPI::protectionHash()};
        const QStringList lines = journal.entries + capture->lines();
        for (const QString &secret : std::as_const(secrets))
            for (const QString &form : forms(secret))
                for (const QString &line : std::as_const(lines))
                    QVERIFY2(!line.contains(form), qPrintable(QStringLiteral("%1 in: %2").arg(form, line)));
    }
};

QTEST_GUILESS_MAIN(tst_SdpSecretsInLogs)
#include "tst_sdpsecretsinlogs.moc"
