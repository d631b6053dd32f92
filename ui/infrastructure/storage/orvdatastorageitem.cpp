#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvdatastorageitem_p.h"

#include "infrastructure/storage/orvattacheddata.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvmutabledataschema.h"
#include "infrastructure/storage/orvnulldataschema.h"
#include "infrastructure/storage/orvvariantcompare.h"

#include <QtCore/QHash>
#include <QtCore/QMutex>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

// ---------------------------------------------------------------- data

static_assert(sizeof(OrvDataStorageItemData) == 16, "the record header is two words");
static_assert(sizeof(DataAtom) == 16, "a value view is two words");
static_assert(sizeof(DataCell) == 8, "a cell is one word");

namespace {

// Interned record names: the records of one answer share a handful of
// names, so a record keeps a slot number. Slots are written once, before
// their number is handed out, and never change.
enum {
    kNameSlots = 255
};

struct NameTable
{
    QMutex mutex;
    QHash<QString, quint8> slotOf;
    QString names[kNameSlots];
    int used = 1; // slot 0 is the null name
};

NameTable &nameTable()
{
    // Never destroyed: records may outlive static destruction.
    static NameTable *table = new NameTable;
    return *table;
}

// The slot of a name, or 0 when the table is full.
quint8 internName(const QString &name)
{
    thread_local QString lastName;
    thread_local quint8 lastSlot = 0;
    if (lastSlot && lastName == name)
        return lastSlot;
    NameTable &table = nameTable();
    QMutexLocker locker(&table.mutex);
    quint8 slot = table.slotOf.value(name, 0);
    if (!slot && table.used < kNameSlots) {
        slot = quint8(table.used++);
        table.names[slot] = name;
        table.slotOf.insert(name, slot);
    }
    if (slot) {
        lastName = name;
        lastSlot = slot;
    }
    return slot;
}

// What few records carry: attached data, and names once interning is full.
struct SideEntry
{
    QString name;
    OrvAttachedData *attached = nullptr;
};

struct SideTable
{
    QMutex mutex;
    QHash<const OrvDataStorageItemData *, SideEntry> entries;
};

SideTable &sideTable()
{
    static SideTable *table = new SideTable;
    return *table;
}

bool isLongText(quint8 tag)
{
    return tag == OrvDataStorageItemData::PackedText || tag == OrvDataStorageItemData::HeapText;
}

// A heap copy of a long text with its prefix.
char *heapText(const char *stored)
{
    const size_t bytes = size_t(OrvCellText::storedBytes(OrvCellText::length(stored)));
    char *copy = static_cast<char *>(std::malloc(bytes));
    if (!copy)
        throw std::bad_alloc();
    std::memcpy(copy, stored, bytes);
    return copy;
}

// Slabs of record blocks: a slab is freed when its last block goes. The
// slab a thread cuts from holds one count of its own until it is full.
// Slabs are small so that a few records kept long pin little memory.
enum : size_t {
    kSlabBytes = 64 * 1024,
    kSlabHeader = 16,
    kSlabMaxBlock = kSlabBytes / 8
};

struct Slab
{
    std::atomic<int> live;
    // Blocks ever cut from the slab: with `live`, how much of it is gone.
    std::atomic<int> cut;
};

void releaseSlab(Slab *slab)
{
    if (slab->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        slab->~Slab();
        std::free(slab);
    }
}

class SlabCutter
{
public:
    ~SlabCutter()
    {
        if (m_slab)
            releaseSlab(m_slab);
    }

    // A block of `bytes` (a multiple of 8) from the current slab; null when
    // it is too large for one.
    void *cut(size_t bytes)
    {
        if (bytes > kSlabMaxBlock)
            return nullptr;
        if (!m_slab || m_used + bytes > kSlabBytes) {
            void *memory = std::aligned_alloc(kSlabBytes, kSlabBytes);
            if (!memory)
                return nullptr;
            if (m_slab)
                releaseSlab(m_slab);
            m_slab = new (memory) Slab{{1}, {0}};
            m_used = kSlabHeader;
        }
        m_slab->live.fetch_add(1, std::memory_order_relaxed);
        m_slab->cut.fetch_add(1, std::memory_order_relaxed);
        void *block = reinterpret_cast<char *>(m_slab) + m_used;
        m_used += bytes;
        return block;
    }

