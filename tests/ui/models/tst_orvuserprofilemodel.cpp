#include "models/orvuserprofilemodel.h"

#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "core/orvtime.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpconnectionsettings.h"

#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class tst_OrvUserProfileModel : public QObject
{
    Q_OBJECT

    SdpSimulator *sim = nullptr;
    PlatformTestStb *stb = nullptr;
    TestSubsystemFactory *factory = nullptr;
    OrvSDP *client = nullptr;
    OrvUserProfileEngine *engine = nullptr;

private Q_SLOTS:
    void init()
    {
        orv_setTestDateTime(QDateTime(QDate(2026, 5, 1), QTime(12, 0)));
        stb = new PlatformTestStb;
        factory = new TestSubsystemFactory;
        sim = new SdpSimulator;
        QVERIFY(sim->listen());
        sim->loadSampleData();
        sim->loadSampleProfiles();
        client = new OrvSDP(factory);
        connectToSimulator(client, *sim);
        client->setSyncRequestTimeout(10000);
        engine = new OrvUserProfileEngine(client);
        engine->load();
        QVERIFY(engine->isReady());
    }

    void cleanup()
    {
        delete engine;
        delete client;
        delete sim;
        delete factory;
        delete stb;
        orv_setTestDateTime(QDateTime());
    }

    void rolesAndPictures()
    {
        OrvUserProfileModel model(engine);
        QAbstractItemModelTester tester(&model);
        model.setUserImageUrl(QStringLiteral("user.png"), QStringLiteral("user2.png"));
        model.setAdministratorImageUrl(QStringLiteral("admin.png"), QStringLiteral("admin2.png"));
        QCOMPARE(model.rowCount(), 2);
        const QModelIndex master = model.index(0, 0);
        const QModelIndex kids = model.index(1, 0);
        QCOMPARE(master.data().toString(), QStringLiteral("Parents"));
        QCOMPARE(master.data(Qt::DecorationRole).toString(), QStringLiteral("admin.png"));
        QCOMPARE(kids.data(Qt::DecorationRole).toString(), QStringLiteral("user.png"));
        model.setImageUrlPrefix(QStringLiteral("p/"));
        QCOMPARE(kids.data(540).toString(), QStringLiteral("p/user2.png"));
        QCOMPARE(master.data(540).toString(), QStringLiteral("p/admin2.png"));
        QCOMPARE(master.data(32).toInt(), 5);
        QCOMPARE(master.data(595).toBool(), true);
        QCOMPARE(kids.data(596).toBool(), true);
        QCOMPARE(master.data(10).toBool(), true);
        QCOMPARE(kids.data(10).toBool(), false);
        QCOMPARE(model.currentProfileIndex(), master);
        QVERIFY(!model.index(0, 0).data(41).isValid());
    }

    void pinStaysInside()
    {
        OrvUserProfileModel model(engine);
        const QModelIndex master = model.index(0, 0);
        const QModelIndex kids = model.index(1, 0);
        // Neither profile hands its PIN to a view, switched on or not.
        QVERIFY(!master.data(597).isValid());
        QVERIFY(!kids.data(597).isValid());
        QVERIFY(model.isPinCorrect(kids, QStringLiteral("2222")));
        QVERIFY(!model.isPinCorrect(kids, QStringLiteral("1111")));
        QVERIFY(!model.isPinCorrect(kids, QString()));
        // The master's PIN switch is off.
        QVERIFY(model.isPinCorrect(master, QString()));
        QVERIFY(!model.isPinCorrect(QModelIndex(), QString()));
    }

    void setCurrentRepaintsAll()
    {
        OrvUserProfileModel model(engine);
        QAbstractItemModelTester tester(&model);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setCurrentProfile(model.index(1, 0));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
        QCOMPARE(model.currentProfileIndex().row(), 1);
        QCOMPARE(model.index(1, 0).data(10).toBool(), true);
        QCOMPARE(model.index(0, 0).data(10).toBool(), false);
    }

    void withoutMaster()
    {
        OrvUserProfileModel model(engine);
        QAbstractItemModelTester tester(&model);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setMode(OrvUserProfileModel::WithoutMaster);
        model.setMode(OrvUserProfileModel::WithoutMaster);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, 0).data(32).toInt(), 9);
        // The master is current and not listed.
        QVERIFY(!model.currentProfileIndex().isValid());

        engine->reloadProfilesAndNotify();
        QVERIFY(reset.count() >= 2);
        QCOMPARE(model.rowCount(), 1);
    }

    void noEngineListsNothing()
    {
        OrvUserProfileModel model(static_cast<OrvUserProfileEngine *>(nullptr));
        QAbstractItemModelTester tester(&model);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.currentProfileIndex().isValid());
        model.setCurrentProfile(QModelIndex());
    }
};

QTEST_GUILESS_MAIN(tst_OrvUserProfileModel)
#include "tst_orvuserprofilemodel.moc"
