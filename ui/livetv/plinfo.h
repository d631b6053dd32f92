#ifndef PLINFO_H
#define PLINFO_H

#include "livetv/interactiveprotocolsettings.h"

// A channel's pause-live server.
class PLInfo : public InteractiveProtocolSettings
{
public:
    PLInfo() = default;
    explicit PLInfo(const OrvDataStorageItem &item);

    QString asset;
    QString serverAddress;
    int serverPort = 0;
};

#endif // PLINFO_H
