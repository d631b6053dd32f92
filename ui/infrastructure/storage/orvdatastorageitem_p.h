#ifndef ORVDATASTORAGEITEM_P_H
#define ORVDATASTORAGEITEM_P_H

#include "infrastructure/storage/orvdataschema.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QList>
#include <QtCore/QString>

// One value cell, pointer-sized: scalars (64-bit integers included) and
// texts of up to 8 bytes live in the cell itself; longer texts, item lists
// and int vectors in storage the cell owns.
struct DataAtom
{
    enum {
        InlineText = 8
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

    DataAtom() { v.ull = 0; }
    bool hasValue() const { return size != 0; }
    const char *text() const { return size <= InlineText ? v.inl : v.str; }
};

class OrvDataStorageItemData
{
public:
    explicit OrvDataStorageItemData(OrvDataSchema *schema);
    virtual ~OrvDataStorageItemData();
    virtual OrvAttachedData *attachedData() const { return nullptr; }

    // The cell of a field, or null when the field holds no value.
    const DataAtom *atom(int index) const
    {
        if (index < 0 || index >= values.size())
            return nullptr;
        const DataAtom &a = values.at(index);
        return a.size ? &a : nullptr;
    }
    OrvDataSchema::Type typeAt(int index) const { return schema->fieldType(index); }

    // Puts the cell at index (growing the vector), releasing the old one.
    void store(int index, const DataAtom &atom, bool squeeze);
    void releaseAll();
    // Stores a field of the given schema type from UTF-8 text of `length`
    // bytes, converted by the type (never reads past `length`).
    void storeUtf8(int index, int type, const char *text, int length);

    QAtomicInt ref;
    QList<DataAtom> values;
    QString name;
    OrvDataSchema *schema;

private:
    Q_DISABLE_COPY(OrvDataStorageItemData)
};

class OrvDataStorageItemAttachedData : public OrvDataStorageItemData
{
public:
    OrvDataStorageItemAttachedData(OrvAttachedData *attached, OrvDataSchema *schema);
    ~OrvDataStorageItemAttachedData() override;
    OrvAttachedData *attachedData() const override { return m_attached; }

private:
    OrvAttachedData *m_attached;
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
int compareUtf8(const char *a, int alen, const char *b, int blen);

} // namespace OrvAtom

#endif // ORVDATASTORAGEITEM_P_H
