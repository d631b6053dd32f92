#include "storage/orvtaginfo.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QTest>

class tst_OrvTagInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void newRecord();
    void fileType_data();
    void fileType();
    void parseTaggedFiles_data();
    void parseTaggedFiles();
    void parseUntaggedAndBrokenFiles();
    void parseSkipsOtherKinds();
    void debugOutput();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    void touch(const QString &name);
    // Encodes three seconds of tone with the given tags; false when ffmpeg is missing or fails.
    bool encode(const QString &name, const QStringList &codec, const QStringList &metadata);

    QTemporaryDir m_dir;
    QString m_ffmpeg;
};

void tst_OrvTagInfo::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

void tst_OrvTagInfo::touch(const QString &name)
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a media file");
}

bool tst_OrvTagInfo::encode(const QString &name, const QStringList &codec, const QStringList &metadata)
{
    if (m_ffmpeg.isEmpty())
        return false;
    QStringList arguments = {"-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=3"};
    for (const QString &item : metadata)
        arguments << "-metadata" << item;
    arguments << codec << path(name);
    QProcess ffmpeg;
    ffmpeg.start(m_ffmpeg, arguments);
    if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0) {
        qWarning() << "ffmpeg failed:" << ffmpeg.readAllStandardError();
        return false;
    }
    return true;
}

void tst_OrvTagInfo::newRecord()
{
    const OrvTagInfo info(QStringLiteral("/media/a.mp3"));
    QVERIFY(info.isValid());
    QCOMPARE(info.filePath(), QStringLiteral("/media/a.mp3"));
    QVERIFY(info.fileName().isEmpty());
    QVERIFY(info.titleOrFileName().isEmpty());
    QCOMPARE(info.type(), Orv::MediaNone);
    QCOMPARE(info.lenght(), 0);
    QVERIFY(!OrvTagInfo().isValid());

    OrvTagInfo copy = info;
    copy.setFileName(QStringLiteral("a.mp3"));
    QCOMPARE(copy.titleOrFileName(), QStringLiteral("a.mp3"));
    copy.setTitle(QStringLiteral("Song"));
    QCOMPARE(copy.titleOrFileName(), QStringLiteral("Song"));
    QVERIFY(info.fileName().isEmpty());
}

void tst_OrvTagInfo::fileType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("directory");
    QTest::addColumn<int>("type");
    QTest::newRow("upper-case suffix") << "Song.MP3" << false << int(Orv::MediaAudio);
    QTest::newRow("last dot counts") << "archive.tar.torrent" << false << int(Orv::MediaTorrent);
    QTest::newRow("no dot") << "README" << false << int(Orv::MediaOther);
    QTest::newRow("ts") << "rec.ts" << false << int(Orv::MediaVideo);
    QTest::newRow("dat") << "vcd.dat" << false << int(Orv::MediaVideo);
    QTest::newRow("ac3") << "a.ac3" << false << int(Orv::MediaAudio);
    QTest::newRow("dts") << "a.dts" << false << int(Orv::MediaAudio);
    QTest::newRow("m4a") << "a.m4a" << false << int(Orv::MediaAudio);
    QTest::newRow("tif") << "p.tif" << false << int(Orv::MediaImage);
    QTest::newRow("srt") << "s.srt" << false << int(Orv::MediaSubtitles);
    QTest::newRow("m3u") << "list.m3u" << false << int(Orv::MediaOther);
    QTest::newRow("video directory") << "Clips.avi" << true << int(Orv::MediaVideo);
    QTest::newRow("plain directory") << "Music" << true << int(Orv::MediaOther);
}

void tst_OrvTagInfo::fileType()
{
    QFETCH(QString, name);
    QFETCH(bool, directory);
    QFETCH(int, type);
    QCOMPARE(int(OrvTagInfo::fileType(path(name))), int(Orv::MediaNone));
    if (directory)
        QVERIFY(QDir(m_dir.path()).mkdir(name));
    else
        touch(name);
    QCOMPARE(int(OrvTagInfo::fileType(path(name))), type);
}

void tst_OrvTagInfo::parseTaggedFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("codec");
    // ffmpeg writes an MP3 comment as a user text frame, which is not the comment tag.
    QTest::addColumn<QString>("comment");
    QTest::newRow("mp3") << "tagged.mp3" << QStringList{"-c:a", "libmp3lame", "-b:a", "64k"} << QString();
    QTest::newRow("flac") << "tagged.flac" << QStringList{"-c:a", "flac"} << "Live take";
    QTest::newRow("m4a") << "tagged.m4a" << QStringList{"-c:a", "aac", "-b:a", "64k"} << "Live take";
}

