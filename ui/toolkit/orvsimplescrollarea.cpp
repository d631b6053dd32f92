#include "toolkit/orvsimplescrollarea.h"

#include "toolkit/orvscrollbar.h"
#include "toolkit/orvtextlayout.h"

#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QRegion>
#include <QtWidgets/QLabel>

namespace OrvGui {

class OrvSimpleScrollAreaPrivate
{
public:
    OrvScrollBar *vbar = nullptr;
    OrvScrollBar *hbar = nullptr;
    Qt::ScrollBarPolicy vbarPolicy = Qt::ScrollBarAsNeeded;
    Qt::ScrollBarPolicy hbarPolicy = Qt::ScrollBarAsNeeded;
    QWidget *viewport = nullptr;
    int lastHValue = 0;
    int lastVValue = 0;
    QPointer<QWidget> widget;
    OrvSimpleScrollArea *q = nullptr;
    bool wholeLines = false;
    int defaultSingleStep = 20;

    static bool needed(Qt::ScrollBarPolicy policy, const OrvScrollBar *bar)
    {
        return policy == Qt::ScrollBarAlwaysOn || (policy == Qt::ScrollBarAsNeeded && bar->minimum() < bar->maximum());
    }
    void layoutChildren();
    int wholeLinesBottom(int bottom, int *step) const;
    const OrvLineStops *lineStops() const;
    void updateLineMask();
    void updateScrollBars();
    void updateWidgetPosition();
};

void OrvSimpleScrollAreaPrivate::layoutChildren()
{
    const int w = q->width();
    const int h = q->height();
    const bool showV = needed(vbarPolicy, vbar);
    const bool showH = needed(hbarPolicy, hbar);
    const int vWidth = showV ? vbar->sizeHint().width() : 0;
    const int hHeight = showH ? hbar->sizeHint().height() : 0;
    int portHeight = h - hHeight;
    if (wholeLines && !lineStops()) {
        int step = defaultSingleStep;
        portHeight = wholeLinesBottom(portHeight, &step);
        vbar->setSingleStep(step);
    }
    if (showV)
        vbar->setGeometry(w - vWidth, 0, vWidth, portHeight);
    if (showH)
        hbar->setGeometry(0, h - hHeight, w - vWidth, hHeight);
    vbar->setVisible(showV);
    hbar->setVisible(showH);
    viewport->setGeometry(0, 0, w - vWidth, portHeight);
}

// The highest bottom at or above the given one (in the content, scrolled to
// its top) that cuts no label's line; the step is the line there.
int OrvSimpleScrollAreaPrivate::wholeLinesBottom(int bottom, int *step) const
{
    if (!widget)
        return bottom;
    QList<QLabel *> labels = widget->findChildren<QLabel *>();
    if (auto *label = qobject_cast<QLabel *>(widget.data()))
        labels.prepend(label);
    // Moving above one label's cut line may cut another beside it.
    for (bool moved = true; moved;) {
        moved = false;
        for (const QLabel *label : std::as_const(labels)) {
            if (label->text().isEmpty() || !label->isVisibleTo(widget))
                continue;
            const int m = label->margin();
            const QRect room = label->contentsRect().adjusted(m, m, -m, -m);
            const QFontMetrics metrics(label->font());
            const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
            const int height = qMin(room.height(), metrics.boundingRect(room, flags, label->text()).height());
            int top = room.top();
            if (label->alignment() & Qt::AlignBottom)
                top = room.bottom() + 1 - height;
            else if (label->alignment() & Qt::AlignVCenter)
                top += (room.height() - height) / 2;
            top += label->mapTo(widget, QPoint(0, 0)).y();
            if (bottom <= top || bottom >= top + height)
                continue;
            const int cut = top + wholeLinesHeight(label->font(), bottom - top);
            *step = qMax(1, multilineTextHeight(label->font(), 2) - multilineTextHeight(label->font(), 1));
            if (cut < bottom) {
                bottom = cut;
                moved = true;
            }
        }
    }
    return bottom;
}

const OrvLineStops *OrvSimpleScrollAreaPrivate::lineStops() const
{
    return wholeLines ? dynamic_cast<const OrvLineStops *>(widget.data()) : nullptr;
}

// Leaves out the part of the viewport under the last line that shows whole;
// the content's own end counts as a line's end.
void OrvSimpleScrollAreaPrivate::updateLineMask()
{
    const OrvLineStops *lines = lineStops();
    const int top = widget ? -widget->y() : 0;
    const int bottom = top + viewport->height();
    int cut = bottom;
    if (lines && widget->height() > bottom) {
        cut = top;
        for (int stop : lines->lineStops()) {
            if (stop > cut && stop <= bottom)
                cut = stop;
        }
        // A line taller than the viewport shows as it is.
        if (cut == top)
            cut = bottom;
    }
    if (cut < bottom)
        viewport->setMask(QRegion(0, 0, viewport->width(), cut - top));
    else if (!viewport->mask().isEmpty())
        viewport->clearMask();
}

void OrvSimpleScrollAreaPrivate::updateScrollBars()
{
    if (!widget)
        return;
    const QSize content = widget->size();
    const QSize port = viewport->size();
    hbar->setRange(0, content.width() - port.width());
    hbar->setPageStep(port.width());
    vbar->setRange(0, content.height() - port.height());
    vbar->setPageStep(port.height());
    updateWidgetPosition();
}

void OrvSimpleScrollAreaPrivate::updateWidgetPosition()
{
    if (!widget)
        return;
    const QSize port = viewport->size();
    const int x = widget->width() < port.width() ? 0 : -hbar->value();
    const int y = widget->height() < port.height() ? 0 : -vbar->value();
    widget->move(x, y);
    updateLineMask();
}

OrvSimpleScrollArea::OrvSimpleScrollArea(QWidget *parent) : QFrame(parent), d(new OrvSimpleScrollAreaPrivate)
{
    d->q = this;
    d->viewport = new QWidget(this);
    d->viewport->setObjectName(QStringLiteral("qt_scrollarea_viewport"));
    d->viewport->setBackgroundRole(QPalette::Base);
    d->viewport->setAutoFillBackground(true);
    d->viewport->show();
    d->vbar = new OrvScrollBar(Qt::Vertical, this);
    d->hbar = new OrvScrollBar(Qt::Horizontal, this);
    for (OrvScrollBar *bar : {d->vbar, d->hbar}) {
        bar->setRange(0, 0);
        bar->setSingleStep(20);
        bar->hide();
    }
    connect(d->vbar, &OrvAbstractSlider::valueChanged, this, &OrvSimpleScrollArea::_q_vslide);
    connect(d->hbar, &OrvAbstractSlider::valueChanged, this, &OrvSimpleScrollArea::_q_hslide);
    connect(d->vbar, &OrvAbstractSlider::rangeChanged, this, &OrvSimpleScrollArea::_q_showOrHideScrollBars, Qt::QueuedConnection);
    connect(d->hbar, &OrvAbstractSlider::rangeChanged, this, &OrvSimpleScrollArea::_q_showOrHideScrollBars, Qt::QueuedConnection);
    d->viewport->installEventFilter(this);
    setFocusProxy(d->viewport);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFrameStyle(QFrame::NoFrame);
    d->layoutChildren();
}

// The viewport (and with it the content) and the bars are children of the
// frame and go with it.
OrvSimpleScrollArea::~OrvSimpleScrollArea() = default;

QWidget *OrvSimpleScrollArea::widget() const
{
    return d->widget;
}

void OrvSimpleScrollArea::setWidget(QWidget *widget)
{
    if (!widget || widget == d->widget)
        return;
    delete d->widget.data();
    d->hbar->setValue(0);
    d->vbar->setValue(0);
    if (widget->parentWidget() != d->viewport)
        widget->setParent(d->viewport);
    d->widget = widget;
    widget->setAutoFillBackground(true);
    widget->installEventFilter(this);
    d->updateScrollBars();
    widget->show();
}

QWidget *OrvSimpleScrollArea::takeWidget()
{
    QWidget *widget = d->widget;
    d->widget = nullptr;
    if (widget) {
        widget->removeEventFilter(this);
        widget->setParent(nullptr);
    }
    return widget;
}

QWidget *OrvSimpleScrollArea::viewport() const
{
    return d->viewport;
}

OrvScrollBar *OrvSimpleScrollArea::verticalScrollBar() const
{
    return d->vbar;
}

OrvScrollBar *OrvSimpleScrollArea::horizontalScrollBar() const
{
    return d->hbar;
}

Qt::ScrollBarPolicy OrvSimpleScrollArea::verticalScrollBarPolicy() const
{
    return d->vbarPolicy;
}

void OrvSimpleScrollArea::setVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy)
{
    if (policy == d->vbarPolicy)
        return;
    d->vbarPolicy = policy;
    if (isVisible())
        d->layoutChildren();
}

