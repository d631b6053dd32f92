#include "infrastructure/storage/orvdataschema.h"
#include "infrastructure/storage/orvdataschema_p.h"

#include "infrastructure/storage/orvmutabledataschema.h"

OrvDataSchema::OrvDataSchema() : d_ptr(new OrvDataSchemaPrivate)
{ }

OrvDataSchema::OrvDataSchema(OrvDataSchemaPrivate &dd) : d_ptr(&dd)
{ }

OrvDataSchema::~OrvDataSchema()
{
    Q_D(OrvDataSchema);
    for (OrvDataSchema *schema : std::as_const(d->nested))
        release(schema);
}

bool OrvDataSchema::isMutable() const
{
    return false;
}

int OrvDataSchema::addNewField(const char *, Type)
{
    return -1;
}

OrvDataSchema *OrvDataSchema::nestedItemSchema(int index) const
{
    Q_D(const OrvDataSchema);
    return d->nested.value(index, nullptr);
}

OrvDataSchema *OrvDataSchema::nestedItemSchema(const char *name) const
{
    return nestedItemSchema(fieldIndex(name));
}

OrvDataSchema *OrvDataSchema::nestedItemSchema(const QList<QByteArray> &path) const
{
    const OrvDataSchema *schema = this;
    for (const QByteArray &element : path) {
        schema = schema->nestedItemSchema(element.constData());
        if (!schema)
            return nullptr;
    }
    return const_cast<OrvDataSchema *>(schema);
}

void OrvDataSchema::setNestedItemSchema(int index, OrvDataSchema *schema)
{
    Q_D(OrvDataSchema);
    if (schema)
        schema->ref();
    OrvDataSchema *old = d->nested.value(index, nullptr);
    if (schema)
        d->nested.insert(index, schema);
    else
        d->nested.remove(index);
    if (old)
        release(old);
}

void OrvDataSchema::setNestedItemSchema(const char *name, OrvDataSchema *schema)
{
    setNestedItemSchema(fieldIndex(name), schema);
}

void OrvDataSchema::setNestedItemSchema(const QList<QByteArray> &path, OrvDataSchema *schema)
{
    if (path.isEmpty())
        return;
    OrvDataSchema *holder = this;
    for (qsizetype i = 0; i + 1 < path.size(); ++i) {
        holder = holder->nestedItemSchema(path.at(i).constData());
        if (!holder)
            return;
    }
    holder->setNestedItemSchema(path.last().constData(), schema);
}

OrvDataSchema *OrvDataSchema::getOrCreateNestedItemSchema(const char *name, bool *isVectorFlag)
{
    int index = fieldIndex(name);
    if (index != -1 && fieldType(index) == IntVector) {
        if (isVectorFlag)
            *isVectorFlag = true;
        return nullptr;
    }
    OrvDataSchema *nested = index == -1 ? nullptr : nestedItemSchema(index);
    if (!isMutable() || nested)
        return nested;
    OrvDataSchema *created = new OrvMutableDataSchema;
    if (index == -1)
        index = addNewField(name, Items);
    if (index == -1) {
        delete created;
        return nullptr;
    }
    setNestedItemSchema(index, created);
    return created;
}

QList<int> OrvDataSchema::nestedItemIndexes() const
{
    Q_D(const OrvDataSchema);
    return d->nested.keys();
}

bool OrvDataSchema::isVector(const char *name) const
{
    const int index = fieldIndex(name);
    return index != -1 && fieldType(index) == IntVector;
}

void OrvDataSchema::mergeSchemas(OrvDataSchema *from, OrvDataSchema *to)
{
    if (!from || !to || from == to)
        return;
    const int n = from->fieldNumber();
    for (int i = 0; i < n; ++i) {
        const QByteArray name = from->fieldName(i);
        if (to->fieldIndex(name.constData()) != -1)
            continue;
        if (to->addNewField(name.constData(), from->fieldType(i)) == -1)
            return;
    }
}

void OrvDataSchema::ref() const
{
    d_ptr->ref.ref();
}

void OrvDataSchema::release(const OrvDataSchema *schema)
{
    if (schema && !schema->d_ptr->ref.deref())
        delete schema;
}

int OrvDataSchema::refCount() const
{
    return d_ptr->ref.loadRelaxed();
}

const char *OrvDataSchema::typeName(int type)
{
    switch (type) {
    case Invalid: return "invalid";
    case Bool: return "bool";
    case Int: return "int";
    case UInt: return "uint";
    case LongLong: return "longlong";
    case ULongLong: return "ulonglong";
    case Float: return "float";
    case String: return "string";
    case Items: return "items";
    case IntVector: return "intvector";
    default: return "";
    }
}
