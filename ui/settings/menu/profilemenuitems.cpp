#include "settings/menu/profilemenuitems.h"

#include "account/orvadultdurationlimit.h"
#include "account/orvpincheck.h"
#include "account/orvplaybackdurationlimit.h"
#include "account/orvuserprofileengine.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "settings/menu/orvsettingschannelsource.h"
#include "settings/system/intvalidator.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>
#include <QtCore/QTime>

#include <climits>

namespace {

QString profileItemsTr(const char *text)
{
    return QCoreApplication::translate("OrvSettingsModel", text);
}

OrvUserProfileEngine *profileItemsEngine()
{
    return OrvUserProfileEngine::instance();
}

void profileItemsNotice(const QString &header, const QString &text)
{
    if (OrvNotificationEngine *notifications = OrvNotificationEngine::instance())
        notifications->addNotification(header, text);
}

QString profileItemsCurrentMark(bool current)
{
    return current ? MenuItemBase::Current : QString();
}

// The engine's profiles in its order; ids without a profile are skipped.
QList<OrvUserProfile *> profileItemsProfiles()
{
    QList<OrvUserProfile *> profiles;
    if (OrvUserProfileEngine *engine = profileItemsEngine()) {
        const QList<OrvId> ids = engine->profileIds();
        for (const OrvId &id : ids) {
            if (OrvUserProfile *profile = engine->profile(id))
                profiles << profile;
        }
    }
    return profiles;
}

// Shared by the two daily counters: minutes in, seconds kept.
QVariant profileItemsCounterEditValue(const OrvPlaybackDurationLimit &limit)
{
    return limit.limit() / 60;
}

QString profileItemsCounterText(const OrvPlaybackDurationLimit &limit)
{
    if (limit.limit() == 0)
        return profileItemsTr("VIDEO_COUNTER_NOT_SET");
    return QStringLiteral("%1 (%2)").arg(limit.limit() / 60).arg(limit.remainingDuration() / 60);
}

bool profileItemsSetCounter(OrvUserProfile *profile, OrvPlaybackDurationLimit &limit, OrvUserProfile::Feature feature,
                            const QVariant &typed)
{
    bool ok = false;
    const int minutes = typed.toString().toInt(&ok);
    if (!ok || minutes < 0 || minutes > INT_MAX / 60)
        return false;
    limit.setLimit(minutes * 60);
    limit.resetConsumedDuration();
    if (profile->isFeatureTimeInterval(feature))
        profile->setFetureTimeInterval(feature, QTime(), QTime());
    return true;
}

// Asks the administrator PIN of hotel accounts; true when none is needed
// or it was typed right.
bool profileItemsAdministratorPin(OrvSDP *sdp, const QString &title, const char *emptyLine, const char *promptText,
                                  const char *failedLine)
{
    if (!sdp || !sdp->account().isHotel())
        return true;
    OrvConfig *config = OrvConfig::instance();
    const QString pin =
        config ? config->value(QStringLiteral("UI"), QStringLiteral("hotelAdministratorPinCode")).toString().trimmed() : QString();
    if (pin.isEmpty()) {
        OrvLogMessage(OrvLog::Error, OrvLog::Gui) << emptyLine << "Check \"hotelAdministratorPinCode\" in settings.cfg";
        return false;
    }
    const OrvPinCheck::Result result = OrvPinCheck::checkPin(pin, QCoreApplication::translate("QObject", promptText));
    if (result != OrvPinCheck::Accepted) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << failedLine << title;
        return false;
    }
    return true;
}

} // namespace

QString purchasePermissionText(OrvUserProfile::PurchaseAllow allow)
{
    switch (allow) {
    case OrvUserProfile::PurchaseDenied:
        return QStringLiteral("NOT_ALLOWED");
    case OrvUserProfile::PurchaseWithPin:
        return QStringLiteral("WITH_CONFIRMATION");
    case OrvUserProfile::PurchaseAllowed:
        return QStringLiteral("ALLOWED");
    }
    return QString();
}

OrvUserProfile::PurchaseAllow nextPurchasePermission(OrvUserProfile::PurchaseAllow allow)
{
    switch (allow) {
    case OrvUserProfile::PurchaseDenied:
        return OrvUserProfile::PurchaseWithPin;
    case OrvUserProfile::PurchaseWithPin:
        return OrvUserProfile::PurchaseAllowed;
    default:
        return OrvUserProfile::PurchaseDenied;
    }
}

