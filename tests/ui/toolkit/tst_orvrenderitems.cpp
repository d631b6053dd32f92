// Image, icon-set, progress-bar, check-box, decorator and formatted-text
// render items, the compound render and the placement functions, with
// pictures from a synchronous provider and drawing kept as geometry.

#include "imagetesthelpers.h"
#include "paintrecorder.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/orvcheckboxrenderitem.h"
#include "toolkit/orvcompoundrender.h"
#include "toolkit/orvdecorator.h"
#include "toolkit/orvdecoratorrenderitem.h"
#include "toolkit/orvformattedtextrenderitem.h"
#include "toolkit/orviconsetrenderitem.h"
#include "toolkit/orvimagerenderitem.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvprogressbarrenderitem.h"
#include "toolkit/orvpropertyutils.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/renders.h"

#include <QtCore/QTemporaryDir>

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QWidget>
#include <QTest>

namespace {
enum Roles {
    PosterRole = Qt::UserRole + 1,
    SelectedPosterRole,
    PlaceholderRole,
    ValueRole,
    KindRole
};

const QString Prefix = QStringLiteral("http://images.test/");

// Reports where it was asked to paint.
class RecordingDecorator : public OrvDecorator
{
public:
    explicit RecordingDecorator(const QRect &bounds = QRect()) : bounds(bounds) { }
    QRect boundingRect(const OrvRenderOption &) const override { return bounds; }
    void paint(QPainter *, const OrvRenderOption &option) const override { painted.append(option.rect); }
    QRect bounds;
    mutable QList<QRect> painted;
};

// Keeps the bounds of the clips in force while the picture is drawn.
class ClipWatchingImageItem : public OrvImageRenderItem
{
public:
    using OrvImageRenderItem::OrvImageRenderItem;
    void paintImage(QPainter *painter, const OrvRenderOption &option, const QRect &rect, const QImage *image) const override
    {
        clip |= painter->hasClipping() ? painter->clipBoundingRect() : QRectF();
        OrvImageRenderItem::paintImage(painter, option, rect, image);
    }
    mutable QRectF clip;
};

class StubRender : public OrvRender
{
public:
    explicit StubRender(const QSize &hint, QObject *parent = nullptr) : OrvRender(parent), hint(hint) { }
    QSize sizeHint(const OrvRenderOption &, const QModelIndex &) const override { return hint; }
    void paint(QPainter *, const OrvRenderOption &, const QModelIndex &index) const override { painted.append(index.row()); }
    void reInit() override { ++reInits; }
    void clearCache() override { order.append(hint.width()); }
    QSize hint;
    mutable QList<int> painted;
    int reInits = 0;
    static QList<int> order;
};
QList<int> StubRender::order;

bool isSecondRow(const OrvRenderOption &, const QModelIndex &index)
{
    return index.row() == 1;
}

QImage solidImage(const QSize &size, const QColor &color = Qt::red)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}
} // namespace

class tst_OrvRenderItems : public QObject
{
    Q_OBJECT

    MapProvider provider;
    QStandardItemModel model;

    QModelIndex index(int row = 0) const { return model.index(row, 0); }
    OrvRenderOption option(const QRect &rect, int row = 0, QStyle::State state = QStyle::State_None) const
    {
        OrvRenderOption result;
        result.rect = rect;
        result.index = index(row);
        result.state = state;
        result.palette.setColor(QPalette::Current, QPalette::Highlight, Qt::red);
        result.palette.setColor(QPalette::Current, QPalette::Base, Qt::blue);
        result.palette.setColor(QPalette::Current, QPalette::Link, Qt::green);
        result.palette.setColor(QPalette::Current, QPalette::Mid, Qt::gray);
        return result;
    }

private Q_SLOTS:
    void initTestCase() { MainImageStore::setImageProvider(&provider); }
    void cleanupTestCase() { MainImageStore::setImageProvider(OrvImageStorage::instance()); }
    void init()
    {
        provider.images.clear();
        provider.asked.clear();
        provider.requests.clear();
        model.clear();
        for (int row = 0; row < 3; ++row)
            model.appendRow(new QStandardItem);
    }

    void imageGeometry_data();
    void imageGeometry();
    void roundedClipOfExpandingImage();
    void roundedCornersMatchOneRoundedClip_data();
    void roundedCornersMatchOneRoundedClip();
    void imageRequests();
    void placeholders_data();
    void placeholders();
    void selectedDataRole();
    void progressWidths_data();
    void progressWidths();
    void progressPainting_data();
    void progressPainting();
    void iconSets();
    void decoratorItemEnabling_data();
    void decoratorItemEnabling();
    void checkbox();
    void formattedTextKeepsGeometryPerIndex();
    void compoundRenderChoice();
    void compoundRenderWithoutDefault();
    void placements();
    void propertyAsIntValues();
    void createRenderIsEmptyUntilReInit();
    void renderWidgetShowsStyledRecord();
};

