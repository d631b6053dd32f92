#include "infrastructure/helpers/orvnotificationengine.h"

#include "core/orvtime.h"

#include <QtCore/QBasicTimer>
#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QTimerEvent>

namespace {

QPointer<OrvNotificationEngine> s_notificationEngineInstance;
constexpr int NotificationEngineTickMs = 1000;

} // namespace

class OrvNotificationEnginePrivate
{
public:
    explicit OrvNotificationEnginePrivate(OrvNotificationEngine *engine) : q(engine) { }

    int indexOf(const OrvNotification *notification) const
    {
        for (int i = 0; i < queue.size(); ++i) {
            if (queue.at(i).data() == notification)
                return i;
        }
        return -1;
    }

    // Forgets the active record and tells the presenter it is gone.
    void clearActive()
    {
        active.reset();
        activationTime = QDateTime();
        Q_EMIT q->activeNotificationExpired();
    }

    OrvNotificationEngine *q;
    QList<OrvNotificationPtr> queue;
    OrvNotificationPtr active;
    QDateTime activationTime;
    bool enabled = false;
    QBasicTimer timer;
};

OrvNotificationEngine::OrvNotificationEngine(QObject *parent)
    : QObject(parent), d(std::make_unique<OrvNotificationEnginePrivate>(this))
{
    qRegisterMetaType<OrvNotificationPtr>();
    d->timer.start(NotificationEngineTickMs, this);
}

OrvNotificationEngine::~OrvNotificationEngine() = default;

void OrvNotificationEngine::setInstance(OrvNotificationEngine *engine)
{
    s_notificationEngineInstance = engine;
}

OrvNotificationEngine *OrvNotificationEngine::instance()
{
    return s_notificationEngineInstance.data();
}

void OrvNotificationEngine::enableNotifications() { d->enabled = true; }
void OrvNotificationEngine::disableNotifications() { d->enabled = false; }
bool OrvNotificationEngine::isEnabled() const { return d->enabled; }

bool OrvNotificationEngine::addNotification(const OrvNotificationPtr &notification)
{
    if (!notification)
        return false;
    const QDateTime start = notification->startTime();
    if (!start.isValid())
        return false;
    if (notification->endTime().isValid() && notification->endTime() < start)
        return false;
    if (d->indexOf(notification.data()) >= 0)
        return false;

    int at = d->queue.size();
    for (int i = 0; i < d->queue.size(); ++i) {
        if (d->queue.at(i)->startTime() > start) {
            at = i;
            break;
        }
    }
    d->queue.insert(at, notification);
    if (notification->priority() == OrvNotification::Highest)
        tick();
    return true;
}

bool OrvNotificationEngine::addNotification(OrvNotification *notification)
{
    // The pointer owns the record from here: a refused record that nobody
    // else holds goes with it.
    const OrvNotificationPtr owned(notification);
    return addNotification(owned);
}

bool OrvNotificationEngine::addNotification(const QString &header, const QString &text, const QString &actionText,
                                            const QString &command, QObject *receiver, const QByteArray &slot)
{
    OrvNotificationPtr notification(new OrvNotification(header, text, OrvNotification::Highest));
    if (!actionText.isEmpty())
        notification->addAction(actionText, command, receiver, slot, true);
    return addNotification(notification);
}

bool OrvNotificationEngine::addConfirmNotification(const QString &header, const QString &text,
                                                   const QString &command, QObject *receiver,
                                                   const QByteArray &slot, bool agreeIsDefault)
{
    OrvNotificationPtr notification(new OrvNotification(header, text, OrvNotification::Highest));
    notification->addAction(QCoreApplication::translate("QObject", "AGREE"), command, receiver, slot,
                            agreeIsDefault);
    notification->addAction(QCoreApplication::translate("QObject", "DISAGREE"), QString(), !agreeIsDefault);
    return addNotification(notification);
}

