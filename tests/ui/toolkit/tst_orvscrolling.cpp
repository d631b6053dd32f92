#include "toolkit/orvabstractslider.h"
#include "toolkit/orvcirclehourglass.h"
#include "toolkit/orvscrollbar.h"
#include "toolkit/orvsimplescrollarea.h"
#include "toolkit/orvtextlayout.h"

#include "paintrecorder.h"

#include <QTest>
#include <QSignalSpy>
#include <QtWidgets/QLabel>

using OrvGui::OrvAbstractSlider;

namespace {

// Content that draws its own lines and tells where they start.
class LinedPage : public QWidget, public OrvGui::OrvLineStops
{
public:
    QList<int> stops;
    QList<int> lineStops() const override { return stops; }
};

} // namespace

class tst_OrvScrolling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sliderModel()
    {
        OrvAbstractSlider slider;
        QCOMPARE(slider.minimum(), 0);
        QCOMPARE(slider.maximum(), 99);
        QCOMPARE(slider.singleStep(), 1);
        QCOMPARE(slider.pageStep(), 10);
        QSignalSpy values(&slider, &OrvAbstractSlider::valueChanged);
        QSignalSpy ranges(&slider, &OrvAbstractSlider::rangeChanged);
        QSignalSpy actions(&slider, &OrvAbstractSlider::actionTriggered);
        slider.setValue(150);
        QCOMPARE(slider.value(), 99);
        QCOMPARE(values.count(), 1);
        QCOMPARE(values.last().at(0).toInt(), 99);

        // Key_Down at the maximum: accepted, action 1, no value change.
        QTest::keyClick(&slider, Qt::Key_Down);
        QCOMPARE(actions.count(), 1);
        QCOMPARE(actions.last().at(0).toInt(), 1);
        QCOMPARE(values.count(), 1);

        slider.setRange(10, 5);
        QCOMPARE(slider.minimum(), 10);
        QCOMPARE(slider.maximum(), 10);
        QCOMPARE(ranges.count(), 1);
        QCOMPARE(ranges.last(), QList<QVariant>({10, 10}));
        QCOMPARE(slider.value(), 10);
        QCOMPARE(values.last().at(0).toInt(), 10);
        slider.setRange(10, 10);
        QCOMPARE(ranges.count(), 1);

        slider.setSingleStep(-5);
        QCOMPARE(slider.singleStep(), 5);
        slider.setRange(0, 100);
        slider.setValue(50);
        slider.triggerAction(OrvAbstractSlider::SliderPageStepAdd);
        QCOMPARE(slider.value(), 60);
        slider.setSliderPosition(90);
        QCOMPARE(slider.value(), 60);
        slider.triggerAction(OrvAbstractSlider::SliderSingleStepSub);
        QCOMPARE(slider.value(), 55);
        slider.setRange(INT_MIN, INT_MAX);
        slider.setValue(INT_MAX - 1);
        slider.setPageStep(1000);
        slider.triggerAction(OrvAbstractSlider::SliderPageStepAdd);
        QCOMPARE(slider.value(), INT_MAX);
        QTest::keyClick(&slider, Qt::Key_Home);
        QCOMPARE(slider.value(), INT_MIN);
        QKeyEvent other(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&slider, &other);
        QVERIFY(!other.isAccepted());
    }

    void scrollBarHandle_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<QRect>("handle");
        QTest::newRow("range 700 at 350") << 700 << 350 << QRect(QPoint(2, 105), QPoint(9, 194));
        QTest::newRow("range 700 at 0") << 700 << 0 << QRect(QPoint(2, 0), QPoint(9, 89));
        QTest::newRow("no range") << 0 << 0 << QRect(QPoint(2, 0), QPoint(9, 299));
    }
    void scrollBarHandle()
    {
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(QRect, handle);
        OrvGui::OrvScrollBar bar;
        QCOMPARE(bar.orientation(), Qt::Vertical);
        QCOMPARE(bar.focusPolicy(), Qt::NoFocus);
        QCOMPARE(bar.sizeHint(), QSize(20, 300));
        QCOMPARE(bar.sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
        bar.resize(12, 300);
        bar.setRange(0, maximum);
        bar.setValue(value);
        QCOMPARE(bar.sliderRect(), handle);

        OrvGui::OrvScrollBar horizontal(Qt::Horizontal);
        QCOMPARE(horizontal.sizeHint(), QSize(300, 20));
        horizontal.resize(300, 12);
        horizontal.setRange(0, 700);
        horizontal.setValue(350);
        QCOMPARE(horizontal.sliderRect(), QRect(QPoint(105, 2), QPoint(194, 9)));
        horizontal.setMinimumSize(40, 8);
        QCOMPARE(horizontal.sizeHint(), QSize(40, 8));
    }

    void scrollArea()
    {
        OrvGui::OrvSimpleScrollArea area;
        area.resize(400, 300);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QCOMPARE(area.viewport()->objectName(), QStringLiteral("qt_scrollarea_viewport"));
        QVERIFY(area.verticalScrollBar()->isHidden());
        auto *content = new QWidget;
        content->resize(380, 1000);
        area.setWidget(content);
        QCOMPARE(content->parentWidget(), area.viewport());
        QTRY_VERIFY(area.verticalScrollBar()->isVisible());
        QVERIFY(!area.horizontalScrollBar()->isVisible());
        QCOMPARE(area.verticalScrollBar()->geometry(), QRect(380, 0, 20, 300));
        QCOMPARE(area.viewport()->geometry(), QRect(0, 0, 380, 300));
        QCOMPARE(area.verticalScrollBar()->maximum(), 700);
        QCOMPARE(area.verticalScrollBar()->pageStep(), 300);

        QTest::keyClick(&area, Qt::Key_Down);
        QCOMPARE(content->pos(), QPoint(0, -20));
        QTest::keyClick(&area, Qt::Key_Down);
        QCOMPARE(content->pos(), QPoint(0, -40));
        QTest::keyClick(&area, Qt::Key_Up);
        QTest::keyClick(&area, Qt::Key_Up);
        QTest::keyClick(&area, Qt::Key_Up);
        QCOMPARE(content->pos(), QPoint(0, 0));

        area.ensureVisible(0, 900, 0, 50);
        QCOMPARE(area.verticalScrollBar()->value(), 650);
        QCOMPARE(content->pos(), QPoint(0, -650));

        // A smaller content stays at the origin; the old content is deleted.
        QPointer<QWidget> old = content;
        auto *small = new QWidget;
        small->resize(100, 100);
        area.setWidget(small);
        QVERIFY(old.isNull());
        area.horizontalScrollBar()->setValue(30);
        QCOMPARE(small->pos(), QPoint(0, 0));
        QTRY_VERIFY(!area.verticalScrollBar()->isVisible());
        QCOMPARE(area.viewport()->geometry(), QRect(0, 0, 400, 300));

        QCOMPARE(area.alignment(), Qt::AlignLeft | Qt::AlignTop);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("setWidgetResizable"));
        area.setWidgetResizable(true);
        QCOMPARE(area.takeWidget(), small);
        QVERIFY(!small->parent());
        delete small;
    }

    void scrollAreaEndsOnAWholeLine_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("height");
        // The message text's type on the large and the small screen.
        QTest::newRow("large screen") << 26 << 300;
        QTest::newRow("small screen") << 20 << 250;
        QTest::newRow("a height between lines") << 26 << 317;
    }

    // A date over a text of another type: at rest and a line further on,
    // the viewport ends under a whole line of the text.
    void scrollAreaEndsOnAWholeLine()
    {
        QFETCH(int, pixelSize);
        QFETCH(int, height);
        OrvGui::OrvSimpleScrollArea area;
        area.resize(400, height);
        area.setWholeLines(true);
        auto *page = new QWidget;
        auto *date = new QLabel(QStringLiteral("1 марта в 09:30"), page);
        QFont small = date->font();
        small.setPixelSize(pixelSize * 3 / 4);
        date->setFont(small);
        date->setGeometry(0, 0, 370, date->sizeHint().height());
        auto *text = new QLabel(QStringLiteral("Уважаемый абонент! В пакете появились новые каналы. ").repeated(12), page);
        QFont type = text->font();
        type.setPixelSize(pixelSize);
        text->setFont(type);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setGeometry(0, date->height() + 7, 370, text->heightForWidth(370));
        page->resize(370, text->geometry().bottom() + 1);
        area.setWidget(page);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QTRY_VERIFY(area.verticalScrollBar()->isVisible());

        const int line = multilineTextHeight(type, 2) - multilineTextHeight(type, 1);
        const int port = area.viewport()->height();
        QVERIFY2(port <= height && port > height - line, qPrintable(QString::number(port)));
        const int shownOfText = port - text->y();
        QCOMPARE(wholeLinesHeight(type, shownOfText), shownOfText);
        QCOMPARE(area.verticalScrollBar()->height(), port);
        QCOMPARE(area.verticalScrollBar()->singleStep(), line);
        QTest::keyClick(&area, Qt::Key_Down);
        QCOMPARE(page->y(), -line);
    }

    void ownLineStopsLeaveOutTheCutLine_data()
    {
        QTest::addColumn<QList<int>>("stops");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shown");
        const QList<int> lines{0, 30, 60, 90, 120, 150, 180, 210, 240, 270};
        QTest::newRow("at the top") << lines << 0 << 90;
        QTest::newRow("between two lines") << lines << 45 << 75;
        QTest::newRow("on a line") << lines << 60 << 90;
        QTest::newRow("at the end") << lines << 200 << 100;
        QTest::newRow("a line taller than the view") << QList<int>{0, 250} << 0 << 100;
    }

    // The viewport keeps its size; what lies under the last whole line is
    // left out wherever the content is scrolled.
    void ownLineStopsLeaveOutTheCutLine()
    {
        QFETCH(QList<int>, stops);
        QFETCH(int, value);
        QFETCH(int, shown);
        OrvGui::OrvSimpleScrollArea area;
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area.resize(300, 100);
        area.setWholeLines(true);
        auto *page = new LinedPage;
        page->stops = stops;
        page->resize(200, 300);
        area.setWidget(page);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QCOMPARE(area.viewport()->height(), 100);
        area.verticalScrollBar()->setValue(value);
        QCOMPARE(page->y(), -value);
        const QRegion mask = area.viewport()->mask();
        QCOMPARE(mask.isEmpty() ? area.viewport()->height() : mask.boundingRect().height(), shown);

        // A page with a background has it under the left-out part too,
        // down to the bar's end: the area fills that strip in its colour.
        page->setAutoFillBackground(true);
        QPalette colours = page->palette();
        colours.setColor(page->backgroundRole(), QColor(0x12, 0x34, 0x56));
        page->setPalette(colours);
        PaintRecorder recorder(area.size());
        area.render(&recorder);
        const QRect strip(0, shown, page->width(), area.viewport()->height() - shown);
        bool filled = strip.isEmpty();
        for (const PaintCommand &command : recorder.commands(PaintCommand::Shape)) {
            if (command.brush == QColor(0x12, 0x34, 0x56) && command.rect.toAlignedRect() == strip)
                filled = true;
        }
        QVERIFY2(filled, qPrintable(QStringLiteral("strip from %1").arg(shown)));
    }

    void hourglass()
    {
        OrvCircleHourglass ring;
        QCOMPARE(ring.stepInterval(), 31);
        QCOMPARE(ring.spans().size(), 48);
        QCOMPARE(ring.spans().at(0), -15);
        QCOMPARE(ring.spans().at(23), -360);
        QCOMPARE(ring.spans().at(24), 345);
        QCOMPARE(ring.spans().at(47), 0);
        QCOMPARE(ring.color(), QColor(186, 85, 211));
        QCOMPARE(ring.penWidth(), 10);
        QVERIFY(!ring.autoFillBackground());
        ring.resize(100, 100);
        QCOMPARE(ring.quarterRectFromAngle(-15), QRect(QPoint(50, 0), QPoint(99, 49)));
        QCOMPARE(ring.quarterRectFromAngle(-100), QRect(QPoint(50, 50), QPoint(99, 99)));
        QCOMPARE(ring.quarterRectFromAngle(-200), QRect(QPoint(0, 50), QPoint(49, 99)));
        QCOMPARE(ring.quarterRectFromAngle(-300), QRect(QPoint(0, 0), QPoint(49, 49)));

        ring.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ring));
        QTRY_VERIFY(ring.currentStep() >= 2);
        ring.hide();
        ring.show();
        QCOMPARE(ring.currentStep(), 0);

        ring.setSegmentsCount(0);
        QCOMPARE(ring.spans(), QVector<int>({-360, 0}));
        ring.setDuration(1000);
        QCOMPARE(ring.stepInterval(), 500);
    }
};

QTEST_MAIN(tst_OrvScrolling)
#include "tst_orvscrolling.moc"
