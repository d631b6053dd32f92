#ifndef MESSAGEKIT_H
#define MESSAGEKIT_H

#include "statistics/orvstatisticsrecords.h"

#include <QtCore/QByteArray>

class QDateTime;

// One framed statistics datagram under construction: the 32-byte header,
// three header strings, a body of one record and its texts, then padding.
// The XOR of every byte of a finished frame is 0.
class MessageKit
{
public:
    MessageKit(const QDateTime &time, const char *mac, unsigned int tag, const QByteArray &serviceAccountNumber,
               const QByteArray &homeMrf, const QByteArray &currentMrf, unsigned short version, short value);

    // Appends raw bytes to the body: the record first, then its texts.
    void add(const void *data, unsigned int size);

    // Finishes the frame for the record type T (only its size is used).
    // Empty when the frame cannot be sent (too long or unframable strings).
    template<typename T> const QByteArray packed(T) { return finish(quint16(sizeof(T))); }

    const QByteArray finish(quint16 recordSize);

    void makeChecksum(const uchar *data, unsigned int size);

    // The sequence number this frame carries.
    quint16 sequence() const;

private:
    orv_frame_header_s m_header;
    quint8 m_checksum = 0;
    QByteArray m_body;
    QByteArray m_serviceAccountNumber;
    QByteArray m_homeMrf;
    QByteArray m_currentMrf;
};

#endif // MESSAGEKIT_H
