#include "player/aaccodec.h"
#include "player/bitstream.h"
#include "player/mp3codec.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtTest/QTest>

namespace {

const uint8_t *bytes(const QByteArray &a)
{
    return reinterpret_cast<const uint8_t *>(a.constData());
}

QByteArray readFixture(const QString &name)
{
    QFile file(QStringLiteral(ORV_TEST_FIXTURES "/audio/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<int> expectedSizes(const QString &name)
{
    QList<int> sizes;
    for (const QByteArray &line : readFixture(name + QStringLiteral(".sizes")).split('\n')) {
        if (!line.trimmed().isEmpty())
            sizes << line.trimmed().toInt();
    }
    return sizes;
}

} // namespace

class tst_AudioCodecs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mpegHeaders_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<int>("frameSize");
        QTest::addColumn<int>("sampleRate");
        QTest::addColumn<int>("layer");
        QTest::addColumn<double>("durationNs");
        QTest::newRow("mpeg1 l3 128k 44100") << QByteArray::fromHex("FFFB9064") << 417 << 44100 << 3 << 26122448.98;
        QTest::newRow("mpeg1 l3 padded") << QByteArray::fromHex("FFFB9264") << 418 << 44100 << 3 << 26122448.98;
        QTest::newRow("mpeg1 l3 48000") << QByteArray::fromHex("FFFB9464") << 384 << 48000 << 3 << 24e6;
        QTest::newRow("mpeg1 l3 32000") << QByteArray::fromHex("FFFB9864") << 576 << 32000 << 3 << 36e6;
        QTest::newRow("mpeg2 l3 64k 24000") << QByteArray::fromHex("FFF38464") << 192 << 24000 << 3 << 24e6;
        QTest::newRow("mpeg2.5 l3 16k 8000") << QByteArray::fromHex("FFE32864") << 144 << 8000 << 3 << 72e6;
        QTest::newRow("mpeg1 l2 192k 48000") << QByteArray::fromHex("FFFDA404") << 576 << 48000 << 2 << 24e6;
        // Layer I, 384 kbit/s: (384 * 12000 / 48000) * 4 bytes, 384 samples.
        QTest::newRow("mpeg1 l1 384k 48000") << QByteArray::fromHex("FFFFC404") << 384 << 48000 << 1 << 8e6;
        QTest::newRow("mpeg1 l1 padded") << QByteArray::fromHex("FFFFC604") << 388 << 48000 << 1 << 8e6;
    }
    void mpegHeaders()
    {
        QFETCH(QByteArray, header);
        QFETCH(int, frameSize);
        QFETCH(int, sampleRate);
        QFETCH(int, layer);
        QFETCH(double, durationNs);
        QCOMPARE(MP3Codec::mp3FindFrame(bytes(header), bytes(header) + 4), bytes(header));
        MP3Codec codec;
        QCOMPARE(codec.mp3DecodeFrame(bytes(header), bytes(header) + 4), frameSize);
        QCOMPARE(codec.sample_rate, sampleRate);
        QCOMPARE(codec.layer, layer);
        QVERIFY(qAbs(codec.getFrameDurationNano() - durationNs) < 0.01);
    }

    void refusedMpegHeaders_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<bool>("found");
        QTest::newRow("free format") << QByteArray::fromHex("FFFB0064") << true;
        QTest::newRow("bit rate 15") << QByteArray::fromHex("FFFBF064") << false;
        QTest::newRow("sample rate 3") << QByteArray::fromHex("FFFB9C64") << false;
        QTest::newRow("layer 00") << QByteArray::fromHex("FFF99064") << false;
        QTest::newRow("three bytes") << QByteArray::fromHex("FFFB90") << false;
    }
    void refusedMpegHeaders()
    {
        QFETCH(QByteArray, header);
        QFETCH(bool, found);
        const uint8_t *begin = bytes(header);
        QCOMPARE(MP3Codec::mp3FindFrame(begin, begin + header.size()) != nullptr, found);
        MP3Codec codec;
        QCOMPARE(codec.mp3DecodeFrame(begin, begin + header.size()), 0);
    }

