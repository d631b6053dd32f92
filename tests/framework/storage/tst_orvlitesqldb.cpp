#include "storage/orvlitesqldb.h"
#include "storage/orvlitesqlstmt.h"
#include "testprocesses.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

class tst_OrvLiteSqlDb : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void openAndClose();
    void collation_data();
    void collation();
    void selectOne();
    void rowValues();
    void execKeepsEarlierError();
    void prepareTakesFirstStatementOnly();
    void bindingAndReuse();
    void bindWithoutStatement();
    void pragmas();
    void closedConnection();
    void busyTimeoutWaitsForOtherProcess();
    void busyTimeoutGivesUp();
    void interruptedWriteLeavesIntactFile();
    void terminateInterruptsQuery();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // A sqlite3 program on the file, fed with the given commands.
    bool startSqlite3(TestProcesses::GroupedProcess &process, const QString &file, const QByteArray &commands);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_OrvLiteSqlDb::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

bool tst_OrvLiteSqlDb::startSqlite3(TestProcesses::GroupedProcess &process, const QString &file, const QByteArray &commands)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (program.isEmpty())
        return false;
    process.setWorkingDirectory(m_dir->path());
    process.start(program, {file});
    if (!process.waitForStarted(5000))
        return false;
    process.write(commands);
    return true;
}

void tst_OrvLiteSqlDb::openAndClose()
{
    OrvLiteSqlDb db;
    QCOMPARE(db.close(), -1);
    QVERIFY(db.open(path("a.db")));
    QVERIFY(db.exec("CREATE TABLE t (x)"));
    QVERIFY(db.exec("INSERT INTO t VALUES (1)"));
    QCOMPARE(db.lastInsertId(), qint64(1));
    QCOMPARE(db.changes(), 1);

    // A second open closes the first file.
    QVERIFY(db.open(path("b.db")));
    QVariant value;
    QVERIFY(db.selectOne("SELECT count(*) FROM sqlite_master", value));
    QCOMPARE(value.toLongLong(), 0LL);
    QCOMPARE(db.close(), 0);
    QCOMPARE(db.close(), -1);

    // A path that cannot be opened leaves the connection closed.
    QVERIFY(!db.open(path("missing/dir/c.db")));
    QVERIFY(!db.isOpen());
}

void tst_OrvLiteSqlDb::collation_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("equal");
    QTest::newRow("substring, other case") << "Hello World"
                                           << "WORLD" << true;
    QTest::newRow("reversed") << "WORLD"
                              << "Hello World" << false;
    QTest::newRow("empty right") << "anything"
                                 << "" << true;
    QTest::newRow("not contained") << "Hello"
                                   << "bye" << false;
    QTest::newRow("non-latin") << QString::fromUtf8("Ünïcödé Song") << QString::fromUtf8("üNÏ") << true;
}

void tst_OrvLiteSqlDb::collation()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, equal);
    OrvLiteSqlDb db;
    QVERIFY(db.open(path("c.db")));
    OrvLiteSqlStmt stmt(db);
    QVERIFY(stmt.prepare(QStringLiteral("SELECT ?1 = ?2 COLLATE caseInsensitiveComparator")));
    QVERIFY(stmt.bindText(1, left));
    QVERIFY(stmt.bindText(2, right));
    QVERIFY(stmt.step());
    QCOMPARE(stmt.toInt(0) == 1, equal);
}

void tst_OrvLiteSqlDb::selectOne()
{
    OrvLiteSqlDb db;
    QVERIFY(db.open(path("s.db")));
    QVERIFY(db.exec("CREATE TABLE t (a, b); INSERT INTO t VALUES (1, 'one'), (2, 'two')"));

    QVariant value = 5;
    QVERIFY(db.selectOne("SELECT b FROM t WHERE a = 2", value));
    QCOMPARE(value, QVariant(QStringLiteral("two")));

    QVERIFY(db.selectOne("SELECT b FROM t WHERE a = 3", value));
    QVERIFY(!value.isValid());

    value = 5;
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("syntax error"));
    QVERIFY(!db.selectOne("SELEC b FROM t", value));
    QVERIFY(!value.isValid());
    QVERIFY(db.lastError().contains("syntax error"));

    QList<QVariant> record;
    QVERIFY(db.selectOneRecord("SELECT a, b FROM t ORDER BY a", record));
    QCOMPARE(record, (QList<QVariant>{1LL, QStringLiteral("one")}));
    QVERIFY(db.selectOneRecord("SELECT a, b FROM t WHERE a > 5", record));
    QVERIFY(record.isEmpty());
}

