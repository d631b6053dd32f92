// Selection, finding and removal by query.
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorage_p.h"

#include "infrastructure/storage/orvdataschema.h"
#include "infrastructure/storage/orvdatastorageitem_p.h"
#include "infrastructure/storage/orvdatastorageitemgreater.h"
#include "infrastructure/storage/orvdatastorageitemless.h"
#include "infrastructure/storage/orvdatastoragequery.h"
#include "infrastructure/storage/orvdatastoragetrigger.h"
#include "infrastructure/storage/orvindex.h"
#include "infrastructure/storage/orvindexkey_p.h"
#include "core/orvlogmessage.h"
#include "infrastructure/storage/orvquerymatcher_p.h"
#include "infrastructure/storage/orvvariantcompare.h"

#include <QtCore/QSet>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

void logNoIndex(const QByteArray &field)
{
    OrvLogMessage(OrvLog::Error, OrvLog::Core) << "Cannot select items: datastorage hasn't index for field" << field;
}

// A strict weak order over the record-value order: two invalid values are
// equal here, so that sorting stays well-defined.
bool recordValueLess(const QVariant &a, const QVariant &b)
{
    if (!a.isValid() && !b.isValid())
        return false;
    return a < b;
}

// The record behind a row id, or null. The selection reads records only
// through this, so that the storage's record table may change shape.
inline const OrvDataStorageItem *recordOf(const OrvDataStoragePrivate &d, int id)
{
    return d.items.find(id);
}

// Reads many records in steps. First every record is found: lookups that
// do not depend on one another, so that their memory loads overlap. Then
// the records go through the caller's further steps (ask for the cells,
// ask for their texts, use them) a block at a time, each step a few blocks
// behind the one before: a load asked for in one step has a few rounds to
// arrive before the next step needs it.
constexpr qsizetype kReadBlock = 16;
constexpr qsizetype kReadLag = 3; // rounds between the steps of a block

template<int Steps, typename Step> void readInSteps(const OrvDataStoragePrivate &d, const int *ids, qsizetype count, Step step)
{
    std::vector<const OrvDataStorageItem *> records(static_cast<size_t>(count), nullptr);
    for (qsizetype i = 0; i < count; ++i)
        records[size_t(i)] = recordOf(d, ids[i]);
    const qsizetype blocks = (count + kReadBlock - 1) / kReadBlock;
    for (qsizetype round = 0; round < blocks + (Steps - 1) * kReadLag; ++round) {
        for (int s = 0; s < Steps; ++s) {
            const qsizetype block = round - s * kReadLag;
            if (block < 0 || block >= blocks)
                continue;
            const qsizetype end = qMin((block + 1) * kReadBlock, count);
            for (qsizetype i = block * kReadBlock; i < end; ++i) {
                const OrvDataStorageItem *record = records[size_t(i)];
                if (s == 0) {
                    if (record)
                        __builtin_prefetch(record->data_ptr());
                } else {
                    step(s, i, record);
                }
            }
        }
    }
}

// The values of one further sort order for the members of the tied runs,
// read once: texts copied into one buffer and compared as UTF-8, integers
// as numbers, other types as variants.
class SortLevel
{
public:
    enum Mode {
        Text,
        Number,
        Variant
    };

    SortLevel(const OrvDataStoragePrivate &d, const StorageQuerySortOrder &order, qsizetype count)
        : m_field(order.fieldName)
        , m_descending(order.direction == StorageQuerySortOrder::Descending)
        , m_schema(d.schema)
    {
        const int position = m_schema ? m_schema->fieldIndex(m_field.constData()) : -1;
        const int type = position == -1 ? OrvDataSchema::Invalid : m_schema->fieldType(position);
        m_position = position;
        m_type = type;
        if (type == OrvDataSchema::String)
            m_mode = Text;
        else if (type == OrvDataSchema::Int || type == OrvDataSchema::UInt || type == OrvDataSchema::Bool)
            m_mode = Number;
        else
            m_mode = Variant;
        m_valid.assign(size_t(count), 0);
        if (m_mode == Variant)
            m_variants.resize(count);
        else
            m_numbers.assign(size_t(count), 0);
        if (m_mode == Text) {
            m_lengths.assign(size_t(count), 0);
            m_text.reserve(size_t(count) * 32);
        }
        if (m_mode != Variant)
            m_records.reserve(size_t(count));
    }

