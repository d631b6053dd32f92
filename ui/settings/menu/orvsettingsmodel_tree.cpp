// The content of the settings menu: which entries exist, in which order and
// under which conditions. The ids are what the settings module acts on.
#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "app/core/orvzuappconfig.h"
#include "app/core/orvzusettingsfacade.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "infrastructure/helpers/orvdiskhelpers.h"
#include "platform/client/orvsdp.h"
#include "player/orvplayer.h"
#include "settings/menu/devicemenuitems.h"
#include "settings/menu/orvsettingsmodel_p.h"
#include "settings/menu/profilemenuitems.h"
#include "settings/system/emailvalidator.h"
#include "settings/system/orvrcumanagement.h"
#include "settings/system/phonevalidator.h"
#include "settings/system/stringvalidator.h"
#include "toolkit/orvuihelpers.h"

#include <cmath>

namespace {

const char SettingsTreeInitSignature[] = "void OrvSettingsModelPrivate::init(bool)";

OrvUserProfile *settingsTreeCurrentProfile()
{
    OrvUserProfileEngine *engine = OrvUserProfileEngine::instance();
    return engine ? engine->currentProfile() : nullptr;
}

MenuItemBase *settingsTreeSimple(const QString &title, int id, MenuItemBase::MenuItemType type = MenuItemBase::DataItemType)
{
    return new SimpleMenuItem(title, id, type);
}

QString settingsTreeEnableDisable(bool on)
{
    return QString::fromLatin1(enableDisable(on));
}

} // namespace

