// Saved playback positions from which pause-live, time-shift and recordings
// resume, as the current profile keeps them.

#include "livetv/orvsdpbtvmodule.h"

#include "account/orvuserprofileengine.h"

namespace {

const char ChannelType[] = "CHANNEL";

} // namespace

OrvMediaActionObject OrvSDPBTVModule::positionForPL(const QString &channelId) const
{
    OrvMediaActionObject object;
    object.key = channelId;
    object.type = QLatin1String(ChannelType);
    OrvUserProfileEngine *engine = OrvUserProfileEngine::instance();
    if (!engine)
        return object;
    // Found means a paused position; a played one comes back as it is.
    const Orv::MediaPosition paused = engine->mediaPosition(channelId, object.type, Orv::Pause, false);
    if (paused.value != 0) {
        object.value = paused.value;
        object.action = Orv::Pause;
        return object;
    }
    const Orv::MediaPosition played = engine->mediaPosition(channelId, object.type, Orv::Play, false);
    object.value = played.value;
    object.action = played.action == Orv::InvalidAction ? Orv::InvalidAction : Orv::Play;
    return object;
}

unsigned int OrvSDPBTVModule::positionForPauseLive(const QString &channelId, bool *found) const
{
    const OrvMediaActionObject object = positionForPL(channelId);
    if (found)
        *found = object.action == Orv::Pause && object.value != 0;
    return object.value;
}

unsigned int OrvSDPBTVModule::positionForTSTVorPVR(const OrvDataStorageItem &record) const
{
    OrvUserProfileEngine *engine = OrvUserProfileEngine::instance();
    if (!engine)
        return 0;
    const unsigned int value =
        unsigned(engine->mediaActionValue(record.valueAsString("id"), QLatin1String(ChannelType), Orv::AnyAction, false));
    const quint64 start = record.valueAsUInt("sdate", 0);
    const quint64 end = record.valueAsUInt("fdate", 0);
    // Summed wide: a huge saved value must not wrap to a position inside.
    return start + value < end ? value : 0;
}
