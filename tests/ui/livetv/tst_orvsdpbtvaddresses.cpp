#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpepg.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "platform/client/orvsdpapi.h"
#include "livetvplatform.h"

#include <memory>

#include <time.h>

namespace {

const quint32 Start = 1420070400; // 2015-01-01 00:00 UTC
const quint32 Next = 1420074000;

const QByteArray Server = "<schema>rtsp</schema><prefix>tstv/</prefix><postfix>.ts</postfix>";

QByteArray row(int channel, const char *protocol, const QByteArray &fields)
{
    return "<item><bcid>" + QByteArray::number(channel) + "</bcid><protocol>" + protocol + "</protocol>" + fields + "</item>";
}

OrvDataStorageItem service(OrvDataStorage *owner, int id)
{
    OrvDataStorageItem item(owner);
    item.insert("id", QString::number(id));
    return item;
}

class ZoneGuard
{
public:
    explicit ZoneGuard(const QByteArray &zone) : m_saved(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneGuard()
    {
        if (m_saved.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_saved);
        tzset();
    }

private:
    QByteArray m_saved;
};

} // namespace

class tst_OrvSdpBtvAddresses : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveTvPlatform> platform;
    // The device type is process-wide: each test puts it back.
    int savedDeviceType = 0;
    std::unique_ptr<OrvSDPBTVModule> module;
    OrvDataStorage services;

