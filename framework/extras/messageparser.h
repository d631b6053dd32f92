#ifndef MESSAGEPARSER_H
#define MESSAGEPARSER_H

#include "extras/orvnormdataheader.h"

#include <QtCore/QByteArray>

// Reads one received datagram. Only NORM_INFO and NORM_DATA without header
// extensions and with FEC Encoding ID 129 are supported, and only when the
// datagram holds the whole header its hdr_len announces.
class ORVFRAMEWORK_EXPORT MessageParser
{
public:
    explicit MessageParser(const QByteArray &datagram);

    int isMatch(quint8 type, quint8 hdrLen) const;
    bool isNormData() const;
    bool isNormInfo() const;
    bool isSupportedNormMessage() const;

    OrvNormHeader header() const;
    QByteArray infoPayload() const;
    OrvNormDataHeader dataHeader() const;
    QByteArray dataPayload() const;

private:
    QByteArray m_datagram;
};

#endif // MESSAGEPARSER_H
