#include "infrastructure/storage/orvdatastoragequery.h"
#include "infrastructure/storage/orvdatastoragequery_p.h"

#include "infrastructure/storage/orvdataschema.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "core/orvlogmessage.h"
#include "infrastructure/storage/orvvariantcompare.h"
#include "infrastructure/storage/storagequeryparser.h"

#include <QtCore/QHash>
#include <QtCore/QSequentialIterable>

#include <limits>

namespace {

// The N of a placeholder text "%N", or 0.
int placeholderNumber(const QString &text)
{
    if (text.size() < 2 || text.at(0) != QLatin1Char('%'))
        return 0;
    bool ok = false;
    const uint n = QStringView(text).mid(1).toUInt(&ok);
    return ok && n > 0 && n <= uint(std::numeric_limits<int>::max()) ? int(n) : 0;
}

int placeholderNumber(const QByteArray &text)
{
    if (text.size() < 2 || text.at(0) != '%')
        return 0;
    return placeholderNumber(QString::fromLatin1(text));
}

int placeholderNumber(const QVariant &value)
{
    if (value.userType() != QMetaType::QString)
        return 0;
    return placeholderNumber(*static_cast<const QString *>(value.constData()));
}

OrvVariantSet setFromValue(const QVariant &value)
{
    const int type = value.userType();
    if (type == QMetaType::QVariantList)
        return OrvVariantSet(*static_cast<const QVariantList *>(value.constData()));
    if (type == QMetaType::QStringList
        || (type != QMetaType::QString && type != QMetaType::QByteArray && value.canConvert<QVariantList>())) {
        QList<QVariant> members;
        const QSequentialIterable iterable = value.value<QSequentialIterable>();
        for (const QVariant &member : iterable)
            members.append(member);
        return OrvVariantSet(members);
    }
    OrvVariantSet set;
    set.insert(value);
    return set;
}

bool compareByKind(const QVariant &v, const StorageQueryCondition &c)
{
    switch (c.kind) {
    case StorageQueryCondition::Equal: return Orv::variantEquals(v, c.value);
    case StorageQueryCondition::Less: return v < c.value;
    case StorageQueryCondition::LessOrEqual: return !(c.value < v);
    case StorageQueryCondition::Greater: return c.value < v;
    case StorageQueryCondition::GreaterOrEqual: return !(v < c.value);
    case StorageQueryCondition::NotEqual: return !Orv::variantEquals(v, c.value);
    case StorageQueryCondition::In: return c.valueSet.contains(v);
    case StorageQueryCondition::NotIn: return !c.valueSet.contains(v);
    default: OrvLogMessage(OrvLog::Error, OrvLog::Core) << "Unknown query condition found"; return false;
    }
}

bool matchField(const StorageQueryCondition &c, const QByteArray &field, const OrvDataStorageItem &item)
{
    const char *name = field.constData();
    if (item.schema()->isVector(name)) {
        if (c.kind == StorageQueryCondition::Equal)
            return item.intVectorContains(name, Orv::variantToInt(c.value));
        if (c.kind == StorageQueryCondition::In) {
            const QList<int> numbers = item.valueAsIntVector(name);
            for (int n : numbers) {
                if (c.valueSet.contains(QVariant(n)))
                    return true;
            }
            return false;
        }
        OrvLogMessage(OrvLog::Error, OrvLog::Core) << "Unsupported query condition";
        return false;
    }
    const int slash = int(field.indexOf('/'));
    if (slash >= 0) {
        const QByteArray list = field.left(slash);
        QByteArray sub = field.mid(slash + 1);
        const int next = int(sub.indexOf('/'));
        if (next >= 0)
            sub.truncate(next);
        const QList<OrvDataStorageItem> nested = item.valueAsItemsList(list.constData());
        for (const OrvDataStorageItem &record : nested) {
            if (matchField(c, sub, record))
                return true;
        }
        return false;
    }
    return compareByKind(item.value(name), c);
}

} // namespace

bool StorageQueryCondition::matches(const OrvDataStorageItem &item) const
{
    return matchField(*this, fieldName, item);
}

OrvDataStorageQuery::OrvDataStorageQuery() : d(new OrvDataStorageQueryData)
{ }

OrvDataStorageQuery::OrvDataStorageQuery(OrvDataStorage *storage) : d(new OrvDataStorageQueryData)
{
    setStorage(storage);
}

