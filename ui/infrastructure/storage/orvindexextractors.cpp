#include "infrastructure/storage/orvindexextractors.h"

#include "infrastructure/storage/orvdatastorageitem_p.h"
#include "infrastructure/storage/orvindexkey_p.h"
#include "infrastructure/storage/orvvariantcompare.h"

#include <algorithm>

namespace Orv {

namespace {

// The key of the cell at position of a record's data, converted to type.
bool atomKey(const OrvDataStorageItemData *data, int position, int type, IndexKey *key)
{
    *key = IndexKey();
    const DataAtom a = data->atom(position);
    if (!a.hasValue())
        return false;
    const int own = data->schema->fieldType(position);
    if (own != type) {
        *key = keyFromVariant(OrvAtom::toVariant(a, own), type);
        return key->isValid();
    }
    switch (type) {
    case OrvDataSchema::Bool: *key = IndexKey::ordinal(a.v.b ? 1 : 0); break;
    case OrvDataSchema::Int: *key = IndexKey::ordinal(a.v.i); break;
    case OrvDataSchema::UInt: *key = IndexKey::ordinal(qint64(a.v.u)); break;
    case OrvDataSchema::LongLong:
    case OrvDataSchema::ULongLong: *key = IndexKey::ordinal(qint32(quint32(a.v.ull & 0xffffffffu))); break;
    case OrvDataSchema::Float: *key = IndexKey::real(double(a.v.f)); break;
    case OrvDataSchema::String: *key = IndexKey::ownedText(a.text(), a.size); break;
    case OrvDataSchema::Items: *key = IndexKey::ordinal(0); break;
    default: return false;
    }
    return true;
}

QVariant atomValue(const OrvDataStorageItemData *data, int position, int type)
{
    const DataAtom a = data->atom(position);
    if (!a.hasValue())
        return QVariant();
    const int own = data->schema->fieldType(position);
    QVariant v = OrvAtom::toVariant(a, own);
    if (own != type) {
        QVariant converted;
        if (!convertVariant(v, metaTypeFor(type), &converted))
            return QVariant();
        return converted;
    }
    return v;
}

void sortUniqueKeys(QList<IndexKey> *keys, KeyKind kind)
{
    if (keys->size() < 2)
        return;
    std::sort(keys->begin(), keys->end(), [kind](const IndexKey &a, const IndexKey &b) { return compareKeys(a, b, kind) < 0; });
    qsizetype out = 1;
    for (qsizetype i = 1; i < keys->size(); ++i) {
        IndexKey &k = (*keys)[i];
        if (compareKeys(k, keys->at(out - 1), kind) == 0) {
            freeKey(k, kind);
            continue;
        }
        (*keys)[out++] = k;
    }
    keys->resize(out);
}

} // namespace

QVariant ScalarExtractor::value(const OrvDataStorageItem &item) const
{
    return atomValue(item.data_ptr(), base.position, base.type);
}

bool ScalarExtractor::key(const OrvDataStorageItemData *data, IndexKey *key) const
{
    return atomKey(data, base.position, base.type, key);
}

void VectorExtractor::eraseDuplicates(QList<QVariant> &values)
{
    if (values.size() < 2)
        return;
    std::sort(values.begin(), values.end(), [](const QVariant &a, const QVariant &b) { return a < b; });
    QList<QVariant> kept;
    kept.reserve(values.size());
    kept.append(values.first());
    for (qsizetype i = 1; i < values.size(); ++i) {
        if (!variantEquals(kept.last(), values.at(i)))
            kept.append(values.at(i));
    }
    values = kept;
}

QList<QVariant> ItemVectorExtractor::values(const OrvDataStorageItem &item) const
{
    QList<QVariant> result;
    const DataAtom a = item.data_ptr()->atom(base.position);
    if (!a.hasValue() || item.data_ptr()->schema->fieldType(base.position) != OrvDataSchema::Items)
        return result;
    for (qint32 i = 0; i < a.size; ++i) {
        const QVariant v = atomValue(a.v.items[i].data_ptr(), subPosition, base.type);
        if (v.isValid())
            result.append(v);
    }
    eraseDuplicates(result);
    return result;
}

void ItemVectorExtractor::keys(const OrvDataStorageItemData *data, QList<IndexKey> *keys) const
{
    keys->clear();
    const DataAtom a = data->atom(base.position);
    if (!a.hasValue() || data->schema->fieldType(base.position) != OrvDataSchema::Items)
        return;
    for (qint32 i = 0; i < a.size; ++i) {
        IndexKey key;
        if (atomKey(a.v.items[i].data_ptr(), subPosition, base.type, &key))
            keys->append(key);
    }
    sortUniqueKeys(keys, keyKindFor(base.type));
}

QList<QVariant> IntVectorExtractor::values(const OrvDataStorageItem &item) const
{
    const DataAtom a = item.data_ptr()->atom(base.position);
    QList<int> numbers = a.hasValue() && item.data_ptr()->schema->fieldType(base.position) == OrvDataSchema::IntVector
                             ? QList<int>(a.v.ints, a.v.ints + a.size)
                             : QList<int>();
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    QList<QVariant> result;
    result.reserve(numbers.size());
    for (int n : numbers)
        result.append(QVariant(n));
    return result;
}

void IntVectorExtractor::keys(const OrvDataStorageItemData *data, QList<IndexKey> *keys) const
{
    keys->clear();
    const DataAtom a = data->atom(base.position);
    if (!a.hasValue() || data->schema->fieldType(base.position) != OrvDataSchema::IntVector)
        return;
    for (qint32 i = 0; i < a.size; ++i)
        keys->append(IndexKey::ordinal(a.v.ints[i]));
    sortUniqueKeys(keys, KeyKind::Ord);
}

} // namespace Orv
