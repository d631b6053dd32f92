#include "infrastructure/storage/orvindex.h"

#include "infrastructure/storage/orvdataschema.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem_p.h"
#include "infrastructure/storage/orvindexextractors.h"
#include "infrastructure/storage/orvindexkey_p.h"
#include "infrastructure/storage/orvrecordtable.h"
#include "infrastructure/storage/orvvariantcompare.h"
#include "infrastructure/storage/orvvariantset.h"

#include <QtCore/QSet>

#include <algorithm>
#include <vector>

namespace Orv {

void qSwap(IndexNode &a, IndexNode &b)
{
    a.value.swap(b.value);
    std::swap(a.id, b.id);
}

namespace {

// A condition value prepared for comparisons with the nodes of one index.
struct Probe
{
    enum Mode {
        Invalid,
        Typed,
        ToInt
    };
    Mode mode = Invalid;
    IndexKey key;
    int asInt = 0;
    QByteArray text; // holds the bytes of a long text key
};

// Row id to node position: a flat array when the ids are dense enough,
// a hash otherwise.
class PositionMap
{
public:
    void clear()
    {
        m_flat.clear();
        m_hash.clear();
        m_base = 0;
        m_count = 0;
    }

    // Maps the ids of the nodes not marked in dead (which is empty or as
    // long as nodes).
    void build(const std::vector<IndexKey> &nodes, const std::vector<char> &dead)
    {
        clear();
        if (nodes.empty())
            return;
        const auto live = [&dead](size_t i) { return dead.empty() || !dead[i]; };
        int lo = nodes.front().id;
        int hi = lo;
        for (const IndexKey &n : nodes) {
            lo = qMin(lo, n.id);
            hi = qMax(hi, n.id);
        }
        const qint64 span = qint64(hi) - qint64(lo) + 1;
        if (span <= qint64(nodes.size()) * 4 + 64) {
            m_base = lo;
            m_flat.assign(size_t(span), -1);
            for (size_t i = 0; i < nodes.size(); ++i) {
                if (!live(i))
                    continue;
                int &slot = m_flat[size_t(nodes[i].id - lo)];
                if (slot == -1)
                    ++m_count;
                slot = int(i);
            }
        } else {
            m_hash.reserve(qsizetype(nodes.size()));
            for (size_t i = 0; i < nodes.size(); ++i) {
                if (live(i))
                    m_hash.insert(nodes[i].id, int(i));
            }
            m_count = int(m_hash.size());
        }
    }

    void remove(int id)
    {
        if (!m_flat.empty()) {
            const qint64 offset = qint64(id) - m_base;
            if (offset >= 0 && offset < qint64(m_flat.size()) && m_flat[size_t(offset)] != -1) {
                m_flat[size_t(offset)] = -1;
                --m_count;
            }
            return;
        }
        if (m_hash.remove(id))
            m_count = int(m_hash.size());
    }

    int value(int id) const
    {
        if (!m_flat.empty()) {
            const qint64 offset = qint64(id) - m_base;
            if (offset < 0 || offset >= qint64(m_flat.size()))
                return -1;
            return m_flat[size_t(offset)];
        }
        return m_hash.value(id, -1);
    }

    int count() const { return m_count; }

    QHash<int, int> toHash() const
    {
        if (m_flat.empty())
            return m_hash;
        QHash<int, int> hash;
        hash.reserve(m_count);
        for (size_t i = 0; i < m_flat.size(); ++i) {
            if (m_flat[i] != -1)
                hash.insert(int(i) + m_base, m_flat[i]);
        }
        return hash;
    }

private:
    std::vector<int> m_flat;
    QHash<int, int> m_hash;
    int m_base = 0;
    int m_count = 0;
};

} // namespace

class IndexPrivate
{
public:
    ~IndexPrivate()
    {
        freeAll();
        delete scalar;
        delete vector;
    }

    void init(OrvDataSchema *schema, const QByteArray &key);
    void setType(int t)
    {
        type = t;
        kind = keyKindFor(t);
    }

