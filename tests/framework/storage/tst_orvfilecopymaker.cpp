#include "storage/orvfilecopymaker.h"
#include "storage/orvfilecopymakerasync.h"
#include "storage/orvuptimeclock.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QTest>
#include <QSignalSpy>

#include <atomic>

namespace {

const qint64 Chunk = 524288;

// Every reading moves the clock on by a fixed step.
class SteppingClock : public OrvUptimeClock
{
public:
    qint64 appMsUptime() const override { return m_now.fetch_add(step) + step; }
    std::atomic<qint64> step{0};

private:
    mutable std::atomic<qint64> m_now{0};
};

using Status = OrvFileCopyMaker::FileCopied;

// Collects the queue's signals in the test's thread. QSignalSpy would record
// the worker's signals on the worker thread, ahead of the queued ones.
class Recorder : public QObject
{
public:
    explicit Recorder(OrvFileCopyMakerAsync *queue)
    {
        connect(queue, &OrvFileCopyMakerAsync::copyStarted, this, [this] { ++started; });
        connect(queue, &OrvFileCopyMakerAsync::copyFinished, this, [this] { ++finished; });
        connect(queue, &OrvFileCopyMakerAsync::fileCopied, this, [this](const QString &name, Status status) {
            copied.append({name, status});
        });
        connect(queue, &OrvFileCopyMakerAsync::totalProgress, this,
                [this](qint64 bytes, qint64 bytesTotal, qint64 files, qint64 filesTotal) {
                    total.append({bytes, bytesTotal, files, filesTotal});
                });
    }

    int started = 0;
    int finished = 0;
    QList<QPair<QString, Status>> copied;
    QList<QList<qint64>> total;
};

} // namespace

class tst_OrvFileCopyMaker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void statusTexts_data();
    void statusTexts();
    void copyReportsProgressTwiceASecond();
    void copyEdgeCases_data();
    void copyEdgeCases();
    void copyOntoItselfKeepsSource();
    void shrunkSourceFails();
    void grownSourceCopiesLengthAtStart();
    void abortRemovesDestination();
    void queueCopiesTreeWithCompanions();
    void queueFolderCopiesCompanionsOnce_data();
    void queueFolderCopiesCompanionsOnce();
    void queueFilterSkipsOtherKinds();
    void firstReportReachesReceiversConnectedAfterConstruction();
    void queueWhileBusy();
    void cancelledCopy();
    void destructionStopsWorker();

private:
    QString src(const QString &name) const { return m_dir->filePath("src/" + name); }
    QString dst(const QString &name) const { return m_dir->filePath("dst/" + name); }
    QByteArray makeFile(const QString &path, qint64 size);
    static QByteArray contents(const QString &path);

    std::unique_ptr<QTemporaryDir> m_dir;
    SteppingClock m_clock;
};

void tst_OrvFileCopyMaker::initTestCase()
{
    OrvUptimeClock::setInstance(&m_clock);
}

void tst_OrvFileCopyMaker::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkdir("src"));
    m_clock.step = 0;
}

void tst_OrvFileCopyMaker::cleanup()
{
    m_dir.reset();
}

QByteArray tst_OrvFileCopyMaker::makeFile(const QString &path, qint64 size)
{
    QByteArray data(int(size), Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        data[int(i)] = char(QRandomGenerator::global()->bounded(256));
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != size)
        qFatal("cannot write %s", qPrintable(path));
    return data;
}

QByteArray tst_OrvFileCopyMaker::contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void tst_OrvFileCopyMaker::statusTexts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("ok") << 0 << "Success";
    QTest::newRow("source") << 1 << "Source file not found";
    QTest::newRow("open") << 2 << "Cannot open destination file";
    QTest::newRow("read") << 3 << "Error read source file";
    QTest::newRow("write") << 4 << "Error write destination file";
    QTest::newRow("pipe") << 5 << "Pipe creating error";
    QTest::newRow("abort") << 6 << "The user changed the mind";
    QTest::newRow("other") << 9 << "Unknown status";
}

