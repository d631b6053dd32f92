#include "fakedevice.h"
#include "rendertesthelpers.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrenderanimation.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/renders.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPicture>
#include <QtGui/QStandardItemModel>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QTest>

namespace {

class FixedAnimation : public OrvRenderAnimation
{
public:
    using OrvRenderAnimation::OrvRenderAnimation;
    bool animated = true;
    mutable int paints = 0;
    int stops = 0;
    bool isAnimated(const OrvRenderOption &, const QModelIndex &) const override { return animated; }
    void onAnimationStop() override { ++stops; }
    void paint(QPainter *, const OrvRenderOption &, const QModelIndex &) const override { ++paints; }
};

int g_initRuns = 0;
void initTwoItems(OrvItemRender *render)
{
    ++g_initRuns;
    render->addItem("a", new RecordingItem(QRect(0, 0, 10, 10)));
    render->addItem("b", new RecordingItem(QRect(0, 0, 20, 10)));
}

int g_textRowInits = 0;
void initTextRow(OrvItemRender *render)
{
    ++g_textRowInits;
    render->addItem("title", OrvTextRenderItem::createSinglelineItem(Qt::DisplayRole, 0, QPalette::WindowText));
}

int g_layoutRuns = 0;
void countLayout(OrvItemRender *, const OrvRenderOption &)
{
    ++g_layoutRuns;
}

QStringList renderedKeysOf(const OrvItemRender &render, const QStringList &candidates)
{
    QStringList found;
    for (const QString &key : candidates) {
        if (OrvImageStorage::instance()->getRenderedImage(key))
            found << key;
    }
    Q_UNUSED(render);
    return found;
}

} // namespace

class tst_OrvItemRender : public QObject
{
    Q_OBJECT

    FakeStb stb;
    QStandardItemModel model{4, 2};
    QImage target{400, 300, QImage::Format_ARGB32};

    OrvRenderOption optionFor(const QModelIndex &index, const QRect &rect = QRect(10, 20, 100, 40)) const
    {
        OrvRenderOption option;
        option.rect = rect;
        option.index = index;
        return option;
    }

    void paintOnce(const OrvItemRender &render, const OrvRenderOption &option)
    {
        QPainter painter(&target);
        render.paint(&painter, option, option.index);
    }

private Q_SLOTS:
    void initTestCase()
    {
        stb.preferred = QImage::Format_ARGB32;
        OrvImageStorage::instance()->setConfiguration(OrvImageStorageConf(5767168, 8388608, 6291456, 4718592, 2, 26));
    }

    void init() { OrvImageStorage::instance()->clearCache(); }

    void sizeHintRules_data()
    {
        QTest::addColumn<QSize>("fixed");
        QTest::addColumn<QVariant>("modelHint");
        QTest::addColumn<bool>("withItems");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("nothing") << QSize(-1, -1) << QVariant() << false << QSize(0, 0);
        QTest::newRow("width fixed") << QSize(300, -1) << QVariant() << true << QSize(300, 60);
        QTest::newRow("fixed") << QSize(50, 50) << QVariant() << true << QSize(50, 50);
        QTest::newRow("model hint") << QSize(300, -1) << QVariant(QSize(40, 50)) << true << QSize(40, 50);
        QTest::newRow("empty model hint") << QSize(300, -1) << QVariant(QSize(0, 50)) << true << QSize(300, 60);
    }

    void sizeHintRules()
    {
        QFETCH(QSize, fixed);
        QFETCH(QVariant, modelHint);
        QFETCH(bool, withItems);
        QFETCH(QSize, expected);
        model.setData(model.index(0, 0), modelHint, Qt::SizeHintRole);
        OrvItemRender render;
        render.setSize(fixed);
        if (withItems) {
            render.addItem(new RecordingItem(QRect(0, 0, 280, 20)));
            render.addItem(new RecordingItem(QRect(0, 40, 100, 20)));
        }
        QCOMPARE(render.sizeHint(optionFor(model.index(0, 0), QRect(0, 0, 0, 0)), model.index(0, 0)), expected);
        model.setData(model.index(0, 0), QVariant(), Qt::SizeHintRole);
    }

    void relayoutAlignsThenLaysOut()
    {
        OrvItemRender render;
        auto *aligned = new RecordingItem(QRect(0, 0, 50, 20));
        aligned->setAlignmentInRender(Qt::AlignRight | Qt::AlignBottom);
        render.addItem("aligned", aligned);
        g_layoutRuns = 0;
        render.setLayoutFunction(countLayout);
        render.relayout(optionFor(QModelIndex(), QRect(30, 30, 200, 100)));
        QCOMPARE(aligned->rect(), QRect(150, 80, 50, 20));
        QCOMPARE(g_layoutRuns, 1);
        QCOMPARE(aligned->relayouts.size(), 1);
        // An item rectangle of width 0 reaches the item's right edge.
        OrvRenderOption option = optionFor(QModelIndex(), QRect(10, 10, 100, 40));
        RecordingItem stretched(QRect(30, 5, 0, 10));
        QCOMPARE(stretched.boundingRect(option), QRect(40, 15, 70, 10));
    }

