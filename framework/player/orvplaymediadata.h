#ifndef ORVPLAYMEDIADATA_H
#define ORVPLAYMEDIADATA_H

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>

// The start of a playback as the player reports it for statistics.
// The statistics facade knows it as OrvStatisticsCollector::PlayMediaData.
struct OrvPlayMediaData
{
    int contentType = 0;
    int outerTransport = 0;
    int innerTransport = 0;
    int channelId = -1;
    QString url; // stream address, encoded form
    QByteArray extraData;
    double offset = 0;
    double duration = 0;
    quint32 playSessionId = 0;
    int sdpMediaId = -1;
    QDateTime time;
    quint32 programmeId = 0xFFFFFFFFu; // all one-bits: none
    quint16 playOption16 = 0;
    quint32 playOption32 = 0;
};

#endif // ORVPLAYMEDIADATA_H
