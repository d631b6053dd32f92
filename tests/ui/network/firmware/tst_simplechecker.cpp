#include "network/firmware/orvfirmwarechecker.h"
#include "network/firmware/simplechecker.h"
#include "network/firmware/stbconfiguration.h"

#include "firmwareimagebuilder.h"
#include "firmwaretestserver.h"
#include "firmwareteststb.h"
#include "refusedport.h"

#include <QtCore/QElapsedTimer>
#include <QtNetwork/QUdpSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Orv::Firmware;

Q_DECLARE_METATYPE(Orv::Firmware::ImageInfo)
Q_DECLARE_METATYPE(Orv::Firmware::Version)

class tst_SimpleChecker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void priority_data();
    void priority();
    void check_data();
    void check();
    void silentSourceAnswersAtTimeout();
    void unsupportedSchemesAnswerAtOnce();
    void newCheckWhileRunning();
    void sourceFailingInsideDownload();
    void settingsChecker_data();
    void settingsChecker();

private:
    QUrl imageUrl(const QByteArray &name, quint16 major, quint16 minor, quint32 build, const QString &query = QString());
    QUrl closedPortUrl();

    FirmwareTestStb *m_stb = nullptr;
    FirmwareTestServer *m_server = nullptr;
    RefusedPort m_refused;
};

void tst_SimpleChecker::initTestCase()
{
    m_stb = new FirmwareTestStb(this);
    m_stb->firmware = QStringLiteral("2.0.0");
    qputenv("DRALOSDK_BOARD_NAME", "orv-b200");
}

void tst_SimpleChecker::init()
{
    delete m_server;
    m_server = new FirmwareTestServer(this);
    QVERIFY(m_server->start());
}

QUrl tst_SimpleChecker::imageUrl(const QByteArray &name, quint16 major, quint16 minor, quint32 build, const QString &query)
{
    FirmwareImageSpec spec = firmwareSpecWithBlocks(1, 200);
    spec.major = major;
    spec.minor = minor;
    spec.build = build;
    const QString path = QStringLiteral("/%1/firmware.bin").arg(QString::fromLatin1(name));
    m_server->setBody(path, buildFirmwareImage(spec));
    return m_server->url(path + query);
}

QUrl tst_SimpleChecker::closedPortUrl()
{
    return m_refused.url(QStringLiteral("http"), QStringLiteral("/closed/"));
}

void tst_SimpleChecker::priority_data()
{
    QTest::addColumn<ImageInfo>("lower");
    QTest::addColumn<ImageInfo>("higher");
    const QUrl http("http://h/firmware.bin");
    const QUrl norm("norm://239.1.1.1");
    const QUrl file("file:///tmp/firmware.bin");
    QTest::newRow("forced beats newer") << ImageInfo(http, Version(2, 0, 0))
                                        << ImageInfo(http, Version(1, 9, 0), ImageInfo::Forced);
    QTest::newRow("higher version") << ImageInfo(http, Version(1, 9, 9)) << ImageInfo(norm, Version(2, 0, 0));
    QTest::newRow("both forced, higher version")
        << ImageInfo(http, Version(1, 0, 0), ImageInfo::Forced) << ImageInfo(norm, Version(1, 0, 1), ImageInfo::Forced);
    QTest::newRow("equal: http beats norm") << ImageInfo(norm, Version(2, 0, 1)) << ImageInfo(http, Version(2, 0, 1));
    QTest::newRow("equal: file beats http") << ImageInfo(http, Version(2, 0, 1)) << ImageInfo(file, Version(2, 0, 1));
}

void tst_SimpleChecker::priority()
{
    QFETCH(ImageInfo, lower);
    QFETCH(ImageInfo, higher);
    QVERIFY(compareFirmwarePriority(lower, higher));
    QVERIFY(!compareFirmwarePriority(higher, lower));
}

