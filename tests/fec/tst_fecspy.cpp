// Stream monitor: frames on channel changes, signal loss and keep-alives,
// continuity and clock checks on synthetic packets and on ffmpeg streams.
#include "fakeclock.h"
#include "fec_internal.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <cstring>

namespace {

struct Frame
{
    QByteArray raw;
    QByteArray code() const { return raw.mid(10, 4); }
    uint32_t u32(int offset) const
    {
        uint32_t v;
        memcpy(&v, raw.constData() + offset, 4);
        return v;
    }
    int32_t i32(int offset) const { return int32_t(u32(offset)); }
    uint16_t flags() const
    {
        uint16_t v;
        memcpy(&v, raw.constData() + 46, 2);
        return v;
    }
    uint32_t datagrams() const { return u32(18); }
    uint32_t ccErrors() const { return u32(22); }
    uint32_t pcrJumps() const { return u32(34); }
    uint32_t late() const { return u32(38); }
};

QList<Frame> g_frames;
int g_ticks = 0;

int collectFrame(const uint8_t *frame, uint32_t length, uint32_t user)
{
    Q_UNUSED(user);
    g_frames.append(Frame{QByteArray(reinterpret_cast<const char *>(frame), int(length))});
    return 7;
}

int countTick(uint32_t user)
{
    ++g_ticks;
    return int(user);
}

const uint32_t kGroup = 0x0A0000E8; // 232.0.0.10 in network byte order
const uint16_t kPmtPid = 0x100;
const uint16_t kVideoPid = 0x101;

// One 188-byte packet; payload bytes follow the header or the adaptation field.
QByteArray packet(uint16_t pid, uint8_t cc, const QByteArray &payload = QByteArray(), bool unitStart = false, int64_t pcr = -1,
                  bool payloadPresent = true)
{
    QByteArray p(188, char(0xFF));
    p[0] = 0x47;
    p[1] = char((unitStart ? 0x40 : 0) | ((pid >> 8) & 0x1F));
    p[2] = char(pid & 0xFF);
    int pos = 4;
    const bool adaptation = pcr >= 0 || !payloadPresent;
    p[3] = char((adaptation ? 0x20 : 0) | (payloadPresent ? 0x10 : 0) | (cc & 0x0F));
    if (adaptation) {
        const int length = payloadPresent ? 7 : 183;
        p[4] = char(length);
        p[5] = char(pcr >= 0 ? 0x10 : 0);
        if (pcr >= 0) {
            const uint64_t base = uint64_t(pcr);
            p[6] = char(base >> 25);
            p[7] = char(base >> 17);
            p[8] = char(base >> 9);
            p[9] = char(base >> 1);
            p[10] = char(((base & 1) << 7) | 0x7E);
            p[11] = 0;
        }
        pos = 5 + length;
    }
    if (payloadPresent) {
        const QByteArray body = payload.left(188 - pos);
        p.replace(pos, body.size(), body);
    }
    return p;
}

QByteArray patSection()
{
    // pointer, table 0, length 13, ts id 1, version, sections, program 1 -> PMT PID, CRC
    return QByteArray::fromHex("00"
                               "00b00d"
                               "0001"
                               "c10000"
                               "0001")
           + QByteArray(1, char(0xE0 | (kPmtPid >> 8))) + QByteArray(1, char(kPmtPid & 0xFF)) + QByteArray::fromHex("00000000");
}

QByteArray pmtSection()
{
    // pointer, table 2, length 18, program 1, version, sections, PCR PID, no
    // program info, one H.264 stream, CRC
    QByteArray s = QByteArray::fromHex("00"
                                       "02b012"
                                       "0001"
                                       "c10000");
    s.append(char(0xE0 | (kVideoPid >> 8))).append(char(kVideoPid & 0xFF)).append(QByteArray::fromHex("f000"));
    s.append(char(0x1B)).append(char(0xE0 | (kVideoPid >> 8))).append(char(kVideoPid & 0xFF));
    s.append(QByteArray::fromHex("f000")).append(QByteArray::fromHex("00000000"));
    return s;
}

class SpyFixture
{
public:
    explicit SpyFixture(OrvRaptorDecoderContext *dec = nullptr)
    {
        // Time moves only as the test moves it: a loaded machine's own
        // milliseconds must not reach a deadline early.
        fakeclock_stop();
        g_frames.clear();
        g_ticks = 0;
        spy = spyAllocContext(dec);
        registerStatSend(spy, collectFrame, 0);
        registerTimerTick(spy, countTick, 5);
    }
    ~SpyFixture()
    {
        spyFreeContext(spy);
        fakeclock_run();
    }
    void feed(const QByteArray &d, uint32_t group = kGroup)
    {
        spyStat(spy, 0x0100000A, group, reinterpret_cast<const uint8_t *>(d.constData()), uint32_t(d.size()));
    }
    // PAT and PMT, then the channel is older than 200 ms.
    void tune()
    {
        feed(packet(0, 0, patSection(), true) + packet(kPmtPid, 0, pmtSection(), true));
        fakeclock_advance(300);
    }
    Frame keepAlive()
    {
        fakeclock_advance(6000);
        spyPushKeepalive(spy);
        return g_frames.last();
    }
    OrvSpyContext *spy = nullptr;
};

// ---- ffmpeg-made streams ----------------------------------------------------

struct TsStream
{
    QList<QByteArray> packets;
};

int64_t packetPcr(const QByteArray &p)
{
    const uint8_t *b = reinterpret_cast<const uint8_t *>(p.constData());
    if (!(b[3] & 0x20) || b[4] < 7 || !(b[5] & 0x10))
        return -1;
    return (int64_t(b[6]) << 25) | (int64_t(b[7]) << 17) | (int64_t(b[8]) << 9) | (int64_t(b[9]) << 1) | (b[10] >> 7);
}

uint16_t packetPid(const QByteArray &p)
{
    return uint16_t(((uint8_t(p[1]) & 0x1F) << 8) | uint8_t(p[2]));
}

void setPcr(QByteArray &p, int64_t pcr)
{
    const uint64_t base = uint64_t(pcr) & ((1ull << 33) - 1);
    p[6] = char(base >> 25);
    p[7] = char(base >> 17);
    p[8] = char(base >> 9);
    p[9] = char(base >> 1);
    p[10] = char((p[10] & 0x7F) | ((base & 1) << 7));
}

// Feeds seven packets per datagram with the clock following the stream's own
// (unaltered) clock, as a live receiver sees it.
void feedPaced(SpyFixture &f, const QList<QByteArray> &packets, const QList<int64_t> &clock)
{
    const uint32_t start = fakeclock_monotonic_ms();
    int64_t first = -1;
    for (int i = 0; i < packets.size(); i += 7) {
        if (clock[i] >= 0) {
            if (first < 0)
                first = clock[i];
            fakeclock_reach(start + uint32_t((clock[i] - first) / 90));
        }
        QByteArray d;
        for (int j = i; j < qMin(i + 7, int(packets.size())); ++j)
            d.append(packets[j]);
        f.feed(d);
    }
}

} // namespace

