#include "network/orvnetworkaccessmanager.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platform/client/orvsdpnotificationcontroller.h"
#include "core/orvtime.h"
#include "orvlogcapture.h"
#include "sdpsimulator.h"

#include <algorithm>
#include <memory>

#include <QtCore/QRegularExpression>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class tst_OrvSdpNotificationController : public QObject
{
    Q_OBJECT

    SdpSimulator *sim = nullptr;
    OrvSDPNotificationController *channel = nullptr;

private Q_SLOTS:
    void init()
    {
        OrvSDPAPI::setMyDeviceUID(QStringLiteral("ab:cd"));
        sim = new SdpSimulator;
        QVERIFY(sim->listen());
        channel = new OrvSDPNotificationController;
        channel->setMinimumReconnectInterval(0);
        OrvSDPConnectionSettings settings;
        settings.setAddress(sim->address());
        channel->setupConnection(settings);
    }
    void cleanup()
    {
        delete channel;
        delete sim;
        orv_setFastTimeMultiplyer(0);
        orv_unfreezeTime();
    }

    void linesRunAfterTheAnswerAndTheNextPoll()
    {
        QSignalSpy lines(channel, &OrvSDPNotificationController::notificationRecieved);
        channel->start();
        QTRY_COMPARE_WITH_TIMEOUT(sim->openPollCount(), 1, 5000);
        QCOMPARE(sim->requests().first().path, QStringLiteral("/subscribe/AB:CD"));
        int pollsAtEmit = -1;
        connect(channel, &OrvSDPNotificationController::notificationRecieved, this, [&] {
            if (pollsAtEmit < 0)
                pollsAtEmit = channel->networkManager()->pendingReplyCount();
        });
        // The last command has no line break and is still read; a blank
        // line is ignored.
        sim->pushRaw("c?commandType=Control&commandName=Reboot\n\n c?commandType=Message&message=hi");
        QTRY_COMPARE_WITH_TIMEOUT(lines.size(), 2, 5000);
        QCOMPARE(lines.at(0).at(0).toString(), QStringLiteral("c?commandType=Control&commandName=Reboot\n"));
        QCOMPARE(lines.at(1).at(0).toString(), QStringLiteral(" c?commandType=Message&message=hi"));
        QCOMPARE(pollsAtEmit, 1); // the next subscription went first
    }

    // A server that answers every poll at once must not make a busy loop:
    // the next poll waits out what is left of the minimum interval, measured
    // on the controller's clock from the start of the last poll.
    void immediateAnswersAreSpacedOut()
    {
        orv_setFastTimeMultiplyer(10);
        channel->setMinimumReconnectInterval(2000); // 200 ms here
        sim->setPushAnswersEmpty(true);
        // How long each poll takes on the controller's clock. The controller
        // reads its clock as a poll starts and as it ends, so the clock moves
        // on by the poll's duration at each second read: no hand-over with
        // the server, whose view of the polls a loaded machine may delay.
        const QList<qint64> durations = {0, 150, 300, 200, 20};
        // Owned by the clock: the controller outlives this function.
        auto reads = std::make_shared<int>(0);
        auto now = std::make_shared<qint64>(0);
        channel->setMonotonicClock([durations, reads, now] {
            const int poll = *reads / 2;
            if ((*reads)++ % 2 == 1 && poll < durations.size())
                *now += durations.at(poll);
            return *now;
        });
        QList<int> delays; // the wait each answer set before the next poll
        QObject scope;
        // Connected after the controller, so it sees the wait just chosen.
        connect(channel->networkManager(), &QNetworkAccessManager::finished, &scope,
                [&] { delays.append(channel->lastReconnectDelay()); });
        channel->start();
        QTRY_VERIFY_WITH_TIMEOUT(delays.size() >= durations.size(), 10000);
        QCOMPARE(delays.mid(0, durations.size()), (QList<int>{200, 50, 0, 0, 180}));
    }

    void errorsReconnectLater()
    {
        orv_setFastTimeMultiplyer(100); // 10 s -> 100 ms
        channel->start();
        QTRY_COMPARE_WITH_TIMEOUT(sim->openPollCount(), 1, 5000);
        channel->restart(); // an abort counts as an ordinary error
        QVERIFY(!channel->isConnected());
        QTRY_COMPARE_WITH_TIMEOUT(sim->pollCount(), 2, 5000);
        QVERIFY(channel->isConnected());
    }

    // Whole lines of a reply that then fails are kept and run after the next
    // good answer, before that answer's own lines.
    void linesOfAFailedReplyRunAfterTheNextGoodAnswer()
    {
        orv_setFastTimeMultiplyer(100); // 10 s -> 100 ms
        QSignalSpy lines(channel, &OrvSDPNotificationController::notificationRecieved);
        sim->setFault(QStringLiteral("subscribe"), SdpSimulator::LinesThenReset);
        connect(sim, &SdpSimulator::pollOpened, this, [this] { sim->clearFault(QStringLiteral("subscribe")); });
        sim->pushLine("c?commandType=Control&commandName=purchasedVodSync");
        sim->pushRaw("c?commandType=Control&commandName=cut");
        channel->start();
        // The failed poll is followed by a second one, held open.
        QTRY_COMPARE_WITH_TIMEOUT(sim->openPollCount(), 1, 5000);
        QCOMPARE(sim->pollCount(), 2);
        QCOMPARE(lines.size(), 0);
        sim->pushLine("c?commandType=Message&message=next");
        QTRY_COMPARE_WITH_TIMEOUT(lines.size(), 2, 5000);
        QCOMPARE(lines.at(0).at(0).toString(), QStringLiteral("c?commandType=Control&commandName=purchasedVodSync\n"));
        QCOMPARE(lines.at(1).at(0).toString(), QStringLiteral("c?commandType=Message&message=next\n"));
    }

    void idleTimeoutReconnectsAtOnce()
    {
        orv_setFastTimeMultiplyer(100);
        channel->setLongPollingTimeout(1); // 10 ms
        channel->start();
        QTRY_VERIFY_WITH_TIMEOUT(sim->pollCount() >= 3, 5000);
        QVERIFY(channel->isConnected());
    }

    void heldLinesRunOneByOne()
    {
        orv_setFastTimeMultiplyer(30); // 3000 ms -> 100 ms
        QSignalSpy lines(channel, &OrvSDPNotificationController::notificationRecieved);
        channel->disableNotifications();
        channel->start();
        QTRY_COMPARE_WITH_TIMEOUT(sim->openPollCount(), 1, 5000);
        sim->pushRaw("a?x=1\nb?x=2\n");
        QTRY_COMPARE_WITH_TIMEOUT(channel->pendingNotificationCount(), 2, 5000);
        QCOMPARE(lines.size(), 0);
        channel->enableNotificationsAndExecutePending();
        QTRY_COMPARE_WITH_TIMEOUT(lines.size(), 1, 5000);
        QCOMPARE(lines.at(0).at(0).toString(), QStringLiteral("a?x=1\n"));
        QTRY_COMPARE_WITH_TIMEOUT(lines.size(), 2, 5000);
    }

    void randomDelayRunsOnTicks()
    {
        const QDateTime now = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
        orv_freezeTime(now);
        QSignalSpy lines(channel, &OrvSDPNotificationController::notificationRecieved);
        const QString first = QStringLiteral("c?randomDelay=0&n=1");
        const QString second = QStringLiteral("c?randomDelay=600&n=2");
        channel->addRandomDelayedCommand(first, 0);
        channel->addRandomDelayedCommand(first, 0);
        channel->addRandomDelayedCommand(second, 600);
        channel->onTimerTick(now);
        // Equal lines due the same second run once; the other one is due
        // somewhere in the next 600 s, possibly at once.
        QVERIFY(lines.size() >= 1);
        QCOMPARE(lines.at(0).at(0).toString(), first);
        QCOMPARE(std::count_if(lines.cbegin(), lines.cend(), [&](const QList<QVariant> &l) { return l.at(0).toString() == first; }), 1);
        channel->onTimerTick(now.addSecs(599));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(1).at(0).toString(), second);
        QCOMPARE(channel->delayedCommandCount(), 0);
    }

    // The push server refusing a subscription: the warning and every other
    // line name the device, never the channel key behind it.
    void refusedSubscriptionLogsNoKey_data()
    {
        QTest::addColumn<bool>("secretChannels");
        QTest::newRow("paired devices' channel") << true;
        QTest::newRow("platform channel") << false;
    }
    void refusedSubscriptionLogsNoKey()
    {
        QFETCH(bool, secretChannels);
        const QString key = QStringLiteral("Xk42pairKey");
        SdpSimulator::PathReply refusal;
        refusal.status = 403;
        refusal.reason = "Forbidden";
        refusal.body = "no such channel";
        sim->setPathReply(QStringLiteral("/subscribe/AB:CD/") + key, refusal);
        channel->setSecretChannels(secretChannels);
        channel->addAdditionalChannel(key);
        OrvLogCapture log(OrvLog::Debug);
        channel->start();
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("error occured")), 5000);
        const QStringList refused = log.lines().filter(QStringLiteral("error occured"));
        // The device is named, encoded or not; its channel is not.
        QVERIFY2(refused.first().contains(QRegularExpression(QStringLiteral("/subscribe/AB(:|%3A)CD/\\*{5} "))),
                 qPrintable(refused.first()));
        QVERIFY2(refused.first().contains(QStringLiteral("Forbidden")), qPrintable(refused.first()));
        for (const QString &line : log.lines())
            QVERIFY2(!line.contains(key), qPrintable(line));
    }

    void commandsDueTheSameSecondRunInArrivalOrder()
    {
        const QDateTime now = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
        orv_freezeTime(now);
        QSignalSpy lines(channel, &OrvSDPNotificationController::notificationRecieved);
        channel->addRandomDelayedCommand(QStringLiteral("c?randomDelay=0&n=1"), 0);
        channel->addRandomDelayedCommand(QStringLiteral("c?randomDelay=0&n=2"), 0);
        channel->onTimerTick(now);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).at(0).toString(), QStringLiteral("c?randomDelay=0&n=1"));
        QCOMPARE(lines.at(1).at(0).toString(), QStringLiteral("c?randomDelay=0&n=2"));
    }

    void subscriptionAddress()
    {
        channel->setCometServerUrl(QStringLiteral("http://push.example:9000"));
        channel->addAdditionalChannel(QStringLiteral("12"));
        channel->addAdditionalChannel(QStringLiteral("34"));
        channel->addAdditionalChannel(QStringLiteral("all"));
        QCOMPARE(channel->subscriptionUrl().port(), 9000);
        QCOMPARE(channel->subscriptionUrl().path(QUrl::FullyDecoded), QStringLiteral("/subscribe/AB:CD/12/34/all"));
        channel->setCometServerPort(8080);
        QCOMPARE(channel->subscriptionUrl().port(), 8080);
        channel->removeAdditionalChannel(QStringLiteral("34"));
        QVERIFY(!channel->subscriptionUrl().path().contains(QLatin1String("34")));
    }
};

QTEST_GUILESS_MAIN(tst_OrvSdpNotificationController)
#include "tst_orvsdpnotificationcontroller.moc"
