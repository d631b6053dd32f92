#include "infrastructure/storage/orvnulldataschema.h"

#include "core/orvlogmessage.h"

OrvNullDataSchema::OrvNullDataSchema() = default;

OrvNullDataSchema::~OrvNullDataSchema() = default;

int OrvNullDataSchema::fieldIndex(const char *) const
{
    return -1;
}

int OrvNullDataSchema::fieldNumber() const
{
    return 0;
}

QByteArray OrvNullDataSchema::fieldName(int) const
{
    return QByteArray();
}

OrvDataSchema::Type OrvNullDataSchema::fieldType(int) const
{
    return Invalid;
}

QList<QByteArray> OrvNullDataSchema::fieldNames() const
{
    return QList<QByteArray>();
}

int OrvNullDataSchema::addNewField(const char *, Type)
{
    OrvLogMessage(OrvLog::Error, OrvLog::Core) << "OrvNullDataSchema::addNewField"
                                               << "Attempt to insert field into null item";
    return -1;
}
