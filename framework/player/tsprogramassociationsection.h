#ifndef TSPROGRAMASSOCIATIONSECTION_H
#define TSPROGRAMASSOCIATIONSECTION_H

#include "orvframework_export.h"

#include <QtCore/QMap>

#include <cstdint>

// The program association section (PAT), one section with version 0.
class ORVFRAMEWORK_EXPORT TS_program_association_section
{
public:
    TS_program_association_section();

    // Reads a PAT payload that starts with its pointer_field. False for a
    // wrong table_id or syntax bits, a section longer than the buffer, or
    // entries that do not end exactly at the CRC; the CRC is not checked.
    bool deserialize(const uint8_t *buffer, int length);
    // Writes pointer_field, section and CRC; returns the bytes written.
    // Throws BitStreamException when the buffer is too small.
    int serialize(uint8_t *buffer, int size) const;

    int transport_stream_id;
    // PID of program 0, -1 when the section lists none; never written.
    int network_PID;
    // program_map_PID -> program_number, in PID order.
    QMap<int, int> programs;
};

#endif // TSPROGRAMASSOCIATIONSECTION_H
