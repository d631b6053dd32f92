// Players created through the application object's factory: the main
// player's construction reads "fake_pip_multicast" and so creates the
// picture-in-picture player, whose own construction addresses the main one
// while that is still being built.
#include "core/orvapplication.h"
#include "core/orvconfig.h"
#include "core/orvframeworkfactory.h"
#include "core/orvgfx.h"
#include "core/orvregistry.h"
#include "player/orvdummypipplayer.h"
#include "player/orvvideoinfo.h"
#include "testplayerbase.h"
#include "teststbbase.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

class PlayerFactory : public OrvFrameworkFactory
{
public:
    int mainCreated = 0;
    int pipCreated = 0;

    OrvStb *createStb(bool, QObject *parent) override { return new TestStbBase(parent); }
    OrvGfx *createGfx() override { return nullptr; }
    OrvRegistry *createRegistry() override { return new OrvRegistry; }
    OrvSystemStatistic *createSystemStatistic(QObject *) override { return nullptr; }
    OrvStatisticsFacade *createStatisticsFacade() override { return nullptr; }
    QObject *createRecorder(QObject *) override { return nullptr; }
    OrvPlayerControl *createPlayer() override
    {
        ++mainCreated;
        return new TestPlayerBase(true);
    }
    OrvPlayerControl *createPipPlayer() override
    {
        ++pipCreated;
        return new OrvDummyPipPlayer;
    }
    bool isKeyboardLocked() const override { return false; }
};

PlayerFactory *g_factory = nullptr;

} // namespace

class tst_OrvPlayerFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mainPlayerCreatesPip()
    {
        QCOMPARE(g_factory->mainCreated, 0);
        OrvPlayer *main = OrvPlayer::player();
        QVERIFY(main);
        QCOMPARE(g_factory->mainCreated, 1);
        QCOMPARE(g_factory->pipCreated, 1);
        OrvPlayer *pip = OrvPlayer::pipPlayer();
        QVERIFY(qobject_cast<OrvDummyPipPlayer *>(pip));
        QCOMPARE(OrvPlayer::player(), main);
        QCOMPARE(g_factory->pipCreated, 1);
        QCOMPARE(orvApp->player(), static_cast<OrvPlayerControl *>(main));

        // The fake lists went to the right players.
        QSignalSpy extended(pip, &OrvPlayer::gotExtendedVideoEvent);
        pip->play(QStringLiteral("igmp://239.1.1.1:1"));
        QCOMPARE(extended.last().first().value<OrvVideoInfo>().url, QUrl(QStringLiteral("igmp://239.0.0.9:9")));
        main->play(QStringLiteral("igmp://239.1.1.1:1"));
        QCOMPARE(main->lastUrl(), QStringLiteral("igmp://239.0.0.8:8"));
        main->play(QStringLiteral("rtsp://local/ch"));
        QCOMPARE(static_cast<TestPlayerBase *>(main)->plays.last().url, QStringLiteral("rtsp://local/ch"));
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("settings.cfg"));
    QFile file(settings);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write("[Network]\n"
               "fake_pip_multicast = igmp://239.0.0.9:9\n"
               "fake_multicast = igmp://239.0.0.8:8\n"
               "multicast[0].fromFile = /nonexistent/ch.ts\n"
               "multicast[0].toUrl = rtsp://local/ch\n");
    file.close();
    OrvConfig::init(settings);
    g_factory = new PlayerFactory;
    int result = 0;
    {
        OrvApplication app(argc, argv, nullptr, false, true, g_factory);
        tst_OrvPlayerFactory test;
        result = QTest::qExec(&test, argc, argv);
    }
    return result;
}

#include "tst_orvplayerfactory.moc"
