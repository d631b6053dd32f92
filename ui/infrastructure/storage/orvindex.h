#ifndef ORVINDEX_H
#define ORVINDEX_H

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QScopedPointer>
#include <QtCore/QVariant>

class OrvDataSchema;
class OrvDataStorage;
class OrvDataStorageItem;
class OrvVariantSet;

namespace Orv {

class IndexPrivate;
class RecordTable;
class ScalarExtractor;
class VectorExtractor;

// One node of an index as callers see it: a value and a row id.
struct IndexNode
{
    QVariant value;
    int id = -1;
};

void qSwap(IndexNode &a, IndexNode &b);

// The (value, row id) nodes of one field key of a storage's records, in the
// index node order (qVariantLessThan). With sorting support it also maps
// each row id to its node's position.
//
// Nodes are kept compactly by the type of the indexed field, and bulk
// insertions are collected and merged into place when the index is next
// read, which gives the same node order as inserting them one by one.
class Index
{
public:
    Index(OrvDataSchema *schema, const QByteArray &key, bool sorting);
    Index(ScalarExtractor *scalar, VectorExtractor *vector, bool sorting);
    ~Index();

    bool hasSortingSupport() const;
    // True for a scalar index of an int field, whose node order is the
    // record-value order of its values.
    bool hasIntegerOrder() const;
    const ScalarExtractor *scalarExtractor() const;
    const VectorExtractor *vectorExtractor() const;

    void insert(int id, const OrvDataStorageItem &item);
    void rawInsert(int id, const OrvDataStorageItem &item);
    void insertNode(int id, const QVariant &value);
    void rawInsertNode(int id, const QVariant &value);
    void remove(int id, const OrvDataStorageItem &item);
    // Removes the nodes of several records (ids[i] holding items[i]) at
    // once: each run of equal keys is scanned once for all of them.
    void remove(const QList<int> &ids, const QList<OrvDataStorageItem> &items);
    void rawRemoveNode(int id, const QVariant &value);
    void rawUpdate(int id, const OrvDataStorageItem &oldItem, const OrvDataStorageItem &newItem);

    // Room for count more bulk insertions.
    void reserve(int count);
    void clear();
    void fill(const OrvDataStorage &storage);
    void rebuild();
    void updateMapToNodeList();

    int nodeCount() const;
    int findFirstNodeIndex(const QVariant &value) const;
    int findLastNodeIndex(const QVariant &value) const;
    void findNodeIndexRange(const QVariant &value, int *first, int *last) const;

    QList<int> calcItemsForConditionIn(const OrvVariantSet &values) const;
    QList<int> calcItemsForConditionNotIn(const OrvVariantSet &values) const;

    bool check(const RecordTable &items, const QByteArray &key) const;

    // Read access for the selection engine and for tests.
    int idAt(int position) const;
    // Appends the ids of positions first..last to ids.
    void appendIds(int first, int last, QList<int> *ids) const;
    // Writes the ids of positions first..last, clamped to the nodes, to out
    // (room for last - first + 1); returns how many it wrote.
    int copyIds(int first, int last, int *out) const;
    // The id's node position with sorting support; -1 when it has none.
    int positionOf(int id) const;
    // True when the nodes at the two positions hold equal values; only for
    // scalar indexes of bool, int, uint and text fields (false otherwise).
    bool sameValueAt(int a, int b) const;
    bool canCompareValuesAt() const;
    QList<IndexNode> nodes() const;
    QHash<int, int> positions() const;

private:
    void removeNodesOf(const QList<int> &ids, const QList<OrvDataStorageItem> &items);

    Q_DISABLE_COPY(Index)
    QScopedPointer<IndexPrivate> d;
};

} // namespace Orv

#endif // ORVINDEX_H