    // Reads the value of slot's record (null: none); a record over another
    // schema than the storage's turns the whole level to variants.
    void read(qsizetype slot, const OrvDataStorageItem *record)
    {
        if (record && m_mode != Variant && record->data_ptr()->schema != m_schema)
            toVariants();
        if (m_mode != Variant)
            m_records.push_back({slot, record});
        if (!record)
            return; // no value
        if (m_mode == Variant) {
            m_variants[slot] = record->value(m_field);
            return;
        }
        const DataAtom a = record->data_ptr()->atom(m_position);
        if (!a.hasValue())
            return;
        m_valid[size_t(slot)] = 1;
        if (m_mode == Text) {
            m_numbers[size_t(slot)] = qint64(m_text.size());
            m_lengths[size_t(slot)] = a.size;
            m_text.insert(m_text.end(), a.text(), a.text() + a.size);
        } else if (m_type == OrvDataSchema::Int) {
            m_numbers[size_t(slot)] = a.v.i;
        } else if (m_type == OrvDataSchema::UInt) {
            m_numbers[size_t(slot)] = qint64(a.v.u);
        } else {
            m_numbers[size_t(slot)] = a.v.b ? 1 : 0;
        }
    }

    // The cell this level reads, asked for ahead of read().
    void prefetch(const OrvDataStorageItem *record) const
    {
        if (m_mode == Variant || !record)
            return;
        const OrvDataStorageItemData *data = record->data_ptr();
        if (data->schema != m_schema)
            return;
        if (const void *cell = data->cellAddress(m_position))
            __builtin_prefetch(cell);
    }
    void prefetchText(const OrvDataStorageItem *record) const
    {
        if (m_mode != Text || !record)
            return;
        const OrvDataStorageItemData *data = record->data_ptr();
        if (data->schema != m_schema)
            return;
        if (const void *text = data->textAddress(m_position))
            __builtin_prefetch(text);
    }

    // <0, 0 or >0 in the record-value order, ascending or descending as
    // the order asks; two values without a value are equal, and one
    // without a value comes first.
    int compare(qsizetype a, qsizetype b) const
    {
        if (m_mode == Variant) {
            const QVariant &x = m_variants.at(a);
            const QVariant &y = m_variants.at(b);
            if (m_descending ? recordValueLess(y, x) : recordValueLess(x, y))
                return -1;
            // Values that differ without an order between them end the
            // comparison with neither before the other.
            return Orv::variantEquals(x, y) ? 0 : 1;
        }
        const bool va = m_valid[size_t(a)];
        const bool vb = m_valid[size_t(b)];
        int result = 0;
        if (!va || !vb) {
            result = va == vb ? 0 : (va ? 1 : -1);
        } else if (m_mode == Text) {
            result = OrvAtom::compareUtf8(m_text.data() + m_numbers[size_t(a)], m_lengths[size_t(a)],
                                  m_text.data() + m_numbers[size_t(b)], m_lengths[size_t(b)]);
        } else {
            const qint64 x = m_numbers[size_t(a)];
            const qint64 y = m_numbers[size_t(b)];
            result = x < y ? -1 : (x > y ? 1 : 0);
        }
        return m_descending ? -result : result;
    }

private:
    void toVariants()
    {
        m_mode = Variant;
        m_variants.resize(qsizetype(m_valid.size()));
        for (const auto &entry : m_records)
            read(entry.first, entry.second);
        m_records.clear();
        m_text.clear();
    }

    QByteArray m_field;
    bool m_descending;
    OrvDataSchema *m_schema;
    int m_position = -1;
    int m_type = OrvDataSchema::Invalid;
    Mode m_mode = Variant;
    std::vector<char> m_valid;
    std::vector<qint64> m_numbers; // number, or offset of the text in m_text
    std::vector<int> m_lengths;
    std::vector<char> m_text;
    QList<QVariant> m_variants;
    // The records read so far while typed, for a turn to variants.
    std::vector<std::pair<qsizetype, const OrvDataStorageItem *>> m_records;
};

} // namespace

bool OrvDataStoragePrivate::checkSelectable(const OrvDataStorageQuery &query) const
{
    if (!query.hasUnknownCondition())
        return true;
    // One line for the whole selection instead of one per record tested,
    // none when parsing the query has just said it.
    if (!query.isParseFailureReported())
        OrvLogMessage(OrvLog::Error, OrvLog::Core) << "Unknown query condition found; query =" << query.toString();
    return false;
}

void OrvDataStoragePrivate::selectByPrimaryKey(const OrvDataStorageQuery &query, int key, QList<int> *result) const
{
    const OrvDataStorageItem *record = items.find(key);
    if (!record)
        return;
    if (query.conditions().size() > 1 && !OrvQueryMatcher(query, schema, 1).matches(*record))
        return;
    result->append(key);
}

