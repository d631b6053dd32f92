#ifndef ACTIVECONNECTIONINFO_H
#define ACTIVECONNECTIONINFO_H

#include "orvframework_export.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>

// The current association as "STATUS" reports it.
struct ORVFRAMEWORK_EXPORT ActiveConnectionInfo
{
    QString bssid;
    QString ssid;
    QString reservedText;  // not filled here; copied with the record
    int reservedValue = 0; // not filled here; copied with the record
    int state = 0;         // 0 DISCONNECTED ... 8 COMPLETED
    QString ipAddress;
};

Q_DECLARE_METATYPE(ActiveConnectionInfo)

#endif // ACTIVECONNECTIONINFO_H
