#ifndef ORVINDEXEXTRACTORS_H
#define ORVINDEXEXTRACTORS_H

#include "infrastructure/storage/orvdataschema.h"

#include <QtCore/QList>
#include <QtCore/QVariant>

class OrvDataStorageItem;
class OrvDataStorageItemData;

namespace Orv {

struct IndexKey;

// Where an index finds its values in a record: a field position and the
// type the values are converted to.
class ExtractorBase
{
public:
    ExtractorBase(int position, OrvDataSchema::Type type) : position(position), type(type) { }

    int position;
    OrvDataSchema::Type type;
};

// One value per record: the field at the position.
class ScalarExtractor
{
public:
    ScalarExtractor(int position, OrvDataSchema::Type type) : base(position, type) { }

    QVariant value(const OrvDataStorageItem &item) const;
    ScalarExtractor *clone() const { return new ScalarExtractor(*this); }
    // The record's key in index form; false for a record without the value.
    bool key(const OrvDataStorageItemData *data, IndexKey *key) const;

    ExtractorBase base;
};

// Several values per record, without duplicates.
class VectorExtractor
{
public:
    VectorExtractor(int position, OrvDataSchema::Type type) : base(position, type) { }
    virtual ~VectorExtractor() = default;

    virtual QList<QVariant> values(const OrvDataStorageItem &item) const = 0;
    virtual VectorExtractor *clone() const = 0;
    // The record's distinct keys in index form, ascending.
    virtual void keys(const OrvDataStorageItemData *data, QList<IndexKey> *keys) const = 0;

    // Sorts in the record-value order and drops equal neighbours.
    static void eraseDuplicates(QList<QVariant> &values);

    ExtractorBase base;
};

// The values of one field of the nested records of an items field.
class ItemVectorExtractor : public VectorExtractor
{
public:
    ItemVectorExtractor(int position, int subPosition, OrvDataSchema::Type subType)
        : VectorExtractor(position, subType)
        , subPosition(subPosition)
    { }

    QList<QVariant> values(const OrvDataStorageItem &item) const override;
    VectorExtractor *clone() const override { return new ItemVectorExtractor(*this); }
    void keys(const OrvDataStorageItemData *data, QList<IndexKey> *keys) const override;

    int subPosition;
};

// The distinct numbers of an int-vector field.
class IntVectorExtractor : public VectorExtractor
{
public:
    explicit IntVectorExtractor(int position) : VectorExtractor(position, OrvDataSchema::IntVector) { }

    QList<QVariant> values(const OrvDataStorageItem &item) const override;
    VectorExtractor *clone() const override { return new IntVectorExtractor(*this); }
    void keys(const OrvDataStorageItemData *data, QList<IndexKey> *keys) const override;
};

} // namespace Orv

#endif // ORVINDEXEXTRACTORS_H
