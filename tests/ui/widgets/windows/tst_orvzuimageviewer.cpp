#include "toolkit/orvimagestorage.h"
#include "widgets/windows/orvzuimageviewer.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QKeyEvent>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QTest>

namespace {

// Writes a grey PNG of any size filled with black without ever holding its
// pixels: the compressed data is written by hand as runs of zeros.
class ImageViewerPngWriter
{
public:
    static bool write(const QString &path, quint32 width, quint32 height)
    {
        QByteArray header;
        appendBig(&header, width);
        appendBig(&header, height);
        header.append(char(8)).append(char(0)).append(char(0)).append(char(0)).append(char(0));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("\x89PNG\r\n\x1a\n", 8);
        writeChunk(&file, "IHDR", header);
        writeChunk(&file, "IDAT", zeroStream(quint64(height) * (quint64(width) + 1)));
        writeChunk(&file, "IEND", QByteArray());
        return file.error() == QFile::NoError;
    }

private:
    static void appendBig(QByteArray *out, quint32 value)
    {
        char bytes[4];
        qToBigEndian(value, bytes);
        out->append(bytes, 4);
    }

    static quint32 crc32(const QByteArray &data)
    {
        quint32 crc = 0xffffffffu;
        for (const char c : data) {
            crc ^= quint8(c);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return crc ^ 0xffffffffu;
    }

    static void writeChunk(QFile *file, const char *type, const QByteArray &data)
    {
        QByteArray chunk;
        appendBig(&chunk, quint32(data.size()));
        QByteArray typed(type, 4);
        typed.append(data);
        chunk.append(typed);
        appendBig(&chunk, crc32(typed));
        file->write(chunk);
    }

    struct Bits
    {
        QByteArray out;
        quint32 buffer = 0;
        int count = 0;
        void put(quint32 value, int bits)
        {
            for (int i = 0; i < bits; ++i) {
                buffer |= ((value >> i) & 1u) << count;
                if (++count == 8) {
                    out.append(char(buffer));
                    buffer = 0;
                    count = 0;
                }
            }
        }
        // Huffman codes go most significant bit first.
        void code(quint32 value, int bits)
        {
            for (int i = bits - 1; i >= 0; --i)
                put((value >> i) & 1u, 1);
        }
    };

    // A zlib stream of that many zero bytes: one fixed-code block of a
    // literal zero, then copies of 258 bytes at distance 1.
    static QByteArray zeroStream(quint64 length)
    {
        Bits bits;
        bits.out.append(char(0x78)).append(char(0x01));
        bits.put(1, 1);
        bits.put(1, 2);
        bits.code(0x30, 8);
        quint64 left = length - 1;
        for (; left >= 258; left -= 258) {
            bits.code(0xc5, 8);
            bits.code(0, 5);
        }
        for (; left > 0; --left)
            bits.code(0x30, 8);
        bits.code(0, 7);
        if (bits.count)
            bits.out.append(char(bits.buffer));
        const quint32 adler = (quint32(length % 65521u) << 16) | 1u;
        appendBig(&bits.out, adler);
        return bits.out;
    }
};

class ImageViewerKeyCatcher : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

void pressImageViewerKey(QWidget *widget, int key)
{
    QWindow *window = widget->window()->windowHandle();
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyPress, key,
                                                                                        Qt::NoModifier);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyRelease, key,
                                                                                        Qt::NoModifier);
}

QString imageViewerPicture(const QTemporaryDir &dir, const QString &name, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString path = dir.filePath(name);
    return image.save(path) ? QStringLiteral("file://") + path : QString();
}

} // namespace

