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
    template<typename Node> void build(const std::vector<Node> &nodes, const std::vector<char> &dead)
    {
        clear();
        if (nodes.empty())
            return;
        const auto live = [&dead](size_t i) { return dead.empty() || !dead[i]; };
        int lo = nodes.front().id;
        int hi = lo;
        for (const Node &n : nodes) {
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

// Gives back the room of a node array grown past its size by more than a
// few percent: an index lives as long as its storage.
template<typename Node> void trimCapacity(std::vector<Node> &nodes)
{
    if (nodes.capacity() - nodes.size() > nodes.size() / 32)
        nodes.shrink_to_fit();
}

// Appends to a list of bulk insertions, growing it by an eighth instead of
// doubling it: the list waits for the first read, which may come late.
template<typename Node> void appendPending(std::vector<Node> &list, const Node &node)
{
    if (list.size() == list.capacity())
        list.reserve(list.size() + list.size() / 8 + 64);
    list.push_back(node);
}

// Room for more bulk insertions, grown by an eighth at least: many small
// answers in a row must not copy the whole list once each.
template<typename Node> void reservePending(std::vector<Node> &list, size_t more)
{
    const size_t needed = list.size() + more;
    if (needed > list.capacity())
        list.reserve(qMax(needed, list.capacity() + list.capacity() / 8 + 64));
}

// Stable sort of IntNodes by key: a least-significant-digit radix sort in
// byte passes, skipping the bytes every key shares (small channel numbers
// and times of one week need two or three passes). Keys are biased to
// unsigned so that the byte order is the signed order.
void radixSortByKey(std::vector<IntNode> &nodes)
{
    const size_t n = nodes.size();
    if (n < 2)
        return;
    size_t counts[4][256] = {};
    for (const IntNode &node : nodes) {
        const quint32 u = quint32(node.key) ^ 0x80000000u;
        ++counts[0][u & 0xff];
        ++counts[1][(u >> 8) & 0xff];
        ++counts[2][(u >> 16) & 0xff];
        ++counts[3][u >> 24];
    }
    std::vector<IntNode> buffer;
    for (int pass = 0; pass < 4; ++pass) {
        size_t *count = counts[pass];
        const int shift = pass * 8;
        if (count[(quint32(nodes.front().key) ^ 0x80000000u) >> shift & 0xff] == n)
            continue;
        size_t offset = 0;
        for (int b = 0; b < 256; ++b) {
            const size_t c = count[b];
            count[b] = offset;
            offset += c;
        }
        buffer.resize(n);
        for (const IntNode &node : nodes)
            buffer[count[(quint32(node.key) ^ 0x80000000u) >> shift & 0xff]++] = node;
        nodes.swap(buffer);
    }
}

} // namespace

// The nodes come in one of two forms: IndexKeys (16 bytes, any kind of
// value) or, for scalar indexes of bool, int and uint fields, IntNodes
// (8 bytes). IntNodes of invalid values are the first intInvalid nodes, as
// invalid values order first.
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
    // After the extractor is set: the node form depends on it.
    void setType(int t)
    {
        type = t;
        kind = keyKindFor(t);
        narrow = scalar && hasIntNodes(t);
    }

    void freeAll()
    {
        for (IndexKey &n : nodes)
            freeKey(n, kind);
        for (IndexKey &n : pending)
            freeKey(n, kind);
        nodes.clear();
        pending.clear();
        intNodes.clear();
        intInvalid = 0;
        intPending.clear();
        intPendingInvalid.clear();
        dead.clear();
        deadCount = 0;
    }

    size_t count() const { return narrow ? intNodes.size() : nodes.size(); }
    int idAtPosition(size_t position) const { return narrow ? intNodes[position].id : nodes[position].id; }
    bool validAt(size_t position) const { return narrow ? position >= intInvalid : nodes[position].isValid(); }
    // The node's key as an IndexKey; a view that must not be freed.
    IndexKey keyAt(size_t position) const
    {
        if (!narrow)
            return nodes[position];
        IndexKey key;
        if (position >= intInvalid)
            key = IndexKey::ordinal(ordOfIntNodeKey(intNodes[position].key, type));
        key.id = intNodes[position].id;
        return key;
    }

    // Collects a bulk insertion; the index owns the key afterwards.
    void addPending(int id, IndexKey key)
    {
        if (!narrow) {
            key.id = id;
            appendPending(pending, key);
        } else if (key.isValid()) {
            appendPending(intPending, IntNode{intNodeKey(key.k.ord, type), id});
        } else {
            appendPending(intPendingInvalid, qint32(id));
        }
    }
    size_t pendingCount() const { return pending.size() + intPending.size() + intPendingInvalid.size(); }

    // Removal marks a node dead instead of closing the gap, so that removing
    // k records costs k lookups; the gaps close in one pass at the next read
    // or change. Dead nodes keep their keys, so the order stays searchable.
    void markDead(size_t position)
    {
        if (dead.empty())
            dead.assign(count(), 0);
        dead[position] = 1;
        ++deadCount;
    }
    bool isDead(size_t position) const { return deadCount && dead[position]; }

    template<typename Node> void dropDead(std::vector<Node> &list) const
    {
        size_t kept = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (dead[i])
                continue;
            if (kept != i)
                list[kept] = list[i];
            ++kept;
        }
        list.resize(kept);
    }

    void compact() const
    {
        if (!deadCount)
            return;
        if (narrow) {
            size_t deadInvalid = 0;
            for (size_t i = 0; i < intInvalid; ++i)
                deadInvalid += dead[i] ? 1 : 0;
            dropDead(intNodes);
            trimCapacity(intNodes);
            intInvalid -= deadInvalid;
        } else {
            for (size_t i = 0; i < nodes.size(); ++i) {
                if (dead[i])
                    freeKey(nodes[i], kind);
            }
            dropDead(nodes);
            trimCapacity(nodes);
        }
        std::vector<char>().swap(dead);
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
        if (pendingCount() == 0)
            return;
        compact();
        if (narrow) {
            mergeIntPending();
        } else if (kind == KeyKind::Ord) {
            // The comparison is inlined for the common kinds: a load sorts
            // every index once, and that sort is most of updateIndexes.
            flushWith([](const IndexKey &a, const IndexKey &b) {
                if (a.len < 0 || b.len < 0)
                    return a.len < 0 && b.len >= 0;
                return a.k.ord < b.k.ord;
            });
        } else {
            const KeyKind k = kind;
            flushWith([k](const IndexKey &a, const IndexKey &b) { return compareKeys(a, b, k) < 0; });
        }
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
            trimCapacity(nodes);
        } else {
            std::vector<IndexKey> merged;
            merged.reserve(nodes.size() + pending.size());
            std::merge(pending.begin(), pending.end(), nodes.begin(), nodes.end(), std::back_inserter(merged), less);
            nodes.swap(merged);
        }
        // Pending keys of several loads can add up: give their room back.
        std::vector<IndexKey>().swap(pending);
    }

    // flushWith for IntNodes: bulk insertions of invalid values wait apart
    // and go first, as their nodes do.
    void mergeIntPending() const
    {
        bool ascending = true;
        for (size_t i = 1; i < intPending.size() && ascending; ++i)
            ascending = intPending[i - 1].key < intPending[i].key;
        if (!ascending) {
            std::reverse(intPending.begin(), intPending.end());
            radixSortByKey(intPending);
        }
        if (intNodes.empty() && intPendingInvalid.empty()) {
            intNodes.swap(intPending);
            trimCapacity(intNodes);
        } else {
            std::vector<IntNode> merged;
            merged.reserve(intNodes.size() + intPending.size() + intPendingInvalid.size());
            // Invalid values first, newer before older.
            for (auto it = intPendingInvalid.rbegin(); it != intPendingInvalid.rend(); ++it)
                merged.push_back(IntNode{0, *it});
            const auto oldValid = intNodes.begin() + std::ptrdiff_t(intInvalid);
            merged.insert(merged.end(), intNodes.begin(), oldValid);
            std::merge(intPending.begin(), intPending.end(), oldValid, intNodes.end(), std::back_inserter(merged),
                       [](const IntNode &a, const IntNode &b) { return a.key < b.key; });
            intInvalid += intPendingInvalid.size();
            intNodes.swap(merged);
        }
        std::vector<IntNode>().swap(intPending);
        std::vector<qint32>().swap(intPendingInvalid);
    }

    // Moves the nodes out in IndexKey form, for a full sort.
    std::vector<IndexKey> takeKeys() const
    {
        std::vector<IndexKey> keys;
        if (!narrow) {
            keys.swap(nodes);
            return keys;
        }
        keys.reserve(intNodes.size());
        for (size_t i = 0; i < intNodes.size(); ++i)
            keys.push_back(keyAt(i));
        std::vector<IntNode>().swap(intNodes);
        intInvalid = 0;
        return keys;
    }

    // Sorts all nodes with one comparison whatever their form, so that both
    // forms end in the same order.
    void sortAndKeep(std::vector<IndexKey> keys) const
    {
        const KeyKind k = kind;
        std::sort(keys.begin(), keys.end(), [k](const IndexKey &a, const IndexKey &b) { return compareKeys(a, b, k) < 0; });
        if (narrow) {
            intNodes.reserve(keys.size());
            for (const IndexKey &key : keys) {
                intNodes.push_back(IntNode{key.isValid() ? intNodeKey(key.k.ord, type) : 0, key.id});
                intInvalid += key.isValid() ? 0 : 1;
            }
        } else {
            nodes.swap(keys);
            trimCapacity(nodes);
        }
        positionsStale = true;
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
            if (!sorting)
                positions.clear();
            else if (narrow)
                positions.build(intNodes, dead);
            else
                positions.build(nodes, dead);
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

    // The first position whose node does not order before the probe (with
    // orEqual: after it).
    size_t bound(const Probe &probe, bool orEqual) const
    {
        flush();
        if (narrow && probe.mode == Probe::Invalid)
            return orEqual ? intInvalid : 0;
        if (narrow && probe.mode == Probe::Typed)
            // A typed value that did not convert matches no node.
            return probe.key.isValid() ? intBound(probe.key, orEqual) : intInvalid;
        size_t lo = 0;
        size_t n = count();
        while (n > 0) {
            const size_t half = n >> 1;
            const int c = compare(narrow ? keyAt(lo + half) : nodes[lo + half], probe);
            if (c < 0 || (orEqual && c == 0)) {
                lo += half + 1;
                n -= half + 1;
            } else {
                n = half;
            }
        }
        return lo;
    }
    int lowerBound(const Probe &probe) const { return int(bound(probe, false)); }
    int upperBound(const Probe &probe) const { return int(bound(probe, true)); }

    // bound() over IntNodes for a key of the index's own type.
    size_t intBound(const IndexKey &key, bool orEqual) const
    {
        if (!key.isValid())
            return orEqual ? intInvalid : 0;
        const qint32 k = intNodeKey(key.k.ord, type);
        const auto from = intNodes.begin() + std::ptrdiff_t(intInvalid);
        const auto it = orEqual ? std::upper_bound(from, intNodes.end(), k, [](qint32 v, const IntNode &n) { return v < n.key; })
                                : std::lower_bound(from, intNodes.end(), k, [](const IntNode &n, qint32 v) { return n.key < v; });
        return size_t(it - intNodes.begin());
    }

    // The positions of the nodes equal to key.
    std::pair<size_t, size_t> equalRange(const IndexKey &key) const
    {
        if (narrow)
            return {intBound(key, false), intBound(key, true)};
        const KeyKind k = kind;
        const auto less = [k](const IndexKey &a, const IndexKey &b) { return compareKeys(a, b, k) < 0; };
        const auto range = std::equal_range(nodes.begin(), nodes.end(), key, less);
        return {size_t(range.first - nodes.begin()), size_t(range.second - nodes.begin())};
    }

    // Single insertion: before the nodes of an equal value; positions kept.
    void insertKey(int id, const IndexKey &key)
    {
        flush();
        const size_t pos = equalRange(key).first;
        if (narrow) {
            intNodes.insert(intNodes.begin() + std::ptrdiff_t(pos), IntNode{key.isValid() ? intNodeKey(key.k.ord, type) : 0, id});
            intInvalid += key.isValid() ? 0 : 1;
        } else {
            IndexKey node = key;
            node.id = id;
            nodes.insert(nodes.begin() + std::ptrdiff_t(pos), node);
        }
        positionsStale = true;
    }

    void rawRemoveKey(int id, const IndexKey &key)
    {
        mergePending();
        const auto range = equalRange(key);
        for (size_t position = range.first; position < range.second; ++position) {
            if (idAtPosition(position) == id && !isDead(position)) {
                markDead(position);
                if (sorting)
                    positions.remove(id);
                return;
            }
        }
    }

    template<typename Node> static int copyIdsOf(const std::vector<Node> &list, int first, int last, int *out)
    {
        for (int i = first; i <= last; ++i)
            *out++ = list[size_t(i)].id;
        return qMax(0, last - first + 1);
    }

    ScalarExtractor *scalar = nullptr;
    VectorExtractor *vector = nullptr;
    bool sorting = false;
    bool narrow = false; // nodes are IntNodes
    int type = OrvDataSchema::Invalid;
    KeyKind kind = KeyKind::None;
    mutable std::vector<IndexKey> nodes;           // sorted in node order
    mutable std::vector<IndexKey> pending;         // bulk insertions, in arrival order
    mutable std::vector<IntNode> intNodes;         // the nodes in IntNode form
    mutable size_t intInvalid = 0;                 // how many IntNodes have an invalid value
    mutable std::vector<IntNode> intPending;       // bulk insertions of valid values
    mutable std::vector<qint32> intPendingInvalid; // row ids of bulk insertions of invalid values
    mutable std::vector<char> dead;                // per node: removed; empty when none is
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
        d->addPending(id, key);
        return;
    }
    // One list reused for every record of a bulk load.
    QList<IndexKey> &keys = d->scratchKeys;
    d->keysOf(item, &keys);
    for (const IndexKey &key : std::as_const(keys))
        d->addPending(id, key);
    keys.clear();
}

