#ifndef PLAYBACKPLATFORM_H
#define PLAYBACKPLATFORM_H

// The platform side of the playback tests: the live-TV module loaded from
// the simulator and a profile engine over the same client, with a current
// profile "Main" that saves pause-live positions.
//
// Line-up: channels 42 and 43 play from multicast groups; 42 has pause-live (rtsp, a user and a token in its
// server address) and a one-hour time-shift window; channel 43 has
// neither. Programme 5000 of channel 42 runs from two hours before Start
// to Start, 5001 from Start to Next (now is Start + 30 min), 5002 after.

#include "livetvplatform.h"

#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "livetv/orvsdpepg.h"

#include <memory>

class PlaybackPlatform
{
public:
    static constexpr quint32 Start = 1420070400; // 2015-01-01 00:00 UTC
    static constexpr quint32 Next = 1420074000;
    static constexpr quint32 Now = Start + 1800;

    std::unique_ptr<LiveTvPlatform> live;
    std::unique_ptr<OrvUserProfileEngine> engine;
    std::unique_ptr<OrvSDPBTVModule> module;
    OrvUserProfile *profile = nullptr;

    bool start()
    {
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(Now));
        live = std::make_unique<LiveTvPlatform>();
        if (!live->start())
            return false;
        live->routes.packages.insert(QStringLiteral("1"), {42, 43});
        for (int c : {42, 43})
            live->routes.epgOverride.insert(c, QByteArray());
        live->setPackages({"1"});
        live->routes.channelUrls.insert(42, "igmp://239.1.1.42:1234");
        live->routes.channelUrls.insert(43, "igmp://239.1.1.43:1234");
        TestServiceControl *control = live->factory.services;
        control->all.insert(QStringLiteral("TSTVCHANNELPACKAGE"), {service(7)});
        control->all.insert(QStringLiteral("PAUSELIFECHANNELPACKAGE"), {service(5)});
        control->activeIds = {OrvId(7), OrvId(5)};
        const QByteArray server = "<schema>rtsp</schema><prefix>tstv/</prefix><postfix>.ts</postfix>";
        auto &rows = live->routes.capabilityRows;
        rows[QStringLiteral("TstvChannelPackage/list_channels_ext")].insert(
            QStringLiteral("7"), "<item><bcid>42</bcid><protocol>rtsp</protocol>" + server
                                     + "<tstvsa>10.1.2.3</tstvsa><tstvsp>554</tstvsp><tstvd>1</tstvd></item>");
        rows[QStringLiteral("PauseLifeChannelPackage/list_channels_ext")].insert(
            QStringLiteral("5"), "<item><bcid>42</bcid><protocol>rtsp</protocol>" + server
                                     + "<plsa>viewer:s3cret@10.1.2.3</plsa><plsp>554</plsp></item>");

        engine = std::make_unique<OrvUserProfileEngine>(live->client.get());
        profile = new OrvUserProfile;
        profile->setId(OrvId(1));
        profile->setName(QStringLiteral("Main"));
        profile->setSavePauseLivePositionEnabled(true);
        engine->insertProfile(profile);
        engine->setupCurrentProfile(profile);

        module = std::make_unique<OrvSDPBTVModule>(live->client.get(), nullptr);
        module->setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
        module->setEnabled(true);
        module->setProtocols({QStringLiteral("rtsp")});
        if (!runInitialLoad(*module))
            return false;
        // The capabilities and the saved stream qualities load after the
        // line-up.
        const auto loaded = [this] {
            return module->pauseLiveChannels()->count() == 1 && module->timeShiftChannels()->count() == 1
                   && !live->sim.requestsFor(QStringLiteral("BroadcastChannel/listUrlState")).isEmpty()
                   && !module->loader()->isLoading();
        };
        if (!QTest::qWaitFor(loaded, 20000))
            return false;
        module->epgStorage()->insertPrograms({programme(5000, Start - 7200, Start), programme(5001, Start, Next),
                                              programme(5002, Next, Next + 3600)});
        live->sim.clearRequests();
        return true;
    }

    ~PlaybackPlatform()
    {
        module.reset();
        engine.reset();
        live.reset();
        orv_unfreezeTime();
    }

    OrvDataStorageItem channel(int id) const { return module->channelForId(OrvId(id)); }
    OrvDataStorageItem programmeForId(int id) const { return module->programForId(OrvId(id)); }

    // The media positions the simulator received, as "key type value action".
    QStringList sentPositions() const
    {
        QStringList sent;
        for (const auto &request : live->sim.requestsFor(QStringLiteral("Content/addMediaPosition")))
            sent << QStringLiteral("%1 %2 %3 %4")
                        .arg(request.item(QStringLiteral("key")), request.item(QStringLiteral("type")),
                             request.item(QStringLiteral("value")), request.item(QStringLiteral("action")));
        return sent;
    }
    QStringList removedPositions() const
    {
        QStringList removed;
        for (const auto &request : live->sim.requestsFor(QStringLiteral("Content/deleteMediaPosition")))
            removed << request.item(QStringLiteral("key")) + QLatin1Char(' ') + request.item(QStringLiteral("type"));
        return removed;
    }

private:
    OrvDataStorageItem service(int id)
    {
        OrvDataStorageItem item(&m_services);
        item.insert("id", QString::number(id));
        return item;
    }
    OrvDataStorageItem programme(int id, quint32 sdate, quint32 fdate) const
    {
        OrvDataStorageItem p(module->epgStorage()->storage());
        p.insert("id", id);
        p.insert("s_id", id);
        p.insert("c_id", 42);
        p.insert("sdate", sdate);
        p.insert("fdate", fdate);
        return p;
    }

    OrvDataStorage m_services;
};

#endif // PLAYBACKPLATFORM_H
