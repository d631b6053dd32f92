// The settings module's actions on profiles and preferences: creating a
// profile, the profile editor's access levels, purchase limit, watching
// range, subscribe and erotic switches, and the personal page's pause-live
// switch, sort order, weather city, time zone and receipt addresses.
#include "account/orvplaybackdurationlimit.h"
#include "account/orvpincheck.h"
#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "app/core/applicationcontext.h"
#include "app/core/datamodules.h"
#include "app/core/orvzuappconfig.h"
#include "app/core/timezonescontroller.h"
#include "core/orvapplication.h"
#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "infrastructure/helpers/orvunithelpers.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "models/orvvodmodelsource.h"
#include "operations/orverrornotificationengine.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/orvsdpcitydictionary.h"
#include "settings/menu/orvsettingsmodel.h"
#include "settings/menu/orvsettingsmodule_p.h"
#include "settings/menu/orvsettingswidget.h"
#include "settings/menu/profilemenuitems.h"
#include "settings/system/intvalidator.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPersistentModelIndex>

#include <utility>

namespace {

const char SettingsProfilesTag[] = "[Settings]";
// What a plain new profile is called until the user names it.
const char SettingsProfilesNewName[] = "USER";
// The keyboard's digit entry.
const int SettingsProfilesDigitGroups = 36;
const int SettingsProfilesMaxPeriod = 5000;
const int SettingsProfilesMaxQuotaRoubles = 1000000;

Zu::TimezonesController *settingsProfilesTimezones()
{
    Zu::ApplicationContext *context = appContext();
    Zu::DataModules *modules = context ? context->dataModules() : nullptr;
    return modules ? modules->timezones() : nullptr;
}

QString settingsProfilesYesNo(bool on)
{
    return on ? QStringLiteral("YES") : QStringLiteral("NO");
}

} // namespace

void OrvSettingsModulePrivate::createProfile(MenuItemBase *item)
{
    OrvUserProfile *current = currentProfile();
    if (!current || !current->isMaster()) {
        item->clearRows();
        addNotice(tr("CREATING_PROFILE"), tr("ONLY_MASTER_PROFILE_HAVE_TO_DO_IT"));
        return;
    }
    if (isFeatureEnabled(OrvZuAppConfig::NoProfileCreate)) {
        item->clearRows();
        addNotice(tr("CREATING_PROFILE"), tr("PROFILE_CREATION_FORBIDDEN"));
        return;
    }
    deleteUnsubmittedProfile();
    item->clearRows();
    // A new profile starts without a PIN and without asking for one; the
    // user sets both in its editor.
    unsubmittedProfile = new OrvUserProfile;
    unsubmittedProfile->setName(QString::fromLatin1(SettingsProfilesNewName));
    unsubmittedProfile->setPin(QString());
    unsubmittedProfile->setPinEnabled(false);
    unsubmittedProfileItem = model->indexFromItem(item);
    addProfileEditorItems(item, unsubmittedProfile);
}

void OrvSettingsModulePrivate::exitFromCreateProfile(MenuItemBase *item)
{
    if (!unsubmittedProfile) {
        item->clearRows();
        return;
    }
    OrvUserProfileEngine *engine = profileEngine();
    OrvUserProfile *master = engine ? engine->masterProfile() : nullptr;
    const QString name = unsubmittedProfile->name();
    QString error;
    if (name.isEmpty())
        error = tr("EMPTY_NAME_ERROR_TEXT");
    else if (engine && engine->profileNameExists(name))
        error = tr("PROFILENAME_%1_EXISTS_ERROR_TEXT").arg(name);
    else if (unsubmittedProfile->pinEnabled() && unsubmittedProfile->pin().isEmpty())
        error = tr("NEW_PROFILE_PIN_MISSING_ERROR_TEXT");

    if (!error.isEmpty()) {
        addNotice(tr("ERROR"), error);
        deleteUnsubmittedProfile();
    } else if (!engine || !master) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << SettingsProfilesTag << "no master profile: new profile dropped";
        deleteUnsubmittedProfile();
    } else {
        bool confirmed = master->pin().isEmpty();
        if (!confirmed)
            confirmed = OrvPinCheck::checkProfilePin(master->id(), tr("MASTER_PIN_DIALOG_HEADER")) == OrvPinCheck::Accepted;
        if (!confirmed) {
            OrvLogMessage(OrvLog::Info, OrvLog::Gui) << SettingsProfilesTag << "new profile dropped: master PIN not given";
            deleteUnsubmittedProfile();
        } else {
            OrvUserProfile *created = std::exchange(unsubmittedProfile, nullptr);
            unsubmittedProfileItem = QPersistentModelIndex();
            item->clearRows();
            // The engine takes the profile only when the platform takes it.
            if (!engine->addProfile(created).isValid()) {
                OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << SettingsProfilesTag << "the platform refused the new profile";
                delete created;
                if (OrvErrorNotificationEngine *errors = OrvErrorNotificationEngine::instance())
                    errors->addSdpErrorNotification();
            }
        }
    }
    unsubmittedProfile = nullptr;
    item->clearRows();
}

