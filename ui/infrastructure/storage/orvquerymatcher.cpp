#include "infrastructure/storage/orvquerymatcher_p.h"

#include "infrastructure/storage/orvdataschema.h"
#include "infrastructure/storage/orvdatastorageitem_p.h"
#include "infrastructure/storage/orvdatastoragequery.h"
#include "infrastructure/storage/orvindexkey_p.h"
#include "infrastructure/storage/orvvariantcompare.h"

#include <cmath>

namespace {

using Compiled = OrvQueryMatcher::Compiled;

bool isIntegerType(int t)
{
    return t == OrvDataSchema::Bool || t == OrvDataSchema::Int || t == OrvDataSchema::UInt || t == OrvDataSchema::LongLong
           || t == OrvDataSchema::ULongLong;
}

qint64 atomAsLongLong(const DataAtom &a, int type)
{
    switch (type) {
    case OrvDataSchema::Bool: return a.v.b ? 1 : 0;
    case OrvDataSchema::Int: return a.v.i;
    case OrvDataSchema::UInt: return qint64(a.v.u);
    default: return a.v.ll; // 64-bit integers, unsigned ones by their bits
    }
}

// The signed 32-bit conversion the record-value order uses.
int atomOrderInt(const DataAtom &a, int type)
{
    switch (type) {
    case OrvDataSchema::Float: return Orv::variantToInt(QVariant(a.v.f));
    case OrvDataSchema::String: {
        bool ok = false;
        const qlonglong l = OrvAtom::rawBytes(a).toLongLong(&ok);
        return ok ? int(l) : 0;
    }
    case OrvDataSchema::Bool: return a.v.b ? 1 : 0;
    case OrvDataSchema::Int: return a.v.i;
    case OrvDataSchema::UInt: return int(a.v.u);
    default: return int(a.v.ll);
    }
}

// The condition value converted to the field's type as a 64-bit integer.
bool toFieldInteger(const QVariant &value, int type, qint64 *result)
{
    QVariant converted;
    if (!Orv::convertVariant(value, Orv::metaTypeFor(type), &converted))
        return false;
    switch (type) {
    case OrvDataSchema::Bool: *result = converted.toBool() ? 1 : 0; break;
    case OrvDataSchema::UInt: *result = qint64(converted.toUInt()); break;
    case OrvDataSchema::ULongLong: *result = qint64(converted.toULongLong()); break;
    default: *result = converted.toLongLong(); break;
    }
    return true;
}

bool toFieldText(const QVariant &value, QByteArray *result)
{
    QVariant converted;
    if (!Orv::convertVariant(value, QMetaType::QString, &converted))
        return false;
    *result = converted.toString().toUtf8();
    return true;
}

void compileEquality(Compiled &c, const QVariant &value)
{
    const bool equal = c.kind == StorageQueryCondition::Equal;
    if (!value.isValid()) {
        c.mode = Compiled::Constant;
        c.validResult = !equal;
        return;
    }
    const int ct = value.userType();
    if (c.type == OrvDataSchema::String) {
        if (toFieldText(value, &c.text)) {
            c.mode = Compiled::EqText;
        } else {
            c.mode = Compiled::Constant;
            c.validResult = !equal;
        }
        return;
    }
    if (Orv::isNumericType(ct)) {
        if (c.type == OrvDataSchema::Float || ct == QMetaType::Float) {
            c.mode = Compiled::EqFloat;
            c.realValue = double(float(value.toDouble()));
        } else if (ct == QMetaType::Double) {
            c.mode = Compiled::EqReal;
            c.realValue = value.toDouble();
        } else {
            c.mode = Compiled::EqInt;
            c.intValue = value.toLongLong();
        }
        return;
    }
    if (c.type == OrvDataSchema::Float) {
        QVariant converted;
        if (Orv::convertVariant(value, QMetaType::Float, &converted)) {
            c.mode = Compiled::EqFloat;
            c.realValue = double(converted.toFloat());
        } else {
            c.mode = Compiled::Constant;
            c.validResult = !equal;
        }
        return;
    }
    if (toFieldInteger(value, c.type, &c.intValue)) {
        c.mode = Compiled::EqInt;
    } else {
        c.mode = Compiled::Constant;
        c.validResult = !equal;
    }
}

void compileOrder(Compiled &c, const QVariant &value)
{
    if (!value.isValid()) {
        // A valid value is after an invalid one.
        c.mode = Compiled::Constant;
        c.validResult = c.kind == StorageQueryCondition::Greater || c.kind == StorageQueryCondition::GreaterOrEqual;
        return;
    }
    const int ct = value.userType();
    if (ct == Orv::metaTypeFor(c.type)) {
        if (c.type == OrvDataSchema::String) {
            c.mode = Compiled::OrdText;
            c.text = static_cast<const QString *>(value.constData())->toUtf8();
            return;
        }
        if (c.type == OrvDataSchema::UInt) {
            c.mode = Compiled::OrdUInt;
            c.intValue = value.toUInt();
            return;
        }
        if (c.type == OrvDataSchema::Bool) {
            c.mode = Compiled::OrdBool;
            c.intValue = value.toBool() ? 1 : 0;
            return;
        }
    }
    c.mode = Compiled::OrdInt;
    c.intValue = Orv::variantToInt(value);
}

void compileSet(Compiled &c, const OrvVariantSet &set)
{
    if (c.type == OrvDataSchema::String) {
        for (const QVariant &member : set.values()) {
            QByteArray text;
            if (member.isValid() && toFieldText(member, &text))
                c.texts.insert(text);
        }
        c.mode = Compiled::InText;
        return;
    }
    if (!isIntegerType(c.type))
        return; // General
    for (const QVariant &member : set.values()) {
        if (!member.isValid())
            continue;
        const int mt = member.userType();
        if (Orv::isNumericType(mt)) {
            if (mt == QMetaType::Float || mt == QMetaType::Double) {
                const double d = mt == QMetaType::Float ? double(member.toFloat()) : member.toDouble();
                if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.2e18)
                    c.ints.insert(qint64(d));
            } else {
                c.ints.insert(member.toLongLong());
            }
            continue;
        }
        qint64 v = 0;
        if (toFieldInteger(member, c.type, &v))
            c.ints.insert(v);
    }
    c.mode = Compiled::InInt;
}