void tst_OrvLiteSqlDb::rowValues()
{
    OrvLiteSqlDb db;
    QVERIFY(db.open(path("r.db")));
    OrvLiteSqlStmt stmt(db);
    QVERIFY(stmt.prepare(QByteArray("SELECT NULL, 7, 2.5, x'00ff', 'tëxt', 5000000000")));
    QList<QVariant> row;
    bool ok = false;
    QVERIFY(stmt.step(row, &ok));
    QVERIFY(ok);
    QCOMPARE(row.size(), 6);
    QVERIFY(!row.at(0).isValid());
    QCOMPARE(row.at(1).typeId(), QMetaType::LongLong);
    QCOMPARE(row.at(1).toLongLong(), 7LL);
    QCOMPARE(row.at(2).typeId(), QMetaType::Double);
    QCOMPARE(row.at(2).toDouble(), 2.5);
    QCOMPARE(row.at(3), QVariant(QByteArray("\x00\xff", 2)));
    QCOMPARE(row.at(4), QVariant(QString::fromUtf8("tëxt")));
    QCOMPARE(row.at(5).toLongLong(), 5000000000LL);
    QVERIFY(stmt.isNull(0));
    QVERIFY(!stmt.isNull(1));
    QCOMPARE(stmt.toInt64(5), 5000000000LL);
    QCOMPARE(stmt.toByteArray(3), QByteArray("\x00\xff", 2));
    QCOMPARE(stmt.toString(0), QString());

    // The end of the rows: no row, but no error either.
    QVERIFY(!stmt.step(row, &ok));
    QVERIFY(ok);
    QVERIFY(row.isEmpty());
}

void tst_OrvLiteSqlDb::execKeepsEarlierError()
{
    OrvLiteSqlDb db;
    QVERIFY(db.open(path("e.db")));
    QVERIFY(!db.exec("INSERT INTO nowhere VALUES (1)"));
    const QString error = db.lastError();
    QVERIFY(error.contains("nowhere"));
    QVERIFY(db.exec("CREATE TABLE t (x)"));
    QCOMPARE(db.lastError(), error);
}

void tst_OrvLiteSqlDb::prepareTakesFirstStatementOnly()
{
    OrvLiteSqlDb db;
    QVERIFY(db.open(path("p.db")));
    QVERIFY(db.exec("CREATE TABLE t (x)"));
    OrvLiteSqlStmt stmt(db);
    QVERIFY(stmt.prepare(QStringLiteral("INSERT INTO t VALUES (1); INSERT INTO t VALUES (2)")));
    bool ok = false;
    QVERIFY(!stmt.step(&ok));
    QVERIFY(ok);
    QVariant value;
    QVERIFY(db.selectOne("SELECT group_concat(x) FROM t", value));
    QCOMPARE(value.toString(), QStringLiteral("1"));
}

void tst_OrvLiteSqlDb::bindingAndReuse()
{
    OrvLiteSqlDb db;
    QVERIFY(db.open(path("b.db")));
    QVERIFY(db.exec("CREATE TABLE NetworkLog (Id INTEGER PRIMARY KEY, ReplyStatus, ReplyHeaders, Note, Data, Big, Real)"));
    OrvLiteSqlStmt insert(db);
    QVERIFY(insert.prepare(QStringLiteral("INSERT INTO NetworkLog (Note, Data, Big, Real) VALUES (?1, ?2, ?3, ?4)")));
    // Text that would break SQL built by hand goes in as a value.
    const QString hostile = QStringLiteral("x'); DROP TABLE NetworkLog; --");
    for (int i = 0; i < 3; ++i) {
        QVERIFY(insert.bindText(1, hostile + QString::number(i)));
        QVERIFY(insert.bindBlob(2, QByteArray("\0a", 2)));
        QVERIFY(insert.bindInt64(3, 1LL << 40));
        QVERIFY(insert.bind(4, QVariant(0.25)));
        QVERIFY(!insert.step());
        insert.reset();
    }
    // Explicitly numbered parameters bind at their number.
    OrvLiteSqlStmt update(db);
    QVERIFY(update.prepare(QByteArray("UPDATE NetworkLog SET ReplyStatus=?1, ReplyHeaders=?2 WHERE Id=?4")));
    QVERIFY(update.bindInt(1, 200));
    QVERIFY(update.bindText(2, QByteArray("Content-Type: text/plain")));
    QVERIFY(update.bindInt(4, 2));
    QVERIFY(!update.step());
    QCOMPARE(db.changes(), 1);

    OrvLiteSqlStmt select(db);
    QVERIFY(
        select.prepare(QStringLiteral("SELECT Note, Data, Big, Real, ReplyStatus, ReplyHeaders FROM NetworkLog WHERE Id=?1")));
    QVERIFY(select.bind(1, QVariant(2)));
    QList<QVariant> row;
    QVERIFY(select.step(row));
    QCOMPARE(row.at(0).toString(), hostile + "1");
    QCOMPARE(row.at(1).toByteArray(), QByteArray("\0a", 2));
    QCOMPARE(row.at(2).toLongLong(), 1LL << 40);
    QCOMPARE(row.at(3).toDouble(), 0.25);
    QCOMPARE(row.at(4).toInt(), 200);
    QCOMPARE(row.at(5).toString(), QStringLiteral("Content-Type: text/plain"));
    select.reset();
    QVERIFY(select.bind(1, QVariant()));
    QVERIFY(!select.step());
}

