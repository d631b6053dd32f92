#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvdatastorageitem_p.h"

#include "infrastructure/storage/orvattacheddata.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvmutabledataschema.h"
#include "infrastructure/storage/orvnulldataschema.h"
#include "infrastructure/storage/orvvariantcompare.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

// ---------------------------------------------------------------- data

OrvDataStorageItemData::OrvDataStorageItemData(OrvDataSchema *s) : schema(s)
{
    schema->ref();
    const int n = schema->fieldNumber();
    if (n > 0)
        values.reserve(n);
}

OrvDataStorageItemData::~OrvDataStorageItemData()
{
    releaseAll();
    OrvDataSchema::release(schema);
}

void OrvDataStorageItemData::releaseAll()
{
    for (qsizetype i = 0; i < values.size(); ++i) {
        DataAtom &a = values[i];
        if (a.size)
            OrvAtom::release(a, schema->fieldType(int(i)));
    }
}

void OrvDataStorageItemData::store(int index, const DataAtom &atom, bool squeezeValues)
{
    if (index < values.size()) {
        DataAtom &old = values[index];
        if (old.size)
            OrvAtom::release(old, schema->fieldType(index));
        old = atom;
        return;
    }
    // Fields mostly arrive in schema order: one append, no default cells.
    if (index == values.size())
        values.append(atom);
    else {
        values.resize(index + 1);
        values[index] = atom;
    }
    if (squeezeValues)
        values.squeeze();
}

OrvDataStorageItemAttachedData::OrvDataStorageItemAttachedData(OrvAttachedData *attached, OrvDataSchema *schema)
    : OrvDataStorageItemData(schema)
    , m_attached(attached)
{ }

OrvDataStorageItemAttachedData::~OrvDataStorageItemAttachedData()
{
    delete m_attached;
}

// ---------------------------------------------------------------- statics

OrvDataStorageItem OrvDataStorageItem::Null(new OrvDataStorageItemData(new OrvNullDataSchema));
const char *const OrvDataStorageItem::EmbeddedTextName = "CDATA";

namespace {

struct MetaTypeRegistration
{
    MetaTypeRegistration() { qRegisterMetaType<OrvDataStorageItem>("OrvDataStorageItem"); }
};
const MetaTypeRegistration registration;

bool isItemVariant(const QVariant &value)
{
    return value.userType() == qMetaTypeId<OrvDataStorageItem>();
}

OrvDataSchema::Type typeForVariant(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Bool: return OrvDataSchema::Bool;
    case QMetaType::Int: return OrvDataSchema::Int;
    case QMetaType::UInt: return OrvDataSchema::UInt;
    case QMetaType::LongLong: return OrvDataSchema::LongLong;
    case QMetaType::ULongLong: return OrvDataSchema::ULongLong;
    case QMetaType::Double:
    case QMetaType::Float: return OrvDataSchema::Float;
    case QMetaType::QString: return OrvDataSchema::String;
    case QMetaType::QVariantList: {
        const QVariantList &list = *static_cast<const QVariantList *>(value.constData());
        if (!list.isEmpty() && isItemVariant(list.first()))
            return OrvDataSchema::Items;
        return OrvDataSchema::Invalid;
    }
    default: return isItemVariant(value) ? OrvDataSchema::Items : OrvDataSchema::Invalid;
    }
}

OrvDataStorageItem castItem(const QVariant &value)
{
    if (isItemVariant(value))
        return *static_cast<const OrvDataStorageItem *>(value.constData());
    return OrvDataStorageItem();
}

// Reads a base-10 integer the way strtol does (leading white space, an
// optional sign, digits up to the first other byte), from at most `length`
// bytes; false when there are no digits or the value leaves the 32-bit range.
bool parseLong(const char *text, int length, long *result)
{
    const char *p = text;
    const char *const end = text + qMax(length, 0);
    while (p < end && (*p == ' ' || (*p >= '\t' && *p <= '\r')))
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    // Saturates just past the range, so long digit runs stay cheap.
    const quint64 cap = quint64(std::numeric_limits<qint32>::max()) + 2;
    quint64 value = 0;
    const char *digits = p;
    while (p < end && *p >= '0' && *p <= '9') {
        value = qMin(cap, value * 10 + quint64(*p - '0'));
        ++p;
    }
    if (p == digits)
        return false;
    const quint64 limit =
        negative ? quint64(std::numeric_limits<qint32>::max()) + 1 : quint64(std::numeric_limits<qint32>::max());
    if (value > limit)
        return false;
    *result = negative ? -long(value) : long(value);
    return true;
}

} // namespace

