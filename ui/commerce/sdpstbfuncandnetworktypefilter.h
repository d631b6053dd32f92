#ifndef SDPSTBFUNCANDNETWORKTYPEFILTER_H
#define SDPSTBFUNCANDNETWORKTYPEFILTER_H

class OrvDataStorage;
class OrvSDP;

namespace Sdp {

// Removes from a storage the records this device may not use: those whose
// "networkTypes" (when not empty) miss the account's network type, and
// those whose "stbFunctions" name a device function the account lacks.
class StbFuncAndNetworkTypeFilter
{
public:
    // The client is not owned; the account is read at each filtering.
    explicit StbFuncAndNetworkTypeFilter(OrvSDP *client);

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    // Filters whether enabled or not.
    void filter(OrvDataStorage *storage) const;
    void filterIfEnabled(OrvDataStorage *storage) const;

private:
    OrvSDP *m_client;
    bool m_enabled = true;
};

} // namespace Sdp

#endif // SDPSTBFUNCANDNETWORKTYPEFILTER_H
