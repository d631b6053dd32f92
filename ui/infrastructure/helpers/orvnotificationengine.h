#ifndef ORVNOTIFICATIONENGINE_H
#define ORVNOTIFICATIONENGINE_H

#include "infrastructure/helpers/orvnotification.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class OrvNotificationEnginePrivate;
class QTimerEvent;

// The process-wide notification queue. The program installs its engine with
// setInstance(); without one, instance() is null and callers queue nothing.
//
// Once a second (application time decides what is due) a tick drops expired
// records and activates the due record of highest priority; the presenter
// shows what activated() hands it. The engine starts switched off. GUI
// thread only.
class OrvNotificationEngine : public QObject
{
    Q_OBJECT
public:
    explicit OrvNotificationEngine(QObject *parent = nullptr);
    ~OrvNotificationEngine() override;

    // Not owned; a destroyed engine unregisters itself.
    static void setInstance(OrvNotificationEngine *engine);
    static OrvNotificationEngine *instance();

    void enableNotifications();
    void disableNotifications();
    bool isEnabled() const;

    // Queues in start-time order; false when refused (no start time, an
    // end before the start, or this very record already queued). A
    // priority-4 record is ticked at once.
    bool addNotification(const OrvNotificationPtr &notification);
    // Takes the record over: a refused record nobody else holds is deleted.
    virtual bool addNotification(OrvNotification *notification);
    // A priority-4 record with one default action when actionText is set.
    bool addNotification(const QString &header, const QString &text, const QString &actionText = QString(),
                         const QString &command = QString(), QObject *receiver = nullptr,
                         const QByteArray &slot = QByteArray());
    // A priority-4 record with "AGREE" (the command) and "DISAGREE".
    bool addConfirmNotification(const QString &header, const QString &text, const QString &command,
                                QObject *receiver, const QByteArray &slot, bool agreeIsDefault);

    // Drops every queued record with the id, then emits removed().
    virtual void remove(const QString &id);
    // Drops this very record; no removed() signal.
    void remove(const OrvNotificationPtr &notification);
    // Runs the chosen action, then takes the record out of the queue.
    void submit(const OrvNotificationPtr &notification, const OrvNotification::Action &action);

    OrvNotificationPtr activeNotification() const;
    OrvNotificationPtr notificationById(const QString &id) const;
    bool contains(const QString &id) const;
    QStringList notificationIds(const QString &type) const;
    QList<OrvNotificationPtr> notifications() const;

    // The key that opens the shown notification; true when it was taken.
    virtual bool onNotificationKeyPressed();

    // One pass over the queue; the timer runs it every second.
    void tick();

Q_SIGNALS:
    void activated(OrvNotificationPtr notification);
    void activeNotificationExpired();
    void submited(const QString &notificationType, const QString &command);
    void showNotificationKeyPressed(bool *accepted);
    void removed(const QString &id);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    std::unique_ptr<OrvNotificationEnginePrivate> d;
};

#endif // ORVNOTIFICATIONENGINE_H