void OrvDataStorageItemData::storeUtf8(int index, int type, const char *text, int length)
{
    if (!text)
        length = 0;
    length = qMax(length, 0);
    DataAtom atom;
    switch (type) {
    case OrvDataSchema::Bool:
        atom.v.b = !(length == 0 || text[0] == '0' || text[0] == 'f' || text[0] == 'F');
        atom.size = 1;
        break;
    case OrvDataSchema::Int:
    case OrvDataSchema::UInt: {
        long value = 0;
        if (parseLong(text, length, &value) && (type == OrvDataSchema::Int || value >= 0)) {
            atom.v.i = qint32(value);
            atom.size = 1;
        }
        break;
    }
    case OrvDataSchema::String: atom = OrvAtom::fromText(text, length); break;
    case OrvDataSchema::LongLong:
    case OrvDataSchema::ULongLong:
    case OrvDataSchema::Float:
    case OrvDataSchema::Items: OrvAtom::fromVariant(QVariant(QByteArray(text, length)), type, &atom); break;
    default: break;
    }
    store(index, atom, false);
}

// ---------------------------------------------------------------- handle

OrvDataStorageItem::OrvDataStorageItem() : d(new OrvDataStorageItemData(new OrvMutableDataSchema))
{
    d->ref.ref();
}

OrvDataStorageItem::OrvDataStorageItem(OrvDataSchema *schema)
    : d(new OrvDataStorageItemData(schema ? schema : new OrvMutableDataSchema))
{
    d->ref.ref();
}

OrvDataStorageItem::OrvDataStorageItem(OrvDataStorage *storage) : OrvDataStorageItem(storage ? storage->schema() : nullptr)
{ }

OrvDataStorageItem::OrvDataStorageItem(OrvAttachedData *attached, OrvDataSchema *schema)
    : d(new OrvDataStorageItemAttachedData(attached, schema ? schema : new OrvMutableDataSchema))
{
    d->ref.ref();
}

OrvDataStorageItem::OrvDataStorageItem(OrvDataStorageItemData *data) : d(data)
{
    d->ref.ref();
}

OrvDataStorageItem::OrvDataStorageItem(const OrvDataStorageItem &other) : d(other.d)
{
    d->ref.ref();
}

OrvDataStorageItem::OrvDataStorageItem(OrvDataStorageItem &&other) noexcept : d(other.d)
{
    // A moved-from handle keeps a share of the same data so that it stays
    // usable; moving only saves nothing here but keeps the type movable.
    d->ref.ref();
}

OrvDataStorageItem &OrvDataStorageItem::operator=(const OrvDataStorageItem &other)
{
    if (d != other.d) {
        other.d->ref.ref();
        OrvDataStorageItemData *old = d;
        d = other.d;
        if (!old->ref.deref())
            delete old;
    }
    return *this;
}

OrvDataStorageItem &OrvDataStorageItem::operator=(OrvDataStorageItem &&other) noexcept
{
    qSwap(d, other.d);
    return *this;
}

OrvDataStorageItem::~OrvDataStorageItem()
{
    if (!d->ref.deref())
        delete d;
}

void OrvDataStorageItem::detach()
{
    if (d->ref.loadRelaxed() <= 1)
        return;
    OrvDataStorageItemData *copy = new OrvDataStorageItemData(d->schema);
    copy->name = d->name;
    copy->values.resize(d->values.size());
    for (qsizetype i = 0; i < d->values.size(); ++i)
        copy->values[i] = OrvAtom::copy(d->values.at(i), d->schema->fieldType(int(i)));
    copy->ref.ref();
    if (!d->ref.deref())
        delete d;
    d = copy;
}