void tst_OrvFileCopyMaker::statusTexts()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    QCOMPARE(OrvFileCopyMaker::fileCopiedToStr(Status(status)), text);
}

void tst_OrvFileCopyMaker::copyReportsProgressTwiceASecond()
{
    // 300 ms pass between readings: every second chunk report gets through.
    m_clock.step = 300;
    const QByteArray data = makeFile(src("big.bin"), 3 * Chunk + 10);
    OrvFileCopyMaker maker;
    QSignalSpy progress(&maker, qOverload<const QString &, qint64, qint64>(&OrvFileCopyMaker::copyProgress));
    QSignalSpy shortProgress(&maker, qOverload<qint64, qint64>(&OrvFileCopyMaker::copyProgress));
    QSignalSpy finished(&maker, qOverload<const QString &, Status>(&OrvFileCopyMaker::copyFinished));
    QSignalSpy shortFinished(&maker, qOverload<Status>(&OrvFileCopyMaker::copyFinished));

    QVERIFY(maker.copy(src("big.bin"), dst("deep/dir/big.bin")));
    QCOMPARE(contents(dst("deep/dir/big.bin")), data);
    QCOMPARE(progress.size(), 2);
    QCOMPARE(progress.at(0).at(1).toLongLong(), 2 * Chunk);
    QCOMPARE(progress.at(1).at(1).toLongLong(), data.size());
    QCOMPARE(progress.at(1).at(2).toLongLong(), data.size());
    QCOMPARE(shortProgress.size(), 2);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toString(), src("big.bin"));
    QCOMPARE(finished.at(0).at(1).value<Status>(), OrvFileCopyMaker::CopyOk);
    QCOMPARE(shortFinished.size(), 1);
    QVERIFY(!maker.spliceCopy(src("big.bin"), dst("x")));
}

void tst_OrvFileCopyMaker::copyEdgeCases_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("namesDestination");
    QTest::newRow("empty file") << "empty.bin"
                                << "out/empty.bin" << int(OrvFileCopyMaker::CopyOk) << false;
    QTest::newRow("missing source") << "missing.bin"
                                    << "out/missing.bin" << int(OrvFileCopyMaker::SourceNotFound) << false;
    QTest::newRow("destination is a directory") << "empty.bin"
                                                << "taken" << int(OrvFileCopyMaker::DestinationOpenFailed) << true;
}

void tst_OrvFileCopyMaker::copyEdgeCases()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(int, status);
    QFETCH(bool, namesDestination);
    m_clock.step = 1000;
    makeFile(src("empty.bin"), 0);
    QVERIFY(QDir().mkpath(dst("taken")));

    OrvFileCopyMaker maker;
    QSignalSpy progress(&maker, qOverload<qint64, qint64>(&OrvFileCopyMaker::copyProgress));
    QSignalSpy finished(&maker, qOverload<const QString &, Status>(&OrvFileCopyMaker::copyFinished));
    QCOMPARE(maker.copy(src(source), dst(destination)), status == OrvFileCopyMaker::CopyOk);
    QCOMPARE(progress.size(), 0);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(int(finished.at(0).at(1).value<Status>()), status);
    QCOMPARE(finished.at(0).at(0).toString(), namesDestination ? dst(destination) : src(source));
    QCOMPARE(QFileInfo(dst(destination)).isFile(), status == OrvFileCopyMaker::CopyOk);
}

void tst_OrvFileCopyMaker::copyOntoItselfKeepsSource()
{
    const QByteArray data = makeFile(src("self.bin"), 1000);
    OrvFileCopyMaker maker;
    QSignalSpy finished(&maker, qOverload<const QString &, Status>(&OrvFileCopyMaker::copyFinished));
    QVERIFY(!maker.copy(src("self.bin"), m_dir->filePath("src/../src/self.bin")));
    QCOMPARE(finished.at(0).at(1).value<Status>(), OrvFileCopyMaker::DestinationOpenFailed);
    QCOMPARE(contents(src("self.bin")), data);
}

