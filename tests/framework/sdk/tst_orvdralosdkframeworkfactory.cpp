// The application object built through the SDK factory: the device with its
// debug wrapper, the registry, statistics, recorder and players.

#include "core/orvapplication.h"
#include "core/orvregistry.h"
#include "core/orvstb.h"
#include "player/orvrecorder.h"
#include "sdk/orvbrcmplayer.h"
#include "sdk/orvbrcmstb.h"
#include "sdk/orvdralosdkframeworkfactory.h"
#include "sdk/orvdralosdkpipplayer.h"
#include "sdk/orvdralosdkrecorder.h"
#include "sdk/orvdralosdkregistry.h"
#include "linux/orvlinuxsystemstatistic.h"
#include "statistics/orvstatisticscollector.h"

#include <dralosdk/pipplayer.h>
#include <dralosdk/testcontrol.h>

#include <QtCore/QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

class tst_OrvDraloSdkFrameworkFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void frameworkObjects()
    {
        QVERIFY(qobject_cast<OrvBrcmStb *>(OrvStb::instance()));
        QCOMPARE(OrvStb::instance()->serial(), QStringLiteral("DEBUG-SERIAL-1"));
        QVERIFY(dynamic_cast<OrvDraloSdkRegistry *>(OrvRegistry::instance()));
        QVERIFY(OrvStatisticsCollector::instance());
        auto *statistic = qobject_cast<OrvLinuxSystemStatistic *>(OrvSystemStatistic::instance());
        QVERIFY(statistic);
        QVERIFY(qobject_cast<OrvDraloSdkRecorder *>(OrvRecorder::instance()));
        QVERIFY(qobject_cast<OrvBrcmPlayer *>(OrvPlayer::player()));
        QVERIFY(qobject_cast<OrvDraloSdkPipPlayer *>(OrvPlayer::pipPlayer()));
        QVERIFY(!OrvDraloSdkFrameworkFactory().isKeyboardLocked());

        // The player reaches the SDK.
        DraloSdk::TestControl::clearJournal();
        OrvPlayer::player()->play(QStringLiteral("igmp://239.1.1.1:1234"));
        QCOMPARE(DraloSdk::TestControl::plays().last().url, QUrl(QStringLiteral("igmp://239.1.1.1:1234")));
    }

    // The second picture plays in the SDK's picture-in-picture player, in its
    // own window, beside the main picture: its state follows the SDK's
    // events, a missing address is reported as not found, and stopping it
    // leaves the main player playing.
    void pipPlayerPlaysBesideTheMainPlayer()
    {
        DraloSdk::TestControl::reset();
        DraloSdk::TestControl::setScripted(false);
        OrvPlayer *main = OrvPlayer::player();
        OrvPlayer *pip = OrvPlayer::pipPlayer();
        QVERIFY(pip && pip != main);
        const QString mainUrl = QStringLiteral("igmp://239.1.1.1:1234");
        const QString pipUrl = QStringLiteral("igmp://239.1.1.2:1234");
        main->play(mainUrl);
        QTRY_COMPARE(main->state(), OrvPlayer::State_Playing);

        pip->setRect(QRect(100, 50, 320, 180));
        QCOMPARE(DraloSdk::PipPlayer::instance()->window(), QRect(100, 50, 320, 180));
        QSignalSpy picture(pip, &OrvPlayer::firstPictureDisplayed);
        pip->play(pipUrl);
        QCOMPARE(DraloSdk::TestControl::pipPlays().last().url, QUrl(pipUrl));
        QCOMPARE(DraloSdk::TestControl::pipPlays().last().sessionId, pip->playSessionId());
        QTRY_COMPARE(pip->state(), OrvPlayer::State_Playing);
        QTRY_COMPARE(picture.size(), 1);
        QCOMPARE(DraloSdk::TestControl::plays().last().url, QUrl(mainUrl));

        QSignalSpy events(pip, &OrvPlayer::gotVideoEvent);
        const QString missing = QUrl::fromLocalFile(QStringLiteral("/nonexistent/preview.ts")).toString();
        pip->play(missing);
        QTRY_VERIFY(!events.isEmpty());
        QCOMPARE(events.last().at(0).toInt(), int(OrvPlayer::VideoNotFound));

        pip->play(pipUrl);
        QTRY_COMPARE(pip->state(), OrvPlayer::State_Playing);
        pip->stop();
        QCOMPARE(pip->state(), OrvPlayer::State_Stopped);
        QVERIFY(DraloSdk::TestControl::journal().contains(QStringLiteral("pipStop()")));
        QCOMPARE(main->state(), OrvPlayer::State_Playing);
        main->stop();
        DraloSdk::TestControl::reset();
    }

    // The system statistic measures the host, so figures show.
    void systemFigures()
    {
        OrvSystemStatistic *statistic = OrvSystemStatistic::instance();
        QVERIFY(statistic);
        statistic->start();
        QTRY_VERIFY_WITH_TIMEOUT(statistic->memUsage(10) > 0, 20000);
        statistic->stop();
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    qputenv("DRALOSDK_PERSISTENT_ENV", dir.filePath(QStringLiteral("env.json")).toUtf8());
    qputenv("ORV_DEBUG_SERIAL", "DEBUG-SERIAL-1");
    int result = 0;
    {
        OrvApplication app(argc, argv, nullptr, true, true, new OrvDraloSdkFrameworkFactory);
        tst_OrvDraloSdkFrameworkFactory test;
        result = QTest::qExec(&test, argc, argv);
    }
    return result;
}

#include "tst_orvdralosdkframeworkfactory.moc"