    const Slab *current() const { return m_slab; }

private:
    Slab *m_slab = nullptr;
    size_t m_used = 0;
};

SlabCutter &threadCutter()
{
    thread_local SlabCutter cutter;
    return cutter;
}

static_assert(sizeof(Slab) <= kSlabHeader, "the slab header holds the counts");

Slab *slabOf(const OrvDataStorageItemData *data)
{
    return reinterpret_cast<Slab *>(reinterpret_cast<quintptr>(data) & ~quintptr(kSlabBytes - 1));
}

void freeBlock(OrvDataStorageItemData *data, bool inSlab)
{
    if (!inSlab) {
        std::free(data);
        return;
    }
    releaseSlab(slabOf(data));
}

} // namespace

OrvDataStorageItemData *OrvDataStorageItemData::create(OrvDataSchema *schema, int cells, int textBytes, bool bulk)
{
    cells = qBound(1, cells, 0xffff);
    const size_t bytes =
        (sizeof(OrvDataStorageItemData) + tagBytes(cells) + sizeof(DataCell) * size_t(cells) + size_t(qMax(textBytes, 0)) + 7)
        & ~size_t(7);
    void *memory = nullptr;
    if (bulk)
        memory = threadCutter().cut(bytes);
    const bool inSlab = memory != nullptr;
    if (!memory)
        memory = std::malloc(bytes);
    if (!memory)
        throw std::bad_alloc();
    OrvDataStorageItemData *data = new (memory) OrvDataStorageItemData(schema);
    if (inSlab)
        data->flags |= InSlab;
    schema->ref();
    data->inlineCount = quint16(cells);
    // Cells without a tag are never read.
    std::memset(data->inlineTags(), 0, tagBytes(cells));
    return data;
}

OrvDataStorageItemData *OrvDataStorageItemData::create(OrvDataSchema *schema)
{
    return create(schema, schema->fieldNumber());
}

void OrvDataStorageItemData::destroy(OrvDataStorageItemData *data)
{
    data->releaseAll();
    if (data->flags & (HasAttached | SideName)) {
        OrvAttachedData *attached = nullptr;
        {
            SideTable &table = sideTable();
            QMutexLocker locker(&table.mutex);
            attached = table.entries.take(data).attached;
        }
        delete attached;
    }
    destroyShell(data);
}

void OrvDataStorageItemData::destroyShell(OrvDataStorageItemData *data)
{
    if (data->flags & OutOfLine)
        std::free(data->inlineCells()[0].text);
    OrvDataSchema::release(data->schema);
    const bool inSlab = data->flags & InSlab;
    data->~OrvDataStorageItemData();
    freeBlock(data, inSlab);
}

void OrvDataStorageItemData::releaseAll()
{
    const Span s = span();
    for (int i = 0; i < s.count; ++i) {
        if (s.tags[i]) {
            OrvAtom::releaseCell(s.cells[i], s.tags[i]);
            s.tags[i] = NoValue;
        }
    }
}

void OrvDataStorageItemData::moveOutOfLine(int count, bool unpack)
{
    const Span old = span();
    count = qMax(count, old.count);
    // The count, padded to a word, then the cells, then the tags.
    char *array = static_cast<char *>(std::malloc(8 + (sizeof(DataCell) + 1) * size_t(count)));
    if (!array)
        throw std::bad_alloc();
    const qint32 n = count;
    std::memcpy(array, &n, 4);
    DataCell *cells = reinterpret_cast<DataCell *>(array + 8);
    quint8 *tags = reinterpret_cast<quint8 *>(cells + count);
    std::memcpy(cells, old.cells, sizeof(DataCell) * size_t(old.count));
    std::memcpy(tags, old.tags, size_t(old.count));
    std::memset(tags + old.count, 0, size_t(count - old.count));
    if (unpack) {
        for (int i = 0; i < old.count; ++i) {
            if (tags[i] == PackedText) {
                cells[i].text = heapText(cells[i].text);
                tags[i] = HeapText;
            }
        }
    }
    if (flags & OutOfLine)
        std::free(inlineCells()[0].text);
    inlineCells()[0].text = array;
    flags |= OutOfLine;
}