void OrvDataStorageItem::deepSwap(OrvDataStorageItem &other)
{
    if (d == other.d)
        return;
    d->values.swap(other.d->values);
    d->name.swap(other.d->name);
    qSwap(d->schema, other.d->schema);
}

// ---------------------------------------------------------------- reading

QVariant OrvDataStorageItem::value(const char *name) const
{
    const int index = d->schema->fieldIndex(name);
    const DataAtom *a = d->atom(index);
    return a ? OrvAtom::toVariant(*a, d->schema->fieldType(index)) : QVariant();
}

QVariant OrvDataStorageItem::value(const QByteArray &name) const
{
    return value(name.constData());
}

QVariant OrvDataStorageItem::value(const QString &name) const
{
    return value(name.toUtf8().constData());
}

int OrvDataStorageItem::valueAsInt(const char *name, int defaultValue) const
{
    const int index = d->schema->fieldIndex(name);
    const DataAtom *a = d->atom(index);
    if (!a)
        return defaultValue;
    const int type = d->schema->fieldType(index);
    if (type == OrvDataSchema::Items || type == OrvDataSchema::IntVector || type == OrvDataSchema::Invalid)
        return defaultValue;
    return OrvAtom::toInt(*a, type);
}

unsigned int OrvDataStorageItem::valueAsUInt(const char *name, unsigned int defaultValue) const
{
    const int index = d->schema->fieldIndex(name);
    const DataAtom *a = d->atom(index);
    if (!a)
        return defaultValue;
    const int type = d->schema->fieldType(index);
    switch (type) {
    case OrvDataSchema::String: {
        bool ok = false;
        const uint u = OrvAtom::rawBytes(*a).toUInt(&ok);
        return ok ? u : 0;
    }
    case OrvDataSchema::Float: {
        const float f = a->v.f;
        return f <= 0.0f ? 0u : (f >= 4294967295.0f ? 4294967295u : uint(f));
    }
    case OrvDataSchema::Items:
    case OrvDataSchema::IntVector:
    case OrvDataSchema::Invalid: return defaultValue;
    default: return uint(OrvAtom::toInt(*a, type));
    }
}

bool OrvDataStorageItem::valueAsBool(const char *name, bool defaultValue) const
{
    const int index = d->schema->fieldIndex(name);
    const DataAtom *a = d->atom(index);
    if (!a)
        return defaultValue;
    switch (d->schema->fieldType(index)) {
    case OrvDataSchema::Bool: return a->v.b;
    case OrvDataSchema::Int: return a->v.i != 0;
    case OrvDataSchema::UInt: return a->v.u != 0;
    case OrvDataSchema::LongLong:
    case OrvDataSchema::ULongLong: return a->v.ull != 0;
    case OrvDataSchema::Float: return a->v.f != 0.0f;
    case OrvDataSchema::String: {
        const QByteArray bytes = OrvAtom::rawBytes(*a);
        return !(bytes == "0" || bytes.compare("false", Qt::CaseInsensitive) == 0);
    }
    default: return defaultValue;
    }
}

float OrvDataStorageItem::valueAsFloat(const char *name, float defaultValue) const
{
    const int index = d->schema->fieldIndex(name);
    const DataAtom *a = d->atom(index);
    if (!a)
        return defaultValue;
    const int type = d->schema->fieldType(index);
    switch (type) {
    case OrvDataSchema::Float: return a->v.f;
    case OrvDataSchema::String: {
        bool ok = false;
        const float f = OrvAtom::rawBytes(*a).toFloat(&ok);
        return ok ? f : 0.0f;
    }
    case OrvDataSchema::Items:
    case OrvDataSchema::IntVector:
    case OrvDataSchema::Invalid: return defaultValue;
    default: return float(OrvAtom::toDouble(*a, type));
    }
}

