#include "social/orvmediaimportthread.h"

#include "core/orvtime.h"
#include "storage/orvtaginfo.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

const QString Fixtures = QStringLiteral(ORV_TEST_FIXTURES "/social/");

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool copyFixture(const QString &name, const QString &to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    return QFile::copy(Fixtures + name, to);
}

// Every file under folder, relative to it, sorted.
QStringList filesUnder(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

QStringList strings(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toString();
    return out;
}

// Runs one import of the given paths to its end.
struct Import
{
    explicit Import(const QString &root)
        : thread(root)
        , copying(&thread, &OrvMediaImportThread::fileCopying)
        , copied(&thread, &OrvMediaImportThread::fileCopied)
        , failed(&thread, &OrvMediaImportThread::fileCopyError)
        , total(&thread, &OrvMediaImportThread::totalProgress)
        , perFile(&thread, &OrvMediaImportThread::fileProgress)
        , finished(&thread, &OrvMediaImportThread::importFinished)
    { }
    bool run()
    {
        thread.start();
        return thread.wait(60000);
    }
    OrvMediaImportThread thread;
    QSignalSpy copying, copied, failed, total, perFile, finished;
};

} // namespace

class tst_OrvMediaImportThread : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { orv_unfreezeTime(); }
    void layoutByTypeAndTags_data();
    void layoutByTypeAndTags();
    void orderAndDuplicates();
    void sameNamesKeepBoth();
    void hostileTagsStayUnderRoot();
    void stopLeavesNothingAndRefusesPaths();
    void emptyFileAndLoopingLinks();
    void safeComponent_data();
    void safeComponent();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString src() const { return m_dir->filePath(QStringLiteral("usb")); }
    QString root() const { return m_dir->filePath(QStringLiteral("disk")); }
};

void tst_OrvMediaImportThread::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    orv_freezeTime(QDateTime(QDate(2014, 5, 27), QTime(12, 0)));
}

void tst_OrvMediaImportThread::layoutByTypeAndTags_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("any type") << int(Orv::MediaAll)
                              << QStringList{QStringLiteral("films/X/Y/tagged.mp4"), QStringLiteral("foto/14_05_27/p.jpg"),
                                             QStringLiteral("music/song.mp3"), QStringLiteral("notes.txt")};
    QTest::newRow("video only") << int(Orv::MediaVideo) << QStringList{QStringLiteral("films/X/Y/tagged.mp4")};
}

void tst_OrvMediaImportThread::layoutByTypeAndTags()
{
    QFETCH(int, filter);
    QFETCH(QStringList, expected);
    QVERIFY(copyFixture(QStringLiteral("tagged.mp4"), src() + "/tagged.mp4"));
    QVERIFY(copyFixture(QStringLiteral("song.mp3"), src() + "/music/song.mp3"));
    QVERIFY(copyFixture(QStringLiteral("p.jpg"), src() + "/p.jpg"));
    QFile notes(src() + "/notes.txt");
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("notes");
    notes.close();

    Import import(root());
    QVERIFY(import.thread.addFilePath(src(), filter));
    QVERIFY(import.run());
    QCOMPARE(filesUnder(root()), expected);
    QCOMPARE(import.copied.size(), expected.size());
    QCOMPARE(import.failed.size(), 0);
    QCOMPARE(import.finished.size(), 1);
    QCOMPARE(import.total.last().at(0).toInt(), 100);
    QCOMPARE(bytesOf(root() + "/" + expected.first()), bytesOf(Fixtures + QFileInfo(expected.first()).fileName()));
    QVERIFY(!import.thread.addFilePath(src(), filter));
}

void tst_OrvMediaImportThread::orderAndDuplicates()
{
    for (const QString &name : {QStringLiteral("a.mp4"), QStringLiteral("b.mp4"), QStringLiteral("c.mp4"),
                                QStringLiteral("sub/d.mp4")})
        QVERIFY(copyFixture(QStringLiteral("tagged.mp4"), src() + "/" + name));
    Import import(root() + "/x");
    QVERIFY(import.thread.addFilePath(src() + "/a.mp4", Orv::MediaAll));
    QVERIFY(import.thread.addFilePath(src(), Orv::MediaAll));
    QVERIFY(import.run());
    QStringList names;
    for (const QString &path : strings(import.copied))
        names << QFileInfo(path).fileName();
    // The folder is served first (newest path first): its own files from the
    // last, then its sub-folder; a.mp4 is queued once only.
    QCOMPARE(names, (QStringList{QStringLiteral("c.mp4"), QStringLiteral("b.mp4"), QStringLiteral("a.mp4"),
                                 QStringLiteral("d.mp4")}));
    QCOMPARE(strings(import.copying), strings(import.copied));
}

