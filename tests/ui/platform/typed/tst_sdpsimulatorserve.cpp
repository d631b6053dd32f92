// The standalone simulator as the program meets it: separate secure and
// cache servers, the platform's device checks, and the control commands
// given on its standard input while it serves.
#include "sdpsimulator.h"

#include <QtCore/QProcess>
#include <QtCore/QScopeGuard>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {
const QByteArray Secret = QByteArrayLiteral("ServeSecret1");
const QString Uid = QStringLiteral("00:1a:2b:3c:4d:5e");
} // namespace

class tst_SdpSimulatorServe : public QObject
{
    Q_OBJECT

    QProcess serve;
    QNetworkAccessManager manager;
    QHash<QString, QUrl> addresses;
    QByteArray output;

    // Status and body of a GET, with the MAC header when mac is set.
    QPair<int, QByteArray> get(const QUrl &url, bool mac = true)
    {
        QNetworkRequest request(url);
        if (mac)
            request.setRawHeader(SdpSimulator::MacHeader, Uid.toLatin1());
        std::unique_ptr<QNetworkReply> reply(manager.get(request));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        if (!reply->isFinished() && !finished.wait(10000))
            return {-1, QByteArray()};
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    }

    // The next reply line of the program to a command.
    QString command(const QByteArray &line)
    {
        const int before = int(output.count('\n'));
        serve.write(line + '\n');
        if (!QTest::qWaitFor([&] { return output.count('\n') > before && output.contains(replyMarker(line)); }, 10000))
            return QString();
        return QString::fromUtf8(output);
    }
    static QByteArray replyMarker(const QByteArray &line)
    {
        return line.startsWith("fault") ? QByteArray("fault set") : QByteArray("queued");
    }

private Q_SLOTS:
    void initTestCase()
    {
        connect(&serve, &QProcess::readyReadStandardOutput, this, [this] { output += serve.readAllStandardOutput(); });
        serve.start(QStringLiteral(SDPSIMULATOR_SERVE), {QStringLiteral("--secret"), QString::fromLatin1(Secret)});
        QVERIFY(serve.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(output.contains("pre-authorization: "), 10000);
        for (const QByteArray &line : output.split('\n')) {
            const int colon = line.indexOf(": ");
            if (colon > 0)
                addresses.insert(QString::fromUtf8(line.left(colon)), QUrl(QString::fromUtf8(line.mid(colon + 2))));
        }
        QVERIFY(addresses.value(QStringLiteral("platform address")).isValid());
        QVERIFY(addresses.value(QStringLiteral("cache address")).port()
                != addresses.value(QStringLiteral("platform address")).port());
    }

    void cleanupTestCase()
    {
        serve.kill();
        serve.waitForFinished(5000);
    }

    void basesAreServedApart()
    {
        const QUrl secure = addresses.value(QStringLiteral("platform address"));
        const QUrl cache = addresses.value(QStringLiteral("cache address"));
        QCOMPARE(get(secure.resolved(QUrl(QStringLiteral("ncdxml/ServiceAccount/get_quotas")))).first, 200);
        QCOMPARE(get(cache.resolved(QUrl(QStringLiteral("simple/ncdxml/ChannelSubject/list")))).first, 200);
        // The cache base asked of the secure server, and the other way round.
        QUrl wrong = cache;
        wrong.setPort(secure.port());
        QCOMPARE(get(wrong.resolved(QUrl(QStringLiteral("simple/ncdxml/ChannelSubject/list")))).first, 404);
        wrong = secure;
        wrong.setPort(cache.port());
        QCOMPARE(get(wrong.resolved(QUrl(QStringLiteral("ncdxml/ServiceAccount/get_quotas")))).first, 404);
    }

    void deviceChecks()
    {
        const QUrl secure = addresses.value(QStringLiteral("platform address"));
        QCOMPARE(get(secure.resolved(QUrl(QStringLiteral("ncdxml/ServiceAccount/get_quotas"))), false).first, 403);
        const QString proof = SdpSimulator::deviceProof(Secret, Uid);
        QUrl authorize = secure.resolved(QUrl(QStringLiteral("ncdxml/ServiceAccountExtended/authorize_uid")));
        authorize.setQuery(QStringLiteral("sn=1&uid=%1&hash=%2").arg(QString::fromLatin1(QUrl::toPercentEncoding(Uid)), proof));
        QCOMPARE(get(authorize).first, 200);
        authorize.setQuery(
            QStringLiteral("sn=1&uid=%1&hash=%2")
                .arg(QString::fromLatin1(QUrl::toPercentEncoding(Uid)), QString(proof).replace(0, 1, QLatin1Char('x'))));
        QCOMPARE(get(authorize).first, 403);
    }

    void controlCommandsWhileServing()
    {
        const QUrl secure = addresses.value(QStringLiteral("platform address"));
        const QUrl quotas = secure.resolved(QUrl(QStringLiteral("ncdxml/ServiceAccount/get_quotas")));
        QVERIFY(!command("fault ServiceAccount/get_quotas http-error").isEmpty());
        QCOMPARE(get(quotas).first, 500);
        output.clear();
        QVERIFY(!command("fault ServiceAccount/get_quotas none").isEmpty());
        QCOMPARE(get(quotas).first, 200);

        output.clear();
        QVERIFY(!command("push c?commandType=Control&commandName=Reboot").isEmpty());
        const QUrl poll = addresses.value(QStringLiteral("push server")).resolved(QUrl(QStringLiteral("subscribe/AB")));
        const QPair<int, QByteArray> answer = get(poll);
        QCOMPARE(answer.first, 200);
        QCOMPARE(answer.second, QByteArray("c?commandType=Control&commandName=Reboot\n"));
    }

    // "requests" lists every path served with its status: a known service
    // 200, an unknown one 404, a refused one 403.
    void requestsListsEveryPathWithItsStatus()
    {
        const QUrl secure = addresses.value(QStringLiteral("platform address"));
        QCOMPARE(get(secure.resolved(QUrl(QStringLiteral("ncdxml/ChannelSubject/list")))).first, 200);
        QCOMPARE(get(secure.resolved(QUrl(QStringLiteral("ncdxml/Nobody/knows")))).first, 200);
        QCOMPARE(get(secure.resolved(QUrl(QStringLiteral("ncdxml/ServiceAccount/get_quotas"))), false).first, 403);
        output.clear();
        serve.write("requests\n");
        QTRY_VERIFY_WITH_TIMEOUT(output.contains("GET /sdp/ncdxml/ServiceAccount/get_quotas 403\n"), 10000);
        QVERIFY(output.contains(" requests\n"));
        const QList<QByteArray> lines = output.split('\n');
        QVERIFY(lines.contains("GET /sdp/ncdxml/ChannelSubject/list 200"));
        QVERIFY(lines.contains("GET /sdp/ncdxml/Nobody/knows 404"));
    }

    // An HTTP/1.1 request keeps its connection open for the next one unless
    // it asks for the close; HTTP/1.0 closes unless it asks to keep it.
    void connectionsStayOpenAsAsked_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QByteArray>("connection");
        QTest::addColumn<bool>("kept");
        QTest::newRow("1.1") << QByteArray("HTTP/1.1") << QByteArray() << true;
        QTest::newRow("1.1 keep-alive") << QByteArray("HTTP/1.1") << QByteArray("Keep-Alive") << true;
        QTest::newRow("1.1 close") << QByteArray("HTTP/1.1") << QByteArray("close") << false;
        QTest::newRow("1.0") << QByteArray("HTTP/1.0") << QByteArray() << false;
        QTest::newRow("1.0 keep-alive") << QByteArray("HTTP/1.0") << QByteArray("keep-alive") << true;
    }

