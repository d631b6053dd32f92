#include "social/orvmediastorage.h"

#include "core/orvtime.h"

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

namespace {

// Runs SQL through Debian's sqlite3 program, as someone tampering would.
bool sqlite3(const QString &db, const QString &sql, QByteArray *out = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/sqlite3"), {db, sql});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return false;
    if (out)
        *out = process.readAllStandardOutput().trimmed();
    return true;
}

} // namespace

class tst_OrvMediaStorage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { orv_unfreezeTime(); }
    void closedTableDoesNothing();
    void rowsRoundTrip_data();
    void rowsRoundTrip();
    void sameSourceTwiceGetsOwnRows();
    void tamperedRowsAreRead();
    void oldFormatMigratedOnce();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString dbPath() const { return m_dir->filePath(QStringLiteral("ugc.db")); }
};

void tst_OrvMediaStorage::init()
{
    m_dir.reset(new QTemporaryDir);
    orv_freezeTime(QDateTime::fromSecsSinceEpoch(1401192000));
}

void tst_OrvMediaStorage::closedTableDoesNothing()
{
    OrvMediaStorage storage;
    QCOMPARE(storage.addFile(QStringLiteral("/usb/a.mkv"), false), -1);
    QCOMPARE(storage.file(QStringLiteral("/usb/a.mkv")).id, -1);
    QVERIFY(storage.allFiles().isEmpty());
    storage.updateFileState(1, true);
    QVERIFY(!storage.open(m_dir->filePath(QStringLiteral("missing/ugc.db"))));
    QVERIFY(storage.open(dbPath()));
    storage.shutdown();
    QCOMPARE(storage.addFile(QStringLiteral("/usb/a.mkv"), false), -1);
}

void tst_OrvMediaStorage::rowsRoundTrip_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("apostrophe") << QStringLiteral("/usb/Guns N' Roses.mkv");
    QTest::newRow("entity text") << QStringLiteral("/usb/a&#39b.mkv");
    QTest::newRow("quote injection") << QStringLiteral("/usb/x'); DROP TABLE Files; --.mkv");
    QTest::newRow("newline and cyrillic") << QStringLiteral("/usb/Кино\nдва.mkv");
}

void tst_OrvMediaStorage::rowsRoundTrip()
{
    QFETCH(QString, source);
    OrvMediaStorage storage;
    QVERIFY(storage.open(dbPath()));
    const int id = storage.addFile(source, false);
    QVERIFY(id > 0);
    OrvMediaStorage::FileInfo row = storage.file(source);
    QCOMPARE(row.id, id);
    QCOMPARE(row.originalPath, source);
    QVERIFY(row.path.isEmpty());
    QVERIFY(!row.status);
    QCOMPARE(row.createdTime.toSecsSinceEpoch(), qint64(1401192000));
    storage.updateFilePath(id, source + "'copy");
    storage.updateFileState(id, true);
    storage.updateFileState(id + 100, true); // no such row: nothing
    row = storage.fileById(id);
    QCOMPARE(row.path, source + "'copy");
    QVERIFY(row.status);
    QCOMPARE(storage.allFiles().size(), 1);
    storage.removeFile(id);
    QVERIFY(storage.allFiles().isEmpty());
    QCOMPARE(storage.file(source).id, -1);
}

void tst_OrvMediaStorage::sameSourceTwiceGetsOwnRows()
{
    OrvMediaStorage storage;
    QVERIFY(storage.open(dbPath()));
    const int first = storage.addFile(QStringLiteral("/usb/a.mkv"), false);
    orv_freezeTime(QDateTime::fromSecsSinceEpoch(1401192001));
    const int second = storage.addFile(QStringLiteral("/usb/a.mkv"), false);
    QVERIFY(first > 0 && second > first);
    QCOMPARE(storage.file(QStringLiteral("/usb/a.mkv")).id, second);
    const QList<OrvMediaStorage::FileInfo> rows = storage.allFiles();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).id, first);
}

void tst_OrvMediaStorage::tamperedRowsAreRead()
{
    if (!QFile::exists(QStringLiteral("/usr/bin/sqlite3")))
        QSKIP("sqlite3 is not installed (scripts/deps.sh)");
    {
        OrvMediaStorage storage;
        QVERIFY(storage.open(dbPath()));
        storage.addFile(QStringLiteral("/usb/good.mkv"), true);
    }
    QVERIFY(sqlite3(dbPath(), QStringLiteral("INSERT INTO Files VALUES (9999999999, NULL, x'00ff', 'soon', 'yes');"
                                             "INSERT INTO Files VALUES (-5, '../../etc/passwd', '', -1, 0);")));
    OrvMediaStorage storage;
    QVERIFY(storage.open(dbPath()));
    const QList<OrvMediaStorage::FileInfo> rows = storage.allFiles();
    QCOMPARE(rows.size(), 3);
    bool sawNegative = false;
    for (const OrvMediaStorage::FileInfo &row : rows)
        sawNegative |= row.id == -5 && !row.status && row.path == QLatin1String("../../etc/passwd");
    QVERIFY(sawNegative);
}

void tst_OrvMediaStorage::oldFormatMigratedOnce()
{
    if (!QFile::exists(QStringLiteral("/usr/bin/sqlite3")))
        QSKIP("sqlite3 is not installed (scripts/deps.sh)");
    QVERIFY(sqlite3(dbPath(), QStringLiteral("CREATE TABLE Files (Id INTEGER PRIMARY KEY ASC, Path TEXT, OriginalPath "
                                             "TEXT, CreatedTime INTEGER, Status TEXT);"
                                             "INSERT INTO Files VALUES (3, '/hdd/Guns N&#39 Roses.mkv', "
                                             "'/usb/Guns N&#39 Roses.mkv', 1401192000, 'true');")));
    {
        OrvMediaStorage storage;
        QVERIFY(storage.open(dbPath()));
        const OrvMediaStorage::FileInfo row = storage.fileById(3);
        QCOMPARE(row.path, QStringLiteral("/hdd/Guns N' Roses.mkv"));
        QCOMPARE(row.originalPath, QStringLiteral("/usb/Guns N' Roses.mkv"));
        QVERIFY(row.status);
        storage.addFile(QStringLiteral("/usb/a&#39b.mkv"), false);
    }
    QByteArray version;
    QVERIFY(sqlite3(dbPath(), QStringLiteral("PRAGMA user_version;"), &version));
    QCOMPARE(version, QByteArray("1"));
    OrvMediaStorage storage;
    QVERIFY(storage.open(dbPath()));
    QCOMPARE(storage.file(QStringLiteral("/usb/a&#39b.mkv")).originalPath, QStringLiteral("/usb/a&#39b.mkv"));
}

QTEST_GUILESS_MAIN(tst_OrvMediaStorage)
#include "tst_orvmediastorage.moc"