class tst_FecSpy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void firstDatagramLeavesChannelZero();
    void datagramValidity_data();
    void datagramValidity();
    void channelChangeByGroupAndForce();
    void signalLossAndReturn();
    void keepAlives();
    void zeroCountersWithoutData();
    void continuityErrors();
    void adaptationOnlyKeepsCounter();
    void pcrWrapIsNoJump();
    void decoderTotalsAndFlags();
    void malformedPacketsStayInside();
    void ext3Messages();
    void nullContexts();
    void ffmpegStreams_data();
    void ffmpegStreams();

private:
    QTemporaryDir m_dir;
    QString m_ts;
};

void tst_FecSpy::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void tst_FecSpy::firstDatagramLeavesChannelZero()
{
    SpyFixture f;
    f.feed(packet(0x200, 0));
    QCOMPARE(g_frames.size(), 1);
    const Frame &leave = g_frames[0];
    QCOMPARE(leave.raw.size(), SPY_FRAME_SIZE);
    QCOMPARE(leave.code(), QByteArray("ENCH"));
    QCOMPARE(leave.u32(14), 0u);
    QCOMPARE(leave.u32(48), kGroup);
    QCOMPARE(leave.i32(42), -1); // no jitter samples
    QVERIFY(is_leave_channel(reinterpret_cast<const uint8_t *>(leave.raw.constData())));
    QCOMPARE(f.spy->channel, kGroup);
    QCOMPARE(f.spy->counters[SPY_DATAGRAMS], 1u);
}

