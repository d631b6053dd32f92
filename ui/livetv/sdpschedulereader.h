#ifndef SDPSCHEDULEREADER_H
#define SDPSCHEDULEREADER_H

#include "infrastructure/loaders/veskabstractdataparser.h"

#include <QtCore/QVector>

namespace Sdp {
namespace Schedule {

class Entry;

// Reads the device state schedule XML: the first "scheduleEntry" element
// at any depth and each later sibling element are one entry each. New
// entries are appended to the output vector (not owned), whose owner takes
// them over. A document that does not parse appends nothing.
class ScheduleReader : public vesk::AbstractDataParser
{
public:
    explicit ScheduleReader(QVector<Entry *> *entries);
    // Reads the whole device and closes it.
    bool read(QIODevice *device) override;
    bool readBytes(const QByteArray &bytes);

private:
    QVector<Entry *> *m_entries;
};

} // namespace Schedule
} // namespace Sdp

#endif // SDPSCHEDULEREADER_H
