#include "core/orvlog.h"
#include "player/bitstream.h"
#include "player/orvlivetsindex.h"
#include "player/pespacket.h"
#include "player/tscrc.h"
#include "player/tspacket.h"
#include "player/tsprogramassociationsection.h"
#include "player/tsprogrammapsection.h"
#include "tspackets.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <algorithm>
#include <cstring>

#include <sys/stat.h>

namespace {

const qint64 PcrWrap = qint64(1) << 33;

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A synthetic file: a PAT and a PCR packet every tenth of a second, with
// null packets between, the PCR starting at `first` (wrapping at 2^33).
QByteArray syntheticTs(qint64 first, int tenths, bool m2ts = false, bool withPat = true)
{
    QByteArray bytes;
    for (int i = 0; i <= tenths; ++i) {
        if (withPat)
            bytes += TsPackets::pat(i, m2ts);
        bytes += TsPackets::pcr((first + qint64(i) * 9000) % PcrWrap, 0x100, m2ts);
        for (int n = 0; n < 30; ++n)
            bytes += TsPackets::null(m2ts);
    }
    return bytes;
}

// The packet at an offset, past the prefix of 192-byte packets.
const uint8_t *packetAt(const QByteArray &file, qint64 offset, int packetSize)
{
    return reinterpret_cast<const uint8_t *>(file.constData()) + offset + (packetSize == 192 ? 4 : 0);
}

// The first PCR at or after an offset, -1 without one.
qint64 nextPcr(const QByteArray &file, qint64 offset, int packetSize)
{
    for (qint64 at = offset; at + packetSize <= file.size(); at += packetSize) {
        const TSPacket packet(packetAt(file, at, packetSize));
        if (packet.hasSync() && packet.hasPCR())
            return packet.adaptiveField().getPCR33();
    }
    return -1;
}

// The payload of the first packet of a PID that starts a section.
QByteArray firstSection(const QByteArray &file, int pid, int packetSize = 188)
{
    for (qint64 at = 0; at + packetSize <= file.size(); at += packetSize) {
        const uint8_t *p = packetAt(file, at, packetSize);
        const TSPacket packet(p);
        if (packet.hasSync() && packet.pid() == pid && packet.payloadUnitStart())
            return QByteArray(reinterpret_cast<const char *>(p) + packet.getHeaderSize(), 188 - packet.getHeaderSize());
    }
    return QByteArray();
}

// Replaces the payload of the first `count` section starts on a PID and
// turns the later packets of the PID into null packets.
QByteArray replaceSections(QByteArray file, int pid, const QByteArray &section, int count = 1 << 30)
{
    for (qint64 at = 0; at + 188 <= file.size(); at += 188) {
        const uint8_t *p = reinterpret_cast<const uint8_t *>(file.constData()) + at;
        const TSPacket packet(p);
        if (!packet.hasSync() || packet.pid() != pid)
            continue;
        if (count == 0) {
            file[int(at) + 1] = char(0x1F);
            file[int(at) + 2] = char(0xFF);
            continue;
        }
        if (!packet.payloadUnitStart())
            continue;
        --count;
        const int header = packet.getHeaderSize();
        QByteArray payload = section;
        payload += QByteArray(188 - header - section.size(), char(0xFF));
        file.replace(int(at) + header, payload.size(), payload);
    }
    return file;
}

// A packet on a PID that starts a section: the bytes, then stuffing.
QByteArray sectionPacket(int pid, const QByteArray &section, int continuity)
{
    QByteArray packet(4, '\0');
    packet[0] = 0x47;
    packet[1] = char(0x40 | ((pid >> 8) & 0x1F));
    packet[2] = char(pid & 0xFF);
    packet[3] = char(0x10 | (continuity & 0x0F));
    packet += section;
    packet += QByteArray(188 - packet.size(), char(0xFF));
    return packet;
}

// A file of known clocks: each tenth of a second a PAT, the PCR of every
// clock and null packets. The times of the PATs, from the first PCR of the
// first clock, are the reference for the offsets the index answers.
struct ClockedTs
{
    QByteArray bytes;
    QMap<qint64, double> patTimes; // offset -> seconds
    double time = 0;
    int group = 0;
    QByteArray pat = TsPackets::pat();
    QList<QByteArray> tables;