    void freeAll()
    {
        for (IndexKey &n : nodes)
            freeKey(n, kind);
        for (IndexKey &n : pending)
            freeKey(n, kind);
        nodes.clear();
        pending.clear();
        dead.clear();
        deadCount = 0;
    }

    // Removal marks a node dead instead of closing the gap, so that removing
    // k records costs k lookups; the gaps close in one pass at the next read
    // or change. Dead nodes keep their keys, so the order stays searchable.
    void markDead(size_t position)
    {
        if (dead.empty())
            dead.assign(nodes.size(), 0);
        dead[position] = 1;
        ++deadCount;
    }
    bool isDead(size_t position) const { return deadCount && dead[position]; }

    void compact() const
    {
        if (!deadCount)
            return;
        size_t kept = 0;
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (dead[i]) {
                freeKey(nodes[i], kind);
                continue;
            }
            if (kept != i)
                nodes[kept] = nodes[i];
            ++kept;
        }
        nodes.resize(kept);
        dead.clear();
        deadCount = 0;
        positionsStale = true;
    }

    // The record's keys in `keys` (owned by the caller).
    void keysOf(const OrvDataStorageItem &item, QList<IndexKey> *keys) const
    {
        keys->clear();
        if (vector) {
            vector->keys(item.data_ptr(), keys);
        } else if (scalar) {
            IndexKey key;
            scalar->key(item.data_ptr(), &key);
            keys->append(key);
        }
    }
    void freeKeys(QList<IndexKey> &keys) const
    {
        for (IndexKey &k : keys)
            freeKey(k, kind);
    }

    // Brings the nodes up to date for reading: closes the gaps of removals
    // and merges the bulk insertions.
    void flush() const
    {
        compact();
        mergePending();
    }

    // Merges the collected bulk insertions into the sorted nodes: newer
    // nodes go before older ones of an equal value, as single insertions do.
    void mergePending() const
    {
        if (pending.empty())
            return;
        compact();
        // The comparison is inlined for the common kinds: a load sorts
        // every index once, and that sort is most of updateIndexes.
        switch (kind) {
        case KeyKind::Ord:
            flushWith([](const IndexKey &a, const IndexKey &b) {
                if (a.len < 0 || b.len < 0)
                    return a.len < 0 && b.len >= 0;
                return a.k.ord < b.k.ord;
            });
            break;
        default: {
            const KeyKind k = kind;
            flushWith([k](const IndexKey &a, const IndexKey &b) { return compareKeys(a, b, k) < 0; });
            break;
        }
        }
        // Pending keys of several loads can add up: give their room back.
        pending.clear();
        pending.shrink_to_fit();
        positionsStale = true;
    }

    template<typename Less> void flushWith(Less less) const
    {
        // Keys collected in strictly ascending order need no sort; otherwise
        // newer keys go before older ones of an equal value.
        bool ascending = true;
        for (size_t i = 1; i < pending.size() && ascending; ++i)
            ascending = less(pending[i - 1], pending[i]);
        if (!ascending) {
            std::reverse(pending.begin(), pending.end());
            std::stable_sort(pending.begin(), pending.end(), less);
        }
        if (nodes.empty()) {
            nodes.swap(pending);
            if (nodes.capacity() - nodes.size() > nodes.size() / 8)
                nodes.shrink_to_fit();
            return;
        }
        std::vector<IndexKey> merged;
        merged.reserve(nodes.size() + pending.size());
        std::merge(pending.begin(), pending.end(), nodes.begin(), nodes.end(), std::back_inserter(merged), less);
        nodes.swap(merged);
    }

    const PositionMap &currentPositions() const
    {
        flush();
        return livePositions();
    }

    // Positions of the live nodes, without closing the gaps of removals.
    const PositionMap &livePositions() const
    {
        mergePending();
        if (positionsStale) {
            if (sorting)
                positions.build(nodes, dead);
            else
                positions.clear();
            positionsStale = false;
        }
        return positions;
    }

