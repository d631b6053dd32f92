#include "player/orvaactotstranscodedevice.h"
#include "player/orvasistranscodedevice.h"
#include "player/orvmp3totstranscodedevice.h"
#include "player/pespacket.h"
#include "player/tspacket.h"
#include "player/tsprogrammapsection.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <memory>

namespace {

const int AudioPid = 0x1100;

const uint8_t *bytes(const QByteArray &a)
{
    return reinterpret_cast<const uint8_t *>(a.constData());
}

QByteArray readFixture(const QString &name)
{
    QFile file(QStringLiteral(ORV_TEST_FIXTURES "/audio/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::unique_ptr<OrvMpegAudioToTsTranscodeDevice> makeDevice(const QString &file, QIODevice *source)
{
    if (file.endsWith(QLatin1String(".aac")))
        return std::make_unique<OrvAacToTsTranscodeDevice>(source);
    return std::make_unique<OrvMp3ToTsTranscodeDevice>(source);
}

QByteArray readAll(QIODevice &device, int chunk = 4096)
{
    QByteArray out;
    for (int guard = 0; guard < 100000 && !device.atEnd(); ++guard) {
        const QByteArray part = device.read(chunk);
        if (part.isEmpty())
            break;
        out += part;
    }
    return out;
}

struct Pes
{
    qint64 pts = -1;
    int declaredLength = 0;
    QByteArray payload;
    int packetIndex = 0;
};

// The audio PES packets of a stream and the PCRs seen, in order.
struct Demuxed
{
    QList<Pes> pes;
    QList<qint64> pcrs;
    QList<int> patIndexes;
    bool wellFormed = true;
    QByteArray elementary() const
    {
        QByteArray out;
        for (const Pes &p : pes)
            out += p.payload;
        return out;
    }
};

Demuxed demux(const QByteArray &ts)
{
    Demuxed out;
    out.wellFormed = ts.size() % 188 == 0;
    QByteArray current;
    int currentIndex = 0;
    auto flush = [&]() {
        if (current.size() < PESPacket::HeaderSizeWithPts)
            return;
        Pes p;
        const uint8_t *h = bytes(current);
        p.declaredLength = (h[4] << 8) | h[5];
        if (h[7] & 0x80)
            p.pts = get_pts(h + 9);
        p.payload = current.mid(PESPacket::HeaderSize + h[8]);
        p.packetIndex = currentIndex;
        out.pes << p;
    };
    for (int i = 0; i + 188 <= ts.size(); i += 188) {
        const TSPacket packet(bytes(ts) + i);
        if (!packet.hasSync())
            out.wellFormed = false;
        if (packet.pid() == 0)
            out.patIndexes << i / 188;
        if (packet.pid() != AudioPid)
            continue;
        if (packet.hasPCR())
            out.pcrs << packet.adaptiveField().getPCR33();
        if (packet.payloadUnitStart()) {
            flush();
            current.clear();
            currentIndex = i / 188;
        }
        current += ts.mid(i + packet.getHeaderSize(), 188 - packet.getHeaderSize());
    }
    flush();
    return out;
}

// A source that fails once a number of bytes has been read.
class FailingDevice : public QIODevice
{
public:
    FailingDevice(const QByteArray &data, qint64 failAfter) : m_data(data), m_failAfter(failAfter) { }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_pos >= m_failAfter)
            return -1;
        const qint64 count = qMin(maxSize, m_failAfter - m_pos);
        memcpy(data, m_data.constData() + m_pos, size_t(count));
        m_pos += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_failAfter;
    qint64 m_pos = 0;
};

QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

QByteArray run(const QString &program, const QStringList &arguments, int *exitCode = nullptr, QByteArray *errors = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (errors)
        *errors = process.readAllStandardError();
    return process.readAllStandardOutput();
}

} // namespace

class tst_OrvTranscodeDevice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void streamStartsWithTablesAndPcrAtFirstPts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("streamType");
        QTest::addColumn<qint64>("firstPts");
        QTest::newRow("mp3") << "mpeg1_l3_44100.mp3" << 4 << qint64(2351);
        QTest::newRow("aac") << "adts_48000.aac" << 15 << qint64(1920);
    }
    void streamStartsWithTablesAndPcrAtFirstPts()
    {
        QFETCH(QString, file);
        QFETCH(int, streamType);
        QFETCH(qint64, firstPts);
        QBuffer source;
        source.setData(readFixture(file));
        auto device = makeDevice(file, &source);
        QVERIFY(device->open(QIODevice::ReadOnly));
        const QByteArray ts = readAll(*device);
        QVERIFY(device->atEnd());
        const TSPacket pat(bytes(ts));
        const TSPacket pmt(bytes(ts) + 188);
        QCOMPARE(pat.pid(), 0);
        QCOMPARE(pmt.pid(), 0x10);
        TS_program_map_section section;
        QVERIFY(section.deserialize(bytes(ts) + 188 + 4, 184));
        QCOMPARE(section.program_number, 1);
        QCOMPARE(section.pcr_pid, AudioPid);
        QCOMPARE(section.audio_pid, AudioPid);
        QCOMPARE(section.audio_type, streamType);
        const TSPacket audio(bytes(ts) + 2 * 188);
        QCOMPARE(audio.pid(), AudioPid);
        QVERIFY(audio.payloadUnitStart());
        QVERIFY(audio.hasPCR());
        QCOMPARE(audio.adaptiveField().getPCR33(), firstPts);

        const Demuxed demuxed = demux(ts);
        QVERIFY(demuxed.wellFormed);
        QCOMPARE(demuxed.pes.first().pts, firstPts);
        // Every frame of the source, the last one included.
        QCOMPARE(demuxed.elementary(), source.data());
        for (const Pes &p : demuxed.pes)
            QCOMPARE(p.declaredLength, p.payload.size() + 8);
        QVERIFY(std::is_sorted(demuxed.pcrs.begin(), demuxed.pcrs.end()));
        // Tables again after a little more than a second of audio.
        QCOMPARE(demuxed.patIndexes.size(), 2);
        int pesAfterTables = 0;
        while (demuxed.pes[pesAfterTables].packetIndex < demuxed.patIndexes[1])
            ++pesAfterTables;
        QVERIFY(demuxed.pes[pesAfterTables].pts > 90000);
        QVERIFY(demuxed.pes[pesAfterTables - 1].pts <= 90000 + firstPts);
        QVERIFY(device->objectName().endsWith(QLatin1String(" -> mp3 -> ts")));
    }

