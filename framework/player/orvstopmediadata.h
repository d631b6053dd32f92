#ifndef ORVSTOPMEDIADATA_H
#define ORVSTOPMEDIADATA_H

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>

// The end of a playback as the player reports it for statistics.
// The statistics facade knows it as OrvStatisticsCollector::StopMediaData.
struct OrvStopMediaData
{
    quint32 playSessionId = 0;
    QByteArray extraData;
    QDateTime time;
};

#endif // ORVSTOPMEDIADATA_H
