#include "toolkit/orvfadeeffect.h"

#include "core/orvapplication.h"
#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "infrastructure/helpers/orvfastimage.h"
#include "infrastructure/helpers/orvobjecttreehelpers.h"

#include <QtCore/QPointer>
#include <QtCore/QTimeLine>
#include <QtGui/QPainter>

namespace {
int s_updateInterval = 25;
// Sent to the widget and its children before the picture is taken.
const int PrepareToRenderEvent = 1006;
} // namespace

class OrvFadeEffectPrivate
{
public:
    std::unique_ptr<QImage> picture;
    QPointer<QWidget> widget;
    QPointer<QWidget> slave;
    QPointer<QWidget> slaveParent;
    Qt::WindowFlags slaveFlags;
    QPoint slavePosition;
    qreal opacity = 0;
    QTimeLine timeLine{1000};
    bool running = false;
};

OrvFadeEffect::OrvFadeEffect(QWidget *parent) : OrvAbstractWidgetAnimationEffect(parent), d(new OrvFadeEffectPrivate)
{
    d->timeLine.setUpdateInterval(s_updateInterval);
    connect(&d->timeLine, &QTimeLine::finished, this, &OrvFadeEffect::onFinished);
    connect(&d->timeLine, &QTimeLine::valueChanged, this, &OrvFadeEffect::onValueChanged);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

OrvFadeEffect::~OrvFadeEffect() = default;

OrvFadeEffect::Mode OrvFadeEffect::mode() const
{
    return d->timeLine.direction() == QTimeLine::Forward ? FadeIn : FadeOut;
}

void OrvFadeEffect::setMode(Mode mode)
{
    d->timeLine.setDirection(mode == FadeIn ? QTimeLine::Forward : QTimeLine::Backward);
}

int OrvFadeEffect::duration() const
{
    return d->timeLine.duration();
}

void OrvFadeEffect::setDuration(int milliseconds)
{
    if (milliseconds > 0)
        d->timeLine.setDuration(milliseconds);
}

QWidget *OrvFadeEffect::widget() const
{
    return d->widget.data();
}

void OrvFadeEffect::setWidget(QWidget *widget)
{
    d->widget = widget;
}

void OrvFadeEffect::setSlaveWidget(QWidget *widget)
{
    d->slave = widget;
}

bool OrvFadeEffect::isRunning() const
{
    return d->timeLine.state() == QTimeLine::Running;
}

qreal OrvFadeEffect::opacity() const
{
    return d->opacity;
}

int OrvFadeEffect::defaultUpdateInterval()
{
    return s_updateInterval;
}

void OrvFadeEffect::setDefaultUpdateInterval(int milliseconds)
{
    if (milliseconds > 0)
        s_updateInterval = milliseconds;
}

void OrvFadeEffect::start(QWidget *widget)
{
    if (!widget)
        return;
    finish();
    setWidget(widget);
    setMode(widget->isVisible() ? FadeOut : FadeIn);
    const QPoint topLeft = widget->parentWidget() ? widget->parentWidget()->mapToGlobal(widget->pos()) : widget->pos();
    const QPoint local = parentWidget() ? parentWidget()->mapFromGlobal(topLeft) : topLeft;
    setGeometry(QRect(local, widget->size()));
    start();
}

void OrvFadeEffect::start(QWidget *widget, int duration)
{
    setDuration(duration);
    start(widget);
}

void OrvFadeEffect::start()
{
    QWidget *widget = d->widget;
    if (!widget)
        return;
    if (d->running)
        finish();
    if (OrvApplication *app = OrvApplication::instance())
        app->suspendRCU();

    if (QWidget *slave = d->slave) {
        d->slaveParent = slave->parentWidget();
        d->slaveFlags = slave->windowFlags();
        d->slavePosition = slave->pos();
        const QPoint global = slave->mapToGlobal(QPoint(0, 0));
        slave->setParent(widget);
        slave->move(widget->mapFromGlobal(global));
        slave->show();
    }

    sendEventRecursively(widget, PrepareToRenderEvent);

    d->picture.reset();
    if (widget->isVisible()) {
        OrvStb *stb = OrvStb::instance();
        if (stb) {
            const QImage::Format format = stb->preferredAcceleratedImageFormat();
            d->picture.reset(stb->grabScreen(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()), format));
        }
    }
    if (!d->picture || d->picture->isNull())
        d->picture.reset(renderWidget(widget, QRegion(widget->rect())));

    d->running = true;
    d->opacity = mode() == FadeIn ? 0 : 1;
    raise();
    show();
    widget->hide();
    d->timeLine.start();
}

void OrvFadeEffect::finish()
{
    if (!d->running)
        return;
    OrvLogMessage(OrvLog::Info, OrvLog::Gui) << "FADE:"
                                             << "Finish animation of" << d->widget.data();
    d->timeLine.stop();
    onFinished();
}

void OrvFadeEffect::onValueChanged(qreal value)
{
    if (!d->widget) {
        // The widget went away: end the run without it.
        d->timeLine.stop();
        onFinished();
        return;
    }
    d->opacity = value;
    update();
}

void OrvFadeEffect::onFinished()
{
    if (!d->running)
        return;
    d->running = false;
    const bool fadeIn = mode() == FadeIn;
    if (QWidget *slave = d->slave) {
        slave->setParent(d->slaveParent, d->slaveFlags);
        slave->move(d->slavePosition);
        slave->setVisible(fadeIn);
    }
    d->slave = nullptr;
    d->slaveParent = nullptr;
    QWidget *widget = d->widget;
    if (widget)
        widget->setVisible(fadeIn);
    d->widget = nullptr;
    hide();
    d->picture.reset();
    if (OrvApplication *app = OrvApplication::instance())
        app->resumeRCU();
    Q_EMIT OrvAbstractWidgetAnimationEffect::finished();
    Q_EMIT finished(widget);
}

void OrvFadeEffect::paintEvent(QPaintEvent *)
{
    if (!d->picture)
        return;
    QPainter painter(this);
    painter.setOpacity(d->opacity);
    painter.drawImage(QPoint(0, 0), *d->picture);
}

#include "moc_orvfadeeffect.cpp"
#include "moc_orvabstractwidgetanimationeffect.cpp"
