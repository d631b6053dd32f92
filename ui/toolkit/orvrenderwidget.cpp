#include "toolkit/orvrenderwidget.h"

#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvdecorator.h"
#include "toolkit/orvrenderanimator.h"
#include "toolkit/orvrenderitem.h"
#include "toolkit/orvviewscontext.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QPainter>

namespace {
QPointer<OrvViewsContext> g_context;
}

struct OrvRenderWidget::Private
{
    OrvItemRender *render = nullptr;
    OrvRenderAnimator animator;
    QTimer *animationDelayTimer = nullptr;
    QPointer<QWidget> buddy;
    QPersistentModelIndex contentIndex;
    std::unique_ptr<OrvDecorator> decoration;
    bool dynamicLayout = false;
};

OrvRenderWidget::OrvRenderWidget(QWidget *parent) : QWidget(parent), d(new Private)
{
    setRender(new OrvItemRender(this));
    d->animator.setWidget(this);
    d->animationDelayTimer = new QTimer(this);
    d->animationDelayTimer->setSingleShot(true);
    d->animationDelayTimer->setInterval(2000);
    connect(d->animationDelayTimer, &QTimer::timeout, this, &OrvRenderWidget::startRenderAnimation);
}

OrvRenderWidget::~OrvRenderWidget()
{
    if (g_context)
        g_context->releaseResources(this);
    d->animator.stop();
    if (d->buddy)
        d->buddy->removeEventFilter(this);
}

QModelIndex OrvRenderWidget::contentIndex() const
{
    return d->contentIndex;
}

OrvItemRender *OrvRenderWidget::render() const
{
    return d->render;
}

void OrvRenderWidget::setRender(OrvItemRender *render)
{
    if (render == d->render)
        return;
    d->animator.stop();
    delete d->render;
    d->render = render;
    if (render && render->parent() != this)
        render->setParent(this);
    d->animator.setRender(render);
}

void OrvRenderWidget::setRenderName(const QString &name)
{
    if (d->render)
        d->render->setObjectName(name);
}

void OrvRenderWidget::setRenderInitFunction(OrvItemRender::InitFunction function)
{
    if (d->render)
        d->render->setInitFunction(function);
}

void OrvRenderWidget::setRenderLayoutFunction(OrvItemRender::LayoutFunction function)
{
    if (d->render)
        d->render->setLayoutFunction(function);
}

void OrvRenderWidget::setDecoration(OrvDecorator *decoration)
{
    if (decoration != d->decoration.get())
        d->decoration.reset(decoration);
}

void OrvRenderWidget::connectToModel(const QAbstractItemModel *model)
{
    if (model)
        connect(model, &QAbstractItemModel::dataChanged, this, &OrvRenderWidget::updateIfContentIndexInRange);
}

void OrvRenderWidget::setBuddy(QWidget *buddy)
{
    if (d->buddy)
        d->buddy->removeEventFilter(this);
    d->buddy = buddy;
    if (buddy)
        buddy->installEventFilter(this);
}

void OrvRenderWidget::setContext(OrvViewsContext *context)
{
    g_context = context;
}

bool OrvRenderWidget::hasDynamicLayout() const
{
    return d->dynamicLayout;
}

void OrvRenderWidget::setDynamicLayout(bool dynamic)
{
    d->dynamicLayout = dynamic;
}

void OrvRenderWidget::setAnimationDelay(int milliseconds)
{
    const bool running = d->animationDelayTimer->isActive();
    d->animationDelayTimer->setInterval(milliseconds);
    if (running)
        d->animationDelayTimer->start();
}

OrvRenderOption OrvRenderWidget::renderOptions() const
{
    OrvRenderOption option;
    option.initFrom(this);
    option.index = d->contentIndex;
    option.rect = contentsRect();
    return option;
}

QString OrvRenderWidget::contentImageUrl() const
{
    if (!d->render || !d->render->imageItem() || !d->contentIndex.isValid())
        return QString();
    const QVariant data = d->contentIndex.data(d->render->imageItem()->dataRole());
    if (!data.isValid())
        return QString();
    return d->render->imageUrlPrefix() + data.toString();
}

