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

// A value as readers see it and as writers hand it over, 16 bytes.
// Written values (loose) own what they point at: texts of up to 8 bytes
// live in v.inl, longer ones on the heap behind their length prefix (see
// OrvCellText), item lists and int vectors behind their count. Views of a
// record's cell (atom()) carry InBlock and point into the record for every
// text, so that a copied view stays valid as long as the record.
struct DataAtom
{
    enum {
        InlineText = 8
    };
    enum AuxFlag : quint32 {
        InBlock = 1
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
    const char *text() const { return (size > InlineText || aux) ? v.str : v.inl; }
};

// Long texts, in a block or on the heap, start with their byte length: one
// byte below 255, else 255 and four bytes, so that a cell needs only the
// pointer.
namespace OrvCellText {
inline int prefixBytes(int length)
{
    return length < 255 ? 1 : 5;
}
inline int storedBytes(int length)
{
    return prefixBytes(length) + length;
}
// Writes prefix and bytes at to.
inline void write(char *to, const char *bytes, int length)
{
    if (length < 255) {
        to[0] = char(length);
        std::memcpy(to + 1, bytes, size_t(length));
    } else {
        to[0] = char(255);
        const qint32 n = length;
        std::memcpy(to + 1, &n, 4);
        std::memcpy(to + 5, bytes, size_t(length));
    }
}
inline int length(const char *stored)
{
    const auto first = static_cast<unsigned char>(stored[0]);
    if (first < 255)
        return first;
    qint32 n;
    std::memcpy(&n, stored + 1, 4);
    return n;
}
} // namespace OrvCellText

// One cell of a record: eight bytes, their meaning given by the cell's tag.
union DataCell
{
    quint64 bits;
    char bytes[8];
    char *text; // a long text's prefix
    OrvDataStorageItem *items;
    qint32 *ints;
};

// A record's data in one block: this header, then one tag byte per field
// (next to the header, which readers touch anyway) padded to a word, then
// one 8-byte cell per field, then the long texts packed behind them. The
// block never moves while it is shared, so handles stay valid; cells that
// outgrow it move to an array of their own (count, cells, tags) whose
// address the first inline cell keeps. Names are interned process-wide and
// attached data sits in a side table, so that records pay a byte for the
// one and a flag bit for the other.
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
    // What a cell holds. The tag alone says what the cell owns, so cells
    // are released without asking the schema.
    enum Tag : quint8 {
        NoValue = 0,
        Scalar = 0x01,     // the value's bits
        ShortText = 0x10,  // | length 1..8: the bytes in the cell
        PackedText = 0x20, // a long text packed in this block
        HeapText = 0x21,   // a long text on the heap, owned by the cell
        ItemList = 0x30,   // items owned by the cell, their count before them
        IntList = 0x31     // ints owned by the cell, their count before them
    };
    struct Span
    {
        DataCell *cells;
        quint8 *tags;
        int count;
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
    // The bytes a text of `length` takes in a block's text area.
    static int packedBytes(int length) { return length > DataAtom::InlineText ? OrvCellText::storedBytes(length) : 0; }

    // A view of the value of a field (size 0 when the field holds none).
    DataAtom atom(int index) const
    {
        const Span s = span();
        if (uint(index) >= uint(s.count) || !s.tags[index])
            return DataAtom();
        return view(s.cells[index], s.tags[index]);
    }
    static DataAtom view(const DataCell &cell, quint8 tag)
    {
        DataAtom a;
        a.aux = DataAtom::InBlock;
        switch (tag >> 4) {
        case 0:
            a.v.ull = cell.bits;
            a.size = 1;
            break;
        case 1:
            a.v.str = const_cast<char *>(cell.bytes);
            a.size = tag & 0x0f;
            break;
        case 2: {
            const int length = OrvCellText::length(cell.text);
            a.v.str = cell.text + OrvCellText::prefixBytes(length);
            a.size = length;
            break;
        }
        default:
            a.v.ull = cell.bits;
            a.size = tag == ItemList ? qint32(reinterpret_cast<const qint64 *>(cell.items)[-1]) : cell.ints[-1];
            break;
        }
        return a;
    }
    // Where the cell of a field and a field's text start, for prefetches
    // (null when there is none); reads nothing behind the cell.
    const void *cellAddress(int index) const
    {
        const Span s = span();
        return uint(index) < uint(s.count) ? s.cells + index : nullptr;
    }
    const void *textAddress(int index) const
    {
        const Span s = span();
        if (uint(index) >= uint(s.count))
            return nullptr;
        const quint8 tag = s.tags[index];
        return (tag >> 4) == 1 ? static_cast<const void *>(s.cells[index].bytes)
                               : ((tag >> 4) == 2 ? s.cells[index].text : nullptr);
    }
    OrvDataSchema::Type typeAt(int index) const { return schema->fieldType(index); }