void OrvSettingsModelPrivate::init(bool wirelessAvailable)
{
    OrvStb *stb = OrvStb::instance();
    OrvUserProfile *current = settingsTreeCurrentProfile();

    auto *mySettings = new MenuItemBase(QStringLiteral("MY_SETTINGS"), 0, MenuItemBase::SubmenuItemType);
    mySettings->setImage(QStringLiteral("user_settings.png"), QStringLiteral("user_settings_selected.png"));
    systemSettingsItem = new SystemMenuItem(QStringLiteral("SYSTEM_SETTINGS"), sdp);
    systemSettingsItem->setImage(QStringLiteral("system_settings.png"), QStringLiteral("system_settings_selected.png"));
    auto *users = new UsersManagementItem(QStringLiteral("USERS_MANAGMENT"), sdp);
    users->setImage(QStringLiteral("user_management.png"), QStringLiteral("user_management_selected.png"));
    auto *about = new AboutMenuItem(QStringLiteral("ABOUT"), sdp);
    about->setImage(QStringLiteral("about_program.png"), QStringLiteral("about_program_selected.png"));
    root->appendRow(mySettings);
    root->appendRow(systemSettingsItem);
    root->appendRow(users);
    root->appendRow(about);

    // SYSTEM_SETTINGS
    auto *videoOutput = new MenuItemBase(QStringLiteral("VIDEO_OUTPUT"));
    systemSettingsItem->appendRow(videoOutput);
    auto *outputType = new MenuItemBase(QStringLiteral("TYPE"));
    videoOutput->appendRow(outputType);
    initVideoOutputMenu(outputType);

    const OrvStb::AudioDownmix downmix = stb ? stb->audioDownmix() : OrvStb::DownmixUnsupported;
    if (downmix != OrvStb::DownmixUnsupported) {
        auto *audio = new MenuItemBase(QStringLiteral("AUDIO_OUTPUT"), 51);
        auto *enable = new SimpleMenuItem(QStringLiteral("AUDIO_DOWNMIX_ENABLE"), true);
        if (downmix == OrvStb::Downmixed)
            enable->value = MenuItemBase::Current;
        auto *disable = new SimpleMenuItem(QStringLiteral("AUDIO_DOWNMIX_DISABLE"), false);
        if (downmix == OrvStb::NotDownmixed)
            disable->value = MenuItemBase::Current;
        audio->appendRow(enable);
        audio->appendRow(disable);
        systemSettingsItem->appendRow(audio);
    } else {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << SettingsTreeInitSignature << "audio downmixing is not supported on this platform";
    }

    if (Zu::OrvRCUManagement::isManagementSupported()) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << "enabling RCU control...";
        systemSettingsItem->appendRow(new MenuItemBase(QStringLiteral("RCU_FILTER"), 53));
    } else {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << SettingsTreeInitSignature << "RCU exclusive mode is not supported";
    }

    auto *resolution = new MenuItemBase(QStringLiteral("RESOLUTION"));
    videoOutput->appendRow(resolution);
    initOutputResolutionsMenu(resolution);

    if (stb && stb->isCECSupported()) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << "enabling CEC power control submenu";
        const bool powerControl = stb->isOutputPowerControlEnabled();
        auto *power = new MenuItemBase(QStringLiteral("VIDEO_OUTPUT_POWER_CONTROL"), 52);
        auto *enable = new SimpleMenuItem(QStringLiteral("VIDEO_OUTPUT_POWER_CONTROL_ENABLE"), true);
        if (powerControl)
            enable->value = MenuItemBase::Current;
        auto *disable = new SimpleMenuItem(QStringLiteral("VIDEO_OUTPUT_POWER_CONTROL_DISABLE"), false);
        if (!powerControl)
            disable->value = MenuItemBase::Current;
        power->appendRow(enable);
        power->appendRow(disable);
        videoOutput->appendRow(power);
    } else {
        OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << "CEC power control is not supported";
    }

    auto *aspect = new MenuItemBase(QStringLiteral("ASPECT_RATIO"));
    systemSettingsItem->appendRow(aspect);
    initAspectRatioMenu(aspect);
    auto *outputAspect = new MenuItemBase(QStringLiteral("OUTPUT_ASPECT_RATIO"));
    systemSettingsItem->appendRow(outputAspect);
    initOutputAspectRatioMenu(outputAspect);
    systemSettingsItem->appendRow(settingsTreeSimple(QStringLiteral("SCREEN_MARGINS"), 6));
    if (boxSupportsHD())
        systemSettingsItem->appendRow(settingsTreeSimple(QStringLiteral("GRAPHIC_RESOLUTION"), 20));
    if (wirelessAvailable || (stb && stb->boardType() == 4))
        systemSettingsItem->appendRow(settingsTreeSimple(QStringLiteral("NETWORK_SETTINGS"), 8, MenuItemBase::ActionItemType));
    const bool ott = sdp && sdp->isOtt();
    if (ott)
        systemSettingsItem->appendRow(settingsTreeSimple(QStringLiteral("NETWORK_SPEED_TEST"), 45));
    if (Helpers::isInternalDiskEnable()) {
        auto *disk = new MenuItemBase(QStringLiteral("INTERNAL_HARDDRIVE"));
        systemSettingsItem->appendRow(disk);
        initHddMenu(disk);
    }
    if (externalIrdaSupports())
        systemSettingsItem->appendRow(settingsTreeSimple(QStringLiteral("INFARED_PORT"), 37));
    auto *firmware = settingsTreeSimple(QStringLiteral("FIRMWARE_SETTINGS"), 9);
    auto *notifyFirmware = new SwitchMenuItem(QStringLiteral("NOTIFY_NEW_FIRMWARE"), 11);
    notifyFirmware->setSwitchNames(QStringLiteral("YES"), QStringLiteral("NO"));
    notifyFirmware->setData(bool(settings && settings->isNewFirmwareNotification()));
    firmware->appendRow(notifyFirmware);
    firmware->appendRow(settingsTreeSimple(QStringLiteral("UPDATE_FIRMWARE"), 10));
    systemSettingsItem->appendRow(firmware);
    if (ott)
        systemSettingsItem->appendRow(settingsTreeSimple(QStringLiteral("DIAGNOSTICS"), 47, MenuItemBase::ActionItemType));
    systemSettingsItem->appendRow(settingsTreeSimple(QStringLiteral("FACTORY_SETTINGS"), 12));
    if (ott)
        systemSettingsItem->appendRow(settingsTreeSimple(QStringLiteral("LOCATION"), 15, MenuItemBase::ActionItemType));

    // USERS_MANAGMENT
    profileChangeMenu = new ProfileChangeMenuItem(QStringLiteral("CHANGE"));
    users->appendRow(profileChangeMenu);
    profileEditMenu = new ProfileEditMenuItem(QStringLiteral("EDIT"), 2);
    users->appendRow(profileEditMenu);
    users->appendRow(settingsTreeSimple(QStringLiteral("CREATE"), 1));
    removeProfileMenu = new RemoveProfileSubmenu(QStringLiteral("DELETE"));
    users->appendRow(removeProfileMenu);

    // MY_SETTINGS
    OrvConfig *config = OrvConfig::instance();
    if (config && config->value(QStringLiteral("VoD"), QStringLiteral("allowUserVodContentSorting"), false).toBool())
        mySettings->appendRow(settingsTreeSimple(QStringLiteral("CONTENT_SORT"), 5));
    auto *pauseLive = settingsTreeSimple(QStringLiteral("SAVE_PAUSE_LIVE_POSITION"), 21);
    pauseLive->value = settingsTreeEnableDisable(current && current->savePauseLivePositionEnabled());
    mySettings->appendRow(pauseLive);
    mySettings->appendRow(settingsTreeSimple(QStringLiteral("TV_QUALITY_MONITORING"), 22, MenuItemBase::ActionItemType));
    mySettings->appendRow(settingsTreeSimple(QStringLiteral("CHANNEL_PREVIEW_ENABLED"), 23, MenuItemBase::ActionItemType));
    mySettings->appendRow(settingsTreeSimple(QStringLiteral("RATE_MOVIE"), 24, MenuItemBase::ActionItemType));
    if (appConfig->getShopTvEnabled())
        mySettings->appendRow(settingsTreeSimple(QStringLiteral("GETSHOPTV_IN_PLAYER"), 36, MenuItemBase::ActionItemType));
    if (!isFeatureEnabled(OrvZuAppConfig::NoSocialNetwork)) {
        auto *social = new SocialNetworkMenuItem;
        mySettings->appendRow(social);
        initSocialNetworkMenu(social);
    }
    languageMenu = new LanguageMenuItem;
    languageMenu->title = QStringLiteral("LANGUAGE");
    mySettings->appendRow(languageMenu);
    initLanguageMenu(languageMenu);
    if (appConfig->waitModeEnabled()) {
        auto *waitMode = settingsTreeSimple(QStringLiteral("WAITMODE_PARAM"), 7, MenuItemBase::ActionItemType);
        waitMode->value = settingsTreeEnableDisable(current && current->waitModeEnabled());
        mySettings->appendRow(waitMode);
    }
    if (appConfig->featureEnabled(OrvZuAppConfig::Weather))
        mySettings->appendRow(new MenuItemBase(QStringLiteral("WEATHER_CITIES"), 13));
    mySettings->appendRow(new TimezoneMenuItem);
    mySettings->appendRow(settingsTreeSimple(QStringLiteral("MESSAGES_BAN"), 35, MenuItemBase::ActionItemType));
    if (appConfig->featureEnabled(OrvZuAppConfig::DeviceGroupVisible))
        mySettings->appendRow(settingsTreeSimple(QStringLiteral("MURLA_ACCOUNT"), 46, MenuItemBase::ActionItemType));
    auto *receipt = new MenuItemBase(QStringLiteral("RECEIPT_OPTION"), 48);
    mySettings->appendRow(receipt);
    initReceiptOptionMenu(receipt);
}

