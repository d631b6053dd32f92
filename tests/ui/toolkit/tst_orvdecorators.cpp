#include "fakedevice.h"
#include "imagetesthelpers.h"
#include "rendertesthelpers.h"
#include "toolkit/iimageprovider.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/orvdecoratoradapter.h"
#include "toolkit/orvicondecorator.h"
#include "toolkit/orvimagedecorator.h"
#include "toolkit/orvimagerenderitem.h"
#include "toolkit/orvimagerequest.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvrenderanimator.h"
#include "toolkit/orvrenderlinearlayout.h"
#include "toolkit/orvscrollrenderanimation.h"

#include <QtGui/QStandardItemModel>
#include <QSignalSpy>
#include <QTest>

namespace {

// A picture per item: the row's display text.
class PerItemDecorator : public OrvImageDecorator
{
public:
    QString imageUrlFor(const OrvRenderOption &option) const override { return option.index.data().toString(); }
};

class StubRender : public OrvRender
{
public:
    bool animated = true;
    int stops = 0;
    QSize sizeHint(const OrvRenderOption &, const QModelIndex &) const override { return QSize(); }
    void paint(QPainter *, const OrvRenderOption &, const QModelIndex &) const override { }
    bool isAnimated(const OrvRenderOption &, const QModelIndex &) const override { return animated; }
    QRect animatedRegion(const OrvRenderOption &, const QModelIndex &) const override { return QRect(1, 2, 3, 4); }
    void onAnimationStop() override { ++stops; }
};

// A text-like item: its picture is as wide as its hint, column x painted
// in the colour (x, 0, 0) so the scrolled pieces can be told apart.
class GradientItem : public OrvRenderItem
{
public:
    GradientItem(const QRect &rect, int textWidth) : OrvRenderItem(0, rect), textWidth(textWidth) { }
    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &) const override
    {
        const QRect r = paintRect(option);
        for (int x = 0; x < r.width(); ++x)
            painter->fillRect(QRect(r.left() + x, r.top(), 1, r.height()), QColor(x % 256, x / 256, 0));
    }
    QSize sizeHint(const OrvRenderOption &, const QModelIndex &) const override { return QSize(textWidth, rect().height()); }
    int textWidth;
};

QImage image(const QSize &size, const QColor &color)
{
    QImage result(size, QImage::Format_ARGB32);
    result.fill(color);
    return result;
}

} // namespace

class tst_OrvDecorators : public QObject
{
    Q_OBJECT

    FakeStb stb;
    MapProvider provider;
    QImage target{300, 200, QImage::Format_ARGB32};

    static OrvRenderOption itemOption(const QRect &rect, QStyle::State state = QStyle::State_None)
    {
        OrvRenderOption option;
        option.rect = rect;
        option.state = state;
        option.palette.setColor(QPalette::Active, QPalette::Highlight, Qt::red);
        option.palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::darkRed);
        option.palette.setColor(QPalette::Active, QPalette::Base, Qt::blue);
        option.palette.setColor(QPalette::Active, QPalette::Mid, Qt::gray);
        return option;
    }

