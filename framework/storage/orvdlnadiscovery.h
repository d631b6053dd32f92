#ifndef ORVDLNADISCOVERY_H
#define ORVDLNADISCOVERY_H

#include "orvframework_export.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>

// Finds UPnP devices on the network for the media client. The default asks
// the SSDP daemon and otherwise searches itself (OrvMiniUpnpDiscovery); tests
// install their own.
class ORVFRAMEWORK_EXPORT OrvDlnaDiscovery
{
public:
    struct Device
    {
        QByteArray descriptionUrl;
        QByteArray searchTarget;
        QByteArray usn;
    };

    virtual ~OrvDlnaDiscovery();

    // Makes sure the SSDP daemon runs; failures go unnoticed, as discovery
    // can do without it.
    virtual void startDaemon() = 0;
    // Blocks for up to waitMs.
    virtual QList<Device> discover(const QByteArray &searchTarget, int waitMs) = 0;

    // The installed discovery, or the default one. Not owned.
    static OrvDlnaDiscovery *instance();
    static void setInstance(OrvDlnaDiscovery *discovery);
};

#endif // ORVDLNADISCOVERY_H
