#include "infrastructure/storage/orvindexkey_p.h"

#include "infrastructure/storage/orvvariantcompare.h"
#include "infrastructure/storage/orvdatastorageitem_p.h"

#include <cmath>

namespace Orv {

KeyKind keyKindFor(int type)
{
    switch (type) {
    case OrvDataSchema::Bool:
    case OrvDataSchema::Int:
    case OrvDataSchema::UInt:
    case OrvDataSchema::LongLong:
    case OrvDataSchema::ULongLong:
    case OrvDataSchema::Items:
    case OrvDataSchema::IntVector: return KeyKind::Ord;
    case OrvDataSchema::Float: return KeyKind::Real;
    case OrvDataSchema::String: return KeyKind::Text;
    default: return KeyKind::None;
    }
}

int metaTypeFor(int type)
{
    switch (type) {
    case OrvDataSchema::Bool: return QMetaType::Bool;
    case OrvDataSchema::Int:
    case OrvDataSchema::IntVector: return QMetaType::Int;
    case OrvDataSchema::UInt: return QMetaType::UInt;
    case OrvDataSchema::LongLong: return QMetaType::LongLong;
    case OrvDataSchema::ULongLong: return QMetaType::ULongLong;
    case OrvDataSchema::Float: return QMetaType::Float;
    case OrvDataSchema::String: return QMetaType::QString;
    case OrvDataSchema::Items: return QMetaType::QVariantList;
    default: return QMetaType::UnknownType;
    }
}

IndexKey copyKey(const IndexKey &key, KeyKind kind)
{
    if (kind == KeyKind::Text && key.len > IndexKey::InlineText) {
        IndexKey copy = IndexKey::ownedText(key.k.text, key.len);
        copy.id = key.id;
        return copy;
    }
    return key;
}

int compareKeys(const IndexKey &a, const IndexKey &b, KeyKind kind)
{
    const bool av = a.len >= 0;
    const bool bv = b.len >= 0;
    if (!av || !bv)
        return av == bv ? 0 : (av ? 1 : -1);
    switch (kind) {
    case KeyKind::Ord: return a.k.ord < b.k.ord ? -1 : (a.k.ord > b.k.ord ? 1 : 0);
    case KeyKind::Real: {
        const float fa = float(a.k.real);
        const float fb = float(b.k.real);
        return fa < fb ? -1 : (fb < fa ? 1 : 0);
    }
    case KeyKind::Text: return OrvAtom::compareUtf8(a.bytes(), a.len, b.bytes(), b.len);
    default: return 0;
    }
}

int keyToInt(const IndexKey &key, KeyKind kind, int type)
{
    switch (kind) {
    case KeyKind::Ord: return type == OrvDataSchema::UInt ? int(quint32(key.k.ord)) : int(key.k.ord);
    case KeyKind::Real: return variantToInt(QVariant(float(key.k.real)));
    case KeyKind::Text: {
        bool ok = false;
        const qlonglong l = QString::fromUtf8(key.bytes(), key.len).toLongLong(&ok);
        return ok ? int(l) : 0;
    }
    default: return 0;
    }
}

QVariant keyToVariant(const IndexKey &key, int type)
{
    if (key.len < 0)
        return QVariant();
    switch (type) {
    case OrvDataSchema::Bool: return QVariant(key.k.ord != 0);
    case OrvDataSchema::Int:
    case OrvDataSchema::IntVector: return QVariant(int(key.k.ord));
    case OrvDataSchema::UInt: return QVariant(uint(key.k.ord));
    case OrvDataSchema::LongLong: return QVariant(qlonglong(key.k.ord));
    case OrvDataSchema::ULongLong: return QVariant(qulonglong(quint32(key.k.ord)));
    case OrvDataSchema::Float: return QVariant(float(key.k.real));
    case OrvDataSchema::String: return QVariant(QString::fromUtf8(key.bytes(), key.len));
    case OrvDataSchema::Items: return QVariant(QVariantList());
    default: return QVariant();
    }
}

IndexKey keyFromVariant(const QVariant &value, int type)
{
    const int meta = metaTypeFor(type);
    if (!value.isValid() || meta == QMetaType::UnknownType)
        return IndexKey();
    QVariant v;
    if (!convertVariant(value, meta, &v))
        return IndexKey();
    switch (type) {
    case OrvDataSchema::Bool: return IndexKey::ordinal(v.toBool() ? 1 : 0);
    case OrvDataSchema::UInt: return IndexKey::ordinal(qint64(v.toUInt()));
    case OrvDataSchema::Int:
    case OrvDataSchema::IntVector:
    case OrvDataSchema::LongLong:
    case OrvDataSchema::ULongLong: return IndexKey::ordinal(variantToInt(v));
    case OrvDataSchema::Items: return IndexKey::ordinal(0);
    case OrvDataSchema::Float: return IndexKey::real(double(v.toFloat()));
    case OrvDataSchema::String: {
        const QByteArray utf8 = v.toString().toUtf8();
        if (utf8.isEmpty())
            return IndexKey();
        return IndexKey::ownedText(utf8.constData(), int(utf8.size()));
    }
    default: return IndexKey();
    }
}

} // namespace Orv
