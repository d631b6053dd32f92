#ifndef TVLINEUP_H
#define TVLINEUP_H

// The simulator's line-up for the channel screens: packages 1 (channels 1 to
// 3) and 2 (channels 4 to 6) unless told otherwise, channels 2 and 5 with
// descriptions, loaded into a real broadcast-TV module that the list models
// read.

#include "livetv/orvsdpbtvmodule.h"
#include "models/orvbtvmodulesource.h"
#include "platform/client/orvsdpaccount.h"

#include "livetvplatform.h"

#include <functional>
#include <memory>

class TvLineUp
{
public:
    // False when the simulator or the module's load failed. A frozen clock
    // is unfrozen with the line-up. The preparation sets the simulator's
    // routes before the module loads.
    bool start(bool freezeTime = true, int channelsPerPackage = 3,
               const std::function<void(LiveTvPlatform &)> &prepare = {})
    {
        qRegisterMetaType<OrvSDPBTVModuleEvent>();
        m_frozen = freezeTime;
        if (freezeTime)
            orv_freezeTime(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
        platform.reset(new LiveTvPlatform);
        if (!platform->start())
            return false;
        platform->client->account().locationId = QStringLiteral("77");
        platform->routes.generate(2, channelsPerPackage, 1);
        platform->routes.channelExtras.insert(2, "<bcdesc>Новости и погода круглые сутки</bcdesc>");
        platform->routes.channelExtras.insert(5, "<bcdesc>Football &amp; hockey, live</bcdesc>");
        if (prepare)
            prepare(*platform);
        tv = loadTvModule(*platform, {QStringLiteral("1"), QStringLiteral("2")});
        if (!tv)
            return false;
        OrvBtvModelSource::setInstance(new OrvBtvModuleSource(tv.get(), tv.get()));
        return tv->channel(2 * channelsPerPackage).isValid();
    }
    ~TvLineUp()
    {
        OrvBtvModelSource::setInstance(nullptr);
        tv.reset();
        platform.reset();
        if (m_frozen)
            orv_unfreezeTime();
    }

    std::unique_ptr<LiveTvPlatform> platform;
    std::unique_ptr<OrvSDPBTVModule> tv;

private:
    bool m_frozen = false;
};

#endif // TVLINEUP_H