int compareOrder(const Compiled &c, const DataAtom &a)
{
    switch (c.mode) {
    case Compiled::OrdText: return OrvAtom::compareUtf8(a.text(), a.size, c.text.constData(), int(c.text.size()));
    case Compiled::OrdUInt: return a.v.u < quint32(c.intValue) ? -1 : (a.v.u > quint32(c.intValue) ? 1 : 0);
    case Compiled::OrdBool: {
        const int b = a.v.b ? 1 : 0;
        return b < c.intValue ? -1 : (b > c.intValue ? 1 : 0);
    }
    default: {
        const int v = atomOrderInt(a, c.type);
        return v < c.intValue ? -1 : (v > c.intValue ? 1 : 0);
    }
    }
}

} // namespace

OrvQueryMatcher::OrvQueryMatcher(const OrvDataStorageQuery &query, OrvDataSchema *schema, int firstCondition, quint64 skip)
    : m_schema(schema)
{
    const QList<StorageQueryCondition> &conditions = query.conditions();
    for (qsizetype i = firstCondition; i < conditions.size(); ++i) {
        if (i < 64 && (skip & (quint64(1) << i)))
            continue;
        const StorageQueryCondition &condition = conditions.at(i);
        Compiled c;
        c.condition = &condition;
        c.kind = condition.kind;
        const QByteArray &field = condition.fieldName;
        const bool plain = schema && !field.contains('/') && !schema->isVector(field.constData());
        if (plain && condition.kind != StorageQueryCondition::Unknown) {
            c.position = schema->fieldIndex(field.constData());
            c.type = c.position == -1 ? OrvDataSchema::Invalid : schema->fieldType(c.position);
            // What a record without the value gives: the general path on an
            // empty record over a schema without the field.
            c.missingResult = condition.matches(OrvDataStorageItem(static_cast<OrvDataSchema *>(nullptr)));
            if (c.type == OrvDataSchema::Invalid) {
                c.mode = Compiled::Constant;
                c.validResult = c.missingResult;
            } else if (c.type == OrvDataSchema::Items) {
                c.mode = Compiled::General;
            } else if (c.kind == StorageQueryCondition::Equal || c.kind == StorageQueryCondition::NotEqual) {
                compileEquality(c, condition.value);
            } else if (c.kind == StorageQueryCondition::In || c.kind == StorageQueryCondition::NotIn) {
                compileSet(c, condition.valueSet);
            } else {
                compileOrder(c, condition.value);
            }
        }
        m_conditions.append(c);
    }
}