void OrvDataStoragePrivate::selectByPrimaryKeys(const OrvDataStorageQuery &query, const QList<QVariant> &keys,
                                                QList<int> *result) const
{
    const OrvQueryMatcher matcher(query, schema, 1);
    const QList<StorageQuerySortOrder> &orders = query.sortOrders();
    const QByteArray sortField = orders.isEmpty() ? QByteArray() : orders.first().fieldName;
    std::vector<std::pair<QVariant, int>> nodes;
    nodes.reserve(size_t(keys.size()));
    for (const QVariant &key : keys) {
        const int id = Orv::variantToInt(key);
        const OrvDataStorageItem *record = items.find(id);
        if (!record || !matcher.matches(*record))
            continue;
        nodes.emplace_back(sortField.isEmpty() ? QVariant() : record->value(sortField), id);
    }
    if (!orders.isEmpty()) {
        const bool descending = orders.first().direction == StorageQuerySortOrder::Descending;
        std::stable_sort(nodes.begin(), nodes.end(), [descending](const auto &a, const auto &b) {
            return descending ? qVariantLessThan(b.first, a.first) : qVariantLessThan(a.first, b.first);
        });
    }
    QSet<int> seen;
    for (const auto &node : nodes) {
        if (!seen.contains(node.second)) {
            seen.insert(node.second);
            result->append(node.second);
        }
    }
}

// A vector index holds a record once per value: a range of its nodes can
// list a record several times. Keeps the first of each.
static void dropRepeatedIds(const Orv::Index *index, QList<int> *ids)
{
    if (!index->vectorExtractor() || ids->size() < 2)
        return;
    QSet<int> seen;
    seen.reserve(ids->size());
    qsizetype kept = 0;
    for (qsizetype i = 0; i < ids->size(); ++i) {
        const int id = ids->at(i);
        if (seen.contains(id))
            continue;
        seen.insert(id);
        (*ids)[kept++] = id;
    }
    ids->resize(kept);
}

// Marks the candidates' node positions in the sort index and reads them
// back in node order: for many candidates against the size of the index
// this is cheaper than sorting them. False, with result untouched, when a
// candidate is listed twice.
static bool orderByMarkedPositions(const Orv::Index *sortIndex, const QList<int> &ids, QList<int> *result)
{
    const int nodes = sortIndex->nodeCount();
    std::vector<quint64> marks(size_t(nodes) / 64 + 1, 0);
    QList<int> unmapped;
    for (int id : ids) {
        const int position = sortIndex->positionOf(id);
        if (position < 0 || position >= nodes) {
            unmapped.append(id);
            continue;
        }
        quint64 &word = marks[size_t(position) / 64];
        const quint64 bit = quint64(1) << (position % 64);
        if (word & bit)
            return false;
        word |= bit;
    }
    result->reserve(result->size() + ids.size());
    result->append(unmapped);
    for (size_t w = 0; w < marks.size(); ++w) {
        for (quint64 word = marks[w]; word; word &= word - 1)
            result->append(sortIndex->idAt(int(w * 64 + qCountTrailingZeroBits(word))));
    }
    return true;
}

// Orders passing ids by their node position in the sort index; ids the
// index does not map come first, all of them, in candidate order.
static void orderBySortIndex(const Orv::Index *sortIndex, const QList<int> &ids, QList<int> *result)
{
    if (ids.size() >= 64 && sortIndex->nodeCount() / 32 <= ids.size() && orderByMarkedPositions(sortIndex, ids, result))
        return;
    // (position, candidate number): unique pairs, so a plain sort is stable.
    std::vector<std::pair<int, int>> filed;
    filed.reserve(size_t(ids.size()));
    for (qsizetype i = 0; i < ids.size(); ++i)
        filed.emplace_back(sortIndex->positionOf(ids.at(i)), int(i));
    std::sort(filed.begin(), filed.end());
    result->reserve(result->size() + ids.size());
    for (const auto &entry : filed)
        result->append(ids.at(entry.second));
}

// The node range of an order condition on an index.
static void orderRange(const Orv::Index *index, const StorageQueryCondition &cond, int *from, int *to)
{
    const int n = index->nodeCount();
    switch (cond.kind) {
    case StorageQueryCondition::Less:
        *from = 0;
        *to = index->findFirstNodeIndex(cond.value) - 1;
        break;
    case StorageQueryCondition::LessOrEqual:
        *from = 0;
        *to = index->findLastNodeIndex(cond.value);
        break;
    case StorageQueryCondition::Greater:
        *from = index->findLastNodeIndex(cond.value) + 1;
        *to = n - 1;
        break;
    default:
        *from = index->findFirstNodeIndex(cond.value);
        *to = n - 1;
        break;
    }
}

static bool isOrderKind(int kind)
{
    return kind >= StorageQueryCondition::Less && kind <= StorageQueryCondition::GreaterOrEqual;
}

