#ifndef ORVDATASCHEMA_H
#define ORVDATASCHEMA_H

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QScopedPointer>

class OrvDataSchemaPrivate;

// The field catalogue shared by all records of one kind: field name to
// index and type, and the schemas of nested record lists. Schemas are
// reference counted by their holders (records, storages, parent schemas).
class OrvDataSchema
{
public:
    // The numbers are part of the interface (readers, queries, white lists).
    enum Type {
        Invalid = 0,
        Bool = 1,
        Int = 2,
        UInt = 3,
        LongLong = 4,
        ULongLong = 5,
        Float = 6,
        String = 7,
        Items = 8,
        IntVector = 9
    };

    OrvDataSchema();
    virtual ~OrvDataSchema();

    virtual bool isMutable() const;
    virtual int fieldIndex(const char *name) const = 0;
    virtual int fieldNumber() const = 0;
    virtual QByteArray fieldName(int index) const = 0;
    virtual Type fieldType(int index) const = 0;
    virtual QList<QByteArray> fieldNames() const = 0;
    // The new field's index, or -1 where the schema takes no new fields.
    virtual int addNewField(const char *name, Type type);

    OrvDataSchema *nestedItemSchema(int index) const;
    OrvDataSchema *nestedItemSchema(const char *name) const;
    OrvDataSchema *nestedItemSchema(const QList<QByteArray> &path) const;
    void setNestedItemSchema(int index, OrvDataSchema *schema);
    void setNestedItemSchema(const char *name, OrvDataSchema *schema);
    void setNestedItemSchema(const QList<QByteArray> &path, OrvDataSchema *schema);
    OrvDataSchema *getOrCreateNestedItemSchema(const char *name, bool *isVector);
    QList<int> nestedItemIndexes() const;
    bool isVector(const char *name) const;

    // Adds to `to` the fields of `from` it lacks, in `from`'s order, until
    // `to` refuses one.
    static void mergeSchemas(OrvDataSchema *from, OrvDataSchema *to);

    // Reference counting: every holder takes one reference and gives it back
    // with release(), which deletes the schema with the last one.
    void ref() const;
    static void release(const OrvDataSchema *schema);
    int refCount() const;

    // "invalid", "bool", ... ; empty for a value outside the enumeration.
    static const char *typeName(int type);

protected:
    explicit OrvDataSchema(OrvDataSchemaPrivate &dd);
    QScopedPointer<OrvDataSchemaPrivate> d_ptr;

private:
    Q_DISABLE_COPY(OrvDataSchema)
    Q_DECLARE_PRIVATE(OrvDataSchema)
};

#endif // ORVDATASCHEMA_H
