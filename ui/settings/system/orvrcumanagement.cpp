#include "settings/system/orvrcumanagement.h"

#include "core/orvlogmessage.h"
#include "core/orvstb.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaMethod>
#include <QtCore/QMetaObject>
#include <QtCore/QVariant>

namespace {

const char RcuManagementHandlerProperty[] = "rcuKeyboardHandler";

const QVector<Zu::OrvRCUManagement::RCU> &rcuManagementTable()
{
    static const QVector<Zu::OrvRCUManagement::RCU> table{
        {QStringLiteral("Zu_0x00FD"), 3220}, {QStringLiteral("Zu_0x20FD"), 3221}, {QStringLiteral("Zu_0x8845"), 3222},
        {QStringLiteral("Zu_0x5A49"), 3223}, {QStringLiteral("Zu_0x69F1"), 3224}};
    return table;
}

} // namespace

namespace Zu {

QVector<OrvRCUManagement::RCU> OrvRCUManagement::knownRCUs()
{
    return rcuManagementTable();
}

QObject *OrvRCUManagement::rcuHandlerObject()
{
    if (!QCoreApplication::instance())
        return nullptr;
    const QVariant handler = QCoreApplication::instance()->property(RcuManagementHandlerProperty);
    if (!handler.canConvert<QObject *>())
        return nullptr;
    return handler.value<QObject *>();
}

bool OrvRCUManagement::isManagementSupported()
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << "trying to figure out RCU management support...";
    OrvStb *stb = OrvStb::instance();
    if (stb && stb->isRcuManagementSupported())
        return true;
    QObject *handler = rcuHandlerObject();
    if (!handler) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "internal error: no keyboard driver installed";
        return false;
    }
    const QMetaObject *meta = handler->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        if (meta->method(i).methodSignature().startsWith("setExclusiveRCU"))
            return true;
    }
    OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << "RCU keyboard driver does not support exclusive mode";
    OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << "keyboard handler:" << meta->className() << handler->objectName();
    return false;
}

void OrvRCUManagement::setExclusiveMode(const ID &id)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << "static void Zu::OrvRCUManagement::setExclusiveMode(const ID&)" << id;
    unsigned int code = 0;
    if (!id.isEmpty()) {
        bool known = false;
        for (const RCU &rcu : rcuManagementTable()) {
            if (rcu.name == id) {
                code = rcu.code;
                known = true;
                break;
            }
        }
        if (!known) {
            OrvLogMessage(OrvLog::Error, OrvLog::Gui) << "invalid RCU id" << id;
            return;
        }
    }
    if (QObject *handler = rcuHandlerObject()) {
        if (!QMetaObject::invokeMethod(handler, "setExclusiveRCU", Q_ARG(QString, id)))
            OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "unable to invoke exclusive RCU mode";
        return;
    }
    if (OrvStb *stb = OrvStb::instance())
        stb->setRcuExclusive(static_cast<unsigned short>(code));
}

OrvRCUManagement::ID OrvRCUManagement::currentExclusiveMode()
{
    if (QObject *handler = rcuHandlerObject()) {
        QString mode;
        if (!QMetaObject::invokeMethod(handler, "exclusiveRCU", Q_RETURN_ARG(QString, mode))) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "unable to invoke exclusive RCU mode getter";
            return ID();
        }
        return mode;
    }
    OrvStb *stb = OrvStb::instance();
    if (!stb)
        return ID();
    const unsigned int code = stb->rcuExclusive();
    for (const RCU &rcu : rcuManagementTable()) {
        if (rcu.code == code)
            return rcu.name;
    }
    return ID();
}

} // namespace Zu