static QByteArray atomBytes(const DataAtom &a, int type)
{
    switch (type) {
    case OrvDataSchema::Bool: return a.v.b ? QByteArray("1") : QByteArray("0");
    case OrvDataSchema::Int: return QByteArray::number(a.v.i);
    case OrvDataSchema::UInt: return QByteArray::number(a.v.u);
    case OrvDataSchema::LongLong: return QByteArray::number(a.v.ll);
    case OrvDataSchema::ULongLong: return QByteArray::number(a.v.ull);
    case OrvDataSchema::Float: return QByteArray::number(double(a.v.f), 'g', 6);
    case OrvDataSchema::String: return QByteArray(a.text(), a.size);
    default: return QByteArray();
    }
}

QString OrvDataStorageItem::valueAsString(const char *name) const
{
    const int index = d->schema->fieldIndex(name);
    const DataAtom *a = d->atom(index);
    if (!a)
        return QString();
    const int type = d->schema->fieldType(index);
    if (type == OrvDataSchema::String)
        return QString::fromUtf8(a->text(), a->size);
    const QByteArray bytes = atomBytes(*a, type);
    return bytes.isNull() ? QString() : QString::fromLatin1(bytes);
}

QByteArray OrvDataStorageItem::valueAsByteArray(const char *name) const
{
    const int index = d->schema->fieldIndex(name);
    const DataAtom *a = d->atom(index);
    return a ? atomBytes(*a, d->schema->fieldType(index)) : QByteArray();
}

QList<OrvDataStorageItem> OrvDataStorageItem::valueAsItemsList(const char *name) const
{
    const int index = d->schema->fieldIndex(name);
    const DataAtom *a = d->atom(index);
    QList<OrvDataStorageItem> list;
    if (!a || d->schema->fieldType(index) != OrvDataSchema::Items)
        return list;
    list.reserve(a->size);
    for (qint32 i = 0; i < a->size; ++i)
        list.append(a->v.items[i]);
    return list;
}

OrvDataStorageItem OrvDataStorageItem::valueAsItem(const char *name) const
{
    const int index = d->schema->fieldIndex(name);
    const DataAtom *a = d->atom(index);
    if (!a || d->schema->fieldType(index) != OrvDataSchema::Items)
        return Null;
    return a->v.items[0];
}

QList<int> OrvDataStorageItem::valueAsIntVector(const char *name) const
{
    const int index = d->schema->fieldIndex(name);
    const DataAtom *a = d->atom(index);
    QList<int> list;
    if (!a || d->schema->fieldType(index) != OrvDataSchema::IntVector)
        return list;
    list.resize(a->size);
    std::memcpy(list.data(), a->v.ints, sizeof(qint32) * size_t(a->size));
    return list;
}

bool OrvDataStorageItem::contains(const char *name) const
{
    return d->atom(d->schema->fieldIndex(name)) != nullptr;
}

int OrvDataStorageItem::listSize(const char *name) const
{
    const DataAtom *a = d->atom(d->schema->fieldIndex(name));
    return a ? a->size : 0;
}

bool OrvDataStorageItem::listContains(const char *listName, const char *fieldName, const QVariant &v) const
{
    const int index = d->schema->fieldIndex(listName);
    const DataAtom *a = d->atom(index);
    if (!a || d->schema->fieldType(index) != OrvDataSchema::Items)
        return false;
    for (qint32 i = 0; i < a->size; ++i) {
        if (Orv::variantEquals(a->v.items[i].value(fieldName), v))
            return true;
    }
    return false;
}

bool OrvDataStorageItem::intVectorContains(const char *name, int v) const
{
    const int index = d->schema->fieldIndex(name);
    const DataAtom *a = d->atom(index);
    if (!a || d->schema->fieldType(index) != OrvDataSchema::IntVector)
        return false;
    for (qint32 i = 0; i < a->size; ++i) {
        if (a->v.ints[i] == v)
            return true;
    }
    return false;
}

QString OrvDataStorageItem::embeddedText() const
{
    return valueAsString(EmbeddedTextName);
}

QList<QByteArray> OrvDataStorageItem::keys() const
{
    return d->schema->fieldNames();
}

bool OrvDataStorageItem::isEmpty() const
{
    return d->values.isEmpty();
}