void tst_OrvRenderItems::imageGeometry_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("scaleMode");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("keep") << int(Qt::KeepAspectRatio) << 0 << 0 << QRect(0, 0, 200, 150);
    QTest::newRow("keep, centred vertically") << int(Qt::KeepAspectRatio) << int(Qt::AlignVCenter) << 0 << QRect(0, 25, 200, 150);
    QTest::newRow("ignore") << int(Qt::IgnoreAspectRatio) << 0 << 0 << QRect(0, 0, 200, 200);
    QTest::newRow("expanding") << int(Qt::KeepAspectRatioByExpanding) << 0 << 0 << QRect(0, 0, 266, 200);
    QTest::newRow("expanding, centred") << int(Qt::KeepAspectRatioByExpanding) << int(Qt::AlignCenter) << 0
                                        << QRect(-33, 0, 266, 200);
    QTest::newRow("own size") << int(Qt::KeepAspectRatio) << 0 << 1 << QRect(0, 0, 400, 300);
}

void tst_OrvRenderItems::imageGeometry()
{
    QFETCH(int, mode);
    QFETCH(int, alignment);
    QFETCH(int, scaleMode);
    QFETCH(QRect, expected);

    provider.images.insert(Prefix + QStringLiteral("poster.png"), solidImage(QSize(400, 300)));
    model.setData(index(), QStringLiteral("poster.png"), PosterRole);
    OrvImageRenderItem item(PosterRole);
    item.setImageUrlPrefix(Prefix);
    item.setAspectRatioMode(Qt::AspectRatioMode(mode));
    if (alignment)
        item.setAlignment(Qt::Alignment(alignment));
    item.setScaleMode(OrvImageRenderItem::ScaleMode(scaleMode));

    QRect painted;
    OrvRenderOption opt = option(QRect(0, 0, 200, 200));
    opt.paintedRect = &painted;
    PaintRecorder recorder;
    QPainter painter(&recorder);
    item.paint(&painter, opt, index());
    QCOMPARE(painted, expected);
    QCOMPARE(recorder.commands(PaintCommand::Picture).size(), 1);
    QCOMPARE(recorder.commands(PaintCommand::Picture).at(0).rect, QRectF(expected));
}

void tst_OrvRenderItems::roundedClipOfExpandingImage()
{
    provider.images.insert(QStringLiteral("poster.png"), solidImage(QSize(400, 300)));
    model.setData(index(), QStringLiteral("poster.png"), PosterRole);
    ClipWatchingImageItem item(PosterRole, QRect(10, 10, 200, 200));
    item.setAspectRatioMode(Qt::KeepAspectRatioByExpanding);
    item.setCornerRadius(8);
    QImage target(400, 400, QImage::Format_ARGB32);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    item.paint(&painter, option(QRect(0, 0, 300, 300)), index());
    QCOMPARE(item.clip, QRectF(10, 10, 200, 200));
    QVERIFY(!painter.hasClipping());

    // The items after it keep the painter's own clip.
    item.clip = QRectF();
    item.setCornerRadius(0);
    painter.setClipRect(QRect(0, 0, 50, 50));
    item.paint(&painter, option(QRect(0, 0, 300, 300)), index());
    QCOMPARE(item.clip, QRectF(10, 10, 200, 200));
    QVERIFY(painter.hasClipping());
    QCOMPARE(painter.clipBoundingRect(), QRectF(0, 0, 50, 50));
    item.clip = QRectF();
    item.setCornerRadius(8);
    item.paint(&painter, option(QRect(0, 0, 300, 300)), index());
    QCOMPARE(item.clip, QRectF(10, 10, 200, 200));
    QCOMPARE(painter.clipBoundingRect(), QRectF(0, 0, 50, 50));
}

// Drawn in bands, a picture with rounded corners gives the pixels of one
// draw under the rounded clip.
void tst_OrvRenderItems::roundedCornersMatchOneRoundedClip_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<bool>("antialiased");
    QTest::addColumn<bool>("smooth");
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<int>("aspectRatioMode");
    QTest::newRow("small radius, same size") << 4 << true << false << QSize(200, 150) << int(Qt::IgnoreAspectRatio);
    QTest::newRow("aliased, same size") << 12 << false << false << QSize(200, 150) << int(Qt::IgnoreAspectRatio);
    QTest::newRow("scaled up") << 12 << true << false << QSize(80, 60) << int(Qt::IgnoreAspectRatio);
    QTest::newRow("scaled down, aliased") << 9 << false << false << QSize(413, 297) << int(Qt::IgnoreAspectRatio);
    QTest::newRow("smooth scaling") << 16 << true << true << QSize(80, 61) << int(Qt::IgnoreAspectRatio);
    QTest::newRow("expanding, clipped to the item")
        << 10 << true << false << QSize(400, 100) << int(Qt::KeepAspectRatioByExpanding);
    QTest::newRow("keeping the ratio") << 6 << true << false << QSize(300, 100) << int(Qt::KeepAspectRatio);
    QTest::newRow("radius of half the height") << 75 << true << false << QSize(200, 150) << int(Qt::IgnoreAspectRatio);
    QTest::newRow("radius 1, aliased") << 1 << false << false << QSize(50, 50) << int(Qt::IgnoreAspectRatio);
}

