#ifndef NETWORKSPEEDWATCH_H
#define NETWORKSPEEDWATCH_H

#include <QtCore/QObject>

namespace Zu {

// What playback screens watch of an adaptive stream: its bandwidth steps and
// a network too slow for its lowest bandwidth. The HLS quality monitor is
// the one that knows.
class NetworkSpeedWatch : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isNetworkSpeedInsufficient() const = 0;

Q_SIGNALS:
    void bandwidthChanged(int oldBandwidth, int newBandwidth);
    void insufficientSpeedDetected();
};

} // namespace Zu

#endif // NETWORKSPEEDWATCH_H
