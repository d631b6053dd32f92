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

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const override;
    void setValue(const QString &key, const QVariant &value, Domain domain = Memory) override;
    void remove(const QString &key, Domain domain = Memory) override;
    void flush() override;
};

#endif // MEMORYREGISTRY_H