void tst_OrvRenderItems::roundedCornersMatchOneRoundedClip()
{
    QFETCH(int, radius);
    QFETCH(bool, antialiased);
    QFETCH(bool, smooth);
    QFETCH(QSize, pictureSize);
    QFETCH(int, aspectRatioMode);
    QImage picture(pictureSize, QImage::Format_ARGB32);
    for (int y = 0; y < pictureSize.height(); ++y)
        for (int x = 0; x < pictureSize.width(); ++x)
            picture.setPixelColor(x, y, QColor((x * 7) % 256, (y * 5) % 256, (x * y) % 256, 128 + (x + y) % 128));
    provider.images.insert(QStringLiteral("poster.png"), picture);
    model.setData(index(), QStringLiteral("poster.png"), PosterRole);
    OrvImageRenderItem item(PosterRole, QRect(13, 7, 200, 150));
    item.setAspectRatioMode(Qt::AspectRatioMode(aspectRatioMode));
    item.setCornerRadius(radius);
    const OrvRenderOption rowOption = option(QRect(0, 0, 300, 200));

    QImage background(260, 190, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x)
            background.setPixelColor(x, y, (x / 5 + y / 5) % 2 ? QColor(20, 40, 60) : QColor(200, 180, 160));
    const auto prepared = [&](QPainter *painter) {
        painter->setRenderHint(QPainter::Antialiasing, antialiased);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    };
    QImage drawn = background;
    {
        QPainter painter(&drawn);
        prepared(&painter);
        item.paint(&painter, rowOption, index());
    }
    QImage expected = background;
    {
        QPainter painter(&expected);
        prepared(&painter);
        const QRect rect = item.imageRect(rowOption, &picture);
        QRectF clip(aspectRatioMode == Qt::KeepAspectRatioByExpanding ? rect & item.rect() : rect);
        if (!antialiased)
            clip.translate(-0.5, -0.5);
        QPainterPath path;
        path.addRoundedRect(clip, radius, radius, Qt::AbsoluteSize);
        painter.setClipPath(path);
        painter.drawImage(rect, picture, picture.rect());
    }
    QVERIFY(drawn != background);
    QCOMPARE(drawn, expected);
}

void tst_OrvRenderItems::imageRequests()
{
    model.setData(index(), QStringLiteral("p.png"), PosterRole);
    QWidget widget;
    OrvImageRenderItem item(PosterRole, QRect(0, 0, 120, 0));
    item.setAspectRatioMode(Qt::KeepAspectRatioByExpanding);
    item.setCacheIndex(1);
    OrvRenderOption opt = option(QRect(0, 0, 300, 80));
    opt.widget = &widget;
    opt.flags = 1; // views paint from the cache only

    QImage target(10, 10, QImage::Format_ARGB32);
    QPainter painter(&target);
    item.paint(&painter, opt, index());
    item.fetchMore(opt, index());
    QCOMPARE(provider.requests.size(), 2);
    const OrvImageRequest paintRequest = provider.requests.at(0);
    QCOMPARE(paintRequest.url(), QStringLiteral("p.png"));
    QVERIFY(!paintRequest.loadingAllowed());
    QCOMPARE(paintRequest.size(), QSize(120, 80));
    QCOMPARE(paintRequest.aspectRatioMode(), Qt::KeepAspectRatioByExpanding);
    QCOMPARE(paintRequest.cacheIndex(), short(1));
    QVERIFY(paintRequest.listener());
    QCOMPARE(paintRequest.listener()->target(), &widget);
    const OrvImageRequest fetchRequest = provider.requests.at(1);
    QVERIFY(fetchRequest.loadingAllowed());
    QVERIFY(fetchRequest.needAsyncRead());

    // Nothing to ask for without an address.
    model.setData(index(), QVariant(), PosterRole);
    item.fetchMore(opt, index());
    QCOMPARE(provider.requests.size(), 2);
}

void tst_OrvRenderItems::placeholders_data()
{
    QTest::addColumn<int>("kind"); // 0 decorator, 1 url, 2 role text, 3 empty role text, 4 none
    QTest::addColumn<bool>("decoratorPainted");
    QTest::addColumn<bool>("picturePainted");

    QTest::newRow("decorator") << 0 << true << false;
    QTest::newRow("url") << 1 << false << true;
    QTest::newRow("role text") << 2 << false << true;
    QTest::newRow("empty role text beats url") << 3 << false << false;
    QTest::newRow("none") << 4 << false << false;
}

