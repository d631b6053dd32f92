#include "extras/messageparser.h"

MessageParser::MessageParser(const QByteArray &datagram) : m_datagram(datagram)
{ }

int MessageParser::isMatch(quint8 type, quint8 hdrLen) const
{
    if (m_datagram.size() < OrvNormHeader::Size || m_datagram.size() < hdrLen * 4)
        return 0;
    const OrvNormHeader h = header();
    return h.version() == 1 && h.type() == type && h.hdrLen() == hdrLen && h.fecId() == OrvNormHeader::FecId ? 1 : 0;
}

bool MessageParser::isNormData() const
{
    return isMatch(OrvNormHeader::NormData, 6);
}

bool MessageParser::isNormInfo() const
{
    return isMatch(OrvNormHeader::NormInfo, 4);
}

bool MessageParser::isSupportedNormMessage() const
{
    return isNormData() || isNormInfo();
}

OrvNormHeader MessageParser::header() const
{
    return OrvNormHeader::fromByteArray(m_datagram.left(OrvNormHeader::Size));
}

QByteArray MessageParser::infoPayload() const
{
    return m_datagram.mid(OrvNormHeader::Size);
}

OrvNormDataHeader MessageParser::dataHeader() const
{
    return OrvNormDataHeader::fromByteArray(m_datagram.left(OrvNormDataHeader::Size));
}

QByteArray MessageParser::dataPayload() const
{
    return m_datagram.mid(OrvNormDataHeader::Size);
}