// An index whose node range for the condition holds exactly the records the
// condition accepts: a scalar index asked for equality with a value of the
// field's own type, or for an order on an int field, whose node order is
// the order the condition tests.
static const Orv::Index *exactIndexFor(const OrvDataStoragePrivate &d, const StorageQueryCondition &c)
{
    if (!c.value.isValid() || !d.schema || c.fieldName.contains('/'))
        return nullptr;
    const Orv::Index *index = d.indexes.value(c.fieldName, nullptr);
    if (!index || index->vectorExtractor())
        return nullptr;
    if (isOrderKind(c.kind))
        return index->hasIntegerOrder() ? index : nullptr;
    if (c.kind != StorageQueryCondition::Equal)
        return nullptr;
    const int position = d.schema->fieldIndex(c.fieldName.constData());
    if (position == -1)
        return nullptr;
    const int type = d.schema->fieldType(position);
    switch (type) {
    case OrvDataSchema::Bool:
    case OrvDataSchema::Int:
    case OrvDataSchema::UInt:
    case OrvDataSchema::LongLong:
    case OrvDataSchema::ULongLong:
    case OrvDataSchema::String: break;
    default: return nullptr;
    }
    return c.value.userType() == Orv::metaTypeFor(type) ? index : nullptr;
}

// Reading a record costs a few dependent memory loads; reading an id of an
// index range costs a sequential one. A range this many times longer than
// the candidate list is left to the records.
constexpr qsizetype kRangePerCandidate = 24;

// Later conditions that an index answers exactly narrow the candidates by
// the ids of their node ranges instead of by reading records: a candidate
// stays when its id is in every such range. Candidates keep their order;
// the conditions used are marked in skip.
static void narrowByIndexes(const OrvDataStoragePrivate &d, const OrvDataStorageQuery &query, QList<int> *ids, quint64 *skip)
{
    const QList<StorageQueryCondition> &conditions = query.conditions();
    std::vector<int> rangeIds;
    std::vector<quint64> bits;
    for (qsizetype i = 1; i < conditions.size() && i < 64 && !ids->isEmpty(); ++i) {
        if (*skip & (quint64(1) << i))
            continue;
        const StorageQueryCondition &c = conditions.at(i);
        const Orv::Index *index = exactIndexFor(d, c);
        if (!index)
            continue;
        int first = 0;
        int last = -1;
        if (isOrderKind(c.kind))
            orderRange(index, c, &first, &last);
        else
            index->findNodeIndexRange(c.value, &first, &last);
        const qsizetype width = qMax(0, last - first + 1);
        if (width > kRangePerCandidate * ids->size() + 1024)
            continue;
        const auto [low, high] = std::minmax_element(ids->cbegin(), ids->cend());
        const qint64 base = *low;
        const qint64 span = qint64(*high) - base + 1;
        // Ids spread far apart would need a large bitmap: read the records.
        if (span > 64 * (qint64(ids->size()) + width) + 65536)
            continue;
        bits.assign(size_t(span / 64 + 1), 0);
        rangeIds.resize(size_t(width));
        rangeIds.resize(size_t(index->copyIds(first, last, rangeIds.data())));
        for (int id : rangeIds) {
            const quint64 offset = quint64(qint64(id) - base);
            if (offset < quint64(span))
                bits[size_t(offset / 64)] |= quint64(1) << (offset % 64);
        }
        qsizetype kept = 0;
        for (qsizetype k = 0; k < ids->size(); ++k) {
            const int id = ids->at(k);
            const quint64 offset = quint64(qint64(id) - base);
            if (bits[size_t(offset / 64)] & (quint64(1) << (offset % 64)))
                (*ids)[kept++] = id;
        }
        ids->resize(kept);
        *skip |= quint64(1) << i;
    }
}

// Appends to passing the ids whose records the matcher accepts, in order.
static void keepMatching(const OrvDataStoragePrivate &d, const OrvQueryMatcher &matcher, const QList<int> &ids,
                         QList<int> *passing)
{
    passing->reserve(passing->size() + ids.size());
    readInSteps<4>(d, ids.constData(), ids.size(), [&](int step, qsizetype i, const OrvDataStorageItem *record) {
        if (!record)
            return;
        if (step == 1)
            matcher.prefetchCells(*record);
        else if (step == 2)
            matcher.prefetchTexts(*record);
        else if (matcher.matches(*record))
            passing->append(ids.at(i));
    });
}

void OrvDataStoragePrivate::filterSelectResults(const OrvDataStorageQuery &query, const Orv::Index *sortIndex,
                                                const QList<int> &ids, QList<int> *result, quint64 skip) const
{
    QList<int> passing = ids;
    narrowByIndexes(*this, query, &passing, &skip);
    const OrvQueryMatcher matcher(query, schema, 1, skip);
    if (!matcher.isEmpty()) {
        QList<int> candidates;
        candidates.swap(passing);
        keepMatching(*this, matcher, candidates, &passing);
    }
    if (sortIndex)
        orderBySortIndex(sortIndex, passing, result);
    else
        result->append(passing);
}