void tst_OrvRenderItems::placeholders()
{
    QFETCH(int, kind);
    QFETCH(bool, decoratorPainted);
    QFETCH(bool, picturePainted);

    provider.images.insert(QStringLiteral("stub.png"), solidImage(QSize(50, 50)));
    model.setData(index(), QVariant(), PosterRole); // invalid: no picture
    OrvImageRenderItem item(PosterRole, QRect(5, 5, 100, 100));
    auto *decorator = new RecordingDecorator;
    if (kind == 0)
        item.setPlaceholder(decorator);
    else
        delete decorator;
    if (kind == 1 || kind == 3)
        item.setPlaceHolder(QStringLiteral("stub.png"));
    if (kind == 2 || kind == 3) {
        item.setPlaceHolderRole(PlaceholderRole);
        model.setData(index(), kind == 2 ? QStringLiteral("stub.png") : QString(), PlaceholderRole);
    }
    if (kind == 0)
        QCOMPARE(decorator->rect(), QRect(5, 5, 100, 100));

    PaintRecorder recorder;
    QPainter painter(&recorder);
    item.paint(&painter, option(QRect(0, 0, 200, 200)), index());
    if (kind == 0)
        QCOMPARE(!decorator->painted.isEmpty(), decoratorPainted);
    QCOMPARE(recorder.commands(PaintCommand::Picture).size(), picturePainted ? 1 : 0);
    if (picturePainted)
        QCOMPARE(recorder.commands(PaintCommand::Picture).at(0).rect, QRectF(5, 5, 100, 100));
}

void tst_OrvRenderItems::selectedDataRole()
{
    model.setData(index(), QStringLiteral("normal.png"), PosterRole);
    model.setData(index(), QStringLiteral("selected.png"), SelectedPosterRole);
    OrvImageRenderItem item(PosterRole);
    QCOMPARE(item.selectedDataRole(), int(PosterRole));
    QCOMPARE(item.imageUrl(option(QRect(), 0, QStyle::State_Selected), index()), QStringLiteral("normal.png"));
    item.setSelectedDataRole(SelectedPosterRole);
    QCOMPARE(item.imageUrl(option(QRect(), 0, QStyle::State_Selected), index()), QStringLiteral("selected.png"));
    QCOMPARE(item.imageUrl(option(QRect()), index()), QStringLiteral("normal.png"));
    QCOMPARE(OrvImageRenderItem().selectedDataRole(), -1);

    item.setEnablingValue(KindRole, 2);
    QVERIFY(!item.isEnabledForIndex(index(), option(QRect())));
    model.setData(index(), 2, KindRole);
    QVERIFY(item.isEnabledForIndex(index(), option(QRect())));
}

void tst_OrvRenderItems::progressWidths_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("width");
    QTest::newRow("half of 101") << 0.5 << 50;
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("below zero") << -0.3 << 0;
    QTest::newRow("full") << 1.0 << 101;
    QTest::newRow("above one") << 1.7 << 101;
}

void tst_OrvRenderItems::progressWidths()
{
    QFETCH(double, value);
    QFETCH(int, width);
    const QRect bar(10, 0, 101, 8);
    const QRect filled = OrvProgressBarRenderItem::filledRect(bar, value);
    QCOMPARE(qMax(0, filled.width()), width);
    QCOMPARE(filled.left(), 10);
}

void tst_OrvRenderItems::progressPainting_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("shapes");
    QTest::addColumn<int>("filledRight");
    QTest::newRow("half") << QVariant(0.5) << 2 << 10 + 50 - 1;
    QTest::newRow("number as text") << QVariant(QStringLiteral("0.25")) << 2 << 10 + 25 - 1;
    QTest::newRow("text") << QVariant(QStringLiteral("half")) << 0 << 0;
    QTest::newRow("invalid") << QVariant() << 0 << 0;
    QTest::newRow("date") << QVariant(QDate(2026, 1, 1)) << 0 << 0;
}

void tst_OrvRenderItems::progressPainting()
{
    QFETCH(QVariant, value);
    QFETCH(int, shapes);
    QFETCH(int, filledRight);

    model.setData(index(), value, ValueRole);
    OrvProgressBarRenderItem item(ValueRole, QPoint(10, 4), 100, 6, QPalette::Highlight, QPalette::Base);
    PaintRecorder recorder;
    QPainter painter(&recorder);
    item.paint(&painter, option(QRect(0, 0, 300, 20)), index());
    const QList<PaintCommand> drawn = recorder.commands(PaintCommand::Shape);
    QCOMPARE(drawn.size(), shapes);
    if (!shapes)
        return;
    QCOMPARE(drawn.at(0).rect, QRectF(10, 4, 100, 6));
    QCOMPARE(drawn.at(0).brush, QColor(Qt::blue));
    QCOMPARE(drawn.at(1).brush, QColor(Qt::red));
    QCOMPARE(drawn.at(1).clip.right(), qreal(filledRight + 1));

    // The selected role only for the focused selected item, and only once set.
    const QStyle::State focused = QStyle::State_Selected | QStyle::State_HasFocus;
    QCOMPARE(item.progressColorRole(option(QRect(), 0, focused)), QPalette::Highlight);
    item.setSelectedProgressRole(QPalette::Link);
    QCOMPARE(item.progressColorRole(option(QRect(), 0, focused)), QPalette::Link);
    QCOMPARE(item.progressColorRole(option(QRect(), 0, QStyle::State_Selected)), QPalette::Highlight);

    // Bar alignment inside the contents margins.
    OrvProgressBarRenderItem aligned(ValueRole, QRect(0, 0, 200, 20), QPalette::Highlight, QPalette::Base);
    aligned.setContentsMargins(OrvMargins(5, 2, 5, 2));
    aligned.setBarHeight(4);
    aligned.setBarWidth(50);
    aligned.setBarAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(aligned.barRect(option(QRect(0, 0, 300, 40))), QRect(145, 8, 50, 4));
}

