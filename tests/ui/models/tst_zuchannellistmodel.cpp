#include "models/zuchannellistmodel.h"

#include "app/core/playermanageraccess.h"
#include "platform/client/orvsdp.h"

#include "btvsourcedouble.h"
#include "platformdoubles.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>

namespace {
// What plays: a channel id and whether it is live TV.
class PlayingChannelDouble : public Zu::PlayerManagerAccess
{
public:
    PlayingChannelDouble() { setInstance(this); }
    ~PlayingChannelDouble() override { setInstance(nullptr); }

    int channelId = 0;
    bool live = true;

    void toggleMute() override { }
    void addVolumeLevel(qreal) override { }
    void stopMedia() override { }
    bool isStopped() const override { return channelId == 0; }
    void setCasInjectorTimeOut(int, int) override { }
    void setPauseLiveValidPosDuration(int) override { }
    void setCheckVideoStreamTimeout(int) override { }
    void setPauseLiveTimeout(int) override { }
    void setLocalPLEnabled(bool) override { }
    void setInjectorStartTimeout(int) override { }
    int lastChannelId() const override { return channelId; }
    int currentMediaType() const override { return 0; }
    int lastStopReason() const override { return 0; }
    bool isVodOrTrailer() const override { return !live; }
    bool isTvLive() const override { return live; }
    bool isBtvOrPauseLive() const override { return live; }
    int currentItemId() const override { return 0; }
    QString currentUrl() const override { return QString(); }
};
} // namespace

class tst_ZuChannelListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nowPlaying_data()
    {
        QTest::addColumn<bool>("player");
        QTest::addColumn<int>("playing");
        QTest::addColumn<bool>("live");
        QTest::addColumn<QList<bool>>("marked");
        QTest::newRow("no player manager") << false << 2 << true << QList<bool>{false, false, false};
        QTest::newRow("second channel live") << true << 2 << true << QList<bool>{false, true, false};
        QTest::newRow("a movie plays") << true << 2 << false << QList<bool>{false, false, false};
        QTest::newRow("nothing played yet") << true << 0 << true << QList<bool>{false, false, false};
        QTest::newRow("channel not listed") << true << 9 << true << QList<bool>{false, false, false};
    }
    void nowPlaying()
    {
        QFETCH(bool, player);
        QFETCH(int, playing);
        QFETCH(bool, live);
        QFETCH(QList<bool>, marked);
        PlatformTestStb stb;
        TestSubsystemFactory factory;
        OrvSDP client(&factory);
        BtvSourceDouble source;
        for (int id : {1, 2, 3})
            source.channelList << BtvSourceDouble::channel(id, QStringLiteral("c%1").arg(id), id);
        std::unique_ptr<PlayingChannelDouble> access(player ? new PlayingChannelDouble : nullptr);
        if (access) {
            access->channelId = playing;
            access->live = live;
        }
        Zu::ChannelListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setFixedChannels(source.channelList);
        model.setChannelListMode(4);
        QCOMPARE(model.rowCount(), 3);
        for (int row = 0; row < 3; ++row) {
            const QVariant mark = model.index(row, 0).data(10019);
            QCOMPARE(mark.isValid(), marked.at(row));
            if (mark.isValid())
                QCOMPARE(mark.toString(), QStringLiteral(":/style/pix/epginfo/now_playing.png"));
            QCOMPARE(model.index(row, 0).data(10005).toInt(), row + 1); // the base's roles stay
        }
        QCOMPARE(QString::fromLatin1(model.metaObject()->className()), QStringLiteral("Zu::ChannelListModel"));
    }
};

QTEST_GUILESS_MAIN(tst_ZuChannelListModel)
#include "tst_zuchannellistmodel.moc"