void OrvDataStoragePrivate::filterSelectResults(const OrvDataStorageQuery &query, const Orv::Index *sortIndex, int first,
                                                int last, const Orv::Index *index, QList<int> *result, quint64 skip) const
{
    if (last < first)
        return;
    QList<int> ids;
    index->appendIds(first, last, &ids);
    dropRepeatedIds(index, &ids);
    filterSelectResults(query, sortIndex, ids, result, skip);
}

// Sorts the members of each tied run [start, end) of ids by the further
// sort orders, reading their values once into compact keys.
static void sortTiedRuns(const OrvDataStoragePrivate &d, const QList<StorageQuerySortOrder> &orders,
                         const std::vector<std::pair<qsizetype, qsizetype>> &runs, QList<int> *ids)
{
    if (runs.empty())
        return;
    // Keys are kept per slot: the run members in order.
    std::vector<int> members;
    for (const auto &run : runs) {
        for (qsizetype i = run.first; i < run.second; ++i)
            members.push_back(ids->at(i));
    }
    const qsizetype count = qsizetype(members.size());
    std::vector<SortLevel> levels;
    levels.reserve(size_t(orders.size()));
    for (qsizetype level = 1; level < orders.size(); ++level)
        levels.emplace_back(d, orders.at(level), count);
    readInSteps<4>(d, members.data(), count, [&](int step, qsizetype i, const OrvDataStorageItem *record) {
        for (SortLevel &level : levels) {
            if (step == 1)
                level.prefetch(record);
            else if (step == 2)
                level.prefetchText(record);
            else
                level.read(i, record);
        }
    });
    const auto before = [&levels](int a, int b) {
        for (const SortLevel &level : levels) {
            const int c = level.compare(a, b);
            if (c)
                return c < 0;
        }
        return false;
    };
    std::vector<int> order;
    qsizetype slot = 0;
    for (const auto &run : runs) {
        const qsizetype size = run.second - run.first;
        order.resize(size_t(size));
        for (qsizetype i = 0; i < size; ++i)
            order[size_t(i)] = int(slot + i);
        if (size <= 16) {
            // Short runs, the common case: an insertion sort, stable and
            // without the buffer a merge sort takes.
            for (qsizetype i = 1; i < size; ++i) {
                const int slotOfI = order[size_t(i)];
                qsizetype j = i;
                for (; j > 0 && before(slotOfI, order[size_t(j - 1)]); --j)
                    order[size_t(j)] = order[size_t(j - 1)];
                order[size_t(j)] = slotOfI;
            }
        } else {
            std::stable_sort(order.begin(), order.end(), before);
        }
        for (qsizetype i = 0; i < size; ++i)
            (*ids)[run.first + i] = members[size_t(order[size_t(i)])];
        slot += size;
    }
}

void OrvDataStoragePrivate::orderResults(const OrvDataStorageQuery &query, QList<int> *ids, const Orv::Index *sortIndex) const
{
    const QList<StorageQuerySortOrder> &orders = query.sortOrders();
    if (ids->size() < 2 || orders.isEmpty())
        return;
    if (orders.first().direction == StorageQuerySortOrder::Descending)
        std::reverse(ids->begin(), ids->end());
    if (orders.size() < 2)
        return;
    const QByteArray &field = orders.first().fieldName;
    // Values of the first sort field, read as cells where the records share
    // the storage's schema and as variants otherwise.
    const int position = schema->fieldIndex(field.constData());
    const int type = position == -1 ? OrvDataSchema::Invalid : schema->fieldType(position);
    const bool cells = type != OrvDataSchema::Invalid && type != OrvDataSchema::Items && type != OrvDataSchema::IntVector;
    std::vector<DataAtom> atoms;
    QList<QVariant> firstValues;
    // The sort index holds the values in its nodes: runs show there without
    // touching the records.
    std::vector<int> positions;
    if (sortIndex && sortIndex->canCompareValuesAt()) {
        positions.reserve(size_t(ids->size()));
        for (int id : std::as_const(*ids))
            positions.push_back(sortIndex->positionOf(id));
    }
    bool typed = cells && positions.empty();
    if (typed) {
        atoms.reserve(size_t(ids->size()));
        for (int id : std::as_const(*ids)) {
            const OrvDataStorageItem *record = recordOf(*this, id);
            if (!record || record->data_ptr()->schema != schema) {
                typed = false;
                break;
            }
            atoms.push_back(record->data_ptr()->atom(position));
        }
    }
    if (!typed && positions.empty()) {
        firstValues.reserve(ids->size());
        for (int id : std::as_const(*ids))
            firstValues.append(items.value(id).value(field));
    }
    const auto sameValue = [&](qsizetype a, qsizetype b) {
        if (!positions.empty())
            return positions[size_t(a)] >= 0 && sortIndex->sameValueAt(positions[size_t(a)], positions[size_t(b)]);
        if (!typed)
            return Orv::variantEquals(firstValues.at(a), firstValues.at(b));
        const DataAtom &x = atoms[size_t(a)];
        const DataAtom &y = atoms[size_t(b)];
        if (!x.hasValue() || !y.hasValue())
            return x.hasValue() == y.hasValue();
        if (type == OrvDataSchema::String)
            return x.size == y.size && memcmp(x.text(), y.text(), size_t(x.size)) == 0;
        if (type == OrvDataSchema::Float)
            return x.v.f == y.v.f;
        if (type == OrvDataSchema::Bool)
            return x.v.b == y.v.b;
        if (type == OrvDataSchema::Int || type == OrvDataSchema::UInt)
            return x.v.i == y.v.i;
        return x.v.ll == y.v.ll;
    };
    std::vector<std::pair<qsizetype, qsizetype>> runs;
    qsizetype start = 0;
    while (start < ids->size()) {
        qsizetype end = start + 1;
        while (end < ids->size() && sameValue(end, start))
            ++end;
        if (end - start >= 2)
            runs.emplace_back(start, end);
        start = end;
    }
    sortTiedRuns(*this, orders, runs, ids);
}

