#ifndef ORVSDPACCOUNTWATCHER_H
#define ORVSDPACCOUNTWATCHER_H

#include <QtCore/QObject>

// What the platform client needs of the account monitor.
class OrvSdpAccountWatcher : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Starts polling the account state every that many minutes.
    virtual void start(int minutes) = 0;
    // Stores a new state and, when it differs, emits stateChanged(int) and
    // then stateChanged(int, int).
    virtual void setState(int state) = 0;

Q_SIGNALS:
    void stateChanged(int state);
    void stateChanged(int previous, int state);
    void productOfferChanged();
};

#endif // ORVSDPACCOUNTWATCHER_H
