#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpchannel.h"
#include "livetv/orvsdpchannels.h"
#include "livetv/sdptvchannelaccesschecker.h"
#include "livetv/sdptvchannelpreviewtimer.h"
#include "core/orvtime.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platformdoubles.h"

#include <QtCore/QTimeZone>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using Conditions = QList<int>;

class tst_SdpTvChannelAccessChecker : public QObject
{
    Q_OBJECT

    OrvWhiteListDataSchema *schema = keep(new OrvWhiteListDataSchema(
        {"bcid : int", "bcal : int", "previewDuration : int", "previewResetInterval : int", "packages/id : intvector"}));
    OrvDataStorage services;

    static OrvWhiteListDataSchema *keep(OrvWhiteListDataSchema *s)
    {
        s->ref();
        return s;
    }

public:
    ~tst_SdpTvChannelAccessChecker() override { OrvDataSchema::release(schema); }

private:

    // Channel 7 with access level 3 in package 20; a duration of -1 leaves
    // the field out.
    OrvSdpChannel channel(int id = 7, int duration = -1, int reset = -1)
    {
        OrvDataStorageItem item(schema);
        item.insert("bcid", id);
        item.insert("bcal", 3);
        if (duration >= 0)
            item.insert("previewDuration", duration);
        if (reset >= 0)
            item.insert("previewResetInterval", reset);
        item.insertNoSqueeze("packages", QList<int>{20});
        return OrvSdpChannel(item);
    }

    OrvDataStorageItem service(int id, bool preview)
    {
        OrvDataStorageItem item(&services);
        item.insert("id", id);
        item.insert("channelPreviewEnabled", preview);
        return item;
    }

    static QDateTime start() { return QDateTime(QDate(2026, 3, 1), QTime(12, 0), QTimeZone::utc()); }

private Q_SLOTS:
    void cleanup()
    {
        orv_unfreezeTime();
        orv_setFastTimeMultiplyer(0);
    }