    void cacheKeysByState()
    {
        OrvItemRender render;
        render.setCachingEnabled(true);
        auto *item = new RecordingItem(QRect(0, 0, 100, 40));
        render.addItem(item);
        const QModelIndex index = model.index(2, 1);
        const QString base = render.itemCacheKey(index);
        QCOMPARE(base, QString("render%1_row2_id%2_col1").arg(render.renderId()).arg(index.internalId()));

        OrvRenderOption option = optionFor(index);
        option.state = QStyle::State_Selected | QStyle::State_HasFocus;
        paintOnce(render, option);
        option.state = QStyle::State_Selected;
        paintOnce(render, option);
        paintOnce(render, option); // from the cache
        const QStringList keys{base, base + "_foc", base + "_sel", base + "_foc_sel"};
        QCOMPARE(renderedKeysOf(render, keys), QStringList({base + "_sel", base + "_foc_sel"}));
        QCOMPARE(item->records.size(), 2);
        QCOMPARE(item->records.first().deviceSize, QSize(100, 40)); // painted off-screen
        QCOMPARE(item->records.first().paintRect, QRect(10, 20, 100, 40));

        render.clearCache(index);
        QVERIFY(renderedKeysOf(render, keys).isEmpty());
        QVERIFY(render.prerender(option, index));
        QCOMPARE(renderedKeysOf(render, keys), QStringList{base + "_sel"});
        render.clearCache();
        QVERIFY(renderedKeysOf(render, keys).isEmpty());
    }