// ---------------------------------------------------------------- indexed

QList<int> OrvDataStorage::select(const OrvDataStorageQuery &query) const
{
    Q_D(const OrvDataStorage);
    QList<int> result;
    if (d->items.isEmpty())
        return result;
    if (!d->checkSelectable(query))
        return result;
    const QList<StorageQueryCondition> &conditions = query.conditions();
    const QByteArray sortField = query.sortField();
    if (conditions.isEmpty()) {
        if (sortField.isEmpty()) {
            // By key: the table's hash order changes from run to run, and
            // lists drawn from an unordered query must not.
            result = d->items.keys();
            std::sort(result.begin(), result.end());
        } else {
            const Orv::Index *index = d->indexes.value(sortField, nullptr);
            if (!index) {
                logNoIndex(sortField);
                return result;
            }
            index->appendIds(0, index->nodeCount() - 1, &result);
        }
        d->orderResults(query, &result);
        return result;
    }

    const StorageQueryCondition &c = conditions.first();
    if (!d->primaryKey.isEmpty() && c.fieldName == d->primaryKey) {
        if (c.kind == StorageQueryCondition::Equal)
            d->selectByPrimaryKey(query, Orv::variantToInt(c.value), &result);
        else if (c.kind == StorageQueryCondition::In)
            d->selectByPrimaryKeys(query, c.valueSet.values(), &result);
        else
            OrvLogMessage(OrvLog::Error, OrvLog::Core)
                << "Primary key supports only = and IN operations; query =" << query.toString();
        return result;
    }
    const Orv::Index *index = d->indexes.value(c.fieldName, nullptr);
    if (!index) {
        logNoIndex(c.fieldName);
        return result;
    }
    const Orv::Index *sortIndex = nullptr;
    if (!sortField.isEmpty()) {
        sortIndex = d->indexes.value(sortField, nullptr);
        if (!sortIndex) {
            logNoIndex(sortField);
            return result;
        }
        if (!sortIndex->hasSortingSupport()) {
            OrvLogMessage(OrvLog::Error, OrvLog::Core)
                << "Cannot select items: sorting support required in index for field" << sortField;
            return result;
        }
    }
    const int n = index->nodeCount();
    int first = 0;
    int last = -1;
    const auto rangeOf = [index](const StorageQueryCondition &cond, int *from, int *to) { orderRange(index, cond, from, to); };
    const bool orderKind = isOrderKind(c.kind);
    if (orderKind) {
        rangeOf(c, &first, &last);
        // Later bounds on the same int field narrow the range: on such an
        // index the node order is the order the conditions test, so only
        // records that would fail them are left out. Not on an index of
        // several values per record: each bound may hold for another value.
        quint64 absorbed = 0;
        if (index->hasIntegerOrder() && !index->vectorExtractor() && c.value.isValid()) {
            for (qsizetype i = 1; i < conditions.size() && i < 64; ++i) {
                const StorageQueryCondition &other = conditions.at(i);
                if (other.fieldName != c.fieldName || !other.value.isValid() || other.kind < StorageQueryCondition::Less
                    || other.kind > StorageQueryCondition::GreaterOrEqual)
                    continue;
                int from = 0;
                int to = -1;
                rangeOf(other, &from, &to);
                first = qMax(first, from);
                last = qMin(last, to);
                absorbed |= quint64(1) << i; // the range now holds it exactly
            }
        }
        d->filterSelectResults(query, sortIndex, first, last, index, &result, absorbed);
        d->orderResults(query, &result, sortIndex);
        return result;
    }
    switch (c.kind) {
    case StorageQueryCondition::Equal:
        index->findNodeIndexRange(c.value, &first, &last);
        d->filterSelectResults(query, sortIndex, first, last, index, &result);
        break;
    case StorageQueryCondition::NotEqual: {
        // The nodes before and after the equal range are ordered as one
        // candidate list: ordered apart, a sort field would give two runs.
        index->findNodeIndexRange(c.value, &first, &last);
        QList<int> ids;
        index->appendIds(0, first - 1, &ids);
        index->appendIds(last + 1, n - 1, &ids);
        dropRepeatedIds(index, &ids);
        d->filterSelectResults(query, sortIndex, ids, &result);
        break;
    }
    case StorageQueryCondition::In:
        d->filterSelectResults(query, sortIndex, index->calcItemsForConditionIn(c.valueSet), &result);
        break;
    case StorageQueryCondition::NotIn:
        d->filterSelectResults(query, sortIndex, index->calcItemsForConditionNotIn(c.valueSet), &result);
        break;
    default: break;
    }
    d->orderResults(query, &result, sortIndex);
    return result;
}

