// A console process gets the idle Linux player from the SDK factory.

#include "linux/orvlinuxplayer.h"
#include "sdk/orvdralosdkframeworkfactory.h"

#include <QTest>

#include <memory>

class tst_OrvDraloSdkFrameworkFactoryConsole : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void consolePlayer()
    {
        OrvDraloSdkFrameworkFactory factory;
        std::unique_ptr<OrvPlayerControl> player(factory.createPlayer());
        QVERIFY(dynamic_cast<OrvLinuxPlayer *>(player.get()));
    }
};

QTEST_GUILESS_MAIN(tst_OrvDraloSdkFrameworkFactoryConsole)
#include "tst_orvdralosdkframeworkfactoryconsole.moc"