void tst_OrvTagInfo::parseTaggedFiles()
{
    QFETCH(QString, name);
    QFETCH(QStringList, codec);
    QFETCH(QString, comment);
    const QString title = QString::fromUtf8("Tïtle ünïcode");
    if (!encode(name, codec,
                {"title=" + title, "artist=The Artist", "album=Some Album", "genre=Rock", "comment=Live take", "date=1999",
                 "track=7"}))
        QSKIP("ffmpeg cannot make the test file");

    const OrvTagInfo info = OrvTagInfo::parseFile(path(name));
    QCOMPARE(info.type(), Orv::MediaAudio);
    QCOMPARE(info.fileName(), name);
    QCOMPARE(info.filePath(), path(name));
    QCOMPARE(info.title(), title);
    QCOMPARE(info.artist(), QStringLiteral("The Artist"));
    QCOMPARE(info.album(), QStringLiteral("Some Album"));
    QCOMPARE(info.genre(), QStringLiteral("Rock"));
    QCOMPARE(info.comment(), comment);
    QCOMPARE(info.year(), QStringLiteral("1999"));
    QCOMPARE(info.track(), QStringLiteral("7"));
    QCOMPARE(info.lenght(), 3);
    QCOMPARE(info.titleOrFileName(), title);
}

void tst_OrvTagInfo::parseUntaggedAndBrokenFiles()
{
    // No year or track number: empty texts, not "0".
    if (!encode(QStringLiteral("plain.flac"), {"-c:a", "flac"}, {"title=Only a title"}))
        QSKIP("ffmpeg cannot make the test file");
    OrvTagInfo info = OrvTagInfo::parseFile(path("plain.flac"));
    QCOMPARE(info.title(), QStringLiteral("Only a title"));
    QVERIFY(info.year().isEmpty());
    QVERIFY(info.track().isEmpty());
    QVERIFY(info.artist().isEmpty());
    QCOMPARE(info.lenght(), 3);

    // A video or audio file TagLib cannot read keeps path, name and type.
    touch(QStringLiteral("broken.mp4"));
    info = OrvTagInfo::parseFile(path("broken.mp4"));
    QCOMPARE(info.type(), Orv::MediaVideo);
    QCOMPARE(info.fileName(), QStringLiteral("broken.mp4"));
    QVERIFY(info.title().isEmpty());
    QCOMPARE(info.lenght(), 0);

    // A missing file: no type and no tags, but a valid record.
    info = OrvTagInfo::parseFile(path("gone.mp3"));
    QCOMPARE(info.type(), Orv::MediaNone);
    QCOMPARE(info.fileName(), QStringLiteral("gone.mp3"));
    QVERIFY(info.isValid());
    QCOMPARE(info.titleOrFileName(), QStringLiteral("gone.mp3"));
}

void tst_OrvTagInfo::parseSkipsOtherKinds()
{
    // An image is never opened, even when it holds tags.
    if (!encode(QStringLiteral("tagged-as-image.jpg.mp3"), {"-c:a", "libmp3lame"}, {"title=Hidden"}))
        QSKIP("ffmpeg cannot make the test file");
    QVERIFY(QFile::rename(path("tagged-as-image.jpg.mp3"), path("picture.jpg")));
    const OrvTagInfo info = OrvTagInfo::parseFile(path("picture.jpg"));
    QCOMPARE(info.type(), Orv::MediaImage);
    QVERIFY(info.title().isEmpty());
}

void tst_OrvTagInfo::debugOutput()
{
    OrvTagInfo info(QStringLiteral("/m/a.mp3"));
    info.setFileName(QStringLiteral("a.mp3"));
    info.setTitle(QStringLiteral("T"));
    info.setYear(QStringLiteral("2001"));
    QTest::ignoreMessage(QtDebugMsg, "Tags: { FileName: \"a.mp3\", Title: \"T\", Artist: \"\", Album: \"\", "
                                     "Comment: \"\", Genre: \"\", Year: \"2001\", Track: \"\", Length: 0 }");
    qDebug() << info;
}

QTEST_GUILESS_MAIN(tst_OrvTagInfo)
#include "tst_orvtaginfo.moc"