    Probe probeFor(const QVariant &value) const
    {
        Probe probe;
        if (!value.isValid())
            return probe;
        if (kind != KeyKind::None && value.userType() == metaTypeFor(type)) {
            probe.mode = Probe::Typed;
            if (kind == KeyKind::Text) {
                probe.text = static_cast<const QString *>(value.constData())->toUtf8();
                probe.key.len = int(probe.text.size());
                if (probe.key.len <= IndexKey::InlineText)
                    memcpy(probe.key.k.inl, probe.text.constData(), size_t(probe.key.len));
                else
                    probe.key.k.text = probe.text.data();
            } else {
                probe.key = keyFromVariant(value, type);
            }
            return probe;
        }
        probe.mode = Probe::ToInt;
        probe.asInt = variantToInt(value);
        return probe;
    }

    int compare(const IndexKey &node, const Probe &probe) const
    {
        if (!node.isValid())
            return probe.mode == Probe::Invalid ? 0 : -1;
        if (probe.mode == Probe::Invalid)
            return 1;
        if (probe.mode == Probe::Typed)
            return compareKeys(node, probe.key, kind);
        const int ni = keyToInt(node, kind, type);
        return ni < probe.asInt ? -1 : (ni > probe.asInt ? 1 : 0);
    }

    int lowerBound(const Probe &probe) const
    {
        flush();
        size_t lo = 0;
        size_t n = nodes.size();
        while (n > 0) {
            const size_t half = n >> 1;
            if (compare(nodes[lo + half], probe) < 0) {
                lo += half + 1;
                n -= half + 1;
            } else {
                n = half;
            }
        }
        return int(lo);
    }

    int upperBound(const Probe &probe) const
    {
        flush();
        size_t lo = 0;
        size_t n = nodes.size();
        while (n > 0) {
            const size_t half = n >> 1;
            if (compare(nodes[lo + half], probe) <= 0) {
                lo += half + 1;
                n -= half + 1;
            } else {
                n = half;
            }
        }
        return int(lo);
    }

    int lowerBoundKey(const IndexKey &key) const
    {
        const KeyKind k = kind;
        return int(std::lower_bound(nodes.begin(), nodes.end(), key,
                                    [k](const IndexKey &a, const IndexKey &b) { return compareKeys(a, b, k) < 0; })
                   - nodes.begin());
    }

    // Single insertion: before the nodes of an equal value; positions kept.
    void insertKey(int id, const IndexKey &key)
    {
        flush();
        const int pos = lowerBoundKey(key);
        IndexKey node = key;
        node.id = id;
        nodes.insert(nodes.begin() + pos, node);
        positionsStale = true;
    }

    void rawRemoveKey(int id, const IndexKey &key)
    {
        mergePending();
        const KeyKind k = kind;
        auto range = std::equal_range(nodes.begin(), nodes.end(), key,
                                      [k](const IndexKey &a, const IndexKey &b) { return compareKeys(a, b, k) < 0; });
        for (auto it = range.first; it != range.second; ++it) {
            const size_t position = size_t(it - nodes.begin());
            if (it->id == id && !isDead(position)) {
                markDead(position);
                if (sorting)
                    positions.remove(id);
                return;
            }
        }
    }

    ScalarExtractor *scalar = nullptr;
    VectorExtractor *vector = nullptr;
    bool sorting = false;
    int type = OrvDataSchema::Invalid;
    KeyKind kind = KeyKind::None;
    mutable std::vector<IndexKey> nodes;   // sorted in node order
    mutable std::vector<IndexKey> pending; // bulk insertions, in arrival order
    mutable std::vector<char> dead;        // per node: removed; empty when none is
    mutable size_t deadCount = 0;
    QList<IndexKey> scratchKeys;
    mutable PositionMap positions;
    mutable bool positionsStale = true;
};

