// The deactivation of the box: the current profile's PIN through the one
// PIN check (attempt limit, lock-out), the warning by what the account
// holds, and the request on the typed platform routes.

#include "account/orvpincheck.h"
#include "account/orvpinprompt.h"
#include "account/orvuserprofileengine.h"
#include "core/orvapplication.h"
#include "core/orvtime.h"
#include "operations/stbdeactivation.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/sdppurchaserecord.h"
#include "platform/typed/sdppurchaserecords.h"

#include "operationsrig.h"
#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "servicedoubles.h"
#include "typedplatformfixture.h"

#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>
#include <optional>

namespace {

class DeactivationStb : public PlatformTestStb
{
public:
    int resets = 0;
    void resetSettings() override { ++resets; }
};

// Answers with the scripted entries in turn; none left means cancel.
class ScriptedPinPrompt : public OrvPinPrompt
{
public:
    QStringList entries;
    int asked = 0;
    std::optional<QString> askPin(const QString &, bool) override
    {
        ++asked;
        if (entries.isEmpty())
            return std::nullopt;
        return entries.takeFirst();
    }
};

// An earlier-account authorization that binds at once.
class BindingAuthorization : public Zu::OperationBase
{
    Q_OBJECT
public:
    using Zu::OperationBase::OperationBase;
    bool rebootEnabled = true;
    void run() override { Q_EMIT success(); }
public Q_SLOTS:
    void setRebootEnabled(bool enabled) { rebootEnabled = enabled; }
};

const QString AskId = QStringLiteral("StbDeactivation_AskConfirmationNotificationId");
const QString DoneId = QStringLiteral("StbDeactivation_StbDeactivatedNotificationId");

} // namespace

class tst_StbDeactivation : public QObject
{
    Q_OBJECT

    std::unique_ptr<DeactivationStb> stb;
    std::unique_ptr<TestSubsystemFactory> factory;
    std::unique_ptr<SdpSimulator> profilesSim;
    std::unique_ptr<OrvSDP> client;
    std::unique_ptr<OrvUserProfileEngine> profiles;
    std::unique_ptr<TypedPlatformFixture> platform;
    std::unique_ptr<OperationsRig> rig;
    std::unique_ptr<Sdp::PurchaseRecords> records;
    ScriptedPinPrompt prompt;

    QList<SdpSimulator::Request> deletions() const { return platform->sim.requestsFor(QStringLiteral("ott/delete_uid")); }

private Q_SLOTS:
    void init()
    {
        orv_setTestDateTime(QDateTime(QDate(2026, 5, 1), QTime(12, 0)));
        OrvPinCheck::resetForTest();
        stb.reset(new DeactivationStb);
        factory.reset(new TestSubsystemFactory);
        profilesSim.reset(new SdpSimulator);
        QVERIFY(profilesSim->listen());
        profilesSim->loadSampleData();
        profilesSim->loadSampleProfiles();
        client.reset(new OrvSDP(factory.get()));
        connectToSimulator(client.get(), *profilesSim);
        client->setSyncRequestTimeout(10000);
        profiles.reset(new OrvUserProfileEngine(client.get()));
        profiles->load();
        QVERIFY(profiles->currentProfile());
        platform.reset(new TypedPlatformFixture);
        QVERIFY(platform->listening());
        rig.reset(new OperationsRig);
        records.reset(new Sdp::PurchaseRecords(platform->gateway.get()));
        prompt.entries.clear();
        prompt.asked = 0;
        OrvPinPrompt::setInstance(&prompt);
        OrvApplication::instance()->resumeRCU();
    }
    void cleanup()
    {
        Zu::StbDeactivation::setPurchaseMoverMaker({});
        OrvPinPrompt::setInstance(nullptr);
        OrvPinCheck::resetForTest();
        if (platform)
            platform->settle();
        records.reset();
        rig.reset();
        platform.reset();
        profiles.reset();
        client.reset();
        profilesSim.reset();
        factory.reset();
        stb.reset();
        OrvApplication::instance()->resumeRCU();
        orv_setTestDateTime(QDateTime::currentDateTime());
        orv_unfreezeTime();
    }

