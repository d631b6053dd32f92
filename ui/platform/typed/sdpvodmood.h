#ifndef SDPVODMOOD_H
#define SDPVODMOOD_H

#include <QtCore/QString>
#include <QtCore/QVector>

namespace Sdp {
namespace Vod {

// A mood of the VOD catalogue, as "mood" reads it.
struct MoodPod
{
    int id = -1;
    QString name;
    QVector<int> genres;
};

class Mood : public MoodPod
{ };

} // namespace Vod
} // namespace Sdp

#endif // SDPVODMOOD_H
