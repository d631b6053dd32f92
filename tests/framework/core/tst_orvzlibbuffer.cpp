#include "core/orvzlibbuffer.h"

#include <QtCore/QFile>
#include <QtTest/QTest>

class tst_OrvZlibBuffer : public QObject
{
    Q_OBJECT

    static QByteArray fixture(const char *name)
    {
        QFile file(QStringLiteral(ORV_TEST_FIXTURES "/core/") + QLatin1String(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QByteArray readAll(OrvZlibBuffer &buffer, bool *failed = nullptr)
    {
        QByteArray out;
        char chunk[100];
        qint64 n;
        while ((n = buffer.read(chunk, sizeof chunk)) > 0)
            out.append(chunk, int(n));
        if (failed)
            *failed = n < 0;
        return out;
    }

private Q_SLOTS:
    void readsZlibAndGzip_data()
    {
        QTest::addColumn<QByteArray>("compressed");
        QTest::addColumn<quint64>("offset");
        const QByteArray plain = fixture("lines.txt");
        QVERIFY(!plain.isEmpty());
        // qCompress puts a 4-byte length before a zlib stream.
        QTest::newRow("zlib after a 4-byte header") << qCompress(plain) << quint64(4);
        QTest::newRow("gzip file") << fixture("lines.txt.gz") << quint64(0);
    }
    void readsZlibAndGzip()
    {
        QFETCH(QByteArray, compressed);
        QFETCH(quint64, offset);
        OrvZlibBuffer buffer(compressed, offset);
        // Unbuffered, so that every read reaches the inflater.
        QVERIFY(buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        QCOMPARE(buffer.readPersent(), 0);
        bool failed = false;
        QCOMPARE(readAll(buffer, &failed), fixture("lines.txt"));
        QVERIFY(buffer.readPersent() > 0);
        // Finished: nothing more, until a seek to 0 starts again.
        char c;
        QCOMPARE(buffer.read(&c, 1), qint64(-1));
        QVERIFY(buffer.seek(0));
        QCOMPARE(readAll(buffer), fixture("lines.txt"));
        QTest::ignoreMessage(QtCriticalMsg, "Only zerro seek is supported for zlib buffer!!!");
        QVERIFY(!buffer.seek(5));
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("compressed");
        QTest::addColumn<quint64>("offset");
        QTest::addColumn<bool>("partial");
        const QByteArray zlib = qCompress(fixture("lines.txt")).mid(4);
        QTest::newRow("raw deflate") << zlib.mid(2) << quint64(0) << false;
        QTest::newRow("truncated") << zlib.left(zlib.size() / 2) << quint64(0) << true;
        QTest::newRow("empty") << QByteArray("") << quint64(0) << true;
        QTest::newRow("offset at end") << zlib << quint64(zlib.size()) << true;
        QTest::newRow("offset beyond end") << zlib << quint64(zlib.size() + 10) << false;
        QTest::newRow("null") << QByteArray() << quint64(0) << false;
    }
    void failures()
    {
        QFETCH(QByteArray, compressed);
        QFETCH(quint64, offset);
        QFETCH(bool, partial);
        OrvZlibBuffer buffer(compressed, offset);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        if (partial)
            QTest::ignoreMessage(QtWarningMsg,
                                 "virtual qint64 OrvZlibBuffer::readData(char*, qint64) buffer contains partial archive");
        bool failed = false;
        const QByteArray got = readAll(buffer, &failed);
        QVERIFY(failed);
        QVERIFY(fixture("lines.txt").startsWith(got));
        char c;
        QCOMPARE(buffer.read(&c, 1), qint64(-1));
    }

    void truncatedStreamDeliversWhatItCan()
    {
        const QByteArray zlib = qCompress(fixture("lines.txt")).mid(4);
        OrvZlibBuffer buffer(zlib.left(zlib.size() - 20), 0);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QTest::ignoreMessage(QtWarningMsg,
                             "virtual qint64 OrvZlibBuffer::readData(char*, qint64) buffer contains partial archive");
        const QByteArray got = readAll(buffer);
        QVERIFY(got.size() > 1000);
        QVERIFY(fixture("lines.txt").startsWith(got));
    }

    void isReadOnly()
    {
        OrvZlibBuffer buffer(qCompress("abc"), 4);
        QVERIFY(!buffer.isWritable());
        QVERIFY(!buffer.isSequential());
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QCOMPARE(buffer.write("x"), qint64(-1));
    }
};

QTEST_GUILESS_MAIN(tst_OrvZlibBuffer)
#include "tst_orvzlibbuffer.moc"