void tst_OrvFileCopyMaker::shrunkSourceFails()
{
    m_clock.step = 1000;
    makeFile(src("shrinks.bin"), 3 * Chunk);
    OrvFileCopyMaker maker;
    // The source is cut to one chunk while the first chunk is being copied.
    connect(&maker, qOverload<qint64, qint64>(&OrvFileCopyMaker::copyProgress), this,
            [this] { QFile::resize(src("shrinks.bin"), Chunk); });
    QSignalSpy finished(&maker, qOverload<const QString &, Status>(&OrvFileCopyMaker::copyFinished));
    QVERIFY(!maker.copy(src("shrinks.bin"), dst("shrinks.bin")));
    QCOMPARE(finished.at(0).at(0).toString(), src("shrinks.bin"));
    QCOMPARE(finished.at(0).at(1).value<Status>(), OrvFileCopyMaker::SourceReadFailed);
    QVERIFY(!QFile::exists(dst("shrinks.bin")));
}

void tst_OrvFileCopyMaker::grownSourceCopiesLengthAtStart()
{
    m_clock.step = 1000;
    const QByteArray data = makeFile(src("recording.ts"), 3 * Chunk + 7);
    OrvFileCopyMaker maker;
    // The source is still being written while it is copied.
    connect(&maker, qOverload<qint64, qint64>(&OrvFileCopyMaker::copyProgress), this, [this] {
        QFile file(src("recording.ts"));
        if (!file.open(QIODevice::Append) || file.write(QByteArray(Chunk, 'x')) != Chunk)
            qFatal("cannot append");
    });
    QSignalSpy finished(&maker, qOverload<const QString &, Status>(&OrvFileCopyMaker::copyFinished));
    QSignalSpy progress(&maker, qOverload<qint64, qint64>(&OrvFileCopyMaker::copyProgress));
    QVERIFY(maker.copy(src("recording.ts"), dst("recording.ts")));
    QCOMPARE(finished.at(0).at(1).value<Status>(), OrvFileCopyMaker::CopyOk);
    QCOMPARE(contents(dst("recording.ts")), data);
    QCOMPARE(progress.last().at(0).toLongLong(), data.size());
    QCOMPARE(progress.last().at(1).toLongLong(), data.size());
}

void tst_OrvFileCopyMaker::abortRemovesDestination()
{
    m_clock.step = 1000;
    makeFile(src("long.bin"), 4 * Chunk);
    OrvFileCopyMaker maker;
    connect(&maker, qOverload<qint64, qint64>(&OrvFileCopyMaker::copyProgress), &maker, &OrvFileCopyMaker::abort);
    QSignalSpy progress(&maker, qOverload<qint64, qint64>(&OrvFileCopyMaker::copyProgress));
    QSignalSpy finished(&maker, qOverload<const QString &, Status>(&OrvFileCopyMaker::copyFinished));
    QVERIFY(!maker.copy(src("long.bin"), dst("long.bin")));
    QCOMPARE(progress.size(), 1);
    QCOMPARE(finished.at(0).at(1).value<Status>(), OrvFileCopyMaker::CopyAborted);
    QVERIFY(!QFile::exists(dst("long.bin")));
    // The next copy starts afresh.
    QVERIFY(maker.needAbort());
    QSignalSpy progressAgain(&maker, qOverload<qint64, qint64>(&OrvFileCopyMaker::copyProgress));
    disconnect(&maker, qOverload<qint64, qint64>(&OrvFileCopyMaker::copyProgress), &maker, &OrvFileCopyMaker::abort);
    QVERIFY(maker.copy(src("long.bin"), dst("long.bin")));
    QCOMPARE(QFileInfo(dst("long.bin")).size(), 4 * Chunk);
}

