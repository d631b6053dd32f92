#ifndef CHANNELPREVIEWDOUBLES_H
#define CHANNELPREVIEWDOUBLES_H

// A channel preview controller that owns a real preview timer, records the
// switches it is given ("enabled 1") and installs itself while it lives.

#include "app/core/channelpreviewaccess.h"
#include "livetv/sdptvchannelpreviewtimer.h"

#include <QtCore/QStringList>

class TestChannelPreviewAccess : public Zu::ChannelPreviewAccess
{
public:
    TestChannelPreviewAccess() { setInstance(this); }
    ~TestChannelPreviewAccess() override
    {
        if (instance() == this)
            setInstance(nullptr);
    }

    mutable Sdp::Tv::ChannelPreviewTimer previewTimer;
    QStringList journal;

    void setEnabled(bool enabled) override { journal << QStringLiteral("enabled %1").arg(int(enabled)); }
    Sdp::Tv::ChannelPreviewTimer *timer() const override { return &previewTimer; }
};

#endif // CHANNELPREVIEWDOUBLES_H
