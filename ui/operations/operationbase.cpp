#include "operations/operationbase.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "core/orvlog.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/loaders/orvcallback.h"

#include <utility>

namespace Zu {

OperationBase::OperationBase(QObject *parent)
    : QObject(parent),
      m_engine(OrvNotificationEngine::instance()),
      m_controller(appContext() ? appContext()->appController() : nullptr),
      m_controllerObject(dynamic_cast<QObject *>(m_controller)),
      m_controllerWatched(m_controllerObject != nullptr),
      m_logTag("OPERATION_BASE:")
{
}

OperationBase::~OperationBase()
{
    cancel();
}

void OperationBase::cancel()
{
    removeCancellableNotifications();
    closeAllModulesOpenedByMe();
}

void OperationBase::dispose()
{
    m_disposed = true;
    cancel();
    deleteLater();
}

void OperationBase::setLogTag(const QByteArray &tag)
{
    m_logTag = tag;
}

OrvLogMessage OperationBase::info() const
{
    OrvLogMessage message(OrvLog::Info, OrvLog::Common);
    message << m_logTag.constData();
    return message;
}

OrvLogMessage OperationBase::warn() const
{
    OrvLogMessage message(OrvLog::Warning, OrvLog::Common);
    message << m_logTag.constData();
    return message;
}

void OperationBase::activateModule(const QString &name, const OrvCallback &callback, const QString &instructions)
{
    if (applicationController() && m_controller->activateModuleForResult(name, callback, instructions))
        m_modulesOpened.insert(name);
}

void OperationBase::closeModuleIfOpenedByMe(const QString &name)
{
    if (!m_modulesOpened.contains(name))
        return;
    if (applicationController())
        m_controller->closeModule(name);
    m_modulesOpened.remove(name);
}

void OperationBase::addCancellableNotification(OrvNotification *notification)
{
    const OrvNotificationPtr held(notification);
    if (!held || !m_engine || !m_engine->addNotification(held))
        return;
    if (!held->id().isEmpty()) {
        m_cancellableNotificationIds.insert(held->id());
        return;
    }
    // Records the engine has dropped since (answered, expired) are let go:
    // an operation that lives long holds only what is still queued.
    const QList<OrvNotificationPtr> queued = m_engine->notifications();
    m_cancellableUnnamed.removeIf([&queued](const OrvNotificationPtr &mine) { return !queued.contains(mine); });
    m_cancellableUnnamed.append(held);
}

void OperationBase::removeCancellableNotifications()
{
    const int count = int(m_cancellableNotificationIds.size() + m_cancellableUnnamed.size());
    if (count == 0)
        return;
    info() << "Cancel" << count << "notification(-s) added by the operation";
    const QSet<QString> ids = std::exchange(m_cancellableNotificationIds, {});
    const QList<OrvNotificationPtr> unnamed = std::exchange(m_cancellableUnnamed, {});
    if (!m_engine)
        return;
    for (const QString &id : ids)
        m_engine->remove(id);
    for (const OrvNotificationPtr &notification : unnamed)
        m_engine->remove(notification);
}

void OperationBase::closeAllModulesOpenedByMe()
{
    if (m_modulesOpened.isEmpty())
        return;
    info() << "Cancel" << int(m_modulesOpened.size()) << "module(-s) opened by the operation";
    const QSet<QString> names = std::exchange(m_modulesOpened, {});
    if (!applicationController())
        return;
    for (const QString &name : names)
        m_controller->closeModule(name);
}

} // namespace Zu

#include "moc_operationbase.cpp"