OrvUserProfile::PurchaseAllow nextPurchaseVodPermission(OrvUserProfile::PurchaseAllow allow)
{
    return allow == OrvUserProfile::PurchaseWithPin ? OrvUserProfile::PurchaseAllowed : OrvUserProfile::PurchaseWithPin;
}

void addProfileEditorItems(MenuItemBase *parent, OrvUserProfile *profile)
{
    if (!parent || !profile)
        return;
    auto *name = new ProfileEditNameMenuItem(profile);
    name->title = QStringLiteral("NAME");
    name->value = profile->name();
    parent->appendRow(name);

    auto *pinEnter = new ProfileEditIsPinEnabledMenuItem(profile);
    pinEnter->title = QStringLiteral("PIN_ENTER");
    pinEnter->refresh();
    parent->appendRow(pinEnter);

    if (profile->isMaster()) {
        auto *subscribe = new SimpleMenuItem(QStringLiteral("SUBSCRIBE_PERMISSION"), 29);
        subscribe->value = purchasePermissionText(profile->subscribeAllow());
        parent->appendRow(subscribe);
    }

    auto *pin = new ProfileEditPinMenuItem(profile);
    pin->title = QStringLiteral("PIN_CODE");
    parent->appendRow(pin);

    auto *vod = new ProfileEditVodPurchaseMenuItem(profile);
    vod->title = QStringLiteral("VOD_PURCHASE");
    vod->refresh();
    parent->appendRow(vod);

    auto *parental = new ProfileEditParentalControlMenuItem(profile);
    parental->title = QStringLiteral("PARENTAL_CONTROL");
    parental->refresh();
    parental->appendRow(new SimpleMenuItem(QStringLiteral("MAX_ACCESS_LEVEL"), 3));
    parental->appendRow(new SimpleMenuItem(QStringLiteral("ACCESS_LEVEL"), 4));
    auto *adult = new ProfileEditAdultTimeMenuItem(profile);
    adult->title = QStringLiteral("ADULT_COUNTER");
    adult->refresh();
    adult->validator = new Zu::IntValidator(0, 7200000);
    adult->keyboardButtonGroups = 36;
    parental->appendRow(adult);
    auto *channels = new ProfileEditChannelAccessMenuItem(profile);
    channels->title = QStringLiteral("CHANNEL_ACCESS");
    parental->appendRow(channels);
    parental->appendRow(new SimpleMenuItem(QStringLiteral("RANGE_WATCH"), 16));
    auto *counter = new ProfileEditTimeCounterMenuItem(profile);
    counter->title = QStringLiteral("TIME_COUNTER");
    counter->refresh();
    counter->validator = new Zu::IntValidator(0, 7200000);
    counter->keyboardButtonGroups = 36;
    parental->appendRow(counter);
    parental->appendRow(new SimpleMenuItem(QStringLiteral("PURCHASE_LIMIT"), 25));
    parent->appendRow(parental);

    auto *erotic = new SimpleMenuItem(QStringLiteral("SHOW_EROTIC"), 30);
    erotic->value = profile->isShowPurchasedErotic() ? QStringLiteral("YES") : QStringLiteral("NO");
    parent->appendRow(erotic);
}

ProfileMenuItemBase::ProfileMenuItemBase(OrvUserProfile *profile) : MenuItemBase(QString()), profile(profile) { }

// ---- the three profile lists ------------------------------------------------

void ProfileChangeMenuItem::prepareToRefresh()
{
    clearRows();
}

void ProfileChangeMenuItem::refresh()
{
    clearRows();
    const QList<OrvUserProfile *> profiles = profileItemsProfiles();
    for (OrvUserProfile *profile : profiles) {
        auto *item = new ProfileChangeSubMenuItem(profile);
        item->title = profile->name();
        item->value = profileItemsCurrentMark(profile->isCurrent());
        appendRow(item);
    }
    notifyToChildren(ProfilesChanged);
}

bool ProfileChangeMenuItem::onActivate()
{
    refresh();
    return true;
}

bool ProfileChangeSubMenuItem::setData(const QVariant &)
{
    if (!value.isEmpty() || !profile)
        return false;
    if (OrvUserProfileEngine *engine = profileItemsEngine())
        engine->setCurrentProfile(profile->id());
    if (parent)
        parent->notifyToChildren(ProfilesChanged);
    return true;
}

