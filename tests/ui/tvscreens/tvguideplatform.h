#ifndef TVGUIDEPLATFORM_H
#define TVGUIDEPLATFORM_H

// The broadcast-TV module loaded from the simulator's generated line-up
// (one package of channels, programmes per day from local midnight) with
// the models' source over it, as the guide's tests, pages and benchmarks
// share it. The clock is the caller's to freeze.

#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "livetvplatform.h"
#include "models/orvbtvmodulesource.h"

#include <functional>
#include <memory>

class TvGuidePlatform
{
public:
    LiveTvPlatform live;
    std::unique_ptr<OrvSDPBTVModule> tv;
    std::unique_ptr<OrvBtvModuleSource> source;

    // False when the simulator or the module's initial load failed. The
    // preparation sets routes and services before the module loads.
    bool start(int channels, int programmesPerDay, const std::function<void(LiveTvPlatform &)> &prepare = {})
    {
        qRegisterMetaType<OrvSDPBTVModuleEvent>();
        if (!live.start())
            return false;
        live.routes.generate(1, channels, programmesPerDay);
        if (prepare)
            prepare(live);
        tv = loadTvModule(live, {QStringLiteral("1")});
        if (!tv)
            return false;
        source.reset(new OrvBtvModuleSource(tv.get()));
        OrvBtvModelSource::setInstance(source.get());
        return true;
    }

    // The guide of the channel for the days after the current one.
    bool loadFollowingDays(int channel, int days)
    {
        const OrvDataStorageItem item = tv->channelForId(OrvId(channel));
        const qsizetype before = tv->epgForChannel(QString::number(channel)).size();
        for (int day = 1; day <= days; ++day)
            tv->loadEpgForChannel(item, orv_currentDate().addDays(day));
        const qsizetype wanted = before + qsizetype(days) * live.routes.programmesPerDay;
        return QTest::qWaitFor([&] { return tv->epgForChannel(QString::number(channel)).size() >= wanted; }, 30000);
    }

    ~TvGuidePlatform()
    {
        OrvBtvModelSource::setInstance(nullptr);
        source.reset();
        tv.reset();
    }
};

#endif // TVGUIDEPLATFORM_H