void tst_OrvRenderItems::iconSets()
{
    provider.images.insert(Prefix + QStringLiteral("hd.png"), solidImage(QSize(16, 16)));
    provider.images.insert(Prefix + QStringLiteral("rec.png"), solidImage(QSize(24, 10)));
    OrvIconSetRenderItem item;
    item.setRect(QRect(4, 2, 100, 20));
    item.setImageUrlPrefix(Prefix);
    item.setMargins(OrvMargins(1, 2, 3, 4));
    item.addIcon(PosterRole, QStringLiteral("hd.png"));
    item.addIcon(ValueRole, QStringLiteral("missing.png"));
    item.addIcon(KindRole, QStringLiteral("rec.png"));
    auto *background = new RecordingDecorator;
    item.setBackground(background);
    const OrvRenderOption opt = option(QRect(0, 0, 300, 40));

    // Every icon with a picture counts for the bounding rectangle.
    QCOMPARE(item.boundingRect(opt), QRect(4, 2, 1 + 16 + 24 + 3, 2 + 16 + 4));

    // All roles false or invalid: no icon and no background away from the item.
    model.setData(index(), false, PosterRole);
    PaintRecorder nothing;
    {
        QPainter painter(&nothing);
        item.paint(&painter, opt, index());
    }
    QVERIFY(nothing.commands().isEmpty());
    QVERIFY(background->painted.isEmpty());

    model.setData(index(), true, ValueRole);
    model.setData(index(), true, KindRole);
    PaintRecorder recorder;
    {
        QPainter painter(&recorder);
        item.paint(&painter, opt, index());
    }
    const QList<PaintCommand> pictures = recorder.commands(PaintCommand::Picture);
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures.at(0).rect, QRectF(5, 4, 24, 10));
    QCOMPARE(background->painted, QList<QRect>{QRect(4, 2, 1 + 24 + 3, 2 + 10 + 4)});
    QCOMPARE(item.rectBoundingIcons(opt, index(), true), QRect(5, 4, 24, 10));
}

