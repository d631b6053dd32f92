#ifndef MEMORYREGISTRY_H
#define MEMORYREGISTRY_H

// A registry whose persistent domain is a map, with its flushes counted.

#include "core/orvregistry.h"

#include <QtCore/QHash>

class MemoryRegistry : public OrvRegistry
{
public:
    QHash<QString, QVariant> persistent;
    int flushes = 0;

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const override
    {
        return persistent.contains(key) ? persistent.value(key) : OrvRegistry::value(key, defaultValue);
    }
    void setValue(const QString &key, const QVariant &value, Domain domain = Memory) override
    {
        if (domain == Persistent)
            persistent.insert(key, value);
        else
            OrvRegistry::setValue(key, value, domain);
    }
    void remove(const QString &key, Domain domain = Memory) override
    {
        if (domain == Persistent)
            persistent.remove(key);
        else
            OrvRegistry::remove(key, domain);
    }
    void flush() override { ++flushes; }
};

#endif // MEMORYREGISTRY_H