void OrvSettingsModulePrivate::deleteUnsubmittedProfile()
{
    // The editor's rows point at the profile: they go first.
    if (unsubmittedProfileItem.isValid() && model)
        model->itemForIndex(unsubmittedProfileItem)->clearRows();
    unsubmittedProfileItem = QPersistentModelIndex();
    delete std::exchange(unsubmittedProfile, nullptr);
}

void OrvSettingsModulePrivate::fillAccessLevels(MenuItemBase *item)
{
    item->clearRows();
    OrvUserProfileEngine *engine = profileEngine();
    if (!engine)
        return;
    OrvUserProfile *profile = lastOpenedProfile();
    const QList<OrvDataStorageItem> levels = engine->accessLevels(false, false);
    for (const OrvDataStorageItem &level : levels) {
        const int id = level.value("AccessLevelDictionary_ID").toInt();
        auto *entry = new SimpleMenuItem(engine->accessLevelName(OrvId(qint64(id))), id);
        if (profile && profile->maxAccessLevel() == OrvId(qint64(id)))
            entry->value = MenuItemBase::Current;
        item->appendRow(entry);
    }
}

void OrvSettingsModulePrivate::fillAvailableAccessLevels(MenuItemBase *item)
{
    item->clearRows();
    OrvUserProfileEngine *engine = profileEngine();
    OrvUserProfile *profile = lastOpenedProfile();
    if (!engine || !profile)
        return;
    const QList<OrvDataStorageItem> levels = engine->accessLevels(profile->id(), true, false);
    for (const OrvDataStorageItem &level : levels) {
        const int id = level.value("AccessLevelDictionary_ID").toInt();
        auto *entry = new SimpleMenuItem(engine->accessLevelName(OrvId(qint64(id))), id);
        if (profile->lastAccessLevelId() == OrvId(qint64(id)))
            entry->value = MenuItemBase::Current;
        item->appendRow(entry);
    }
}

void OrvSettingsModulePrivate::setMaxAccessLevel(MenuItemBase *item)
{
    OrvUserProfile *profile = lastOpenedProfile();
    if (!item->id.isValid() || !profile)
        return;
    profile->setMaxAccessLevel(OrvId(item->id));
    setItemChecked(item);
}

void OrvSettingsModulePrivate::setCurrentAccessLevel(MenuItemBase *item)
{
    OrvUserProfile *profile = lastOpenedProfile();
    if (!item->id.isValid() || !profile)
        return;
    profile->setLastAccessLevelId(OrvId(item->id));
    setItemChecked(item);
}

void OrvSettingsModulePrivate::fillPurchaseLimit(MenuItemBase *item)
{
    item->clearRows();
    OrvUserProfile *profile = lastOpenedProfile();
    if (!profile)
        return;
    auto *limited = new SimpleMenuItem(QStringLiteral("IS_LIMIT"), 26);
    limited->value = settingsProfilesYesNo(profile->isPurchaseLimited() != 0);
    item->appendRow(limited);

    auto *period = new EditableSimpleMenuItem(QStringLiteral("PERIOD"), 28);
    period->value = QString::number(profile->purchaseLimitedPeriod());
    period->validator = new Zu::IntValidator(0, SettingsProfilesMaxPeriod);
    period->keyboardButtonGroups = SettingsProfilesDigitGroups;
    item->appendRow(period);

    auto *quota = new EditableSimpleMenuItem(QStringLiteral("QUOTA"), 27);
    quota->value = QString::number(rublesFromCopeck(profile->purchaseLimitedQuota()));
    quota->validator = new Zu::IntValidator(0, SettingsProfilesMaxQuotaRoubles);
    quota->keyboardButtonGroups = SettingsProfilesDigitGroups;
    item->appendRow(quota);

    auto *changed = new SimpleMenuItem(QStringLiteral("CHANGE_DATE"));
    const QString date = profile->purchaseLimitedChangeDate();
    changed->value = date.isEmpty() ? QStringLiteral("-/-") : date;
    item->appendRow(changed);

    auto *balance = new SimpleMenuItem(QStringLiteral("BALANCE"));
    balance->value = QString::number(rublesFromCopeck(profile->purchaseLimitedBalance()));
    item->appendRow(balance);
}