void tst_FecSpy::datagramValidity_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<uint>("counted");
    QByteArray seven;
    for (int i = 0; i < 7; ++i)
        seven.append(packet(0x200, uint8_t(i)));
    QTest::newRow("seven packets count once") << seven << 1u;
    QTest::newRow("one byte more is ignored") << (seven + 'x') << 0u;
    QByteArray badSync = seven;
    badSync[188 * 3] = 0x46;
    QTest::newRow("a packet without sync byte") << badSync << 0u;
}

void tst_FecSpy::datagramValidity()
{
    QFETCH(QByteArray, datagram);
    SpyFixture f;
    f.feed(packet(0x200, 0));
    f.feed(datagram);
    QTEST(f.spy->counters[SPY_DATAGRAMS] - 1, "counted");
}

void tst_FecSpy::channelChangeByGroupAndForce()
{
    SpyFixture f;
    f.feed(packet(0x200, 0));
    f.feed(packet(0x200, 0), 0x0B0000E9);
    QCOMPARE(g_frames.size(), 2);
    QCOMPARE(g_frames[1].u32(14), kGroup);
    QCOMPARE(g_frames[1].u32(48), 0x0B0000E9u);
    // A unicast group address: the source is the key.
    f.feed(packet(0x200, 0), 0x0100007F);
    QCOMPARE(f.spy->channel, 0x0100000Au);
    QCOMPARE(spyForceChannelChange(f.spy), 1);
    f.feed(packet(0x200, 0), 0x0100007F);
    QCOMPARE(g_frames.size(), 4);
    QCOMPARE(g_frames[3].u32(14), 0x0100000Au);
    QCOMPARE(g_frames[3].u32(48), 0x0100000Au);
}

void tst_FecSpy::signalLossAndReturn()
{
    SpyFixture f;
    f.feed(packet(0x200, 0));
    g_frames.clear();
    fakeclock_advance(999);
    QCOMPARE(spyStatTimer(f.spy), 5);
    QCOMPARE(g_frames.size(), 0);
    fakeclock_advance(1);
    spyStatTimer(f.spy);
    QCOMPARE(g_frames.size(), 1);
    QCOMPARE(g_frames[0].code(), QByteArray("NOSG"));
    QCOMPARE(g_frames[0].u32(48), 0u);
    f.feed(packet(0x200, 1));
    fakeclock_advance(50);
    spyStatTimer(f.spy);
    QCOMPARE(g_frames.size(), 2);
    QCOMPARE(g_frames[1].code(), QByteArray("RESG"));
    QCOMPARE(g_ticks, 3);
}

void tst_FecSpy::keepAlives()
{
    SpyFixture f;
    f.feed(packet(0x200, 0));
    g_frames.clear();
    // Five quiet minutes with data flowing: the tick sends a keep-alive.
    for (int i = 0; i < 300; ++i) {
        fakeclock_advance(1000);
        f.feed(packet(0x200, 0));
        spyStatTimer(f.spy);
    }
    QCOMPARE(g_frames.size(), 1);
    QCOMPARE(g_frames[0].code(), QByteArray("KALV"));

    // Pushes: the first goes at once, the second waits for the due time.
    g_frames.clear();
    fakeclock_advance(5000);
    spyPushKeepalive(f.spy);
    QCOMPARE(g_frames.size(), 1);
    fakeclock_advance(1000);
    spyPushKeepalive(f.spy);
    QCOMPARE(g_frames.size(), 1);
    for (int i = 0; i < 3; ++i) {
        fakeclock_advance(900);
        f.feed(packet(0x200, 0));
        spyStatTimer(f.spy);
    }
    QCOMPARE(g_frames.size(), 1);
    fakeclock_advance(1300); // the due time has come
    f.feed(packet(0x200, 0));
    spyStatTimer(f.spy);
    QCOMPARE(g_frames.size(), 2);
    QCOMPARE(g_frames[1].code(), QByteArray("KALV"));
}