void OrvSettingsModelPrivate::initVideoOutputMenu(MenuItemBase *parent)
{
    parent->id = 38;
    OrvStb *stb = OrvStb::instance();
    if (!stb)
        return;
    const OrvVideoOutput selected = stb->selectedJointOutputInterface();
    const OrvVideoOutputList outputs = stb->availableJointOutputInterfaces();
    for (const OrvVideoOutput &output : outputs) {
        auto *item = new VideoOutputMenuItem(output, output == selected);
        parent->appendRow(item);
        if (output.type() == OrvVideoOutput::RF)
            initRFChannelsMenu(item);
    }
}

void OrvSettingsModelPrivate::initRFChannelsMenu(MenuItemBase *parent)
{
    parent->id = 40;
    OrvStb *stb = OrvStb::instance();
    if (!stb)
        return;
    const QList<OrvStb::RfChannel> table = stb->rf_frequencyTable();
    for (const OrvStb::RfChannel &channel : table) {
        auto *item = new RFChannelMenuItem;
        item->channel = channel;
        // A frequency the device cannot give reads as such, not as "nan".
        item->title = std::isfinite(channel.frequency) ? QString::number(double(channel.frequency), 'g', 6) + QStringLiteral(" MHz")
                                                       : QStringLiteral("? MHz");
        item->refreshInfoValue();
        parent->appendRow(item);
    }
}

void OrvSettingsModelPrivate::initOutputResolutionsMenu(MenuItemBase *parent)
{
    OrvStb *stb = OrvStb::instance();
    if (!stb)
        return;
    const OrvVideoOutput selected = stb->selectedJointOutputInterface();
    const OrvVideoOutputList outputs = stb->availableOutputInterfacesWithAdjustableModes();
    for (const OrvVideoOutput &output : outputs) {
        auto *outputItem = new VideoOutputMenuItem(output, false);
        outputItem->id = 34;
        parent->appendRow(outputItem);
        const QList<OrvStb::OutputMode> modes = stb->supportedOutputModes(output);
        const OrvStb::OutputMode currentMode = stb->currentOutputMode(output);
        const bool active = (output.type() & selected.type()) != 0;
        for (OrvStb::OutputMode mode : modes)
            outputItem->appendRow(new OutputResolutionMenuItem(output, mode, active && mode == currentMode, settings));
    }
}

