#include "core/orvlog.h"
#include "player/orvthumbnailgenerator.h"
#include "orvlogcapture.h"
#include "recordingscript.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <sys/resource.h>

namespace {

const QSize Size(320, 180);

// Writes the output file it is asked for.
const QByteArray Writes = "touch \"$2\"\n";

bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

// The programs run in the idle scheduling class, so on a busy machine they
// wait for any free CPU: the waits below are generous on purpose.
class tst_OrvThumbnailGenerator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestsAreCheckedAndQueued_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("output"); // relative to a temporary folder unless absolute
        QTest::addColumn<bool>("queued");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("call");
        QTest::newRow("offset 150") << 150 << Size << "a.png" << true << "it shall be in range [0..99]"
                                    << "320x180 97";
        QTest::newRow("offset -5") << -5 << Size << "a.png" << true << "it shall be in range [0..99]"
                                   << "320x180 0";
        QTest::newRow("offset 98") << 98 << Size << "a.png" << true << QString() << "320x180 97";
        QTest::newRow("offset 50") << 50 << QSize(64, 48) << "a.png" << true << QString() << "64x48 50";
        QTest::newRow("size 0x100") << 10 << QSize(0, 100) << "a.png" << false << "invalid thumbnail size" << QString();
        QTest::newRow("empty output") << 10 << Size << "" << false << "Empty output thumbnail path and file name" << QString();
        QTest::newRow("relative output") << 10 << Size << "rel/a.png" << false
                                         << "Wrong format of output thumbnail path and file name" << QString();
        QTest::newRow("output is a folder") << 10 << Size << "." << false << "Wrong format of output thumbnail path and file name"
                                            << QString();
    }
    void requestsAreCheckedAndQueued()
    {
        QFETCH(int, offset);
        QFETCH(QSize, size);
        QFETCH(QString, output);
        QFETCH(bool, queued);
        QFETCH(QString, warning);
        QFETCH(QString, call);
        RecordingScript script(QStringLiteral("thumbgenerator"), Writes);
        QVERIFY(script.isReady());
        QTemporaryDir dir;
        OrvThumbnailGenerator generator;
        generator.setProgramPath(script.path());
        QSignalSpy ready(&generator, &OrvThumbnailGenerator::thumbnailReady);
        QString outputPath = output;
        if (output == QLatin1String("."))
            outputPath = dir.path();
        else if (output.endsWith(QLatin1String("a.png")) && !output.contains(QLatin1Char('/')))
            outputPath = dir.filePath(output);
        const QUrl media(QStringLiteral("http://127.0.0.1:8080/movie.ts"));
        OrvLogCapture log(OrvLog::Warning);
        QCOMPARE(generator.createThumbnail(media, offset, outputPath, size), queued);
        QCOMPARE(log.contains(QStringLiteral("it shall be in range")), warning.contains(QLatin1String("range")));
        if (!warning.isEmpty())
            QVERIFY2(log.contains(warning), qPrintable(warning));
        if (!queued) {
            QVERIFY(script.calls().isEmpty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 120000);
        QCOMPARE(ready.first().at(0).toUrl(), media);
        QCOMPARE(ready.first().at(1).toString(), outputPath);
        QCOMPARE(script.calls(), media.toString() + QLatin1Char(' ') + outputPath + QLatin1Char(' ') + call + QLatin1Char('\n'));
    }

    void missingProgramIsRefused()
    {
        OrvThumbnailGenerator generator;
        QCOMPARE(generator.programPath(), QStringLiteral("/usr/bin/thumbgenerator"));
        generator.setProgramPath(QStringLiteral("/nonexistent/thumbgenerator"));
        QVERIFY(!generator.isSupported());
        OrvLogCapture log(OrvLog::Warning);
        QVERIFY(!generator.createThumbnail(QUrl(QStringLiteral("http://127.0.0.1/a.ts")), 5, QStringLiteral("/tmp/a.png"), Size));
        QVERIFY(log.contains(QStringLiteral("Could not find thumbgenerator at path")));
    }

    void programRunsNiceAndIdle()
    {
        RecordingScript script(QStringLiteral("thumbgenerator"), "nice >> \"$(dirname \"$0\")/calls\"\n"
                                                                 "chrt -p $$ | sed 's/.*: //' >> \"$(dirname \"$0\")/calls\"\n"
                                                                     + Writes);
        QTemporaryDir dir;
        OrvThumbnailGenerator generator;
        generator.setProgramPath(script.path());
        QSignalSpy ready(&generator, &OrvThumbnailGenerator::thumbnailReady);
        QVERIFY(generator.createThumbnail(QUrl(QStringLiteral("http://127.0.0.1/a.ts")), 5, dir.filePath(QStringLiteral("a.png")),
                                          Size));
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 120000);
        const QStringList lines = script.calls().split(QLatin1Char('\n'));
        QCOMPARE(lines.value(1).toInt(), qMin(19, getpriority(PRIO_PROCESS, 0) + 5));
        QCOMPARE(lines.value(2), QStringLiteral("SCHED_IDLE"));
    }

    // Each failing run ends exactly once and the queue goes on.
    void failuresEndOnce_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("timeLimit");
        QTest::newRow("exit 1") << QByteArray("echo broken >&2\nexit 1\n") << 120000;
        QTest::newRow("crash") << QByteArray("kill -SEGV $$\n") << 120000;
        QTest::newRow("exit 0 without file") << QByteArray("exit 0\n") << 120000;
        QTest::newRow("hangs") << QByteArray("exec sleep 600\n") << 300;
    }
    void failuresEndOnce()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, timeLimit);
        RecordingScript script(QStringLiteral("thumbgenerator"), body);
        QTemporaryDir dir;
        OrvThumbnailGenerator generator;
        generator.setProgramPath(script.path());
        generator.setTimeLimit(timeLimit);
        QSignalSpy ready(&generator, &OrvThumbnailGenerator::thumbnailReady);
        QSignalSpy failed(&generator, &OrvThumbnailGenerator::thumbnailFailed);
        const QUrl first(QStringLiteral("http://127.0.0.1/first.ts"));
        const QUrl second(QStringLiteral("http://127.0.0.1/second.ts"));
        QVERIFY(generator.createThumbnail(first, 5, dir.filePath(QStringLiteral("1.png")), Size));
        QVERIFY(generator.createThumbnail(second, 5, dir.filePath(QStringLiteral("2.png")), Size));
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 2, 250000);
        QCOMPARE(failed.at(0).at(0).toUrl(), first);
        QCOMPARE(failed.at(1).at(0).toUrl(), second);
        QCOMPARE(ready.count(), 0);
        // A killed run may not have got as far as noting its call.
        if (timeLimit > 1000)
            QCOMPARE(script.calls().count(QLatin1Char('\n')), 2);
    }

    void requestsRunOneAfterTheOther()
    {
        // The stand-in notes when it finds another run still going.
        RecordingScript script(QStringLiteral("thumbgenerator"), "cd \"$(dirname \"$0\")\"\n"
                                                                 "[ -e running ] && echo overlap >> calls\n"
                                                                 "touch running\nsleep 0.1\nrm running\n"
                                                                     + Writes);
        QTemporaryDir dir;
        OrvThumbnailGenerator generator;
        generator.setProgramPath(script.path());
        QSignalSpy ready(&generator, &OrvThumbnailGenerator::thumbnailReady);
        for (int i = 0; i < 3; ++i)
            QVERIFY(generator.createThumbnail(QUrl(QStringLiteral("http://127.0.0.1/%1.ts").arg(i)), 5,
                                              dir.filePath(QStringLiteral("%1.png").arg(i)), Size));
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 3, 120000);
        QVERIFY(!script.calls().contains(QLatin1String("overlap")));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(ready.at(i).at(0).toUrl(), QUrl(QStringLiteral("http://127.0.0.1/%1.ts").arg(i)));
    }

    void folderWalkPicksMediaFiles()
    {
        RecordingScript script(QStringLiteral("thumbgenerator"), Writes);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        for (const char *name : {"a.ts", "b.TS", "c.txt", "sub/d.mkv"})
            QVERIFY(touch(dir.filePath(QLatin1String(name))));
        OrvThumbnailGenerator generator;
        generator.setProgramPath(script.path());
        QSignalSpy ready(&generator, &OrvThumbnailGenerator::thumbnailReady);
        QVERIFY(generator.createThumbnail(dir.path(), 10, Size));
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 2, 120000);
        QStringList files;
        for (const QList<QVariant> &signal : ready) {
            files << signal.at(1).toString();
            QCOMPARE(signal.at(0).toUrl(), QUrl::fromLocalFile(signal.at(1).toString().chopped(4)));
        }
        files.sort();
        QCOMPARE(files, (QStringList{dir.filePath(QStringLiteral("a.ts.png")), dir.filePath(QStringLiteral("sub/d.mkv.png"))}));
        OrvLogCapture log(OrvLog::Warning);
        QVERIFY(!generator.createThumbnail(dir.filePath(QStringLiteral("c.txt")), 10, Size));
        QVERIFY(log.contains(QStringLiteral("has not got media file extension")));
    }

    // A real picture through the stand-in on ffmpeg, of a file whose name
    // holds characters that mean something in a URL.
    void pictureOfAnAwkwardName()
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
            QSKIP("ffmpeg and ffprobe are not installed");
        QTemporaryDir dir;
        const QString media = dir.filePath(QStringLiteral("clip %41#1?.ts"));
        QProcess make;
        make.start(ffmpeg,
                   {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"), QStringLiteral("-f"),
                    QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=size=160x120:rate=10:duration=2"),
                    QStringLiteral("-f"), QStringLiteral("mpegts"), QStringLiteral("file:") + media});
        QVERIFY(make.waitForFinished(60000));
        QCOMPARE(make.exitCode(), 0);

        OrvThumbnailGenerator generator;
        generator.setProgramPath(QStringLiteral(ORV_TEST_FIXTURES "/thumbnails/thumbgenerator-ffmpeg.sh"));
        // The name is what is tested here: the idle class would starve the
        // decoder on a busy machine (its own test covers the class).
        generator.setIdleSchedulingForTest(false);
        QSignalSpy ready(&generator, &OrvThumbnailGenerator::thumbnailReady);
        QSignalSpy failed(&generator, &OrvThumbnailGenerator::thumbnailFailed);
        QVERIFY(generator.createThumbnail(media, 50, QSize(80, 60)));
        QTRY_COMPARE_WITH_TIMEOUT(ready.count() + failed.count(), 1, 150000);
        QCOMPARE(ready.count(), 1);
        QCOMPARE(QImage(media + QStringLiteral(".png")).size(), QSize(80, 60));
    }
};

QTEST_GUILESS_MAIN(tst_OrvThumbnailGenerator)
#include "tst_orvthumbnailgenerator.moc"