void IndexPrivate::init(OrvDataSchema *schema, const QByteArray &key)
{
    int position = schema ? schema->fieldIndex(key.constData()) : -1;
    if (position == -1 && key.contains('/')) {
        const QList<QByteArray> parts = key.split('/');
        const int itemsPosition = schema ? schema->fieldIndex(parts.at(0).constData()) : -1;
        OrvDataSchema *nested = schema && itemsPosition != -1 ? schema->nestedItemSchema(itemsPosition) : nullptr;
        const int sub = nested ? nested->fieldIndex(parts.at(1).constData()) : -1;
        const OrvDataSchema::Type subType = nested && sub != -1 ? nested->fieldType(sub) : OrvDataSchema::Invalid;
        vector = new ItemVectorExtractor(itemsPosition, sub, subType);
        setType(subType);
        return;
    }
    if (position == -1) {
        position = schema ? schema->addNewField(key.constData(), OrvDataSchema::String) : -1;
        scalar = new ScalarExtractor(position, OrvDataSchema::String);
        setType(position == -1 ? OrvDataSchema::Invalid : OrvDataSchema::String);
        return;
    }
    const OrvDataSchema::Type fieldType = schema->fieldType(position);
    if (fieldType == OrvDataSchema::IntVector) {
        vector = new IntVectorExtractor(position);
        setType(OrvDataSchema::IntVector);
    } else {
        scalar = new ScalarExtractor(position, fieldType);
        setType(fieldType);
    }
}

Index::Index(OrvDataSchema *schema, const QByteArray &key, bool sorting) : d(new IndexPrivate)
{
    d->sorting = sorting;
    d->init(schema, key);
}

Index::Index(ScalarExtractor *scalar, VectorExtractor *vector, bool sorting) : d(new IndexPrivate)
{
    d->sorting = sorting;
    if (scalar) {
        d->scalar = scalar->clone();
        d->setType(scalar->base.position == -1 ? OrvDataSchema::Invalid : scalar->base.type);
    } else if (vector) {
        d->vector = vector->clone();
        d->setType(vector->base.type);
    }
}

Index::~Index() = default;

bool Index::hasSortingSupport() const
{
    return d->sorting;
}

bool Index::hasIntegerOrder() const
{
    return d->scalar && d->type == OrvDataSchema::Int;
}

const ScalarExtractor *Index::scalarExtractor() const
{
    return d->scalar;
}

const VectorExtractor *Index::vectorExtractor() const
{
    return d->vector;
}

void Index::insert(int id, const OrvDataStorageItem &item)
{
    QList<IndexKey> keys;
    d->keysOf(item, &keys);
    for (const IndexKey &key : std::as_const(keys))
        d->insertKey(id, key);
}

void Index::rawInsert(int id, const OrvDataStorageItem &item)
{
    if (d->scalar) {
        IndexKey key;
        d->scalar->key(item.data_ptr(), &key);
        key.id = id;
        d->pending.push_back(key);
        return;
    }
    // One list reused for every record of a bulk load.
    QList<IndexKey> &keys = d->scratchKeys;
    d->keysOf(item, &keys);
    for (IndexKey key : std::as_const(keys)) {
        key.id = id;
        d->pending.push_back(key);
    }
    keys.clear();
}

void Index::insertNode(int id, const QVariant &value)
{
    d->insertKey(id, keyFromVariant(value, d->type));
}

void Index::reserve(int count)
{
    if (count > 0)
        d->pending.reserve(d->pending.size() + size_t(count));
}

void Index::rawInsertNode(int id, const QVariant &value)
{
    IndexKey key = keyFromVariant(value, d->type);
    key.id = id;
    d->pending.push_back(key);
}

void Index::remove(int id, const OrvDataStorageItem &item)
{
    if (d->sorting) {
        const int p = d->livePositions().value(id);
        if (p < 0)
            return;
        d->markDead(size_t(p));
        d->positions.remove(id);
        return;
    }
    QList<IndexKey> keys;
    d->keysOf(item, &keys);
    for (const IndexKey &key : std::as_const(keys))
        d->rawRemoveKey(id, key);
    d->freeKeys(keys);
}

void Index::rawRemoveNode(int id, const QVariant &value)
{
    IndexKey key = keyFromVariant(value, d->type);
    d->rawRemoveKey(id, key);
    freeKey(key, d->kind);
}

