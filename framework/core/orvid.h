#ifndef ORVID_H
#define ORVID_H

#include "orvframework_export.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QMetaType>
#include <QtCore/QString>

class QVariant;

// An integer identifier of the platform, made from its decimal text. The null
// id is 0.
class ORVFRAMEWORK_EXPORT OrvId
{
public:
    constexpr OrvId() = default;
    constexpr explicit OrvId(qint64 value) : m_value(value) { }
    explicit OrvId(const QString &text);
    explicit OrvId(const QVariant &value);

    constexpr bool isNull() const { return m_value == 0; }
    constexpr bool isValid() const { return m_value != 0; }
    constexpr qint64 value() const { return m_value; }
    int toInt() const { return int(m_value); }
    QString toString() const { return QString::number(m_value); }

    // Ids of the media-server tree come from one process-wide 32-bit counter
    // above the platform's ids. Once it reaches the 32-bit maximum every
    // further id is the null id.
    static OrvId nextCustomId();
    static qint32 lastCustomId();
    static void setLastCustomId(qint32 value); // for tests

    friend constexpr bool operator==(OrvId a, OrvId b) { return a.m_value == b.m_value; }
    friend constexpr bool operator!=(OrvId a, OrvId b) { return a.m_value != b.m_value; }
    friend constexpr bool operator<(OrvId a, OrvId b) { return a.m_value < b.m_value; }
    friend constexpr bool operator>(OrvId a, OrvId b) { return a.m_value > b.m_value; }
    friend constexpr bool operator<=(OrvId a, OrvId b) { return a.m_value <= b.m_value; }
    friend constexpr bool operator>=(OrvId a, OrvId b) { return a.m_value >= b.m_value; }

private:
    static qint32 m_lastCustomId;
    qint64 m_value = 0;
};

inline size_t qHash(OrvId id, size_t seed = 0) noexcept
{
    return qHash(id.value(), seed);
}

Q_DECLARE_METATYPE(OrvId)

#endif // ORVID_H
