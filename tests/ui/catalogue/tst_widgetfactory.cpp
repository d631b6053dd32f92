// The shared makers of the widget factory.
#include "catalogue/menulayouts.h"
#include "catalogue/widgetfactory.h"
#include "toolkit/orvabstractslider.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvitemboxlayout.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvmargins.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvscrollbarwidget.h"
#include "widgets/orvprogressbar.h"
#include "widgets/orvzualphanumerickeyboardpanel.h"
#include "widgets/orvzuclockwidget.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/orvzucontentinfoframe.h"
#include "widgets/orvzudatetimedialog.h"
#include "widgets/zulisteditor.h"

#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtGui/QLinearGradient>
#include <QtWidgets/QLabel>
#include <QtTest/QTest>

namespace {
struct WidgetFactoryMaker
{
    const char *row;
    QWidget *(*make)(QWidget *);
    const char *objectName; // null: the class's own
    bool hidden;
    int background;      // the filled background role, -1 for none
    int customAlignment; // -1 when the property is not set
};

const WidgetFactoryMaker widgetFactoryMakers[] = {
    {"clock label", [](QWidget *p) -> QWidget * { return createClockLabel(p); }, "ClockLabel", false, -1,
     int(Qt::AlignRight | Qt::AlignTop)},
    {"clock with icon", [](QWidget *p) -> QWidget * { return createClockWithIcon(p); }, "ClockWithIcon", false, -1, -1},
    {"text label", [](QWidget *p) -> QWidget * { return createTextLabel(p); }, "", false, -1, -1},
    {"channel number", [](QWidget *p) -> QWidget * { return createChannelNumberWidget(p); }, "ChannelNumberWidget", true,
     QPalette::Base, int(Qt::AlignCenter)},
    {"dolby label", [](QWidget *p) -> QWidget * { return createDolbyDigitalLabel(p); }, "DolbyLabel", false, -1,
     int(Qt::AlignRight | Qt::AlignTop)},
    {"keyboard panel", [](QWidget *p) -> QWidget * { return createAlphaNumericKeyboardPanel(p); }, nullptr, true,
     QPalette::Shadow, -1},
    {"date-time dialog", [](QWidget *p) -> QWidget * { return createDateTimeDialog(p); }, nullptr, true, QPalette::Shadow, -1},
    {"setting list", [](QWidget *p) -> QWidget * { return createSettingListView(p); }, "SettingsListView", false, -1, -1},
    {"volume bar", [](QWidget *p) -> QWidget * { return createVolumeLevelBar(p); }, "VolumeLevelWidget", false, QPalette::Shadow,
     int(Qt::AlignHCenter)},
    {"alphabet", [](QWidget *p) -> QWidget * { return createAlphabeticSelector(p); }, "AlphabeticSelector", false,
     QPalette::Shadow, -1},
};

// A details window: redraws a picture when it arrives.
class WidgetFactoryDetailsWindow : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    QStringList redrawn;
public Q_SLOTS:
    void updateImageRect(const QString &url) { redrawn << url; }
};

// "ALPHABET_STRING" with double blanks, as a language file may have it.
class WidgetFactoryTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "AlphabeticSelector") == 0 && qstrcmp(sourceText, "ALPHABET_STRING") == 0)
            return QStringLiteral(" А Б  В   Г ");
        return QString();
    }
    bool isEmpty() const override { return false; }
};
} // namespace

class tst_WidgetFactory : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void namesAndProperties_data();
    void namesAndProperties();
    void settings();
    void frames();
    void alphabetSkipsEmptyLetters();
    void detailsWindowRedrawsArrivingPictures();
    void customAlignWithMargins_data();
    void customAlignWithMargins();
    void hideTimerHidesOnce();
};

void tst_WidgetFactory::namesAndProperties_data()
{
    QTest::addColumn<int>("position");
    for (int i = 0; i < int(std::size(widgetFactoryMakers)); ++i)
        QTest::newRow(widgetFactoryMakers[i].row) << i;
}