void tst_SimpleChecker::check_data()
{
    QTest::addColumn<QStringList>("sources"); // "image:major.minor.build[:force]", "index", "404", "hangup"
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("state");
    QTest::addColumn<Version>("latest");
    QTest::addColumn<bool>("forced");
    QTest::newRow("forced 1.9.0 beats 2.0.0 on 2.0.0")
        << QStringList{"image:2.0.0", "image:1.9.0:force"} << true << 3 << Version(1, 9, 0) << true;
    QTest::newRow("newer wins") << QStringList{"image:2.0.1", "image:2.1.0", "404"} << true << 3 << Version(2, 1, 0) << false;
    QTest::newRow("equal, not forced") << QStringList{"image:2.0.0"} << false << 3 << Version() << false;
    QTest::newRow("connection errors") << QStringList{"hangup", "hangup"} << false << 1 << Version() << false;
    QTest::newRow("not found") << QStringList{"hangup", "404"} << false << 2 << Version() << false;
    QTest::newRow("index leads to an image") << QStringList{"index"} << true << 3 << Version(3, 0, 0) << false;
}

void tst_SimpleChecker::check()
{
    QFETCH(QStringList, sources);
    QFETCH(bool, answer);
    QFETCH(int, state);
    QFETCH(Version, latest);
    QFETCH(bool, forced);

    SourcesList list;
    int n = 0;
    for (const QString &source : std::as_const(sources)) {
        const QStringList parts = source.split(QLatin1Char(':'));
        QUrl url;
        if (parts.first() == QLatin1String("image")) {
            const Version v = Version::fromString(parts.at(1));
            url = imageUrl("img" + QByteArray::number(n++), v.major(), v.minor(), v.build(),
                           parts.size() > 2 ? QStringLiteral("?force=1") : QString());
        } else if (parts.first() == QLatin1String("index")) {
            const QUrl target = imageUrl("indexed", 3, 0, 0);
            m_server->setBody(QStringLiteral("/idx/check_version"), "0," + target.toEncoded() + "\n");
            url = m_server->url(QStringLiteral("/idx/check_version"));
        } else if (parts.first() == QLatin1String("404")) {
            url = m_server->url(QStringLiteral("/missing/firmware.bin"));
        } else {
            // Hung up on: a connection failure (a refused connection counts
            // as an answer, like any other error of the server's side).
            FirmwareTestServer::Route hangUp;
            hangUp.hangUp = true;
            const QString path = QStringLiteral("/hangup%1/").arg(n++);
            m_server->setRoute(path + QStringLiteral("check_version_ext"), hangUp);
            url = m_server->url(path);
        }
        list.append(SourceInfo{url, SourceInfo::Origin_Branding});
    }

    SimpleChecker checker(Version(2, 0, 0));
    QSignalSpy checked(&checker, &SimpleChecker::checked);
    checker.checkForNewFirmware(list);
    QVERIFY(checker.isActive());
    QTRY_COMPARE(checked.count(), 1);
    QCOMPARE(checked.first().first().toBool(), answer);
    QCOMPARE(int(checker.state()), state);
    QVERIFY(!checker.isActive());
    QCOMPARE(checker.latestFirmwareInfo().version, latest);
    QCOMPARE(checker.latestFirmwareInfo().flags.testFlag(ImageInfo::Forced), forced);
    if (sources.contains(QStringLiteral("index")))
        QCOMPARE(m_server->requestsFor(QStringLiteral("/indexed/firmware.bin")).size(), 1);
    QTest::qWait(50);
    QCOMPARE(checked.count(), 1);
}

void tst_SimpleChecker::silentSourceAnswersAtTimeout()
{
    FirmwareTestServer::Route silent;
    silent.body = QByteArray(1000, 'x');
    silent.stallAfter = 0;
    m_server->setRoute(QStringLiteral("/silent/firmware.bin"), silent);
    const SourcesList list{{m_server->url(QStringLiteral("/silent/firmware.bin")), 2}, {imageUrl("good", 2, 2, 0), 2}};
    SimpleChecker checker(Version(2, 0, 0));
    checker.setTimeout(400);
    QSignalSpy checked(&checker, &SimpleChecker::checked);
    QElapsedTimer elapsed;
    elapsed.start();
    checker.checkForNewFirmware(list);
    QTRY_COMPARE(checked.count(), 1);
    QVERIFY(elapsed.elapsed() >= 360);
    QCOMPARE(checked.first().first().toBool(), true);
    QCOMPARE(checker.latestFirmwareInfo().version, Version(2, 2, 0));
}

