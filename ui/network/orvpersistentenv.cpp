#include "network/orvpersistentenv.h"

#include "core/orvregistry.h"

void fw_setenv(const QString &key, const QVariant &value)
{
    if (OrvRegistry *registry = OrvRegistry::instance())
        registry->setValue(key, value, OrvRegistry::Persistent);
}

QVariant fw_getenv(const QString &key, const QVariant &defaultValue)
{
    OrvRegistry *registry = OrvRegistry::instance();
    return registry ? registry->value(key, defaultValue) : defaultValue;
}

void fw_removeenv(const QString &key)
{
    if (OrvRegistry *registry = OrvRegistry::instance())
        registry->remove(key, OrvRegistry::Persistent);
}

void fw_flush()
{
    if (OrvRegistry *registry = OrvRegistry::instance())
        registry->flush();
}