    void connectionsStayOpenAsAsked()
    {
        QFETCH(QByteArray, version);
        QFETCH(QByteArray, connection);
        QFETCH(bool, kept);
        const QUrl cache = addresses.value(QStringLiteral("cache address"));
        QTcpSocket socket;
        socket.connectToHost(cache.host(), quint16(cache.port()));
        QVERIFY(socket.waitForConnected(10000));
        QByteArray request = "GET " + cache.path().toUtf8() + "simple/ncdxml/ChannelSubject/list " + version + "\r\nHost: "
                             + cache.host().toUtf8() + "\r\n" + SdpSimulator::MacHeader + ": " + Uid.toLatin1() + "\r\n";
        if (!connection.isEmpty())
            request += "Connection: " + connection + "\r\n";
        request += "\r\n";
        QByteArray received;
        connect(&socket, &QTcpSocket::readyRead, this, [&] { received += socket.readAll(); });
        const auto answers = [&] { return received.count("HTTP/1.1 200 OK\r\n"); };
        socket.write(request);
        QTRY_VERIFY_WITH_TIMEOUT(answers() == 1 && received.endsWith("</response>\n"), 10000);
        QCOMPARE(received.contains(kept ? "Connection: keep-alive\r\n" : "Connection: close\r\n"), true);
        if (!kept) {
            QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QAbstractSocket::UnconnectedState, 10000);
            return;
        }
        socket.write(request);
        QTRY_VERIFY_WITH_TIMEOUT(answers() == 2 && received.endsWith("</response>\n"), 10000);
        QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
    }

    // The size options make the same operator larger; a size out of range
    // is refused with a message and status 1.
    void sizeOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("status");
        QTest::newRow("large") << QStringList{QStringLiteral("--channels"), QStringLiteral("1000"),     QStringLiteral("--days"),
                                              QStringLiteral("7"),          QStringLiteral("--movies"), QStringLiteral("500")}
                               << QByteArray("demo operator: 1000 channels, 7 days of guide each way, 500 movies") << -1;
        QTest::newRow("no channels") << QStringList{QStringLiteral("--channels"), QStringLiteral("0")}
                                     << QByteArray("--channels takes 1 to 5000") << 1;
        QTest::newRow("days not a number") << QStringList{QStringLiteral("--days"), QStringLiteral("week")}
                                           << QByteArray("--days 0 to 30") << 1;
    }

    void sizeOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, expected);
        QFETCH(int, status);
        QProcess sized;
        sized.setProcessChannelMode(QProcess::MergedChannels);
        QByteArray text;
        connect(&sized, &QProcess::readyRead, this, [&] { text += sized.readAll(); });
        sized.start(QStringLiteral(SDPSIMULATOR_SERVE), arguments);
        QVERIFY(sized.waitForStarted(10000));
        const auto stop = qScopeGuard([&sized] {
            sized.kill();
            sized.waitForFinished(10000);
        });
        QTRY_VERIFY2_WITH_TIMEOUT(text.contains(expected), text.constData(), 60000);
        if (status >= 0) {
            QTRY_COMPARE_WITH_TIMEOUT(sized.state(), QProcess::NotRunning, 10000);
            QCOMPARE(sized.exitCode(), status);
        }
    }
};

QTEST_GUILESS_MAIN(tst_SdpSimulatorServe)
#include "tst_sdpsimulatorserve.moc"
