// The framework objects the program's factory hands to the application.
#include "app/orvzuframeworkfactory.h"
#include "core/orvapplication.h"
#include "linux/orvdesktopstb.h"
#include "linux/orvlinuxsystemstatistic.h"
#include "orvlogcapture.h"
#include "player/orvdummypipplayer.h"
#include "player/orvrecorder.h"
#include "sdk/orvbrcmplayer.h"
#include "sdk/orvdralosdkrecorder.h"
#include "sdk/orvdralosdkregistry.h"

#include <QTest>

class tst_OrvZuFrameworkFactory : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The application's statistic is the Linux sampler.
    void systemStatistic()
    {
        QVERIFY(QCoreApplication::instance()->findChild<OrvLinuxSystemStatistic *>(QString(), Qt::FindDirectChildrenOnly));
    }

    // A desktop run's box reports the host's network facts and the program's
    // version, as the "About the box" rows show them.
    void desktopBox()
    {
        auto *stb = qobject_cast<OrvDesktopStb *>(OrvStb::instance());
        QVERIFY(stb);
        QCOMPARE(stb->currentFirmwareVersion(), OrvApplication::version());
    }

    // Settings of the persistent domain go to the SDK's persistent
    // environment, which outlives the run.
    void persistentRegistry() { QVERIFY(qobject_cast<OrvDraloSdkRegistry *>(OrvRegistry::instance())); }

    // In a process with a screen the players and the recorder are the SDK's.
    void players()
    {
        OrvLogCapture log(OrvLog::Info);
        QVERIFY(qobject_cast<OrvBrcmPlayer *>(OrvPlayer::player()));
        QVERIFY(log.contains(QStringLiteral("main player OrvBrcmPlayer")));
        QVERIFY(qobject_cast<OrvDummyPipPlayer *>(OrvPlayer::pipPlayer()));
        QVERIFY(qobject_cast<OrvDraloSdkRecorder *>(OrvRecorder::instance()));
    }
};

int main(int argc, char **argv)
{
    int result = 0;
    {
        OrvApplication app(argc, argv, nullptr, true, true, new OrvZuFrameworkFactory);
        tst_OrvZuFrameworkFactory test;
        result = QTest::qExec(&test, argc, argv);
    }
    return result;
}

#include "tst_orvzuframeworkfactory.moc"