void OrvDataStorageItemData::swapCells(OrvDataStorageItemData *other)
{
    // Packed texts leave their blocks, which keep only the arrays' anchors.
    moveOutOfLine(cellCount(), true);
    other->moveOutOfLine(other->cellCount(), true);
    std::swap(inlineCells()[0], other->inlineCells()[0]);
}

void OrvDataStorageItemData::store(int index, const DataAtom &atom, int type)
{
    Q_ASSERT(!(atom.aux & DataAtom::InBlock));
    if (index >= cellCount()) {
        // Fields mostly arrive in schema order: doubling keeps a record
        // over a growing schema from moving its cells per field.
        moveOutOfLine(qMax(index + 1, cellCount() * 2), false);
    }
    const Span s = span();
    DataCell &cell = s.cells[index];
    quint8 &tag = s.tags[index];
    if (tag)
        OrvAtom::releaseCell(cell, tag);
    tag = NoValue;
    flags |= Touched;
    if (!atom.size)
        return;
    switch (type) {
    case OrvDataSchema::String:
        if (atom.size <= DataAtom::InlineText) {
            std::memcpy(cell.bytes, atom.v.inl, sizeof cell.bytes);
            tag = quint8(ShortText | atom.size);
        } else {
            cell.text = atom.v.str - OrvCellText::prefixBytes(atom.size);
            tag = HeapText;
        }
        break;
    case OrvDataSchema::Items:
        cell.items = atom.v.items;
        tag = ItemList;
        break;
    case OrvDataSchema::IntVector:
        cell.ints = atom.v.ints;
        tag = IntList;
        break;
    default:
        cell.bits = atom.v.ull;
        tag = Scalar;
        break;
    }
}

void OrvDataStorageItemData::clear(int index)
{
    const Span s = span();
    if (uint(index) >= uint(s.count) || !s.tags[index])
        return;
    OrvAtom::releaseCell(s.cells[index], s.tags[index]);
    s.tags[index] = NoValue;
}

bool OrvDataStorageItemData::inSparseSlab() const
{
    if (!(flags & InSlab))
        return false;
    const Slab *slab = slabOf(this);
    // A copy would be cut from this thread's own slab: the very one to free.
    if (slab == threadCutter().current())
        return false;
    return 4 * qint64(slab->live.load(std::memory_order_relaxed)) < 3 * qint64(slab->cut.load(std::memory_order_relaxed));
}

OrvDataStorageItemData *OrvDataStorageItemData::repacked(bool always)
{
    const Span s = span();
    int used = 0;
    bool gain = always || (flags & OutOfLine) != 0;
    for (int i = 0; i < s.count; ++i) {
        if (s.tags[i]) {
            used = i + 1;
            gain = gain || s.tags[i] == HeapText;
        }
    }
    if (!gain)
        return nullptr;
    int textBytes = 0;
    for (int i = 0; i < used; ++i) {
        if (isLongText(s.tags[i]))
            textBytes += OrvCellText::storedBytes(OrvCellText::length(s.cells[i].text));
    }
    OrvDataStorageItemData *fresh = create(schema, used, textBytes, true);
    fresh->flags = (flags & ~(OutOfLine | InSlab)) | (fresh->flags & InSlab);
    fresh->nameSlot = nameSlot;
    char *arena = fresh->textArea();
    DataCell *cells = fresh->inlineCells();
    quint8 *tags = fresh->inlineTags();
    for (int i = 0; i < used; ++i) {
        const quint8 tag = s.tags[i];
        if (isLongText(tag)) {
            const size_t bytes = size_t(OrvCellText::storedBytes(OrvCellText::length(s.cells[i].text)));
            std::memcpy(arena, s.cells[i].text, bytes);
            if (tag == HeapText)
                std::free(s.cells[i].text);
            cells[i].text = arena;
            tags[i] = PackedText;
            arena += bytes;
        } else {
            cells[i] = s.cells[i];
            tags[i] = tag;
        }
    }
    if (flags & (HasAttached | SideName)) {
        SideTable &table = sideTable();
        QMutexLocker locker(&table.mutex);
        table.entries.insert(fresh, table.entries.take(this));
    }
    flags &= ~(HasAttached | SideName);
    return fresh;
}

