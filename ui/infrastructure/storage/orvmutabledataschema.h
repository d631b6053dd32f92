#ifndef ORVMUTABLEDATASCHEMA_H
#define ORVMUTABLEDATASCHEMA_H

#include "infrastructure/storage/orvgenericdataschema.h"

// A schema that grows when a record is given a field it does not know.
class OrvMutableDataSchema : public OrvGenericDataSchema
{
public:
    OrvMutableDataSchema();
    ~OrvMutableDataSchema() override;

    bool isMutable() const override;
    int addNewField(const char *name, Type type) override;
};

#endif // ORVMUTABLEDATASCHEMA_H
