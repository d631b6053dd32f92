// The in-memory SDK: one shared copy per process, thread safety and the
// persistent environment file.

#include <dralosdk/dralosdk.h>
#include <dralosdk/outputs.h>
#include <dralosdk/pipplayer.h>
#include <dralosdk/player.h>
#include <dralosdk/power.h>
#include <dralosdk/settings.h>
#include <dralosdk/testcontrol.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QSignalSpy>
#include <QTest>

#include "refusedport.h"

#include <dlfcn.h>

using namespace DraloSdk;

namespace {

// A loopback HTTP server that answers every request with the same bytes and
// then keeps the connection open, as a stream does; with no bytes it closes
// the connection unanswered. The request lines it read are kept.
class AnsweringServer : public QTcpServer
{
public:
    explicit AnsweringServer(const QByteArray &answer) : m_answer(answer)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_received += socket->readAll();
                    if (!m_received.contains("\r\n\r\n"))
                        return;
                    requests << m_received.left(m_received.indexOf("\r\n"));
                    m_received.clear();
                    if (m_answer.isEmpty())
                        socket->close();
                    else
                        socket->write(m_answer);
                });
            }
        });
    }

    QUrl url(const QString &path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path)); }

    QByteArrayList requests;

private:
    QByteArray m_answer;
    QByteArray m_received;
};

} // namespace