bool OrvQueryMatcher::test(const Compiled &c, const OrvDataStorageItem &item) const
{
    if (c.mode == Compiled::General)
        return c.condition->matches(item);
    const DataAtom a = item.data_ptr()->atom(c.position);
    if (!a.hasValue())
        return c.missingResult;
    switch (c.mode) {
    case Compiled::Constant: return c.validResult;
    case Compiled::EqInt: return (atomAsLongLong(a, c.type) == c.intValue) == (c.kind == StorageQueryCondition::Equal);
    case Compiled::EqReal: return (OrvAtom::toDouble(a, c.type) == c.realValue) == (c.kind == StorageQueryCondition::Equal);
    case Compiled::EqFloat:
        return (float(OrvAtom::toDouble(a, c.type)) == float(c.realValue)) == (c.kind == StorageQueryCondition::Equal);
    case Compiled::EqText: {
        const bool equal = a.size == c.text.size() && memcmp(a.text(), c.text.constData(), size_t(a.size)) == 0;
        return equal == (c.kind == StorageQueryCondition::Equal);
    }
    case Compiled::InInt: return c.ints.contains(atomAsLongLong(a, c.type)) == (c.kind == StorageQueryCondition::In);
    case Compiled::InText: return c.texts.contains(OrvAtom::rawBytes(a)) == (c.kind == StorageQueryCondition::In);
    default: {
        const int cmp = compareOrder(c, a);
        switch (c.kind) {
        case StorageQueryCondition::Less: return cmp < 0;
        case StorageQueryCondition::LessOrEqual: return cmp <= 0;
        case StorageQueryCondition::Greater: return cmp > 0;
        default: return cmp >= 0;
        }
    }
    }
}

void OrvQueryMatcher::prefetchCells(const OrvDataStorageItem &item) const
{
    const OrvDataStorageItemData *data = item.data_ptr();
    if (data->schema != m_schema)
        return;
    for (const Compiled &c : m_conditions) {
        if (c.mode != Compiled::General) {
            if (const void *cell = data->cellAddress(c.position))
                __builtin_prefetch(cell);
        }
    }
}

void OrvQueryMatcher::prefetchTexts(const OrvDataStorageItem &item) const
{
    const OrvDataStorageItemData *data = item.data_ptr();
    if (data->schema != m_schema)
        return;
    for (const Compiled &c : m_conditions) {
        if (c.type != OrvDataSchema::String || c.mode == Compiled::General || c.mode == Compiled::Constant)
            continue;
        if (const void *text = data->textAddress(c.position))
            __builtin_prefetch(text);
    }
}

bool OrvQueryMatcher::matches(const OrvDataStorageItem &item) const
{
    if (item.data_ptr()->schema != m_schema) {
        for (const Compiled &c : m_conditions) {
            if (!c.condition->matches(item))
                return false;
        }
        return true;
    }
    for (const Compiled &c : m_conditions) {
        if (!test(c, item))
            return false;
    }
    return true;
}
