#ifndef NPVRINFO_H
#define NPVRINFO_H

#include "livetv/interactiveprotocolsettings.h"

// A channel's network-recording server.
class NPVRInfo : public InteractiveProtocolSettings
{
public:
    NPVRInfo() = default;
    explicit NPVRInfo(const OrvDataStorageItem &item);

    QString serverAddress;
    int serverPort = 0;
};

#endif // NPVRINFO_H
