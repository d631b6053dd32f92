#ifndef ORVPERSISTENTENV_H
#define ORVPERSISTENTENV_H

#include <QtCore/QString>
#include <QtCore/QVariant>

// The maintenance switches' view of the device's persistent settings: the
// persistent domain of the registry. Without a registry they do nothing.
void fw_setenv(const QString &key, const QVariant &value);
QVariant fw_getenv(const QString &key, const QVariant &defaultValue = QVariant());
void fw_removeenv(const QString &key);
void fw_flush();

#endif // ORVPERSISTENTENV_H