    Span span() const
    {
        auto *self = const_cast<OrvDataStorageItemData *>(this);
        if (Q_LIKELY(!(flags & OutOfLine)))
            return Span{self->inlineCells(), self->inlineTags(), inlineCount};
        char *array = self->inlineCells()[0].text;
        qint32 count;
        std::memcpy(&count, array, 4);
        DataCell *cells = reinterpret_cast<DataCell *>(array + 8);
        return Span{cells, reinterpret_cast<quint8 *>(cells + count), count};
    }
    int cellCount() const { return span().count; }
    // The first byte behind the inline cells, where packed texts start.
    char *textArea() { return reinterpret_cast<char *>(inlineCells() + inlineCount); }
    bool isEmpty() const { return !(flags & Touched); }

    // Puts a loose value of the field's type at index (growing the cells),
    // taking what it owns and releasing the old value.
    void store(int index, const DataAtom &atom, int type);
    // Releases the value at index, if any.
    void clear(int index);
    void releaseAll();
    // Stores a field of the given schema type from UTF-8 text of `length`
    // bytes, converted by the type (never reads past `length`). With an
    // arena, a long text is packed there and the arena advanced by
    // packedBytes(length); the caller made the block with room for it.
    void storeUtf8(int index, int type, const char *text, int length, char **arena = nullptr);

    QString name() const;
    void setName(const QString &name);
    OrvAttachedData *attachedData() const;
    void setAttachedData(OrvAttachedData *attached);

    // Moves the cells into an array of their own holding at least `count`,
    // copying packed texts out of the block when `unpack` is set.
    void moveOutOfLine(int count, bool unpack);
    // Trades all cells with other (both leave their blocks).
    void swapCells(OrvDataStorageItemData *other);
    // A fresh block holding this one's values tightly (texts packed), or
    // null when there is nothing to gain and `always` is not set. Only for
    // unshared data; the caller destroys this block's shell with
    // destroyShell.
    OrvDataStorageItemData *repacked(bool always = false);
    // Whether the block was cut from a slab that lost more than a quarter
    // of its blocks: the slab stays allocated while any of them lives.
    bool inSparseSlab() const;
    static void destroyShell(OrvDataStorageItemData *data);

    QAtomicInt ref;
    quint16 inlineCount = 0;
    quint8 flags = 0;
    quint8 nameSlot = 0;
    OrvDataSchema *schema;

private:
    explicit OrvDataStorageItemData(OrvDataSchema *s) : schema(s) { }
    ~OrvDataStorageItemData() = default;
    static size_t tagBytes(int count) { return (size_t(count) + 7) & ~size_t(7); }
    quint8 *inlineTags() { return reinterpret_cast<quint8 *>(this + 1); }
    DataCell *inlineCells() { return reinterpret_cast<DataCell *>(inlineTags() + tagBytes(inlineCount)); }
    Q_DISABLE_COPY(OrvDataStorageItemData)
};

namespace OrvAtom {

// A loose copy of a value or view.
DataAtom copy(const DataAtom &atom, int type);
// The value as the record's `value` gives it.
QVariant toVariant(const DataAtom &atom, int type);
// The QVariant rule of writes; false when the cell holds no value.
bool fromVariant(const QVariant &value, int type, DataAtom *atom);
DataAtom fromText(const char *bytes, int length);
DataAtom fromItems(const OrvDataStorageItem *items, qsizetype count);
DataAtom fromInts(const qint32 *ints, qsizetype count);
// Frees what the cell of the given tag owns.
void releaseCell(DataCell &cell, quint8 tag);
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
