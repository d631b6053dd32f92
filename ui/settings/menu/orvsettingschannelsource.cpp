#include "settings/menu/orvsettingschannelsource.h"

#include "livetv/orvsdpbtvmodule.h"

namespace {

class SettingsBtvChannelSource : public OrvSettingsChannelSource
{
public:
    QList<OrvDataStorageItem> allChannels() const override
    {
        OrvSDPBTVModule *module = OrvSDPBTVModule::instance();
        return module ? module->channels(QString::fromLatin1(OrvSDPBTVModule::AllCategoryID), true, false)
                      : QList<OrvDataStorageItem>();
    }
    OrvDataStorageItem channelForId(const OrvId &id) const override
    {
        OrvSDPBTVModule *module = OrvSDPBTVModule::instance();
        return module ? module->channelForId(id) : OrvDataStorageItem();
    }
};

OrvSettingsChannelSource *s_settingsChannelSource = nullptr;

} // namespace

OrvSettingsChannelSource *OrvSettingsChannelSource::instance()
{
    static SettingsBtvChannelSource btvSource;
    return s_settingsChannelSource ? s_settingsChannelSource : &btvSource;
}

void OrvSettingsChannelSource::setInstance(OrvSettingsChannelSource *source)
{
    s_settingsChannelSource = source;
}
