#include "services/media/orvzufileinfowidget.h"

#include "infrastructure/helpers/orvunithelpers.h"

#include <QtCore/QDate>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

namespace {

using InfoPairs = QList<QPair<QString, QString>>;

QStandardItem *infoItem(int type, const QVariant &size, const QVariant &imageSize, const QVariant &date, const QString &path,
                        bool ugc = false)
{
    auto *item = new QStandardItem(QStringLiteral("entry"));
    item->setData(QStringLiteral(":/style/pix/files/Folder_big.png"), 32);
    item->setData(path, 34);
    if (type >= 0)
        item->setData(type, 36);
    item->setData(size, 37);
    item->setData(imageSize, 38);
    item->setData(date, 39);
    item->setData(ugc, 132);
    return item;
}

} // namespace

Q_DECLARE_METATYPE(InfoPairs)

// The information panel: what an entry's roles show, and when it reads them again.
class tst_OrvZuFileInfoWidget : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private Q_SLOTS:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void pairs_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("size");
        QTest::addColumn<QVariant>("imageSize");
        QTest::addColumn<QVariant>("date");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<InfoPairs>("expected");

        const QDateTime stamp(QDate(2024, 3, 5), QTime(10, 0));
        const QString kb = convertIntSizeToText(2048, true);
        const QString icon = QStringLiteral(":/style/pix/files/Folder_big.png");
        QTest::newRow("disk folder") << 4 << QVariant() << QVariant() << QVariant(stamp) << "/media/usb/f" << icon
                                     << InfoPairs{{"FILE_CREATIONDATE", "5 March 2024"}};
        QTest::newRow("picture") << 3 << QVariant(qint64(2048)) << QVariant(QSize(640, 480)) << QVariant(stamp)
                                 << "/media/usb/p.png"
                                 << "/media/usb/p.png"
                                 << InfoPairs{{"IMAGE_SIZE", "640 x 480"}, {"FILE_CREATIONDATE", "5 March 2024"}, {"FILE_SIZE", kb}};
        QTest::newRow("negative picture size")
            << 3 << QVariant(qint64(2048)) << QVariant(QSize(-1, -1)) << QVariant() << "/media/usb/p.png"
            << "/media/usb/p.png" << InfoPairs{{"FILE_SIZE", kb}};
        QTest::newRow("negative file size") << 1 << QVariant(qint64(-5)) << QVariant() << QVariant(stamp) << "/m/v.mkv"
                                            << icon << InfoPairs{{"FILE_CREATIONDATE", "5 March 2024"}};
        QTest::newRow("zero bytes") << 1 << QVariant(qint64(0)) << QVariant() << QVariant(stamp) << "/m/v.mkv" << icon
                                    << InfoPairs{{"FILE_CREATIONDATE", "5 March 2024"}};
        QTest::newRow("server folder") << -1 << QVariant() << QVariant() << QVariant() << QString() << icon << InfoPairs{};
        QTest::newRow("server item without type reads no size")
            << 0 << QVariant(qint64(2048)) << QVariant() << QVariant() << QString() << icon << InfoPairs{};
        QTest::newRow("internet picture")
            << 3 << QVariant(qint64(2048)) << QVariant(QSize(10, 20)) << QVariant(QDate(2001, 12, 31))
            << "http://127.0.0.1:1/a.jpg"
            << "http://127.0.0.1:1/a.jpg"
            << InfoPairs{{"IMAGE_SIZE", "10 x 20"}, {"FILE_CREATIONDATE", "31 December 2001"}, {"FILE_SIZE", kb}};
    }

    void pairs()
    {
        QFETCH(int, type);
        QFETCH(QVariant, size);
        QFETCH(QVariant, imageSize);
        QFETCH(QVariant, date);
        QFETCH(QString, path);
        QFETCH(QString, picture);
        QFETCH(InfoPairs, expected);
        QStandardItemModel model;
        model.appendRow(infoItem(type, size, imageSize, date, path));
        OrvZuFileInfoWidget widget;
        widget.setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
        widget.resize(400, 600);
        widget.setModel(&model);
        widget.setFileIndex(model.index(0, 0));
        QCOMPARE(widget.shownPairs(), expected);
        QCOMPARE(widget.fileImageUrl(), picture);

        // An invalid index empties the panel.
        widget.setFileIndex(QModelIndex());
        QCOMPARE(widget.shownPairs(), InfoPairs{});
        QCOMPARE(widget.fileFormat(), Orv::FileFormat(FileInfo::NoType));
        QVERIFY(widget.imageRect().isEmpty());
    }

    // Every caption and value gets its line below the frame, whatever the
    // font's rounded line spacing.
    void layoutBelowTheFrame_data()
    {
        QTest::addColumn<int>("pointSize");
        for (int size : {12, 16, 18, 20, 22})
            QTest::addRow("%d pt", size) << size;
    }
    void layoutBelowTheFrame()
    {
        QFETCH(int, pointSize);
        QStandardItemModel model;
        model.appendRow(infoItem(3, qint64(10), QSize(1, 1), QDate(2020, 1, 1), QStringLiteral("/x.png"), true));
        OrvZuFileInfoWidget widget;
        widget.setFont(QFont(QStringLiteral("DejaVu Sans"), pointSize));
        widget.setImageFrameSize(QSize(200, 100));
        widget.setContentsSpacing(10);
        widget.resize(300, 500);
        widget.setFileIndex(model.index(0, 0));
        QCOMPARE(widget.imageFrameRect(), QRect(0, 0, 200, 100));
        QVERIFY(widget.isUsingInUgc());
        QCOMPARE(widget.shownPairs().size(), 3);
        const QList<QRect> texts = widget.shownTextRects();
        QCOMPARE(texts.size(), 6);
        int top = widget.imageFrameRect().bottom();
        for (const QRect &text : texts) {
            QVERIFY2(!text.isEmpty(), qPrintable(QStringLiteral("a text without a line at %1").arg(text.top())));
            QVERIFY(text.top() > top);
            QVERIFY(widget.rect().contains(text));
            top = text.bottom();
        }
    }

    void localPictureIsDrawnInTheFrame()
    {
        const QString path = dir.filePath(QStringLiteral("wide.png"));
        QImage image(400, 100, QImage::Format_RGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(path));
        QStandardItemModel model;
        model.appendRow(infoItem(3, qint64(10), QSize(400, 100), QVariant(), path));
        OrvZuFileInfoWidget widget;
        widget.setImageFrameSize(QSize(200, 200));
        widget.resize(300, 500);
        widget.show();
        widget.setFileIndex(model.index(0, 0));
        // Loaded in the background, then scaled into the frame and centred.
        QTRY_VERIFY(!widget.imageRect().isEmpty());
        const QRect drawn = widget.imageRect();
        QVERIFY(widget.imageFrameRect().contains(drawn));
        QCOMPARE(drawn.width(), 200);
        QCOMPARE(drawn.center().y(), widget.imageFrameRect().center().y());
    }

    void rereadsOnlyForItsRow()
    {
        QStandardItemModel model;
        model.appendRow(infoItem(1, qint64(2048), QVariant(), QVariant(), QStringLiteral("/a.mkv")));
        model.appendRow(infoItem(1, qint64(4096), QVariant(), QVariant(), QStringLiteral("/b.mkv")));
        model.appendRow(infoItem(1, qint64(8192), QVariant(), QVariant(), QStringLiteral("/c.mkv")));
        OrvZuFileInfoWidget widget;
        widget.setModel(&model);
        widget.setFileIndex(model.index(1, 0));
        QVERIFY(!widget.isUsingInUgc());

        // The shown row changes behind the model's back; only a change
        // reported for a range holding it makes the panel read it again.
        model.blockSignals(true);
        model.setData(model.index(1, 0), true, 132);
        model.blockSignals(false);
        Q_EMIT model.dataChanged(model.index(0, 0), model.index(0, 0));
        Q_EMIT model.dataChanged(model.index(2, 0), model.index(2, 0));
        QVERIFY(!widget.isUsingInUgc());
        Q_EMIT model.dataChanged(model.index(0, 0), model.index(2, 0));
        QVERIFY(widget.isUsingInUgc());
        model.setData(model.index(1, 0), false, 132);
        QVERIFY(!widget.isUsingInUgc());
    }
};

QTEST_MAIN(tst_OrvZuFileInfoWidget)
#include "tst_orvzufileinfowidget.moc"
