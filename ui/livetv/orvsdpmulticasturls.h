#ifndef ORVSDPMULTICASTURLS_H
#define ORVSDPMULTICASTURLS_H

#include "core/orvid.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

class OrvDataStorage;
class OrvDataStorageQueuedLoader;
class OrvSDP;
class OrvSdpChannels;
class OrvSdpMulticastUrlsPrivate;

// Per channel, which of its two stream addresses the subscriber chose and
// whether automatic quality control may change it; kept on the platform
// too. One saved setting per channel: a reload replaces what it held.
class OrvSdpMulticastUrls
{
public:
    enum Quality {
        LowQuality = 0,
        HighQuality = 1,
        UnknownQuality = 255
    };
    enum QualityControl {
        ManualControl = 0,
        AutomaticControl = 1
    };

    // Neither is owned; both must outlive this object.
    OrvSdpMulticastUrls(OrvSDP *client, OrvSdpChannels *channels);
    ~OrvSdpMulticastUrls();

    void loadSettings(OrvDataStorageQueuedLoader *loader);
    void saveChannelQuality(const OrvId &id, Quality quality, QualityControl control);
    bool isAutomaticQualityControl(const OrvId &id) const;
    Quality channelQuality(const OrvId &id) const;
    QString url(const OrvId &id) const;
    QList<int> availableQualities(const OrvId &id) const;
    OrvDataStorage *settings() const;

private:
    OrvSdpMulticastUrls(const OrvSdpMulticastUrls &) = delete;
    OrvSdpMulticastUrls &operator=(const OrvSdpMulticastUrls &) = delete;
    std::unique_ptr<OrvSdpMulticastUrlsPrivate> d;
};

#endif // ORVSDPMULTICASTURLS_H