void ProfileChangeSubMenuItem::onNotification(NotificationEvent event)
{
    if (event != ProfilesChanged)
        return;
    value = profileItemsCurrentMark(profile && profile->isCurrent());
}

void ProfileEditMenuItem::prepareToRefresh()
{
    clearRows();
}

void ProfileEditMenuItem::refresh()
{
    clearRows();
    const QList<OrvUserProfile *> profiles = profileItemsProfiles();
    for (OrvUserProfile *profile : profiles) {
        auto *item = new ProfileEditSubMenuItem(profile);
        item->title = profile->name();
        item->id = int(profile->id().value());
        item->value = profileItemsCurrentMark(profile->isCurrent());
        appendRow(item);
    }
    if (parent)
        parent->notifyToChildren(ProfilesChanged);
}

bool ProfileEditMenuItem::onActivate()
{
    refresh();
    return true;
}

void ProfileEditSubMenuItem::onNotification(NotificationEvent event)
{
    if (event != ProfilesChanged)
        return;
    value = profileItemsCurrentMark(profile && profile->isCurrent());
}

void ProfileEditSubMenuItem::refresh()
{
    if (profile)
        title = profile->name();
}

bool ProfileEditSubMenuItem::onActivate()
{
    OrvUserProfileEngine *engine = profileItemsEngine();
    OrvUserProfile *master = engine ? engine->masterProfile() : nullptr;
    if (!profile || !master || master != engine->currentProfile()) {
        profileItemsNotice(profileItemsTr("PROFILE_EDIT_ERROR_CAPTION"), profileItemsTr("ONLY_MASTER_HAVE_TO_EDIT_PROFILE"));
        return false;
    }
    clearRows();
    addProfileEditorItems(this, profile);
    return true;
}

void ProfileEditSubMenuItem::onDeactivate()
{
    if (profile && profile->hasUpdatedValues())
        profile->flushWithPinChecker(false);
}

void RemoveProfileSubmenu::prepareToRefresh()
{
    clearRows();
}

void RemoveProfileSubmenu::refresh()
{
    clearRows();
    OrvUserProfileEngine *engine = profileItemsEngine();
    if (!engine)
        return;
    const QList<OrvUserProfile *> profiles = engine->profiles();
    for (OrvUserProfile *profile : profiles) {
        auto *item = new RemoveProfileAction(profile);
        item->id = QStringLiteral("REMOVE_PROFILE?id=%1").arg(profile->id().toString());
        appendRow(item);
    }
}

bool RemoveProfileSubmenu::onActivate()
{
    refresh();
    return true;
}

RemoveProfileAction::RemoveProfileAction(OrvUserProfile *profile) : MenuItemBase(QString())
{
    if (!profile)
        return;
    title = profile->name();
    profileId = profile->id().toString();
    OrvUserProfileEngine *engine = profileItemsEngine();
    if (engine && engine->currentProfile() == profile)
        value = MenuItemBase::Current;
}

bool RemoveProfileAction::onActivate()
{
    OrvUserProfileEngine *engine = profileItemsEngine();
    bool isNumber = false;
    const qint64 id = profileId.toLongLong(&isNumber);
    OrvUserProfile *profile = engine && isNumber ? engine->profile(OrvId(id)) : nullptr;
    if (!profile)
        return false;
    const QString header = profileItemsTr("DELETING_PROFILE");
    OrvUserProfile *master = engine->masterProfile();
    if (profile == engine->currentProfile()) {
        profileItemsNotice(header, profileItemsTr("YOU_CANNOT_DELETE_CURRENT_PROFILE"));
        return false;
    }
    if (profile == master) {
        profileItemsNotice(header, profileItemsTr("YOU_CANNOT_DELETE_MASTER_PROFILE"));
        return false;
    }
    if (!master || engine->currentProfile() != master) {
        profileItemsNotice(header, profileItemsTr("ONLY_MASTER_HAVE_TO_DELETE_PROFILE"));
        return false;
    }
    // The PIN road asks and compares; the master's PIN never leaves the engine.
    if (!master->pin().isEmpty() && OrvPinCheck::checkProfilePin(master->id(), header) != OrvPinCheck::Accepted) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "Pin verification is failed for remove user's profile" << profile->name();
        return false;
    }
    if (OrvNotificationEngine *notifications = OrvNotificationEngine::instance())
        notifications->addConfirmNotification(header, profileItemsTr("DELETE_PROFILE?"), profileId, engine,
                                              QByteArrayLiteral("deleteProfile"), true);
    return true;
}