void tst_WidgetFactory::namesAndProperties()
{
    QFETCH(int, position);
    const WidgetFactoryMaker &maker = widgetFactoryMakers[position];
    // Not shown: a child is then hidden only when its maker hid it.
    QWidget parent;
    parent.resize(640, 360);
    QWidget *widget = maker.make(&parent);
    QCOMPARE(widget->parentWidget(), &parent);
    if (maker.objectName)
        QCOMPARE(widget->objectName(), QLatin1String(maker.objectName));
    QCOMPARE(widget->isHidden(), maker.hidden);
    if (maker.background >= 0) {
        QVERIFY(widget->autoFillBackground());
        QCOMPARE(int(widget->backgroundRole()), maker.background);
    }
    const QVariant alignment = widget->property("custom_alignment");
    if (maker.customAlignment < 0)
        QVERIFY(!alignment.isValid());
    else
        QCOMPARE(alignment.toInt(), maker.customAlignment);
}

void tst_WidgetFactory::settings()
{
    QWidget parent;
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Mid, QColor(10, 20, 30));
    parent.setPalette(palette);

    OrvZuClockWidget *clock = createClockLabel(&parent);
    QVERIFY(!clock->isIconEnabled());
    QCOMPARE(clock->dateTimeFormat(), QStringLiteral("d MMMM  hh:mm"));
    QCOMPARE(clock->textAlignment(), Qt::AlignRight | Qt::AlignTop);
    QCOMPARE(createClockWithIcon(&parent)->dateTimeFormat(), QStringLiteral("hh:mm"));

    OrvProgressBar *volume = createVolumeLevelBar(&parent);
    QVERIFY(volume->isTextVisible());
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QGradient *gradient = volume->palette().brush(group, QPalette::Highlight).gradient();
        QVERIFY(gradient);
        QCOMPARE(gradient->type(), QGradient::LinearGradient);
        QCOMPARE(gradient->coordinateMode(), QGradient::ObjectBoundingMode);
        const auto *linear = static_cast<const QLinearGradient *>(gradient);
        QCOMPARE(linear->finalStop() - linear->start(), QPointF(0, 1));
        QCOMPARE(gradient->stops(),
                 (QGradientStops{{0, QColor(233, 233, 233)}, {1, QColor(160, 160, 160)}}));
    }

    OrvListView *list = createSettingListView(&parent);
    QVERIFY(list->highlightSelectionWithoutFocus());
    QVERIFY(list->showGrid());
    QCOMPARE(list->gridPen(), QPen(QColor(10, 20, 30), 2));

    OrvScrollBarWidget *scroll = createScrollBarWidget(&parent);
    QVERIFY(scroll->verticalScrollBar());
    for (QPalette::ColorRole role : {QPalette::Light, QPalette::Shadow})
        QCOMPARE(scroll->verticalScrollBar()->palette().color(QPalette::Inactive, role), QColor(10, 20, 30));

    OrvZuDateTimeDialog *dialog = createDateTimeDialog(&parent);
    QCOMPARE(dialog->minimumSize(), QSize(500, 300));
    QCOMPARE(dialog->contentsMargins(), QMargins(30, 30, 30, 30));

    OrvZuAlphaNumericKeyboardPanel *keyboard = createAlphaNumericKeyboardPanel(&parent);
    QCOMPARE(int(keyboard->currentLayout()), 11);

    OrvCenteredItemView *strip = createRecommendationView(&parent);
    QCOMPARE(strip->itemLayout()->orientation(), Qt::Vertical);
    QVERIFY(strip->isCyclic());
    QCOMPARE(strip->animationDuration(), 400);

    ZuListEditor *editor = createListEditor(&parent);
    QVERIFY(editor->moveIconLabel());
}

void tst_WidgetFactory::frames()
{
    QWidget parent;
    OrvZuContentFrame *list = createContentListFrame(&parent, initSimpleSelectorRender, QStringLiteral("TownRender"));
    QVERIFY(list->itemRender());
    QCOMPARE(list->itemRender()->objectName(), QStringLiteral("TownRender"));
    QCOMPARE(list->itemRender()->parent(), list);

    OrvZuContentInfoFrame *info = createContentInfoFrame(&parent, initSimpleSelectorRender, QStringLiteral("A"),
                                                         initRadioPointRender, QStringLiteral("B"));
    QCOMPARE(info->itemRender()->objectName(), QStringLiteral("A"));
    QVERIFY(info->infoRenderWidget());
    QCOMPARE(info->infoRenderWidget()->render()->objectName(), QStringLiteral("B"));

    OrvZuContentFrame *uneven = createNotUniformContentFrame(&parent, initSimpleSelectorRender, QStringLiteral("C"));
    QCOMPARE(uneven->listView()->parent(), uneven);
    QCOMPARE(uneven->listView()->verticalScrollMode(), OrvAbstractItemView::ScrollPerPixel);
    QCOMPARE(uneven->listView()->autoScrollMargin(), 0);
    QCOMPARE(uneven->itemRender()->objectName(), QStringLiteral("C"));

    OrvRenderWidget *widget = createRenderWidget(&parent, initRadioPointRender, QStringLiteral("RadioPointRender"));
    QCOMPARE(widget->render()->objectName(), QStringLiteral("RadioPointRender"));
}

