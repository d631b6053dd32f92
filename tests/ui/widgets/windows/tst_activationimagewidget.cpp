// The activation pictures: places by the sizes and the spacing, the size
// hint, the pictures drawn centred once the image storage has them, the
// placeholder where a picture is missing, and a strip shrunk to a short
// widget.

#include "widgets/windows/activationimagewidget.h"

#include "paintrecorder.h"
#include "teststbbase.h"

#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

namespace {

const char kDevicePicture[] = ":/corehd/pix/standardbuttons/ic_channel_down.png";
const char kCodePicture[] = ":/corehd/pix/standardbuttons/ic_channel_up.png";
const char kPlaceholder[] = ":/corehd/pix/standardbuttons/ic_channel_up.png";
const char kBigPicture[] = ":/corehd/pix/loadingScreen/loading.png";

// The rectangle of the only picture the widget paints, or an empty one.
QRectF paintedPicture(Zu::ActivationImageWidget *widget)
{
    PaintRecorder recorder(widget->size());
    widget->render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
    const QList<PaintCommand> pictures = recorder.commands(PaintCommand::Picture);
    return pictures.size() == 1 ? pictures.first().rect : QRectF();
}

} // namespace

class tst_ActivationImageWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placesAndSizeHint_data()
    {
        QTest::addColumn<QSize>("device");
        QTest::addColumn<QSize>("code");
        QTest::addColumn<int>("spacing");
        QTest::newRow("styled") << QSize(240, 160) << QSize(200, 200) << 24;
        QTest::newRow("no spacing") << QSize(100, 50) << QSize(80, 80) << 0;
        QTest::newRow("negative spacing") << QSize(100, 50) << QSize(80, 80) << -10;
        QTest::newRow("no sizes") << QSize(0, 0) << QSize(0, 0) << 12;
    }
    void placesAndSizeHint()
    {
        QFETCH(QSize, device);
        QFETCH(QSize, code);
        QFETCH(int, spacing);
        Zu::ActivationImageWidget widget;
        QCOMPARE(widget.deviceImageRect(), QRect(0, 0, 0, 0));
        QPixmap arrow(32, 16);
        arrow.fill(Qt::white);
        widget.setArrowIcon(arrow);
        widget.setContentsSpacing(spacing);
        widget.setDeviceImageSize(device);
        widget.setActivationImageSize(code);
        const int gap = qMax(0, spacing);
        QCOMPARE(widget.contentsSpacing(), gap);
        QCOMPARE(widget.deviceImageSize(), device);
        QCOMPARE(widget.activationImageSize(), code);
        QCOMPARE(widget.sizeHint(),
                 QSize(device.width() + 32 + code.width() + 2 * gap, qMax(device.height(), code.height())));

        widget.resize(800, 300);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QCOMPARE(widget.deviceImageRect(), QRect(QPoint(0, (300 - device.height()) / 2), device));
        QCOMPARE(widget.arrow()->geometry(), QRect(device.width() + gap, (300 - 16) / 2, 32, 16));
        QCOMPARE(widget.activationImageRect(),
                 QRect(QPoint(device.width() + gap + 32 + gap, (300 - code.height()) / 2), code));
        // A new size keeps the top-left corner until the next layout.
        const QPoint corner = widget.activationImageRect().topLeft();
        widget.setActivationImageSize(QSize(10, 10));
        QCOMPARE(widget.activationImageRect().size(), QSize(10, 10));
        QCOMPARE(widget.activationImageRect().left(), corner.x());
    }

    // Pictures are drawn at their own size in the middle of their places;
    // none without an address.
    void picturesCentredInTheirPlaces()
    {
        TestStbBase stb;
        Zu::ActivationImageWidget widget;
        widget.setDeviceImageSize(QSize(200, 100));
        widget.setActivationImageSize(QSize(120, 120));
        widget.setContentsSpacing(20);
        widget.resize(600, 200);
        {
            PaintRecorder recorder(widget.size());
            widget.render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
            QVERIFY(recorder.commands(PaintCommand::Picture).isEmpty());
        }
        widget.setDeviceImageUrl(QString::fromLatin1(kDevicePicture));
        widget.setActivationImageUrl(QString::fromLatin1(kCodePicture));
        PaintRecorder recorder(widget.size());
        widget.render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
        const QList<PaintCommand> pictures = recorder.commands(PaintCommand::Picture);
        QCOMPARE(pictures.size(), 2);
        const QSize picture = QPixmap(QString::fromLatin1(kDevicePicture)).size();
        QVERIFY(!picture.isEmpty());
        QCOMPARE(pictures.at(0).rect.center(), QRectF(widget.deviceImageRect()).center());
        QCOMPARE(pictures.at(0).rect.size(), QSizeF(picture));
        QCOMPARE(pictures.at(1).rect.center(), QRectF(widget.activationImageRect()).center());
    }

    // A place without its picture shows the placeholder, fitted to the place
    // with its proportions; a picture larger than its place is scaled down.
    void picturesFitTheirPlaces_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QSize>("drawn");
        QTest::addColumn<QSize>("place");
        const QString big = QString::fromLatin1(kBigPicture);
        const QSize bigSize = QImage(big).size();
        const QSize placeholder = QImage(QString::fromLatin1(kPlaceholder)).size();
        QVERIFY(!placeholder.isEmpty());
        QTest::newRow("no address, wide place") << QString() << placeholder << QSize(240, 160);
        QTest::newRow("no address, tall place") << QString() << placeholder << QSize(100, 200);
        QTest::newRow("picture not found")
            << QStringLiteral(":/corehd/pix/no-such-picture.png") << placeholder
            << QSize(200, 200);
        QTest::newRow("large picture, wide place") << big << bigSize << QSize(320, 90);
        QTest::newRow("large picture, narrow place") << big << bigSize << QSize(100, 180);
    }
    void picturesFitTheirPlaces()
    {
        QFETCH(QString, url);
        QFETCH(QSize, drawn);
        QFETCH(QSize, place);
        TestStbBase stb;
        Zu::ActivationImageWidget widget;
        widget.setPlaceholder(QString::fromLatin1(kPlaceholder));
        widget.setDeviceImageSize(place);
        widget.setContentsSpacing(10);
        widget.resize(place.width() + 100, place.height() + 40);
        widget.setDeviceImageUrl(url);
        const QSize fitted = drawn.scaled(place, Qt::KeepAspectRatio);
        QTRY_COMPARE_WITH_TIMEOUT(paintedPicture(&widget).size(), QSizeF(fitted), 5000);
        const QRectF painted = paintedPicture(&widget);
        QCOMPARE(painted.center(), QRectF(widget.deviceImageRect()).center());
        QVERIFY(QRectF(widget.deviceImageRect()).contains(painted));
    }

    // A layout short of room gives the strip less height than its places:
    // both places shrink alike, the strip stays centred in the room its full
    // size takes, and the styled sizes are kept for a taller layout. The
    // rows hold each style set's sizes at the height its window has left.
    void shortStripShrinks_data()
    {
        QTest::addColumn<QSize>("device");
        QTest::addColumn<QSize>("code");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("deviceRect");
        QTest::addColumn<QRect>("codeRect");
        QTest::newRow("hd") << QSize(240, 160) << QSize(200, 200) << 24 << 100 << QRect(110, 10, 120, 80)
                            << QRect(310, 0, 100, 100);
        QTest::newRow("sd") << QSize(192, 128) << QSize(160, 160) << 19 << 80 << QRect(88, 8, 96, 64)
                            << QRect(254, 0, 80, 80);
    }
    void shortStripShrinks()
    {
        QFETCH(QSize, device);
        QFETCH(QSize, code);
        QFETCH(int, spacing);
        QFETCH(int, height);
        QFETCH(QRect, deviceRect);
        QFETCH(QRect, codeRect);
        // Inside a shown window, as in the form: resizes reach it at once.
        QWidget window;
        window.resize(800, 300);
        auto &widget = *new Zu::ActivationImageWidget(&window);
        QPixmap arrow(32, 16);
        arrow.fill(Qt::white);
        widget.setArrowIcon(arrow);
        widget.setContentsSpacing(spacing);
        widget.setDeviceImageSize(device);
        widget.setActivationImageSize(code);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        widget.resize(widget.sizeHint().width(), height);
        QCOMPARE(widget.deviceImageRect(), deviceRect);
        QCOMPARE(widget.activationImageRect(), codeRect);
        QCOMPARE(widget.arrow()->geometry().left(), deviceRect.right() + 1 + spacing);
        QCOMPARE(widget.arrow()->geometry().top(), (height - 16) / 2);
        QCOMPARE(widget.deviceImageSize(), device);
        QCOMPARE(widget.activationImageSize(), code);

        widget.resize(widget.sizeHint());
        QCOMPARE(widget.deviceImageRect().size(), device);
        QCOMPARE(widget.activationImageRect().size(), code);
    }
};

QTEST_MAIN(tst_ActivationImageWidget)
#include "tst_activationimagewidget.moc"