// ---- the editor ---------------------------------------------------------------

QVariant ProfileEditNameMenuItem::editValue() const
{
    return profile ? profile->name() : QString();
}

bool ProfileEditNameMenuItem::setData(const QVariant &newValue)
{
    if (!profile)
        return false;
    profile->setName(newValue.toString());
    value = profile->name();
    return true;
}

void ProfileEditNameMenuItem::refresh()
{
    if (profile)
        value = profile->name();
}

bool ProfileEditIsPinEnabledMenuItem::setData(const QVariant &)
{
    if (!profile)
        return false;
    profile->setPinEnabled(!profile->pinEnabled());
    refresh();
    return true;
}

void ProfileEditIsPinEnabledMenuItem::refresh()
{
    value = profile && profile->pinEnabled() ? QStringLiteral("YES") : QStringLiteral("NO");
}

ProfileEditPinMenuItem::ProfileEditPinMenuItem(OrvUserProfile *profile) : ProfileMenuItemBase(profile)
{
    value = QStringLiteral("****");
    flags |= PasswordInput;
    keyboardButtonGroups = 36;
}

QVariant ProfileEditPinMenuItem::editValue() const
{
    // Valid but empty: the keyboard opens for a new PIN, never with the old.
    return QString(QLatin1String(""));
}

bool ProfileEditPinMenuItem::setData(const QVariant &newValue)
{
    const QString pin = newValue.toString().left(4);
    if (!profile || pin.isEmpty())
        return false;
    profile->setPin(pin);
    return true;
}

bool ProfileEditVodPurchaseMenuItem::setData(const QVariant &)
{
    if (!profile)
        return false;
    profile->setPurchaseVodAllow(nextPurchaseVodPermission(profile->purchaseVodAllow()));
    refresh();
    return true;
}

void ProfileEditVodPurchaseMenuItem::refresh()
{
    if (profile)
        value = purchasePermissionText(profile->purchaseVodAllow());
}

QVariant ProfileEditTimeCounterMenuItem::editValue() const
{
    return profile ? profileItemsCounterEditValue(profile->playbackDurationLimit()) : QVariant();
}

bool ProfileEditTimeCounterMenuItem::setData(const QVariant &newValue)
{
    if (!profile || !profileItemsSetCounter(profile, profile->playbackDurationLimit(), OrvUserProfile::Playback, newValue))
        return false;
    refresh();
    return true;
}

void ProfileEditTimeCounterMenuItem::refresh()
{
    if (profile)
        value = profileItemsCounterText(profile->playbackDurationLimit());
}

QVariant ProfileEditAdultTimeMenuItem::editValue() const
{
    return profile ? profileItemsCounterEditValue(profile->adultPlaybackDurationLimit()) : QVariant();
}

bool ProfileEditAdultTimeMenuItem::setData(const QVariant &newValue)
{
    if (!profile
        || !profileItemsSetCounter(profile, profile->adultPlaybackDurationLimit(), OrvUserProfile::AdultPlayback, newValue))
        return false;
    refresh();
    return true;
}

void ProfileEditAdultTimeMenuItem::refresh()
{
    if (profile)
        value = profileItemsCounterText(profile->adultPlaybackDurationLimit());
}

void ProfileEditParentalControlMenuItem::refresh()
{
    if (!profile)
        return;
    OrvUserProfileEngine *engine = profileItemsEngine();
    const QString level = engine ? engine->accessLevelName(profile->maxAccessLevel()) : QString();
    value = level.isEmpty() ? profileItemsTr("ACCESS_LEVEL_NOT_SET") : level;
}

// ---- channel access -------------------------------------------------------------