QString OrvDataStorageItemData::name() const
{
    if (flags & SideName) {
        SideTable &table = sideTable();
        QMutexLocker locker(&table.mutex);
        return table.entries.value(this).name;
    }
    return nameSlot ? nameTable().names[nameSlot] : QString();
}

void OrvDataStorageItemData::setName(const QString &name)
{
    const quint8 slot = name.isNull() ? 0 : internName(name);
    const bool side = !name.isNull() && !slot;
    if (side || (flags & SideName)) {
        SideTable &table = sideTable();
        QMutexLocker locker(&table.mutex);
        if (side) {
            table.entries[this].name = name;
        } else {
            auto it = table.entries.find(this);
            if (it != table.entries.end()) {
                if (it->attached)
                    it->name.clear();
                else
                    table.entries.erase(it);
            }
        }
    }
    nameSlot = slot;
    flags = side ? (flags | SideName) : (flags & ~SideName);
}

OrvAttachedData *OrvDataStorageItemData::attachedData() const
{
    if (!(flags & HasAttached))
        return nullptr;
    SideTable &table = sideTable();
    QMutexLocker locker(&table.mutex);
    return table.entries.value(this).attached;
}

void OrvDataStorageItemData::setAttachedData(OrvAttachedData *attached)
{
    if (!attached)
        return;
    SideTable &table = sideTable();
    QMutexLocker locker(&table.mutex);
    table.entries[this].attached = attached;
    flags |= HasAttached;
}

// ---------------------------------------------------------------- statics

OrvDataStorageItem OrvDataStorageItem::Null(OrvDataStorageItemData::create(new OrvNullDataSchema));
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

void OrvDataStorageItemData::storeUtf8(int index, int type, const char *text, int length, char **arena)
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
    case OrvDataSchema::String:
        if (arena && length > DataAtom::InlineText && index < cellCount()) {
            // Straight into the block's text area.
            clear(index);
            OrvCellText::write(*arena, text, length);
            const Span s = span();
            s.cells[index].text = *arena;
            s.tags[index] = PackedText;
            flags |= Touched;
            *arena += OrvCellText::storedBytes(length);
            return;
        }
        atom = OrvAtom::fromText(text, length);
        break;
    case OrvDataSchema::LongLong:
    case OrvDataSchema::ULongLong:
    case OrvDataSchema::Float:
    case OrvDataSchema::Items: OrvAtom::fromVariant(QVariant(QByteArray(text, length)), type, &atom); break;
    default: break;
    }
    store(index, atom, type);
}

// ---------------------------------------------------------------- handle

OrvDataStorageItem::OrvDataStorageItem() : d(OrvDataStorageItemData::create(new OrvMutableDataSchema))
{
    d->ref.ref();
}

OrvDataStorageItem::OrvDataStorageItem(OrvDataSchema *schema)
    : d(OrvDataStorageItemData::create(schema ? schema : new OrvMutableDataSchema))
{
    d->ref.ref();
}

OrvDataStorageItem::OrvDataStorageItem(OrvDataStorage *storage) : OrvDataStorageItem(storage ? storage->schema() : nullptr)
{ }

OrvDataStorageItem::OrvDataStorageItem(OrvAttachedData *attached, OrvDataSchema *schema)
    : d(OrvDataStorageItemData::create(schema ? schema : new OrvMutableDataSchema))
{
    d->ref.ref();
    d->setAttachedData(attached);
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
            OrvDataStorageItemData::destroy(old);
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
        OrvDataStorageItemData::destroy(d);
}

