#ifndef ORVDATASCHEMA_P_H
#define ORVDATASCHEMA_P_H

#include "infrastructure/storage/orvdataschema.h"
#include "infrastructure/storage/orvgenericdataschema.h"
#include "infrastructure/storage/orvrawstring.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QHash>
#include <QtCore/QMap>

class OrvDataSchemaPrivate
{
public:
    virtual ~OrvDataSchemaPrivate() = default;

    QMap<int, OrvDataSchema *> nested; // each entry holds one reference
    mutable QAtomicInt ref;
};

class OrvGenericDataSchemaPrivate : public OrvDataSchemaPrivate
{
public:
    QHash<Orv::RawString, int> names; // field names and aliases
    QList<OrvGenericDataSchema::FieldInfo> fields;
};

#endif // ORVDATASCHEMA_P_H
