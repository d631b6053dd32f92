// The device state schedule's services pass on the player manager's state.
#include "app/controllerstbstateservices.h"
#include "app/core/applicationservices.h"
#include "playback/orvplayermanager.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

class ManagerServices : public Zu::ApplicationServices
{
public:
    OrvPlayerManager *manager = nullptr;
    OrvPlayerManager *playerManager() const override { return manager; }
};

} // namespace

class tst_ControllerStbStateServices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void forwardsPlayerState()
    {
        OrvPlayerManager manager;
        ManagerServices services;
        services.manager = &manager;
        Zu::ApplicationServices::setInstance(&services);
        Zu::ControllerStbStateServices stbServices(nullptr);
        Zu::ApplicationServices::setInstance(nullptr);
        QSignalSpy states(&stbServices, &Zu::Schedule::StbStateServices::playerStateChanged);
        // Without a main player the request still moves the manager's state.
        QVERIFY(manager
                    .play(Orv::InternalPlayArgs(QStringLiteral("igmp://239.1.1.1:1234"), OrvDataStorageItem(),
                                                OrvPlayerManager::TvLive))
                    .started);
        manager.emitStateChanged(OrvPlayerManager::Playing);
        QCOMPARE(states.size(), 2);
        QCOMPARE(states.at(0).at(0).toInt(), int(OrvPlayerManager::Starting));
        QCOMPARE(states.at(1).at(0).toInt(), int(OrvPlayerManager::Playing));
    }

    void noManagerNoForwarding()
    {
        Zu::ControllerStbStateServices stbServices(nullptr);
        QVERIFY(stbServices.isPlayerStopped());
    }
};

QTEST_GUILESS_MAIN(tst_ControllerStbStateServices)

#include "tst_controllerstbstateservices.moc"