    void pinRoad_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("warned");
        QTest::newRow("right PIN") << QStringList{"1111"} << 1 << true;
        QTest::newRow("wrong, then right") << QStringList{"0000", "1111"} << 2 << true;
        QTest::newRow("cancelled") << QStringList{} << 1 << false;
        QTest::newRow("three wrong: locked out") << QStringList{"0000", "0000", "0000", "1111"} << 3 << false;
    }
    void pinRoad()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, asked);
        QFETCH(bool, warned);
        prompt.entries = entries;
        Zu::StbDeactivation operation(client.get(), platform->gateway.get(), records.get());
        operation.run();
        QCOMPARE(prompt.asked, asked);
        QCOMPARE(bool(rig->find(AskId)), warned);
        QVERIFY(deletions().isEmpty());
        if (asked == 3) {
            // Locked out: the next run is refused without asking.
            prompt.entries = QStringList{"1111"};
            operation.run();
            QCOMPARE(prompt.asked, 3);
            QVERIFY(!rig->find(AskId));
            QVERIFY(OrvPinCheck::lockedForMs() > 0);
        }
    }

    void warning_data()
    {
        QTest::addColumn<bool>("murla");
        QTest::addColumn<bool>("purchases");
        QTest::addColumn<bool>("mover");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("nothing bought") << false << false << true << "DEACTIVATE_WITHOUT_PURCHASES"
                                        << QStringList{"CONTINUE", "CANCEL*"};
        QTest::newRow("purchases, can move") << false << true << true << "DEACTIVATE_WITH_PURCHASES"
                                             << QStringList{"MOVE_PURCHASES", "CONTINUE", "CANCEL*"};
        QTest::newRow("purchases, nothing to move with") << false << true << false << "DEACTIVATE_WITH_PURCHASES"
                                                         << QStringList{"CONTINUE", "CANCEL*"};
        // Bound to the earlier account: never offered the move.
        QTest::newRow("bound, with purchases") << true << true << true << "DEACTIVATE_FROM_MURLA_USER7"
                                               << QStringList{"CONTINUE", "CANCEL*"};
    }
    void warning()
    {
        QFETCH(bool, murla);
        QFETCH(bool, purchases);
        QFETCH(bool, mover);
        QFETCH(QString, text);
        QFETCH(QStringList, actions);
        if (murla) {
            client->setDeviceType(Sdp::OttSetTopBox);
            client->setMurlaLogin(QStringLiteral("user7"));
        }
        if (purchases)
            records->addRecord(Sdp::PurchaseRecord::Builder().contentId(7).startTimeNow().duration(3600).build());
        if (mover)
            Zu::StbDeactivation::setPurchaseMoverMaker(
                [](OrvSDP *, QObject *parent) -> Zu::OperationBase * { return new BindingAuthorization(parent); });
        prompt.entries = QStringList{"1111"};
        Zu::StbDeactivation operation(client.get(), platform->gateway.get(), records.get());
        operation.run();
        const OrvNotificationPtr ask = rig->find(AskId);
        QVERIFY(ask);
        QCOMPARE(int(ask->priority()), 4);
        QCOMPARE(ask->header(), QStringLiteral("WARNING"));
        QCOMPARE(ask->text(), text);
        QCOMPARE(rig->actionTexts(AskId), actions);
        QVERIFY(rig->choose(AskId, QStringLiteral("CANCEL")));
        QVERIFY(rig->ids().isEmpty());
        QVERIFY(platform->settle());
        QVERIFY(deletions().isEmpty());
    }

    void continueDeactivates_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("code");
        QTest::newRow("continue") << "CONTINUE" << 0;
        QTest::newRow("move purchases first") << "MOVE_PURCHASES" << 0;
        QTest::newRow("refused") << "CONTINUE" << 500;
    }
    void continueDeactivates()
    {
        QFETCH(QString, choice);
        QFETCH(int, code);
        platform->routes->commandCodes.insert(QStringLiteral("ott/delete_uid"), code);
        records->addRecord(Sdp::PurchaseRecord::Builder().contentId(7).startTimeNow().duration(3600).build());
        QPointer<BindingAuthorization> binding;
        Zu::StbDeactivation::setPurchaseMoverMaker([&binding](OrvSDP *, QObject *parent) -> Zu::OperationBase * {
            binding = new BindingAuthorization(parent);
            return binding;
        });
        prompt.entries = QStringList{"1111"};
        Zu::StbDeactivation operation(client.get(), platform->gateway.get(), records.get());
        operation.run();
        QVERIFY(rig->choose(AskId, choice));
        QTRY_COMPARE_WITH_TIMEOUT(deletions().size(), 1, 10000);
        if (binding)
            QVERIFY(!binding->rebootEnabled);
        QVERIFY(platform->settle());
        QTest::qWait(0);
        if (code) {
            // A refusal is silent and changes nothing.
            QVERIFY(rig->ids().isEmpty());
            QCOMPARE(stb->resets, 0);
            QVERIFY(!OrvApplication::instance()->isRCUSuspended());
            return;
        }
        QTRY_VERIFY(rig->find(DoneId));
        const OrvNotificationPtr done = rig->find(DoneId);
        QCOMPARE(done->header(), QStringLiteral("INFORMATION"));
        QCOMPARE(done->text(), QStringLiteral("STB_DEACTIVATED"));
        QVERIFY(!done->needDefaultConfirmButton());
        QCOMPARE(stb->resets, 1);
        QVERIFY(OrvApplication::instance()->isRCUSuspended());
    }

    void deletedWhileTheRequestWaits()
    {
        prompt.entries = QStringList{"1111"};
        QPointer<Zu::StbDeactivation> operation =
            new Zu::StbDeactivation(client.get(), platform->gateway.get(), records.get());
        operation->run();
        QVERIFY(rig->choose(AskId, QStringLiteral("CONTINUE")));
        operation->dispose();
        QTRY_VERIFY(!operation);
        QVERIFY(platform->settle());
        QTRY_COMPARE_WITH_TIMEOUT(deletions().size(), 1, 10000);
        QVERIFY(rig->ids().isEmpty());
        QCOMPARE(stb->resets, 0);
    }
};

int main(int argc, char **argv)
{
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    tst_StbDeactivation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stbdeactivation.moc"