void OrvDataStorageItem::detach()
{
    if (d->ref.loadRelaxed() <= 1)
        return;
    const int n = d->cellCount();
    OrvDataStorageItemData *copy = OrvDataStorageItemData::create(d->schema, n);
    copy->setName(d->name());
    for (int i = 0; i < n; ++i) {
        const DataAtom a = d->atom(i);
        if (a.hasValue()) {
            const int type = d->schema->fieldType(i);
            copy->store(i, OrvAtom::copy(a, type), type);
        }
    }
    copy->flags = (copy->flags & ~OrvDataStorageItemData::Touched) | (d->flags & OrvDataStorageItemData::Touched);
    copy->ref.ref();
    if (!d->ref.deref())
        OrvDataStorageItemData::destroy(d);
    d = copy;
}

void OrvDataStorageItem::deepSwap(OrvDataStorageItem &other)
{
    if (d == other.d)
        return;
    d->swapCells(other.d);
    const quint8 touched = OrvDataStorageItemData::Touched;
    const quint8 myTouched = d->flags & touched;
    d->flags = (d->flags & ~touched) | (other.d->flags & touched);
    other.d->flags = (other.d->flags & ~touched) | myTouched;
    const QString myName = d->name();
    d->setName(other.d->name());
    other.d->setName(myName);
    qSwap(d->schema, other.d->schema);
}

// ---------------------------------------------------------------- reading

QVariant OrvDataStorageItem::value(const char *name) const
{
    const int index = d->schema->fieldIndex(name);
    const DataAtom a = d->atom(index);
    return a.hasValue() ? OrvAtom::toVariant(a, d->schema->fieldType(index)) : QVariant();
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
    const DataAtom a = d->atom(index);
    if (!a.hasValue())
        return defaultValue;
    const int type = d->schema->fieldType(index);
    if (type == OrvDataSchema::Items || type == OrvDataSchema::IntVector || type == OrvDataSchema::Invalid)
        return defaultValue;
    return OrvAtom::toInt(a, type);
}

unsigned int OrvDataStorageItem::valueAsUInt(const char *name, unsigned int defaultValue) const
{
    const int index = d->schema->fieldIndex(name);
    const DataAtom a = d->atom(index);
    if (!a.hasValue())
        return defaultValue;
    const int type = d->schema->fieldType(index);
    switch (type) {
    case OrvDataSchema::String: {
        bool ok = false;
        const uint u = OrvAtom::rawBytes(a).toUInt(&ok);
        return ok ? u : 0;
    }
    case OrvDataSchema::Float: {
        const float f = a.v.f;
        return f <= 0.0f ? 0u : (f >= 4294967295.0f ? 4294967295u : uint(f));
    }
    case OrvDataSchema::Items:
    case OrvDataSchema::IntVector:
    case OrvDataSchema::Invalid: return defaultValue;
    default: return uint(OrvAtom::toInt(a, type));
    }
}

bool OrvDataStorageItem::valueAsBool(const char *name, bool defaultValue) const
{
    const int index = d->schema->fieldIndex(name);
    const DataAtom a = d->atom(index);
    if (!a.hasValue())
        return defaultValue;
    switch (d->schema->fieldType(index)) {
    case OrvDataSchema::Bool: return a.v.b;
    case OrvDataSchema::Int: return a.v.i != 0;
    case OrvDataSchema::UInt: return a.v.u != 0;
    case OrvDataSchema::LongLong:
    case OrvDataSchema::ULongLong: return a.v.ull != 0;
    case OrvDataSchema::Float: return a.v.f != 0.0f;
    case OrvDataSchema::String: {
        const QByteArray bytes = OrvAtom::rawBytes(a);
        return !(bytes == "0" || bytes.compare("false", Qt::CaseInsensitive) == 0);
    }
    default: return defaultValue;
    }
}