void Index::rawUpdate(int id, const OrvDataStorageItem &oldItem, const OrvDataStorageItem &newItem)
{
    QList<IndexKey> oldKeys;
    QList<IndexKey> newKeys;
    d->keysOf(oldItem, &oldKeys);
    d->keysOf(newItem, &newKeys);
    bool same = oldKeys.size() == newKeys.size();
    for (qsizetype i = 0; same && i < oldKeys.size(); ++i)
        same = compareKeys(oldKeys.at(i), newKeys.at(i), d->kind) == 0 && oldKeys.at(i).isValid() == newKeys.at(i).isValid();
    if (!same) {
        for (const IndexKey &key : std::as_const(oldKeys))
            d->rawRemoveKey(id, key);
        for (IndexKey key : std::as_const(newKeys)) {
            key.id = id;
            d->pending.push_back(key);
        }
        newKeys.clear(); // now owned by the index
    }
    d->freeKeys(oldKeys);
    d->freeKeys(newKeys);
}

void Index::clear()
{
    d->freeAll();
    d->positions.clear();
    d->positionsStale = true;
}

void Index::fill(const OrvDataStorage &storage)
{
    d->flush();
    d->nodes.reserve(d->nodes.size() + size_t(storage.count()));
    QList<IndexKey> keys;
    for (auto it = storage.constBegin(); it != storage.constEnd(); ++it) {
        if (d->scalar) {
            IndexKey key;
            d->scalar->key(it.value().data_ptr(), &key);
            key.id = it.key();
            d->nodes.push_back(key);
        } else {
            d->keysOf(it.value(), &keys);
            for (IndexKey key : std::as_const(keys)) {
                key.id = it.key();
                d->nodes.push_back(key);
            }
        }
    }
    rebuild();
}

void Index::rebuild()
{
    d->flush();
    const KeyKind k = d->kind;
    std::sort(d->nodes.begin(), d->nodes.end(), [k](const IndexKey &a, const IndexKey &b) { return compareKeys(a, b, k) < 0; });
    d->positionsStale = true;
    d->currentPositions();
}

// Bulk insertions stay pending until the next read: a load of many small
// answers then sorts once instead of merging the whole order per answer.
void Index::updateMapToNodeList()
{
    d->positionsStale = true;
}

int Index::nodeCount() const
{
    return int(d->nodes.size() - d->deadCount + d->pending.size());
}

int Index::findFirstNodeIndex(const QVariant &value) const
{
    return d->lowerBound(d->probeFor(value));
}

int Index::findLastNodeIndex(const QVariant &value) const
{
    return d->upperBound(d->probeFor(value)) - 1;
}

void Index::findNodeIndexRange(const QVariant &value, int *first, int *last) const
{
    const Probe probe = d->probeFor(value);
    if (first)
        *first = d->lowerBound(probe);
    if (last)
        *last = d->upperBound(probe) - 1;
}

QList<int> Index::calcItemsForConditionIn(const OrvVariantSet &values) const
{
    QList<int> ids;
    for (const QVariant &v : values.values()) {
        const Probe probe = d->probeFor(v);
        const int first = d->lowerBound(probe);
        const int end = d->upperBound(probe);
        for (int i = first; i < end; ++i)
            ids.append(d->nodes[size_t(i)].id);
    }
    if (d->vector) {
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    }
    return ids;
}

QList<int> Index::calcItemsForConditionNotIn(const OrvVariantSet &values) const
{
    d->flush();
    std::vector<char> excluded(d->nodes.size(), 0);
    for (const QVariant &v : values.values()) {
        const Probe probe = d->probeFor(v);
        const int first = d->lowerBound(probe);
        const int end = d->upperBound(probe);
        for (int i = first; i < end; ++i)
            excluded[size_t(i)] = 1;
    }
    QList<int> ids;
    if (!d->vector) {
        for (size_t i = 0; i < d->nodes.size(); ++i) {
            if (!excluded[i])
                ids.append(d->nodes[i].id);
        }
        return ids;
    }
    // A record is out as soon as one of its values is in the set.
    QSet<int> out;
    for (size_t i = 0; i < d->nodes.size(); ++i) {
        if (excluded[i])
            out.insert(d->nodes[i].id);
    }
    QSet<int> seen;
    for (size_t i = 0; i < d->nodes.size(); ++i) {
        const int id = d->nodes[i].id;
        if (!out.contains(id) && !seen.contains(id)) {
            seen.insert(id);
            ids.append(id);
        }
    }
    return ids;
}

