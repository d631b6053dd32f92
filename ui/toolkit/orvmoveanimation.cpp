#include "toolkit/orvmoveanimation.h"

#include "core/orvstb.h"
#include "infrastructure/helpers/orvfastimage.h"
#include "toolkit/orvanimationlock.h"
#include "toolkit/orvmoveanimation_p.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

int OrvMoveAnimationPrivate::s_updateInterval = 25;
bool OrvMoveAnimationPrivate::s_enabled = true;

namespace {
std::shared_ptr<QImage> grab(const QRect &global)
{
    OrvStb *stb = OrvStb::instance();
    if (!stb)
        return nullptr;
    std::shared_ptr<QImage> image(stb->grabScreen(global, stb->preferredAcceleratedImageFormat()));
    if (image && image->isNull())
        return nullptr;
    return image;
}

std::shared_ptr<QImage> render(QWidget *widget, const QRegion &region)
{
    return std::shared_ptr<QImage>(renderWidget(widget, region));
}
} // namespace

OrvMoveAnimationPrivate::OrvMoveAnimationPrivate(OrvMoveAnimation *q) : q(q)
{
    timeLine.setUpdateInterval(s_updateInterval);
    endTimer.setSingleShot(true);
    QObject::connect(&timeLine, &QTimeLine::valueChanged, q, [this](qreal value) { step(value); });
    QObject::connect(&timeLine, &QTimeLine::finished, q, [this] { endTimer.start(timeLine.updateInterval()); });
    QObject::connect(&endTimer, &QTimer::timeout, q, [this] { finishAnimation(); });
}

void OrvMoveAnimationPrivate::makePictures()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->virtualGeometry() : QRect();
    const bool forward = timeLine.direction() == QTimeLine::Forward;
    images.clear();
    for (const WidgetData &data : widgets) {
        QWidget *widget = data.widget;
        if (!widget)
            continue;
        const QPoint begin = forward ? data.from : data.to;
        const QRect global(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        const QRect visible = global & screenRect;
        ImageData picture;
        picture.position = begin;
        picture.from = data.from;
        picture.to = data.to;
        if (widget->isVisible() && visible == global) {
            picture.image = grab(global);
            picture.compositionMode = QPainter::CompositionMode_Source;
            if (!picture.image) {
                picture.image = render(widget, QRegion(widget->rect()));
                picture.compositionMode = QPainter::CompositionMode_SourceOver;
            }
            images.push_back(picture);
        } else if (widget->isVisible() && !visible.isEmpty()) {
            const QRect part = visible.translated(-global.topLeft());
            ImageData shown = picture;
            shown.image = grab(visible);
            shown.compositionMode = QPainter::CompositionMode_Source;
            if (!shown.image) {
                shown.image = render(widget, QRegion(part));
                shown.compositionMode = QPainter::CompositionMode_SourceOver;
            }
            shown.move(part.topLeft());
            images.push_back(shown);
            const QRegion rest = QRegion(widget->rect()) - part;
            ImageData hidden = picture;
            hidden.image = render(widget, rest);
            hidden.compositionMode = QPainter::CompositionMode_SourceOver;
            hidden.move(rest.boundingRect().topLeft());
            images.push_back(hidden);
        } else {
            picture.image = render(widget, QRegion(widget->rect()));
            images.push_back(picture);
        }
    }
}

void OrvMoveAnimationPrivate::step(qreal value)
{
    for (const WidgetData &data : widgets) {
        if (!data.widget) {
            // A moved widget went away: end the run.
            timeLine.stop();
            finishAnimation();
            return;
        }
    }
    q->setAttribute(Qt::WA_OpaquePaintEvent, true);
    auto move = [this, value](ImageData &picture) {
        const QPoint next(picture.from.x() + qRound((picture.to.x() - picture.from.x()) * value),
                          picture.from.y() + qRound((picture.to.y() - picture.from.y()) * value));
        const QSize size = picture.image ? picture.image->size() : QSize();
        const QRect both = QRect(picture.position, size) | QRect(next, size);
        const QPoint delta = next - picture.position;
        picture.position = next;
        if (!delta.isNull())
            q->scroll(delta.x(), delta.y(), both);
    };
    if (timeLine.direction() == QTimeLine::Forward) {
        for (ImageData &picture : images)
            move(picture);
    } else {
        for (auto it = images.rbegin(); it != images.rend(); ++it)
            move(*it);
    }
    q->setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void OrvMoveAnimationPrivate::finishAnimation()
{
    endTimer.stop();
    q->hide();
    images.clear();
    if (lockTaken && lock)
        lock->unlock();
    lockTaken = false;
    Q_EMIT q->finished();
}

OrvMoveAnimation::OrvMoveAnimation(QWidget *parent) : OrvMoveAnimation(nullptr, parent)
{ }

OrvMoveAnimation::OrvMoveAnimation(OrvAnimationLock *lock, QWidget *parent)
    : QWidget(parent)
    , d(new OrvMoveAnimationPrivate(this))
{
    d->lock = lock;
    hide();
}

OrvMoveAnimation::~OrvMoveAnimation() = default;

OrvMoveAnimation::Direction OrvMoveAnimation::direction() const
{
    return d->timeLine.direction() == QTimeLine::Forward ? Forward : Backward;
}

void OrvMoveAnimation::setDirection(Direction direction)
{
    d->timeLine.setDirection(direction == Forward ? QTimeLine::Forward : QTimeLine::Backward);
}

int OrvMoveAnimation::duration() const
{
    return d->timeLine.duration();
}
void OrvMoveAnimation::setDuration(int milliseconds)
{
    if (milliseconds > 0)
        d->timeLine.setDuration(milliseconds);
}
int OrvMoveAnimation::updateInterval() const
{
    return d->timeLine.updateInterval();
}
void OrvMoveAnimation::setUpdateInterval(int milliseconds)
{
    d->timeLine.setUpdateInterval(milliseconds);
}

void OrvMoveAnimation::addWidget(QWidget *widget, const QPoint &from, const QPoint &to)
{
    d->widgets.push_back({widget, from, to});
}

void OrvMoveAnimation::clear()
{
    d->widgets.clear();
}

bool OrvMoveAnimation::inAnimation() const
{
    return d->timeLine.state() == QTimeLine::Running;
}

bool OrvMoveAnimation::animationEnabled()
{
    return OrvMoveAnimationPrivate::s_enabled;
}
void OrvMoveAnimation::setAnimationEnabled(bool enabled)
{
    OrvMoveAnimationPrivate::s_enabled = enabled;
}
void OrvMoveAnimation::setDefaultUpdateInterval(int milliseconds)
{
    if (milliseconds > 0)
        OrvMoveAnimationPrivate::s_updateInterval = milliseconds;
}

void OrvMoveAnimation::start()
{
    if (d->timeLine.state() == QTimeLine::Running || d->endTimer.isActive())
        return;
    if (d->lock) {
        d->lock->lock();
        d->lockTaken = true;
    }
    d->makePictures();
    raise();
    show();
    for (const auto &data : d->widgets)
        if (data.widget)
            data.widget->hide();
    d->timeLine.start();
}

void OrvMoveAnimation::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (const auto &picture : d->images) {
        if (!picture.image)
            continue;
        painter.setCompositionMode(picture.compositionMode);
        painter.drawImage(picture.position, *picture.image);
    }
}

#include "moc_orvmoveanimation.cpp"
