#ifndef TSTVINFO_H
#define TSTVINFO_H

#include "livetv/interactiveprotocolsettings.h"

// A channel's time-shift server and archive depth.
class TSTVInfo : public InteractiveProtocolSettings
{
public:
    TSTVInfo() = default;
    explicit TSTVInfo(const OrvDataStorageItem &item);

    // 1 "buffer", 2 "program", 0 otherwise.
    int type = 0;
    // Hours.
    int depth = 0;
    QString serverAddress;
    int serverPort = 0;
};

#endif // TSTVINFO_H