class tst_DraloSdk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { TestControl::reset(); }

    void isOneSharedLibrary()
    {
        Dl_info info = {};
        QVERIFY(dladdr(reinterpret_cast<void *>(&DraloSdk::Power::instance), &info));
        QVERIFY2(QByteArray(info.dli_fname).endsWith("libdralosdk.so.1"), info.dli_fname);
    }

    void answersBeforeInit()
    {
        QVERIFY(Settings::instance()->enableRaptorFec(true));
        QCOMPARE(Outputs::instance()->hdmiStatus().status, 1);
        QCOMPARE(TestControl::journal().first(), QStringLiteral("enableRaptorFec(true)"));
    }

    void callsFromManyThreads()
    {
        QList<QThread *> threads;
        for (int t = 0; t < 4; ++t) {
            threads << QThread::create([] {
                for (int i = 0; i < 200; ++i) {
                    DraloSdk::set_persistent_env(QStringLiteral("k%1").arg(i), QStringLiteral("v"));
                    Power::instance()->changePowerProfile(i % 2);
                }
            });
            threads.last()->start();
        }
        for (QThread *thread : threads) {
            QVERIFY(thread->wait(10000));
            delete thread;
        }
        QCOMPARE(TestControl::journal().size(), 800);
        QCOMPARE(TestControl::persistentEnvironment().size(), 200);
    }

    // Unscripted, the player answers a play request as a device does, on its
    // own clock: here an HTTP address that answers, with a duration hint,
    // sought near its end.
    void unscriptedPlayerFollowsItsClock()
    {
        AnsweringServer server("HTTP/1.1 200 OK\r\nContent-Type: video/mp4\r\n\r\n");
        QVERIFY(server.listen(QHostAddress::LocalHost));
        TestControl::setScripted(false);
        TestControl::freezeClock();
        Player *player = Player::instance();
        QSignalSpy events(player, &Player::eventEx);
        QSignalSpy picture(player, &Player::firstPictureDisplayed);
        auto codes = [&events] {
            QList<int> list;
            for (const QList<QVariant> &event : events)
                list << event.at(0).toInt();
            events.clear();
            return list;
        };

        player->setDurationHint(30);
        Player::PlayArgs args;
        args.url = server.url(QStringLiteral("/a.mp4"));
        args.sessionId = 9;
        QVERIFY(player->play(args));
        TestControl::advanceClock(300);
        QTRY_COMPARE(picture.size(), 1);
        const QMap<QString, QVariant> opened = events.first().at(1).value<QMap<QString, QVariant>>();
        QCOMPARE(opened.value(QStringLiteral("url")).toUrl(), args.url);
        QCOMPARE(opened.value(QStringLiteral("sessionId")).toUInt(), 9u);
        QCOMPARE(codes(), (QList<int>{13, 9, 2, 1}));
        bool ok = false;
        QCOMPARE(player->duration(&ok), 30.0);
        QVERIFY(ok);

        player->setPosition(29);
        QCOMPARE(codes(), QList<int>{10});
        TestControl::advanceClock(999);
        QCOMPARE(player->position(), 29.999);
        QVERIFY(events.isEmpty());
        // The end stops the streams as well, with the request's address.
        TestControl::advanceClock(1);
        const QList<QList<QVariant>> ended = events;
        QCOMPARE(codes(), (QList<int>{12, 4, 5}));
        for (const QList<QVariant> &event : ended) {
            const QMap<QString, QVariant> params = event.at(1).value<QMap<QString, QVariant>>();
            QCOMPARE(params.value(QStringLiteral("url")).toUrl(), args.url);
            QCOMPARE(params.value(QStringLiteral("sessionId")).toUInt(), 9u);
        }
        QCOMPARE(player->position(), 30.0);
        TestControl::advanceClock(5000);
        QCOMPARE(player->position(), 30.0);
        player->stop();
        QVERIFY(events.isEmpty());

        // Sought back after the end, the streams start again and stop once.
        player->setDurationHint(30);
        QVERIFY(player->play(args));
        TestControl::advanceClock(300);
        QTRY_COMPARE(picture.size(), 2);
        events.clear();
        player->setPosition(29);
        TestControl::advanceClock(1000);
        QCOMPARE(codes(), (QList<int>{10, 12, 4, 5}));
        player->setPosition(10);
        QCOMPARE(codes(), (QList<int>{10, 2, 1}));
        TestControl::advanceClock(1000);
        QCOMPARE(player->position(), 11.0);
        player->stop();
        QCOMPARE(codes(), (QList<int>{4, 5}));
        TestControl::unfreezeClock();
    }

    // A network address that fails is reported as a device reports it: one
    // error event (3 for media not found, 1 for a connection closed before
    // an answer, else 0), nothing opened, and the request kept among the
    // request errors. A success status opens the stream.
    void unscriptedPlayerReportsFailedRequests_data()
    {
        QTest::addColumn<QByteArray>("answer"); // empty: closed unanswered; "refused": no server
        QTest::addColumn<int>("payload");       // -1: opens
        QTest::addColumn<QString>("description");
        QTest::newRow("200 opens") << QByteArray("HTTP/1.1 200 OK\r\n\r\n") << -1 << QString();
        QTest::newRow("206 opens") << QByteArray("HTTP/1.1 206 Partial Content\r\n\r\n") << -1 << QString();
        QTest::newRow("404 not found") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found") << 3
                                       << "HTTP 404 Not Found";
        QTest::newRow("410 gone") << QByteArray("HTTP/1.0 410 Gone\r\n\r\n") << 3 << "HTTP 410 Gone";
        QTest::newRow("403 forbidden") << QByteArray("HTTP/1.1 403 Forbidden\r\n\r\n") << 0 << "HTTP 403 Forbidden";
        QTest::newRow("500 server error") << QByteArray("HTTP/1.1 500 Internal Server Error\r\n\r\n") << 0
                                          << "HTTP 500 Internal Server Error";
        QTest::newRow("closed unanswered") << QByteArray() << 1 << QString();
        QTest::newRow("refused") << QByteArray("refused") << 0 << QString();
    }

    void unscriptedPlayerReportsFailedRequests()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, payload);
        QFETCH(QString, description);
        AnsweringServer server(answer);
        QVERIFY(server.listen(QHostAddress::LocalHost));
        RefusedPort refused;
        QVERIFY(refused.isValid());
        const bool refuse = answer == "refused";
        TestControl::setScripted(false);
        Player *player = Player::instance();
        QSignalSpy events(player, &Player::eventEx);
        QSignalSpy picture(player, &Player::firstPictureDisplayed);
        Player::PlayArgs args;
        args.url =
            refuse ? refused.url(QStringLiteral("http"), QStringLiteral("/live.ts")) : server.url(QStringLiteral("/live.ts"));
        QVERIFY(player->play(args));

        if (payload < 0) {
            QTRY_COMPARE(picture.size(), 1);
            QVERIFY(player->requestErrors().isEmpty());
        } else {
            QTRY_COMPARE(events.size(), 1);
            QCOMPARE(events.first().at(0).toInt(), 0);
            const QMap<QString, QVariant> params = events.first().at(1).value<QMap<QString, QVariant>>();
            QCOMPARE(params.value(QStringLiteral("payload")).toInt(), payload);
            QCOMPARE(params.value(QStringLiteral("url")).toUrl(), args.url);
            const QList<Player::RequestError> errors = player->requestErrors();
            QCOMPARE(errors.size(), 1);
            QCOMPARE(errors.first().url, args.url);
            QVERIFY(!errors.first().description.isEmpty());
            if (!description.isEmpty())
                QCOMPARE(errors.first().description, description);
            QCOMPARE(picture.size(), 0);
        }
        if (!refuse)
            QVERIFY(server.requests.value(0).startsWith("GET /live.ts HTTP/1.1"));
        player->stop();
    }

    // The picture-in-picture player is a second player: its stream opens
    // and stops on its own, its events carry its address and session, and
    // the main player's stream goes on meanwhile.
    void unscriptedPipPlayerBesideTheMainPlayer()
    {
        AnsweringServer missing("HTTP/1.1 404 Not Found\r\n\r\n");
        QVERIFY(missing.listen(QHostAddress::LocalHost));
        TestControl::setScripted(false);
        TestControl::freezeClock();
        Player *player = Player::instance();
        PipPlayer *pip = PipPlayer::instance();
        QSignalSpy mainEvents(player, &Player::eventEx);
        QSignalSpy pipEvents(pip, &PipPlayer::eventEx);
        QSignalSpy pipPicture(pip, &PipPlayer::firstPictureDisplayed);
        const auto codes = [](QSignalSpy &spy) {
            QList<int> list;
            for (const QList<QVariant> &event : std::as_const(spy))
                list << event.at(0).toInt();
            spy.clear();
            return list;
        };

        Player::PlayArgs mainArgs;
        mainArgs.url = QUrl(QStringLiteral("igmp://239.1.1.1:1234"));
        QVERIFY(player->play(mainArgs));
        Player::PlayArgs pipArgs;
        pipArgs.url = QUrl(QStringLiteral("igmp://239.1.1.2:1234"));
        pipArgs.sessionId = 7;
        QVERIFY(pip->setWindow(QRect(10, 20, 320, 180)));
        QCOMPARE(pip->window(), QRect(10, 20, 320, 180));
        QVERIFY(pip->play(pipArgs));
        TestControl::advanceClock(300);
        QTRY_COMPARE(pipPicture.size(), 1);
        const QMap<QString, QVariant> opened = pipEvents.first().at(1).value<QMap<QString, QVariant>>();
        QCOMPARE(opened.value(QStringLiteral("url")).toUrl(), pipArgs.url);
        QCOMPARE(opened.value(QStringLiteral("sessionId")).toUInt(), 7u);
        QCOMPARE(codes(pipEvents), (QList<int>{13, 2, 1}));
        QCOMPARE(codes(mainEvents), (QList<int>{13, 2, 1}));
        QCOMPARE(TestControl::pipPlays().size(), 1);
        QCOMPARE(TestControl::plays().size(), 1);

        pip->stop();
        QCOMPARE(codes(pipEvents), (QList<int>{4, 5}));
        TestControl::advanceClock(1000);
        QVERIFY(mainEvents.isEmpty());
        QCOMPARE(player->position(), 1.0);

        // A failed address fails the picture-in-picture player alone.
        pipArgs.url = missing.url(QStringLiteral("/preview.ts"));
        QVERIFY(pip->play(pipArgs));
        QTRY_COMPARE(pipEvents.size(), 1);
        QCOMPARE(pipEvents.first().at(0).toInt(), 0);
        const QMap<QString, QVariant> failed = pipEvents.first().at(1).value<QMap<QString, QVariant>>();
        QCOMPARE(failed.value(QStringLiteral("payload")).toInt(), 3);
        QVERIFY(mainEvents.isEmpty());
        QVERIFY(player->requestErrors().isEmpty());
        player->stop();
        TestControl::unfreezeClock();
    }

    // Trick play as on a device: the listed speeds and pause are taken,
    // others refused; the position follows the speed, each change is a
    // speed event, and rewinding to the start plays on at speed 1.
    void unscriptedTrickPlay()
    {
        TestControl::setScripted(false);
        TestControl::freezeClock();
        Player *player = Player::instance();
        QSignalSpy events(player, &Player::eventEx);
        auto speedEvents = [&events] {
            QList<int> payloads;
            for (const QList<QVariant> &event : std::as_const(events)) {
                if (event.at(0).toInt() == 7)
                    payloads << event.at(1).value<QMap<QString, QVariant>>().value(QStringLiteral("payload")).toInt();
            }
            events.clear();
            return payloads;
        };
        const QSet<int> speeds = player->supportedSpeeds();
        for (int speed : {1, 2, 4, 8, 16, 32, -2, -4, -8, -16, -32})
            QVERIFY2(speeds.contains(speed), QByteArray::number(speed));
        player->setDurationHint(600);
        Player::PlayArgs args;
        args.url = QUrl(QStringLiteral("igmp://239.1.1.1:1234"));
        QVERIFY(player->play(args));
        TestControl::advanceClock(300);
        QTRY_VERIFY(!events.isEmpty());
        player->setPosition(100);
        events.clear();

        QVERIFY(!player->setSpeed(3));
        QVERIFY(!player->setSpeed(2.5));
        QVERIFY(speedEvents().isEmpty());
        QVERIFY(player->setSpeed(8));
        QCOMPARE(speedEvents(), QList<int>{8});
        TestControl::advanceClock(1000);
        QCOMPARE(player->position(), 108.0);
        QVERIFY(player->setSpeed(0));
        QCOMPARE(speedEvents(), QList<int>{0});
        TestControl::advanceClock(1000);
        QCOMPARE(player->position(), 108.0);
        QVERIFY(player->setSpeed(-32));
        QCOMPARE(speedEvents(), QList<int>{-32});
        TestControl::advanceClock(1000);
        QCOMPARE(player->position(), 76.0);
        QCOMPARE(player->speed(), -32.0);
        TestControl::advanceClock(3000);
        QCOMPARE(speedEvents(), QList<int>{1});
        QCOMPARE(player->position(), 0.0);
        QCOMPARE(player->speed(), 1.0);
        TestControl::advanceClock(1000);
        QCOMPARE(player->position(), 1.0);
        player->stop();
        TestControl::unfreezeClock();
    }

    // A live stream counts from the live point, as a device's pause-live
    // does: asked for at a negative position (or as pause-live), it stays
    // there while playing, falls back while paused and rewinding, and fast
    // forward that reaches the live point plays on there at speed 1.
    void unscriptedLivePositions_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<bool>("pauseLive");
        QTest::addColumn<double>("opened");
        QTest::newRow("live at a negative position") << -1.0 << false << -1.0;
        QTest::newRow("pause-live from the live point") << 0.0 << true << 0.0;
        QTest::newRow("pause-live three hours back") << -10800.0 << true << -10800.0;
    }

    void unscriptedLivePositions()
    {
        QFETCH(double, start);
        QFETCH(bool, pauseLive);
        QFETCH(double, opened);
        TestControl::setScripted(false);
        TestControl::freezeClock();
        Player *player = Player::instance();
        QSignalSpy events(player, &Player::eventEx);
        Player::PlayArgs args;
        args.url = QUrl(QStringLiteral("igmp://239.1.1.1:1234"));
        args.position = start;
        args.pauseLive = pauseLive;
        QVERIFY(player->play(args));
        TestControl::advanceClock(300);
        QTRY_VERIFY(!events.isEmpty());
        QVERIFY(player->isPauseLive());
        bool known = true;
        QCOMPARE(player->duration(&known), 0.0);
        QVERIFY(!known);
        TestControl::advanceClock(5000);
        QCOMPARE(player->position(), opened);

        QVERIFY(player->setSpeed(0));
        TestControl::advanceClock(10000);
        QCOMPARE(player->position(), opened - 10);
        QVERIFY(player->setSpeed(-2));
        TestControl::advanceClock(2000);
        QCOMPARE(player->position(), opened - 16);
        QVERIFY(player->setSpeed(1));
        TestControl::advanceClock(60000);
        QCOMPARE(player->position(), opened - 16);

        player->setPosition(-600);
        QCOMPARE(player->position(), -600.0);
        events.clear();
        QVERIFY(player->setSpeed(4));
        TestControl::advanceClock(100000);
        QCOMPARE(player->position(), -300.0);
        TestControl::advanceClock(100000);
        QTRY_COMPARE(player->speed(), 1.0);
        QCOMPARE(player->position(), 0.0);
        const QList<QVariant> last = events.last();
        QCOMPARE(last.at(0).toInt(), 7);
        const auto params = last.at(1).value<QMap<QString, QVariant>>();
        QCOMPARE(params.value(QStringLiteral("payload")).toInt(), 1);
        TestControl::advanceClock(5000);
        QCOMPARE(player->position(), 0.0);
        player->stop();
        TestControl::unfreezeClock();
    }

    void scriptedPlayerSendsNothing()
    {
        Player::PlayArgs args;
        args.url = QUrl(QStringLiteral("igmp://239.1.1.1:1234"));
        QSignalSpy events(Player::instance(), &Player::eventEx);
        TestControl::freezeClock();
        QVERIFY(Player::instance()->play(args));
        TestControl::advanceClock(60000);
        QCoreApplication::processEvents();
        QVERIFY(events.isEmpty());
        QCOMPARE(Player::instance()->position(), 0.0);
        TestControl::unfreezeClock();
    }

    void persistentEnvironmentFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("env.json"));
        qputenv("DRALOSDK_PERSISTENT_ENV", QFile::encodeName(path));
        TestControl::reset();
        bool ok = true;
        QVERIFY(DraloSdk::get_persistent_env(QStringLiteral("a"), &ok).isNull());
        QVERIFY(!ok);
        DraloSdk::set_persistent_env(QStringLiteral("a"), QStringLiteral("line\nbreak \"quoted\""));
        DraloSdk::set_persistent_env(QStringLiteral("empty"), QStringLiteral(""));
        QVERIFY(!QFile::exists(path)); // nothing before the flush
        QVERIFY(DraloSdk::flush_persistent_env());
        TestControl::reset();
        QCOMPARE(DraloSdk::get_persistent_env(QStringLiteral("a"), &ok), QStringLiteral("line\nbreak \"quoted\""));
        QVERIFY(ok);
        QCOMPARE(DraloSdk::get_persistent_env(QStringLiteral("empty"), &ok), QStringLiteral(""));
        QVERIFY(ok);
        DraloSdk::set_persistent_env(QStringLiteral("a"), QString());
        QVERIFY(DraloSdk::flush_persistent_env());
        TestControl::reset();
        QVERIFY(DraloSdk::get_persistent_env(QStringLiteral("a"), &ok).isNull());
        // Only the saved file takes the place of the old one: no stray files.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"env.json"});
        qunsetenv("DRALOSDK_PERSISTENT_ENV");
        TestControl::reset();
    }
};

QTEST_GUILESS_MAIN(tst_DraloSdk)
#include "tst_dralosdk.moc"