void OrvSettingsModelPrivate::initAspectRatioMenu(MenuItemBase *parent)
{
    parent->id = 39;
    OrvPlayer *player = OrvPlayer::player();
    if (!player)
        return;
    const OrvPlayer::AspectRatio current = player->aspectRatio();
    const QList<OrvPlayer::AspectRatio> ratios = player->supportedAspectRatios();
    for (OrvPlayer::AspectRatio ratio : ratios) {
        auto *item = new AspectRatioMenuItem;
        item->ratio = ratio;
        item->id = int(ratio);
        item->title = OrvPlayer::aspectRatioToString(ratio);
        if (ratio == current)
            item->value = MenuItemBase::Current;
        parent->appendRow(item);
    }
}

void OrvSettingsModelPrivate::initOutputAspectRatioMenu(MenuItemBase *parent)
{
    OrvStb *stb = OrvStb::instance();
    if (!stb)
        return;
    const OrvStb::OutputAspectRatio current = stb->outputAspectRatio();
    const QList<OrvStb::OutputAspectRatio> ratios = stb->supportedOutputAspectRatios();
    for (OrvStb::OutputAspectRatio ratio : ratios) {
        auto *item = new OutputAspectRatioMenuItem;
        item->ratio = ratio;
        item->title = OrvStb::outputAspectRatioToString(ratio);
        if (ratio == current)
            item->value = MenuItemBase::Current;
        parent->appendRow(item);
    }
}

void OrvSettingsModelPrivate::initHddMenu(MenuItemBase *parent)
{
    hddStatusItem = new HddStatusMenuItem(QStringLiteral("HDD_STATUS"));
    auto *format = settingsTreeSimple(QStringLiteral("FORMAT_HDD"), 31, MenuItemBase::ActionItemType);
    parent->appendRow(hddStatusItem);
    parent->appendRow(format);
    parent->appendRow(settingsTreeSimple(QStringLiteral("HDD_CAPACITY"), 32, MenuItemBase::CustomDataItemType));
    parent->appendRow(settingsTreeSimple(QStringLiteral("HDD_USED_CAPACITY"), 33, MenuItemBase::CustomDataItemType));
}

void OrvSettingsModelPrivate::initSocialNetworkMenu(MenuItemBase *parent)
{
    struct Network
    {
        const char *title;
        int network;
    };
    static const Network networks[] = {{"TWITTER", 1}, {"FACEBOOK", 2}, {"VKONTAKTE", 4}, {"MAILRU", 8}};

    auto *account = new MenuItemBase(QStringLiteral("ACCOUNT"));
    parent->appendRow(account);
    socialAccountMenu = account;
    auto *own = new MenuItemBase(QStringLiteral("TELVORA"));
    account->appendRow(own);
    auto *nickname = new InternalNetworkSubMenuItem(QStringLiteral("SOCIAL_NETWORK_USER_NICKNAME"));
    nickname->validator = new Zu::StringValidator(3, 100);
    own->appendRow(nickname);
    for (const Network &network : networks)
        account->appendRow(new SocialAccountSubMenuItem(QString::fromLatin1(network.title), network.network));

    auto *feedback = new MenuItemBase(QStringLiteral("POSSIBILITY_EVALUATE"));
    parent->appendRow(feedback);
    for (const Network &network : networks)
        feedback->appendRow(new SocialFeedbackSubMenuItem(QString::fromLatin1(network.title), network.network));
}

void OrvSettingsModelPrivate::initLanguageMenu(MenuItemBase *parent)
{
    parent->appendRow(new LanguageSubMenuItem(QLocale(QLocale::Russian, QLocale::AnyTerritory)));
    parent->appendRow(new LanguageSubMenuItem(QLocale(QLocale::English, QLocale::AnyTerritory)));
}

void OrvSettingsModelPrivate::initReceiptOptionMenu(MenuItemBase *parent)
{
    auto *email = new ReceiptOptionsMenuItem(QStringLiteral("SEND_TO_EMAIL"), 49);
    email->validator = new Zu::EmailValidator;
    email->hint = QStringLiteral("name@example.com");
    email->setData(QString());
    parent->appendRow(email);
    auto *phone = new ReceiptOptionsMenuItem(QStringLiteral("SEND_TO_PHONE_NUMBER"), 50);
    phone->validator = new Zu::PhoneValidator;
    phone->hint = QStringLiteral("9xx1234567");
    phone->keyboardButtonGroups = 36;
    phone->setData(QString());
    parent->appendRow(phone);
}
