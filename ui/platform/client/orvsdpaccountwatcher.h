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
    // Stores a new state and emits stateChanged() when it differs.
    virtual void setState(int state) = 0;

Q_SIGNALS:
    void stateChanged(int state);
    void productOfferChanged();
};

#endif // ORVSDPACCOUNTWATCHER_H