    void verdict_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("hasProfile");
        QTest::addColumn<bool>("forbidden");
        QTest::addColumn<bool>("levelKnown");
        QTest::addColumn<bool>("accountActive");
        QTest::addColumn<bool>("lockState");
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("subscribed");
        QTest::addColumn<bool>("servicePreview");
        QTest::addColumn<bool>("sufficient");
        QTest::addColumn<bool>("isProtected");
        QTest::addColumn<int>("code");
        QTest::addColumn<Conditions>("conditions");
        // valid profile forbid level active lock video subscr svcprev suff prot
        QTest::newRow("empty record") << false << true << true << false << false << false << false << false << false << false
                                      << true << 0 << Conditions();
        QTest::newRow("forbidden") << true << true << true << true << true << false << true << true << true << true << false << 3
                                   << Conditions();
        QTest::newRow("unknown level before blocked account")
            << true << true << false << false << false << false << true << true << true << true << false << 7 << Conditions();
        QTest::newRow("blocked account") << true << true << false << true << false << false << true << true << true << true
                                         << false << 4 << Conditions();
        QTest::newRow("blocked account, lock state")
            << true << true << false << true << false << true << true << true << true << true << false << 1 << Conditions();
        QTest::newRow("lock state, no video")
            << true << true << false << true << false << true << false << true << true << true << false << 5 << Conditions();
        QTest::newRow("no video feature") << true << true << false << true << true << false << false << true << true << true
                                          << false << 5 << Conditions();
        QTest::newRow("no profile") << true << false << true << true << true << false << true << true << true << true << false
                                    << 5 << Conditions();
        QTest::newRow("not subscribed, preview off in package")
            << true << true << false << true << true << false << true << false << false << true << false << 6 << Conditions();
        QTest::newRow("preview") << true << true << false << true << true << false << true << false << true << true << false << 2
                                 << Conditions();
        QTest::newRow("subscribed, conditions 8 then 9")
            << true << true << false << true << true << false << true << true << true << false << true << 1 << Conditions{8, 9};
        QTest::newRow("preview with conditions")
            << true << true << false << true << true << false << true << false << true << false << true << 2 << Conditions{8, 9};
    }

    void verdict()
    {
        QFETCH(bool, valid);
        QFETCH(bool, hasProfile);
        QFETCH(bool, forbidden);
        QFETCH(bool, levelKnown);
        QFETCH(bool, accountActive);
        QFETCH(bool, lockState);
        QFETCH(bool, video);
        QFETCH(bool, subscribed);
        QFETCH(bool, servicePreview);
        QFETCH(bool, sufficient);
        QFETCH(bool, isProtected);
        QFETCH(int, code);
        QFETCH(Conditions, conditions);

        orv_freezeTime(start());
        TestSubsystemFactory factory;
        OrvSDP client(&factory);
        OrvSDPBTVModule module(&client, nullptr);
        TestUserProfile profile;
        if (forbidden)
            profile.forbiddenIds.insert(OrvId(7));
        if (isProtected)
            profile.addToCustomSet(OrvSdpUserProfile::ProtectedChannels, QStringLiteral("7"));
        factory.profiles->profile = hasProfile ? &profile : nullptr;
        if (!levelKnown)
            factory.profiles->availableLevels.insert(OrvId(1));
        if (video)
            factory.profiles->features.insert(OrvSdpUserProfile::Playback);
        factory.profiles->effectiveLevel = sufficient ? 3 : 2;
        client.account().state = accountActive ? OrvSDPAccount::Active : OrvSDPAccount::Blocked;
        if (lockState) {
            factory.services->lockServices.insert(OrvId(20));
            factory.services->activeIds.insert(OrvId(20));
        }
        factory.services->all.insert(QStringLiteral("CHANNELPACKAGE"), {service(20, servicePreview)});
        module.channelStorage()->setSubscribedPackageIds(QList<QVariant>{subscribed ? 20 : 21});

        Sdp::Tv::ChannelPreviewTimer timer;
        Sdp::Tv::ChannelAccessChecker checker(&client, &module);
        checker.setPreviewTimer(&timer);
        const Sdp::ContentAccess verdict = checker.checkAccess(valid ? channel() : OrvSdpChannel());
        QCOMPARE(int(verdict.access), code);
        Conditions got;
        for (Orv::PlayerAccess c : verdict.conditions)
            got << int(c);
        QCOMPARE(got, conditions);
    }

    void previewNeedsUserTimerAndServices()
    {
        TestSubsystemFactory factory;
        OrvSDP client(&factory);
        Sdp::Tv::ChannelAccessChecker checker(&client, nullptr);
        TestUserProfile profile;
        factory.profiles->profile = &profile;
        // No timer: no preview; no services: enabled.
        QVERIFY(checker.isPreviewAllowedByUser());
        QVERIFY(!checker.timerAllowsPreviewFor(channel()));
        QVERIFY(checker.isPreviewEnabledForChannel(channel()));
        Sdp::Tv::ChannelPreviewTimer timer;
        checker.setPreviewTimer(&timer);
        QVERIFY(checker.isPreviewAllowedForChannel(channel()));
        profile.preview = false;
        QVERIFY(!checker.isPreviewAllowedForChannel(channel()));
        factory.profiles->profile = nullptr;
        QVERIFY(!checker.isPreviewAllowedByUser());
    }

    void previewLength_data()
    {
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<int>("seconds");
        QTest::newRow("own 60") << 60 << 0 << 60;
        QTest::newRow("default 300") << -1 << 0 << 300;
        QTest::newRow("own 60, fast 10") << 60 << 10 << 6;
        QTest::newRow("default 300, fast 10") << -1 << 10 << 30;
    }

    void previewLength()
    {
        QFETCH(int, duration);
        QFETCH(int, multiplier);
        QFETCH(int, seconds);
        orv_freezeTime(start());
        orv_setFastTimeMultiplyer(multiplier);
        Sdp::Tv::ChannelPreviewTimer timer;
        QCOMPARE(timer.start(channel(7, duration)), seconds);
        QVERIFY(timer.isActive());
        // A running preview leaves no time for a second one.
        QVERIFY(!timer.isPreviewAvailable(channel(7, duration)));
        timer.stop();
        QVERIFY(!timer.isActive());
    }

    void usedUpPreviewComesBackAfterReset_data()
    {
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<int>("usedSeconds");
        QTest::newRow("used exactly") << 0 << 60;
        // The run overshot its length: nothing is left, under fast time too.
        QTest::newRow("overshot, fast 10") << 10 << 65;
    }

    void usedUpPreviewComesBackAfterReset()
    {
        QFETCH(int, multiplier);
        QFETCH(int, usedSeconds);
        orv_freezeTime(start());
        orv_setFastTimeMultiplyer(multiplier);
        Sdp::Tv::ChannelPreviewTimer timer;
        QSignalSpy finished(&timer, &Sdp::Tv::ChannelPreviewTimer::finished);
        const OrvSdpChannel seven = channel(7, 60, 600);
        timer.start(seven);
        orv_stepFrozenTime(qint64(usedSeconds) * 1000);
        timer.onFinished();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toInt(), 7);
        QCOMPARE(timer.previews().value(7).elapsedTime(), usedSeconds);
        QVERIFY(!timer.isPreviewAvailable(seven));
        orv_stepFrozenTime(600 * 1000);
        QVERIFY(!timer.isPreviewAvailable(seven));
        orv_stepFrozenTime(1000);
        QVERIFY(timer.isPreviewAvailable(seven));
    }

    void startingAnotherClosesTheRunningOne()
    {
        orv_freezeTime(start());
        Sdp::Tv::ChannelPreviewTimer timer;
        timer.start(channel(7, 60));
        orv_stepFrozenTime(20 * 1000);
        QCOMPARE(timer.start(channel(8, 60)), 60);
        QCOMPARE(timer.previews().value(7).elapsedTime(), 20);
        QVERIFY(timer.previews().value(7).isValid());
        QVERIFY(!timer.previews().value(8).isValid());
        timer.stop();
        // Channel 7 keeps its remaining 40 s.
        QVERIFY(timer.isPreviewAvailable(channel(7, 60)));
        QCOMPARE(timer.start(channel(7, 60)), 40);
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("blacklisted");
        QTest::addColumn<int>("penaltyOffset");
        QTest::addColumn<bool>("available");
        QTest::newRow("free") << true << false << 0 << true;
        QTest::newRow("disabled") << false << false << 0 << false;
        QTest::newRow("blacklisted") << true << true << 0 << false;
        QTest::newRow("before penalty time") << true << false << 10 << false;
        QTest::newRow("penalty time passed") << true << false << -10 << true;
    }

    void refusals()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, blacklisted);
        QFETCH(int, penaltyOffset);
        QFETCH(bool, available);
        orv_freezeTime(start());
        Sdp::Tv::ChannelPreviewTimer timer;
        timer.setEnabled(enabled);
        if (blacklisted)
            timer.setBlacklist({7});
        if (penaltyOffset)
            timer.setPenaltyForRebootTime(unsigned(start().toSecsSinceEpoch() + penaltyOffset));
        QCOMPARE(timer.isPreviewAvailable(channel()), available);
    }
};

QTEST_GUILESS_MAIN(tst_SdpTvChannelAccessChecker)
#include "tst_sdptvchannelaccesschecker.moc"
