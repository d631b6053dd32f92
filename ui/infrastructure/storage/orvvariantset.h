#ifndef ORVVARIANTSET_H
#define ORVVARIANTSET_H

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QVariant>

// A set of values with the record layer's equality (Orv::variantEquals) and
// hash (Orv::variantHash): the value sets of IN and NOT_IN conditions. Members
// keep their insertion order, so results that follow the set's order are
// stable from run to run.
class OrvVariantSet
{
public:
    OrvVariantSet();
    OrvVariantSet(const QSet<QVariant> &values);
    OrvVariantSet(const QList<QVariant> &values);

    // Adds the value unless an equal value of the same meaning is present.
    void insert(const QVariant &value);
    void clear();

    // True when some member m equals v (v being the record's value).
    bool contains(const QVariant &v) const;

    int size() const { return int(m_values.size()); }
    bool isEmpty() const { return m_values.isEmpty(); }
    const QList<QVariant> &values() const { return m_values; }

private:
    int findSame(const QVariant &value, size_t hash) const;

    QList<QVariant> m_values;
    QList<int> m_next;          // next member with the same hash, or -1
    QHash<size_t, int> m_heads; // hash to the first member with it
    bool m_textTrue = false;    // a non-numeric member reads as true
    bool m_textFalse = false;   // a non-numeric member reads as false
};

#endif // ORVVARIANTSET_H
