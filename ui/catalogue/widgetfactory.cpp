#include "catalogue/widgetfactory.h"

#include "catalogue/menulayouts.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "models/orvstringlistmodel.h"
#include "toolkit/orvabstractslider.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvitemboxlayout.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvmargins.h"
#include "toolkit/orvpropertyutils.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvscrollbarwidget.h"
#include "toolkit/orvuishell.h"
#include "toolkit/renders.h"
#include "widgets/orvprogressbar.h"
#include "widgets/orvzualphanumerickeyboardpanel.h"
#include "widgets/orvzuclockwidget.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/orvzucontentinfoframe.h"
#include "widgets/orvzudatetimedialog.h"
#include "widgets/zulisteditor.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMargins>
#include <QtCore/QTimer>
#include <QtGui/QLinearGradient>
#include <QtGui/QPen>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

namespace {
void widgetFactoryFill(QWidget *widget, QPalette::ColorRole role)
{
    widget->setBackgroundRole(role);
    widget->setAutoFillBackground(true);
}

void widgetFactorySetBrushInAllGroups(QPalette *palette, QPalette::ColorRole role, const QBrush &brush)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette->setBrush(group, role, brush);
}
} // namespace

OrvRenderWidget *createRenderWidget(QWidget *parent, OrvItemRender::InitFunction init, const QString &name)
{
    auto *widget = new OrvRenderWidget(parent);
    widget->setRenderName(name);
    widget->setRenderInitFunction(init);
    return widget;
}

void prepareDetailsWindow(QWidget *window)
{
    window->hide();
    widgetFactoryFill(window, QPalette::Shadow);
    QObject::connect(OrvImageStorage::instance(), SIGNAL(downloaded(QString)), window, SLOT(updateImageRect(QString)));
}

OrvZuContentFrame *createContentListFrame(QWidget *parent, OrvItemRender::InitFunction init, const QString &name)
{
    auto *frame = new OrvZuContentFrame(parent);
    frame->setItemRender(Renders::createRender(frame, init, name));
    return frame;
}

OrvZuContentInfoFrame *createContentInfoFrame(QWidget *parent, OrvItemRender::InitFunction init, const QString &name)
{
    auto *frame = new OrvZuContentInfoFrame(parent);
    frame->setItemRender(Renders::createRender(frame, init, name));
    return frame;
}

OrvZuContentInfoFrame *createContentInfoFrame(QWidget *parent, OrvItemRender::InitFunction init, const QString &name,
                                              OrvItemRender::InitFunction infoInit, const QString &infoName)
{
    OrvZuContentInfoFrame *frame = createContentInfoFrame(parent, init, name);
    frame->setInfoRenderWidget(createRenderWidget(frame, infoInit, infoName));
    return frame;
}

OrvListView *createNotUniformListView(QWidget *parent)
{
    auto *view = new OrvListView(parent);
    view->setVerticalScrollMode(OrvAbstractItemView::ScrollPerPixel);
    view->setUniformItemSizes(false);
    view->setAutoScrollMargin(0);
    return view;
}

OrvZuContentFrame *createNotUniformContentFrame(QWidget *parent)
{
    auto *frame = new OrvZuContentFrame(parent);
    frame->setListView(createNotUniformListView(frame));
    return frame;
}

OrvZuContentFrame *createNotUniformContentFrame(QWidget *parent, OrvItemRender::InitFunction init, const QString &name)
{
    OrvZuContentFrame *frame = createNotUniformContentFrame(parent);
    frame->setItemRender(Renders::createRender(frame, init, name));
    return frame;
}

OrvCenteredItemView *createRecommendationView(QWidget *parent)
{
    auto *view = new OrvCenteredItemView(parent);
    view->itemLayout()->setOrientation(Qt::Vertical);
    view->setCyclic(true);
    view->setDefaultMovePositionCount(1);
    view->setAnimationDuration(400);
    view->setMergeScrollRects(true);
    // The tiles at the strip's ends are left out rather than cut in half.
    view->setPaintsWholeItemsOnly(true);
    return view;
}

ZuListEditor *createListEditor(QWidget *parent)
{
    auto *editor = new ZuListEditor(parent);
    editor->setMoveIcon(QPixmap(QStringLiteral(":/style/pix/standardbuttons/Move_channel.png")));
    return editor;
}

OrvZuClockWidget *createClockLabel(QWidget *parent)
{
    auto *clock = new OrvZuClockWidget(parent);
    clock->setObjectName(QStringLiteral("ClockLabel"));
    clock->setIconEnabled(false);
    clock->setDateTimeFormat(QStringLiteral("d MMMM  hh:mm"));
    clock->setTextAlignment(Qt::AlignRight | Qt::AlignTop);
    setCustomAlignment(clock, Qt::AlignRight | Qt::AlignTop);
    return clock;
}

OrvZuClockWidget *createClockWithIcon(QWidget *parent)
{
    auto *clock = new OrvZuClockWidget(parent);
    clock->setObjectName(QStringLiteral("ClockWithIcon"));
    clock->setDateTimeFormat(QStringLiteral("hh:mm"));
    return clock;
}

QLabel *createTextLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setForegroundRole(QPalette::WindowText);
    return label;
}

