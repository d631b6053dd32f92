#include "player/orvbufferedstreamreader.h"

#include "fakemonotonicclock.h"
#include "orvlogcapture.h"
#include "steppeddevice.h"

#include <QTest>

#include <QtCore/QBuffer>
#include <QtCore/QRandomGenerator>
#include <QtTest/QSignalSpy>

namespace {

QByteArray pattern(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator generator(114);
    for (char &c : data)
        c = char(generator.generate());
    return data;
}

class CountingBuffer : public QBuffer
{
public:
    bool seek(qint64 pos) override
    {
        ++seeks;
        return QBuffer::seek(pos);
    }
    int seeks = 0;
};

} // namespace

class tst_OrvBufferedStreamReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fullRingReadsNothingMore();
    void seeksInsideTheBufferLeaveTheSource();
    void seekBehindResetsAndSeeksTheSource();
    void startOffsetAndSize();
    void atEndOnlyWhenDrained();
    void readErrorKeepsWhatIsBuffered();
    void sourceSignalsFillTheBuffer();
    void watchDog();
};

void tst_OrvBufferedStreamReader::fullRingReadsNothingMore()
{
    SteppedDevice source;
    source.append(pattern(2 * OrvBufferedStreamReader::Capacity));
    source.open(QIODevice::ReadOnly);
    OrvBufferedStreamReader reader(&source, 0);
    QVERIFY(reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    QCOMPARE(reader.readNextData(), int(OrvBufferedStreamReader::Capacity));
    QCOMPARE(reader.bytesUsed(), qint64(OrvBufferedStreamReader::Capacity));
    const int reads = source.reads;
    QCOMPARE(reader.readNextData(), 0);
    QCOMPARE(source.reads, reads);
}

void tst_OrvBufferedStreamReader::seeksInsideTheBufferLeaveTheSource()
{
    const QByteArray data = pattern(300000);
    CountingBuffer source;
    source.setData(data);
    OrvBufferedStreamReader reader(&source, 0);
    QVERIFY(reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    QCOMPARE(reader.read(1000), data.left(1000));
    const int seeks = source.seeks;
    QVERIFY(reader.seek(1100));
    QCOMPARE(source.seeks, seeks);
    QCOMPARE(reader.bytesUsed(), qint64(data.size() - 1100));
    QCOMPARE(reader.read(10), data.mid(1100, 10));
}

void tst_OrvBufferedStreamReader::seekBehindResetsAndSeeksTheSource()
{
    const QByteArray data = pattern(300000);
    CountingBuffer source;
    source.setData(data);
    OrvBufferedStreamReader reader(&source, 0);
    QVERIFY(reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    QCOMPARE(reader.read(1000), data.left(1000));
    const int seeks = source.seeks;
    QVERIFY(reader.seek(500));
    QCOMPARE(source.seeks, seeks + 1);
    QCOMPARE(reader.bytesUsed(), qint64(0));
    QCOMPARE(reader.read(10), data.mid(500, 10));
    // Beyond the source: refused, the buffer as it was.
    const qint64 used = reader.bytesUsed();
    QVERIFY(!reader.seek(-5));
    QCOMPARE(reader.bytesUsed(), used);
}

void tst_OrvBufferedStreamReader::startOffsetAndSize()
{
    const QByteArray data = pattern(5000);
    QBuffer source;
    source.setData(data);
    OrvBufferedStreamReader reader(&source, 1000);
    QCOMPARE(reader.size(), qint64(2147483647));
    QVERIFY(!reader.isSequential());
    QVERIFY(reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    QCOMPARE(reader.read(100), data.mid(1000, 100));
    QVERIFY(!reader.open(QIODevice::ReadWrite) || reader.openMode() == (QIODevice::ReadOnly | QIODevice::Unbuffered));
}

void tst_OrvBufferedStreamReader::atEndOnlyWhenDrained()
{
    SteppedDevice source;
    source.append("0123456789");
    source.finish();
    source.open(QIODevice::ReadOnly);
    OrvBufferedStreamReader reader(&source, 0);
    QVERIFY(reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    QCOMPARE(reader.read(4), QByteArray("0123"));
    QVERIFY(source.atEnd());
    QVERIFY(!reader.atEnd());
    QCOMPARE(reader.read(100), QByteArray("456789"));
    QVERIFY(reader.atEnd());
}

void tst_OrvBufferedStreamReader::readErrorKeepsWhatIsBuffered()
{
    OrvLogCapture log(OrvLog::Warning);
    SteppedDevice source;
    source.append("abcdef");
    source.open(QIODevice::ReadOnly);
    OrvBufferedStreamReader reader(&source, 0);
    QVERIFY(reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    QCOMPARE(reader.read(2), QByteArray("ab"));
    source.failNextRead();
    QCOMPARE(reader.read(100), QByteArray("cdef"));
    QVERIFY(log.contains(QStringLiteral("failed to read from underlying device")));
    source.failNextRead();
    char c;
    QCOMPARE(reader.read(&c, 1), qint64(-1));
    QCOMPARE(reader.read(&c, 1), qint64(0)); // the source itself lives on
}

void tst_OrvBufferedStreamReader::sourceSignalsFillTheBuffer()
{
    SteppedDevice source;
    source.setObjectName(QStringLiteral("http"));
    source.open(QIODevice::ReadOnly);
    OrvBufferedStreamReader reader(&source, 0);
    QCOMPARE(reader.objectName(), QStringLiteral("http -> buffer"));
    QVERIFY(reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    QSignalSpy ready(&reader, &QIODevice::readyRead);
    source.append("hello");
    QCOMPARE(ready.size(), 1);
    QCOMPARE(reader.bytesUsed(), qint64(5));
    // A pending reset empties the ring at the next push.
    reader.resetBuffer();
    source.append("xy");
    QCOMPARE(reader.bytesUsed(), qint64(2));
    QCOMPARE(reader.read(10), QByteArray("xy"));
}

void tst_OrvBufferedStreamReader::watchDog()
{
    FakeMonotonicClock clock;
    QBuffer source;
    OrvBufferedStreamReader reader(&source, 0);
    QVERIFY(!reader.watchDogFailed());
    reader.setWatchDog(1000);
    clock.advance(1000);
    QVERIFY(!reader.watchDogFailed());
    clock.advance(1);
    QVERIFY(reader.watchDogFailed());
    reader.delWatchDog();
    QVERIFY(!reader.watchDogFailed());
}

QTEST_GUILESS_MAIN(tst_OrvBufferedStreamReader)
#include "tst_orvbufferedstreamreader.moc"
