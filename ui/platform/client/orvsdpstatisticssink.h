#ifndef ORVSDPSTATISTICSSINK_H
#define ORVSDPSTATISTICSSINK_H

#include <QtCore/QString>

// The properties of the statistics facade that the client sets after
// authorization ("macAddress", "stbIpAddress", "serverAddress", "serverPort").
class OrvSdpStatisticsSink
{
public:
    virtual ~OrvSdpStatisticsSink() = default;
    // The first back-end's value, empty when none.
    virtual QString property(const QString &name) const = 0;
    virtual void setProperty(const QString &name, const QString &value) = 0;
};

#endif // ORVSDPSTATISTICSSINK_H
