// The rating viewer: which picture each item shows, circles where pictures
// are missing, heights and widths.

#include "paintrecorder.h"
#include "toolkit/orvratingviewer.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QTest>

namespace {
QPixmap picture(int width, int height, const QColor &color)
{
    QPixmap pixmap(width, height);
    pixmap.fill(color);
    return pixmap;
}
} // namespace

class tst_OrvRatingViewer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pictures_data();
    void pictures();
    void circles_data();
    void circles();
    void heightAndWidth();
};

void tst_OrvRatingViewer::pictures_data()
{
    QTest::addColumn<float>("rating");
    QTest::addColumn<bool>("withFractional");
    QTest::addColumn<QString>("expected"); // h highlighted, f fractional, i inactive, c circle
    QTest::newRow("3 of 5") << 3.0f << true << QStringLiteral("hhhii");
    QTest::newRow("2.5 of 5") << 2.5f << true << QStringLiteral("hhfii");
    QTest::newRow("2.5 without fractional") << 2.5f << false << QStringLiteral("hhcii");
    QTest::newRow("0 of 5") << 0.0f << true << QStringLiteral("iiiii");
    QTest::newRow("-1") << -1.0f << true << QString();
}

void tst_OrvRatingViewer::pictures()
{
    QFETCH(float, rating);
    QFETCH(bool, withFractional);
    QFETCH(QString, expected);

    const QPixmap highlighted = picture(24, 20, Qt::red);
    const QPixmap inactive = picture(24, 20, Qt::gray);
    const QPixmap fractional = picture(24, 20, Qt::yellow);
    OrvRatingViewer viewer;
    viewer.setMaxRating(5);
    viewer.setRating(rating);
    viewer.setHighlightedItemIcon(highlighted);
    viewer.setInactiveItemIcon(inactive);
    if (withFractional)
        viewer.setFractionalItemIcon(fractional);
    viewer.setDefaultItemSize(QSize(16, 16));
    viewer.setSpacing(4);
    viewer.move(10, 5);
    QCOMPARE(viewer.isRatingValid(), rating >= 0);

    PaintRecorder recorder;
    {
        QPainter painter(&recorder);
        viewer.paint(&painter);
    }
    QString shown;
    int x = 10;
    for (const PaintCommand &command : recorder.commands()) {
        if (command.kind == PaintCommand::Picture) {
            shown += command.pictureKey == highlighted.cacheKey()  ? QLatin1Char('h')
                     : command.pictureKey == fractional.cacheKey() ? QLatin1Char('f')
                                                                   : QLatin1Char('i');
            QCOMPARE(command.rect, QRectF(x, 5, 24, 20));
            x += 24 + 4;
        } else if (!command.brush.isValid()) { // a circle's outline
            shown += QLatin1Char('c');
            QCOMPARE(command.rect.toAlignedRect(), QRect(x, 5, 16, 16));
            x += 16 + 4;
        }
    }
    QCOMPARE(shown, expected);
}

void tst_OrvRatingViewer::circles_data()
{
    QTest::addColumn<float>("rating");
    QTest::addColumn<QList<int>>("fillWidths"); // per filled item
    QTest::newRow("1.5 of 3") << 1.5f << QList<int>{16, 8};
    QTest::newRow("2 of 3") << 2.0f << QList<int>{16, 16};
    QTest::newRow("0.1 of 3") << 0.1f << QList<int>{8};
}

void tst_OrvRatingViewer::circles()
{
    QFETCH(float, rating);
    QFETCH(QList<int>, fillWidths);

    OrvRatingViewer viewer;
    QCOMPARE(viewer.defaultItemOutlineWidth(), 1);
    viewer.setMaxRating(3);
    viewer.setRating(rating);
    viewer.setDefaultItemSize(QSize(16, 16));
    PaintRecorder recorder;
    {
        QPainter painter(&recorder);
        viewer.paint(&painter);
    }
    QList<int> fills;
    int outlines = 0;
    const QColor highlight = QApplication::palette().color(QPalette::Current, QPalette::Highlight);
    for (const PaintCommand &command : recorder.commands(PaintCommand::Shape)) {
        if (command.brush == highlight)
            fills << qRound(command.rect.width());
        else
            ++outlines;
    }
    QCOMPARE(outlines, 3);
    QCOMPARE(fills, fillWidths);
    QCOMPARE(viewer.width(), 0); // no picture: circles take no width here
}

void tst_OrvRatingViewer::heightAndWidth()
{
    OrvRatingViewer viewer;
    viewer.setMaxRating(5);
    viewer.setRating(5);
    viewer.setSpacing(4);
    viewer.move(0, 100);
    viewer.setInactiveItemIcon(picture(24, 30, Qt::gray));
    viewer.setHighlightedItemIcon(picture(24, 20, Qt::red));
    QCOMPARE(viewer.height(), 30);
    viewer.setFractionalItemIcon(picture(10, 10, Qt::yellow));
    QCOMPARE(viewer.height(), 30);
    QCOMPARE(viewer.width(), 136);
    QCOMPARE(viewer.bottom(), 130);
    QCOMPARE(viewer.boundingRect(), QRect(0, 100, 136, 30));

    PaintRecorder recorder;
    {
        QPainter painter(&recorder);
        viewer.paint(&painter);
    }
    const QList<PaintCommand> pictures = recorder.commands(PaintCommand::Picture);
    QCOMPARE(pictures.size(), 5);
    QCOMPARE(pictures.at(0).rect.top(), 105.0);
}

QTEST_MAIN(tst_OrvRatingViewer)
#include "tst_orvratingviewer.moc"