    void adtsHeaders_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<int>("frameLength");
        QTest::addColumn<int>("headerSize");
        QTest::newRow("longest, no crc") << QByteArray::fromHex("FFF1508FFFFFFC") << 8191 << 7;
        QTest::newRow("with crc") << QByteArray::fromHex("FFF0508020FFFC0000") << 263 << 9;
        QTest::newRow("frequency index 13") << QByteArray::fromHex("FFF1748020FFFC") << 0 << 7;
        QTest::newRow("channel configuration 0") << QByteArray::fromHex("FFF1500020FFFC") << 0 << 7;
        QTest::newRow("short") << QByteArray::fromHex("FFF15080") << 0 << 7;
        QTest::newRow("one byte") << QByteArray::fromHex("FF") << 0 << 0;
    }
    void adtsHeaders()
    {
        QFETCH(QByteArray, header);
        QFETCH(int, frameLength);
        QFETCH(int, headerSize);
        const uint8_t *begin = bytes(header);
        QCOMPARE(AACCodec::getAdtsHeaderSize(begin, begin + header.size()), headerSize);
        AACCodec codec;
        QCOMPARE(codec.decodeFrame(begin, begin + header.size()), frameLength);
    }

    void adtsHeaderWriterRoundTrip()
    {
        AACCodec writer;
        unsigned char config[2] = {0x12, 0x10}; // AAC LC, 44100 Hz, stereo
        QCOMPARE(writer.readConfig(config, 2), 2);
        QCOMPARE(writer.sample_rate, 44100);
        QCOMPARE(writer.profile, 1);
        unsigned char header[7];
        writer.buildADTSHeader(header, 371);
        QCOMPARE(AACCodec::getFrameSize(header), 371);
        AACCodec reader;
        QCOMPARE(reader.decodeFrame(header, header + 7), 371);
        QCOMPARE(reader.sample_rate, 44100);
        QCOMPARE(reader.channels, 2);
        QCOMPARE(reader.profile, 1);
        QCOMPARE(reader.samples, 1024);
        QVERIFY(qAbs(reader.getFrameDurationNano() - 23219954.65) < 0.01);
        unsigned char shortConfig[1] = {0x12};
        QVERIFY_THROWS_EXCEPTION(BitStreamException, writer.readConfig(shortConfig, 1));
    }

    // Frames as ffprobe lists them for ffmpeg-made files.
    void fixtureFrames_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("durationNs");
        QTest::newRow("mpeg1 l3 44100") << "mpeg1_l3_44100.mp3" << 26122448.98;
        QTest::newRow("mpeg2 l3 24000") << "mpeg2_l3_24000.mp3" << 24e6;
        QTest::newRow("mpeg2.5 l3 8000") << "mpeg25_l3_8000.mp3" << 72e6;
        QTest::newRow("mpeg1 l2 48000") << "mpeg1_l2_48000.mp2" << 24e6;
        QTest::newRow("adts 48000") << "adts_48000.aac" << 21333333.33;
        QTest::newRow("adts 44100") << "adts_44100.aac" << 23219954.65;
    }
    void fixtureFrames()
    {
        QFETCH(QString, file);
        QFETCH(double, durationNs);
        const QByteArray data = readFixture(file);
        QVERIFY(!data.isEmpty());
        const bool adts = file.endsWith(QLatin1String(".aac"));
        const uint8_t *p = bytes(data);
        const uint8_t *end = p + data.size();
        QList<int> sizes;
        MP3Codec mp3;
        AACCodec aac;
        while (p < end) {
            const uint8_t *frame = adts ? AACCodec::findAacFrame(p, end) : MP3Codec::mp3FindFrame(p, end);
            QCOMPARE(frame, p); // no gaps between frames
            const int size = adts ? aac.decodeFrame(p, end) : mp3.mp3DecodeFrame(p, end);
            QVERIFY(size > 0);
            const double duration = adts ? aac.getFrameDurationNano() : mp3.getFrameDurationNano();
            QVERIFY(qAbs(duration - durationNs) < 0.01);
            sizes << size;
            p += size;
        }
        QCOMPARE(sizes, expectedSizes(file));
    }
};

QTEST_GUILESS_MAIN(tst_AudioCodecs)
#include "tst_audiocodecs.moc"
