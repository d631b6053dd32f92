#ifndef ORV_FIRMWARE_VERSION_H
#define ORV_FIRMWARE_VERSION_H

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class QDebug;

namespace Orv {
namespace Firmware {

// A firmware version major.minor.build. The default value, with every field
// at its maximum, is the null version: no version available.
class Version
{
public:
    Version();
    Version(quint16 major, quint16 minor, quint32 build);

    quint16 major() const { return m_major; }
    quint16 minor() const { return m_minor; }
    quint32 build() const { return m_build; }

    bool isNull() const;

    // "%1.%2.%3"; a null string for the null version.
    QString toString() const;

    // Exactly three dot-separated decimal parts; the null version and a
    // cleared flag otherwise.
    static Version fromString(const QString &text, bool *ok = nullptr);

    bool operator<(const Version &other) const;
    bool operator==(const Version &other) const;
    bool operator!=(const Version &other) const { return !(*this == other); }

private:
    quint16 m_major;
    quint16 m_minor;
    quint32 m_build;
};

QDebug operator<<(QDebug debug, const Version &version);

} // namespace Firmware
} // namespace Orv

#endif // ORV_FIRMWARE_VERSION_H