void OrvSettingsModulePrivate::setIsPurchaseLimit(MenuItemBase *item)
{
    OrvUserProfile *profile = lastOpenedProfile();
    if (!profile)
        return;
    const bool limited = profile->isPurchaseLimited() != 1;
    profile->setIsPurchaseLimited(limited ? 1 : 0);
    profile->markAsUpdatedValue(OrvUserProfile::IsPurchaseLimited);
    item->value = settingsProfilesYesNo(limited);
}

void OrvSettingsModulePrivate::setPurchaseLimitPeriod(MenuItemBase *item)
{
    OrvUserProfile *profile = lastOpenedProfile();
    bool ok = false;
    const int period = item->value.toInt(&ok);
    if (!profile || !ok || period == profile->purchaseLimitedPeriod())
        return;
    profile->setPurchaseLimitedPeriod(period);
    profile->markAsUpdatedValue(OrvUserProfile::PurchaseLimitedPeriod);
    item->value = QString::number(profile->purchaseLimitedPeriod());
}

void OrvSettingsModulePrivate::setPurchaseLimitQuota(MenuItemBase *item)
{
    OrvUserProfile *profile = lastOpenedProfile();
    bool ok = false;
    const int roubles = item->value.toInt(&ok);
    // The validator keeps the roubles in bounds; this keeps the kopecks in an int.
    if (!profile || !ok || roubles < 0 || roubles > SettingsProfilesMaxQuotaRoubles)
        return;
    const int kopecks = copeckFromRubles(roubles);
    if (kopecks == profile->purchaseLimitedQuota())
        return;
    profile->setPurchaseLimitedQuota(kopecks);
    profile->markAsUpdatedValue(OrvUserProfile::PurchaseLimitedQuota);
    item->value = QString::number(rublesFromCopeck(profile->purchaseLimitedQuota()));
}

void OrvSettingsModulePrivate::fillRangeWatchVideo(MenuItemBase *item)
{
    OrvUserProfile *profile = lastOpenedProfile();
    if (!profile)
        return;
    auto *start = new SimpleMenuItem(tr("START_WATCH"), 17);
    setTimeValue(profile->featureStartTime(OrvUserProfile::Playback), start);
    auto *end = new SimpleMenuItem(tr("END_WATCH"), 18);
    setTimeValue(profile->featureEndTime(OrvUserProfile::Playback), end);
    auto *reset = new SimpleMenuItem(tr("RESET_RANGE_WATCH_VIDEO"), 19);
    reset->value = tr("RESET");
    item->clearRows();
    item->appendRow(start);
    item->appendRow(end);
    item->appendRow(reset);
}

void OrvSettingsModulePrivate::setRangeWatchVideo(MenuItemBase *item)
{
    OrvUserProfile *profile = lastOpenedProfile();
    if (!profile || !widget || !item->parent)
        return;
    QTime start = profile->featureStartTime(OrvUserProfile::Playback);
    QTime end = profile->featureEndTime(OrvUserProfile::Playback);
    if (start.isNull())
        start = QTime(0, 0);
    if (end.isNull())
        end = QTime(0, 0);
    const bool editsStart = item->id.typeId() == QMetaType::Int && item->id.toInt() == 17;
    QTime *edited = editsStart ? &start : &end;
    // The dialog runs a nested loop, in which a reload of the profiles may
    // rebuild the editor: the range is looked up again afterwards.
    const QPersistentModelIndex rangeIndex = model->indexFromItem(item->parent);
    if (!widget->execTimeDialog(edited, item->title))
        return;
    profile = lastOpenedProfile();
    if (!profile || !rangeIndex.isValid())
        return;
    MenuItemBase *range = model->itemForIndex(rangeIndex);
    setTimeValue(start, findChildById(range, 17));
    setTimeValue(end, findChildById(range, 18));
    profile->setFetureTimeInterval(OrvUserProfile::Playback, start, end);
    // A watching range replaces the daily viewing budget.
    profile->playbackDurationLimit().disable();
}

void OrvSettingsModulePrivate::resetRangeWatchVideo(MenuItemBase *parent)
{
    OrvUserProfile *profile = lastOpenedProfile();
    if (!profile)
        return;
    profile->setFetureTimeInterval(OrvUserProfile::Playback, QTime(), QTime());
    setTimeValue(QTime(), findChildById(parent, 17));
    setTimeValue(QTime(), findChildById(parent, 18));
}

void OrvSettingsModulePrivate::setTimeValue(const QTime &time, MenuItemBase *item)
{
    if (item)
        item->value = time.isValid() ? time.toString(QStringLiteral("hh:mm")) : tr("NOT_SET");
}

void OrvSettingsModulePrivate::setSubscribePermission(MenuItemBase *item)
{
    OrvUserProfile *profile = lastOpenedProfile();
    if (!profile)
        return;
    profile->setSubscribeAllow(nextPurchasePermission(profile->subscribeAllow()));
    item->value = purchasePermissionText(profile->subscribeAllow());
}

