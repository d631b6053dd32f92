#ifndef ORVNULLDATASCHEMA_H
#define ORVNULLDATASCHEMA_H

#include "infrastructure/storage/orvdataschema.h"

// The schema of the shared empty record: no fields, refuses every write.
class OrvNullDataSchema : public OrvDataSchema
{
public:
    OrvNullDataSchema();
    ~OrvNullDataSchema() override;

    int fieldIndex(const char *name) const override;
    int fieldNumber() const override;
    QByteArray fieldName(int index) const override;
    Type fieldType(int index) const override;
    QList<QByteArray> fieldNames() const override;
    int addNewField(const char *name, Type type) override;
};

#endif // ORVNULLDATASCHEMA_H