class tst_OrvZuImageViewer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hugePictureIsNeverDecoded()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("DSC_huge.png"));
        QVERIFY(ImageViewerPngWriter::write(path, 20000, 20000));
        // A real picture of that size, as far as a reader can tell.
        QCOMPARE(QImageReader(path).size(), QSize(20000, 20000));

        QSignalSpy refused(OrvImageStorage::instance(), &OrvImageStorage::readerError);
        OrvZuImageViewer viewer;
        viewer.resize(800, 450);
        viewer.setImageName(QStringLiteral("DSC_huge.png"));
        viewer.setImageUrl(QStringLiteral("file://") + path);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QTRY_VERIFY(viewer.hasFailed());
        QVERIFY(!refused.isEmpty());
        QCOMPARE(refused.last().first().toString(), path);
        QVERIFY(viewer.imageSize().isEmpty());
        QVERIFY(viewer.isImageLessThanScreen());
        viewer.zoomIn();
        QVERIFY(viewer.isImageLessThanScreen());
        QVERIFY(viewer.sourceRect().isNull());
    }

    void zoomCycle()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString url = imageViewerPicture(dir, QStringLiteral("large.png"), QSize(1600, 900));
        QVERIFY(!url.isEmpty());
        OrvZuImageViewer viewer;
        viewer.resize(800, 450);
        QSignalSpy loaded(&viewer, &OrvZuImageViewer::imageLoaded);
        viewer.setImageUrl(url);
        QTRY_COMPARE(loaded.count(), 1);
        // The storage's byte bound holds for pictures it does decode.
        const QSize decoded = viewer.imageSize();
        QVERIFY(!decoded.isEmpty());
        QVERIFY(qint64(decoded.width()) * decoded.height() * 4
                <= OrvImageStorage::instance()->configuration().maxImageSize);
        QCOMPARE(viewer.sourceRect(), QRectF(QPointF(0, 0), QSizeF(decoded)));

        QSignalSpy moved(&viewer, &OrvZuImageViewer::sourceRectChanged);
        const struct { qreal factor; bool less; } steps[] = {{2, false}, {4, false}, {1, true}, {2, false}};
        for (const auto &step : steps) {
            viewer.zoomIn();
            QCOMPARE(viewer.currentZoomFactor(), step.factor);
            QCOMPARE(viewer.isImageLessThanScreen(), step.less);
            const QRectF source = moved.last().first().toRectF();
            QCOMPARE(source, viewer.sourceRect());
            // The visible part shrinks with the zoom and stays centred.
            QVERIFY(qAbs(source.width() - decoded.width() / step.factor) < 1.0);
            QVERIFY(qAbs(source.center().x() - decoded.width() / 2.0) < 1.0);
        }
        QCOMPARE(moved.count(), 4);
        // A new picture starts at the first step.
        viewer.setImageUrl(url);
        QCOMPARE(viewer.zoomStep(), 0);
    }

    void arrowsOnlyWhileLarger_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("zoomSteps");
        QTest::addColumn<bool>("consumed");

        QTest::newRow("large, whole") << QSize(1600, 900) << 0 << false;
        QTest::newRow("large, zoomed") << QSize(1600, 900) << 1 << true;
        QTest::newRow("small, zoomed but fits") << QSize(300, 150) << 1 << false;
        QTest::newRow("small, zoomed past the screen") << QSize(300, 150) << 2 << true;
    }

    void arrowsOnlyWhileLarger()
    {
        QFETCH(QSize, picture);
        QFETCH(int, zoomSteps);
        QFETCH(bool, consumed);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString url = imageViewerPicture(dir, QStringLiteral("arrows.png"), picture);
        ImageViewerKeyCatcher top;
        top.resize(800, 450);
        auto *viewer = new OrvZuImageViewer(&top);
        viewer->setGeometry(top.rect());
        QSignalSpy loaded(viewer, &OrvZuImageViewer::imageLoaded);
        viewer->setImageUrl(url);
        QTRY_COMPARE(loaded.count(), 1);
        for (int i = 0; i < zoomSteps; ++i)
            viewer->zoomIn();
        QCOMPARE(viewer->isImageLessThanScreen(), !consumed);
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        viewer->setFocus();
        QTRY_VERIFY(viewer->hasFocus());
        const QRectF before = viewer->sourceRect();
        pressImageViewerKey(viewer, Qt::Key_Right);
        pressImageViewerKey(viewer, Qt::Key_Down);
        QCOMPARE(top.keys.isEmpty(), consumed);
        if (consumed) {
            QVERIFY(viewer->sourceRect().x() > before.x());
            QVERIFY(viewer->sourceRect().y() > before.y());
            // Never past the picture's edge.
            for (int i = 0; i < 40; ++i)
                pressImageViewerKey(viewer, Qt::Key_Right);
            QVERIFY(viewer->sourceRect().right() <= viewer->imageSize().width() + 0.01);
        } else {
            QCOMPARE(top.keys, (QList<int>{Qt::Key_Right, Qt::Key_Down}));
            QCOMPARE(viewer->sourceRect(), before);
        }
    }
};

QTEST_MAIN(tst_OrvZuImageViewer)
#include "tst_orvzuimageviewer.moc"
