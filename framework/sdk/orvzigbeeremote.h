#ifndef ORVZIGBEEREMOTE_H
#define ORVZIGBEEREMOTE_H

#include "orvframework_export.h"

#include <QtCore/QObject>

// The radio remote control. Only whether the board could have one is
// answered; the pairing signals are there for listeners.
class ORVFRAMEWORK_EXPORT OrvZigbeeRemote : public QObject
{
    Q_OBJECT
public:
    // Created on first use, from any thread; never deleted.
    static OrvZigbeeRemote *instance();

    bool isSupported() const;
    void setPairingTimeouts(int first, int second);
    void readRfStatus();
    bool isPaired() const;

Q_SIGNALS:
    void pairingRequest(int key1, int key2, int key3);
    void pairingUpdated(int key1, int key2, int key3);
    void pairingCompleted(bool ok);
    void rfStatus(int pairedRemotes, QString macAddress, QString version, double batteryLoaded, double batteryUnloaded);

private:
    OrvZigbeeRemote() = default;
};

#endif // ORVZIGBEEREMOTE_H