OrvDataStorageQuery::OrvDataStorageQuery(const OrvDataStorageQuery &other) = default;
OrvDataStorageQuery &OrvDataStorageQuery::operator=(const OrvDataStorageQuery &other) = default;
OrvDataStorageQuery::~OrvDataStorageQuery() = default;

void OrvDataStorageQuery::setStorage(OrvDataStorage *storage)
{
    d->schema = storage ? storage->schema() : nullptr;
}

OrvDataSchema *OrvDataStorageQuery::schema() const
{
    return d->schema;
}

QString OrvDataStorageQuery::toString() const
{
    return d->text;
}

void OrvDataStorageQuery::prepare(const QString &text)
{
    StorageQueryParser::instance()->parse(this, text);
    d->parseFailureReported = false;
}

void OrvDataStorageQuery::prepare(const char *text)
{
    prepare(QString::fromLatin1(text));
}

void OrvDataStorageQuery::bindValue(int n, const QVariant &value)
{
    const QList<int> indexes = d->placeholders.value(n);
    for (int i : indexes)
        d->conditions[i].value = value;
}

void OrvDataStorageQuery::bindValue(int n, const QSet<QVariant> &values)
{
    const QList<int> indexes = d->placeholders.value(n);
    for (int i : indexes)
        d->conditions[i].valueSet = OrvVariantSet(values);
}

void OrvDataStorageQuery::bindValue(int n, const QList<QVariant> &values)
{
    const QList<int> indexes = d->placeholders.value(n);
    for (int i : indexes)
        d->conditions[i].valueSet = OrvVariantSet(values);
}

void OrvDataStorageQuery::bindValue(int n, const QSet<int> &values)
{
    QList<QVariant> list;
    list.reserve(values.size());
    for (int v : values)
        list.append(QVariant(v));
    bindValue(n, list);
}

OrvDataStorageQuery OrvDataStorageQuery::fromString(const QString &text, const QList<QVariant> &args)
{
    StorageQueryParser *parser = StorageQueryParser::instance();
    const bool fresh = !parser->isCached(text);
    OrvDataStorageQuery query(*parser->parse(text));
    if (!fresh && query.d->parseFailureReported)
        query.d->parseFailureReported = false;
    if (args.isEmpty())
        return query;
    const auto arg = [&args](int n) -> QVariant {
        if (n < 1 || n > args.size())
            return QVariant();
        const QVariant &a = args.at(n - 1);
        if (a.userType() == QMetaType::QString && static_cast<const QString *>(a.constData())->isEmpty())
            return QVariant();
        return a;
    };
    OrvDataStorageQueryData *data = query.d.data(); // detaches once
    for (StorageQueryCondition &c : data->conditions) {
        const int fieldN = placeholderNumber(c.fieldName);
        if (fieldN)
            c.fieldName = arg(fieldN).toString().toUtf8();
        const int valueN = placeholderNumber(c.value);
        if (valueN)
            c.value = arg(valueN);
        if (c.kind == StorageQueryCondition::In || c.kind == StorageQueryCondition::NotIn)
            c.valueSet = setFromValue(c.value);
    }
    return query;
}

bool OrvDataStorageQuery::matchItem(const OrvDataStorageItem &item) const
{
    for (const StorageQueryCondition &c : d->conditions) {
        if (!c.matches(item))
            return false;
    }
    return true;
}

bool OrvDataStorageQuery::matchItemSkipFirstCondition(const OrvDataStorageItem &item) const
{
    for (qsizetype i = 1; i < d->conditions.size(); ++i) {
        if (!d->conditions.at(i).matches(item))
            return false;
    }
    return true;
}

const QList<StorageQueryCondition> &OrvDataStorageQuery::conditions() const
{
    return d->conditions;
}

const QList<StorageQuerySortOrder> &OrvDataStorageQuery::sortOrders() const
{
    return d->sortOrders;
}

QByteArray OrvDataStorageQuery::sortField() const
{
    return d->sortOrders.isEmpty() ? QByteArray() : d->sortOrders.first().fieldName;
}

bool OrvDataStorageQuery::isParseFailureReported() const
{
    return d->parseFailureReported;
}

bool OrvDataStorageQuery::hasUnknownCondition() const
{
    for (const StorageQueryCondition &c : d->conditions) {
        if (c.kind == StorageQueryCondition::Unknown)
            return true;
    }
    return false;
}
