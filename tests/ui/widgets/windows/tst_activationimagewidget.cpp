// The activation pictures: places by the sizes and the spacing, the size
// hint, and the pictures drawn centred once the image storage has them.

#include "widgets/windows/activationimagewidget.h"

#include "paintrecorder.h"
#include "teststbbase.h"

#include <QtGui/QPixmap>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

namespace {

const char kDevicePicture[] = ":/corehd/pix/standardbuttons/ic_channel_down.png";
const char kCodePicture[] = ":/corehd/pix/standardbuttons/ic_channel_up.png";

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
};

QTEST_MAIN(tst_ActivationImageWidget)
#include "tst_activationimagewidget.moc"
