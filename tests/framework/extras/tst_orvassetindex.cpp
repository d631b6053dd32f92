// Asset index files written and read back through the class, checked against
// an independent reader of the file layout (tests/fixtures/assetindex), and
// damaged files that must fail to open instead of allocating or crashing.

#include "extras/orvassetindex.h"
#include "player/tscrc.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtTest/QTest>

#ifdef ORV_HAVE_AVUTIL
extern "C" {
#include <libavutil/bswap.h>
#include <libavutil/crc.h>
}
#endif

namespace {

QJsonObject readWithReference(const QString &indexFile)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ORV_TEST_FIXTURES "/assetindex/readindex.py"), indexFile});
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return QJsonObject();
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

QList<QPair<int, int>> referenceEntries(const QJsonObject &file, int type)
{
    QList<QPair<int, int>> entries;
    for (const QJsonValue &index : file.value(QStringLiteral("indexes")).toArray()) {
        if (index.toObject().value(QStringLiteral("type")).toInt() != type)
            continue;
        for (const QJsonValue &entry : index.toObject().value(QStringLiteral("entries")).toArray())
            entries.append({entry.toArray().at(0).toInt(), entry.toArray().at(1).toInt()});
    }
    return entries;
}

quint32 le32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

} // namespace

class tst_OrvAssetIndex : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString media() const { return m_dir.path() + QStringLiteral("/movie.ts"); }
    void makeMedia()
    {
        QFile file(media());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(188 * 10, 'G'));
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        makeMedia();
    }

    void fileNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("cycle");
        QTest::addColumn<QString>("expected");
        const QString stem = QStringLiteral("/mnt/rec/indexes/idx_for_movie/movie.ts");
        QTest::newRow("normal") << 0 << 7 << QStringLiteral("/mnt/rec/movie.ts");
        QTest::newRow("forward") << 1 << 0 << stem + QStringLiteral(".5.rf.ts");
        QTest::newRow("rewind") << 2 << 0 << stem + QStringLiteral(".5.rb.ts");
        QTest::newRow("other cyclic") << 3 << 2 << stem + QStringLiteral(".5.ts");
        QTest::newRow("other unbounded") << 3 << 0 << stem + QStringLiteral(".ts");
    }
    void fileNames()
    {
        QFETCH(int, type);
        QFETCH(int, cycle);
        QFETCH(QString, expected);
        QCOMPARE(OrvAssetIndex::getFileName(QStringLiteral("/mnt/rec/movie.ts"), OrvAssetIndex::AssetIndexType(type), cycle, 5),
                 expected);
    }

    void emptyFileAndFreshHeader()
    {
        OrvAssetIndex reader;
        QVERIFY(!reader.open(media(), QIODevice::ReadOnly));
        QCOMPARE(reader.indexFileName(), m_dir.path() + QStringLiteral("/indexes/idx_for_movie/movie.ts.idx"));
        OrvAssetIndex writer;
        QVERIFY(writer.open(media(), QIODevice::ReadWrite));
        QFile file(writer.indexFileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray::fromHex("0300000000000000000000000000000000000000"));
        // The CRC of the bare header cannot be told from "no CRC".
        QVERIFY(!writer.writeCRC());
    }

    void roundTripAgainstReference_data()
    {
        QTest::addColumn<int>("cycle");
        QTest::addColumn<QList<int>>("normal");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("unbounded") << 0 << QList<int>{0, 10, 25, 40} << QList<int>{0, 10, 25, 40};
        QTest::newRow("cyclic keeps the newest") << 4 << QList<int>{10, 20, 30, 40, 50, 60} << QList<int>{30, 40, 50, 60};
        QTest::newRow("cyclic not yet full") << 8 << QList<int>{5, 6, 700000} << QList<int>{5, 6, 700000};
        QTest::newRow("registered 0 is an offset") << 0 << QList<int>{0, 0, 3} << QList<int>{0, 0, 3};
    }
    void roundTripAgainstReference()
    {
        QFETCH(int, cycle);
        QFETCH(QList<int>, normal);
        QFETCH(QList<int>, expected);
        {
            OrvAssetIndex writer;
            QVERIFY(writer.open(media(), QIODevice::WriteOnly));
            QVERIFY(writer.createDefaultIndexList(cycle, false));
            for (int i = 0; i < normal.size(); ++i) {
                writer.addFrameNum(normal.at(i), 0, 0, false);
                if (i % 2 == 1)
                    QVERIFY(writer.flushIndex(OrvAssetIndex::NormalIndex));
            }
            QVERIFY(writer.flushIndex(OrvAssetIndex::NormalIndex));
            QVERIFY(writer.writeCRC());
        }
        OrvAssetIndex reader;
        QVERIFY(reader.open(media(), QIODevice::ReadOnly));
        QCOMPARE(reader.getDuration(), double(expected.size()));
        for (int k = 0; k < expected.size(); ++k) {
            QStringList names;
            QCOMPARE(reader.getByteOffset(unsigned(k), 1.0f, &names), qint64(expected.at(k)) * 188);
            QCOMPARE(names, QStringList{media()});
        }
        QCOMPARE(reader.getByteOffset(999, 1.0f, nullptr), qint64(expected.last()) * 188);

        const QJsonObject reference = readWithReference(reader.indexFileName());
        QCOMPARE(reference.value(QStringLiteral("crc")).toDouble(), reference.value(QStringLiteral("computedCrc")).toDouble());
        QList<QPair<int, int>> entries;
        for (int value : expected)
            entries.append({0, value});
        QCOMPARE(referenceEntries(reference, 0), entries);
        QCOMPARE(reference.value(QStringLiteral("indexes")).toArray().at(0).toObject().value(QStringLiteral("mediaSize")).toInt(),
                 188 * 10);
    }

    void cyclicStartSlot()
    {
        OrvAssetIndex writer;
        QVERIFY(writer.open(media(), QIODevice::WriteOnly));
        writer.createDefaultIndexList(4, false);
        for (int v : {1, 2, 3, 4, 5, 6})
            writer.addFrameNum(v, 0, 0, false);
        QVERIFY(writer.flushIndex(OrvAssetIndex::NormalIndex));
        QFile file(writer.indexFileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const quint32 header = le32(bytes, 4);
        QCOMPARE(le32(bytes, int(header) + 30), 2u); // start slot
        QCOMPARE(le32(bytes, int(header) + 26), 3u); // oldest packet offset
        QCOMPARE(bytes.size(), int(header) + 34 + 3 * 4);
    }

    void trickIndexes()
    {
        {
            OrvAssetIndex writer;
            QVERIFY(writer.open(media(), QIODevice::WriteOnly));
            writer.createDefaultIndexList(16, true);
            writer.addFrameNum(0, 0, 500, true);
            writer.registerFileNum(OrvAssetIndex::ForwardIndex, 1);
            writer.addFrameNum(8, 0x12345, 490, true);
            writer.registerFileNum(OrvAssetIndex::ForwardIndex, 2);
            writer.registerFileNum(OrvAssetIndex::ForwardIndex, 3);
            writer.addFrameNum(16, 7, 0, true);
            QVERIFY(writer.flushIndex(OrvAssetIndex::NormalIndex));
            QVERIFY(writer.flushIndex(OrvAssetIndex::ForwardIndex));
            QVERIFY(writer.flushIndex(OrvAssetIndex::BackwardIndex));
            QVERIFY(writer.writeCRC());

            QFile file(writer.indexFileName());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            const int data = int(le32(bytes, 8)) + 34;
            // After a switch: flags 0xC0 plus bits 16 to 19, then the low 16 bits.
            QCOMPARE(bytes.mid(data + 3, 3), QByteArray::fromHex("c14523"));
        }
        const QString stem = m_dir.path() + QStringLiteral("/indexes/idx_for_movie/movie.ts");
        for (int n : {1, 2})
            QFile(stem + QStringLiteral(".%1.rf.ts").arg(n)).open(QIODevice::WriteOnly);
        for (int n : {0, 1})
            QFile(stem + QStringLiteral(".%1.rb.ts").arg(n)).open(QIODevice::WriteOnly);

        OrvAssetIndex reader;
        QVERIFY(reader.open(media(), QIODevice::ReadOnly));
        QStringList names;
        QCOMPARE(reader.getByteOffset(1, 8.0f, &names), qint64(0x12345) * 188);
        QCOMPARE(names, QStringList({stem + QStringLiteral(".1.rf.ts"), stem + QStringLiteral(".2.rf.ts")}));
        // Two switches in a row: a reader advances the file number once.
        names.clear();
        QCOMPARE(reader.getByteOffset(2, 8.0f, &names), qint64(7) * 188);
        QCOMPARE(names.first(), stem + QStringLiteral(".2.rf.ts"));
        // The rewind index subtracts its deltas.
        names.clear();
        QCOMPARE(reader.getByteOffset(1, -8.0f, &names), qint64(490) * 188);
        QCOMPARE(names, QStringList({stem + QStringLiteral(".0.rb.ts")}));
        QCOMPARE(reader.getByteOffset(2, -2.0f, nullptr), qint64(0));

        const QJsonObject reference = readWithReference(reader.indexFileName());
        QCOMPARE(referenceEntries(reference, 2), (QList<QPair<int, int>>{{0, 500}, {0, 490}, {0, 0}}));
        QCOMPARE(referenceEntries(reference, 1), (QList<QPair<int, int>>{{0, 0}, {1, 0x12345}, {2, 7}}));
    }

    void cyclicTrickIndexRemovesOverwrittenPart()
    {
        const QString part1 = OrvAssetIndex::getFileName(media(), OrvAssetIndex::ForwardIndex, 1, 1);
        QDir().mkpath(QFileInfo(part1).absolutePath());
        QVERIFY(QFile(part1).open(QIODevice::WriteOnly));
        OrvAssetIndex writer;
        QVERIFY(writer.open(media(), QIODevice::WriteOnly));
        writer.createDefaultIndexList(2, true);
        writer.registerFileNum(OrvAssetIndex::ForwardIndex, 1);
        writer.addFrameNum(0, 1, 0, true);
        writer.registerFileNum(OrvAssetIndex::ForwardIndex, 2);
        writer.addFrameNum(0, 2, 0, true);
        writer.addFrameNum(0, 3, 0, true);
        QVERIFY(writer.flushIndex(OrvAssetIndex::ForwardIndex));
        QVERIFY(!QFile::exists(part1));
        QVERIFY(QFile::exists(media()));
    }

    void reopenForWritingDiscards()
    {
        {
            OrvAssetIndex writer;
            QVERIFY(writer.open(media(), QIODevice::WriteOnly));
            writer.createDefaultIndexList(0, false);
            writer.addFrameNum(4, 0, 0, false);
            QVERIFY(writer.flushIndex(OrvAssetIndex::NormalIndex));
        }
        OrvAssetIndex again;
        QVERIFY(again.open(media(), QIODevice::ReadWrite));
        QCOMPARE(again.getDuration(), 0.0);
        QCOMPARE(QFileInfo(again.indexFileName()).size(), qint64(20));
    }

    void deltaTooWideFailsTheFlush()
    {
        OrvAssetIndex writer;
        QVERIFY(writer.open(media(), QIODevice::WriteOnly));
        writer.createDefaultIndexList(0, false);
        writer.addFrameNum(5, 0, 0, false);
        writer.addFrameNum(5 + (1 << 20), 0, 0, false);
        QVERIFY(!writer.flushIndex(OrvAssetIndex::NormalIndex));
        writer.addFrameNum(5 + (1 << 20) - 1, 0, 0, false);
        QVERIFY(writer.flushIndex(OrvAssetIndex::NormalIndex));
        OrvAssetIndex reader;
        QVERIFY(reader.open(media(), QIODevice::ReadOnly));
        QCOMPARE(reader.getByteOffset(1, 0.0f, nullptr), qint64(5 + (1 << 20) - 1) * 188);
    }

    void unboundedIndexDoesNotOverwriteTheNext()
    {
        OrvAssetIndex writer;
        QVERIFY(writer.open(media(), QIODevice::WriteOnly));
        writer.createDefaultIndexList(0, true);
        writer.addFrameNum(1, 1, 1, true);
        QVERIFY(writer.flushIndex(OrvAssetIndex::NormalIndex));
        QVERIFY(writer.flushIndex(OrvAssetIndex::ForwardIndex));
        writer.addFrameNum(2, 2, 2, true);
        QVERIFY(!writer.flushIndex(OrvAssetIndex::NormalIndex));
        OrvAssetIndex reader;
        QVERIFY(reader.open(media(), QIODevice::ReadOnly));
        QCOMPARE(reader.getByteOffset(0, 8.0f, nullptr), qint64(188));
    }

    void damagedFilesFailToOpen_data()
    {
        QTest::addColumn<int>("at"); // -1: offset of the normal header plus "field"
        QTest::addColumn<int>("field");
        QTest::addColumn<quint32>("value");
        QTest::newRow("slot count") << 0 << 0 << 0xFFFFFFFFu;
        QTest::newRow("slot past the end") << 4 << 0 << 0x7FFFFFF0u;
        QTest::newRow("data offset past the end") << -1 << 2 << 0xFFFFFF00u;
        QTest::newRow("cycle length") << -1 << 6 << 0x40000000u;
        QTest::newRow("record count above the cycle") << -1 << 10 << 9u;
        QTest::newRow("start slot") << -1 << 30 << 4u;
        QTest::newRow("oldest offset where a delta overflows it") << -1 << 26 << 0x7FFFFFFFu;
        QTest::newRow("truncated") << -2 << 0 << 0u;
    }
    void damagedFilesFailToOpen()
    {
        QFETCH(int, at);
        QFETCH(int, field);
        QFETCH(quint32, value);
        QString name;
        {
            OrvAssetIndex writer;
            QVERIFY(writer.open(media(), QIODevice::WriteOnly));
            writer.createDefaultIndexList(4, false);
            for (int v : {1, 2, 3})
                writer.addFrameNum(v, 0, 0, false);
            QVERIFY(writer.flushIndex(OrvAssetIndex::NormalIndex));
            name = writer.indexFileName();
        }
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        if (at == -2) {
            bytes.chop(4);
        } else {
            const int offset = at >= 0 ? at : int(le32(bytes, 4)) + field;
            qToLittleEndian(value, bytes.data() + offset);
        }
        file.resize(0);
        file.write(bytes);
        file.close();
        OrvAssetIndex reader;
        QVERIFY(!reader.open(media(), QIODevice::ReadOnly));
        reader.getByteOffset(3, 8.0f, nullptr);
        reader.getDuration();
    }

    // Running values that a record would carry out of the int range.
    void outOfRangeRecordsFailToOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("offset past INT_MAX") << QStringLiteral("offset-past-int-max");
        QTest::newRow("offset below INT_MIN") << QStringLiteral("offset-below-int-min");
        QTest::newRow("file number past INT_MAX") << QStringLiteral("file-number-past-int-max");
    }
    void outOfRangeRecordsFailToOpen()
    {
        QFETCH(QString, name);
        QFile source(QStringLiteral(ORV_TEST_FIXTURES "/../fuzz/assetindex_open/corpus/") + name);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QString folder = m_dir.path() + QStringLiteral("/indexes/idx_for_movie");
        QVERIFY(QDir().mkpath(folder));
        QFile index(folder + QStringLiteral("/movie.ts.idx"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write(source.readAll());
        index.close();
        OrvAssetIndex reader;
        QVERIFY(!reader.open(media(), QIODevice::ReadOnly));
    }

    void crcMatchesReference()
    {
#ifndef ORV_HAVE_AVUTIL
        QSKIP("libavutil-dev is not installed");
#else
        const AVCRC *table = av_crc_get_table(AV_CRC_32_IEEE);
        QByteArray bytes(4096 + 3, Qt::Uninitialized);
        quint32 x = 1;
        for (char &b : bytes) {
            x = x * 1103515245u + 12345u;
            b = char(x >> 16);
        }
        const uint8_t *data = reinterpret_cast<const uint8_t *>(bytes.constData());
        for (int offset : {0, 1, 3}) {
            for (int length = 0; length <= 4096; ++length) {
                const uint32_t ours = CalculateCRC(data + offset, length);
                const uint32_t reference = av_bswap32(av_crc(table, 0xFFFFFFFFu, data + offset, size_t(length)));
                if (ours != reference)
                    QFAIL(qPrintable(QStringLiteral("offset %1 length %2").arg(offset).arg(length)));
            }
        }
        QCOMPARE(CalculateCRC(reinterpret_cast<const uint8_t *>("123456789"), 9), 0x0376E6E7u);
#endif
    }
};

QTEST_GUILESS_MAIN(tst_OrvAssetIndex)
#include "tst_orvassetindex.moc"