void OrvSettingsModulePrivate::setShowPurchasedEroticEnabled(MenuItemBase *item)
{
    OrvUserProfile *profile = lastOpenedProfile();
    if (!profile)
        return;
    profile->setShowPurchasedErotic(!profile->isShowPurchasedErotic());
    item->value = settingsProfilesYesNo(profile->isShowPurchasedErotic());
}

void OrvSettingsModulePrivate::setSavePauseLivePosition(MenuItemBase *item)
{
    OrvUserProfile *current = currentProfile();
    if (!current)
        return;
    OrvApplication *application = OrvApplication::instance();
    if (application)
        application->enterHourGlassState();
    current->setSavePauseLivePositionEnabled(!current->savePauseLivePositionEnabled());
    item->value = QString::fromLatin1(enableDisable(current->savePauseLivePositionEnabled()));
    current->flush();
    if (application)
        application->leaveHourGlassState();
}

void OrvSettingsModulePrivate::fillSortOrders(MenuItemBase *item)
{
    item->clearRows();
    item->appendRow(createSortOrderOption(QStringLiteral("SORT_BY_NAME"), 1));
    item->appendRow(createSortOrderOption(QStringLiteral("SORT_BY_RATING"), 3));
    item->appendRow(createSortOrderOption(QStringLiteral("SORT_BY_START_DATE"), 4));
}

MenuItemBase *OrvSettingsModulePrivate::createSortOrderOption(const QString &title, int sortOrder)
{
    auto *option = new SimpleMenuItem(title, sortOrder);
    OrvVodModelSource *vod = OrvVodModelSource::instance();
    if (vod && vod->sortOrder() == sortOrder)
        option->value = MenuItemBase::Current;
    return option;
}

void OrvSettingsModulePrivate::setSortOrder(MenuItemBase *item)
{
    bool ok = false;
    const int order = item->id.toInt(&ok);
    if (!ok)
        return;
    if (OrvVodModelSource *vod = OrvVodModelSource::instance())
        vod->setSortOrder(order);
    setItemChecked(item);
}

void OrvSettingsModulePrivate::fillWeatherCities(MenuItemBase *item)
{
    item->clearRows();
    OrvSDPCityDictionary *dictionary = sdp ? sdp->cityDictionary() : nullptr;
    if (!dictionary)
        return;
    const QList<OrvDataStorageItem> cities = dictionary->cities();
    for (const OrvDataStorageItem &city : cities)
        item->appendRow(new SimpleMenuItem(city.value("City_name").toString(), city.value("City_ID")));
}

void OrvSettingsModulePrivate::setWeatherCity(MenuItemBase *item)
{
    if (!item->id.isValid())
        return;
    saveToRegistry(QStringLiteral("weatherCity"), item->id);
    setItemChecked(item);
}

void OrvSettingsModulePrivate::fillTimezoneCities(MenuItemBase *item)
{
    item->clearRows();
    Zu::TimezonesController *zones = settingsProfilesTimezones();
    if (!zones)
        return;
    const Zu::TimezonesController::Cities cities = zones->timezoneCities();
    // A list that did not come would leave the entry closed for good: ask
    // for it again, so the next OK opens it.
    if (cities.isEmpty())
        zones->load();
    for (const auto &city : cities)
        item->appendRow(new SimpleMenuItem(city.second, city.first));
}

void OrvSettingsModulePrivate::setTimezoneCity(MenuItemBase *item)
{
    Zu::TimezonesController *zones = settingsProfilesTimezones();
    if (!zones || !item->id.isValid())
        return;
    zones->setTimezone(item->id.toString());
    setItemChecked(item);
}

void OrvSettingsModulePrivate::fillReceiptEmail(MenuItemBase *item)
{
    const int row = item->childRowById(49);
    OrvUserProfileEngine *engine = profileEngine();
    if (row >= 0 && engine)
        item->children.at(row)->setData(engine->receiptEmail());
}

void OrvSettingsModulePrivate::fillReceiptPhone(MenuItemBase *item)
{
    const int row = item->childRowById(50);
    OrvUserProfileEngine *engine = profileEngine();
    if (row >= 0 && engine)
        item->children.at(row)->setData(engine->receiptPhone());
}

void OrvSettingsModulePrivate::setReceiptEmail(MenuItemBase *item)
{
    if (OrvUserProfileEngine *engine = profileEngine())
        engine->setReceiptEmail(item->data().toString());
}

void OrvSettingsModulePrivate::setReceiptPhone(MenuItemBase *item)
{
    if (OrvUserProfileEngine *engine = profileEngine())
        engine->setReceiptPhone(item->data().toString());
}
