// Selection, finding and removal by query.
#include "orvdatastorage.h"
#include "orvdatastorage_p.h"

#include "orvdataschema.h"
#include "orvdatastorageitemgreater.h"
#include "orvdatastorageitemless.h"
#include "orvdatastoragequery.h"
#include "orvdatastoragetrigger.h"
#include "orvindex.h"
#include "orvlogmessage.h"
#include "orvquerymatcher_p.h"
#include "orvvariantcompare.h"

#include <QtCore/QSet>

#include <algorithm>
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
    // One line for the whole selection instead of one per record tested.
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

// Orders passing ids by their node position in the sort index; ids the
// index does not map come first, all of them, in candidate order.
static void orderBySortIndex(const Orv::Index *sortIndex, const QList<int> &ids, QList<int> *result)
{
    std::vector<std::pair<int, int>> filed;
    filed.reserve(size_t(ids.size()));
    for (int id : ids)
        filed.emplace_back(sortIndex->positionOf(id), id);
    std::stable_sort(filed.begin(), filed.end(),
                     [](const std::pair<int, int> &a, const std::pair<int, int> &b) { return a.first < b.first; });
    result->reserve(result->size() + ids.size());
    for (const auto &entry : filed)
        result->append(entry.second);
}

void OrvDataStoragePrivate::filterSelectResults(const OrvDataStorageQuery &query, const Orv::Index *sortIndex,
                                                const QList<int> &ids, QList<int> *result) const
{
    QList<int> passing;
    if (query.conditions().size() == 1) {
        passing = ids;
    } else {
        const OrvQueryMatcher matcher(query, schema, 1);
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

void OrvDataStoragePrivate::filterSelectResults(const OrvDataStorageQuery &query, const Orv::Index *sortIndex,
                                                int first, int last, const Orv::Index *index,
                                                QList<int> *result) const
{
    if (last < first)
        return;
    QList<int> ids;
    index->appendIds(first, last, &ids);
    filterSelectResults(query, sortIndex, ids, result);
}

void OrvDataStoragePrivate::orderResults(const OrvDataStorageQuery &query, QList<int> *ids) const
{
    const QList<StorageQuerySortOrder> &orders = query.sortOrders();
    if (ids->size() < 2 || orders.isEmpty())
        return;
    if (orders.first().direction == StorageQuerySortOrder::Descending)
        std::reverse(ids->begin(), ids->end());
    if (orders.size() < 2)
        return;
    const QByteArray &field = orders.first().fieldName;
    QList<QVariant> firstValues;
    firstValues.reserve(ids->size());
    for (int id : std::as_const(*ids))
        firstValues.append(items.value(id, OrvDataStorageItem::Null).value(field));
    qsizetype start = 0;
    while (start < ids->size()) {
        qsizetype end = start + 1;
        while (end < ids->size() && Orv::variantEquals(firstValues.at(end), firstValues.at(start)))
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
            OrvLogMessage(OrvLog::Error, OrvLog::Core) << "Primary key supports only = and IN operations; query ="
                                                        << query.toString();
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
    switch (c.kind) {
    case StorageQueryCondition::Equal:
        index->findNodeIndexRange(c.value, &first, &last);
        d->filterSelectResults(query, sortIndex, first, last, index, &result);
        break;
    case StorageQueryCondition::Less:
        d->filterSelectResults(query, sortIndex, 0, index->findFirstNodeIndex(c.value) - 1, index, &result);
        break;
    case StorageQueryCondition::LessOrEqual:
        d->filterSelectResults(query, sortIndex, 0, index->findLastNodeIndex(c.value), index, &result);
        break;
    case StorageQueryCondition::Greater:
        d->filterSelectResults(query, sortIndex, index->findLastNodeIndex(c.value) + 1, n - 1, index, &result);
        break;
    case StorageQueryCondition::GreaterOrEqual:
        d->filterSelectResults(query, sortIndex, index->findFirstNodeIndex(c.value), n - 1, index, &result);
        break;
    case StorageQueryCondition::NotEqual:
        index->findNodeIndexRange(c.value, &first, &last);
        d->filterSelectResults(query, sortIndex, 0, first - 1, index, &result);
        d->filterSelectResults(query, sortIndex, last + 1, n - 1, index, &result);
        break;
    case StorageQueryCondition::In:
        d->filterSelectResults(query, sortIndex, index->calcItemsForConditionIn(c.valueSet), &result);
        break;
    case StorageQueryCondition::NotIn:
        d->filterSelectResults(query, sortIndex, index->calcItemsForConditionNotIn(c.valueSet), &result);
        break;
    default:
        break;
    }
    d->orderResults(query, &result);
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

QList<OrvDataStorageItem> OrvDataStorage::selectDataUsingBruteForce(const QString &query,
                                                                    const QList<QVariant> &args) const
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
    Q_D(OrvDataStorage);
    const QList<int> ids = select(query, arg);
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