void Index::insertNode(int id, const QVariant &value)
{
    d->insertKey(id, keyFromVariant(value, d->type));
}

void Index::reserve(int count)
{
    if (count <= 0)
        return;
    if (d->narrow)
        reservePending(d->intPending, size_t(count));
    else
        reservePending(d->pending, size_t(count));
}

void Index::rawInsertNode(int id, const QVariant &value)
{
    d->addPending(id, keyFromVariant(value, d->type));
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

void Index::remove(const QList<int> &ids, const QList<OrvDataStorageItem> &items)
{
    removeNodesOf(ids, items);
    // A batch is worth closing its gaps at once: an index nobody reads soon
    // would keep the room of every removed node.
    if (d->deadCount * 16 >= d->count())
        d->compact();
}

void Index::removeNodesOf(const QList<int> &ids, const QList<OrvDataStorageItem> &items)
{
    if (d->sorting) {
        for (qsizetype i = 0; i < ids.size(); ++i)
            remove(ids.at(i), items.at(i));
        return;
    }
    // A key shared by many records (a flag, a package) makes a long run of
    // equal nodes; looking for each id in it would cost the run's length
    // per record. Short runs are searched at once, long ones later in one
    // pass each for every id removed.
    const size_t kShortRun = 32;
    d->mergePending();
    std::vector<std::pair<size_t, size_t>> runs;
    std::vector<int> wanted;
    QList<IndexKey> keys;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const int id = ids.at(i);
        d->keysOf(items.at(i), &keys);
        for (const IndexKey &key : std::as_const(keys)) {
            const auto range = d->equalRange(key);
            if (range.second - range.first > kShortRun) {
                runs.push_back(range);
                wanted.push_back(id);
            } else {
                d->rawRemoveKey(id, key);
            }
        }
        d->freeKeys(keys);
    }
    if (runs.empty())
        return;
    std::sort(runs.begin(), runs.end());
    runs.erase(std::unique(runs.begin(), runs.end()), runs.end());
    std::sort(wanted.begin(), wanted.end());
    for (const auto &run : runs) {
        for (size_t position = run.first; position < run.second; ++position) {
            if (!d->isDead(position) && std::binary_search(wanted.begin(), wanted.end(), d->idAtPosition(position)))
                d->markDead(position);
        }
    }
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
        for (const IndexKey &key : std::as_const(newKeys))
            d->addPending(id, key);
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
    std::vector<IndexKey> keys = d->takeKeys();
    keys.reserve(keys.size() + size_t(storage.count()));
    QList<IndexKey> recordKeys;
    for (auto it = storage.constBegin(); it != storage.constEnd(); ++it) {
        if (d->scalar) {
            IndexKey key;
            d->scalar->key(it.value().data_ptr(), &key);
            key.id = it.key();
            keys.push_back(key);
        } else {
            d->keysOf(it.value(), &recordKeys);
            for (IndexKey key : std::as_const(recordKeys)) {
                key.id = it.key();
                keys.push_back(key);
            }
        }
    }
    d->sortAndKeep(std::move(keys));
    d->currentPositions();
}

