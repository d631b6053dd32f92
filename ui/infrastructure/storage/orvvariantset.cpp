#include "infrastructure/storage/orvvariantset.h"

#include "infrastructure/storage/orvvariantcompare.h"

OrvVariantSet::OrvVariantSet() = default;

OrvVariantSet::OrvVariantSet(const QSet<QVariant> &values)
{
    m_values.reserve(values.size());
    for (const QVariant &v : values)
        insert(v);
}

OrvVariantSet::OrvVariantSet(const QList<QVariant> &values)
{
    m_values.reserve(values.size());
    for (const QVariant &v : values)
        insert(v);
}

int OrvVariantSet::findSame(const QVariant &value, size_t hash) const
{
    const auto it = m_heads.constFind(hash);
    if (it == m_heads.constEnd())
        return -1;
    for (int i = it.value(); i != -1; i = m_next.at(i)) {
        const QVariant &member = m_values.at(i);
        if (Orv::variantEquals(member, value) && Orv::variantEquals(value, member))
            return i;
    }
    return -1;
}

void OrvVariantSet::insert(const QVariant &value)
{
    const size_t hash = Orv::variantHash(value);
    if (findSame(value, hash) != -1)
        return;
    const int index = int(m_values.size());
    m_values.append(value);
    auto it = m_heads.find(hash);
    if (it == m_heads.end()) {
        m_heads.insert(hash, index);
        m_next.append(-1);
    } else {
        m_next.append(it.value());
        it.value() = index;
    }
    if (value.isValid() && !Orv::isNumericType(value.userType())) {
        QVariant asBool;
        if (Orv::convertVariant(value, QMetaType::Bool, &asBool)) {
            if (asBool.toBool())
                m_textTrue = true;
            else
                m_textFalse = true;
        }
    }
}

void OrvVariantSet::clear()
{
    m_values.clear();
    m_next.clear();
    m_heads.clear();
    m_textTrue = m_textFalse = false;
}

bool OrvVariantSet::contains(const QVariant &v) const
{
    if (m_values.isEmpty())
        return false;
    // A boolean equals every text that reads as that boolean ("yes" is true),
    // which no hash can follow: those members are remembered as two flags.
    if (v.userType() == QMetaType::Bool && (v.toBool() ? m_textTrue : m_textFalse))
        return true;
    const auto it = m_heads.constFind(Orv::variantHash(v));
    if (it == m_heads.constEnd())
        return false;
    for (int i = it.value(); i != -1; i = m_next.at(i)) {
        if (Orv::variantEquals(v, m_values.at(i)))
            return true;
    }
    return false;
}
