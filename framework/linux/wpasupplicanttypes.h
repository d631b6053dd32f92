#ifndef WPASUPPLICANTTYPES_H
#define WPASUPPLICANTTYPES_H

#include <QtCore/QMetaType>

// The outcome of a connection attempt, as connectUpdated reports it.
enum ConnectStatus {
    ConnectStatus_Connected = 1,
    ConnectStatus_WepKeyIsEmpty = 2,
    ConnectStatus_WpaHandShakeFailed = 3,
    ConnectStatus_Timeout = 4,
    ConnectStatus_NotConnected = 5,
    ConnectStatus_ErrUnknown = 6
};

// The authentication of a network; 2 has no name and joins like AUTH_WEP.
enum AuthType {
    AUTH_OPEN = 0,
    AUTH_WEP = 1,
    AUTH_IEEE8021X = 3,
    AUTH_WPA_PSK = 4,
    AUTH_WPA_EAP = 5,
    AUTH_WPA2_PSK = 6,
    AUTH_WPA2_EAP = 7
};

// The kind of an interactive request ("CTRL-REQ-").
enum RequestType {
    RequestType_Password = 0,
    RequestType_NewPassword = 1,
    RequestType_Identity = 2,
    RequestType_Passphrase = 3,
    RequestType_Pin = 4,
    RequestType_Otp = 5,
    RequestType_Other = 6
};

Q_DECLARE_METATYPE(ConnectStatus)
Q_DECLARE_METATYPE(AuthType)
Q_DECLARE_METATYPE(RequestType)

#endif // WPASUPPLICANTTYPES_H