void tst_SimpleChecker::unsupportedSchemesAnswerAtOnce()
{
    SimpleChecker checker{Version()};
    QSignalSpy checked(&checker, &SimpleChecker::checked);
    checker.checkForNewFirmware(
        {{QUrl("ftp://h/firmware.bin"), 2}, {QUrl("file:///firmware.bin"), 2}, {QUrl("norm://10.0.0.1"), 2}});
    QCOMPARE(checked.count(), 1);
    QCOMPARE(checked.first().first().toBool(), false);
    QCOMPARE(checker.state(), SimpleChecker::CheckState_None);
    QVERIFY(!checker.isActive());
}

void tst_SimpleChecker::newCheckWhileRunning()
{
    FirmwareTestServer::Route silent;
    silent.body = QByteArray(1000, 'x');
    silent.stallAfter = 0;
    m_server->setRoute(QStringLiteral("/silent/firmware.bin"), silent);
    SimpleChecker checker(Version(1, 0, 0));
    checker.setTimeout(300);
    QSignalSpy checked(&checker, &SimpleChecker::checked);
    checker.checkForNewFirmware({{m_server->url(QStringLiteral("/silent/firmware.bin")), 2}});
    QTRY_COMPARE(m_server->requests().size(), 1);
    checker.checkForNewFirmware({{imageUrl("second", 1, 1, 0), 2}});
    QCOMPARE(checked.count(), 1); // the first check answered when the second began
    QCOMPARE(checked.at(0).first().toBool(), false);
    QTRY_COMPARE(checked.count(), 2);
    QCOMPARE(checked.at(1).first().toBool(), true);
    QTest::qWait(400); // past the first check's time-out: no third answer
    QCOMPARE(checked.count(), 2);
}

void tst_SimpleChecker::sourceFailingInsideDownload()
{
    // A socket that will not share its address makes the NORM receiver's
    // bind fail inside download(); no packet is sent anywhere.
    QUdpSocket holder;
    QVERIFY(holder.bind(QHostAddress(QHostAddress::AnyIPv4), 0, QUdpSocket::DontShareAddress));
    const QUrl norm(QStringLiteral("norm://239.255.42.1:%1").arg(holder.localPort()));
    SimpleChecker checker(Version(1, 0, 0));
    QSignalSpy checked(&checker, &SimpleChecker::checked);
    checker.checkForNewFirmware({{norm, 2}, {imageUrl("other", 1, 5, 0), 2}});
    QVERIFY(checked.isEmpty());
    QTRY_COMPARE(checked.count(), 1);
    QCOMPARE(checked.first().first().toBool(), true);
    QCOMPARE(checker.latestFirmwareInfo().version, Version(1, 5, 0));
    QTest::qWait(50);
    QCOMPARE(checked.count(), 1);
}

void tst_SimpleChecker::settingsChecker_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<bool>("answer");
    QTest::newRow("no reachable source") << false << false;
    QTest::newRow("forced image of the running version") << true << true;
}

void tst_SimpleChecker::settingsChecker()
{
    QFETCH(bool, reachable);
    QFETCH(bool, answer);
    // The default source is the only one: no DHCP file, no branding file.
    StbConfiguration::setDhcpInfoPathTemplate(QStringLiteral("/nonexistent/dhcp_%1.info"));
    StbConfiguration::setBrandingFilePath(QStringLiteral("/nonexistent/branding.conf"));
    const QUrl closed = closedPortUrl();
    StbConfiguration::setDefaultFirmwareHost(QStringLiteral("127.0.0.1"), reachable ? m_server->serverPort() : closed.port());
    const QUrl image = imageUrl("forced", 2, 0, 0, QStringLiteral("?force=1"));
    m_server->setBody(QStringLiteral("/firmware/http/orv-b200/check_version_ext"), "x,y," + image.toEncoded() + "\n");

    OrvFirmwareChecker checker;
    QVERIFY(!checker.parent());
    QSignalSpy checked(&checker, &OrvFirmwareChecker::firmwareChecked);
    checker.checkForNewFirmware();
    QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, 11000);
    QCOMPARE(checked.first().first().toBool(), answer);
    StbConfiguration::setDefaultFirmwareHost(QStringLiteral("firmware.invalid"));
}

QTEST_GUILESS_MAIN(tst_SimpleChecker)
#include "tst_simplechecker.moc"