QList<int> OrvDataStorage::select(const QString &query, const QList<QVariant> &args) const
{
    return select(OrvDataStorageQuery::fromString(query, args));
}

QList<int> OrvDataStorage::select(const QString &query, const QVariant &arg) const
{
    return select(OrvDataStorageQuery::fromString(query, QList<QVariant>() << arg));
}

QList<OrvDataStorageItem> OrvDataStorage::selectData(const OrvDataStorageQuery &query) const
{
    return selectData(select(query));
}

QList<OrvDataStorageItem> OrvDataStorage::selectData(const QString &query, const QList<QVariant> &args) const
{
    return selectData(select(query, args));
}

QList<OrvDataStorageItem> OrvDataStorage::selectData(const QString &query, const QVariant &arg) const
{
    return selectData(select(query, arg));
}

OrvDataStorageItem OrvDataStorage::findFirst(const OrvDataStorageQuery &query) const
{
    const QList<int> ids = select(query);
    return ids.isEmpty() ? OrvDataStorageItem::Null : data(ids.first());
}

OrvDataStorageItem OrvDataStorage::findFirst(const QString &query, const QList<QVariant> &args) const
{
    return findFirst(OrvDataStorageQuery::fromString(query, args));
}

OrvDataStorageItem OrvDataStorage::findFirst(const QString &query, const QVariant &arg) const
{
    return findFirst(OrvDataStorageQuery::fromString(query, QList<QVariant>() << arg));
}

// ---------------------------------------------------------------- scanning

QList<int> OrvDataStorage::selectUsingBruteForce(const OrvDataStorageQuery &query) const
{
    Q_D(const OrvDataStorage);
    QList<int> result;
    if (!d->checkSelectable(query))
        return result;
    const OrvQueryMatcher matcher(query, d->schema, 0);
    const QByteArray sortField = query.sortField();
    std::vector<std::pair<QVariant, int>> nodes;
    for (auto it = d->items.constBegin(); it != d->items.constEnd(); ++it) {
        if (matcher.matches(it.value()))
            nodes.emplace_back(sortField.isEmpty() ? QVariant() : it.value().value(sortField), it.key());
    }
    if (!sortField.isEmpty()) {
        const bool descending = query.sortOrders().first().direction == StorageQuerySortOrder::Descending;
        std::stable_sort(nodes.begin(), nodes.end(), [descending](const auto &a, const auto &b) {
            return descending ? qVariantLessThan(b.first, a.first) : qVariantLessThan(a.first, b.first);
        });
    }
    result.reserve(qsizetype(nodes.size()));
    for (const auto &node : nodes)
        result.append(node.second);
    return result;
}

QList<int> OrvDataStorage::selectUsingBruteForce(const QString &query, const QList<QVariant> &args) const
{
    return selectUsingBruteForce(OrvDataStorageQuery::fromString(query, args));
}

QList<int> OrvDataStorage::selectUsingBruteForce(const QString &query, const QVariant &arg) const
{
    return selectUsingBruteForce(OrvDataStorageQuery::fromString(query, QList<QVariant>() << arg));
}