    // A kept translucent item is drawn alike whether fresh or from the cache;
    // the raster engine gets the kept image premultiplied, a recording
    // engine the image as it is.
    void keptImagesOnRasterAndOtherEngines()
    {
        OrvItemRender render;
        render.setCachingEnabled(true);
        render.addItem(new RecordingItem(QRect(0, 0, 100, 40), 0, QColor(255, 0, 0, 128)));
        const OrvRenderOption option = optionFor(model.index(3, 0));
        const QString key = render.itemCacheKey(option.index);

        QPicture picture;
        QPainter recording(&picture);
        render.paint(&recording, option, option.index);
        recording.end();
        QImage *kept = OrvImageStorage::instance()->getRenderedImage(key);
        QVERIFY(kept);
        QCOMPARE(kept->format(), QImage::Format_ARGB32);

        QImage screen(200, 100, QImage::Format_ARGB32_Premultiplied);
        QList<QColor> drawn;
        for (int i = 0; i < 2; ++i) {
            screen.fill(Qt::white);
            QPainter painter(&screen);
            render.paint(&painter, option, option.index);
            painter.end();
            drawn << screen.pixelColor(50, 40);
        }
        QCOMPARE(kept->format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(drawn.at(1), drawn.at(0));
        QVERIFY(qAbs(drawn.at(0).green() - 127) <= 1 && drawn.at(0).red() == 255);
    }

    void animatedItemIsPaintedDirectly()
    {
        OrvItemRender render;
        render.setCachingEnabled(true);
        auto *item = new RecordingItem(QRect(0, 0, 100, 40));
        render.addItem(item);
        auto *animation = new FixedAnimation(item);
        render.setAnimation(animation);
        OrvRenderOption option = optionFor(model.index(0, 0));
        option.flags = OrvRenderOption::Animated;
        option.frame = 7;
        paintOnce(render, option);
        QCOMPARE(animation->paints, 1);
        QVERIFY(item->records.isEmpty());
        QVERIFY(!OrvImageStorage::instance()->getRenderedImage(render.itemCacheKey(option.index)));
        QVERIFY(render.isAnimated());
        render.onAnimationStop();
        QCOMPARE(animation->stops, 1);
        QCOMPARE(render.animatedRegion(option, option.index), QRect(10, 20, 100, 40));
    }

    void oversizedItemsAreNotCached()
    {
        // A 1280x164 ARGB item is more than the 838,860 bytes of the small
        // boards: it is drawn directly and never refused after painting.
        OrvImageStorage *storage = OrvImageStorage::instance();
        storage->setRenderedImageCacheSize(838860);
        OrvItemRender render;
        render.setCachingEnabled(true);
        render.setSize(1280, 164);
        auto *item = new RecordingItem(QRect(0, 0, 1280, 164));
        render.addItem(item);
        const OrvRenderOption option = optionFor(model.index(1, 0), QRect(0, 0, 1280, 164));
        QVERIFY(!render.prerender(option, option.index));
        QImage wide(1300, 200, QImage::Format_ARGB32);
        QPainter painter(&wide);
        render.paint(&painter, option, option.index);
        painter.end();
        QCOMPARE(item->records.size(), 1);
        QCOMPARE(item->records.first().deviceSize, QSize(1300, 200));
        QCOMPARE(wide.pixelColor(640, 80), QColor(Qt::green));
        storage->setRenderedImageCacheSize(8388608);
    }

    void opacityClippingAndScaling_data()
    {
        QTest::addColumn<float>("opacity");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<qreal>("seen");
        QTest::newRow("dimmed") << 0.5f << false << qreal(0.5);
        QTest::newRow("focused") << 0.5f << true << qreal(1.0);
        QTest::newRow("zero switches off") << 0.0f << false << qreal(1.0);
    }

    void opacityClippingAndScaling()
    {
        QFETCH(float, opacity);
        QFETCH(bool, focused);
        QFETCH(qreal, seen);
        OrvItemRender render;
        render.setOpacityForInactiveItems(opacity);
        render.setClipping(true);
        render.setAllowViewportScaling(true);
        render.setSize(200, 80);
        auto *item = new RecordingItem(QRect(0, 0, 20, 20));
        render.addItem(item);
        OrvRenderOption option = optionFor(QModelIndex(), QRect(10, 20, 100, 40));
        if (focused)
            option.state = QStyle::State_HasFocus;
        QPainter painter(&target);
        render.paint(&painter, option, QModelIndex());
        QCOMPARE(painter.opacity(), qreal(1.0)); // restored
        painter.end();
        const PaintRecord record = item->records.first();
        QCOMPARE(record.opacity, seen);
        // The clip is the item rectangle on the device, which the scaled
        // window shows as the size hint.
        QCOMPARE(record.clip, QRect(10, 20, 200, 80));
        QCOMPARE(record.viewport, QRect(10, 20, 100, 40));
        QCOMPARE(record.window, QRect(10, 20, 200, 80));
    }

    void itemsByName()
    {
        OrvItemRender render;
        g_initRuns = 0;
        render.reInit(); // without an init function nothing happens
        QCOMPARE(render.itemCount(), 0);
        render.setInitFunction(initTwoItems);
        render.reInit();
        render.addImageItem("image", new RecordingItem(QRect(), 1));
        QCOMPARE(render.imageItem(), render.item("image"));
        QVERIFY(render.containsRole(1));
        QVERIFY(!render.containsRole(7));
        render.stackItemUnder("image", "a");
        render.stackItemUnder("image", "missing");
        render.reInit();
        QCOMPARE(g_initRuns, 2);
        QVERIFY(!render.imageItem());
        QCOMPARE(render.itemCount(), 2);
        QVERIFY(render.item("a"));
        QVERIFY(!render.item("image"));
        render.setSelectionRegion(QRegion(0, 0, 5, 5));
        QCOMPARE(render.selectionRegion(optionFor(QModelIndex())), QRegion(10, 20, 5, 5));
    }

    // A list shown before any style pass has re-initialised its render
    // builds the items at its first layout: rows are a line high and Down
    // moves. A later re-initialisation builds them anew, once.
    void rowsHaveHeightBeforeAnyStylePass()
    {
        QWidget window;
        window.resize(400, 300);
        auto *view = new OrvListView(&window);
        g_textRowInits = 0;
        QStandardItemModel rows;
        for (const char *title : {"Первый", "Second", "Третий"})
            rows.appendRow(new QStandardItem(QString::fromUtf8(title)));
        view->setModel(&rows);
        OrvItemRender *render = Renders::createRender(view, initTextRow, QStringLiteral("Row"));
        view->setItemRender(render);
        view->setGeometry(0, 0, 400, 300);
        view->setCurrentIndex(rows.index(0, 0));
        view->setFocus();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        const int line = QFontMetrics(view->font()).lineSpacing();
        QTRY_COMPARE(view->visualRect(rows.index(0, 0)).height(), line);
        QCOMPARE(view->visualRect(rows.index(1, 0)).top(), view->visualRect(rows.index(0, 0)).bottom() + 1 + view->spacing());
        QCOMPARE(g_textRowInits, 1);
        QWindowSystemInterface::handleKeyEvent(window.windowHandle(), QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QWindowSystemInterface::handleKeyEvent(window.windowHandle(), QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
        QWindowSystemInterface::flushWindowSystemEvents();
        QTRY_COMPARE(view->currentIndex().row(), 1);

        render->reInit();
        render->relayout(optionFor(QModelIndex()));
        QCOMPARE(g_textRowInits, 2);
        QCOMPARE(render->itemCount(), 1);
    }
};

QTEST_MAIN(tst_OrvItemRender)
#include "tst_orvitemrender.moc"