private Q_SLOTS:
    void initTestCase()
    {
        stb.preferred = QImage::Format_ARGB32;
        MainImageStore::setImageProvider(&provider);
    }

    void cleanupTestCase() { MainImageStore::setImageProvider(OrvImageStorage::instance()); }

    void init() { OrvImageStorage::instance()->clearCache(); }

    void rectangles_data()
    {
        QTest::addColumn<int>("drawing");
        QTest::addColumn<int>("placement");
        QTest::addColumn<int>("width");
        QTest::addColumn<QRect>("decoratorRect");
        QTest::addColumn<QRect>("expected");
        const QRect item(QPoint(10, 10), QPoint(109, 49));
        QTest::newRow("outline outside") << 0 << 1 << 4 << QRect() << QRect(QPoint(7, 7), QPoint(112, 52));
        QTest::newRow("outline inside") << 0 << 0 << 4 << QRect() << QRect(QPoint(13, 13), QPoint(106, 46));
        QTest::newRow("fill grows") << 1 << 1 << 2 << QRect() << item.adjusted(-2, -2, 2, 2);
        QTest::newRow("own rect") << 1 << 1 << 0 << QRect(5, 5, 20, 10) << QRect(15, 15, 20, 10);
    }

    void rectangles()
    {
        QFETCH(int, drawing);
        QFETCH(int, placement);
        QFETCH(int, width);
        QFETCH(QRect, decoratorRect);
        QFETCH(QRect, expected);
        OrvRectDecorator decorator(width, 0);
        decorator.setRect(decoratorRect);
        decorator.setDrawingType(OrvRectDecorator::DrawingType(drawing));
        decorator.setPlacementType(OrvRectDecorator::PlacementType(placement));
        const OrvRenderOption option = itemOption(QRect(QPoint(10, 10), QPoint(109, 49)));
        QCOMPARE(decorator.rect(option), expected);
        QCOMPARE(decorator.boundingRect(option), expected);
        decorator.setAdjustments(1, 2, 3, 4);
        QCOMPARE(decorator.rect(option), expected.adjusted(1, 2, 3, 4));
    }

    void coloursByState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("showSelection");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("plain") << int(QStyle::State_None) << true << QColor(Qt::blue);
        QTest::newRow("focused") << int(QStyle::State_HasFocus) << true << QColor(Qt::red);
        QTest::newRow("selected") << int(QStyle::State_Selected) << true << QColor(Qt::darkRed);
        QTest::newRow("not shown") << int(QStyle::State_HasFocus) << false << QColor(Qt::blue);
    }

    void coloursByState()
    {
        QFETCH(int, state);
        QFETCH(bool, showSelection);
        QFETCH(QColor, expected);
        OrvRectDecorator decorator;
        decorator.setFillingRole(QPalette::Base);
        decorator.setShowSelection(showSelection);
        const OrvRenderOption option = itemOption(QRect(0, 0, 10, 10), QStyle::State(state));
        QCOMPARE(decorator.fillingBrush(option).color(), expected);
        if (showSelection && state != int(QStyle::State_None))
            QCOMPARE(decorator.outlinePenColor(option), expected);
    }

    void excludedRectLeavesAHole()
    {
        OrvRectDecorator decorator;
        decorator.setFillingRole(QPalette::Base);
        decorator.setShowSelection(false);
        decorator.setExcludedRect(QRect(10, 10, 20, 20));
        target.fill(Qt::white);
        QPainter painter(&target);
        decorator.paint(&painter, itemOption(QRect(0, 0, 100, 50)));
        QVERIFY(!painter.hasClipping()); // the painter's state is back
        painter.end();
        QCOMPARE(target.pixelColor(5, 5), QColor(Qt::blue));
        QCOMPARE(target.pixelColor(15, 15), QColor(Qt::white));
    }

    void imageDecorators()
    {
        provider.images.insert("pic", image(QSize(30, 20), Qt::yellow));
        OrvImageDecorator decorator("pic");
        decorator.setRect(QRect(0, 0, 100, 40));
        const OrvRenderOption option = itemOption(QRect(10, 10, 100, 40));
        QCOMPARE(decorator.boundingRect(option), QRect(10, 10, 30, 20));

        QRect painted;
        OrvRenderOption reporting = option;
        reporting.paintedRect = &painted;
        decorator.setFitIntoRect(true);
        QPainter painter(&target);
        decorator.paint(&painter, reporting);
        QCOMPARE(painted, QRect(10, 10, 100, 40));
        decorator.setAlignment(Qt::AlignRight | Qt::AlignBottom); // wins over fitting
        decorator.paint(&painter, reporting);
        QCOMPARE(painted, QRect(80, 30, 30, 20));

        QCOMPARE(decorator.boundingRect(option), QRect(10, 10, 100, 40));

        OrvImageDecorator loading("not-yet");
        QCOMPARE(loading.boundingRect(option), QRect());
        loading.setAlignment(Qt::AlignCenter);
        QCOMPARE(loading.boundingRect(option), QRect(10, 10, 100, 40));
        painted = QRect(1, 1, 1, 1);
        loading.paint(&painter, reporting);
        QCOMPARE(painted, QRect(1, 1, 1, 1));
    }

    void cachedPicturesDependOnTheUrl()
    {
        provider.images.insert("red", image(QSize(10, 10), Qt::red));
        provider.images.insert("blue", image(QSize(10, 10), Qt::blue));
        QStandardItemModel model;
        model.appendRow(new QStandardItem("red"));
        model.appendRow(new QStandardItem("blue"));
        PerItemDecorator decorator;
        decorator.setCachingEnabled(true);
        target.fill(Qt::white);
        QPainter painter(&target);
        for (int pass = 0; pass < 2; ++pass) {
            for (int row = 0; row < 2; ++row) {
                OrvRenderOption option = itemOption(QRect(row * 20, pass * 20, 10, 10));
                option.index = model.index(row, 0);
                decorator.doPaint(&painter, option);
            }
        }
        painter.end();
        // The second pass comes from the cache, each item with its own picture.
        QCOMPARE(target.pixelColor(5, 25), QColor(Qt::red));
        QCOMPARE(target.pixelColor(25, 25), QColor(Qt::blue));
    }

    // A tinted one-colour picture (a mark, a lock, signal bars) takes its
    // row's text colour, the focus text colour on the focused row, its
    // transparent parts left clear; a cached paint follows the colour.
    void tintedPicturesTakeTheRowTextColour_data()
    {
        QTest::addColumn<bool>("decorator");
        QTest::newRow("image decorator") << true;
        QTest::newRow("image render item") << false;
    }
    void tintedPicturesTakeTheRowTextColour()
    {
        QFETCH(bool, decorator);
        QImage mark = image(QSize(10, 10), QColor(64, 64, 70));
        mark.setPixelColor(0, 0, Qt::transparent);
        provider.images.insert("mark", mark);
        QStandardItemModel model;
        model.appendRow(new QStandardItem("mark"));
        OrvImageDecorator picture("mark");
        picture.setCachingEnabled(true);
        picture.setTintedWithRowText(true);
        OrvImageRenderItem item(Qt::DisplayRole);
        item.setTintedWithRowText(true);
        target.fill(Qt::white);
        QPainter painter(&target);
        for (int pass = 0; pass < 2; ++pass) {
            for (const QStyle::State state : {QStyle::State_HasFocus, QStyle::State_None}) {
                const int x = state == QStyle::State_HasFocus ? 0 : 20;
                OrvRenderOption option = itemOption(QRect(x, pass * 20, 10, 10), state);
                option.palette.setColor(QPalette::WindowText, Qt::green);
                option.palette.setColor(QPalette::HighlightedText, Qt::black);
                option.index = model.index(0, 0);
                if (decorator) {
                    picture.setRect(QRect(0, 0, 10, 10));
                    picture.doPaint(&painter, option);
                } else {
                    item.setRect(QRect(0, 0, 10, 10));
                    item.paint(&painter, option, option.index);
                }
            }
        }
        painter.end();
        for (int y : {5, 25}) {
            QCOMPARE(target.pixelColor(5, y), QColor(Qt::black));
            QCOMPARE(target.pixelColor(25, y), QColor(Qt::green));
            QCOMPARE(target.pixelColor(20, y - 5), QColor(Qt::white));
        }
    }

    void iconDecoratorAndAdapter()
    {
        OrvIconDecorator *icon = new OrvIconDecorator;
        QPixmap normal(8, 8);
        normal.fill(Qt::green);
        icon->addPixmap(normal, QIcon::Normal, QIcon::Off);
        OrvDecoratorAdapter adapter(icon);
        adapter.setRect(QRect(2, 2, 8, 8));
        QCOMPARE(icon->rect(), QRect(2, 2, 8, 8));
        const OrvRenderOption option = itemOption(QRect(10, 10, 50, 50));
        QCOMPARE(adapter.boundingRect(option), QRect(12, 12, 8, 8));
        QCOMPARE(adapter.sizeHint(option, QModelIndex()), QSize(8, 8));
        target.fill(Qt::white);
        QPainter painter(&target);
        adapter.paint(&painter, option, QModelIndex());
        painter.end();
        QCOMPARE(target.pixelColor(15, 15), QColor(Qt::green));
    }

    void linearLayoutCursor()
    {
        OrvRenderLinearLayout layout;
        layout.setSpacing(5);
        auto *first = new RecordingItem(QRect(0, 0, 100, 20));
        auto *silent = new RecordingItem(QRect(0, 0, 30, 20));
        silent->paintsNothing = true;
        auto *second = new RecordingItem(QRect(0, 0, 10, 20));
        auto *third = new RecordingItem(QRect(0, 0, 10, 20));
        layout.add(first);
        layout.add(silent);
        layout.add(second);
        layout.addItemSpacing(7);
        layout.add(third);
        QCOMPARE(layout.count(), 4);
        QCOMPARE(layout.itemSpacing(2), 7);
        QVERIFY(!layout.item(4));
        QPainter painter(&target);
        layout.paint(&painter, itemOption(QRect(0, 0, 300, 20)), QModelIndex());
        painter.end();
        QCOMPARE(silent->records.first().rect.left(), 104);
        QCOMPARE(second->records.first().rect.left(), 104); // nothing painted, no move
        QCOMPARE(third->records.first().rect.left(), 113 + 5 + 7);
        QCOMPARE(third->records.first().rect.right(), 299);
        // Children are measured at the layout's origin.
        QCOMPARE(layout.boundingRect(itemOption(QRect(0, 0, 300, 20))), QRect(0, 0, 100, 20));
    }

    void animatorFrames()
    {
        OrvRenderAnimator animator;
        OrvRenderOption option;
        QVERIFY(!animator.start(option, QModelIndex()));
        StubRender render;
        animator.setRender(&render);
        animator.stop(); // idle: frame stays 0, the render hears nothing
        QCOMPARE(render.stops, 0);
        QSignalSpy updates(&animator, &OrvRenderAnimator::update);
        QVERIFY(animator.start(option, QModelIndex()));
        QVERIFY(animator.inProgress());
        QTRY_VERIFY(animator.currentFrame() >= 3);
        QCOMPARE(updates.count(), animator.currentFrame());
        QCOMPARE(updates.first().first().toRect(), QRect(1, 2, 3, 4));
        animator.stop();
        QCOMPARE(animator.currentFrame(), 0);
        QCOMPARE(render.stops, 1);
        render.animated = false;
        QVERIFY(!animator.start(option, QModelIndex()));
    }

    void scrollAnimation()
    {
        GradientItem item(QRect(0, 0, 200, 10), 300);
        OrvScrollRenderAnimation scroll(&item);
        OrvRenderOption option = itemOption(QRect(0, 0, 250, 10));
        QVERIFY(scroll.isAnimated(option, QModelIndex()));
        item.textWidth = 200;
        QVERIFY(!scroll.isAnimated(option, QModelIndex()));
        item.textWidth = 201;
        QVERIFY(scroll.isAnimated(option, QModelIndex()));
        OrvScrollRenderAnimation::setAnimationEnabled(false);
        QVERIFY(!scroll.isAnimated(option, QModelIndex()));
        OrvScrollRenderAnimation::setAnimationEnabled(true);
        item.textWidth = 300;

        auto column = [](const QImage &img, int x) { return img.pixelColor(x, 5); };
        QImage canvas(260, 10, QImage::Format_ARGB32);
        // Moving from the first frame on.
        scroll.setRestFrames(0);
        // Frame 50: offset 100, the box shows columns 100 to 299.
        canvas.fill(Qt::white);
        option.frame = 50;
        {
            QPainter painter(&canvas);
            scroll.paint(&painter, option, QModelIndex());
        }
        QCOMPARE(column(canvas, 0), QColor(100, 0, 0));
        QCOMPARE(column(canvas, 199), QColor(299 % 256, 1, 0));
        QCOMPARE(column(canvas, 200), QColor(Qt::white));
        QVERIFY(!scroll.imageKey().isEmpty());
        QVERIFY(OrvImageStorage::instance()->getRenderedImage(scroll.imageKey()));

        // Frame 150: offset 300, the start comes back 25 pixels in, 174 wide.
        canvas.fill(Qt::white);
        option.frame = 150;
        {
            QPainter painter(&canvas);
            scroll.paint(&painter, option, QModelIndex());
        }
        QCOMPARE(column(canvas, 24), QColor(Qt::white));
        QCOMPARE(column(canvas, 25), QColor(0, 0, 0));
        QCOMPARE(column(canvas, 198), QColor(173, 0, 0));
        QCOMPARE(column(canvas, 199), QColor(Qt::white));

        const QString key = scroll.imageKey();
        scroll.onAnimationStop();
        QVERIFY(scroll.imageKey().isEmpty());
        QVERIFY(!OrvImageStorage::instance()->getRenderedImage(key));

        // A gap that cancels the width still gives a period of at least 1.
        scroll.setTailByHeadDistance(-400);
        QPainter painter(&canvas);
        scroll.paint(&painter, option, QModelIndex());
    }

    // The text rests at its start before its first pass and again before
    // each next one; the frames are the animator's timer steps.
    void scrollRestsAtStart_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("offset");
        // 300 px of text and a 25 px gap at 2 px a frame: 163 frames a pass.
        QTest::newRow("first frame") << 0 << -1;
        QTest::newRow("last at rest") << 49 << -1;
        QTest::newRow("sets off") << 50 << 0;
        QTest::newRow("moving") << 51 << 2;
        QTest::newRow("end of the pass") << 212 << 324;
        QTest::newRow("rests again") << 213 << -1;
        QTest::newRow("still resting") << 262 << -1;
        QTest::newRow("second pass") << 263 << 0;
    }
    void scrollRestsAtStart()
    {
        QFETCH(int, frame);
        QFETCH(int, offset);
        GradientItem item(QRect(0, 0, 200, 10), 300);
        OrvScrollRenderAnimation scroll(&item);
        // A viewer gets a moment to read the start by default.
        QVERIFY(scroll.restFrames() * OrvRenderAnimator::IntervalMs >= 1000);
        scroll.setRestFrames(50);
        QCOMPARE(scroll.offsetAt(frame, 300), offset);
    }
};

QTEST_MAIN(tst_OrvDecorators)
#include "tst_orvdecorators.moc"