Qt::ScrollBarPolicy OrvSimpleScrollArea::horizontalScrollBarPolicy() const
{
    return d->hbarPolicy;
}

void OrvSimpleScrollArea::setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy policy)
{
    if (policy == d->hbarPolicy)
        return;
    d->hbarPolicy = policy;
    if (isVisible())
        d->layoutChildren();
}

QSize OrvSimpleScrollArea::maximumViewportSize() const
{
    QSize size = this->size();
    if (d->vbarPolicy == Qt::ScrollBarAlwaysOn)
        size.rwidth() -= d->vbar->sizeHint().width();
    if (d->hbarPolicy == Qt::ScrollBarAlwaysOn)
        size.rheight() -= d->hbar->sizeHint().height();
    return size;
}

void OrvSimpleScrollArea::ensureVisible(int x, int y, int xMargin, int yMargin)
{
    const int portWidth = d->viewport->width();
    const int portHeight = d->viewport->height();
    int h = d->hbar->value();
    if (x - xMargin < h)
        d->hbar->setValue(qMax(0, x - xMargin));
    else if (x > h + portWidth - xMargin)
        d->hbar->setValue(qMin(x - portWidth + xMargin, d->hbar->maximum()));
    int v = d->vbar->value();
    if (y - yMargin < v)
        d->vbar->setValue(qMax(0, y - yMargin));
    else if (y > v + portHeight - yMargin)
        d->vbar->setValue(qMin(y - portHeight + yMargin, d->vbar->maximum()));
}

