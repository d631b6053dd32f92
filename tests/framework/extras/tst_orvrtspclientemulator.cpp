// Playing recorded transport streams through their asset index: the start
// byte comes from the index, trick-play parts follow each other, and the
// delivered stream is read by ffprobe (skipped when ffmpeg is absent).

#include "extras/orvassetindex.h"
#include "extras/orvrtspclientemulator.h"
#include "extras/orvrtspfile.h"

#include "fakeuptimeclock.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <memory>

namespace {

bool run(const QString &program, const QStringList &arguments, QByteArray *out = nullptr, const QByteArray &input = QByteArray())
{
    QProcess process;
    process.start(program, arguments);
    if (!input.isEmpty()) {
        process.write(input);
        process.closeWriteChannel();
    }
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return false;
    }
    if (out)
        *out = process.readAllStandardOutput();
    return true;
}

void writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class tst_OrvRtspClientEmulator : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_media;
    QList<qint64> m_keyFrames;
    QString m_ffmpeg;
    QString m_ffprobe;

    QString part(int type, int n) const { return OrvAssetIndex::getFileName(m_media, OrvAssetIndex::AssetIndexType(type), 0, n); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_media = m_dir.filePath(QStringLiteral("rec.ts"));
        m_ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        m_ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
        if (m_ffmpeg.isEmpty() || m_ffprobe.isEmpty())
            return;
        QVERIFY(run(m_ffmpeg, {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=25", "-t",
                               "4", "-c:v", "mpeg2video", "-g", "25", "-bf", "0", "-f", "mpegts", m_media}));
        QByteArray packets;
        QVERIFY(run(m_ffprobe,
                    {"-v", "error", "-select_streams", "v", "-show_entries", "packet=pos,flags", "-of", "csv=p=0", m_media},
                    &packets));
        for (const QByteArray &line : packets.split('\n')) {
            const QList<QByteArray> fields = line.trimmed().split(',');
            if (fields.size() >= 2 && fields.at(1).startsWith('K'))
                m_keyFrames.append(fields.at(0).toLongLong());
        }
        QVERIFY(m_keyFrames.size() >= 3);

        // One index record per key frame; trick parts named as a recorder would.
        QDir().mkpath(QFileInfo(part(1, 9)).absolutePath());
        writeFile(part(1, 9), QByteArray(188, 'a'));
        writeFile(part(1, 10), QByteArray(188 * 2, 'b'));
        writeFile(part(2, 1), QByteArray(188, 'c'));
        writeFile(part(2, 0), QByteArray(188 * 3, 'd'));
        OrvAssetIndex writer;
        QVERIFY(writer.open(m_media, QIODevice::WriteOnly));
        writer.createDefaultIndexList(0, true);
        writer.registerFileNum(OrvAssetIndex::ForwardIndex, 9);
        writer.registerFileNum(OrvAssetIndex::BackwardIndex, 1);
        for (qint64 position : qAsConst(m_keyFrames))
            writer.addFrameNum(int(position / 188), 0, 0, true);
        for (int type : {0, 1, 2})
            QVERIFY(writer.flushIndex(OrvAssetIndex::AssetIndexType(type)));
        QVERIFY(writer.writeCRC());
    }

    void playStartsAtTheKeyFrame()
    {
        if (m_keyFrames.isEmpty())
            QSKIP("ffmpeg/ffprobe are not installed");
        OrvRtspClientEmulator client;
        QVERIFY(client.open(QStringLiteral("rtsp://") + m_media));
        QCOMPARE(client.getDuration(), float(m_keyFrames.size()));
        std::unique_ptr<QIODevice> device(client.play(1.7f, 1));
        QVERIFY(device);
        QCOMPARE(device->pos(), m_keyFrames.at(1));
        const QByteArray stream = device->readAll();
        QCOMPARE(stream.size(), QFileInfo(m_media).size() - m_keyFrames.at(1));
        QByteArray frames;
        QVERIFY(run(m_ffprobe,
                    {"-v", "error", "-i", "pipe:", "-select_streams", "v", "-count_packets", "-show_entries",
                     "stream=nb_read_packets", "-of", "csv=p=0"},
                    &frames, stream));
        QVERIFY2(frames.trimmed().split(',').first().toInt() > 0, frames.constData());

        std::unique_ptr<QIODevice> again(client.sendPlay(QUrl(), 0.0f, 1, device.release()));
        QCOMPARE(again->pos(), m_keyFrames.at(0));
        QCOMPARE(client.stop(), 0);
        QVERIFY(!client.play(0.0f, 1));
    }

    void trickPartsFollowEachOther_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("forward 9 to 10") << 8 << QByteArray(188, 'a') + QByteArray(376, 'b');
        QTest::newRow("rewind 1 to 0") << -8 << QByteArray(188, 'c') + QByteArray(564, 'd');
    }
    void trickPartsFollowEachOther()
    {
        if (m_keyFrames.isEmpty())
            QSKIP("ffmpeg/ffprobe are not installed");
        QFETCH(int, speed);
        QFETCH(QByteArray, expected);
        OrvRtspClientEmulator client;
        QVERIFY(client.open(m_media));
        std::unique_ptr<QIODevice> device(client.play(0.0f, speed));
        QVERIFY(device);
        QByteArray got;
        char buffer[100];
        for (qint64 n; (n = device->read(buffer, sizeof(buffer))) > 0;)
            got.append(buffer, int(n));
        QCOMPARE(got, expected);
    }

    void readAfterSeekDoesNotSwitch()
    {
        if (m_keyFrames.isEmpty())
            QSKIP("ffmpeg/ffprobe are not installed");
        const QString growing = m_dir.filePath(QStringLiteral("live.9.rf.ts"));
        writeFile(growing, QByteArray(188, 'a'));
        writeFile(m_dir.filePath(QStringLiteral("live.10.rf.ts")), QByteArray(16, 'b'));
        OrvRtspFile file(growing, 0);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.seek(188));
        char buffer[16];
        QCOMPARE(file.read(buffer, sizeof(buffer)), qint64(0));
        QCOMPARE(file.read(buffer, sizeof(buffer)), qint64(0));
        QCOMPARE(file.partNumber(), 9);
        // The part grows; once data was read, its end moves on to the next.
        QFile more(growing);
        QVERIFY(more.open(QIODevice::Append));
        more.write("1234");
        more.close();
        QCOMPARE(file.read(buffer, sizeof(buffer)), qint64(4));
        QCOMPARE(file.read(buffer, sizeof(buffer)), qint64(16));
        QCOMPARE(file.partNumber(), 10);
        QCOMPARE(QByteArray(buffer, 16), QByteArray(16, 'b'));
    }

    void plainFileEnds()
    {
        const QString name = m_dir.filePath(QStringLiteral("plain.ts"));
        writeFile(name, QByteArray(10, 'x'));
        OrvRtspFile file(name, 4);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.pos(), qint64(4));
        QCOMPARE(file.readAll(), QByteArray(6, 'x'));
        char c;
        QCOMPARE(file.read(&c, 1), qint64(0));
        QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (OrvRtspFile): ReadOnly device");
        QCOMPARE(file.write("y", 1), qint64(-1));
    }

    void positionFollowsTheClock()
    {
        if (m_keyFrames.isEmpty())
            QSKIP("ffmpeg/ffprobe are not installed");
        FakeUptimeClock clock;
        OrvRtspClientEmulator client;
        QCOMPARE(client.position(), 0.0f);
        QVERIFY(client.open(m_media));
        std::unique_ptr<QIODevice> device(client.play(10.0f, 8));
        QVERIFY(device);
        clock.advance(2500);
        QCOMPARE(client.position(), 30.0f);
        QCOMPARE(client.pause(), 0);
        clock.advance(500);
        QCOMPARE(client.position(), 34.0f);
    }

    void openTakesTheIndexResult()
    {
        OrvRtspClientEmulator client;
        QVERIFY(!client.open(QStringLiteral("rtsp://") + m_dir.filePath(QStringLiteral("none.ts"))));
        QCOMPARE(client.redirectUrl().toString(), m_dir.filePath(QStringLiteral("none.ts")));
        QVERIFY(!client.open(QStringLiteral("RTSP:///mnt/x.ts")));
        QCOMPARE(client.redirectUrl().toString(), QStringLiteral("rtsp:///mnt/x.ts"));
        QVERIFY(!client.play(0.0f, 1));
        QCOMPARE(client.sessionTimeout(), 120000);
        QCOMPARE(client.trickSpeed(), 8.0f);
    }
};

QTEST_GUILESS_MAIN(tst_OrvRtspClientEmulator)
#include "tst_orvrtspclientemulator.moc"
