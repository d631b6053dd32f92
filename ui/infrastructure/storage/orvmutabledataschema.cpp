#include "infrastructure/storage/orvmutabledataschema.h"

OrvMutableDataSchema::OrvMutableDataSchema() = default;

OrvMutableDataSchema::~OrvMutableDataSchema() = default;

bool OrvMutableDataSchema::isMutable() const
{
    return true;
}

int OrvMutableDataSchema::addNewField(const char *name, Type type)
{
    return addField(name, type);
}
