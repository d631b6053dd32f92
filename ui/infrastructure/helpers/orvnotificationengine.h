#ifndef ORVNOTIFICATIONENGINE_H
#define ORVNOTIFICATIONENGINE_H

#include <QtCore/QObject>
#include <QtCore/QString>

class OrvNotification;

// The process-wide notification queue. The program installs the engine that
// shows notifications with setInstance(); without one, instance() is null
// and callers queue nothing. GUI thread only.
class OrvNotificationEngine : public QObject
{
    Q_OBJECT
public:
    explicit OrvNotificationEngine(QObject *parent = nullptr) : QObject(parent) { }
    ~OrvNotificationEngine() override;

    // Not owned; a destroyed engine unregisters itself.
    static void setInstance(OrvNotificationEngine *engine);
    static OrvNotificationEngine *instance();

    // Queues the notification in start-time order and takes it over.
    virtual void addNotification(OrvNotification *notification) = 0;
    // Drops every queued notification with the id, then emits removed().
    virtual void remove(const QString &id) = 0;
    // The key that opens the shown notification; true when it was taken.
    virtual bool onNotificationKeyPressed() = 0;

Q_SIGNALS:
    void removed(const QString &id);
};

#endif // ORVNOTIFICATIONENGINE_H
