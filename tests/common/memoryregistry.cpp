#include "memoryregistry.h"

QVariant MemoryRegistry::value(const QString &key, const QVariant &defaultValue) const
{
    return persistent.contains(key) ? persistent.value(key) : OrvRegistry::value(key, defaultValue);
}

void MemoryRegistry::setValue(const QString &key, const QVariant &value, Domain domain)
{
    if (domain == Persistent)
        persistent.insert(key, value);
    else
        OrvRegistry::setValue(key, value, domain);
}

void MemoryRegistry::remove(const QString &key, Domain domain)
{
    if (domain == Persistent)
        persistent.remove(key);
    else
        OrvRegistry::remove(key, domain);
}

void MemoryRegistry::flush()
{
    ++flushes;
}