void tst_FecSpy::zeroCountersWithoutData()
{
    SpyFixture f;
    f.feed(packet(0x200, 0));
    f.feed(packet(0x200, 0));
    const Frame first = f.keepAlive();
    QCOMPARE(first.datagrams(), 2u);
    const Frame second = f.keepAlive();
    QCOMPARE(second.code(), QByteArray("KALV"));
    QCOMPARE(second.datagrams(), 0u);
}

void tst_FecSpy::continuityErrors()
{
    SpyFixture f;
    f.tune();
    QVERIFY(f.spy->pmtParsed);
    QCOMPARE(ccMonitor[kVideoPid], uint8_t(254));
    const QByteArray payload(10, 'v');
    f.feed(packet(kVideoPid, 3, payload) + packet(kVideoPid, 5, payload) + packet(kVideoPid, 6, payload));
    QCOMPARE(f.spy->counters[SPY_CC_ERRORS], 1u);
    QCOMPARE(ccMonitor[kVideoPid], uint8_t(254)); // the rest of the datagram was skipped
    f.feed(packet(kVideoPid, 9, payload) + packet(kVideoPid, 10, payload));
    QCOMPARE(f.spy->counters[SPY_CC_ERRORS], 1u);
    QCOMPARE(f.keepAlive().ccErrors(), 1u);
}

void tst_FecSpy::adaptationOnlyKeepsCounter()
{
    SpyFixture f;
    f.tune();
    f.feed(packet(kVideoPid, 7, "a") + packet(kVideoPid, 7, QByteArray(), false, -1, false) + packet(kVideoPid, 8, "b"));
    QCOMPARE(f.spy->counters[SPY_CC_ERRORS], 0u);
    // Within 200 ms of a channel change an error is not counted.
    f.feed(packet(0x200, 0), 0x0B0000E9);
    f.tune();
    f.spy->switchTime = fakeclock_monotonic_ms();
    f.feed(packet(kVideoPid, 1, "a") + packet(kVideoPid, 3, "b"));
    QCOMPARE(f.spy->counters[SPY_CC_ERRORS], 0u);
}

void tst_FecSpy::pcrWrapIsNoJump()
{
    SpyFixture f;
    f.tune();
    const int64_t nearTop = (1ll << 33) - 45000; // half a second before the wrap
    uint8_t cc = 0;
    int64_t pcr = nearTop;
    for (int i = 0; i < 30; ++i) {
        f.feed(packet(kVideoPid, cc++, QByteArray(), false, pcr));
        fakeclock_advance(40);
        pcr = (pcr + 40 * 90) % (1ll << 33);
    }
    QVERIFY(pcr < 90000); // wrapped
    QCOMPARE(f.spy->counters[SPY_PCR_JUMPS], 0u);
    // A clock two seconds ahead is a jump.
    f.feed(packet(kVideoPid, cc++, QByteArray(), false, pcr + 180000));
    f.feed(packet(kVideoPid, cc++, "x"));
    QCOMPARE(f.spy->counters[SPY_PCR_JUMPS], 1u);
}

void tst_FecSpy::decoderTotalsAndFlags()
{
    OrvRaptorDecoderContext *dec = fecAllocDecoderContext(16, 188);
    QVERIFY(dec);
    {
        SpyFixture f(dec);
        f.feed(packet(0x200, 0));
        dec->lostTotal = 4;
        dec->restoredTotal = 3;
        dec->raptorPresent = 1;
        dec->unsyncEnd = 1;
        f.feed(QByteArray(packet(0x200, 0)).replace(3, 1, QByteArray(1, char(0x90)))); // scrambled
        const Frame frame = f.keepAlive();
        QCOMPARE(frame.u32(26), 4u);
        QCOMPARE(frame.u32(30), 3u);
        QCOMPARE(frame.flags(), uint16_t(7));
        // A detached decoder leaves its totals and flags in the snapshot.
        spyPlcReset(f.spy);
        QVERIFY(!f.spy->decoder);
        f.feed(packet(0x200, 0), 0x0B0000E9);
        const Frame leave = g_frames.last();
        QCOMPARE(leave.code(), QByteArray("ENCH"));
        QCOMPARE(leave.u32(26), 4u);
        QCOMPARE(leave.u32(30), 3u);
        QCOMPARE(leave.flags(), uint16_t(3));
        spyPlcDetected(f.spy, dec);
        QCOMPARE(dec->lostTotal, 0u);
    }
    fecFreeDecoderContext(dec);
}