OrvDataSchema *OrvDataStorageItem::schema() const
{
    return d->schema;
}

OrvDataSchema *OrvDataStorageItem::schemaForKey(const char *name) const
{
    return d->schema->nestedItemSchema(name);
}

OrvAttachedData *OrvDataStorageItem::attachedData() const
{
    return d->attachedData();
}

QString OrvDataStorageItem::name() const
{
    return d->name;
}

// ---------------------------------------------------------------- writing

// Adopts a list for field index of schema: the first record's schema
// becomes the nested schema when there is none, and every record is
// migrated to the nested schema.
static void adoptItems(OrvDataSchema *schema, int index, QList<OrvDataStorageItem> &items)
{
    if (!schema->nestedItemSchema(index) && !items.isEmpty())
        schema->setNestedItemSchema(index, items.first().schema());
    OrvDataSchema *nested = schema->nestedItemSchema(index);
    if (!nested)
        return;
    for (OrvDataStorageItem &item : items)
        item.migrate(nested);
}

static DataAtom atomFromItems(const QList<OrvDataStorageItem> &items)
{
    DataAtom atom;
    if (items.isEmpty())
        return atom;
    atom.v.items = static_cast<OrvDataStorageItem *>(::operator new(sizeof(OrvDataStorageItem) * size_t(items.size())));
    for (qsizetype i = 0; i < items.size(); ++i)
        new (atom.v.items + i) OrvDataStorageItem(items.at(i));
    atom.size = qint32(items.size());
    return atom;
}

void OrvDataStorageItem::insert(const char *name, const QVariant &v)
{
    if (!v.isValid())
        return;
    int index = d->schema->fieldIndex(name);
    if (index == -1)
        index = d->schema->addNewField(name, typeForVariant(v));
    if (index == -1)
        return;
    const int type = d->schema->fieldType(index);
    if (type == OrvDataSchema::Invalid)
        return;
    DataAtom atom;
    if (type == OrvDataSchema::Items) {
        QList<OrvDataStorageItem> items;
        if (v.userType() == QMetaType::QVariantList) {
            const QVariantList &list = *static_cast<const QVariantList *>(v.constData());
            items.reserve(list.size());
            for (const QVariant &element : list)
                items.append(castItem(element));
        } else {
            items.append(castItem(v));
        }
        adoptItems(d->schema, index, items);
        atom = atomFromItems(items);
    } else {
        OrvAtom::fromVariant(v, type, &atom);
    }
    d->store(index, atom, true);
}

void OrvDataStorageItem::insertNoSqueeze(const char *name, const QVariant &v)
{
    insert(name, v);
}

void OrvDataStorageItem::insertUtf8StringNoSqueeze(const char *name, const char *text, int length)
{
    int index = d->schema->fieldIndex(name);
    if (index == -1)
        index = d->schema->addNewField(name, OrvDataSchema::String);
    if (index == -1)
        return;
    d->storeUtf8(index, d->schema->fieldType(index), text, length);
}

void OrvDataStorageItem::insertNoSqueeze(const char *name, const QList<int> &values)
{
    int index = d->schema->fieldIndex(name);
    if (index == -1)
        index = d->schema->addNewField(name, OrvDataSchema::IntVector);
    if (index == -1 || d->schema->fieldType(index) != OrvDataSchema::IntVector)
        return;
    DataAtom atom;
    if (!values.isEmpty()) {
        atom.v.ints = static_cast<qint32 *>(std::malloc(sizeof(qint32) * size_t(values.size())));
        std::memcpy(atom.v.ints, values.constData(), sizeof(qint32) * size_t(values.size()));
        atom.size = qint32(values.size());
    }
    d->store(index, atom, false);
}

void OrvDataStorageItem::insertNoSqueeze(const char *name, QList<OrvDataStorageItem> &items)
{
    int index = d->schema->fieldIndex(name);
    if (index == -1)
        index = d->schema->addNewField(name, OrvDataSchema::Items);
    if (index == -1 || d->schema->fieldType(index) != OrvDataSchema::Items)
        return;
    adoptItems(d->schema, index, items);
    d->store(index, atomFromItems(items), false);
}

