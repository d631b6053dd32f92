#ifndef ORVDATASTORAGEITEM_P_H
#define ORVDATASTORAGEITEM_P_H

#include "infrastructure/storage/orvdataschema.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QtEndian>
#include <QtCore/qalgorithms.h>

#include <cstring>

// One value cell, 16 bytes: scalars (64-bit integers included) and texts
// of up to 8 bytes live in the cell itself; longer texts, item lists and int
// vectors in storage the cell owns, except texts packed into the record's
// own block (marked in aux), which go with the record.
struct DataAtom
{
    enum {
        InlineText = 8
    };
    enum AuxFlag : quint32 {
        PackedText = 1
    };

    union
    {
        bool b;
        qint32 i;
        quint32 u;
        float f;
        qint64 ll;
        quint64 ull;
        char *str;
        char inl[InlineText];
        OrvDataStorageItem *items;
        qint32 *ints;
    } v;
    // 0: no value; 1: a scalar; byte length of a text; element count of a
    // list or vector.
    qint32 size = 0;
    quint32 aux = 0;

    DataAtom() { v.ull = 0; }
    bool hasValue() const { return size != 0; }
    const char *text() const { return size <= InlineText ? v.inl : v.str; }
};

// A record's data in one block: this header, then its cells, then the long
// texts packed behind them. The block never moves while it is shared, so
// handles stay valid; cells that outgrow it move to an array of their own
// whose address the first inline cell keeps. Names are interned process-wide
// and attached data sits in a side table, so that records pay a byte for
// the one and a flag bit for the other.
class OrvDataStorageItemData
{
public:
    enum Flag : quint8 {
        OutOfLine = 1,   // the cells live in an array of their own
        Touched = 2,     // a value was ever stored
        HasAttached = 4, // attached data in the side table
        SideName = 8,    // the name in the side table (interning full)
        InSlab = 16      // the block was cut from a slab (see create)
    };

    // A block with room for `cells` cells and `textBytes` bytes of packed
    // text; the caller takes the first reference.
    // With `bulk`, the block is cut from a per-thread slab shared with the
    // records made next to it: for loads, whose records live and go
    // together, it saves a heap allocation per record and its overhead.
    static OrvDataStorageItemData *create(OrvDataSchema *schema, int cells, int textBytes = 0, bool bulk = false);
    static OrvDataStorageItemData *create(OrvDataSchema *schema);
    static void destroy(OrvDataStorageItemData *data);
    // A handle taking a share of data.
    static OrvDataStorageItem handle(OrvDataStorageItemData *data) { return OrvDataStorageItem(data); }

    // The cell of a field, or null when the field holds no value.
    const DataAtom *atom(int index) const
    {
        if (index < 0 || index >= cellCount())
            return nullptr;
        const DataAtom &a = cells()[index];
        return a.size ? &a : nullptr;
    }
    OrvDataSchema::Type typeAt(int index) const { return schema->fieldType(index); }

    int cellCount() const { return (flags & OutOfLine) ? inlineCells()[0].size : inlineCount; }
    DataAtom *cells() { return (flags & OutOfLine) ? reinterpret_cast<DataAtom *>(inlineCells()[0].v.str) : inlineCells(); }
    const DataAtom *cells() const
    {
        return (flags & OutOfLine) ? reinterpret_cast<const DataAtom *>(inlineCells()[0].v.str) : inlineCells();
    }
    // The first byte behind the inline cells, where packed texts start.
    char *textArea() { return reinterpret_cast<char *>(inlineCells() + inlineCount); }
    bool isEmpty() const { return !(flags & Touched); }

    // Puts the cell at index (growing the cells), releasing the old one.
    void store(int index, const DataAtom &atom);
    void releaseAll();
    // Stores a field of the given schema type from UTF-8 text of `length`
    // bytes, converted by the type (never reads past `length`). With an
    // arena, a long text is packed there and the arena advanced; the caller
    // made the block with room for it.
    void storeUtf8(int index, int type, const char *text, int length, char **arena = nullptr);

    QString name() const;
    void setName(const QString &name);
    OrvAttachedData *attachedData() const;
    void setAttachedData(OrvAttachedData *attached);

    // Moves the cells into an array of their own holding at least `count`,
    // copying packed texts out of the block when `unpack` is set.
    void moveOutOfLine(int count, bool unpack);
    // A fresh block holding this one's values tightly (texts packed), or
    // null when there is nothing to gain. Only for unshared data; the
    // caller destroys this block's shell with destroyShell.
    OrvDataStorageItemData *repacked();
    static void destroyShell(OrvDataStorageItemData *data);

    QAtomicInt ref;
    quint16 inlineCount = 0;
    quint8 flags = 0;
    quint8 nameSlot = 0;
    OrvDataSchema *schema;

private:
    explicit OrvDataStorageItemData(OrvDataSchema *s) : schema(s) { }
    ~OrvDataStorageItemData() = default;
    DataAtom *inlineCells() { return reinterpret_cast<DataAtom *>(this + 1); }
    const DataAtom *inlineCells() const { return reinterpret_cast<const DataAtom *>(this + 1); }
    Q_DISABLE_COPY(OrvDataStorageItemData)
};

namespace OrvAtom {

void release(DataAtom &atom, int type);
DataAtom copy(const DataAtom &atom, int type);
// The value as the record's `value` gives it.
QVariant toVariant(const DataAtom &atom, int type);
// The QVariant rule of writes; false when the cell holds no value.
bool fromVariant(const QVariant &value, int type, DataAtom *atom);
DataAtom fromText(const char *bytes, int length);
// UTF-8 text of a text cell.
inline QByteArray rawBytes(const DataAtom &atom)
{
    return QByteArray::fromRawData(atom.text(), atom.size);
}

// Typed reads of a cell of the given type (see the conversion table).
int toInt(const DataAtom &atom, int type);
double toDouble(const DataAtom &atom, int type);

// QString order (UTF-16 code units) of two UTF-8 texts without decoding
// them into QStrings: <0, 0 or >0.
int compareUtf8Slow(const char *a, int alen, const char *b, int blen);
// The same, deciding here when the first difference lies between two ASCII
// bytes (found eight bytes at a time) or when the texts are equal.
inline int compareUtf8(const char *a, int alen, const char *b, int blen)
{
    const int n = alen < blen ? alen : blen;
    int k = 0;
    while (k + 8 <= n) {
        quint64 x;
        quint64 y;
        std::memcpy(&x, a + k, 8);
        std::memcpy(&y, b + k, 8);
        if (x != y) {
            k += int(qCountTrailingZeroBits(qFromLittleEndian(x ^ y)) / 8);
            break;
        }
        k += 8;
    }
    while (k < n && a[k] == b[k])
        ++k;
    if (k < n) {
        const auto ca = static_cast<unsigned char>(a[k]);
        const auto cb = static_cast<unsigned char>(b[k]);
        if (ca < 0x80 && cb < 0x80)
            return ca < cb ? -1 : 1;
    } else if (alen == blen) {
        return 0;
    }
    return compareUtf8Slow(a, alen, b, blen);
}

} // namespace OrvAtom

#endif // ORVDATASTORAGEITEM_P_H
