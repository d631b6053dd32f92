#ifndef ORVINDEXKEY_P_H
#define ORVINDEXKEY_P_H

#include "infrastructure/storage/orvdataschema.h"

#include <QtCore/QVariant>

#include <cstdlib>
#include <cstring>

namespace Orv {

// How the nodes of an index compare, by the type of their values.
enum class KeyKind {
    None, // no valid values at all
    Ord,  // bool, integers and item lists: a 64-bit ordinal
    Real, // float: compared as a floating-point number
    Text  // UTF-8 text in QString order
};

KeyKind keyKindFor(int type);
// The meta type of the index's values.
int metaTypeFor(int type);

// A node value in compact form: 16 bytes with the row id. Texts of up to 8
// bytes sit in the key itself; longer ones in a buffer the index owns.
struct IndexKey
{
    enum {
        InlineText = 8
    };
    union
    {
        qint64 ord;
        double real;
        char *text;
        char inl[InlineText];
    } k;
    qint32 len = -1; // -1: invalid value; byte length for texts; else 0
    qint32 id = -1;  // the row id of a node

    IndexKey() { k.ord = 0; }
    bool isValid() const { return len >= 0; }
    const char *bytes() const { return len <= InlineText ? k.inl : k.text; }

    static IndexKey ordinal(qint64 v)
    {
        IndexKey key;
        key.k.ord = v;
        key.len = 0;
        return key;
    }
    static IndexKey real(double v)
    {
        IndexKey key;
        key.k.real = v;
        key.len = 0;
        return key;
    }
    // A text key; the caller frees it with freeKey when len > InlineText.
    static IndexKey ownedText(const char *bytes, int length)
    {
        IndexKey key;
        key.len = length;
        if (length <= InlineText) {
            std::memcpy(key.k.inl, bytes, size_t(length));
        } else {
            key.k.text = static_cast<char *>(std::malloc(size_t(length)));
            std::memcpy(key.k.text, bytes, size_t(length));
        }
        return key;
    }
};

// A node of a scalar index on a bool, int or uint field: 8 bytes. Its key
// orders as the value does under a signed comparison (uint values have their
// top bit flipped); whether a node's value is valid follows from its position.
struct IntNode
{
    qint32 key;
    qint32 id;
};

// True for the field types whose index nodes are IntNodes.
inline bool hasIntNodes(int type)
{
    return type == OrvDataSchema::Bool || type == OrvDataSchema::Int || type == OrvDataSchema::UInt;
}

inline qint32 intNodeKey(qint64 ord, int type)
{
    return type == OrvDataSchema::UInt ? qint32(quint32(ord) ^ 0x80000000u) : qint32(ord);
}

inline qint64 ordOfIntNodeKey(qint32 key, int type)
{
    return type == OrvDataSchema::UInt ? qint64(quint32(key) ^ 0x80000000u) : qint64(key);
}

inline void freeKey(IndexKey &key, KeyKind kind)
{
    if (kind == KeyKind::Text && key.len > IndexKey::InlineText)
        std::free(key.k.text);
    key.len = -1;
}

IndexKey copyKey(const IndexKey &key, KeyKind kind);
// Three-way comparison of two keys of one kind; invalid keys come first.
int compareKeys(const IndexKey &a, const IndexKey &b, KeyKind kind);
// The signed 32-bit conversion of a key's value.
int keyToInt(const IndexKey &key, KeyKind kind, int type);
QVariant keyToVariant(const IndexKey &key, int type);
// A key from a variant of the index's meta type (converted first when it
// is of another type); an invalid key when it does not convert.
IndexKey keyFromVariant(const QVariant &value, int type);

} // namespace Orv

#endif // ORVINDEXKEY_P_H