void OrvDataStorageItem::insertNoSqueeze(const char *name, const OrvDataStorageItem &item)
{
    QList<OrvDataStorageItem> items;
    items.append(item);
    insertNoSqueeze(name, items);
}

void OrvDataStorageItem::appendItemNoSqueeze(const char *name, const OrvDataStorageItem &item)
{
    QList<OrvDataStorageItem> items = valueAsItemsList(name);
    items.append(item);
    insertNoSqueeze(name, items);
}

void OrvDataStorageItem::remove(const char *name)
{
    const int index = d->schema->fieldIndex(name);
    if (index < 0 || index >= d->values.size())
        return;
    OrvAtom::release(d->values[index], d->schema->fieldType(index));
}

void OrvDataStorageItem::trimString(const char *name, int maxChars)
{
    const int index = d->schema->fieldIndex(name);
    const DataAtom *a = d->atom(index);
    if (!a || d->schema->fieldType(index) != OrvDataSchema::String || maxChars < 0)
        return;
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(a->text());
    int pos = 0;
    int chars = 0;
    while (pos < a->size && chars < maxChars) {
        const unsigned char lead = bytes[pos];
        int len = 2;
        if (lead >= 0x01 && lead <= 0x7F)
            len = 1;
        else if (lead >= 0xE0 && lead <= 0xEF)
            len = 3;
        else if (lead >= 0xF0)
            len = 4;
        pos = qMin(pos + len, int(a->size));
        ++chars;
    }
    if (pos == a->size)
        return;
    d->store(index, OrvAtom::fromText(a->text(), pos), false);
}

void OrvDataStorageItem::setName(const QString &name)
{
    d->name = name;
}

void OrvDataStorageItem::squeeze()
{
    d->values.squeeze();
}

// ---------------------------------------------------------------- schemas

void OrvDataStorageItem::setSchema(OrvDataSchema *schema)
{
    if (!schema)
        return;
    OrvDataStorageItemData *fresh = new OrvDataStorageItemData(schema);
    fresh->name = d->name;
    if (!d->values.isEmpty()) {
        const int n = schema->fieldNumber();
        fresh->values.resize(n);
        OrvDataSchema *old = d->schema;
        for (qsizetype i = 0; i < d->values.size(); ++i) {
            const DataAtom &a = d->values.at(i);
            if (!a.size)
                continue;
            const int target = schema->fieldIndex(old->fieldName(int(i)).constData());
            if (target < 0 || target >= n)
                continue;
            const int oldType = old->fieldType(int(i));
            const int newType = schema->fieldType(target);
            DataAtom converted;
            if (oldType == newType)
                converted = OrvAtom::copy(a, oldType);
            else
                OrvAtom::fromVariant(OrvAtom::toVariant(a, oldType), newType, &converted);
            DataAtom &slot = fresh->values[target];
            if (slot.size)
                OrvAtom::release(slot, newType);
            slot = converted;
        }
    }
    fresh->ref.ref();
    if (!d->ref.deref())
        delete d;
    d = fresh;
}

void OrvDataStorageItem::migrate(OrvDataSchema *schema)
{
    if (!schema || schema == d->schema)
        return;
    OrvDataSchema *old = d->schema;
    OrvDataSchema::mergeSchemas(old, schema);
    const QList<int> nested = old->nestedItemIndexes();
    for (int index : nested) {
        if (index < 0 || index >= d->values.size())
            continue;
        const int target = schema->fieldIndex(old->fieldName(index).constData());
        if (target == -1)
            continue;
        DataAtom &a = d->values[index];
        if (!a.size || old->fieldType(index) != OrvDataSchema::Items)
            continue;
        QList<OrvDataStorageItem> items;
        items.reserve(a.size);
        for (qint32 i = 0; i < a.size; ++i)
            items.append(a.v.items[i]);
        adoptItems(schema, target, items);
        for (qint32 i = 0; i < a.size; ++i)
            a.v.items[i] = items.at(i);
    }
    setSchema(schema);
}
