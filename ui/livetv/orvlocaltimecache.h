#ifndef ORVLOCALTIMECACHE_H
#define ORVLOCALTIMECACHE_H

#include <QtCore/QDateTime>

#include <array>
#include <cstdlib>
#include <string>

// Local times of programme bounds. Each conversion has the C library check
// the zone (a status read of the zone file while TZ is unset), and a guide
// page asks for the same few hundred bounds on every repaint. They are kept
// while TZ, which the box's zone setting changes, stays. One thread only.
class OrvLocalTimeCache
{
public:
    QDateTime localTime(quint32 seconds)
    {
        const char *zone = std::getenv("TZ");
        if ((zone != nullptr) != m_zoneSet || (zone && m_zone != zone)) {
            m_slots.fill(Slot());
            m_zoneSet = zone != nullptr;
            m_zone = zone ? zone : "";
        }
        Slot &slot = m_slots[seconds % m_slots.size()];
        if (slot.seconds != seconds || !slot.time.isValid()) {
            slot.seconds = seconds;
            slot.time = QDateTime::fromSecsSinceEpoch(seconds);
        }
        return slot.time;
    }

private:
    struct Slot
    {
        quint32 seconds = 0;
        QDateTime time;
    };
    std::array<Slot, 512> m_slots;
    std::string m_zone;
    bool m_zoneSet = false;
};

#endif // ORVLOCALTIMECACHE_H
