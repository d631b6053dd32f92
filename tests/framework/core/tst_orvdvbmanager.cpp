// The DVB manager base: the instance pointer and the channel frequencies.

#include "core/orvdvbmanager.h"

#include <QTest>

namespace {
class NoTunerManager : public OrvDvbManager
{
public:
    bool tunerPresent(TunerIndex) override { return false; }
    TunerStatus tunerStatus(TunerIndex) override { return {}; }
    QList<TunerType> tunerSupportedTypes(TunerIndex) override { return {}; }
    int scanStart(TunerIndex, const ScanParams &) override { return 0; }
    int scanStop(TunerIndex) override { return 0; }
    TunerParams tunerParams(const QUrl &) override { return {}; }
    int tunerSignalQuality(TunerIndex) override { return 0; }
    int tunerSignalQuality(const TunerParams &, bool) override { return 0; }
    bool ciPresent() override { return false; }
    int ciType() override { return 0; }
    bool ciOpenMenu() override { return false; }
    bool ciCloseMenu() override { return false; }
    bool ciSelectMenuItem(int) override { return false; }
};
} // namespace

class tst_OrvDvbManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void channelsForCountry_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("terrestrial, country 2") << 2 << 2 << 49 << 474000 << 858000;
        QTest::newRow("terrestrial, country 4") << 2 << 4 << 4 << 498000 << 578000;
        QTest::newRow("terrestrial, other country") << 2 << 3 << 0 << 0 << 0;
        QTest::newRow("cable, country 2") << 1 << 2 << 0 << 0 << 0;
        QTest::newRow("cable, country 4") << 1 << 4 << 0 << 0 << 0;
    }

    void channelsForCountry()
    {
        QFETCH(int, type);
        QFETCH(int, country);
        QFETCH(int, count);
        QFETCH(int, first);
        QFETCH(int, last);
        const QList<int> channels =
            OrvDvbManager::channelsForCountry(OrvDvbManager::TunerType(type), OrvDvbManager::Country(country));
        QCOMPARE(channels.size(), count);
        if (count) {
            QCOMPARE(channels.first(), first);
            QCOMPARE(channels.last(), last);
        }
    }

    void instanceFollowsTheLiveManager()
    {
        QVERIFY(!OrvDvbManager::instance());
        {
            NoTunerManager first;
            QCOMPARE(OrvDvbManager::instance(), &first);
            QCOMPARE(first.objectName(), QStringLiteral("net.velmor.corelib.OrvDvbManager"));
            QVERIFY(first.ciMenuPage()->items.isEmpty());
        }
        QVERIFY(!OrvDvbManager::instance());
        NoTunerManager second;
        QCOMPARE(OrvDvbManager::instance(), &second);
        QVERIFY(QMetaType::fromName("ChannelInfo").isValid());
    }

    void channelInfoStartValues()
    {
        const ChannelInfo info;
        QCOMPARE((QList<int>{info.frequency, info.serviceId, info.transportStreamId, info.networkId, info.tunerType,
                             info.modulation, info.bandwidth, info.symbolRate, info.videoPid, info.audioPid}),
                 (QList<int>{0, 0, 0, 0, 1, 1, 1, 0, 0, 0}));
        QCOMPARE(OrvDvbManager::TunerStatus().lockState, 0);
    }
};

QTEST_GUILESS_MAIN(tst_OrvDvbManager)
#include "tst_orvdvbmanager.moc"