    void readsCanSplitAPacket()
    {
        QBuffer source;
        source.setData(readFixture(QStringLiteral("mpeg1_l3_44100.mp3")));
        OrvMp3ToTsTranscodeDevice device(&source);
        QVERIFY(device.open(QIODevice::ReadOnly));
        const QByteArray head = device.read(100);
        const QByteArray tail = device.read(88);
        QCOMPARE(head.size(), 100);
        QCOMPARE(tail.size(), 88);
        QCOMPARE((head + tail).left(21), QByteArray::fromHex("474000100000B00D0001C100000001E01076F144D1"));
        QCOMPARE(tail.right(1), QByteArray(1, char(0xFF)));
        // Odd-sized reads still add up to whole packets.
        const QByteArray rest = readAll(device, 77);
        QCOMPARE((head.size() + tail.size() + rest.size()) % 188, 0);
    }

    void junkAndBadHeadersAreSkipped_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("prefix");
        QByteArray id3 = QByteArray("ID3\x04\x00\x00\x00\x00\x01\x00", 10) + QByteArray(128, char(0x5A));
        // A free-format header (found, refused) whose next bytes are not a
        // header: only a byte-by-byte search finds the first real frame.
        const QByteArray badHeader = QByteArray::fromHex("FFFB0000AA");
        QTest::newRow("mp3 id3") << "mpeg1_l3_44100.mp3" << id3;
        QTest::newRow("mp3 bad header") << "mpeg1_l3_44100.mp3" << badHeader;
        QTest::newRow("mp3 junk") << "mpeg2_l3_24000.mp3" << QByteArray(20000, char(0x11));
        QTest::newRow("aac bad header") << "adts_44100.aac" << QByteArray::fromHex("FFF1700020AA");
        QTest::newRow("aac junk") << "adts_44100.aac" << QByteArray(9000, char(0x22));
    }
    void junkAndBadHeadersAreSkipped()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, prefix);
        const QByteArray frames = readFixture(file);
        QBuffer source;
        source.setData(prefix + frames);
        auto device = makeDevice(file, &source);
        QVERIFY(device->open(QIODevice::ReadOnly));
        const QByteArray ts = readAll(*device, 1000);
        QCOMPARE(ts.size() % 188, 0);
        QCOMPARE(demux(ts).elementary(), frames);
    }

    void readErrorKeepsTheBytesAlreadyCopied()
    {
        const QByteArray frames = readFixture(QStringLiteral("mpeg1_l3_44100.mp3"));
        FailingDevice source(frames, 5000);
        QVERIFY(source.open(QIODevice::ReadOnly));
        OrvMp3ToTsTranscodeDevice device(&source);
        QVERIFY(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        QByteArray out(1 << 20, '\0');
        const qint64 first = device.read(out.data(), out.size());
        QVERIFY(first > 0);
        QCOMPARE(first % 188, 0);
        QCOMPARE(device.read(out.data(), out.size()), qint64(-1));
    }

    void reopenStartsANewTimeLine()
    {
        QBuffer source;
        source.setData(readFixture(QStringLiteral("mpeg1_l3_44100.mp3")));
        OrvMp3ToTsTranscodeDevice device(&source);
        QVERIFY(device.open(QIODevice::ReadOnly));
        const Demuxed first = demux(readAll(device));
        device.close();
        QVERIFY(!source.isOpen());
        QVERIFY(device.open(QIODevice::ReadOnly));
        const Demuxed second = demux(readAll(device));
        QCOMPARE(second.pes.size(), first.pes.size());
        QCOMPARE(second.pes.first().pts, first.pes.first().pts);
        QCOMPARE(second.pcrs.first(), first.pcrs.first());
        QVERIFY(std::is_sorted(second.pcrs.begin(), second.pcrs.end()));
        QCOMPARE(second.pcrs.size(), first.pcrs.size());
    }

    void openRequiresTheSourceMode()
    {
        QBuffer source;
        QVERIFY(source.open(QIODevice::ReadWrite));
        OrvAacToTsTranscodeDevice device(&source);
        QVERIFY(!device.open(QIODevice::ReadOnly));
        QVERIFY(!device.isOpen());
    }

    void asIsPassesThrough()
    {
        QBuffer source;
        source.setData(QByteArray("0123456789"));
        source.setObjectName(QStringLiteral("memory"));
        OrvAsIsTranscodeDevice device(&source);
        QCOMPARE(device.name(), QStringLiteral("memory"));
        QVERIFY(device.open(QIODevice::ReadOnly));
        QVERIFY(!device.isSequential());
        QCOMPARE(device.size(), qint64(10));
        QCOMPARE(device.read(4), QByteArray("0123"));
        QVERIFY(device.seek(8));
        QCOMPARE(device.readAll(), QByteArray("89"));
        QVERIFY(device.atEnd());
        device.close();
        QVERIFY(!source.isOpen());
    }

    // ffprobe and ffmpeg as the stream's independent readers.
    void peersAcceptTheStream_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<double>("ptsStep");
        QTest::newRow("mpeg1 l3 44100") << "mpeg1_l3_44100.mp3"
                                        << "mp3" << 2351.02;
        QTest::newRow("mpeg2 l3 24000") << "mpeg2_l3_24000.mp3"
                                        << "mp3" << 2160.0;
        QTest::newRow("adts 48000") << "adts_48000.aac"
                                    << "aac" << 1920.0;
    }
    void peersAcceptTheStream()
    {
        QFETCH(QString, file);
        QFETCH(QString, codec);
        QFETCH(double, ptsStep);
        const QString ffprobe = tool("ffprobe");
        const QString ffmpeg = tool("ffmpeg");
        if (ffprobe.isEmpty() || ffmpeg.isEmpty())
            QSKIP("ffmpeg and ffprobe are not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QBuffer source;
        source.setData(readFixture(file));
        auto device = makeDevice(file, &source);
        QVERIFY(device->open(QIODevice::ReadOnly));
        const QString out = dir.filePath(QStringLiteral("out.ts"));
        {
            QFile ts(out);
            QVERIFY(ts.open(QIODevice::WriteOnly));
            ts.write(readAll(*device));
        }

        const QByteArray streams = run(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                                 QStringLiteral("program=program_id,pcr_pid:stream=id,codec_name"),
                                                 QStringLiteral("-of"), QStringLiteral("compact"), out});
        QCOMPARE(streams.count("program|"), 1);
        QVERIFY2(streams.contains("program_id=1") && streams.contains("pcr_pid=4352"), streams.constData());
        QVERIFY2(streams.contains("codec_name=" + codec.toLatin1()), streams.constData());
        QVERIFY2(streams.contains("id=0x1100"), streams.constData());

        const QByteArray packets =
            run(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                          QStringLiteral("packet=pts"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), out});
        QList<qint64> pts;
        for (const QByteArray &line : packets.split('\n')) {
            // "pts," and the empty lines of side data
            const QByteArray field = line.split(',').first().trimmed();
            if (!field.isEmpty())
                pts << field.toLongLong();
        }
        QCOMPARE(pts.size(), readFixture(file + QStringLiteral(".sizes")).count('\n'));
        for (int i = 0; i < pts.size(); ++i)
            QCOMPARE(pts[i], qint64((i + 1) * ptsStep));

        int exitCode = -1;
        QByteArray errors;
        run(ffmpeg,
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), out, QStringLiteral("-f"),
             QStringLiteral("null"), QStringLiteral("-")},
            &exitCode, &errors);
        QCOMPARE(exitCode, 0);
        QCOMPARE(errors, QByteArray());

        if (codec == QLatin1String("mp3")) {
            const QString back = dir.filePath(QStringLiteral("back.mp3"));
            run(ffmpeg,
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), out, QStringLiteral("-c"),
                 QStringLiteral("copy"), QStringLiteral("-f"), QStringLiteral("mp3"), QStringLiteral("-id3v2_version"),
                 QStringLiteral("0"), QStringLiteral("-write_xing"), QStringLiteral("0"), back},
                &exitCode);
            QCOMPARE(exitCode, 0);
            QFile copied(back);
            QVERIFY(copied.open(QIODevice::ReadOnly));
            QCOMPARE(copied.readAll(), source.data());
        }
    }
};

QTEST_GUILESS_MAIN(tst_OrvTranscodeDevice)
#include "tst_orvtranscodedevice.moc"