QLabel *createChannelNumberWidget(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("ChannelNumberWidget"));
    label->hide();
    markWidgetAsTopmost(label);
    widgetFactoryFill(label, QPalette::Base);
    label->setAlignment(Qt::AlignCenter);
    label->setForegroundRole(QPalette::WindowText);
    // The box itself sits in the middle of the screen, clear of every bar.
    setCustomAlignment(label, Qt::AlignCenter);
    return label;
}

QLabel *createDolbyDigitalLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("DolbyLabel"));
    label->setPixmap(QPixmap(QStringLiteral(":/style/pix/player/dolby_digital.png")));
    setCustomAlignment(label, Qt::AlignRight | Qt::AlignTop);
    return label;
}

OrvZuAlphaNumericKeyboardPanel *createAlphaNumericKeyboardPanel(QWidget *parent)
{
    auto *panel = new OrvZuAlphaNumericKeyboardPanel(parent);
    panel->hide();
    widgetFactoryFill(panel, QPalette::Shadow);
    panel->setButtonText(QStringLiteral("OK"));
    panel->setCurrentLayout(OrvZuKeyboardController::EnglishSmall);
    return panel;
}

OrvZuDateTimeDialog *createDateTimeDialog(QWidget *parent)
{
    auto *dialog = new OrvZuDateTimeDialog(parent);
    dialog->setMinimumSize(500, 300);
    widgetFactoryFill(dialog, QPalette::Shadow);
    dialog->setContentsMargins(30, 30, 30, 30);
    return dialog;
}

OrvScrollBarWidget *createScrollBarWidget(QWidget *parent)
{
    auto *widget = new OrvScrollBarWidget(parent);
    if (OrvGui::OrvAbstractSlider *bar = widget->verticalScrollBar()) {
        const QBrush mid = parent ? parent->palette().brush(QPalette::Mid) : widget->palette().brush(QPalette::Mid);
        QPalette palette = bar->palette();
        widgetFactorySetBrushInAllGroups(&palette, QPalette::Light, mid);
        widgetFactorySetBrushInAllGroups(&palette, QPalette::Shadow, mid);
        bar->setPalette(palette);
    }
    return widget;
}

OrvListView *createSettingListView(QWidget *parent)
{
    auto *view = new OrvListView(parent);
    view->setObjectName(QStringLiteral("SettingsListView"));
    view->setHighlightSelectionWithoutFocus(true);
    view->setShowGrid(true);
    const QColor mid = parent ? parent->palette().color(QPalette::Mid) : view->palette().color(QPalette::Mid);
    view->setGridPen(QPen(mid, 2));
    return view;
}

OrvProgressBar *createVolumeLevelBar(QWidget *parent)
{
    auto *bar = new OrvProgressBar(parent);
    bar->setTextVisible(true);
    bar->setObjectName(QStringLiteral("VolumeLevelWidget"));
    widgetFactoryFill(bar, QPalette::Shadow);
    bar->setProperty("custom_alignment", int(Qt::AlignHCenter));
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(233, 233, 233));
    gradient.setColorAt(1, QColor(160, 160, 160));
    QPalette palette = bar->palette();
    widgetFactorySetBrushInAllGroups(&palette, QPalette::Highlight, QBrush(gradient));
    bar->setPalette(palette);
    return bar;
}

QTimer *createHideTimer(QWidget *parent, int interval)
{
    auto *timer = new QTimer(parent);
    timer->setSingleShot(true);
    timer->setInterval(interval);
    QObject::connect(timer, SIGNAL(timeout()), parent, SLOT(hide()));
    return timer;
}

OrvCenteredItemView *createAlphabeticSelector(QWidget *parent)
{
    auto *view = new OrvCenteredItemView(parent);
    view->setObjectName(QStringLiteral("AlphabeticSelector"));
    view->setOrientation(Qt::Vertical);
    view->setOptimizationFlag(OrvAbstractItemView::OpaqueScroll, false);
    view->setHighlightSelectionWithoutFocus(true);
    view->setPaintsWholeItemsOnly(true);
    widgetFactoryFill(view, QPalette::Shadow);

    // No init function: built once here, kept by every reinitialisation.
    auto *render = new OrvItemRender(view);
    render->setObjectName(QStringLiteral("AlphabetRender"));
    initAlphabetRender(render);
    view->setItemRender(render);

    auto *model = new OrvStringListModel(view);
    model->setStringList(
        QCoreApplication::translate("AlphabeticSelector", "ALPHABET_STRING").split(QLatin1Char(' '), Qt::SkipEmptyParts));
    view->setModel(model);
    view->setCurrentIndex(model->index(0, 0));
    return view;
}

void customAlignWithMargins(QWidget *widget)
{
    if (!widget)
        return;
    const OrvMargins margins = propertyAsMargins(widget, "layoutMargins");
    const Qt::Alignment alignment(propertyAsInt(widget, "custom_alignment"));
    QWidget *parent = widget->parentWidget();
    if (!parent) {
        alignWidget(widget, alignment, QMargins(margins.left, margins.top, margins.right, margins.bottom));
        return;
    }
    // The styled margins, and never outside the screen's safe area.
    const QRect styled =
        parent->contentsRect().marginsRemoved(QMargins(margins.left, margins.top, margins.right, margins.bottom));
    const QRect inside = styled & safeContentsRect(parent);
    alignWidget(widget, alignment, inside.isEmpty() ? styled : inside);
}

void setContentsMargins(QWidget *widget, const OrvMargins &margins)
{
    if (widget)
        widget->setContentsMargins(margins.left, margins.top, margins.right, margins.bottom);
}