void tst_OrvLiteSqlDb::bindWithoutStatement()
{
    OrvLiteSqlDb db;
    QVERIFY(db.open(path("w.db")));
    OrvLiteSqlStmt never(db);
    QVERIFY(!never.bindInt(1, 1));
    QVERIFY(!never.bindText(1, QStringLiteral("x")));
    QVERIFY(never.lastError().isEmpty());

    // A failed step finalizes the statement; later binds fail silently.
    QVERIFY(db.exec("CREATE TABLE u (x UNIQUE); INSERT INTO u VALUES (1)"));
    OrvLiteSqlStmt insert(db);
    QVERIFY(insert.prepare(QStringLiteral("INSERT INTO u VALUES (?1)")));
    QVERIFY(insert.bindInt(1, 1));
    bool ok = true;
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("UNIQUE constraint failed"));
    QVERIFY(!insert.step(&ok));
    QVERIFY(!ok);
    const QString error = insert.lastError();
    QVERIFY(error.contains("UNIQUE"));
    QVERIFY(!insert.isPrepared());
    QVERIFY(!insert.bindInt(1, 2));
    QCOMPARE(insert.lastError(), error);
}

void tst_OrvLiteSqlDb::pragmas()
{
    OrvLiteSqlDb db;
    QVERIFY(db.open(path("m.db")));
    QVERIFY(db.setJournalMode(OrvLiteSqlDb::JournalWal));
    QVariant value;
    QVERIFY(db.selectOne("PRAGMA journal_mode", value));
    QCOMPARE(value.toString(), QStringLiteral("wal"));
    QVERIFY(db.setJournalMode(OrvLiteSqlDb::JournalOff));
    QVERIFY(db.selectOne("PRAGMA journal_mode", value));
    QCOMPARE(value.toString(), QStringLiteral("off"));
    QVERIFY(db.setSynchronous(OrvLiteSqlDb::SynchronousOff));
    QVERIFY(db.selectOne("PRAGMA synchronous", value));
    QCOMPARE(value.toInt(), 0);
    QVERIFY(db.setSynchronous(OrvLiteSqlDb::SynchronousFull));
    QVERIFY(db.selectOne("PRAGMA synchronous", value));
    QCOMPARE(value.toInt(), 2);
    QVERIFY(!db.setSynchronous(OrvLiteSqlDb::Synchronous(7)));
}

void tst_OrvLiteSqlDb::closedConnection()
{
    OrvLiteSqlDb db;
    QVERIFY(!db.exec("SELECT 1"));
    QVERIFY(!db.lastError().isEmpty());
    OrvLiteSqlStmt stmt(db);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("not open"));
    QVERIFY(!stmt.prepare(QStringLiteral("SELECT 1")));
    QVariant value;
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("not open"));
    QVERIFY(!db.selectOne("SELECT 1", value));
    db.terminate();
    QCOMPARE(db.changes(), 0);
}

void tst_OrvLiteSqlDb::busyTimeoutWaitsForOtherProcess()
{
    OrvLiteSqlDb db;
    QVERIFY(db.open(path("lock.db")));
    QVERIFY(db.exec("CREATE TABLE t (x)"));

    // The other process holds an exclusive lock for about two seconds.
    TestProcesses::GroupedProcess holder;
    if (!startSqlite3(holder, path("lock.db"),
                      "BEGIN EXCLUSIVE;\n.shell touch locked\n.shell sleep 2\nINSERT INTO t VALUES (1);\nCOMMIT;\n.quit\n"))
        QSKIP("the sqlite3 program is not available");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path("locked")), 5000);

    QElapsedTimer timer;
    timer.start();
    QVERIFY2(db.exec("INSERT INTO t VALUES (2)"), qPrintable(db.lastError()));
    QVERIFY(timer.elapsed() >= 200);
    QVariant value;
    QVERIFY(db.selectOne("SELECT group_concat(x) FROM t", value));
    QCOMPARE(value.toString(), QStringLiteral("1,2"));
    QVERIFY(holder.waitForFinished(5000));
}

