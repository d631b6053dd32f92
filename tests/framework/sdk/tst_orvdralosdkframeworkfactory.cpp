// The application object built through the SDK factory: the device with its
// debug wrapper, the registry, statistics, recorder and players.

#include "core/orvapplication.h"
#include "core/orvregistry.h"
#include "core/orvstb.h"
#include "player/orvdummypipplayer.h"
#include "player/orvrecorder.h"
#include "sdk/orvbrcmplayer.h"
#include "sdk/orvbrcmstb.h"
#include "sdk/orvdralosdkframeworkfactory.h"
#include "sdk/orvdralosdkrecorder.h"
#include "sdk/orvdralosdkregistry.h"
#include "linux/orvlinuxsystemstatistic.h"
#include "statistics/orvstatisticscollector.h"

#include <dralosdk/testcontrol.h>

#include <QtCore/QTemporaryDir>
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
        QVERIFY(qobject_cast<OrvDummyPipPlayer *>(OrvPlayer::pipPlayer()));
        QVERIFY(!OrvDraloSdkFrameworkFactory().isKeyboardLocked());

        // The player reaches the SDK.
        DraloSdk::TestControl::clearJournal();
        OrvPlayer::player()->play(QStringLiteral("igmp://239.1.1.1:1234"));
        QCOMPARE(DraloSdk::TestControl::plays().last().url, QUrl(QStringLiteral("igmp://239.1.1.1:1234")));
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
