// Value cells of records: storage, conversion and comparison.
#include "infrastructure/storage/orvdatastorageitem_p.h"

#include "infrastructure/storage/orvvariantcompare.h"

#include <QtCore/QHashFunctions>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace OrvAtom {

namespace {

// Heap blocks of item lists and int vectors keep the count in front, so
// that a cell needs only the pointer.
char *heapBase(OrvDataStorageItem *items)
{
    return reinterpret_cast<char *>(items) - sizeof(qint64);
}

char *heapBase(qint32 *ints)
{
    return reinterpret_cast<char *>(ints) - sizeof(qint32);
}

void freeItems(OrvDataStorageItem *items)
{
    const qint64 count = reinterpret_cast<const qint64 *>(items)[-1];
    for (qint64 i = 0; i < count; ++i)
        items[i].~OrvDataStorageItem();
    std::free(heapBase(items));
}

} // namespace

void releaseCell(DataCell &cell, quint8 tag)
{
    switch (tag) {
    case OrvDataStorageItemData::HeapText: std::free(cell.text); break;
    case OrvDataStorageItemData::ItemList: freeItems(cell.items); break;
    case OrvDataStorageItemData::IntList: std::free(heapBase(cell.ints)); break;
    default: break;
    }
    cell.bits = 0;
}

DataAtom fromText(const char *bytes, int length)
{
    DataAtom atom;
    if (length <= 0)
        return atom;
    if (length <= DataAtom::InlineText) {
        std::memcpy(atom.v.inl, bytes, size_t(length));
    } else {
        char *stored = static_cast<char *>(std::malloc(size_t(OrvCellText::storedBytes(length))));
        if (!stored)
            throw std::bad_alloc();
        OrvCellText::write(stored, bytes, length);
        atom.v.str = stored + OrvCellText::prefixBytes(length);
    }
    atom.size = length;
    return atom;
}

DataAtom fromItems(const OrvDataStorageItem *items, qsizetype count)
{
    DataAtom atom;
    if (count <= 0)
        return atom;
    char *base = static_cast<char *>(std::malloc(sizeof(qint64) + sizeof(OrvDataStorageItem) * size_t(count)));
    if (!base)
        throw std::bad_alloc();
    const qint64 n = count;
    std::memcpy(base, &n, sizeof n);
    atom.v.items = reinterpret_cast<OrvDataStorageItem *>(base + sizeof(qint64));
    for (qsizetype i = 0; i < count; ++i)
        new (atom.v.items + i) OrvDataStorageItem(items[i]);
    atom.size = qint32(count);
    return atom;
}

DataAtom fromInts(const qint32 *ints, qsizetype count)
{
    DataAtom atom;
    if (count <= 0)
        return atom;
    char *base = static_cast<char *>(std::malloc(sizeof(qint32) * size_t(count + 1)));
    if (!base)
        throw std::bad_alloc();
    const qint32 n = qint32(count);
    std::memcpy(base, &n, sizeof n);
    atom.v.ints = reinterpret_cast<qint32 *>(base + sizeof(qint32));
    std::memcpy(atom.v.ints, ints, sizeof(qint32) * size_t(count));
    atom.size = n;
    return atom;
}

DataAtom copy(const DataAtom &atom, int type)
{
    if (!atom.size)
        return DataAtom();
    switch (type) {
    case OrvDataSchema::String: return fromText(atom.text(), atom.size);
    case OrvDataSchema::Items: return fromItems(atom.v.items, atom.size);
    case OrvDataSchema::IntVector: return fromInts(atom.v.ints, atom.size);
    default: {
        DataAtom loose = atom;
        loose.aux = 0;
        return loose;
    }
    }
}

QVariant toVariant(const DataAtom &atom, int type)
{
    if (!atom.size)
        return QVariant();
    switch (type) {
    case OrvDataSchema::Bool: return QVariant(atom.v.b);
    case OrvDataSchema::Int: return QVariant(int(atom.v.i));
    case OrvDataSchema::UInt: return QVariant(uint(atom.v.u));
    case OrvDataSchema::LongLong: return QVariant(qlonglong(atom.v.ll));
    case OrvDataSchema::ULongLong: return QVariant(qulonglong(atom.v.ull));
    case OrvDataSchema::Float: return QVariant(atom.v.f);
    case OrvDataSchema::String: return QVariant(QString::fromUtf8(atom.text(), atom.size));
    case OrvDataSchema::Items: {
        QVariantList list;
        list.reserve(atom.size);
        for (qint32 i = 0; i < atom.size; ++i)
            list.append(QVariant::fromValue(atom.v.items[i]));
        return list;
    }
    default: return QVariant();
    }
}

static bool isItemVariant(const QVariant &value)
{
    return value.userType() == qMetaTypeId<OrvDataStorageItem>();
}

