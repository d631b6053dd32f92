#ifndef ORVSDPSUBSYSTEMFACTORY_H
#define ORVSDPSUBSYSTEMFACTORY_H

class OrvSDP;
class OrvSDPAccount;
class OrvSdpAccountGroupSource;
class OrvSdpAccountWatcher;
class OrvSdpProfileSource;
class OrvSdpRemoteActions;
class OrvSdpServiceControl;
class OrvSdpStatisticsSink;
class OrvSdpTypedLayer;

// Makes the parts the client owns that live in other subsystems. Each may
// return null while its subsystem is absent; the client then logs and
// skips what it would have asked of it. The client owns what it gets.
class OrvSdpSubsystemFactory
{
public:
    virtual ~OrvSdpSubsystemFactory() = default;
    virtual OrvSdpServiceControl *createServiceController(OrvSDP *client) = 0;
    virtual OrvSdpProfileSource *createProfiles(OrvSDP *client) = 0;
    virtual OrvSdpAccountWatcher *createAccountMonitor(OrvSDPAccount *account, OrvSDP *client) = 0;
    virtual OrvSdpRemoteActions *createRemoteDevices(OrvSDP *client) = 0;
    virtual OrvSdpAccountGroupSource *createAccountGroupSource(OrvSDP *client) = 0;
    virtual OrvSdpStatisticsSink *createStatisticsSink(OrvSDP *client) = 0;
    // The gateway, its loader and the city list, from the typed layer built
    // on the client; without it those accessors of the client are null.
    virtual OrvSdpTypedLayer *createTypedLayer(OrvSDP *client);

    // The factory OrvSDP::instance() builds the program's client with; set
    // at start-up, before the first instance() call. Not owned.
    static OrvSdpSubsystemFactory *instance();
    static void setInstance(OrvSdpSubsystemFactory *factory);
};

#endif // ORVSDPSUBSYSTEMFACTORY_H
