#include "calogger.h"
#include "logcapture.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtTest/QTest>

#include <vector>

using DraloSdk::VerimatrixLogger;

class tst_CaLogger : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void logFilePath_data();
    void logFilePath();
    void rolloverSize_data();
    void rolloverSize();
    void rolloverEmptiesTheFile();
    void nullTexts();
    void openTruncatesAndFails();
    void concurrentWritersKeepLinesWhole();

private:
    QByteArray readLog() const;
    QTemporaryDir m_dir;
    QString m_logPath;
};

void tst_CaLogger::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_logPath = m_dir.filePath(QStringLiteral("ca.log"));
}

void tst_CaLogger::cleanup()
{
    CloseLog();
    SetLogRolloverSize(0);
}

QByteArray tst_CaLogger::readLog() const
{
    QFile file(m_logPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void tst_CaLogger::logFilePath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("bare name") << "ca.log"
                               << "/var/log/ca.log";
    QTest::newRow("dot slash") << "./ca.log"
                               << "/var/log/./ca.log";
    QTest::newRow("absolute") << "/tmp/logs/ca.log"
                              << "/tmp/logs/ca.log";
    QTest::newRow("relative directory") << "logs/ca.log"
                                        << "logs/ca.log";
    QTest::newRow("parent directory") << "../ca.log"
                                      << "../ca.log";
}

void tst_CaLogger::logFilePath()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(VerimatrixLogger::logFilePath(name), path);
}

void tst_CaLogger::rolloverSize_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("stored");
    QTest::newRow("zero selects the maximum") << 0 << 65536;
    QTest::newRow("too large is lowered") << 1000000 << 65536;
    QTest::newRow("maximum") << 65536 << 65536;
    QTest::newRow("small") << 4096 << 4096;
}

void tst_CaLogger::rolloverSize()
{
    QFETCH(int, requested);
    QFETCH(int, stored);
    LogCapture messages;
    SetLogRolloverSize(requested);
    QVERIFY2(messages.contains(QStringLiteral("Verimatrix log rollover size is %1 bytes").arg(stored)),
             qPrintable(messages.levelLines().join('\n')));
}

void tst_CaLogger::rolloverEmptiesTheFile()
{
    LogCapture messages;
    QCOMPARE(OpenLog(QFile::encodeName(m_logPath).constData()), 0);
    QCOMPARE(IsOpen(), 1);
    QVERIFY(messages.contains(QStringLiteral("Verimatrix log path is \"%1\"").arg(m_logPath)));
    SetLogRolloverSize(4096);

    const QByteArray first(3999, 'a');
    LogMessage(first.constData(), nullptr);
    QCOMPARE(readLog().size(), 4000);
    QVERIFY(!messages.contains(QStringLiteral("rotations:")));

    // The line that crosses the limit is written, then the file is emptied.
    const QByteArray second(149, 'b');
    LogMessage(second.constData(), nullptr);
    QCOMPARE(readLog(), QByteArray());
    const QStringList rotations = messages.levelLines().filter(QStringLiteral("rotations:"));
    QCOMPARE(rotations.size(), 1);
    const QRegularExpression counters(QStringLiteral("rotations: (\\d+) bytes: (\\d+)$"));
    const QRegularExpressionMatch match = counters.match(rotations.first());
    QVERIFY2(match.hasMatch(), qPrintable(rotations.first()));
    QVERIFY(match.captured(1).toInt() >= 1);
    QVERIFY(match.captured(2).toLongLong() >= 4150);

    LogMessage("next", " line");
    QCOMPARE(readLog(), QByteArray("next line\n"));
    QCOMPARE(IsOpen(), 1);
}

void tst_CaLogger::nullTexts()
{
    QCOMPARE(OpenLog(QFile::encodeName(m_logPath).constData()), 0);
    LogMessage(nullptr, "abc");
    LogMessage(nullptr, nullptr);
    LogMessage("x", "y");
    LogMessage("z", nullptr);
    QCOMPARE(readLog(), QByteArray("abc\n\nxy\nz\n"));
}

void tst_CaLogger::openTruncatesAndFails()
{
    QCOMPARE(OpenLog(QFile::encodeName(m_logPath).constData()), 0);
    LogMessage("old", nullptr);
    QCOMPARE(OpenLog(QFile::encodeName(m_logPath).constData()), 0);
    QCOMPARE(readLog(), QByteArray());

    LogCapture messages;
    const QString missing = m_dir.filePath(QStringLiteral("no/such/dir/ca.log"));
    QCOMPARE(OpenLog(QFile::encodeName(missing).constData()), -1);
    QVERIFY(messages.contains(
        QStringLiteral("warning: bool DraloSdk::VerimatrixLogger::open(const QString&) failed to open Verimatrix log file:")));
    QCOMPARE(IsOpen(), 0);
    LogMessage("dropped", nullptr); // nowhere to go, must not crash
    QCOMPARE(OpenLog(nullptr), -1);
    QCOMPARE(CloseLog(), 0);
    QCOMPARE(CloseLog(), 0);
}

void tst_CaLogger::concurrentWritersKeepLinesWhole()
{
    QCOMPARE(OpenLog(QFile::encodeName(m_logPath).constData()), 0);
    SetLogRolloverSize(1000000);

    LogCapture messages;
    constexpr int Threads = 8;
    constexpr int Lines = 1000;
    std::vector<QThread *> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.push_back(QThread::create([t] {
            const QByteArray body(40, 'x');
            for (int i = 0; i < Lines; ++i) {
                const QByteArray head = "T" + QByteArray::number(t) + "-" + QByteArray::number(i) + "-";
                LogMessage(head.constData(), body.constData());
            }
        }));
        threads.back()->start();
    }
    for (QThread *thread : threads) {
        QVERIFY(thread->wait(30000));
        delete thread;
    }

    // About 400 KB went through a 64 KiB file: it rolled over, and every
    // line left in it is whole.
    QVERIFY(messages.count(QStringLiteral("rotations:")) >= 5);
    const QList<QByteArray> lines = readLog().split('\n');
    QVERIFY(lines.size() > 1);
    QVERIFY(lines.last().isEmpty());
    const QRegularExpression whole(QStringLiteral("^T\\d-\\d+-x{40}$"));
    for (int i = 0; i < lines.size() - 1; ++i)
        QVERIFY2(whole.match(QString::fromLatin1(lines.at(i))).hasMatch(), lines.at(i).constData());
}

QTEST_GUILESS_MAIN(tst_CaLogger)
#include "tst_calogger.moc"
