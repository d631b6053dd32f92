#include "network/firmware/version.h"

#include <QtCore/QDebug>
#include <QtCore/QStringList>

#include <limits>
#include <tuple>

namespace Orv {
namespace Firmware {

Version::Version()
    : m_major(std::numeric_limits<quint16>::max())
    , m_minor(std::numeric_limits<quint16>::max())
    , m_build(std::numeric_limits<quint32>::max())
{ }

Version::Version(quint16 major, quint16 minor, quint32 build) : m_major(major), m_minor(minor), m_build(build)
{ }

bool Version::isNull() const
{
    return *this == Version();
}

QString Version::toString() const
{
    if (isNull())
        return QString();
    return QStringLiteral("%1.%2.%3").arg(m_major).arg(m_minor).arg(m_build);
}

Version Version::fromString(const QString &text, bool *ok)
{
    if (ok)
        *ok = false;
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 3)
        return Version();
    bool parsed = false;
    const quint16 major = parts.at(0).toUShort(&parsed, 10);
    if (!parsed)
        return Version();
    const quint16 minor = parts.at(1).toUShort(&parsed, 10);
    if (!parsed)
        return Version();
    const quint32 build = parts.at(2).toUInt(&parsed, 10);
    if (!parsed)
        return Version();
    if (ok)
        *ok = true;
    return Version(major, minor, build);
}

bool Version::operator<(const Version &other) const
{
    return std::tie(m_major, m_minor, m_build) < std::tie(other.m_major, other.m_minor, other.m_build);
}

bool Version::operator==(const Version &other) const
{
    return m_major == other.m_major && m_minor == other.m_minor && m_build == other.m_build;
}

QDebug operator<<(QDebug debug, const Version &version)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Version(" << version.toString() << ')';
    return debug;
}

} // namespace Firmware
} // namespace Orv