bool OrvSimpleScrollArea::wholeLines() const
{
    return d->wholeLines;
}

void OrvSimpleScrollArea::setWholeLines(bool whole)
{
    if (whole == d->wholeLines)
        return;
    d->wholeLines = whole;
    if (!whole)
        d->vbar->setSingleStep(d->defaultSingleStep);
    d->layoutChildren();
    d->updateLineMask();
}

bool OrvSimpleScrollArea::widgetResizable() const
{
    qWarning("OrvSimpleScrollArea::widgetResizable: not implemented");
    return false;
}

void OrvSimpleScrollArea::setWidgetResizable(bool)
{
    qWarning("OrvSimpleScrollArea::setWidgetResizable: not implemented");
}

Qt::Alignment OrvSimpleScrollArea::alignment() const
{
    return Qt::AlignLeft | Qt::AlignTop;
}

void OrvSimpleScrollArea::setAlignment(Qt::Alignment)
{
    qWarning("OrvSimpleScrollArea::setAlignment: not implemented");
}

void OrvSimpleScrollArea::setVerticalScrollBar(OrvScrollBar *)
{
    qWarning("OrvSimpleScrollArea::setVerticalScrollBar: not supported");
}

void OrvSimpleScrollArea::setHorizontalScrollBar(OrvScrollBar *)
{
    qWarning("OrvSimpleScrollArea::setHorizontalScrollBar: not supported");
}