float OrvDataStorageItem::valueAsFloat(const char *name, float defaultValue) const
{
    const int index = d->schema->fieldIndex(name);
    const DataAtom a = d->atom(index);
    if (!a.hasValue())
        return defaultValue;
    const int type = d->schema->fieldType(index);
    switch (type) {
    case OrvDataSchema::Float: return a.v.f;
    case OrvDataSchema::String: {
        bool ok = false;
        const float f = OrvAtom::rawBytes(a).toFloat(&ok);
        return ok ? f : 0.0f;
    }
    case OrvDataSchema::Items:
    case OrvDataSchema::IntVector:
    case OrvDataSchema::Invalid: return defaultValue;
    default: return float(OrvAtom::toDouble(a, type));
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
    const DataAtom a = d->atom(index);
    if (!a.hasValue())
        return QString();
    const int type = d->schema->fieldType(index);
    // Numbers are written straight into the text, as atomBytes() writes them.
    switch (type) {
    case OrvDataSchema::String: return QString::fromUtf8(a.text(), a.size);
    case OrvDataSchema::Int: return QString::number(a.v.i);
    case OrvDataSchema::UInt: return QString::number(a.v.u);
    case OrvDataSchema::LongLong: return QString::number(a.v.ll);
    case OrvDataSchema::ULongLong: return QString::number(a.v.ull);
    default: break;
    }
    const QByteArray bytes = atomBytes(a, type);
    return bytes.isNull() ? QString() : QString::fromLatin1(bytes);
}

QByteArray OrvDataStorageItem::valueAsByteArray(const char *name) const
{
    const int index = d->schema->fieldIndex(name);
    const DataAtom a = d->atom(index);
    return a.hasValue() ? atomBytes(a, d->schema->fieldType(index)) : QByteArray();
}

QList<OrvDataStorageItem> OrvDataStorageItem::valueAsItemsList(const char *name) const
{
    const int index = d->schema->fieldIndex(name);
    const DataAtom a = d->atom(index);
    QList<OrvDataStorageItem> list;
    if (!a.hasValue() || d->schema->fieldType(index) != OrvDataSchema::Items)
        return list;
    list.reserve(a.size);
    for (qint32 i = 0; i < a.size; ++i)
        list.append(a.v.items[i]);
    return list;
}

OrvDataStorageItem OrvDataStorageItem::valueAsItem(const char *name) const
{
    const int index = d->schema->fieldIndex(name);
    const DataAtom a = d->atom(index);
    if (!a.hasValue() || d->schema->fieldType(index) != OrvDataSchema::Items)
        return Null;
    return a.v.items[0];
}

QList<int> OrvDataStorageItem::valueAsIntVector(const char *name) const
{
    const int index = d->schema->fieldIndex(name);
    const DataAtom a = d->atom(index);
    QList<int> list;
    if (!a.hasValue() || d->schema->fieldType(index) != OrvDataSchema::IntVector)
        return list;
    list.resize(a.size);
    std::memcpy(list.data(), a.v.ints, sizeof(qint32) * size_t(a.size));
    return list;
}

const qint32 *OrvDataStorageItem::intVectorData(const char *name, int *size) const
{
    const int index = d->schema->fieldIndex(name);
    const DataAtom a = d->atom(index);
    if (!a.hasValue() || a.size <= 0 || d->schema->fieldType(index) != OrvDataSchema::IntVector) {
        *size = 0;
        return nullptr;
    }
    *size = a.size;
    return a.v.ints;
}

bool OrvDataStorageItem::contains(const char *name) const
{
    return d->atom(d->schema->fieldIndex(name)).hasValue();
}

int OrvDataStorageItem::listSize(const char *name) const
{
    return d->atom(d->schema->fieldIndex(name)).size;
}

bool OrvDataStorageItem::listContains(const char *listName, const char *fieldName, const QVariant &v) const
{
    const int index = d->schema->fieldIndex(listName);
    const DataAtom a = d->atom(index);
    if (!a.hasValue() || d->schema->fieldType(index) != OrvDataSchema::Items)
        return false;
    for (qint32 i = 0; i < a.size; ++i) {
        if (Orv::variantEquals(a.v.items[i].value(fieldName), v))
            return true;
    }
    return false;
}

bool OrvDataStorageItem::intVectorContains(const char *name, int v) const
{
    const int index = d->schema->fieldIndex(name);
    const DataAtom a = d->atom(index);
    if (!a.hasValue() || d->schema->fieldType(index) != OrvDataSchema::IntVector)
        return false;
    for (qint32 i = 0; i < a.size; ++i) {
        if (a.v.ints[i] == v)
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
    return d->isEmpty();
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
    return d->name();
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
    return OrvAtom::fromItems(items.constData(), items.size());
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
    d->store(index, atom, type);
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
    d->store(index, OrvAtom::fromInts(values.constData(), values.size()), OrvDataSchema::IntVector);
}

void OrvDataStorageItem::insertNoSqueeze(const char *name, QList<OrvDataStorageItem> &items)
{
    int index = d->schema->fieldIndex(name);
    if (index == -1)
        index = d->schema->addNewField(name, OrvDataSchema::Items);
    if (index == -1 || d->schema->fieldType(index) != OrvDataSchema::Items)
        return;
    adoptItems(d->schema, index, items);
    d->store(index, atomFromItems(items), OrvDataSchema::Items);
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
    d->clear(index);
}

void OrvDataStorageItem::trimString(const char *name, int maxChars)
{
    const int index = d->schema->fieldIndex(name);
    const DataAtom a = d->atom(index);
    if (!a.hasValue() || d->schema->fieldType(index) != OrvDataSchema::String || maxChars < 0)
        return;
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(a.text());
    int pos = 0;
    int chars = 0;
    while (pos < a.size && chars < maxChars) {
        const unsigned char lead = bytes[pos];
        int len = 2;
        if (lead >= 0x01 && lead <= 0x7F)
            len = 1;
        else if (lead >= 0xE0 && lead <= 0xEF)
            len = 3;
        else if (lead >= 0xF0)
            len = 4;
        pos = qMin(pos + len, int(a.size));
        ++chars;
    }
    if (pos == a.size)
        return;
    d->store(index, OrvAtom::fromText(a.text(), pos), OrvDataSchema::String);
}

void OrvDataStorageItem::setName(const QString &name)
{
    d->setName(name);
}

void OrvDataStorageItem::squeeze()
{
    // Unshared data moves into one tight block: cells and texts together.
    if (d->ref.loadRelaxed() != 1)
        return;
    OrvDataStorageItemData *fresh = d->repacked();
    if (!fresh)
        return;
    fresh->ref.ref();
    OrvDataStorageItemData::destroyShell(d);
    d = fresh;
}

bool OrvDataStorageItem::leaveSparseSlab()
{
    if (d->ref.loadRelaxed() != 1 || !d->inSparseSlab())
        return false;
    OrvDataStorageItemData *fresh = d->repacked(true);
    fresh->ref.ref();
    OrvDataStorageItemData::destroyShell(d);
    d = fresh;
    return true;
}

// ---------------------------------------------------------------- schemas

void OrvDataStorageItem::setSchema(OrvDataSchema *schema)
{
    if (!schema)
        return;
    OrvDataStorageItemData *fresh = OrvDataStorageItemData::create(schema);
    fresh->setName(d->name());
    if (!d->isEmpty()) {
        fresh->flags |= OrvDataStorageItemData::Touched;
        const int n = schema->fieldNumber();
        OrvDataSchema *old = d->schema;
        for (int i = 0; i < d->cellCount(); ++i) {
            const DataAtom a = d->atom(i);
            if (!a.hasValue())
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
            fresh->store(target, converted, newType);
        }
    }
    fresh->ref.ref();
    if (!d->ref.deref())
        OrvDataStorageItemData::destroy(d);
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
        if (index < 0 || index >= d->cellCount())
            continue;
        const int target = schema->fieldIndex(old->fieldName(index).constData());
        if (target == -1)
            continue;
        // The view points at the record's own item array.
        const DataAtom a = d->atom(index);
        if (!a.hasValue() || old->fieldType(index) != OrvDataSchema::Items)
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