void tst_WidgetFactory::alphabetSkipsEmptyLetters()
{
    WidgetFactoryTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QWidget parent;
    OrvCenteredItemView *view = createAlphabeticSelector(&parent);
    QCoreApplication::removeTranslator(&translator);

    QAbstractItemModel *model = view->model();
    QVERIFY(model);
    QStringList letters;
    for (int row = 0; row < model->rowCount(); ++row)
        letters << model->index(row, 0).data().toString();
    QCOMPARE(letters, (QStringList{QStringLiteral("А"), QStringLiteral("Б"), QStringLiteral("В"), QStringLiteral("Г")}));
    QCOMPARE(view->currentIndex().row(), 0);
    QVERIFY(!view->testOptimizationFlag(OrvAbstractItemView::OpaqueScroll));
    QVERIFY(view->highlightSelectionWithoutFocus());

    // Built once, without an init function: a reinitialisation keeps it.
    // Named, so that the style files give it its text margins.
    auto *render = qobject_cast<OrvItemRender *>(view->itemRender());
    QVERIFY(render);
    QCOMPARE(render->objectName(), QStringLiteral("AlphabetRender"));
    QCOMPARE(render->itemCount(), 1);
    render->reInit();
    QCOMPARE(render->itemCount(), 1);
    QVERIFY(render->item(QStringLiteral("text")));
}

void tst_WidgetFactory::detailsWindowRedrawsArrivingPictures()
{
    QWidget screen;
    WidgetFactoryDetailsWindow window(&screen);
    screen.show();
    prepareDetailsWindow(&window);
    QVERIFY(window.isHidden());
    QVERIFY(window.autoFillBackground());
    QCOMPARE(window.backgroundRole(), QPalette::Shadow);
    emit OrvImageStorage::instance()->downloaded(QStringLiteral("poster/1.png"));
    QCOMPARE(window.redrawn, QStringList{QStringLiteral("poster/1.png")});
}

void tst_WidgetFactory::customAlignWithMargins_data()
{
    QTest::addColumn<QVariant>("layoutMargins");
    QTest::addColumn<QRect>("geometry");
    // The parent's contents: (10, 10) to (389, 289); the parent is the
    // screen, whose safe area is (20, 15) to (379, 284).
    QTest::newRow("no layoutMargins") << QVariant() << QRect(280, 235, 100, 50);
    QTest::newRow("margins") << QVariant::fromValue(OrvMargins(1, 2, 30, 40)) << QRect(260, 200, 100, 50);
    QTest::newRow("wrong type") << QVariant(QStringLiteral("30")) << QRect(280, 235, 100, 50);
}

void tst_WidgetFactory::customAlignWithMargins()
{
    QFETCH(QVariant, layoutMargins);
    QWidget parent;
    parent.resize(400, 300);
    parent.setContentsMargins(10, 10, 10, 10);
    QWidget widget(&parent);
    widget.resize(100, 50);
    widget.setProperty("custom_alignment", int(Qt::AlignRight | Qt::AlignBottom));
    if (layoutMargins.isValid())
        widget.setProperty("layoutMargins", layoutMargins);
    ::customAlignWithMargins(&widget);
    QTEST(widget.geometry(), "geometry");
}

void tst_WidgetFactory::hideTimerHidesOnce()
{
    QWidget window;
    QWidget panel(&window);
    window.show();
    QTimer *timer = createHideTimer(&panel, 20);
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 20);
    QVERIFY(!timer->isActive());
    QVERIFY(panel.isVisible());
    timer->start();
    QTRY_VERIFY(!panel.isVisible());
    panel.show();
    QVERIFY(!timer->isActive());
    QVERIFY(panel.isVisible());
}

QTEST_MAIN(tst_WidgetFactory)
#include "tst_widgetfactory.moc"
