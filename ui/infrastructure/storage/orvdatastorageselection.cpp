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

// Further sort orders, from the second on, over values read once per id.
struct AdditionalSortingPred
{
    const QList<StorageQuerySortOrder> *orders;
    const std::vector<QList<QVariant>> *values; // per sort level (from 1), per run member

    bool operator()(int a, int b) const
    {
        for (qsizetype level = 1; level < orders->size(); ++level) {
            const QVariant &va = (*values)[size_t(level)].at(a);
            const QVariant &vb = (*values)[size_t(level)].at(b);
            const bool descending = orders->at(level).direction == StorageQuerySortOrder::Descending;
            if (descending ? recordValueLess(vb, va) : recordValueLess(va, vb))
                return true;
            if (!Orv::variantEquals(va, vb))
                return false;
        }
        return false;
    }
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
    const auto it = items.constFind(key);
    if (it == items.constEnd())
        return;
    if (query.conditions().size() > 1 && !OrvQueryMatcher(query, schema, 1).matches(it.value()))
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
        const auto it = items.constFind(id);
        if (it == items.constEnd() || !matcher.matches(it.value()))
            continue;
        nodes.emplace_back(sortField.isEmpty() ? QVariant() : it.value().value(sortField), id);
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

// Orders passing ids by their node position in the sort index; ids the
// index does not map come first, all of them, in candidate order.
static void orderBySortIndex(const Orv::Index *sortIndex, const QList<int> &ids, QList<int> *result)
{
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

void OrvDataStoragePrivate::filterSelectResults(const OrvDataStorageQuery &query, const Orv::Index *sortIndex,
                                                const QList<int> &ids, QList<int> *result, quint64 skip) const
{
    QList<int> passing;
    const OrvQueryMatcher matcher(query, schema, 1, skip);
    if (matcher.isEmpty()) {
        passing = ids;
    } else {
        passing.reserve(ids.size());
        for (int id : ids) {
            const auto it = items.constFind(id);
            if (it != items.constEnd() && matcher.matches(it.value()))
                passing.append(id);
        }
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
    std::vector<const DataAtom *> atoms;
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
            const auto it = items.constFind(id);
            if (it == items.constEnd() || it.value().schema() != schema) {
                typed = false;
                break;
            }
            atoms.push_back(it.value().data_ptr()->atom(position));
        }
    }
    if (!typed && positions.empty()) {
        firstValues.reserve(ids->size());
        for (int id : std::as_const(*ids))
            firstValues.append(items.value(id, OrvDataStorageItem::Null).value(field));
    }
    const auto sameValue = [&](qsizetype a, qsizetype b) {
        if (!positions.empty())
            return positions[size_t(a)] >= 0 && sortIndex->sameValueAt(positions[size_t(a)], positions[size_t(b)]);
        if (!typed)
            return Orv::variantEquals(firstValues.at(a), firstValues.at(b));
        const DataAtom *x = atoms[size_t(a)];
        const DataAtom *y = atoms[size_t(b)];
        if (!x || !y)
            return x == y;
        if (type == OrvDataSchema::String)
            return x->size == y->size && memcmp(x->text(), y->text(), size_t(x->size)) == 0;
        if (type == OrvDataSchema::Float)
            return x->v.f == y->v.f;
        if (type == OrvDataSchema::Bool)
            return x->v.b == y->v.b;
        if (type == OrvDataSchema::Int || type == OrvDataSchema::UInt)
            return x->v.i == y->v.i;
        return x->v.ll == y->v.ll;
    };
    qsizetype start = 0;
    while (start < ids->size()) {
        qsizetype end = start + 1;
        while (end < ids->size() && sameValue(end, start))
            ++end;
        if (end - start >= 2) {
            // Read the further sort values of the run once, then sort.
            std::vector<QList<QVariant>> values(size_t(orders.size()));
            for (qsizetype level = 1; level < orders.size(); ++level) {
                values[size_t(level)].reserve(end - start);
                for (qsizetype i = start; i < end; ++i) {
                    const OrvDataStorageItem record = items.value(ids->at(i), OrvDataStorageItem::Null);
                    values[size_t(level)].append(record.value(orders.at(level).fieldName));
                }
            }
            std::vector<int> order(size_t(end - start));
            for (size_t i = 0; i < order.size(); ++i)
                order[i] = int(i);
            std::stable_sort(order.begin(), order.end(), AdditionalSortingPred{&orders, &values});
            QList<int> run = ids->mid(start, end - start);
            for (size_t i = 0; i < order.size(); ++i)
                (*ids)[start + qsizetype(i)] = run.at(order[i]);
        }
        start = end;
    }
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
            result = d->items.keys();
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
    // Position range of an order condition on this index.
    const auto rangeOf = [index, n](const StorageQueryCondition &cond, int *from, int *to) {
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
    };
    const bool orderKind = c.kind >= StorageQueryCondition::Less && c.kind <= StorageQueryCondition::GreaterOrEqual;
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
        const auto it = d->items.constFind(id);
        if (it == d->items.constEnd())
            continue;
        removed.append(it.value());
        d->pendingRelease.insert(id, it.value());
        d->items.remove(id);
    }
    rebuildIndexes();
    for (const OrvDataStorageItem &record : std::as_const(removed))
        d->fireRemoved(record);
    d->releaseTimer.start(500, this);
}