void tst_OrvFileCopyMaker::queueCopiesTreeWithCompanions()
{
    m_clock.step = 1000;
    QMap<QString, QByteArray> expected;
    expected["season1/film.mkv"] = makeFile(src("season1/movie.mkv"), Chunk + 100);
    expected["season1/film.srt"] = makeFile(src("season1/movie.srt"), 100);
    expected["season1/film.en.srt"] = makeFile(src("season1/movie.en.srt"), 200);
    expected["season1/film.ac3"] = makeFile(src("season1/movie.ac3"), 300);
    makeFile(src("season1/movie.jpg"), 50);
    makeFile(src("season1/.movie.hidden.srt"), 50);
    expected["season2/ep.mp4"] = makeFile(src("season2/ep.mp4"), 2000);
    expected["music/song.mp3"] = makeFile(src("music/song.mp3"), 3000);

    OrvFileCopyMakerAsync queue;
    Recorder record(&queue);
    // The worker reports an empty queue first.
    QTRY_COMPARE(record.finished, 1);

    // Walk the tree and queue the videos; companions come along by themselves.
    QDirIterator it(src(""), QDir::Files, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    for (const QString &file : std::as_const(files)) {
        QString relative = QDir(src("")).relativeFilePath(file);
        relative.replace("movie.mkv", "film.mkv");
        QVERIFY(queue.addFileToCopyQueue(file, dst(relative), Orv::MediaVideo));
    }
    QVERIFY(queue.addFileToCopyQueue(src("music/song.mp3"), dst("music/song.mp3"), Orv::MediaAudio));
    QTRY_COMPARE(record.finished, 2);
    QCOMPARE(record.started, 1);

    QStringList copiedFiles;
    QDirIterator out(dst(""), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (out.hasNext())
        copiedFiles.append(QDir(dst("")).relativeFilePath(out.next()));
    copiedFiles.sort();
    QCOMPARE(copiedFiles, QStringList(expected.keys()));
    for (auto i = expected.cbegin(); i != expected.cend(); ++i)
        QVERIFY2(contents(dst(i.key())) == i.value(), qPrintable(i.key()));

    QCOMPARE(record.copied.size(), 6);
    QStringList order;
    for (const auto &copied : std::as_const(record.copied)) {
        QCOMPARE(copied.second, OrvFileCopyMaker::CopyOk);
        order.append(QFileInfo(copied.first).fileName());
    }
    // Companions go ahead of their video.
    QVERIFY(order.indexOf("movie.mkv") > order.indexOf("movie.srt"));
    QVERIFY(order.indexOf("movie.mkv") > order.indexOf("movie.en.srt"));
    QVERIFY(order.indexOf("movie.mkv") > order.indexOf("movie.ac3"));

    qint64 allBytes = 0;
    for (const QByteArray &data : std::as_const(expected))
        allBytes += data.size();
    QVERIFY(!record.total.isEmpty());
    // Files queued while the batch runs join it, so the totals may grow
    // between reports; the last report covers everything.
    for (const QList<qint64> &total : std::as_const(record.total)) {
        QVERIFY(total.at(0) <= total.at(1));
        QVERIFY(total.at(1) <= allBytes);
        QVERIFY(total.at(3) <= 6LL);
    }
    QCOMPARE(record.total.last().at(1), allBytes);
    QCOMPARE(record.total.last().at(3), 6LL);
}

void tst_OrvFileCopyMaker::queueFolderCopiesCompanionsOnce_data()
{
    QTest::addColumn<bool>("videoFirst");
    QTest::newRow("video first") << true;
    QTest::newRow("companions first") << false;
}

void tst_OrvFileCopyMaker::queueFolderCopiesCompanionsOnce()
{
    QFETCH(bool, videoFirst);
    m_clock.step = 1000;
    qint64 allBytes = 0;
    QStringList names = {"movie.ac3", "movie.en.srt", "movie.mkv", "movie.srt", "song.mp3"};
    for (int i = 0; i < names.size(); ++i)
        allBytes += makeFile(src(names.at(i)), 1000 * (i + 1)).size();
    if (videoFirst)
        names.move(names.indexOf("movie.mkv"), 0);

    OrvFileCopyMakerAsync queue;
    Recorder record(&queue);
    QTRY_COMPARE(record.finished, 1);
    // The worker is held in its first copy while the rest of the folder comes.
    QSemaphore atStart;
    QSemaphore go;
    std::atomic<bool> holdFirst{true};
    connect(
        &queue, &OrvFileCopyMakerAsync::fileCopyStarted, &queue,
        [&] {
            if (holdFirst.exchange(false)) {
                atStart.release();
                go.acquire();
            }
        },
        Qt::DirectConnection);

    // The whole folder with the default filter, as a file browser queues it.
    QVERIFY(queue.addFileToCopyQueue(src(names.first()), dst(names.first())));
    QVERIFY(atStart.tryAcquire(1, 10000));
    for (const QString &name : names.mid(1))
        QVERIFY(queue.addFileToCopyQueue(src(name), dst(name)));
    go.release();
    QTRY_COMPARE(record.finished, 2);

    QStringList copied;
    for (const auto &file : std::as_const(record.copied)) {
        QCOMPARE(file.second, OrvFileCopyMaker::CopyOk);
        copied.append(QFileInfo(file.first).fileName());
    }
    copied.sort();
    names.sort();
    QCOMPARE(copied, names);
    QCOMPARE(record.total.last().at(1), allBytes);
    QCOMPARE(record.total.last().at(3), qint64(names.size()));
}

void tst_OrvFileCopyMaker::firstReportReachesReceiversConnectedAfterConstruction()
{
    // Callers can only connect once the constructor has returned; the
    // worker's first report must still reach them, however the threads run.
    for (int i = 0; i < 20; ++i) {
        OrvFileCopyMakerAsync queue;
        QThread::yieldCurrentThread();
        Recorder record(&queue);
        QTRY_COMPARE(record.finished, 1);
    }
}

void tst_OrvFileCopyMaker::queueFilterSkipsOtherKinds()
{
    makeFile(src("movie.mkv"), 10);
    makeFile(src("movie.mp3"), 10);
    makeFile(src("notes.txt"), 10);
    OrvFileCopyMakerAsync queue;
    Recorder record(&queue);
    QTRY_COMPARE(record.finished, 1);
    QVERIFY(queue.addFileToCopyQueue(src("movie.mkv"), dst("movie.mkv"), Orv::MediaAudio));
    QVERIFY(queue.addFileToCopyQueue(src("notes.txt"), dst("notes.txt"), Orv::MediaAudio));
    QVERIFY(queue.addFileToCopyQueue(src("missing.mp3"), dst("missing.mp3")));
    QVERIFY(!queue.addFileToCopyQueue(QString(), dst("x")));
    QVERIFY(queue.addFileToCopyQueue(src("movie.mp3"), dst("movie.mp3"), Orv::MediaAudio));
    QTRY_COMPARE(record.finished, 2);
    QCOMPARE(record.copied.size(), 1);
    QCOMPARE(record.copied.at(0).first, src("movie.mp3"));
    QVERIFY(!QFile::exists(dst("movie.mkv")));
}

void tst_OrvFileCopyMaker::queueWhileBusy()
{
    m_clock.step = 1000;
    makeFile(src("a.mp3"), 100);
    makeFile(src("b.mp3"), 200);
    makeFile(src("c.mp3"), 300);
    OrvFileCopyMakerAsync queue;
    Recorder record(&queue);
    QTRY_COMPARE(record.finished, 1);

    // Hold the worker at the start of the first copy.
    QSemaphore atStart;
    QSemaphore go;
    std::atomic<bool> holdFirst{true};
    connect(
        &queue, &OrvFileCopyMakerAsync::fileCopyStarted, &queue,
        [&] {
            if (holdFirst.exchange(false)) {
                atStart.release();
                go.acquire();
            }
        },
        Qt::DirectConnection);

    QVERIFY(queue.addFileToCopyQueue(src("a.mp3"), dst("a.mp3")));
    QVERIFY(atStart.tryAcquire(1, 10000));
    // While a file is being copied, new files join its batch.
    QVERIFY(queue.addFileToCopyQueue(src("b.mp3"), dst("b.mp3")));
    QVERIFY(queue.addFileToCopyQueue(src("b.mp3"), dst("other.mp3"))); // already waiting: ignored
    QVERIFY(queue.addFileToCopyQueue(src("a.mp3"), dst("a2.mp3")));    // the running one may come again
    QVERIFY(queue.addFileToCopyQueue(src("c.mp3"), dst("c.mp3")));
    QVERIFY(QFile::remove(src("c.mp3"))); // fails when its turn comes
    QCOMPARE(record.started, 1);
    go.release();

    QTRY_COMPARE(record.finished, 2);
    QCOMPARE(record.copied.size(), 4);
    QCOMPARE(record.copied.at(3).second, OrvFileCopyMaker::SourceNotFound);
    QVERIFY(QFile::exists(dst("a2.mp3")));
    QVERIFY(!QFile::exists(dst("other.mp3")));
    QCOMPARE(record.started, 1);

    // A later file starts a new batch whose totals count only itself.
    record.total.clear();
    makeFile(src("d.mp3"), Chunk + 1);
    QVERIFY(queue.addFileToCopyQueue(src("d.mp3"), dst("d.mp3")));
    QTRY_COMPARE(record.finished, 3);
    QCOMPARE(record.started, 2);
    QVERIFY(!record.total.isEmpty());
    QCOMPARE(record.total.last(), (QList<qint64>{Chunk + 1, Chunk + 1, 0, 1}));
}

void tst_OrvFileCopyMaker::cancelledCopy()
{
    m_clock.step = 1000;
    makeFile(src("huge.mkv"), 6 * Chunk);
    makeFile(src("next.mp3"), 100);
    OrvFileCopyMakerAsync queue;
    Recorder record(&queue);
    QTRY_COMPARE(record.finished, 1);

    QSemaphore atStart;
    QSemaphore go;
    connect(
        &queue, &OrvFileCopyMakerAsync::fileCopyStarted, &queue,
        [&] {
            atStart.release();
            go.acquire();
        },
        Qt::DirectConnection);

    QVERIFY(queue.addFileToCopyQueue(src("huge.mkv"), dst("huge.mkv")));
    QVERIFY(queue.addFileToCopyQueue(src("next.mp3"), dst("next.mp3")));
    QVERIFY(atStart.tryAcquire(1, 10000));
    queue.terminateCopy(true);
    go.release();

    QTRY_COMPARE(record.finished, 2);
    QCOMPARE(record.copied.size(), 1);
    QCOMPARE(record.copied.at(0).first, src("huge.mkv"));
    QCOMPARE(record.copied.at(0).second, OrvFileCopyMaker::CopyAborted);
    QVERIFY(!QFile::exists(dst("huge.mkv")));
    QVERIFY(!QFile::exists(dst("next.mp3")));
}

void tst_OrvFileCopyMaker::destructionStopsWorker()
{
    makeFile(src("a.mkv"), 4 * Chunk);
    for (int i = 0; i < 5; ++i)
        makeFile(src(QStringLiteral("%1.mp3").arg(i)), 1000);
    auto queue = std::make_unique<OrvFileCopyMakerAsync>();
    Recorder record(queue.get());
    QTRY_COMPARE(record.finished, 1);
    QSemaphore atStart;
    connect(
        queue.get(), &OrvFileCopyMakerAsync::fileCopyStarted, queue.get(), [&] { atStart.release(); }, Qt::DirectConnection);
    QVERIFY(queue->addFileToCopyQueue(src("a.mkv"), dst("a.mkv")));
    for (int i = 0; i < 5; ++i)
        QVERIFY(queue->addFileToCopyQueue(src(QStringLiteral("%1.mp3").arg(i)), dst(QStringLiteral("%1.mp3").arg(i))));
    QVERIFY(atStart.tryAcquire(1, 10000));
    queue.reset();
    // The worker has ended and left no partial file behind.
    QVERIFY(!QFile::exists(dst("a.mkv")) || QFileInfo(dst("a.mkv")).size() == 4 * Chunk);
    for (int i = 0; i < 5; ++i) {
        const QFileInfo copy(dst(QStringLiteral("%1.mp3").arg(i)));
        QVERIFY(!copy.exists() || copy.size() == 1000);
    }
}

QTEST_GUILESS_MAIN(tst_OrvFileCopyMaker)
#include "tst_orvfilecopymaker.moc"
