#ifndef ORVSDPREMOTEACTIONS_H
#define ORVSDPREMOTEACTIONS_H

#include <QtCore/QObject>

// What the platform client needs of the paired remote devices.
class OrvSdpRemoteActions : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void setLongPollingTimeout(int seconds) = 0;
    virtual void startRemoteActionListening() = 0;
    virtual void clearRemoteAdditionalChannels() = 0;
    virtual void setupRemoteActionsKey(const QString &key) = 0;
};

#endif // ORVSDPREMOTEACTIONS_H