bool fromVariant(const QVariant &value, int type, DataAtom *atom)
{
    *atom = DataAtom();
    if (!value.isValid())
        return false;
    bool ok = true;
    switch (type) {
    case OrvDataSchema::Bool: atom->v.b = value.toBool(); break;
    case OrvDataSchema::Int: atom->v.i = value.toInt(&ok); break;
    case OrvDataSchema::UInt: atom->v.u = value.toUInt(&ok); break;
    case OrvDataSchema::LongLong: atom->v.ll = value.toLongLong(&ok); break;
    case OrvDataSchema::ULongLong: atom->v.ull = value.toULongLong(&ok); break;
    case OrvDataSchema::Float: atom->v.f = float(value.toDouble(&ok)); break;
    case OrvDataSchema::String: {
        const QByteArray utf8 = value.toString().toUtf8();
        *atom = fromText(utf8.constData(), int(utf8.size()));
        return atom->size != 0;
    }
    case OrvDataSchema::Items: {
        if (isItemVariant(value)) {
            const OrvDataStorageItem item = value.value<OrvDataStorageItem>();
            *atom = fromItems(&item, 1);
            return true;
        }
        const QVariantList list = value.toList();
        if (list.isEmpty() || !isItemVariant(list.first()))
            return false;
        QList<OrvDataStorageItem> items;
        items.reserve(list.size());
        for (const QVariant &element : list)
            items.append(element.value<OrvDataStorageItem>());
        *atom = fromItems(items.constData(), items.size());
        return true;
    }
    default: return false;
    }
    if (!ok) {
        *atom = DataAtom();
        return false;
    }
    atom->size = 1;
    return true;
}

static int truncateToInt(double value)
{
    if (!std::isfinite(value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return int(value);
}

int toInt(const DataAtom &atom, int type)
{
    switch (type) {
    case OrvDataSchema::Bool: return atom.v.b ? 1 : 0;
    case OrvDataSchema::Int: return atom.v.i;
    case OrvDataSchema::UInt: return int(atom.v.u);
    case OrvDataSchema::LongLong:
    case OrvDataSchema::ULongLong: return int(quint32(atom.v.ull & 0xffffffffu));
    case OrvDataSchema::Float: return truncateToInt(double(atom.v.f));
    case OrvDataSchema::String: {
        bool ok = false;
        const int i = rawBytes(atom).toInt(&ok);
        return ok ? i : 0;
    }
    default: return 0;
    }
}

double toDouble(const DataAtom &atom, int type)
{
    switch (type) {
    case OrvDataSchema::Bool: return atom.v.b ? 1.0 : 0.0;
    case OrvDataSchema::Int: return double(atom.v.i);
    case OrvDataSchema::UInt: return double(atom.v.u);
    case OrvDataSchema::LongLong: return double(atom.v.ll);
    case OrvDataSchema::ULongLong: return double(atom.v.ull);
    case OrvDataSchema::Float: return double(atom.v.f);
    case OrvDataSchema::String: {
        bool ok = false;
        const double d = rawBytes(atom).toDouble(&ok);
        return ok ? d : 0.0;
    }
    default: return 0.0;
    }
}

// Strict UTF-8 decoding of one character at p (n bytes left); -1 when the
// bytes there are not well-formed.
static int decodeUtf8(const unsigned char *p, int n)
{
    if (n <= 0)
        return -1;
    const unsigned char c = p[0];
    if (c < 0x80)
        return c;
    int len;
    int cp;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07;
    } else {
        return -1;
    }
    if (n < len)
        return -1;
    for (int i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return -1;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return -1;
    return cp;
}

int compareUtf8Slow(const char *a, int alen, const char *b, int blen)
{
    const int n = qMin(alen, blen);
    int k = 0;
    while (k < n && a[k] == b[k])
        ++k;
    if (k == n) {
        // One is a prefix of the other; a prefix ending inside a character
        // is malformed text and takes the slow path below.
        const char *longer = alen > blen ? a : b;
        if (alen == blen)
            return 0;
        if ((static_cast<unsigned char>(longer[n]) & 0xC0) != 0x80)
            return alen < blen ? -1 : 1;
    } else {
        int s = k;
        while (s > 0 && (static_cast<unsigned char>(a[s]) & 0xC0) == 0x80)
            --s;
        const int ca = decodeUtf8(reinterpret_cast<const unsigned char *>(a) + s, alen - s);
        const int cb = decodeUtf8(reinterpret_cast<const unsigned char *>(b) + s, blen - s);
        if (ca >= 0 && cb >= 0) {
            // UTF-16 order: a supplementary character sorts by its high
            // surrogate, below U+E000..U+FFFF.
            const int ua = ca < 0x10000 ? ca : 0xD800 + ((ca - 0x10000) >> 10);
            const int ub = cb < 0x10000 ? cb : 0xD800 + ((cb - 0x10000) >> 10);
            if (ua != ub)
                return ua < ub ? -1 : 1;
            const int la = ca < 0x10000 ? 0 : 0xDC00 + ((ca - 0x10000) & 0x3FF);
            const int lb = cb < 0x10000 ? 0 : 0xDC00 + ((cb - 0x10000) & 0x3FF);
            if (la != lb)
                return la < lb ? -1 : 1;
        }
    }
    const QString sa = QString::fromUtf8(a, alen);
    const QString sb = QString::fromUtf8(b, blen);
    return sa < sb ? -1 : (sb < sa ? 1 : 0);
}

} // namespace OrvAtom