void ProfileEditChannelAccessMenuItem::refresh()
{
    clearRows();
    if (!profile)
        return;
    const QList<OrvDataStorageItem> channels = OrvSettingsChannelSource::instance()->allChannels();
    if (channels.isEmpty())
        return;
    // The profile's sets are read once, not once per channel; the entries
    // are built apart and attached as one insertion.
    const QSet<OrvId> forbidden = profile->forbidden();
    const QSet<QString> confirmation = profile->customSet(OrvUserProfile::ProtectedChannels);
    QList<MenuItemBase *> built;
    built.reserve(channels.size());
    for (const OrvDataStorageItem &channel : channels) {
        bool isNumber = false;
        const int id = channel.value("bcid").toInt(&isNumber);
        if (!isNumber)
            continue;
        auto *item = new ProfileChannelMenuItem(profile, OrvId(id),
                                                ProfileChannelMenuItem::channelTitle(channel.value("num"), channel.value("bcname")));
        item->value = ProfileChannelMenuItem::accessText(forbidden.contains(OrvId(id)), confirmation.contains(item->channelId));
        built.append(item);
    }
    if (built.isEmpty())
        return;
    MenuItemTreeObserver *observer = treeObserver();
    if (observer)
        observer->beginInsertChildren(this, 0, int(built.size()) - 1);
    for (MenuItemBase *item : built)
        item->parent = this;
    children = built;
    if (observer)
        observer->endInsertChildren();
}

ProfileChannelMenuItem::ProfileChannelMenuItem(OrvUserProfile *profile, const OrvId &channel)
    : ProfileMenuItemBase(profile)
    , channelId(channel.toString())
{
    const OrvDataStorageItem record = OrvSettingsChannelSource::instance()->channelForId(channel);
    title = channelTitle(record.value("num"), record.value("bcname"));
    refresh();
}

ProfileChannelMenuItem::ProfileChannelMenuItem(OrvUserProfile *profile, const OrvId &channel, const QString &channelTitle)
    : ProfileMenuItemBase(profile)
    , channelId(channel.toString())
{
    title = channelTitle;
}

QString ProfileChannelMenuItem::channelTitle(const QVariant &number, const QVariant &name)
{
    return QStringLiteral("%1 %2").arg(number.toString(), 3, QLatin1Char('0')).arg(name.toString());
}

bool ProfileChannelMenuItem::setData(const QVariant &)
{
    if (!profile)
        return false;
    const OrvId id(channelId.toLongLong());
    if (profile->forbidden().contains(id)) {
        profile->removeForbidden(id);
        profile->addToCustomSet(OrvUserProfile::ProtectedChannels, channelId);
    } else if (profile->customSetContains(OrvUserProfile::ProtectedChannels, channelId)) {
        profile->removeFromCustomSet(OrvUserProfile::ProtectedChannels, channelId);
    } else {
        profile->insertForbidden(id);
    }
    refresh();
    return true;
}

void ProfileChannelMenuItem::refresh()
{
    if (!profile)
        return;
    value = accessText(profile->forbidden().contains(OrvId(channelId.toLongLong())),
                       profile->customSetContains(OrvUserProfile::ProtectedChannels, channelId));
}

QString ProfileChannelMenuItem::accessText(bool forbidden, bool confirmation)
{
    if (forbidden)
        return QStringLiteral("NOT_ALLOWED");
    return confirmation ? QStringLiteral("WITH_CONFIRMATION") : QStringLiteral("ALLOWED");
}

// ---- administrator items ----------------------------------------------------------

SystemMenuItem::SystemMenuItem(const QString &title, OrvSDP *sdp) : MenuItemBase(title), sdp(sdp) { }

bool SystemMenuItem::onActivate()
{
    if (!profileItemsAdministratorPin(sdp, title, "Pin code for system settings is empty.", "PIN_DIALOG_SYSTEM_SETTINGS_TEXT",
                                      "Pin verification is failed for settings item"))
        return false;
    if (OrvNotificationEngine *notifications = OrvNotificationEngine::instance())
        notifications->addNotification(QCoreApplication::translate("QObject", "WARNING"),
                                       QCoreApplication::translate("QObject", "SYSTEM_MENU_WARNING"));
    return true;
}

UsersManagementItem::UsersManagementItem(const QString &title, OrvSDP *sdp) : MenuItemBase(title), sdp(sdp) { }

bool UsersManagementItem::onActivate()
{
    return profileItemsAdministratorPin(sdp, title, "Pin code for users management is empty.", "PIN_DIALOG_USERS_MANAGMENT_TEXT",
                                        "Pin verification is failed for users management");
}