QList<OrvDataStorageItem> OrvDataStorage::selectDataUsingBruteForce(const OrvDataStorageQuery &query) const
{
    Q_D(const OrvDataStorage);
    QList<OrvDataStorageItem> records;
    if (!d->checkSelectable(query))
        return records;
    const OrvQueryMatcher matcher(query, d->schema, 0);
    for (auto it = d->items.constBegin(); it != d->items.constEnd(); ++it) {
        if (matcher.matches(it.value()))
            records.append(it.value());
    }
    const QByteArray sortField = query.sortField();
    if (!sortField.isEmpty()) {
        if (query.sortOrders().first().direction == StorageQuerySortOrder::Descending)
            std::stable_sort(records.begin(), records.end(), OrvDataStorageItemGreater(sortField));
        else
            std::stable_sort(records.begin(), records.end(), OrvDataStorageItemLess(sortField));
    }
    return records;
}

QList<OrvDataStorageItem> OrvDataStorage::selectDataUsingBruteForce(const QString &query, const QList<QVariant> &args) const
{
    return selectDataUsingBruteForce(OrvDataStorageQuery::fromString(query, args));
}

QList<OrvDataStorageItem> OrvDataStorage::selectDataUsingBruteForce(const QString &query, const QVariant &arg) const
{
    return selectDataUsingBruteForce(OrvDataStorageQuery::fromString(query, QList<QVariant>() << arg));
}

OrvDataStorageItem OrvDataStorage::findFirstUsingBruteForce(const OrvDataStorageQuery &query) const
{
    const QList<OrvDataStorageItem> records = selectDataUsingBruteForce(query);
    return records.isEmpty() ? OrvDataStorageItem::Null : records.first();
}

OrvDataStorageItem OrvDataStorage::findFirstUsingBruteForce(const QString &query, const QList<QVariant> &args) const
{
    return findFirstUsingBruteForce(OrvDataStorageQuery::fromString(query, args));
}

OrvDataStorageItem OrvDataStorage::findFirstUsingBruteForce(const QString &query, const QVariant &arg) const
{
    return findFirstUsingBruteForce(OrvDataStorageQuery::fromString(query, QList<QVariant>() << arg));
}

// ---------------------------------------------------------------- removal

bool OrvDataStorage::remove(const OrvDataStorageQuery &query)
{
    return remove(select(query));
}

bool OrvDataStorage::remove(const QString &query, const QList<QVariant> &args)
{
    return remove(select(query, args));
}

bool OrvDataStorage::remove(const QString &query, const QVariant &arg)
{
    return remove(select(query, arg));
}

void OrvDataStorage::removeUsingBruteForce(const QString &query, const QList<QVariant> &args)
{
    remove(selectUsingBruteForce(query, args));
}

void OrvDataStorage::removeUsingBruteForce(const QString &query, const QVariant &arg)
{
    remove(selectUsingBruteForce(query, arg));
}

OrvDataStorageItem OrvDataStorage::takeFirst(const QString &query, const QList<QVariant> &args)
{
    Q_D(OrvDataStorage);
    const QList<int> ids = select(query, args);
    if (ids.isEmpty())
        return OrvDataStorageItem::Null;
    if (d->indexesNeedUpdate) {
        d->logInconsistent();
        return OrvDataStorageItem::Null;
    }
    const OrvDataStorageItem record = data(ids.first());
    remove(QList<int>() << ids.first());
    return record;
}

OrvDataStorageItem OrvDataStorage::takeFirst(const QString &query, const QVariant &arg)
{
    return takeFirst(query, QList<QVariant>() << arg);
}

void OrvDataStorage::insertUnique(const OrvDataStorageItem &item, const QString &field)
{
    const QList<int> ids = select(QStringLiteral("%1=%2"), QList<QVariant>() << field << item.value(field));
    if (!ids.isEmpty())
        remove(ids);
    insert(item);
}

void OrvDataStorage::removeAsync(const QString &query, const QVariant &arg)
{
    removeAsync(query, QList<QVariant>{arg});
}

void OrvDataStorage::removeAsync(const QString &query, const QList<QVariant> &args)
{
    Q_D(OrvDataStorage);
    const QList<int> ids = select(query, args);
    d->pendingReleaseIds.append(ids);
    for (int id : ids)
        d->forgetUniqueValues(id);
    QList<OrvDataStorageItem> removed;
    removed.reserve(ids.size());
    for (int id : ids) {
        const OrvDataStorageItem *stored = d->items.find(id);
        if (!stored)
            continue;
        removed.append(*stored);
        d->pendingRelease.insert(id, *stored);
        d->items.remove(id);
    }
    rebuildIndexes();
    for (const OrvDataStorageItem &record : std::as_const(removed))
        d->fireRemoved(record);
    d->releaseTimer.start(500, this);
}