void tst_OrvLiteSqlDb::busyTimeoutGivesUp()
{
    OrvLiteSqlDb db;
    QVERIFY(db.open(path("lock.db")));
    QVERIFY(db.exec("CREATE TABLE t (x)"));

    TestProcesses::GroupedProcess holder;
    if (!startSqlite3(holder, path("lock.db"),
                      "BEGIN EXCLUSIVE;\n.shell touch locked\n"
                      ".shell while [ ! -e release ]; do sleep 0.05; done\nCOMMIT;\n.quit\n"))
        QSKIP("the sqlite3 program is not available");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path("locked")), 5000);

    QElapsedTimer timer;
    timer.start();
    OrvLiteSqlStmt stmt(db);
    QVERIFY(stmt.prepare(QStringLiteral("INSERT INTO t VALUES (1)")));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("database is locked"));
    bool ok = true;
    QVERIFY(!stmt.step(&ok));
    QVERIFY(!ok);
    QVERIFY(timer.elapsed() >= 4500);
    QVERIFY(stmt.lastError().contains("locked"));

    QFile release(path("release"));
    QVERIFY(release.open(QIODevice::WriteOnly));
    release.close();
    QVERIFY(holder.waitForFinished(10000));
    // Once the lock is gone the connection works again.
    QVERIFY(db.exec("INSERT INTO t VALUES (1)"));
}

void tst_OrvLiteSqlDb::interruptedWriteLeavesIntactFile()
{
    {
        OrvLiteSqlDb db;
        QVERIFY(db.open(path("crash.db")));
        QVERIFY(db.exec("CREATE TABLE t (x); INSERT INTO t VALUES ('kept')"));
    }

    // A writer killed in the middle of a large transaction; the tiny cache
    // makes it spill changed pages into the database file.
    TestProcesses::GroupedProcess writer;
    if (!startSqlite3(writer, path("crash.db"),
                      "PRAGMA cache_size = 2;\nBEGIN;\n"
                      "WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 4000) "
                      "INSERT INTO t SELECT randomblob(400) FROM c;\n"
                      "UPDATE t SET x = 'changed' WHERE rowid = 1;\n"
                      ".shell touch written\n"
                      ".shell while [ ! -e release ]; do sleep 0.05; done\n"))
        QSKIP("the sqlite3 program is not available");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path("written")), 20000);
    QVERIFY(QFile::exists(path("crash.db-journal")));
    // The whole group goes: sqlite3 and the shell it waits on.
    writer.endGroup();
    QFile release(path("release"));
    QVERIFY(release.open(QIODevice::WriteOnly));
    release.close();

    OrvLiteSqlDb db;
    QVERIFY(db.open(path("crash.db")));
    QVariant value;
    QVERIFY(db.selectOne("PRAGMA integrity_check", value));
    QCOMPARE(value.toString(), QStringLiteral("ok"));
    QList<QVariant> record;
    QVERIFY(db.selectOneRecord("SELECT count(*), max(x) FROM t", record));
    QCOMPARE(record, (QList<QVariant>{1LL, QStringLiteral("kept")}));
}

void tst_OrvLiteSqlDb::terminateInterruptsQuery()
{
    OrvLiteSqlDb db;
    QVERIFY(db.open(path("i.db")));
    std::atomic<bool> done{false};
    bool result = true;
    QString error;
    OrvLiteSqlStmt stmt(db);
    QVERIFY(stmt.prepare(QStringLiteral("WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c) "
                                        "SELECT count(*) FROM c")));
    std::thread worker([&] {
        result = stmt.step();
        error = stmt.lastError();
        done = true;
    });
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("interrupt"));
    QElapsedTimer timer;
    timer.start();
    // An interrupt raised before the step begins is dropped, so keep raising it.
    while (!done && timer.elapsed() < 20000) {
        db.terminate();
        std::this_thread::yield();
    }
    worker.join();
    QVERIFY(done);
    QVERIFY(!result);
    QVERIFY(error.contains("interrupt"));
}

QTEST_GUILESS_MAIN(tst_OrvLiteSqlDb)
#include "tst_orvlitesqldb.moc"
