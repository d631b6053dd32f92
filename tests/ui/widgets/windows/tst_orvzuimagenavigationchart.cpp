#include "widgets/windows/orvzuimagenavigationchart.h"

#include <QTest>

class tst_OrvZuImageNavigationChart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void frameFollowsTheSourceRect_data()
    {
        QTest::addColumn<QSize>("chart");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRectF>("source");
        QTest::addColumn<QRect>("pictureRect");
        QTest::addColumn<QRectF>("frame");

        QTest::newRow("whole picture") << QSize(160, 90) << QSize(1600, 900) << QRectF(0, 0, 1600, 900)
                                       << QRect(0, 0, 160, 90) << QRectF(0, 0, 160, 90);
        QTest::newRow("zoomed centre") << QSize(160, 90) << QSize(1600, 900) << QRectF(400, 225, 800, 450)
                                       << QRect(0, 0, 160, 90) << QRectF(40, 22.5, 80, 45);
        QTest::newRow("tall picture centred") << QSize(160, 90) << QSize(900, 1800) << QRectF(0, 0, 450, 900)
                                              << QRect(57, 0, 45, 90) << QRectF(57, 0, 22.5, 45);
        QTest::newRow("clipped to the picture") << QSize(160, 90) << QSize(1600, 900) << QRectF(1200, 600, 800, 450)
                                                << QRect(0, 0, 160, 90) << QRectF(120, 60, 40, 30);
        QTest::newRow("no picture yet") << QSize(160, 90) << QSize() << QRectF(0, 0, 10, 10) << QRect(0, 0, 160, 90)
                                        << QRectF();
    }

    void frameFollowsTheSourceRect()
    {
        QFETCH(QSize, chart);
        QFETCH(QSize, picture);
        QFETCH(QRectF, source);
        QFETCH(QRect, pictureRect);
        QFETCH(QRectF, frame);

        OrvZuImageNavigationChart navigation;
        navigation.resize(chart);
        navigation.setImageUrl(QStringLiteral("http://127.0.0.1:9/media/photo.jpg"));
        navigation.setImageSize(picture);
        navigation.setImageSourceRect(source);
        QCOMPARE(navigation.imageSize(), picture);
        QCOMPARE(navigation.imageSourceRect(), source);
        QCOMPARE(navigation.pictureRect(), pictureRect);
        QCOMPARE(navigation.frameRect(), frame);
    }
};

QTEST_MAIN(tst_OrvZuImageNavigationChart)
#include "tst_orvzuimagenavigationchart.moc"
