#ifndef ORVGENERICDATASCHEMA_H
#define ORVGENERICDATASCHEMA_H

#include "infrastructure/storage/orvdataschema.h"

class OrvGenericDataSchemaPrivate;

// A schema with a list of fields and aliases, grown with addField.
class OrvGenericDataSchema : public OrvDataSchema
{
public:
    struct FieldInfo
    {
        QByteArray name;
        OrvDataSchema::Type type = OrvDataSchema::Invalid;
    };

    OrvGenericDataSchema();
    ~OrvGenericDataSchema() override;

    int fieldIndex(const char *name) const override;
    int fieldNumber() const override;
    QByteArray fieldName(int index) const override;
    Type fieldType(int index) const override;
    QList<QByteArray> fieldNames() const override;

    // Appends a field (a second field of the same name shadows the first).
    int addField(const char *name, Type type);
    // Maps alias to the field index, replacing an earlier mapping.
    void addAlias(int index, const char *alias);

protected:
    explicit OrvGenericDataSchema(OrvGenericDataSchemaPrivate &dd);

private:
    Q_DECLARE_PRIVATE(OrvGenericDataSchema)
};

#endif // ORVGENERICDATASCHEMA_H
