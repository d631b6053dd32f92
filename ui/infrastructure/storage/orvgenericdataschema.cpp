#include "infrastructure/storage/orvgenericdataschema.h"
#include "infrastructure/storage/orvdataschema_p.h"

OrvGenericDataSchema::OrvGenericDataSchema() : OrvDataSchema(*new OrvGenericDataSchemaPrivate)
{ }

OrvGenericDataSchema::OrvGenericDataSchema(OrvGenericDataSchemaPrivate &dd) : OrvDataSchema(dd)
{ }

OrvGenericDataSchema::~OrvGenericDataSchema() = default;

int OrvGenericDataSchema::fieldIndex(const char *name) const
{
    Q_D(const OrvGenericDataSchema);
    if (d->names.isEmpty() || !name)
        return -1;
    return d->names.value(Orv::RawString::borrow(name), -1);
}

int OrvGenericDataSchema::fieldNumber() const
{
    Q_D(const OrvGenericDataSchema);
    return int(d->fields.size());
}

QByteArray OrvGenericDataSchema::fieldName(int index) const
{
    Q_D(const OrvGenericDataSchema);
    if (index < 0 || index >= d->fields.size())
        return QByteArray();
    return d->fields.at(index).name;
}

OrvDataSchema::Type OrvGenericDataSchema::fieldType(int index) const
{
    Q_D(const OrvGenericDataSchema);
    if (index < 0 || index >= d->fields.size())
        return Invalid;
    return d->fields.at(index).type;
}

QList<QByteArray> OrvGenericDataSchema::fieldNames() const
{
    Q_D(const OrvGenericDataSchema);
    QList<QByteArray> names;
    names.reserve(d->fields.size());
    for (const FieldInfo &field : d->fields)
        names.append(field.name);
    return names;
}

int OrvGenericDataSchema::addField(const char *name, Type type)
{
    Q_D(OrvGenericDataSchema);
    const int index = int(d->fields.size());
    FieldInfo info;
    info.name = QByteArray(name ? name : "");
    info.type = type;
    d->fields.append(info);
    d->names.insert(Orv::RawString(info.name.constData()), index);
    return index;
}

void OrvGenericDataSchema::addAlias(int index, const char *alias)
{
    Q_D(OrvGenericDataSchema);
    if (!alias)
        return;
    d->names.insert(Orv::RawString(alias), index);
}