void tst_FecSpy::malformedPacketsStayInside()
{
    SpyFixture f;
    f.tune();
    // Adaptation field longer than the packet, PES header cut short.
    QByteArray longAdaptation = packet(kVideoPid, 0, "x");
    longAdaptation[3] = char(0x30);
    longAdaptation[4] = char(0xFF);
    longAdaptation[5] = char(0x10);
    QByteArray shortPes = packet(kVideoPid, 1, QByteArray(), true, -1, true);
    shortPes[3] = char(0x31);
    shortPes[4] = char(175); // leaves 8 payload bytes
    shortPes.replace(180, 8, QByteArray::fromHex("000001e000008000"));
    f.feed(longAdaptation + shortPes);
    // A PAT and PMT that end in the middle of an entry.
    f.feed(packet(0, 1, patSection().left(12), true));
    QVERIFY(f.spy->counters[SPY_DATAGRAMS] >= 2);
    SpyPat pat;
    pat_init(&pat);
    QCOMPARE(pat_deserialize(&pat, reinterpret_cast<const uint8_t *>(patSection().constData()), 17), 1);
    QCOMPARE(pat.programs[0].pid, kPmtPid);
    SpyPmt pmt;
    pmt_init(&pmt);
    const QByteArray pmtBytes = pmtSection();
    QCOMPARE(pmt_deserialize(&pmt, reinterpret_cast<const uint8_t *>(pmtBytes.constData()), uint32_t(pmtBytes.size())), 0);
    QCOMPARE(pmt.videoPid, int32_t(kVideoPid));
    QCOMPARE(pmt.videoType, 0x1B);
    QCOMPARE(pmt.streamCount, 1);
    QCOMPARE(pmt_deserialize(&pmt, reinterpret_cast<const uint8_t *>(pmtBytes.constData()), 15), -1);
}

void tst_FecSpy::ext3Messages()
{
    SpyFixture f;
    f.feed(packet(0x200, 0));
    const QByteArray frame = g_frames[0].raw;
    const uint8_t *fr = reinterpret_cast<const uint8_t *>(frame.constData());
    QByteArray msg(EXT3_MESSAGE_SIZE, char(0xAA));
    uint8_t *m = reinterpret_cast<uint8_t *>(msg.data());
    const uint8_t id[6] = {1, 2, 3, 4, 5, 6};
    init_msg(m, 0x01020304, id, 0x0A0B0C0D);
    QCOMPARE(process_msg(fr, m, 0, 0x1234), 76u);
    QCOMPARE(msg.left(4), QByteArray("3TXE"));
    QCOMPARE(msg.mid(4, 6), QByteArray::fromHex("010203040506"));
    QCOMPARE(uint8_t(msg[16]), uint8_t(5));
    QCOMPARE(msg.mid(17, 4), QByteArray("HCNE"));
    QCOMPARE(msg.mid(21, 4), QByteArray::fromHex("00000033"));
    QCOMPARE(msg.mid(27, 4), QByteArray::fromHex("01020304"));
    QCOMPARE(msg.mid(35, 2), QByteArray::fromHex("1234"));
    QCOMPARE(msg.mid(41, 4), frame.mid(14, 4));                // host order, unchanged
    QCOMPARE(msg.mid(45, 4), QByteArray::fromHex("00000000")); // the old channel had none
    QCOMPARE(msg.mid(69, 4), QByteArray::fromHex("ffffffff")); // no jitter
    QCOMPARE(uint8_t(msg[75]), uint8_t(0xAA));
    new_channel_msg(0x11223344, 0, m, 0x55);
    QCOMPARE(msg.mid(17, 4), QByteArray("HCWN"));
    QCOMPARE(msg.mid(35, 6), QByteArray::fromHex("005500000000"));
    QCOMPARE(msg.mid(45, 30), QByteArray(30, '\0'));
    QCOMPARE(my_ntohl(0x01020304), 0x04030201u);
    QCOMPARE(my_ntohs(0x0102), uint16_t(0x0201));
}