bool OrvSimpleScrollArea::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Wheel:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: event->ignore(); return false;
    case QEvent::Paint: return QFrame::event(event);
    case QEvent::Resize:
        d->layoutChildren();
        resizeEvent(static_cast<QResizeEvent *>(event));
        return true;
    case QEvent::ApplicationLayoutDirectionChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::StyleChange: d->layoutChildren(); break;
    case QEvent::MouseTrackingChange: d->viewport->setMouseTracking(hasMouseTracking()); break;
    default: break;
    }
    return QFrame::event(event);
}

bool OrvSimpleScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->viewport)
        return viewportEvent(event);
    if (watched == d->widget && event->type() == QEvent::Resize) {
        // The content's lines moved: the viewport's last whole line with them.
        if (d->wholeLines)
            d->layoutChildren();
        d->updateScrollBars();
    }
    return false;
}

bool OrvSimpleScrollArea::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize: d->updateScrollBars(); return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::ContextMenu: event->ignore(); return false;
    case QEvent::LayoutRequest: return OrvSimpleScrollArea::event(event);
    default: return false;
    }
}

void OrvSimpleScrollArea::mousePressEvent(QMouseEvent *event)
{
    event->ignore();
}

void OrvSimpleScrollArea::mouseReleaseEvent(QMouseEvent *event)
{
    event->ignore();
}

void OrvSimpleScrollArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->ignore();
}

void OrvSimpleScrollArea::mouseMoveEvent(QMouseEvent *event)
{
    event->ignore();
}

void OrvSimpleScrollArea::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up: d->vbar->triggerAction(OrvAbstractSlider::SliderSingleStepSub); break;
    case Qt::Key_Down: d->vbar->triggerAction(OrvAbstractSlider::SliderSingleStepAdd); break;
    case Qt::Key_Left: d->hbar->triggerAction(OrvAbstractSlider::SliderSingleStepSub); break;
    case Qt::Key_Right: d->hbar->triggerAction(OrvAbstractSlider::SliderSingleStepAdd); break;
    default: event->ignore(); return;
    }
    event->accept();
}

void OrvSimpleScrollArea::paintEvent(QPaintEvent *)
{
    // Under the last whole line the content's own background goes on to
    // the viewport's end, as the bar beside it does: the panel does not
    // stop short of its bar.
    const QWidget *content = d->widget;
    const QRegion mask = d->viewport->mask();
    if (!content || !content->autoFillBackground() || mask.isEmpty())
        return;
    const QRect port = d->viewport->geometry();
    const QRect page = QRect(d->viewport->mapTo(this, content->pos()), content->size()) & port;
    const QRegion strip = (QRegion(page) - mask.translated(port.topLeft())) & QRegion(page);
    if (strip.isEmpty())
        return;
    QPainter painter(this);
    const QBrush background = content->palette().brush(content->backgroundRole());
    for (const QRect &rect : strip)
        painter.fillRect(rect, background);
}

void OrvSimpleScrollArea::resizeEvent(QResizeEvent *)
{
    d->updateScrollBars();
}

void OrvSimpleScrollArea::scrollContentsBy(int, int)
{
    d->updateWidgetPosition();
}

void OrvSimpleScrollArea::_q_hslide(int value)
{
    const int dx = d->lastHValue - value;
    d->lastHValue = value;
    scrollContentsBy(dx, 0);
}

void OrvSimpleScrollArea::_q_vslide(int value)
{
    const int dy = d->lastVValue - value;
    d->lastVValue = value;
    scrollContentsBy(0, dy);
}

void OrvSimpleScrollArea::_q_showOrHideScrollBars()
{
    d->layoutChildren();
}

} // namespace OrvGui

#include "moc_orvsimplescrollarea.cpp"