void Index::rebuild()
{
    d->flush();
    d->sortAndKeep(d->takeKeys());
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
    return int(d->count() - d->deadCount + d->pendingCount());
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
            ids.append(d->idAtPosition(size_t(i)));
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
    const size_t n = d->count();
    std::vector<char> excluded(n, 0);
    for (const QVariant &v : values.values()) {
        const Probe probe = d->probeFor(v);
        const int first = d->lowerBound(probe);
        const int end = d->upperBound(probe);
        for (int i = first; i < end; ++i)
            excluded[size_t(i)] = 1;
    }
    QList<int> ids;
    if (!d->vector) {
        for (size_t i = 0; i < n; ++i) {
            if (!excluded[i])
                ids.append(d->idAtPosition(i));
        }
        return ids;
    }
    // A record is out as soon as one of its values is in the set.
    QSet<int> out;
    for (size_t i = 0; i < n; ++i) {
        if (excluded[i])
            out.insert(d->idAtPosition(i));
    }
    QSet<int> seen;
    for (size_t i = 0; i < n; ++i) {
        const int id = d->idAtPosition(i);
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
    const size_t n = d->count();
    const PositionMap &positions = d->currentPositions();
    if (d->sorting && (n != size_t(items.size()) || positions.count() != items.size()))
        return false;
    QList<IndexKey> keys;
    for (size_t i = 0; i < n; ++i) {
        const IndexKey node = d->keyAt(i);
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
        if (i + 1 < n && compareKeys(d->keyAt(i + 1), node, d->kind) < 0)
            return false;
    }
    if (!d->sorting)
        return true;
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        const int p = positions.value(it.key());
        if (p < 0 || size_t(p) >= n || d->idAtPosition(size_t(p)) != it.key())
            return false;
    }
    return true;
}