void tst_OrvRenderItems::decoratorItemEnabling_data()
{
    QTest::addColumn<int>("setting"); // 0 none, 1 value, 2 flags
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<int>("itemFlags");
    QTest::addColumn<bool>("painted");

    const int enabled = int(Qt::ItemIsEnabled);
    const int selectable = int(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    QTest::newRow("nothing set") << 0 << QVariant(1) << enabled << false;
    QTest::newRow("value equal") << 1 << QVariant(1) << enabled << true;
    QTest::newRow("value other") << 1 << QVariant(2) << enabled << false;
    QTest::newRow("value missing") << 1 << QVariant() << enabled << false;
    QTest::newRow("flags exact") << 2 << QVariant() << enabled << true;
    QTest::newRow("flags with more bits") << 2 << QVariant() << selectable << false;
}

void tst_OrvRenderItems::decoratorItemEnabling()
{
    QFETCH(int, setting);
    QFETCH(QVariant, data);
    QFETCH(int, itemFlags);
    QFETCH(bool, painted);

    model.item(0)->setFlags(Qt::ItemFlags(itemFlags));
    model.setData(index(), data, KindRole);
    OrvDecoratorRenderItem item;
    auto *first = new RecordingDecorator(QRect(0, 0, 10, 10));
    auto *second = new RecordingDecorator(QRect(20, 5, 10, 10));
    item.addDecorator(first);
    item.addDecorator(second);
    if (setting == 1)
        item.setEnablingValue(KindRole, 1);
    else if (setting == 2)
        item.setEnablingFlags(Qt::ItemIsEnabled);

    QImage target(10, 10, QImage::Format_ARGB32);
    QPainter painter(&target);
    item.paint(&painter, option(QRect(0, 0, 50, 50)), index());
    QCOMPARE(!first->painted.isEmpty(), painted);
    QCOMPARE(!second->painted.isEmpty(), painted);
    QCOMPARE(item.boundingRect(option(QRect(0, 0, 50, 50))), QRect(0, 0, 30, 15));

    item.setRect(QRect(1, 2, 3, 4));
    QCOMPARE(first->rect(), QRect(1, 2, 3, 4));
}

void tst_OrvRenderItems::checkbox()
{
    provider.images.insert(Prefix + QStringLiteral("off.png"), solidImage(QSize(20, 18)));
    provider.images.insert(Prefix + QStringLiteral("on.png"), solidImage(QSize(30, 30)));
    OrvCheckboxRenderItem item;
    QCOMPARE(item.dataRole(), int(Qt::CheckStateRole));
    QCOMPARE(item.aspectRatioMode(), Qt::KeepAspectRatio);
    item.setImageUrlPrefix(Prefix);
    item.setRect(QRect(3, 4, 40, 40));
    item.setCheckedIcon(QStringLiteral("on.png"));
    const OrvRenderOption opt = option(QRect(10, 10, 100, 60));

    // Only a checked icon: no rectangle, and nothing asked for when unchecked.
    model.setData(index(), Qt::Unchecked, Qt::CheckStateRole);
    QVERIFY(item.boundingRect(opt).isNull());
    PaintRecorder recorder;
    {
        QPainter painter(&recorder);
        item.paint(&painter, opt, index());
    }
    QVERIFY(provider.asked.isEmpty());
    QVERIFY(recorder.commands().isEmpty());

    item.setUncheckedIcon(QStringLiteral("off.png"));
    QCOMPARE(item.boundingRect(opt), QRect(13, 14, 20, 18));
    model.setData(index(), Qt::PartiallyChecked, Qt::CheckStateRole);
    QCOMPARE(item.imageUrl(opt, index()), Prefix + QStringLiteral("on.png"));
    QCOMPARE(item.boundingRect(opt), QRect(13, 14, 20, 18));
    model.setData(index(), QVariant(), Qt::CheckStateRole);
    QCOMPARE(item.imageUrl(opt, index()), Prefix + QStringLiteral("off.png"));
}

void tst_OrvRenderItems::formattedTextKeepsGeometryPerIndex()
{
    OrvFormattedText formatted;
    formatted.appendColoredText(QStringLiteral("Title"), Qt::red);
    model.setData(index(), QVariant::fromValue(formatted), ValueRole);
    model.setData(index(1), QStringLiteral("plain text"), ValueRole);
    Orv::FormattedTextRenderItem item(ValueRole);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    OrvRenderOption first = option(QRect(0, 0, 200, 40));
    first.font = font;
    item.relayout(first);
    QVERIFY(item.boundingRect(first).top() >= 0);
    QVERIFY(first.rect.contains(item.boundingRect(first)));

    OrvRenderOption moved = first;
    moved.rect = QRect(0, 100, 200, 40);
    QVERIFY(first.rect.contains(item.boundingRect(moved)));
    item.clearCache(index(1));
    QVERIFY(first.rect.contains(item.boundingRect(moved)));
    item.clearCache(index());
    QVERIFY(moved.rect.contains(item.boundingRect(moved)));
    QVERIFY(!item.boundingRect(moved).isEmpty());

    // A role of another type reads as an empty text.
    QCOMPARE(item.formattedTextFromIndex(index(1)).text, QString());
    QCOMPARE(item.formattedTextFromIndex(index()).formats.size(), 1);
}

void tst_OrvRenderItems::compoundRenderChoice()
{
    OrvCompoundRender compound;
    auto *defaultRender = new StubRender(QSize(1, 1), &compound);
    auto *trueRender = new StubRender(QSize(2, 2), &compound);
    auto *secondRowRender = new StubRender(QSize(3, 3), &compound);
    auto *missingRender = new StubRender(QSize(4, 4), &compound);
    compound.addConditionalRender(trueRender, KindRole, true);
    compound.addConditionalRender(isSecondRow, secondRowRender);
    compound.addConditionalRender(missingRender, PosterRole, QVariant());
    compound.setDefaultRender(defaultRender);

    model.setData(index(0), true, KindRole);
    model.setData(index(1), true, KindRole); // both first conditions hold: the first wins
    model.setData(index(0), QStringLiteral("p"), PosterRole);
    model.setData(index(2), QStringLiteral("p"), PosterRole);
    model.setData(index(2), false, KindRole);
    const OrvRenderOption opt = option(QRect(0, 0, 10, 10));
    QCOMPARE(compound.firstEnabledRender(opt, index(0)), trueRender);
    QCOMPARE(compound.firstEnabledRender(opt, index(1)), trueRender);
    QCOMPARE(compound.firstEnabledRender(opt, index(2)), defaultRender);
    model.setData(index(1), false, KindRole);
    QCOMPARE(compound.firstEnabledRender(opt, index(1)), secondRowRender);
    model.setData(index(2), QVariant(), PosterRole);
    QCOMPARE(compound.firstEnabledRender(opt, index(2)), missingRender);
    QCOMPARE(compound.sizeHint(opt, index(0)), QSize(2, 2));

    compound.paint(nullptr, opt, index(0));
    QCOMPARE(trueRender->painted, QList<int>{0});
    compound.reInit();
    QCOMPARE(defaultRender->reInits, 1);
    QCOMPARE(missingRender->reInits, 1);
    StubRender::order.clear();
    compound.clearCache();
    QCOMPARE(StubRender::order, (QList<int>{1, 2, 3, 4}));

    compound.removeAllConditionalRenders();
    QCOMPARE(compound.firstEnabledRender(opt, index(0)), defaultRender);
}

void tst_OrvRenderItems::compoundRenderWithoutDefault()
{
    OrvCompoundRender compound;
    const OrvRenderOption opt = option(QRect(0, 0, 10, 10));
    QCOMPARE(compound.firstEnabledRender(opt, index()), nullptr);
    QCOMPARE(compound.sizeHint(opt, index()), QSize());
    QVERIFY(!compound.isAnimated(opt, index()));
    compound.paint(nullptr, opt, index());
    compound.reInit();
    compound.clearCache();
}

void tst_OrvRenderItems::placements()
{
    OrvItemRender render;
    auto *anchor = new RecordingDecorator(QRect(10, 20, 30, 40));
    OrvDecoratorRenderItem *anchorItem = new OrvDecoratorRenderItem;
    anchorItem->addDecorator(anchor);
    anchorItem->setRect(QRect(10, 20, 30, 40));
    render.addItem(QStringLiteral("anchor"), anchorItem);
    auto *moving = new OrvDecoratorRenderItem;
    moving->setRect(QRect(0, 0, 50, 20));
    render.addItem(QStringLiteral("moving"), moving);
    const OrvRenderOption opt = option(QRect(0, 0, 200, 100));

    Renders::moveItem(QStringLiteral("moving"), Renders::Below, QStringLiteral("anchor"), &render, opt, 4);
    QCOMPARE(moving->rect().topLeft(), QPoint(10, QRect(10, 20, 30, 40).bottom() + 5));
    Renders::moveItem(QStringLiteral("moving"), Renders::After, QStringLiteral("anchor"), &render, opt, 2);
    QCOMPARE(moving->rect().topLeft(), QPoint(QRect(10, 20, 30, 40).right() + 3, 20));
    render.setProperty("gap", 7);
    Renders::moveItem(QStringLiteral("moving"), Renders::After, QStringLiteral("anchor"), &render, opt, "gap");
    QCOMPARE(moving->rect().topLeft(), QPoint(QRect(10, 20, 30, 40).right() + 8, 20));

    // An anchor that paints nothing: to its top-left.
    anchor->bounds = QRect();
    Renders::moveItem(QStringLiteral("moving"), Renders::Below, QStringLiteral("anchor"), &render, opt, 4);
    QCOMPARE(moving->rect().topLeft(), QPoint(10, 20));

    // Missing names leave everything in place.
    Renders::moveItem(QStringLiteral("moving"), Renders::Below, QStringLiteral("nowhere"), &render, opt, 4);
    Renders::moveItem(QStringLiteral("nowhere"), Renders::After, QStringLiteral("anchor"), &render, opt, 4);
    Renders::alignItem(QStringLiteral("nowhere"), Qt::AlignCenter, QStringLiteral("anchor"), &render, opt);
    Renders::alignInFixedSizedRender(QStringLiteral("nowhere"), Qt::AlignCenter, &render, 0);
    QCOMPARE(moving->rect().topLeft(), QPoint(10, 20));

    render.setSize(200, 100);
    moving->setRect(QRect(0, 0, 50, 20));
    Renders::alignInFixedSizedRender(QStringLiteral("moving"), Qt::AlignRight | Qt::AlignBottom, &render, 10);
    QCOMPARE(moving->rect(), QRect(140, 70, 50, 20));

    anchor->bounds = QRect(10, 20, 30, 40);
    auto *small = new RecordingDecorator(QRect(0, 0, 10, 10));
    moving->addDecorator(small);
    Renders::alignItem(QStringLiteral("moving"), Qt::AlignCenter, QStringLiteral("anchor"), &render, opt);
    QCOMPARE(moving->rect().topLeft(), QPoint(20, 35));
}

void tst_OrvRenderItems::propertyAsIntValues()
{
    QObject object;
    object.setProperty("number", 12);
    object.setProperty("numberText", QStringLiteral("34"));
    object.setProperty("word", QStringLiteral("big"));
    QCOMPARE(propertyAsInt(&object, "number"), 12);
    QCOMPARE(propertyAsInt(&object, "numberText"), 34);
    QCOMPARE(propertyAsInt(&object, "word"), 0);
    QCOMPARE(propertyAsInt(&object, "missing"), 0);
    QCOMPARE(propertyAsInt(nullptr, "number"), 0);
}

namespace {
void initTwoItems(OrvItemRender *render)
{
    Renders::addSingleline(render, QStringLiteral("title"), Qt::DisplayRole, "titleSize", Qt::AlignLeft);
    Renders::addSinglelineText(render, QStringLiteral("label"), QStringLiteral("HD"), 12);
}
} // namespace

void tst_OrvRenderItems::createRenderIsEmptyUntilReInit()
{
    QObject parent;
    OrvItemRender *render = Renders::createRender(&parent, initTwoItems, QStringLiteral("ChannelItem"));
    QCOMPARE(render->parent(), &parent);
    QCOMPARE(render->objectName(), QStringLiteral("ChannelItem"));
    QCOMPARE(render->itemCount(), 0);
    render->setProperty("titleSize", 18);
    render->reInit();
    QCOMPARE(render->itemCount(), 2);
    auto *title = dynamic_cast<OrvTextRenderItem *>(render->item(QStringLiteral("title")));
    QVERIFY(title);
    QCOMPARE(title->fontSize(), 18);
    QCOMPARE(title->lineCount(), 1);
    QCOMPARE(title->textFlags(), int(Qt::AlignLeft));
}

namespace {
void initRecord(OrvItemRender *render)
{
    Renders::addTextItem(render, QStringLiteral("title"),
                         OrvTextRenderItem::createSinglelineItem(Qt::DisplayRole, 0, QPalette::WindowText));
    render->item(QStringLiteral("title"))->setRect(QRect(100, 0, 200, 0));
    auto *poster = new OrvImageRenderItem(PosterRole, QRect(0, 0, 90, 60));
    poster->setAspectRatioMode(Qt::KeepAspectRatio);
    render->addImageItem(QStringLiteral("poster"), poster);
    render->addItem(QStringLiteral("progress"),
                    new OrvProgressBarRenderItem(ValueRole, QPoint(100, 50), 200, 6, QPalette::Highlight, QPalette::Base));
}

void layoutRecord(OrvItemRender *render, const OrvRenderOption &option)
{
    Renders::moveItem(QStringLiteral("progress"), Renders::Below, QStringLiteral("title"), render, option, 4);
}
} // namespace

void tst_OrvRenderItems::renderWidgetShowsStyledRecord()
{
    provider.images.insert(QStringLiteral("http://img.test/p1.png"), solidImage(QSize(180, 60)));
    model.setData(index(), QStringLiteral("Evening news"), Qt::DisplayRole);
    model.setData(index(), QStringLiteral("p1.png"), PosterRole);
    model.setData(index(), 0.5, ValueRole);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile style(dir.filePath(QStringLiteral("record.xml")));
    QVERIFY(style.open(QIODevice::WriteOnly));
    style.write("<style><classNamespace><object name=\"RecordRender\">"
                "<property name=\"fontSize\">20</property></object></classNamespace></style>");
    style.close();

    OrvRenderWidget widget;
    widget.resize(400, 80);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    widget.setFont(font);
    widget.setRenderName(QStringLiteral("RecordRender"));
    widget.setRenderInitFunction(initRecord);
    widget.setRenderLayoutFunction(layoutRecord);
    widget.render()->setProperty("fontSize", 0);
    OrvStyleManager manager;
    manager.addObjectRoot(&widget);
    QVERIFY2(manager.loadStyle(style.fileName()), qPrintable(manager.errorString()));
    QCOMPARE(widget.render()->property("fontSize").toInt(), 20);
    QVERIFY(widget.render()->imageItem());
    widget.render()->setImageUrlPrefix(QStringLiteral("http://img.test/"));
    QCOMPARE(widget.render()->imageUrlPrefix(), QStringLiteral("http://img.test/"));

    widget.connectToModel(&model);
    widget.setContentIndex(index());
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    auto *title = static_cast<OrvTextRenderItem *>(widget.render()->item(QStringLiteral("title")));
    QCOMPARE(title->fontSize(), 20);
    const OrvRenderOption option = widget.renderOptions();
    QFont styled = font;
    styled.setPointSize(20);
    QCOMPARE(title->sizeHint(option, index()).height(), QFontMetrics(styled).lineSpacing());
    QTRY_VERIFY(provider.asked.contains(QStringLiteral("http://img.test/p1.png")));
    const QRect titleBox = title->boundingRect(option);
    QCOMPARE(widget.render()->item(QStringLiteral("progress"))->rect().topLeft(), QPoint(100, titleBox.bottom() + 5));

    // Painted offscreen: the picture lands where the image item puts it.
    QRect painted;
    OrvRenderOption paintOption = option;
    paintOption.index = index();
    paintOption.rect = QRect(QPoint(0, 0), widget.size());
    paintOption.paintedRect = &painted;
    QImage target(widget.size(), QImage::Format_ARGB32);
    QPainter painter(&target);
    widget.render()->imageItem()->paint(&painter, paintOption, index());
    QCOMPARE(painted, QRect(0, 0, 90, 30));
}

QTEST_MAIN(tst_OrvRenderItems)
#include "tst_orvrenderitems.moc"