    OrvDataStorageItem guide(int id, int channel, quint32 sdate, quint32 fdate)
    {
        OrvDataStorageItem p(module->epgStorage()->storage());
        p.insert("id", id);
        p.insert("s_id", id);
        p.insert("c_id", channel);
        p.insert("sdate", sdate);
        p.insert("fdate", fdate);
        return p;
    }

private Q_SLOTS:
    // Channels 42 (rtsp everywhere), 43 (pause-live over hls) and 44 (a
    // time-shift prefix holding a marker); programme 5001 at Start is
    // followed by 5002 at Next.
    void init()
    {
        qRegisterMetaType<OrvSDPBTVModuleEvent>();
        savedDeviceType = OrvSDPAPI::deviceType();
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(Start + 1800));
        platform.reset(new LiveTvPlatform);
        QVERIFY(platform->start());
        platform->routes.packages.insert(QStringLiteral("1"), {42, 43, 44});
        for (int c : {42, 43, 44})
            platform->routes.epgOverride.insert(c, QByteArray());
        platform->setPackages({"1"});
        TestServiceControl *control = platform->factory.services;
        control->all.insert(QStringLiteral("TSTVCHANNELPACKAGE"), {service(&services, 7)});
        control->all.insert(QStringLiteral("PAUSELIFECHANNELPACKAGE"), {service(&services, 5)});
        control->active.insert(QStringLiteral("NPVRCHANNELPACKAGE"), {service(&services, 9)});
        control->activeIds = {OrvId(7), OrvId(5)};
        auto &rows = platform->routes.capabilityRows;
        rows[QStringLiteral("TstvChannelPackage/list_channels_ext")].insert(
            QStringLiteral("7"), row(42, "rtsp", Server + "<tstvsa>10.1.2.3</tstvsa><tstvsp>554</tstvsp>")
                                     + row(44, "rtsp",
                                           "<schema>rtsp</schema><prefix>x%2y/</prefix><postfix>.ts</postfix>"
                                           "<tstvsa>10.1.2.3</tstvsa><tstvsp>554</tstvsp>"));
        rows[QStringLiteral("PauseLifeChannelPackage/list_channels_ext")].insert(
            QStringLiteral("5"), row(42, "rtsp", Server + "<plsa>10.1.2.3</plsa><plsp>554</plsp>")
                                     + row(43, "hls", Server + "<plsa>10.1.2.3</plsa><plsp>554</plsp>"));
        rows[QStringLiteral("NPVRChannelPackage/list_channels_ext")].insert(
            QStringLiteral("9"), row(42, "rtsp", Server + "<vsa>10.1.2.3</vsa><vsp>554</vsp>"));
        module.reset(new OrvSDPBTVModule(platform->client.get(), nullptr));
        module->setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
        module->setEnabled(true);
        module->setProtocols({QStringLiteral("rtsp"), QStringLiteral("hls")});
        QSignalSpy finished(module.get(), &OrvSDPBTVModule::initialLoadFinished);
        QSignalSpy events(module.get(), &OrvSDPBTVModule::changeEvent);
        module->initialLoad();
        QVERIFY(finished.size() == 1 || finished.wait(20000));
        QVERIFY(QTest::qWaitFor(
            [&] {
                return module->npvrLiveChannels()->count() == 1 && module->pauseLiveChannels()->count() == 2
                       && module->timeShiftChannels()->count() == 2;
            },
            20000));
        module->epgStorage()->insertPrograms({guide(5001, 42, Start, Next), guide(5002, 42, Next, Next + 3600)});
    }

    void cleanup()
    {
        module.reset();
        platform.reset();
        orv_unfreezeTime();
        OrvSDPAPI::setDeviceType(savedDeviceType);
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("expected");
        const QString base = QStringLiteral("rtsp://10.1.2.3:554/tstv/ch42.ts");
        QTest::newRow("time-shift, type 0") << "tstv" << 0 << QByteArray("UTC")
                                            << base + "?utcstart=1420070400&utcend=1420074300";
        QTest::newRow("time-shift, type 1") << "tstv" << 1 << QByteArray("UTC")
                                            << base + "?DVR&start=2015-01-01-00:00:00&end=2015-01-01-01:05:00";
        QTest::newRow("time-shift, type 2") << "tstv" << 2 << QByteArray("UTC") << base + "?";
        // Without a next programme the programme's own end closes the window.
        QTest::newRow("time-shift, no next programme")
            << "tstv last" << 0 << QByteArray("UTC") << base + "?utcstart=1420074000&utcend=1420077900";
        QTest::newRow("pause-live now, rtsp") << "pl now" << 0 << QByteArray("UTC") << base + "?pauselive";
        QTest::newRow("pause-live from the programme, type 0")
            << "pl programme" << 0 << QByteArray("UTC") << base + "?utcstart=1420070400&pauselive";
        QTest::newRow("pause-live from the programme, type 1")
            << "pl programme" << 1 << QByteArray("UTC") << base + "?DVR=&start=2015-01-01-00:00:00&pauselive";
        QTest::newRow("pause-live now, hls")
            << "pl hls" << 0 << QByteArray("UTC") << QStringLiteral("rtsp://10.1.2.3:554/tstv/ch43.ts");
        QTest::newRow("recording, type 0") << "npvr" << 0 << QByteArray("UTC") << base + "?utcstart=1420070400&utcend=1420074000";
        QTest::newRow("recording, type 1") << "npvr" << 1 << QByteArray("UTC")
                                           << base + "?DVR=&start=2015-01-01-00:00:00&end=2015-01-01-01:00:00";
        QTest::newRow("recording, OTT platform")
            << "npvr ott" << 0 << QByteArray("UTC") << QStringLiteral("rtsp://10.1.2.3:554/rec/123.ts");
        // A marker inside a value stays text.
        QTest::newRow("marker in the prefix")
            << "tstv marker" << 0 << QByteArray("UTC")
            << QStringLiteral("rtsp://10.1.2.3:554/x%2y/ch44.ts?utcstart=1420070400&utcend=1420074300");
        QTest::newRow("time-shift, type 1, Berlin")
            << "tstv" << 1 << QByteArray("Europe/Berlin") << base + "?DVR&start=2015-01-01-01:00:00&end=2015-01-01-02:05:00";
        QTest::newRow("time-shift, OTT source, Berlin")
            << "tstv ott" << 0 << QByteArray("Europe/Berlin")
            << QStringLiteral("http://ott/ts/42?utcstart=1420070400&utcend=1420074300");
        QTest::newRow("time-shift, OTT source, type 2")
            << "tstv ott" << 2 << QByteArray("UTC") << QStringLiteral("http://ott/ts/42?");
        QTest::newRow("pause-live, OTT source")
            << "pl ott" << 0 << QByteArray("Europe/Berlin") << QStringLiteral("http://ott/pl/42?pauselive");
        QTest::newRow("recording, DVR, Berlin")
            << "npvr" << 1 << QByteArray("Europe/Berlin") << base + "?DVR=&start=2015-01-01-01:00:00&end=2015-01-01-02:00:00";
    }

    void addresses()
    {
        QFETCH(QString, kind);
        QFETCH(int, type);
        QFETCH(QByteArray, zone);
        QFETCH(QString, expected);
        ZoneGuard guard(zone);
        module->setVideoServerType(OrvSDPBTVModule::VideoServerType(type));
        module->setNpvrEndtimeTail(300);
        const OrvDataStorageItem first = module->programForId(OrvId(5001));
        QVERIFY(!first.isEmpty());
        OrvDataStorageItem recording;
        recording.insert("channelId", 42);
        recording.insert("startDate", Start);
        recording.insert("endDate", Next);
        recording.insert("assetInternalFileName", QStringLiteral("rec/123.ts"));
        QString url;
        if (kind == QLatin1String("tstv"))
            url = module->timeShiftUrlForProgram(first);
        else if (kind == QLatin1String("tstv last"))
            url = module->timeShiftUrlForProgramId(OrvId(5002));
        else if (kind == QLatin1String("tstv marker"))
            url = module->timeShiftUrlForProgram(guide(7000, 44, Start, Next));
        else if (kind == QLatin1String("tstv ott"))
            url = module->timeShiftUrlForSource(first, OrvSDPBTVModule::OttChannelSource);
        else if (kind == QLatin1String("pl now"))
            url = module->pauseLiveUrlForChannelId(OrvId(42));
        else if (kind == QLatin1String("pl hls"))
            url = module->pauseLiveUrlForChannelId(OrvId(43));
        else if (kind == QLatin1String("pl programme"))
            url = module->pauseLiveUrlForProgram(first);
        else if (kind == QLatin1String("pl ott"))
            url = module->pauseLiveUrlForChannelSource(OrvId(42), OrvSDPBTVModule::OttChannelSource);
        else if (kind == QLatin1String("npvr"))
            url = module->npvrUrlForRecordedProgram(recording);
        else if (kind == QLatin1String("npvr ott")) {
            platform->client->setDeviceType(Sdp::OttSetTopBox);
            NPVRInfo info;
            info.schema = QStringLiteral("rtsp");
            info.serverAddress = QStringLiteral("10.1.2.3");
            info.serverPort = 554;
            url = module->interactiveUrlRecordedProgramExt(recording, info);
            recording.remove("assetInternalFileName");
            QVERIFY(module->interactiveUrlRecordedProgramExt(recording, info).isEmpty());
        }
        QCOMPARE(url, expected);
    }

    void combinedOttAddress_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");
        QTest::newRow("combined") << "rtsp://srv:554/a/udp://239.0.0.1:1234"
                                  << "udp://239.0.0.1:1234";
        QTest::newRow("split at the last udp") << "rtsp://srv/a/udp://x/udp://239.0.0.2:1"
                                               << "udp://239.0.0.2:1";
        QTest::newRow("plain") << "rtsp://srv:554/a"
                               << "rtsp://srv:554/a";
    }

    void combinedOttAddress()
    {
        QFETCH(QString, url);
        QFETCH(QString, expected);
        QCOMPARE(module->convertUrlFromDralomediaOTTUrl(QUrl(url)).toString(), expected);
    }

    void programmeTimes()
    {
        const OrvDataStorageItem first = module->programForId(OrvId(5001));
        QCOMPARE(module->beginTimeForProgram(first).toSecsSinceEpoch(), qint64(Start));
        QCOMPARE(module->endTimeForProgram(first).toSecsSinceEpoch(), qint64(Next));
        QVERIFY(!module->beginTimeForProgram(OrvDataStorageItem()).isValid());
        QVERIFY(!module->endTimeForProgram(guide(7001, 43, Start, 0)).isValid());
        QCOMPARE(module->endTimeForProgram(guide(5001, 42, Start, 0)).toSecsSinceEpoch(), qint64(Next));
        QCOMPARE(module->tstvDurationForProgram(OrvDataStorageItem()), 0);
        QVERIFY(module->isProgramInProgress(first));
        QVERIFY(!module->hasDvbUrl(OrvId(42)));
        QCOMPARE(module->channelInteractiveId(OrvId(42)), QStringLiteral("ch42"));
    }
};

QTEST_MAIN(tst_OrvSdpBtvAddresses)
#include "tst_orvsdpbtvaddresses.moc"