bool Index::check(const RecordTable &items, const QByteArray &) const
{
    d->flush();
    const size_t n = d->nodes.size();
    const PositionMap &positions = d->currentPositions();
    if (d->sorting && (n != size_t(items.size()) || positions.count() != items.size()))
        return false;
    QList<IndexKey> keys;
    for (size_t i = 0; i < n; ++i) {
        const IndexKey &node = d->nodes[i];
        const OrvDataStorageItem *record = items.find(node.id);
        if (!record)
            return false;
        if (d->sorting) {
            d->keysOf(*record, &keys);
            bool found = false;
            for (const IndexKey &k : std::as_const(keys))
                found = found || (k.isValid() == node.isValid() && compareKeys(k, node, d->kind) == 0);
            d->freeKeys(keys);
            if (!found)
                return false;
        }
        if (i + 1 < n && compareKeys(d->nodes[i + 1], node, d->kind) < 0)
            return false;
    }
    if (!d->sorting)
        return true;
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        const int p = positions.value(it.key());
        if (p < 0 || size_t(p) >= n || d->nodes[size_t(p)].id != it.key())
            return false;
    }
    return true;
}

int Index::idAt(int position) const
{
    d->flush();
    return d->nodes[size_t(position)].id;
}

void Index::appendIds(int first, int last, QList<int> *ids) const
{
    d->flush();
    if (first < 0)
        first = 0;
    if (last >= int(d->nodes.size()))
        last = int(d->nodes.size()) - 1;
    if (last < first)
        return;
    ids->reserve(ids->size() + (last - first + 1));
    for (int i = first; i <= last; ++i)
        ids->append(d->nodes[size_t(i)].id);
}

int Index::copyIds(int first, int last, int *out) const
{
    d->flush();
    first = qMax(first, 0);
    last = qMin(last, int(d->nodes.size()) - 1);
    for (int i = first; i <= last; ++i)
        *out++ = d->nodes[size_t(i)].id;
    return qMax(0, last - first + 1);
}

int Index::positionOf(int id) const
{
    if (!d->sorting)
        return -1;
    return d->currentPositions().value(id);
}

bool Index::canCompareValuesAt() const
{
    return d->scalar
           && (d->type == OrvDataSchema::Int || d->type == OrvDataSchema::UInt || d->type == OrvDataSchema::Bool
               || d->type == OrvDataSchema::String);
}

bool Index::sameValueAt(int a, int b) const
{
    d->flush();
    if (!canCompareValuesAt() || a < 0 || b < 0 || size_t(a) >= d->nodes.size() || size_t(b) >= d->nodes.size())
        return false;
    const IndexKey &x = d->nodes[size_t(a)];
    const IndexKey &y = d->nodes[size_t(b)];
    if (x.isValid() != y.isValid())
        return false;
    if (!x.isValid())
        return true;
    if (d->kind == KeyKind::Text)
        return x.len == y.len && memcmp(x.bytes(), y.bytes(), size_t(x.len)) == 0;
    return x.k.ord == y.k.ord;
}

QList<IndexNode> Index::nodes() const
{
    d->flush();
    QList<IndexNode> result;
    result.reserve(qsizetype(d->nodes.size()));
    for (const IndexKey &key : d->nodes) {
        IndexNode node;
        node.value = keyToVariant(key, d->type);
        node.id = key.id;
        result.append(node);
    }
    return result;
}

QHash<int, int> Index::positions() const
{
    if (!d->sorting)
        return QHash<int, int>();
    return d->currentPositions().toHash();
}

} // namespace Orv