void OrvNotificationEngine::remove(const QString &id)
{
    for (int i = 0; i < d->queue.size();) {
        if (d->queue.at(i)->id() != id) {
            ++i;
            continue;
        }
        const OrvNotificationPtr gone = d->queue.takeAt(i);
        if (gone == d->active)
            d->clearActive();
    }
    Q_EMIT removed(id);
}

void OrvNotificationEngine::remove(const OrvNotificationPtr &notification)
{
    const int at = d->indexOf(notification.data());
    if (at < 0)
        return;
    const OrvNotificationPtr gone = d->queue.takeAt(at);
    if (gone == d->active)
        d->clearActive();
}

void OrvNotificationEngine::submit(const OrvNotificationPtr &notification, const OrvNotification::Action &action)
{
    if (!notification)
        return;
    // Held here so a slot that drops its own pointers cannot free the record.
    const OrvNotificationPtr held = notification;
    if (action.hasSlot()) {
        QObject *receiver = action.receiver.data();
        const char *slot = action.slot.constData();
        if (action.data.isValid())
            QMetaObject::invokeMethod(receiver, slot, Qt::AutoConnection, Q_ARG(QVariant, action.data));
        else if (!action.command.isEmpty())
            QMetaObject::invokeMethod(receiver, slot, Qt::AutoConnection, Q_ARG(QString, action.command));
        else
            QMetaObject::invokeMethod(receiver, slot, Qt::AutoConnection);
    } else if (action.role == OrvNotification::RejectRole) {
        held->invokeRejectCallback();
    } else {
        Q_EMIT submited(held->type(), action.command);
    }
    remove(held);
}

OrvNotificationPtr OrvNotificationEngine::activeNotification() const { return d->active; }

OrvNotificationPtr OrvNotificationEngine::notificationById(const QString &id) const
{
    for (const OrvNotificationPtr &notification : d->queue) {
        if (notification->id() == id)
            return notification;
    }
    return OrvNotificationPtr();
}

bool OrvNotificationEngine::contains(const QString &id) const { return bool(notificationById(id)); }

QStringList OrvNotificationEngine::notificationIds(const QString &type) const
{
    QStringList ids;
    for (const OrvNotificationPtr &notification : d->queue) {
        if (notification->type() == type)
            ids.append(notification->id());
    }
    return ids;
}

QList<OrvNotificationPtr> OrvNotificationEngine::notifications() const { return d->queue; }

bool OrvNotificationEngine::onNotificationKeyPressed()
{
    bool accepted = false;
    Q_EMIT showNotificationKeyPressed(&accepted);
    return accepted;
}

void OrvNotificationEngine::tick()
{
    if (!d->enabled)
        return;
    const QDateTime now = orv_currentDateTime();
    OrvNotificationPtr candidate;
    int best = -1;
    for (int i = 0; i < d->queue.size();) {
        const OrvNotificationPtr notification = d->queue.at(i);
        const bool isActive = notification == d->active;
        if (notification->endTime().isValid() && notification->endTime() < now) {
            d->queue.removeAt(i);
            if (isActive)
                d->clearActive();
            continue;
        }
        if (isActive && notification->repeatPeriod() == 0) {
            d->queue.removeAt(i);
            continue;
        }
        if (notification->startTime() <= now && notification->priority() > best) {
            candidate = notification;
            best = notification->priority();
        }
        ++i;
    }

    if (candidate == d->active) {
        if (!candidate || candidate->repeatPeriod() == 0)
            return;
        if (d->activationTime.isValid() && now < d->activationTime.addSecs(candidate->repeatPeriod()))
            return;
    }
    d->active = candidate;
    if (candidate) {
        d->activationTime = now;
        Q_EMIT activated(candidate);
    } else {
        d->activationTime = QDateTime();
    }
}

void OrvNotificationEngine::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == d->timer.timerId())
        tick();
    else
        QObject::timerEvent(event);
}

#include "moc_orvnotificationengine.cpp"