// The animation may run while the widget shows a record and, with a buddy,
// while the buddy has the focus.
static bool animationEnabled(const OrvRenderWidget *widget, const QModelIndex &index, const QWidget *buddy)
{
    return widget->isVisible() && index.isValid() && (!buddy || buddy->hasFocus());
}

void OrvRenderWidget::setContentIndex(const QModelIndex &index)
{
    d->contentIndex = index;
    stopAnimation();
    if (d->dynamicLayout)
        relayout();
    if (isVisible())
        update();
    if (d->render && d->render->isAnimated() && animationEnabled(this, d->contentIndex, d->buddy))
        d->animationDelayTimer->start();
    onContentIndexChanged(index);
}

void OrvRenderWidget::open(const QModelIndex &index)
{
    setContentIndex(index);
    relayout();
    show();
}

void OrvRenderWidget::updateDataField(const QModelIndex &index, int)
{
    if (index != d->contentIndex)
        return;
    if (d->dynamicLayout)
        relayout();
    if (isVisible())
        update();
}

void OrvRenderWidget::updateImageRect(const QModelIndex &index)
{
    if (!d->contentIndex.isValid() || index != d->contentIndex)
        return;
    // A layout may follow the picture as drawn, known only now.
    if (d->dynamicLayout)
        relayout();
    update();
}

void OrvRenderWidget::updateImageRect(const QString &url)
{
    if (!d->render || !d->render->imageItem() || url != contentImageUrl())
        return;
    update(d->render->imageItem()->boundingRect(renderOptions()));
}

bool OrvRenderWidget::startRenderAnimation()
{
    if (!animationEnabled(this, d->contentIndex, d->buddy))
        return false;
    return d->animator.start(renderOptions(), d->contentIndex);
}

void OrvRenderWidget::stopAnimation()
{
    d->animationDelayTimer->stop();
    d->animator.stop();
}

void OrvRenderWidget::relayout()
{
    if (!d->render)
        return;
    const QSize size = contentsRect().size();
    d->render->setSize(size);
    OrvRenderOption option;
    option.initFrom(this);
    option.index = d->contentIndex;
    option.rect = QRect(QPoint(0, 0), size);
    d->render->relayout(option);
}

void OrvRenderWidget::updateIfContentIndexInRange(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    const QModelIndex content = d->contentIndex;
    if (!content.isValid() || content.model() != topLeft.model() || content.row() < topLeft.row()
        || content.row() > bottomRight.row())
        return;
    if (d->dynamicLayout)
        relayout();
    update();
}

void OrvRenderWidget::onContentIndexChanged(const QModelIndex &)
{ }

bool OrvRenderWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->buddy) {
        if (event->type() == QEvent::FocusIn) {
            if (d->render && d->render->isAnimated() && animationEnabled(this, d->contentIndex, d->buddy))
                d->animationDelayTimer->start();
        } else if (event->type() == QEvent::FocusOut) {
            stopAnimation();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OrvRenderWidget::customEvent(QEvent *event)
{
    if (int(event->type()) == OrvAbstractItemView::StylesAppliedEvent) {
        if (d->render)
            d->render->reInit();
        relayout();
        update();
        return;
    }
    QWidget::customEvent(event);
}

void OrvRenderWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    OrvRenderOption option;
    option.initFrom(this);
    option.index = d->contentIndex;
    if (d->decoration) {
        option.rect = rect();
        d->decoration->paint(&painter, option);
    }
    option.rect = contentsRect();
    if (d->animator.inProgress()) {
        option.flags |= OrvRenderOption::Animated;
        option.frame = d->animator.currentFrame();
    }
    if (d->render)
        d->render->paint(&painter, option, d->contentIndex);
}

void OrvRenderWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void OrvRenderWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (d->render && d->render->isAnimated() && animationEnabled(this, d->contentIndex, d->buddy))
        d->animationDelayTimer->start();
}

void OrvRenderWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    stopAnimation();
}

void OrvRenderWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        if (d->render)
            d->render->reInit();
        relayout();
    }
}

#include "moc_orvrenderwidget.cpp"
