#include "account/sdppreferences.h"
#include "core/json.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "platform/typed/sdpcontentaccess.h"

#include "orvlogcapture.h"
#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"

#include <QtCore/QVariantMap>
#include <QtTest/QTest>

// Counts the answers the preferences read.
class CountingPreferences : public Sdp::Preferences
{
public:
    using Sdp::Preferences::Preferences;
    int answers = 0;
    void onReady(Orv::AsyncTaskResult *result) override
    {
        Sdp::Preferences::onReady(result);
        ++answers;
    }
};

class tst_SdpPreferences : public QObject
{
    Q_OBJECT

    SdpSimulator *sim = nullptr;
    PlatformTestStb *stb = nullptr;
    TestSubsystemFactory *factory = nullptr;
    OrvSDP *client = nullptr;

    static QByteArray stored(const QString &json) { return SdpSimulator::okAnswer({{{"data", json}}}); }

    // Loads through the client's gateway and waits for the answer.
    void load(CountingPreferences *preferences)
    {
        const int before = preferences->answers;
        QVERIFY(preferences->load());
        QTRY_COMPARE_WITH_TIMEOUT(preferences->answers, before + 1, 10000);
    }

    QList<SdpSimulator::Request> postsAfterSentinel()
    {
        // A synchronous request behind the fire-and-forget posts.
        client->execCommand("TerminalInfo/ping");
        return sim->requestsFor("TerminalInfo/postData");
    }

private Q_SLOTS:
    void init()
    {
        stb = new PlatformTestStb;
        factory = new TestSubsystemFactory;
        factory->typedLayer = [](OrvSDP *c) -> OrvSdpTypedLayer * { return new Sdp::ClientTypedLayer(c); };
        sim = new SdpSimulator;
        QVERIFY(sim->listen());
        sim->setAnswer("TerminalInfo/ping", SdpSimulator::okAnswer({}));
        client = new OrvSDP(factory);
        connectToSimulator(client, *sim);
    }

    void cleanup()
    {
        delete client;
        delete sim;
        delete factory;
        delete stb;
    }

    void verdicts_data()
    {
        QTest::addColumn<int>("access");
        QTest::addColumn<QList<int>>("conditions");
        QTest::addColumn<bool>("allows");
        QTest::addColumn<bool>("conditional");
        QTest::newRow("default") << -1 << QList<int>{} << true << false;
        QTest::newRow("preview with conditions") << 2 << QList<int>{8, 9} << true << true;
        QTest::newRow("subscribed") << 1 << QList<int>{} << true << false;
        QTest::newRow("invalid channel") << 0 << QList<int>{} << false << false;
        QTest::newRow("account blocked") << 4 << QList<int>{9} << false << true;
        QTest::newRow("not subscribed") << 6 << QList<int>{} << false << false;
        QTest::newRow("hdmi required") << 10 << QList<int>{} << false << false;
    }

    void verdicts()
    {
        QFETCH(int, access);
        QFETCH(QList<int>, conditions);
        QFETCH(bool, allows);
        QFETCH(bool, conditional);
        Sdp::ContentAccess verdict = access < 0 ? Sdp::ContentAccess() : Sdp::ContentAccess(Orv::PlayerAccess(access));
        for (int condition : conditions)
            verdict.conditions << Orv::PlayerAccess(condition);
        const Sdp::ContentAccess copy = verdict;
        QCOMPARE(copy.permissionAllowsAccess(), allows);
        QCOMPARE(copy.isRejected(), !allows);
        QCOMPARE(copy.hasConditions(), conditional);
        QCOMPARE(int(copy.access), access < 0 ? 1 : access);
    }

    // The first stored text is loaded, then the second.
    void storedText_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<uint>("time");
        QTest::addColumn<bool>("complaint");
        QTest::newRow("member") << R"({"channelPreviewStartTime":42})" << QString() << 42u << false;
        QTest::newRow("empty object") << R"({"channelPreviewStartTime":42})"
                                      << "{}" << 0u << false;
        QTest::newRow("array") << R"({"channelPreviewStartTime":42})"
                               << "[1,2]" << 0u << false;
        QTest::newRow("not a number") << R"({"channelPreviewStartTime":"soon"})" << QString() << 0u << false;
        QTest::newRow("empty text kept") << R"({"channelPreviewStartTime":42})"
                                         << "" << 42u << true;
        QTest::newRow("not JSON kept") << R"({"channelPreviewStartTime":42})"
                                       << "{oops" << 42u << true;
    }

    void storedText()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(uint, time);
        QFETCH(bool, complaint);
        CountingPreferences preferences(client);
        sim->setAnswer("TerminalInfo/getData", stored(first));
        load(&preferences);
        OrvLogCapture log(OrvLog::Warning);
        if (!second.isNull()) {
            sim->setAnswer("TerminalInfo/getData", stored(second));
            load(&preferences);
        }
        QCOMPARE(preferences.channelPreviewStartTime(), time);
        QCOMPARE(log.contains("Couldn't deserialize data"), complaint);
        const auto asked = sim->requestsFor("TerminalInfo/getData").first();
        QCOMPARE(asked.item("key"), QStringLiteral("preferences"));
        QCOMPARE(asked.item("mac"), OrvSDPAPI::myDeviceUID());
    }

    void savePostsOnceAfterLoad()
    {
        CountingPreferences preferences(client);
        // A failed load: the time stays here and nothing is posted.
        sim->setAnswer("TerminalInfo/getData", SdpSimulator::errorAnswer(500, "down"));
        OrvLogCapture log(OrvLog::Warning);
        load(&preferences);
        QVERIFY(log.contains("SDP_PREFERENCES: Error: code"));
        preferences.saveChannelPeviewStartTime(1700000000);
        QCOMPARE(preferences.channelPreviewStartTime(), 1700000000u);
        QVERIFY(postsAfterSentinel().isEmpty());

        sim->setAnswer("TerminalInfo/getData", stored(R"({"channelPreviewStartTime":5})"));
        load(&preferences);
        QCOMPARE(preferences.channelPreviewStartTime(), 5u);
        preferences.saveChannelPeviewStartTime(1700000123);
        QTRY_COMPARE_WITH_TIMEOUT(sim->requestsFor("TerminalInfo/postData").size(), 1, 10000);
        const QList<SdpSimulator::Request> posts = postsAfterSentinel();
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().item("key"), QStringLiteral("preferences"));
        // The JSON travels percent-encoded and comes back whole.
        QVERIFY(!posts.first().rawQuery.contains('{'));
        const QVariantMap data = QtJson::Json::parse(posts.first().item("data")).toMap();
        QCOMPARE(data.value("channelPreviewStartTime").toUInt(), 1700000123u);
    }
};

QTEST_GUILESS_MAIN(tst_SdpPreferences)
#include "tst_sdppreferences.moc"