void tst_OrvMediaImportThread::sameNamesKeepBoth()
{
    QVERIFY(copyFixture(QStringLiteral("song.mp3"), src() + "/one/song.mp3"));
    QFile second(src() + "/two/song.mp3");
    QDir().mkpath(src() + "/two");
    QVERIFY(second.open(QIODevice::WriteOnly));
    second.write("another song");
    second.close();
    Import import(root());
    QVERIFY(import.thread.addFilePath(src(), Orv::MediaAudio));
    QVERIFY(import.run());
    QCOMPARE(filesUnder(root()), (QStringList{QStringLiteral("music/song (1).mp3"), QStringLiteral("music/song.mp3")}));
    QSet<QByteArray> contents{bytesOf(root() + "/music/song.mp3"), bytesOf(root() + "/music/song (1).mp3")};
    QCOMPARE(contents, (QSet<QByteArray>{bytesOf(Fixtures + "song.mp3"), QByteArray("another song")}));
}

void tst_OrvMediaImportThread::hostileTagsStayUnderRoot()
{
    QVERIFY(copyFixture(QStringLiteral("hostile.mp4"), src() + "/..hostile.mp4"));
    Import import(root());
    QVERIFY(import.thread.addFilePath(src() + "/..hostile.mp4", Orv::MediaVideo));
    QVERIFY(import.run());
    const QStringList files = filesUnder(m_dir->path());
    QCOMPARE(import.copied.size(), 1);
    const QString target = import.copied.at(0).at(0).toString();
    QVERIFY2(target.startsWith(root() + "/films/"), qPrintable(target));
    for (const QString &part : QDir(root()).relativeFilePath(target).split(QLatin1Char('/'))) {
        QVERIFY2(!part.startsWith(QLatin1Char('.')) && !part.contains(QLatin1Char('\n'))
                     && !part.contains(QChar(1)),
                 qPrintable(part));
    }
    QCOMPARE(filesUnder(root()).size(), 1);
    QCOMPARE(files.size(), 2); // the source and its one copy
}

void tst_OrvMediaImportThread::stopLeavesNothingAndRefusesPaths()
{
    QDir().mkpath(src());
    QFile big(src() + "/big.mp4");
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.resize(64 * OrvMediaImportThread::ChunkSize));
    big.close();
    Import import(root());
    // Stop from the worker itself, at the first progress report.
    connect(&import.thread, &OrvMediaImportThread::fileProgress, &import.thread,
            [&import] { import.thread.terminateCopy(); }, Qt::DirectConnection);
    QVERIFY(import.thread.addFilePath(big.fileName(), Orv::MediaAll));
    QVERIFY(import.run());
    QCOMPARE(import.failed.size(), 1);
    QCOMPARE(import.copied.size(), 0);
    QCOMPARE(import.finished.size(), 1);
    QCOMPARE(filesUnder(root()), QStringList());
    QVERIFY(!import.thread.addFilePath(big.fileName(), Orv::MediaAll));
}

void tst_OrvMediaImportThread::emptyFileAndLoopingLinks()
{
    QDir().mkpath(src() + "/inner");
    QFile empty(src() + "/inner/empty.mp4");
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(QFile::link(src(), src() + "/inner/loop"));
    QVERIFY(QFile::link(src() + "/inner", src() + "/again"));
    Import import(root());
    QVERIFY(import.thread.addFilePath(src(), Orv::MediaAll));
    QVERIFY(import.run());
    QCOMPARE(filesUnder(root()), QStringList{QStringLiteral("films/empty.mp4")});
    QCOMPARE(import.copying.size(), 1);
    QCOMPARE(import.copied.size(), 1);
    QCOMPARE(import.perFile.size(), 0);
    QCOMPARE(import.total.size(), 0);
}

void tst_OrvMediaImportThread::safeComponent_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("safe");
    QTest::newRow("plain") << QStringLiteral("Queen") << QStringLiteral("Queen");
    QTest::newRow("apostrophe") << QStringLiteral("Guns N' Roses") << QStringLiteral("Guns N' Roses");
    QTest::newRow("entity text") << QStringLiteral("a&#39b") << QStringLiteral("a&#39b");
    QTest::newRow("parent") << QStringLiteral("..") << QString();
    QTest::newRow("traversal") << QStringLiteral("../../etc") << QStringLiteral("etc");
    QTest::newRow("separators") << QStringLiteral("a/b\\c") << QStringLiteral("abc");
    QTest::newRow("controls") << QStringLiteral("a\nb\tc") + QChar(0) << QStringLiteral("abc");
    QTest::newRow("leading dots") << QStringLiteral(" ...hidden") << QStringLiteral("hidden");
    QTest::newRow("bad utf-8") << QString::fromUtf8("x\xff\xfey") << QStringLiteral("x__y");
    QTest::newRow("cyrillic") << QStringLiteral("Кино") << QStringLiteral("Кино");
}

void tst_OrvMediaImportThread::safeComponent()
{
    QFETCH(QString, tag);
    QFETCH(QString, safe);
    QCOMPARE(OrvMediaImportThread::safeComponent(tag), safe);
}

QTEST_GUILESS_MAIN(tst_OrvMediaImportThread)
#include "tst_orvmediaimportthread.moc"