int Index::idAt(int position) const
{
    d->flush();
    return d->idAtPosition(size_t(position));
}

void Index::appendIds(int first, int last, QList<int> *ids) const
{
    d->flush();
    if (first < 0)
        first = 0;
    if (last >= int(d->count()))
        last = int(d->count()) - 1;
    if (last < first)
        return;
    const qsizetype from = ids->size();
    ids->resize(from + (last - first + 1));
    copyIds(first, last, ids->data() + from);
}

int Index::copyIds(int first, int last, int *out) const
{
    d->flush();
    first = qMax(first, 0);
    last = qMin(last, int(d->count()) - 1);
    return d->narrow ? IndexPrivate::copyIdsOf(d->intNodes, first, last, out)
                     : IndexPrivate::copyIdsOf(d->nodes, first, last, out);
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
    if (!canCompareValuesAt() || a < 0 || b < 0 || size_t(a) >= d->count() || size_t(b) >= d->count())
        return false;
    if (d->narrow) {
        const bool valid = d->validAt(size_t(a));
        return valid == d->validAt(size_t(b)) && (!valid || d->intNodes[size_t(a)].key == d->intNodes[size_t(b)].key);
    }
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
    result.reserve(qsizetype(d->count()));
    for (size_t i = 0; i < d->count(); ++i) {
        const IndexKey key = d->keyAt(i);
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