void tst_FecSpy::nullContexts()
{
    spyStat(nullptr, 0, 0, nullptr, 0);
    QCOMPARE(spyStatTimer(nullptr), 0);
    spyPushKeepalive(nullptr);
    registerStatSend(nullptr, collectFrame, 0);
    spyPlcReset(nullptr);
}

void tst_FecSpy::ffmpegStreams_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("clean") << QString();
    QTest::newRow("dropped packet") << QStringLiteral("drop");
    QTest::newRow("pcr jump") << QStringLiteral("pcr");
    QTest::newRow("scrambled") << QStringLiteral("scramble");
}

void tst_FecSpy::ffmpegStreams()
{
    QFETCH(QString, fault);
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        QSKIP("ffmpeg is not installed");
    if (m_ts.isEmpty()) {
        const QString path = m_dir.filePath(QStringLiteral("test.ts"));
        QProcess p;
        p.start(ffmpeg, {"-hide_banner",
                         "-loglevel",
                         "error",
                         "-f",
                         "lavfi",
                         "-i",
                         "testsrc=size=160x120:rate=25",
                         "-f",
                         "lavfi",
                         "-i",
                         "sine=frequency=1000:sample_rate=48000",
                         "-t",
                         "3",
                         "-c:v",
                         "mpeg2video",
                         "-b:v",
                         "400k",
                         "-c:a",
                         "mp2",
                         "-f",
                         "mpegts",
                         path});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        m_ts = path;
    }
    QFile file(m_ts);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray all = file.readAll();
    QVERIFY(all.size() > 188 * 100);
    QCOMPARE(all.size() % 188, 0);

    QList<QByteArray> packets;
    QList<int64_t> clock;
    int64_t last = -1;
    for (int i = 0; i < all.size(); i += 188) {
        packets.append(all.mid(i, 188));
        const int64_t pcr = packetPcr(packets.last());
        if (pcr >= 0)
            last = pcr;
        clock.append(last);
    }
    // The video PID is the one that carries the clock.
    uint16_t videoPid = 0;
    for (const QByteArray &p : packets) {
        if (packetPcr(p) >= 0) {
            videoPid = packetPid(p);
            break;
        }
    }
    QVERIFY(videoPid);
    const int middle = packets.size() / 2;
    int target = middle;
    while (target < packets.size() && (packetPid(packets[target]) != videoPid || packetPcr(packets[target]) >= 0))
        ++target;
    QVERIFY(target < packets.size());
    if (fault == QLatin1String("drop")) {
        packets.removeAt(target);
        clock.removeAt(target);
    } else if (fault == QLatin1String("scramble")) {
        packets[target][3] = char(packets[target][3] | 0x80);
    } else if (fault == QLatin1String("pcr")) {
        for (int i = middle; i < packets.size(); ++i) {
            const int64_t pcr = packetPcr(packets[i]);
            if (pcr >= 0)
                setPcr(packets[i], pcr + 5 * 90000);
        }
    }

    SpyFixture f;
    feedPaced(f, packets, clock);
    QVERIFY(f.spy->pmtParsed);
    const Frame frame = f.keepAlive();
    QCOMPARE(frame.code(), QByteArray("KALV"));
    QCOMPARE(frame.datagrams(), uint32_t((packets.size() + 6) / 7));
    QCOMPARE(frame.ccErrors(), fault == QLatin1String("drop") ? 1u : 0u);
    QCOMPARE(frame.pcrJumps(), fault == QLatin1String("pcr") ? 1u : 0u);
    if (fault.isEmpty())
        QCOMPARE(frame.late(), 0u);
    QCOMPARE(bool(frame.flags() & 4), fault == QLatin1String("scramble"));
}

QTEST_GUILESS_MAIN(tst_FecSpy)
#include "tst_fecspy.moc"
