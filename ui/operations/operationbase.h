#ifndef ZU_OPERATIONBASE_H
#define ZU_OPERATIONBASE_H

#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>

class OrvCallback;

namespace Zu {

class ApplicationControllerInterface;

// The frame of every one-shot user operation. It keeps account of the
// notifications the operation queued and the modules it opened, so that
// cancelling (or deleting) the operation takes them all back. The engine and
// the controller are taken at construction and may be null (nothing is then
// queued or opened). GUI thread only.
class OperationBase : public QObject
{
    Q_OBJECT
public:
    explicit OperationBase(QObject *parent = nullptr);
    // Cancels first: nothing the operation queued or opened outlives it.
    ~OperationBase() override;

    virtual void run() = 0;
    // Takes back the notifications and modules; the operation stays usable.
    void cancel();
    // Cancels now and deletes later: for owners that replace an operation
    // while one of its requests may still be on its way.
    Q_INVOKABLE void dispose();

Q_SIGNALS:
    void success();

protected:
    void setLogTag(const QByteArray &tag);
    QByteArray logTag() const { return m_logTag; }
    OrvLogMessage info() const;
    OrvLogMessage warn() const;

    void activateModule(const QString &name, const OrvCallback &callback, const QString &instructions);
    void closeModuleIfOpenedByMe(const QString &name);
    // Queues the notification (taken over) and records it when accepted.
    void addCancellableNotification(OrvNotification *notification);
    void removeCancellableNotifications();
    void closeAllModulesOpenedByMe();

    // True once dispose() was called: an answer that comes before the
    // deletion must not move the operation on.
    bool isDisposed() const { return m_disposed; }

    OrvNotificationEngine *notificationEngine() const { return m_engine; }
    // Null once a controller that is a QObject is gone.
    ApplicationControllerInterface *applicationController() const
    {
        return m_controllerWatched && !m_controllerObject ? nullptr : m_controller;
    }

private:
    // Both may end before an operation kept until exit: watched.
    QPointer<OrvNotificationEngine> m_engine;
    ApplicationControllerInterface *m_controller;
    QPointer<QObject> m_controllerObject;
    bool m_controllerWatched;
    bool m_disposed = false;
    QByteArray m_logTag;
    QSet<QString> m_modulesOpened;
    QSet<QString> m_cancellableNotificationIds;
    // Records without an identifier are taken back one by one, so the
    // identifier-less records of others stay queued.
    QList<OrvNotificationPtr> m_cancellableUnnamed;
};

} // namespace Zu

#endif // ZU_OPERATIONBASE_H