    // tenths + 1 groups; clocks start at these PCRs (wrapping at 2^33).
    void append(const QList<qint64> &firstPcrs, int tenths, const QList<int> &pids = {0x100})
    {
        for (int i = 0; i <= tenths; ++i, ++group) {
            patTimes.insert(bytes.size(), time + i * 0.1);
            QByteArray p = pat;
            p[3] = char(0x10 | (group & 0x0F));
            bytes += p;
            for (const QByteArray &table : tables)
                bytes += table;
            for (int c = 0; c < firstPcrs.size(); ++c)
                bytes += TsPackets::pcr((firstPcrs.at(c) + qint64(i) * 9000) % PcrWrap, pids.at(c));
            for (int n = 0; n < 30; ++n)
                bytes += TsPackets::null();
        }
        // The next segment's first PCR follows a tenth of a second later.
        time += tenths * 0.1 + 0.1;
    }
};

QJsonObject probe(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_programs"),
                                              QStringLiteral("-show_entries"), QStringLiteral("format=duration"),
                                              QStringLiteral("-of"), QStringLiteral("json"), path});
    if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0)
        return QJsonObject();
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

} // namespace

class tst_MpegTs : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    bool haveFfmpeg = false;

    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    bool ffmpeg(const QStringList &output, const QString &file, int seconds, bool audioOnly = false)
    {
        QStringList args = {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")};
        if (!audioOnly)
            args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
                 << QStringLiteral("testsrc=size=160x120:rate=25");
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
             << QStringLiteral("sine=frequency=1000:sample_rate=48000") << QStringLiteral("-t") << QString::number(seconds);
        if (!audioOnly)
            args << QStringLiteral("-c:v") << QStringLiteral("mpeg2video") << QStringLiteral("-b:v") << QStringLiteral("2M");
        args << QStringLiteral("-c:a") << QStringLiteral("mp2") << output << QStringLiteral("-f") << QStringLiteral("mpegts")
             << file;
        QProcess process;
        process.start(QStringLiteral("ffmpeg"), args);
        return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    void requireFfmpeg()
    {
        if (!haveFfmpeg)
            QSKIP("ffmpeg and ffprobe are not installed");
    }

private Q_SLOTS:
    void initTestCase()
    {
        OrvLog::instance()->setLogLevel(OrvLog::Error);
        QVERIFY(dir.isValid());
        haveFfmpeg = !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()
                     && !QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty();
        if (!haveFfmpeg)
            return;
        const QStringList cbr = {QStringLiteral("-muxrate"), QStringLiteral("16M")};
        QVERIFY(ffmpeg(cbr + QStringList{QStringLiteral("-metadata:s:a:0"), QStringLiteral("language=eng")}, path("a.ts"), 10));
        QVERIFY(ffmpeg(cbr + QStringList{QStringLiteral("-mpegts_m2ts_mode"), QStringLiteral("1")}, path("a.m2ts"), 10));
        QVERIFY(ffmpeg({QStringLiteral("-b:a"), QStringLiteral("64k")}, path("small.ts"), 4, true));
        QVERIFY(ffmpeg(cbr + QStringList{QStringLiteral("-output_ts_offset"), QStringLiteral("95440")}, path("wrap.ts"), 10));
        QVERIFY(QFile(path("small.ts")).size() < 128 * 1024);
    }

    void crc()
    {
        const QByteArray check("123456789");
        QCOMPARE(CalculateCRC(reinterpret_cast<const uint8_t *>(check.constData()), check.size()), 0x0376E6E7u);
        const QByteArray pat = QByteArray::fromHex("00B00D0001C100000001E010");
        QCOMPARE(CalculateCRC(reinterpret_cast<const uint8_t *>(pat.constData()), pat.size()), 0x76F144D1u);
        // A section followed by its own CRC checks to 0, at every length
        // around the eight-byte steps.
        for (int length = 0; length < 40; ++length) {
            QByteArray bytes;
            for (int i = 0; i < length; ++i)
                bytes += char(i * 37 + 11);
            const uint32_t crc = CalculateCRC(reinterpret_cast<const uint8_t *>(bytes.constData()), bytes.size());
            bytes += char(crc >> 24);
            bytes += char(crc >> 16);
            bytes += char(crc >> 8);
            bytes += char(crc);
            QCOMPARE(CalculateCRC(reinterpret_cast<const uint8_t *>(bytes.constData()), bytes.size()), 0u);
        }
        QCOMPARE(CalculateCRC(nullptr, 5), 0xFFFFFFFFu);
    }

    void pts_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("prefix");
        QTest::newRow("zero") << qint64(0) << 0x20;
        QTest::newRow("one second") << qint64(90000) << 0x30;
        QTest::newRow("bit 32") << (qint64(1) << 32) << 0x10;
        QTest::newRow("all bits") << PcrWrap - 1 << 0x20;
        QTest::newRow("odd") << qint64(0x12345678Bll) << 0x30;
    }

    void pts()
    {
        QFETCH(qint64, value);
        QFETCH(int, prefix);
        uint8_t field[5];
        set_pts_int(field, value, uint8_t(prefix));
        QCOMPARE(get_pts(field), value);
        QCOMPARE(field[0] & 0xF0, prefix);
        QCOMPARE(field[0] & 1, 1);
        QCOMPARE(field[2] & 1, 1);
        QCOMPARE(field[4] & 1, 1);
    }

    void pesHeader()
    {
        PESPacket packet;
        QCOMPARE(packet.serialize(0xE0), 9);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&packet), 9).toHex(), QByteArray("000001e00000800000"));
        QCOMPARE(packet.serialize(0xC0, 90000), 14);
        QCOMPARE(int(packet.PTS_DTS_flags), 0x80);
        QCOMPARE(int(packet.PES_header_data_length), 5);
        QCOMPARE(get_pts(packet.timeStamps), qint64(90000));
        QCOMPARE(packet.timeStamps[0] & 0xF0, 0x20);
        QCOMPARE(packet.serialize(0xE0, 93600, 90000), 19);
        QCOMPARE(int(packet.PTS_DTS_flags), 0xC0);
        QCOMPARE(get_pts(packet.timeStamps), qint64(93600));
        QCOMPARE(get_pts(packet.timeStamps + 5), qint64(90000));
        QCOMPARE(packet.timeStamps[5] & 0xF0, 0x10);
        packet.setPacketLength(0x1234);
        QCOMPARE(int(packet.PES_packet_length[0]), 0x12);
        QCOMPARE(packet.headerSize(), 19);
    }

    void patRoundTrip()
    {
        TS_program_association_section pat;
        pat.transport_stream_id = 0x42;
        pat.programs.insert(0x200, 2);
        pat.programs.insert(0x100, 1);
        uint8_t buffer[188];
        QCOMPARE(pat.serialize(buffer, sizeof buffer), 21);
        QCOMPARE((buffer[2] & 0x0F) << 8 | buffer[3], 17);
        QCOMPARE(CalculateCRC(buffer + 1, 20), 0u);
        TS_program_association_section back;
        QVERIFY(back.deserialize(buffer, 21));
        QCOMPARE(back.programs, pat.programs);
        QCOMPARE(back.transport_stream_id, 0x42);
        QCOMPARE(back.network_PID, -1);

        // A writer short of room throws; a reader short of bytes refuses.
        QVERIFY_THROWS_EXCEPTION(BitStreamException, pat.serialize(buffer, 20));
        QVERIFY(!back.deserialize(buffer, 20 - 4 - 1));
        // A wrong table id or syntax bits are refused.
        buffer[1] = 2;
        QVERIFY(!back.deserialize(buffer, 21));

        // Program 0 names the network PID; an odd entry length misses the CRC.
        const QByteArray withNit = QByteArray::fromHex("0000B0110001C100000000E0100001E10000000000");
        TS_program_association_section nit;
        QVERIFY(nit.deserialize(reinterpret_cast<const uint8_t *>(withNit.constData()), withNit.size()));
        QCOMPARE(nit.network_PID, 0x10);
        QCOMPARE(nit.programs, (QMap<int, int>{{0x100, 1}}));
        QByteArray odd = withNit;
        odd[3] = char(0x10);
        QVERIFY(!nit.deserialize(reinterpret_cast<const uint8_t *>(odd.constData()), odd.size()));
    }

    void pmtRoundTrip()
    {
        TS_program_map_section pmt;
        pmt.program_number = 5;
        pmt.pcr_pid = 0x100;
        pmt.video_pid = 0x100;
        pmt.video_type = 0x1B;
        pmt.audio_pid = 0x101;
        pmt.audio_type = 0x0F;
        uint8_t buffer[188];
        const int written = pmt.serialize(buffer, sizeof buffer);
        QCOMPARE((buffer[2] & 0x0F) << 8 | buffer[3], 35);
        QCOMPARE(written, 1 + 3 + 35);
        QCOMPARE(CalculateCRC(buffer + 1, written - 1), 0u);
        QVERIFY(TS_program_map_section::isFullBuff(buffer, written));
        QVERIFY(!TS_program_map_section::isFullBuff(buffer, written - 1));

        // A stream of the map with a language gets the language descriptor.
        PMTStreamInfo subtitles(0x06, 0x102);
        std::memcpy(subtitles.lang, "fra", 3);
        pmt.pidList.insert(0x102, subtitles);
        const int withLanguage = pmt.serialize(buffer, sizeof buffer);
        QCOMPARE(withLanguage, written + 5 + 6);

        // Read from the offset a non-zero pointer_field gives.
        QByteArray shifted(3, char(0xAA));
        shifted.prepend(char(3));
        shifted.append(reinterpret_cast<const char *>(buffer) + 1, withLanguage - 1);
        TS_program_map_section back;
        QVERIFY(back.deserialize(reinterpret_cast<const uint8_t *>(shifted.constData()), shifted.size()));
        QCOMPARE(back.program_number, 5);
        QCOMPARE(back.pcr_pid, 0x100);
        QCOMPARE(back.video_pid, 0x100);
        QCOMPARE(back.video_type, 0x1B);
        QCOMPARE(back.audio_pid, 0x101);
        QCOMPARE(back.audio_type, 0x0F);
        QCOMPARE(back.pidList.keys(), (QList<int>{0x100, 0x101, 0x102}));
        QCOMPARE(QByteArray(back.pidList.value(0x102).lang), QByteArray("fra"));
        QCOMPARE(back.pidList.value(0x102).m_pmtPid, -1);
        QVERIFY(!back.pidList.value(0x100).hasLanguage());
        QVERIFY(!back.deserialize(reinterpret_cast<const uint8_t *>(shifted.constData()), shifted.size() - 5));
    }

    void pmtConditionalAccess()
    {
        // CA descriptor in the program info, a video and an audio stream
        // with a language, a stream of unknown type and a subtitle PID.
        QByteArray section = QByteArray::fromHex("02B000"
                                                 "0001C10000"
                                                 "E100"
                                                 "F006"
                                                 "09040B00FFF0"
                                                 "02E100F000"
                                                 "03E101F0060A0472757300"
                                                 "86E103F000"
                                                 "00E104F000");
        section += QByteArray(4, '\0');
        section[2] = char(section.size() - 3);
        const QByteArray payload = QByteArray(1, '\0') + section;
        TS_program_map_section pmt;
        QVERIFY(pmt.deserialize(reinterpret_cast<const uint8_t *>(payload.constData()), payload.size()));
        QCOMPARE(pmt.casID, 0x0B00);
        QCOMPARE(pmt.casPID, 0x1FF0);
        QCOMPARE(pmt.video_pid, 0x100);
        QCOMPARE(pmt.audio_pid, 0x101);
        QCOMPARE(pmt.sub_pid, 0x104);
        QCOMPARE(pmt.pidList.size(), 4);
        QCOMPARE(pmt.pidList.value(0x103).stream_type, 0x86);
        QCOMPARE(QByteArray(pmt.pidList.value(0x101).lang), QByteArray("rus"));
        // Without a video stream the PCR PID stands for it.
        const QByteArray audioOnly = QByteArray::fromHex("0002B012"
                                                         "0001C10000"
                                                         "E1FF"
                                                         "F000"
                                                         "03E101F000")
                                     + QByteArray(4, '\0');
        TS_program_map_section radio;
        QVERIFY(radio.deserialize(reinterpret_cast<const uint8_t *>(audioOnly.constData()), audioOnly.size()));
        QCOMPARE(radio.video_pid, 0x1FF);
        QCOMPARE(radio.audio_pid, 0x101);
    }

    // Our readers against what ffprobe finds in ffmpeg's sections.
    void sectionsMatchFfprobe()
    {
        requireFfmpeg();
        const QByteArray file = readFile(path("a.ts"));
        const QJsonObject program = probe(path("a.ts")).value(QStringLiteral("programs")).toArray().first().toObject();
        const int pmtPid = program.value(QStringLiteral("pmt_pid")).toInt();

        const QByteArray patPayload = firstSection(file, 0);
        TS_program_association_section pat;
        QVERIFY(pat.deserialize(reinterpret_cast<const uint8_t *>(patPayload.constData()), patPayload.size()));
        QCOMPARE(pat.programs, (QMap<int, int>{{pmtPid, program.value(QStringLiteral("program_num")).toInt()}}));

        const QByteArray pmtPayload = firstSection(file, pmtPid);
        QVERIFY(TS_program_map_section::isFullBuff(reinterpret_cast<const uint8_t *>(pmtPayload.constData()), pmtPayload.size()));
        TS_program_map_section pmt;
        QVERIFY(pmt.deserialize(reinterpret_cast<const uint8_t *>(pmtPayload.constData()), pmtPayload.size()));
        QCOMPARE(pmt.program_number, program.value(QStringLiteral("program_num")).toInt());
        QCOMPARE(pmt.pcr_pid, program.value(QStringLiteral("pcr_pid")).toInt());
        const QJsonArray streams = program.value(QStringLiteral("streams")).toArray();
        QCOMPARE(pmt.pidList.size(), streams.size());
        for (const QJsonValue &value : streams) {
            const QJsonObject stream = value.toObject();
            bool ok = false;
            const int pid = stream.value(QStringLiteral("id")).toString().toInt(&ok, 16);
            QVERIFY(ok);
            QVERIFY(pmt.pidList.contains(pid));
            const int type = stream.value(QStringLiteral("codec_tag")).toString().toInt(&ok, 16);
            QCOMPARE(pmt.pidList.value(pid).stream_type, type);
            const QString language = stream.value(QStringLiteral("tags")).toObject().value(QStringLiteral("language")).toString();
            QCOMPARE(QString::fromLatin1(pmt.pidList.value(pid).lang), language);
            if (stream.value(QStringLiteral("codec_type")).toString() == QLatin1String("video"))
                QCOMPARE(pmt.video_pid, pid);
            else
                QCOMPARE(pmt.audio_pid, pid);
        }
    }

    // ffprobe takes our sections in place of ffmpeg's, and drops them when
    // their CRC is wrong.
    void ffprobeReadsOurSections()
    {
        requireFfmpeg();
        const QByteArray original = readFile(path("a.ts"));
        const int pmtPid = 0x1000;
        TS_program_association_section pat;
        pat.transport_stream_id = 9;
        pat.programs.insert(pmtPid, 7);
        TS_program_map_section pmt;
        pmt.program_number = 7;
        pmt.pcr_pid = 0x100;
        pmt.video_pid = 0x100;
        pmt.video_type = 0x02;
        PMTStreamInfo audio(0x03, 0x101);
        std::memcpy(audio.lang, "fra", 3);
        pmt.pidList.insert(0x101, audio);
        uint8_t buffer[184];
        const QByteArray patBytes(reinterpret_cast<const char *>(buffer), pat.serialize(buffer, sizeof buffer));
        const QByteArray pmtBytes(reinterpret_cast<const char *>(buffer), pmt.serialize(buffer, sizeof buffer));

        QVERIFY(writeFile(path("ours.ts"), replaceSections(replaceSections(original, 0, patBytes, 5), pmtPid, pmtBytes)));
        // ffmpeg's service table still names service 1, which ffprobe lists
        // as a program of its own without streams.
        QJsonObject program;
        for (const QJsonValue &value : probe(path("ours.ts")).value(QStringLiteral("programs")).toArray()) {
            if (value.toObject().value(QStringLiteral("program_num")).toInt() == 7)
                program = value.toObject();
            else
                QCOMPARE(value.toObject().value(QStringLiteral("nb_streams")).toInt(), 0);
        }
        QCOMPARE(program.value(QStringLiteral("pmt_pid")).toInt(), pmtPid);
        QCOMPARE(program.value(QStringLiteral("pcr_pid")).toInt(), 0x100);
        const QJsonArray streams = program.value(QStringLiteral("streams")).toArray();
        QCOMPARE(streams.size(), 2);
        for (const QJsonValue &value : streams) {
            const QJsonObject stream = value.toObject();
            if (stream.value(QStringLiteral("id")).toString() == QLatin1String("0x101")) {
                QCOMPARE(stream.value(QStringLiteral("codec_name")).toString(), QStringLiteral("mp2"));
                QCOMPARE(stream.value(QStringLiteral("tags")).toObject().value(QStringLiteral("language")).toString(),
                         QStringLiteral("fra"));
            } else {
                QCOMPARE(stream.value(QStringLiteral("codec_name")).toString(), QStringLiteral("mpeg2video"));
            }
        }

        QByteArray badPat = patBytes;
        badPat[badPat.size() - 1] = char(badPat.at(badPat.size() - 1) ^ 1);
        QVERIFY(writeFile(path("badcrc.ts"), replaceSections(replaceSections(original, 0, badPat, 5), pmtPid, pmtBytes)));
        const QJsonArray none = probe(path("badcrc.ts")).value(QStringLiteral("programs")).toArray();
        for (const QJsonValue &value : none)
            QVERIFY(value.toObject().value(QStringLiteral("program_num")).toInt() != 7);
        // The same file with the good PATs is seen as before.
        const QJsonArray good = probe(path("ours.ts")).value(QStringLiteral("programs")).toArray();
        QVERIFY(std::any_of(good.begin(), good.end(), [](const QJsonValue &value) {
            return value.toObject().value(QStringLiteral("program_num")).toInt() == 7;
        }));
    }

    void indexAgainstFfprobe_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("packetSize");
        QTest::newRow("ts") << "a.ts" << 188;
        QTest::newRow("m2ts") << "a.m2ts" << 192;
        QTest::newRow("under 128 KiB") << "small.ts" << 188;
        QTest::newRow("pcr wrap") << "wrap.ts" << 188;
    }

    // The duration agrees with ffprobe's, and each offset names a PAT whose
    // next PCR lies within half a second of the time asked for.
    void indexAgainstFfprobe()
    {
        requireFfmpeg();
        QFETCH(QString, name);
        QFETCH(int, packetSize);
        const QString file = dir.filePath(name);
        const double expected =
            probe(file).value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble();
        OrvLiveTSIndex index(file);
        QCOMPARE(index.packetSize(), packetSize);
        const double duration = index.getDuration();
        QVERIFY2(qAbs(duration - expected) <= 0.1, qPrintable(QStringLiteral("%1 against %2").arg(duration).arg(expected)));

        const QByteArray bytes = readFile(file);
        const qint64 start = index.startPCR();
        for (double t : {1.0, 1.7, 2.5, duration / 2, duration * 0.8, duration - 1.2}) {
            const qint64 offset = index.getByteOffset(float(t));
            QVERIFY2(offset > 0, qPrintable(QString::number(t)));
            QCOMPARE(offset % packetSize, 0);
            const TSPacket packet(packetAt(bytes, offset, packetSize));
            QVERIFY(packet.hasSync());
            QCOMPARE(packet.pid(), 0);
            qint64 pcr = nextPcr(bytes, offset, packetSize);
            QVERIFY(pcr >= 0);
            if (pcr < start)
                pcr += PcrWrap;
            const double at = double(pcr - start) / 90000.0;
            QVERIFY2(qAbs(at - t) <= 0.5, qPrintable(QStringLiteral("%1 s lands at %2 s").arg(t).arg(at)));
        }
        QCOMPARE(index.getByteOffset(0), 0);
        QCOMPARE(index.getByteOffset(float(duration + 1)), 0);
    }

    void indexOfSyntheticFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("firstPcr");
        QTest::addColumn<bool>("m2ts");
        QTest::addColumn<int>("packetSize");
        QTest::newRow("plain") << "plain.ts" << qint64(900000) << false << 188;
        QTest::newRow("wrap") << "wrap.ts" << PcrWrap - 5 * 90000 << false << 188;
        QTest::newRow("m2ts") << "s.m2ts" << qint64(0) << true << 192;
        QTest::newRow("upper-case name") << "s.M2TS" << qint64(0) << false << 188;
    }

    void indexOfSyntheticFiles()
    {
        QFETCH(QString, name);
        QFETCH(qint64, firstPcr);
        QFETCH(bool, m2ts);
        QFETCH(int, packetSize);
        QTemporaryDir local;
        const QString file = local.filePath(name);
        QByteArray bytes = syntheticTs(firstPcr, 200, m2ts);
        // A truncated last packet is ignored.
        bytes += QByteArray(100, char(0x47));
        QVERIFY(writeFile(file, bytes));
        OrvLiveTSIndex index(file);
        QCOMPARE(index.packetSize(), packetSize);
        QCOMPARE(index.startPCR(), firstPcr);
        QCOMPARE(index.getDuration(), 20.0f);
        for (double t : {0.3, 4.95, 5.05, 12.0, 19.4}) {
            const qint64 offset = index.getByteOffset(float(t));
            QVERIFY(offset > 0);
            QCOMPARE(TSPacket(packetAt(bytes, offset, packetSize)).pid(), 0);
            qint64 pcr = nextPcr(bytes, offset, packetSize);
            if (pcr < firstPcr)
                pcr += PcrWrap;
            QVERIFY2(qAbs(double(pcr - firstPcr) / 90000.0 - t) <= 0.5, qPrintable(QString::number(t)));
        }
        QCOMPARE(index.getByteOffset(0), 0);
        QCOMPARE(index.getByteOffset(20.5f), 0);
    }

    // The clock wraps, is reset, or runs beside a second program's clock;
    // the file may start inside a packet. Duration and offsets follow the
    // first program's clock from its first PCR.
    void indexAcrossClockBreaks_data()
    {
        QTest::addColumn<int>("garbage");
        QTest::addColumn<bool>("twoPrograms");
        // Each segment is 20 s of its own clock.
        QTest::addColumn<QList<qint64>>("segmentStarts");

        QTest::newRow("reset back") << 0 << false << QList<qint64>{1000 * 90000, 5 * 90000};
        QTest::newRow("reset back twice") << 0 << false << QList<qint64>{3600 * 90000, 100 * 90000, 50 * 90000};
        QTest::newRow("wrap then reset") << 0 << false << QList<qint64>{PcrWrap - 10 * 90000, 200 * 90000};
        QTest::newRow("reset just below the wrap") << 0 << false << QList<qint64>{90000, PcrWrap - 30 * 90000};
        QTest::newRow("two programs") << 0 << true << QList<qint64>{100 * 90000};
        QTest::newRow("starts inside a packet") << 77 << false << QList<qint64>{900000};
        QTest::newRow("inside a packet, two programs, reset") << 1000 << true << QList<qint64>{PcrWrap - 5 * 90000, 7 * 90000};
    }

    void indexAcrossClockBreaks()
    {
        QFETCH(int, garbage);
        QFETCH(bool, twoPrograms);
        QFETCH(QList<qint64>, segmentStarts);

        ClockedTs ts;
        ts.bytes = QByteArray(garbage, char(0x47)); // sync bytes, but not on the grid
        QList<int> pids{0x100};
        if (twoPrograms) {
            // Programs 1 and 2 on PMT PIDs 0x1000 and 0x1001 with clocks on
            // 0x100 and 0x200; the second clock runs an hour ahead.
            TS_program_association_section pat;
            pat.programs.insert(0x1000, 1);
            pat.programs.insert(0x1001, 2);
            uint8_t buffer[184];
            ts.pat = sectionPacket(0, QByteArray(reinterpret_cast<const char *>(buffer), pat.serialize(buffer, 184)), 0);
            for (int program = 1; program <= 2; ++program) {
                TS_program_map_section pmt;
                pmt.program_number = program;
                pmt.pcr_pid = 0x100 * program;
                pmt.video_pid = 0x100 * program;
                pmt.video_type = 0x02;
                ts.tables.append(sectionPacket(0x1000 + program - 1,
                                               QByteArray(reinterpret_cast<const char *>(buffer), pmt.serialize(buffer, 184)),
                                               0));
            }
            pids.append(0x200);
        }
        for (qint64 start : segmentStarts) {
            QList<qint64> clocks{start};
            if (twoPrograms)
                clocks.append(start + 3600 * 90000);
            ts.append(clocks, 200, pids);
        }
        QTemporaryDir local;
        const QString file = local.filePath(QStringLiteral("breaks.ts"));
        QVERIFY(writeFile(file, ts.bytes));

        OrvLiveTSIndex index(file);
        // The time of the last PCR; each break is bridged with at most a
        // tenth of a second, here its real length.
        const double duration = ts.time - 0.1;
        const double got = index.getDuration();
        QVERIFY2(got >= duration - 0.1 * segmentStarts.size() - 0.01 && got <= duration + 0.01,
                 qPrintable(QStringLiteral("%1 s for %2 s").arg(got).arg(duration)));
        QCOMPARE(index.startPCR(), segmentStarts.first());
        for (double t = 0.3; t < duration - 0.2; t += duration / 23) {
            const qint64 offset = index.getByteOffset(float(t));
            QVERIFY2(ts.patTimes.contains(offset), qPrintable(QStringLiteral("%1 s: offset %2").arg(t).arg(offset)));
            QVERIFY2(qAbs(ts.patTimes.value(offset) - t) <= 0.6,
                     qPrintable(QStringLiteral("%1 s lands at %2 s").arg(t).arg(ts.patTimes.value(offset))));
        }
        QCOMPARE(index.getByteOffset(float(got + 1)), 0);
    }

    // Two ffmpeg recordings one after the other: the second one's clock
    // starts over, 1000 s below where the first one's ends.
    void indexOfConcatenatedRecordings()
    {
        requireFfmpeg();
        const QStringList cbr = {QStringLiteral("-muxrate"), QStringLiteral("16M")};
        QVERIFY(ffmpeg(cbr + QStringList{QStringLiteral("-output_ts_offset"), QStringLiteral("1000")}, path("late.ts"), 6));
        QVERIFY(ffmpeg(cbr, path("early.ts"), 6));
        const QByteArray first = readFile(path("late.ts"));
        const QByteArray second = readFile(path("early.ts"));
        const QByteArray bytes = first + second;
        QVERIFY(writeFile(path("concatenated.ts"), bytes));

        // Every PCR with its time: the first part's from its first PCR, the
        // second part's from its own, after the first part's last.
        QList<QPair<qint64, double>> times; // offset -> seconds
        double base = 0;
        for (const QByteArray *part : {&first, &second}) {
            const qint64 at = part == &first ? 0 : first.size();
            qint64 start = -1;
            double last = base;
            for (qint64 offset = 0; offset + 188 <= part->size(); offset += 188) {
                const TSPacket packet(reinterpret_cast<const uint8_t *>(part->constData()) + offset);
                if (!packet.hasSync() || !packet.hasPCR())
                    continue;
                const qint64 pcr = packet.adaptiveField().getPCR33();
                if (start < 0)
                    start = pcr;
                last = base + double(pcr - start) / 90000.0;
                times.append({at + offset, last});
            }
            base = last;
        }
        OrvLiveTSIndex index(path("concatenated.ts"));
        const double duration = times.last().second;
        QVERIFY2(qAbs(index.getDuration() - duration) <= 0.15,
                 qPrintable(QStringLiteral("%1 s for %2 s").arg(index.getDuration()).arg(duration)));
        for (double t : {1.0, 4.5, 5.9, 6.2, 8.0, duration - 1}) {
            const qint64 offset = index.getByteOffset(float(t));
            QVERIFY2(offset > 0, qPrintable(QString::number(t)));
            QCOMPARE(TSPacket(reinterpret_cast<const uint8_t *>(bytes.constData()) + offset).pid(), 0);
            const auto next = std::find_if(times.cbegin(), times.cend(), [&](const auto &p) { return p.first >= offset; });
            QVERIFY(next != times.cend());
            QVERIFY2(qAbs(next->second - t) <= 0.6, qPrintable(QStringLiteral("%1 s lands at %2 s").arg(t).arg(next->second)));
        }
    }

    // A recording whose packets lie a MiB apart with holes between, its
    // clock reset halfway: the same answers, and the holes are not read.
    void indexOfSparseRecording()
    {
        const qint64 MiB = 1 << 20;
        const int packets = 256;
        const int reset = 150;
        QTemporaryDir local;
        const QString file = local.filePath(QStringLiteral("sparse.ts"));
        QMap<qint64, double> patTimes;
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            for (int i = 0; i < packets; ++i) {
                const qint64 at = i * MiB - (i * MiB) % 188;
                // A tenth of a second per MiB; after the reset the clock
                // starts over at 5 s and the index bridges a tenth.
                const qint64 pcr = i < reset ? 100 * 90000 + i * 9000 : 5 * 90000 + (i - reset) * 9000;
                QVERIFY(out.seek(at));
                out.write(TsPackets::pat(i));
                out.write(TsPackets::pcr(pcr));
                patTimes.insert(at, i * 0.1);
            }
            QVERIFY(out.resize(packets * MiB));
        }
        const auto bytesRead = [] {
            QFile io(QStringLiteral("/proc/self/io"));
            if (!io.open(QIODevice::ReadOnly))
                return qint64(-1);
            for (const QByteArray &line : io.readAll().split('\n')) {
                if (line.startsWith("rchar:"))
                    return line.mid(6).trimmed().toLongLong();
            }
            return qint64(-1);
        };
        const qint64 before = bytesRead();
        OrvLiveTSIndex index(file);
        QVERIFY(qAbs(index.getDuration() - (packets - 1) * 0.1) < 0.01);
        for (double t = 0.35; t < (packets - 2) * 0.1; t += 1.7) {
            const qint64 offset = index.getByteOffset(float(t));
            QVERIFY2(patTimes.contains(offset), qPrintable(QStringLiteral("%1 s: offset %2").arg(t).arg(offset)));
            QVERIFY2(qAbs(patTimes.value(offset) - t) <= 0.6,
                     qPrintable(QStringLiteral("%1 s lands at %2 s").arg(t).arg(patTimes.value(offset))));
        }
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &info), 0);
        if (before < 0 || qint64(info.st_blocks) * 512 >= info.st_size)
            QSKIP("the file system keeps no holes, or the reads are not counted");
        // Every packet at most once, in blocks of a file system's page.
        const qint64 read = bytesRead() - before;
        QVERIFY2(read <= 2 * packets * 4096, qPrintable(QStringLiteral("%1 bytes read").arg(read)));
    }

    void indexWithoutPcr()
    {
        QTemporaryDir local;
        QByteArray bytes;
        for (int i = 0; i < 3000; ++i)
            bytes += i % 10 == 0 ? TsPackets::pat(i) : TsPackets::null();
        const QString file = local.filePath(QStringLiteral("nopcr.ts"));
        QVERIFY(writeFile(file, bytes));
        OrvLiveTSIndex index(file);
        QCOMPARE(index.startPCR(), -1);
        QCOMPARE(index.endPCR(), -1);
        QCOMPARE(index.getDuration(), 0.0f);
        QCOMPARE(index.getByteOffset(1), 0);

        // PCRs without any PAT: a duration, but no PAT to land on.
        const QString noPat = local.filePath(QStringLiteral("nopat.ts"));
        QVERIFY(writeFile(noPat, syntheticTs(0, 50, false, false)));
        OrvLiveTSIndex pcrOnly(noPat);
        QCOMPARE(pcrOnly.getDuration(), 5.0f);
        QCOMPARE(pcrOnly.getByteOffset(2), 0);

        OrvLiveTSIndex missing(local.filePath(QStringLiteral("missing.ts")));
        QCOMPARE(missing.getDuration(), 0.0f);
        QCOMPARE(missing.getByteOffset(1), 0);
        const QString empty = local.filePath(QStringLiteral("empty.ts"));
        QVERIFY(writeFile(empty, QByteArray()));
        QCOMPARE(OrvLiveTSIndex(empty).getDuration(), 0.0f);
    }
};

QTEST_GUILESS_MAIN(tst_MpegTs)
#include "tst_mpegts.moc"
