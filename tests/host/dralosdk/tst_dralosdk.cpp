// The in-memory SDK: one shared copy per process, thread safety and the
// persistent environment file.

#include <dralosdk/dralosdk.h>
#include <dralosdk/outputs.h>
#include <dralosdk/player.h>
#include <dralosdk/power.h>
#include <dralosdk/settings.h>
#include <dralosdk/testcontrol.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtNetwork/QTcpServer>
#include <QSignalSpy>
#include <QTest>

#include <dlfcn.h>

using namespace DraloSdk;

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
    // own clock: here an address that accepts a connection, with a duration
    // hint, sought near its end.
    void unscriptedPlayerFollowsItsClock()
    {
        QTcpServer server;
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
        args.url = QUrl(QStringLiteral("http://127.0.0.1:%1/a.mp4").arg(server.serverPort()));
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
        TestControl::advanceClock(1);
        QCOMPARE(codes(), QList<int>{12});
        QCOMPARE(player->position(), 30.0);
        TestControl::advanceClock(5000);
        QCOMPARE(player->position(), 30.0);

        player->stop();
        QCOMPARE(codes(), (QList<int>{4, 5}));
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
