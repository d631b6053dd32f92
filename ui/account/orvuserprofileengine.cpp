#include "account/orvuserprofileengine.h"

#include "account/orvadultdurationlimit.h"
#include "account/orvmediaactionstorage.h"
#include "account/orvplaybackdurationlimit.h"
#include "account/orvprofileerrornotifier.h"
#include "account/orvxmlserializer.h"
#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvtimehelpers.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvremindlistreader.h"
#include "platform/client/orvremindlistwriter.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpmoduleevent.h"

#include <QtCore/QBasicTimer>
#include <QtCore/QBuffer>
#include <QtCore/QPointer>
#include <QtCore/QTextStream>
#include <QtCore/QTimer>
#include <QtCore/QTimerEvent>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace {

const char *const Tag = "USER_PROFILE_ENGINE:";
const int TickIntervalMs = 10000;
const int ProfileLoadTimeoutMs = 50000;
const int FeatureCheckMs = 10000;
const int DeleteErrorContext = 2;
const int ChangeErrorContext = 6;

// Requests of the engine; values go through OrvSDPAPI::fillRequest.
const char *const DictionaryRequest = "simplecache:AccessLevelDictionary/list";
const char *const ListProfilesRequest = "ServiceAccount/list_profiles?serviceAccountNumber=%1&mac-address=%2";
const char *const SetCurrentRequest = "ServiceAccount/set_current_profile?profileId=%1";
const char *const DeleteRequest = "Profile/delete_new?ID=%1";
const char *const ProfileRequest = "Profile/list?ID=%1";
const char *const GetFavouritesRequest = "Profile/getFavouriteChannel?serviceAccountNumber=%1&profileName=%2";
const char *const SetFavouritesRequest =
    "Profile/setFavouriteChannelsList?serviceAccountNumber=%1&profileName=%2&mac-address=%3&channelIdList=%4";

const char *const MediaPositionListRequest = "Content/mediaPositionList?serviceAccountNumber=%1";
const char *const AddMediaPositionRequest = "Content/addMediaPosition?serviceAccountNumber=%1&type=%2&value=%3&key=%4&"
                                            "sourceUID=%5&action=%6&profileName=%7";
const char *const DeleteMediaPositionRequest =
    "Content/deleteMediaPosition?serviceAccountNumber=%1&mac-address=%2&profileName=%3&type=%4&key=%5";
const char *const DeleteAllMediaPositionsRequest =
    "Content/deleteMediaPosition?serviceAccountNumber=%1&mac-address=%2&profileName=%3";
const char *const MediaTag = "MEDIA_ACTIONS:";

const char *const ChangeProfileCommand = "changeProfile";
const char *const ChangeAccessLevelCommand = "changeAccessLevel";

const char *const LevelId = "AccessLevelDictionary_ID";
const char *const LevelName = "AccessLevelDictionary_name";
const char *const LevelOrder = "AccessLevelDictionary_sortOrder";
const char *const LevelOrderQuery = "ORDER BY AccessLevelDictionary_sortOrder ASC";

enum class Encoding {
    Text,
    OneZero,
    TrueFalse,
    Integer,
    Id,
    IdList,
    IdSet,
    Reminders,
    Pids,
    SubsPids,
    Properties,
    Special
};

// Each dirty value with the parameter it is sent as.
struct Parameter
{
    OrvUserProfile::UpdatedValues value;
    const char *name;
    Encoding encoding;
};

const Parameter Parameters[] = {
    {OrvUserProfile::Name, "name", Encoding::Text},
    {OrvUserProfile::Style, "style", Encoding::Text},
    {OrvUserProfile::Pin, "pin", Encoding::Text},
    {OrvUserProfile::LocaleName, "lang", Encoding::Text},
    {OrvUserProfile::Nickname, "nickName", Encoding::Text},
    {OrvUserProfile::IsMaster, "isMaster", Encoding::TrueFalse},
    {OrvUserProfile::IsCurrent, "isCurrent", Encoding::OneZero},
    {OrvUserProfile::AccessLevelIsPersistent, "isAccessLevelPersistent", Encoding::OneZero},
    {OrvUserProfile::PinEnabled, "pinEnable", Encoding::OneZero},
    {OrvUserProfile::Autoopen, "autoOpen", Encoding::TrueFalse},
    {OrvUserProfile::NotificationOn, "showNotification", Encoding::TrueFalse},
    {OrvUserProfile::MessagesBanned, "messageBan", Encoding::Integer},
    {OrvUserProfile::PurchaseVodAllow, "purchaseVodAllow", Encoding::Integer},
    {OrvUserProfile::PurchaseKaraokeAllow, "purchaseKaraokeAllow", Encoding::Integer},
    {OrvUserProfile::SubscribeAllow, "subscribeAllow", Encoding::Integer},
    {OrvUserProfile::LastChannelId, "lastChannel", Encoding::Id},
    {OrvUserProfile::MaxAccessLevel, "maxAccessLevel", Encoding::Id},
    {OrvUserProfile::LastAccessLevelId, "lastAccessLevel", Encoding::Id},
    {OrvUserProfile::AspectRatio, "aspectRatio", Encoding::Integer},
    {OrvUserProfile::OutputAspectRatio, "outputAspectRatio", Encoding::Integer},
    {OrvUserProfile::Autohide, "autoHide", Encoding::Integer},
    {OrvUserProfile::Sort, "channelsSortOrder", Encoding::IdList},
    {OrvUserProfile::Forbidden, "forbiddenChannels", Encoding::IdSet},
    {OrvUserProfile::Reminders, "reminders", Encoding::Reminders},
    {OrvUserProfile::SpecChannelsPids, "specChannelPids", Encoding::Pids},
    {OrvUserProfile::SpecChannelsSubsPids, "specChannelSubsPids", Encoding::SubsPids},
    {OrvUserProfile::CustomProperties, "customProperties", Encoding::Properties},
    {OrvUserProfile::CustomData, "specialData", Encoding::Special},
};

template<typename Ids> QString idListText(const Ids &ids)
{
    QString text = QStringLiteral("<items>\n");
    for (OrvId id : ids)
        text += QStringLiteral("\t<item>") + id.toString() + QStringLiteral("</item>\n");
    return text + QStringLiteral("</items>\n");
}

bool profileFlagFromText(const QString &text)
{
    return !(text.isEmpty() || text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

QString request(const char *pattern, const QStringList &values)
{
    return OrvSDPAPI::fillRequest(QString::fromLatin1(pattern), values);
}

} // namespace

QString serializeIds(const QSet<OrvId> &ids, const QString &separator)
{
    QStringList parts;
    for (OrvId id : ids)
        parts << id.toString();
    return parts.join(separator);
}

class OrvUserProfileEnginePrivate
{
public:
    explicit OrvUserProfileEnginePrivate(OrvUserProfileEngine *q, OrvSDP *sdp)
        : q(q)
        , sdp(sdp)
        , accessLevelDictionary(new OrvWhiteListDataSchema({QStringLiteral("AccessLevelDictionary_ID : uint"),
                                                            QStringLiteral("AccessLevelDictionary_name"),
                                                            QStringLiteral("AccessLevelDictionary_sortOrder : int")}))
    {
        accessLevelDictionary.setPrimaryKey(LevelId);
        accessLevelDictionary.createSortingIndexForKey(LevelOrder);
    }

    ~OrvUserProfileEnginePrivate()
    {
        qDeleteAll(profiles);
        qDeleteAll(savedProfiles);
    }

    // Counts the engine's requests that wait; a reload asked for meanwhile
    // runs once the outermost one has returned.
    class RequestScope
    {
    public:
        explicit RequestScope(OrvUserProfileEnginePrivate *d) : d(d) { ++d->requestDepth; }
        ~RequestScope()
        {
            if (--d->requestDepth == 0 && d->pendingReload)
                QMetaObject::invokeMethod(
                    d->q,
                    [engine = QPointer<OrvUserProfileEngine>(d->q)] {
                        if (engine)
                            engine->d->runPendingReload();
                    },
                    Qt::QueuedConnection);
        }

    private:
        OrvUserProfileEnginePrivate *d;
    };

    void runPendingReload()
    {
        if (requestDepth > 0 || !pendingReload)
            return;
        pendingReload = false;
        q->reloadProfilesAndNotify();
    }

    QString accountNumber() const { return sdp ? sdp->account().serviceAccountNumber : QString(); }

    // Loads a platform answer into a storage; true for code 0.
    bool loadInto(const QString &requestText, OrvDataStorage *storage, const QString &rootElement = QString(),
                  QString *message = nullptr)
    {
        if (!sdp)
            return false;
        RequestScope scope(this);
        OrvDataStorageLoader loader(storage);
        if (!rootElement.isEmpty())
            loader.setRootElement(rootElement);
        loader.loadFromReply(sdp->execService(requestText));
        loader.wait(ProfileLoadTimeoutMs);
        if (message)
            *message = loader.sdpAnswerMessage();
        return !loader.isLoading() && !loader.hasReaderError() && loader.sdpAnswerCode() == 0;
    }

    bool command(const QString &requestText, QList<OrvDataStorageItem> *rows = nullptr)
    {
        if (!sdp)
            return false;
        RequestScope scope(this);
        return sdp->execCommand(requestText, rows);
    }

    bool reloadProfiles();
    void fillProfile(OrvUserProfile *profile, const OrvDataStorageItem &record) const;
    QHash<QString, QVariant> changeParameters(const OrvUserProfile *profile) const;
    bool changeCurrentProfile(OrvId targetId);

    // Favourites, reminders, features, purchase limits.
    bool loadFavouriteChannels(OrvUserProfile *profile);
    bool saveFavouriteChannels(OrvId profileId);
    void loadReminders(OrvUserProfile *profile, const OrvDataStorageItem &record);
    bool refreshFeatures();
    void checkFeature(OrvUserProfile::Feature feature);
    void refreshProfileLimitData(OrvId profileId);
    void resetProfileLimitData(OrvUserProfile *profile);
    bool changePurchaseLimit(OrvId profileId);

    QList<OrvDataStorageItem> levelsAscending() const
    {
        return accessLevelDictionary.selectData(QString::fromLatin1(LevelOrderQuery), QVariant());
    }
    void logLevel(const char *text, int level) const
    {
        OrvLogMessage(OrvLog::Info, OrvLog::Common) << Tag << text << q->accessLevelName(OrvId(level));
    }

    OrvUserProfileEngine *q;
    QPointer<OrvSDP> sdp;
    QMap<OrvId, OrvUserProfile *> profiles;
    QMap<OrvId, OrvUserProfile *> savedProfiles;
    OrvUserProfile *currentProfile = nullptr;
    OrvDataStorage accessLevelDictionary;
    QSet<OrvId> availableLevelIds;
    QSet<OrvId> sufficientLevelIds;
    OrvId previousAccessLevel;
    int effectiveAccessLevel = -1;
    bool archiveRemindersEnabled = false;
    uint autoFlushPeriod = 600;
    quint32 lastAutoFlushTime = 0;
    int tickTimerId = 0;
    bool ready = false;
    QBasicTimer asyncFlushTimer;
    QSet<int> asyncFlushQueue;
    // Profiles whose favourite list came from the platform at least once.
    QSet<OrvId> favouritesLoaded;
    int requestDepth = 0;
    bool pendingReload = false;
    OrvMediaActionStorage mediaActionStorage;
    // Key followed directly by type; at most one, the newest, per content.
    QHash<QString, OrvMediaActionObject> pendingMediaActions;
    bool playActionViaQuorne = true;
    bool notificationsConnected = false;

    QString currentProfileName() const { return currentProfile ? currentProfile->name() : QString(); }
    static quint32 now() { return quint32(orv_currentDateTime().toSecsSinceEpoch()); }
    OrvProfileErrorNotifier *errorNotifier = nullptr;
};

namespace {
OrvUserProfileEngine *g_engine = nullptr;
}

// ---------------------------------------------------------------------------
// Construction and loading

OrvUserProfileEngine::OrvUserProfileEngine(OrvSDP *sdp) : d(new OrvUserProfileEnginePrivate(this, sdp))
{
    qRegisterMetaType<OrvId>("OrvId");
    qRegisterMetaType<QSet<int>>("QSet<int>");
    d->tickTimerId = startTimer(TickIntervalMs);
    g_engine = this;
}

OrvUserProfileEngine::~OrvUserProfileEngine()
{
    if (g_engine == this)
        g_engine = nullptr;
}

OrvUserProfileEngine *OrvUserProfileEngine::instance()
{
    return g_engine;
}
void OrvUserProfileEngine::setErrorNotifier(OrvProfileErrorNotifier *notifier)
{
    d->errorNotifier = notifier;
}

void OrvUserProfileEngine::load()
{
    OrvDataStorage levels;
    levels.cloneStructureFrom(d->accessLevelDictionary);
    if (d->loadInto(QString::fromLatin1(DictionaryRequest), &levels))
        d->accessLevelDictionary.swapData(&levels);
    else
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << Tag << "Cant load access level dictionary";
    d->accessLevelDictionary.updateIndexesIfNeeded();
    d->reloadProfiles();
    loadSavedMediaActions();
    if (d->sdp && !d->notificationsConnected) {
        d->notificationsConnected = true;
        connect(d->sdp.data(), &OrvSDP::sdpNotification, this, &OrvUserProfileEngine::onSDPNotification, Qt::QueuedConnection);
    }
    d->ready = true;
    Q_EMIT profilesLoaded();
    Q_EMIT profilesUpdated();
    if (d->currentProfile) {
        Q_EMIT currentProfileChanged();
        Q_EMIT currentProfileChanged(d->currentProfile);
    }
}

bool OrvUserProfileEngine::isReady() const
{
    return d->ready;
}

void OrvUserProfileEngine::reloadProfilesAndNotify()
{
    if (d->requestDepth > 0) {
        // Code up the stack still holds profile pointers; reload afterwards.
        d->pendingReload = true;
        return;
    }
    d->reloadProfiles();
    Q_EMIT profilesUpdated();
}

bool OrvUserProfileEnginePrivate::reloadProfiles()
{
    OrvDataStorage list;
    QString message;
    if (!loadInto(request(ListProfilesRequest, {accountNumber(), OrvSDPAPI::myDeviceUID()}), &list, QString(), &message)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << Tag << "Cant load profile list, keeping the loaded one:" << message;
        return false;
    }
    QMap<OrvId, OrvUserProfile *> loaded;
    QMap<OrvId, OrvUserProfile *> saved;
    OrvUserProfile *current = nullptr;
    for (const OrvDataStorageItem &record : list.selectData()) {
        auto *profile = new OrvUserProfile;
        fillProfile(profile, record);
        profile->setUserProfileEngine(q);
        loadReminders(profile, record);
        if (!loadFavouriteChannels(profile)) {
            // Keep what the device had until the platform answers.
            favouritesLoaded.remove(profile->id());
            if (OrvUserProfile *old = profiles.value(profile->id()))
                profile->setFavorites(old->favorites());
        }
        delete loaded.value(profile->id());
        delete saved.value(profile->id());
        loaded.insert(profile->id(), profile);
        if (profile->isCurrent())
            current = profile;
        profile->clearUpdatedValuesStatus();
        saved.insert(profile->id(), new OrvUserProfile(*profile));
        if (OrvUserProfile *old = savedProfiles.value(profile->id()); old && !favouritesLoaded.contains(profile->id()))
            saved.value(profile->id())->setFavorites(old->favorites());
        saved.value(profile->id())->clearUpdatedValuesStatus();
    }
    qDeleteAll(profiles);
    qDeleteAll(savedProfiles);
    profiles = loaded;
    savedProfiles = saved;
    currentProfile = current;
    if (!currentProfile && !profiles.isEmpty()) {
        currentProfile = profiles.first();
        currentProfile->setCurrent(true);
        currentProfile->flush();
    }
    previousAccessLevel = OrvId();
    q->refreshSufficientALIds();
    q->refreshAvailableALIds();
    q->resetEffectiveAccessLevel();
    refreshFeatures();
    return true;
}

void OrvUserProfileEnginePrivate::fillProfile(OrvUserProfile *p, const OrvDataStorageItem &r) const
{
    const auto text = [&r](const char *field) { return r.valueAsString(field); };
    const auto number = [&r](const char *field) { return r.valueAsString(field).trimmed().toInt(); };
    const auto flag = [&r](const char *field) { return profileFlagFromText(r.valueAsString(field)); };
    const auto allow = [&number](const char *field) { return OrvUserProfile::PurchaseAllow(number(field)); };
    p->setId(OrvId(text("id")));
    p->setName(text("name"));
    p->setMaster(flag("isMaster"));
    p->setCurrent(flag("isCurrent"));
    p->setLastChannelId(OrvId(text("lastChannelId")));
    p->setMaxAccessLevel(OrvId(text("maxAllow")));
    p->setLastAccessLevelId(OrvId(text("lastAccessLevelId")));
    p->setAccessLevelIsPersistent(flag("isAccessLevelPersistent"));
    p->setAspectRatio(number("aspectRatio"));
    p->setOutputAspectRatio(number("outputAspectRatio"));
    p->setStyle(text("style"));
    p->setPurchaseVodAllow(allow("purchaseVodAllow"));
    p->setPurchaseKaraokeAllow(allow("purchaseKaraokeAllow"));
    p->setSubscribeAllow(allow("subscribeAllow"));
    p->setPinEnabled(flag("pinEnable"));
    p->setPin(text("pin"));
    p->setAutohide(number("autohide"));
    p->setAutoopen(flag("autoopen"));
    p->setLocaleName(text("lang"));
    p->setNickname(text("nickName"));
    p->setMessagesBanned(flag("messageBan"));
    p->setIsPurchaseLimited(number("isPurchaseLimited"));
    p->setPurchaseLimitedPeriod(number("purchaseLimitedPeriod"));
    p->setPurchaseLimitedChangeDate(text("purchaseLimitedChangeDate"));
    p->setPurchaseLimitedBalance(number("purchaseLimitedBalance"));
    p->setPurchaseLimitedQuota(number("purchaseLimitedQuota"));

    const OrvXmlSerializer *serializer = OrvXmlSerializer::instance();
    QHash<QString, QString> properties;
    QString propertiesText = text("customProperties");
    QTextStream propertiesStream(&propertiesText, QIODevice::ReadOnly);
    serializer->deserializeContainer(properties, propertiesStream);
    p->setCustomProperties(properties);
    p->deserializeCustomData(r.valueAsString("specialData").toUtf8());
    QList<OrvId> sort;
    QString sortText = text("sort");
    QTextStream sortStream(&sortText, QIODevice::ReadOnly);
    serializer->deserializeSingleContainer(sort, sortStream);
    p->setSort(sort);
    QSet<OrvId> forbidden;
    QString forbiddenText = text("forbidden");
    QTextStream forbiddenStream(&forbiddenText, QIODevice::ReadOnly);
    serializer->deserializeSingleContainer(forbidden, forbiddenStream);
    p->setForbidden(forbidden);
    QHash<OrvId, int> pids;
    serializer->deserialize(pids, text("specChannelPIDs"));
    p->setSpecChannelsPIDs(pids);
    QHash<OrvId, int> subsPids;
    serializer->deserialize(subsPids, text("specChannelSubsPids"));
    p->setSpecChannelsSubsPIDs(subsPids);
}

// ---------------------------------------------------------------------------
// The profile list

OrvUserProfile *OrvUserProfileEngine::currentProfile() const
{
    return d->currentProfile;
}

OrvUserProfile *OrvUserProfileEngine::masterProfile() const
{
    for (OrvUserProfile *profile : d->profiles)
        if (profile->isMaster())
            return profile;
    return nullptr;
}

OrvUserProfile *OrvUserProfileEngine::profile(OrvId id) const
{
    return d->profiles.value(id);
}
QList<OrvUserProfile *> OrvUserProfileEngine::profiles() const
{
    return d->profiles.values();
}
QList<OrvId> OrvUserProfileEngine::profileIds() const
{
    return d->profiles.keys();
}

bool OrvUserProfileEngine::profileNameExists(const QString &name) const
{
    for (const OrvUserProfile *profile : d->profiles)
        if (profile->name() == name)
            return true;
    return false;
}

bool OrvUserProfileEngine::setCurrentProfile(OrvId id)
{
    if (d->currentProfile && d->currentProfile->id() == id)
        return true;
    const OrvUserProfile *target = d->profiles.value(id);
    if (!target)
        return false;
    if (!target->pinEnabled())
        return d->changeCurrentProfile(id);
    Q_EMIT authorizationRequired(QString::fromLatin1(ChangeProfileCommand), id);
    return false;
}

bool OrvUserProfileEngine::setCurrentProfileNoPinCheck(OrvUserProfile *profile)
{
    return profile && d->changeCurrentProfile(profile->id());
}

bool OrvUserProfileEnginePrivate::changeCurrentProfile(OrvId targetId)
{
    if (!profiles.contains(targetId) || !sdp)
        return false;
    bool ok;
    {
        RequestScope scope(this);
        ok = sdp->execCommandBlockInput(request(SetCurrentRequest, {targetId.toString()}));
    }
    if (!ok) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << Tag << "Cant make profile" << targetId.toString() << "current";
        // The viewer chose the profile: a refusal is said, not swallowed.
        if (OrvProfileErrorNotifier *notifier = errorNotifier ? errorNotifier : OrvProfileErrorNotifier::instance())
            notifier->addSdpErrorNotification(ChangeErrorContext, sdp->lastError());
        return false;
    }
    if (currentProfile) {
        const OrvId oldId = currentProfile->id();
        currentProfile->setCurrent(false);
        q->flush(oldId);
        if (OrvUserProfile *old = profiles.value(oldId))
            old->clearUpdatedValuesStatus(OrvUserProfile::IsCurrent);
    }
    OrvUserProfile *target = profiles.value(targetId);
    if (!target)
        return false;
    q->setupCurrentProfile(target);
    Q_EMIT q->currentProfileChanged();
    Q_EMIT q->currentProfileChanged(target);
    return true;
}

void OrvUserProfileEngine::setupCurrentProfile(OrvUserProfile *profile)
{
    d->currentProfile = profile;
    if (!profile)
        return;
    profile->setCurrent(true);
    profile->clearUpdatedValuesStatus(OrvUserProfile::IsCurrent);
    d->previousAccessLevel = OrvId();
    refreshSufficientALIds();
    refreshAvailableALIds();
    resetEffectiveAccessLevel();
    d->refreshFeatures();
}

void OrvUserProfileEngine::insertProfile(OrvUserProfile *profile)
{
    if (!profile)
        return;
    profile->setUserProfileEngine(this);
    delete d->profiles.value(profile->id());
    delete d->savedProfiles.value(profile->id());
    d->profiles.insert(profile->id(), profile);
    d->savedProfiles.insert(profile->id(), new OrvUserProfile(*profile));
}

OrvId OrvUserProfileEngine::addProfile(OrvUserProfile *profile)
{
    if (!profile || !d->sdp)
        return OrvId();
    const QString params = OrvSDPAPI::joinParams(d->changeParameters(profile));
    QList<OrvDataStorageItem> rows;
    bool ok;
    {
        OrvUserProfileEnginePrivate::RequestScope scope(d.get());
        ok = d->sdp->execPostCommand(OrvSDPAPI::Profiles::insertProfile(d->accountNumber(), params), &rows, true);
    }
    if (!ok || rows.isEmpty())
        return OrvId();
    const OrvId id(qint64(rows.first().valueAsString("IDS").trimmed().toInt()));
    profile->setUserProfileEngine(this);
    profile->setId(id);
    profile->clearUpdatedValuesStatus();
    delete d->profiles.value(id);
    delete d->savedProfiles.value(id);
    d->profiles.insert(id, profile);
    d->savedProfiles.insert(id, new OrvUserProfile(*profile));
    d->favouritesLoaded.insert(id);
    d->changePurchaseLimit(id);
    Q_EMIT profileAdded();
    return id;
}

bool OrvUserProfileEngine::deleteProfile(OrvId id)
{
    if (d->currentProfile && d->currentProfile->id() == id)
        return false;
    if (const OrvUserProfile *master = masterProfile(); master && master->id() == id)
        return false;
    if (!d->sdp)
        return false;
    bool ok;
    {
        OrvUserProfileEnginePrivate::RequestScope scope(d.get());
        ok = d->sdp->execCommandBlockInput(request(DeleteRequest, {id.toString()}));
    }
    if (!ok) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << Tag << "Cant delete profile" << id.toString();
        if (OrvProfileErrorNotifier *notifier = d->errorNotifier ? d->errorNotifier : OrvProfileErrorNotifier::instance())
            notifier->addSdpErrorNotification(DeleteErrorContext, d->sdp->lastError());
        return false;
    }
    delete d->profiles.take(id);
    delete d->savedProfiles.take(id);
    d->favouritesLoaded.remove(id);
    Q_EMIT profileRemoved(id);
    return true;
}

bool OrvUserProfileEngine::deleteProfile(const QString &id)
{
    return deleteProfile(OrvId(id));
}

void OrvUserProfileEngine::restore(OrvId id)
{
    OrvUserProfile *profile = d->profiles.value(id);
    const OrvUserProfile *saved = d->savedProfiles.value(id);
    if (!profile || !saved)
        return;
    const OrvUserProfile::Features before = profile->features();
    *profile = *saved;
    if (profile != d->currentProfile)
        return;
    refreshAvailableALIds();
    refreshSufficientALIds();
    d->refreshFeatures();
    if (profile->features() != before)
        Q_EMIT currentFeaturesChanged();
}

// ---------------------------------------------------------------------------
// Flush

QHash<QString, QVariant> OrvUserProfileEnginePrivate::changeParameters(const OrvUserProfile *p) const
{
    const QSet<OrvUserProfile::UpdatedValues> dirty = p->updatedValues();
    const OrvXmlSerializer *serializer = OrvXmlSerializer::instance();
    QHash<QString, QVariant> params;
    for (const Parameter &parameter : Parameters) {
        if (!dirty.contains(parameter.value))
            continue;
        QVariant value;
        switch (parameter.value) {
        case OrvUserProfile::Name: value = p->name(); break;
        case OrvUserProfile::Style: value = p->style(); break;
        case OrvUserProfile::Pin: value = p->pin(); break;
        case OrvUserProfile::LocaleName: value = p->localeName(); break;
        case OrvUserProfile::Nickname: value = p->nickname(); break;
        case OrvUserProfile::IsMaster: value = p->isMaster(); break;
        case OrvUserProfile::IsCurrent: value = p->isCurrent(); break;
        case OrvUserProfile::AccessLevelIsPersistent: value = p->isAccessLevelIsPersistent(); break;
        case OrvUserProfile::PinEnabled: value = p->pinEnabled(); break;
        case OrvUserProfile::Autoopen: value = p->autoopen(); break;
        case OrvUserProfile::NotificationOn: value = p->notificationOn(); break;
        case OrvUserProfile::MessagesBanned: value = p->messagesBanned(); break;
        case OrvUserProfile::PurchaseVodAllow: value = int(p->purchaseVodAllow()); break;
        case OrvUserProfile::PurchaseKaraokeAllow: value = int(p->purchaseKaraokeAllow()); break;
        case OrvUserProfile::SubscribeAllow: value = int(p->subscribeAllow()); break;
        case OrvUserProfile::LastChannelId: value = p->lastChannelId().toString(); break;
        case OrvUserProfile::MaxAccessLevel: value = p->maxAccessLevel().toString(); break;
        case OrvUserProfile::LastAccessLevelId: value = p->lastAccessLevelId().toString(); break;
        case OrvUserProfile::AspectRatio: value = p->aspectRatio(); break;
        case OrvUserProfile::OutputAspectRatio: value = p->outputAspectRatio(); break;
        case OrvUserProfile::Autohide: value = p->autohide(); break;
        case OrvUserProfile::Sort: value = idListText(p->sort()); break;
        case OrvUserProfile::Forbidden: value = idListText(p->forbidden()); break;
        case OrvUserProfile::Reminders: {
            QBuffer buffer;
            OrvRemindListWriter().write(&buffer, p->reminderItems());
            value = QString::fromUtf8(buffer.data());
            break;
        }
        case OrvUserProfile::SpecChannelsPids:
        case OrvUserProfile::SpecChannelsSubsPids: {
            QString text;
            serializer->serialize(
                parameter.value == OrvUserProfile::SpecChannelsPids ? p->specChannelsPIDs() : p->specChannelsSubsPIDs(), text);
            value = text;
            break;
        }
        case OrvUserProfile::CustomProperties: {
            QString text;
            QTextStream stream(&text, QIODevice::ReadWrite);
            serializer->serializeContainer(p->customProperties(), stream);
            stream.flush();
            value = text;
            break;
        }
        case OrvUserProfile::CustomData: value = QString::fromUtf8(p->serializedCustomData()); break;
        default: break;
        }
        switch (parameter.encoding) {
        case Encoding::OneZero: value = value.toBool() ? QStringLiteral("1") : QStringLiteral("0"); break;
        case Encoding::TrueFalse: value = value.toBool() ? QStringLiteral("true") : QStringLiteral("false"); break;
        case Encoding::Integer: value = QString::number(value.toInt()); break;
        default: break;
        }
        params.insert(QString::fromLatin1(parameter.name), value);
    }
    return params;
}

bool OrvUserProfileEngine::flush(OrvId id)
{
    OrvUserProfile *profile = d->profiles.value(id);
    if (!profile)
        return false;
    profile->markOptionalUpdates();
    if (!profile->hasUpdatedValues())
        return true;
    profile->correctLastAccessLevelToMax();
    const QHash<QString, QVariant> params = d->changeParameters(profile);
    if (!params.isEmpty()) {
        bool ok = false;
        if (d->sdp) {
            OrvUserProfileEnginePrivate::RequestScope scope(d.get());
            ok = d->sdp->execPostCommand(OrvSDPAPI::Profiles::updateProfile(id.toString(), OrvSDPAPI::joinParams(params)));
        }
        if (!ok)
            return false;
        profile = d->profiles.value(id);
        if (!profile)
            return false;
    }
    const QSet<OrvUserProfile::UpdatedValues> dirty = profile->updatedValues();
    bool favouritesSaved = true;
    if (dirty.contains(OrvUserProfile::Favorites)) {
        favouritesSaved = d->saveFavouriteChannels(id);
        profile = d->profiles.value(id);
        if (!profile)
            return false;
    }
    OrvUserProfile *saved = d->savedProfiles.value(id);
    if ((dirty.contains(OrvUserProfile::IsPurchaseLimited)
         && (!saved || profile->isPurchaseLimited() != saved->isPurchaseLimited()))
        || dirty.contains(OrvUserProfile::PurchaseLimitedPeriod) || dirty.contains(OrvUserProfile::PurchaseLimitedQuota)) {
        d->changePurchaseLimit(id);
        profile = d->profiles.value(id);
        if (!profile)
            return false;
        saved = d->savedProfiles.value(id);
    }
    QSet<int> sent;
    for (OrvUserProfile::UpdatedValues value : dirty)
        if (favouritesSaved || value != OrvUserProfile::Favorites)
            sent.insert(int(value));
    profile->clearUpdatedValuesStatus();
    if (profile == d->currentProfile && dirty.contains(OrvUserProfile::LastAccessLevelId)
        && accessLevelLess(OrvId(d->effectiveAccessLevel), profile->lastAccessLevelId())) {
        d->effectiveAccessLevel = profile->lastAccessLevelId().toInt();
        d->logLevel("Correct effective access level", d->effectiveAccessLevel);
    }
    if (saved) {
        const QSet<OrvId> platformFavourites = saved->favorites();
        *saved = *profile;
        if (!favouritesSaved) {
            // The platform still has the old list; the change is sent again.
            saved->setFavorites(platformFavourites);
            saved->clearUpdatedValuesStatus();
            profile->markAsUpdatedValue(OrvUserProfile::Favorites);
        }
    }
    Q_EMIT profileDataChanged(id, sent);
    if (profile == d->currentProfile)
        Q_EMIT currentProfileDataChanged(sent);
    // The other values are stored; a refused favourites list is not, and
    // its caller must not show it as kept.
    return favouritesSaved;
}

void OrvUserProfileEngine::asyncFlush(int id)
{
    d->asyncFlushQueue.insert(id);
    d->asyncFlushTimer.start(0, this);
}

uint OrvUserProfileEngine::autoFlushPeriod() const
{
    return d->autoFlushPeriod;
}
void OrvUserProfileEngine::setAutoFlushPeriod(uint seconds)
{
    d->autoFlushPeriod = seconds;
}

bool OrvUserProfileEngine::flushWithPinChecker(OrvId id, bool isRemoveWhenCancel)
{
    Q_EMIT wantToChangeProfileData(id, isRemoveWhenCancel);
    return true;
}

void OrvUserProfileEngine::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == d->asyncFlushTimer.timerId()) {
        d->asyncFlushTimer.stop();
        const QSet<int> queue = d->asyncFlushQueue;
        d->asyncFlushQueue.clear();
        for (int id : queue)
            flush(OrvId(qint64(id)));
    } else if (event->timerId() == d->tickTimerId) {
        tick();
    }
}

void OrvUserProfileEngine::tick()
{
    if (d->refreshFeatures())
        Q_EMIT currentFeaturesChanged();
    // A flush from inside another request's wait could meet a reload.
    if (d->requestDepth > 0)
        return;
    const quint32 now = quint32(orv_currentDateTime().toSecsSinceEpoch());
    if (quint32(now - d->lastAutoFlushTime) < d->autoFlushPeriod)
        return;
    if (d->currentProfile) {
        flush(d->currentProfile->id());
        flushMediaActions();
    }
    d->lastAutoFlushTime = quint32(orv_currentDateTime().toSecsSinceEpoch());
}

// ---------------------------------------------------------------------------
// Media actions and positions

void OrvUserProfileEngine::addMediaAction(const QString &key, unsigned int value, const QString &type, Orv::MediaAction action)
{
    OrvMediaActionObject object;
    object.key = key;
    object.value = value;
    object.type = type;
    object.action = action;
    if (action == Orv::Play) {
        // Only the first PLAY after anything else goes to the platform's list.
        const OrvDataStorageItem stored = d->mediaActionStorage.firstWithKey(key);
        if (!stored.isEmpty())
            object.sendToPlatform = stored.valueAsString("action") != Orv::mediaActionToString(Orv::Play);
    }
    d->pendingMediaActions.insert(key + type, object);
    d->mediaActionStorage.store(object, d->currentProfileName(), d->now());
}

void OrvUserProfileEngine::flushMediaActions()
{
    const QHash<QString, OrvMediaActionObject> pending = d->pendingMediaActions;
    d->pendingMediaActions.clear();
    if (!d->sdp)
        return;
    const QString profileName = d->currentProfileName();
    for (const OrvMediaActionObject &action : pending) {
        if (action.sendToPlatform) {
            d->sdp->sendCommand(
                request(AddMediaPositionRequest, {d->accountNumber(), action.type, QString::number(action.value), action.key,
                                                  OrvSDPAPI::myDeviceUID(), action.actionString(), profileName}));
        } else if (action.action == Orv::Play && d->playActionViaQuorne) {
            d->sdp->sendMediaActionNotification(action.key, int(action.value), action.type, action.actionString(), profileName);
        }
    }
}

Orv::MediaPosition OrvUserProfileEngine::mediaPosition(const QString &key, const QString &type, Orv::MediaAction action,
                                                       bool adjustPlayPosition) const
{
    return d->mediaActionStorage.position(d->currentProfileName(), key, type, action, adjustPlayPosition, d->now());
}

int OrvUserProfileEngine::mediaActionValue(const QString &key, const QString &type, Orv::MediaAction action,
                                           bool adjustPlayPosition) const
{
    return int(mediaPosition(key, type, action, adjustPlayPosition).value);
}

OrvDataStorageItem OrvUserProfileEngine::mediaAction(const QString &key, const QString &type) const
{
    return d->mediaActionStorage.first(d->currentProfileName(), key, type);
}

QList<OrvDataStorageItem> OrvUserProfileEngine::mediaActions() const
{
    return d->mediaActionStorage.all(d->currentProfileName());
}

bool OrvUserProfileEngine::hasMediaAction(const QString &key) const
{
    return d->mediaActionStorage.hasActiveRecord(key);
}

bool OrvUserProfileEngine::removeMediaAction(const QString &key, const QString &type)
{
    return d->mediaActionStorage.remove(d->currentProfileName(), key, type);
}

void OrvUserProfileEngine::removeMediaActionOnBackend(const QString &key, const QString &type)
{
    if (!removeMediaAction(key, type) || !d->sdp)
        return;
    d->sdp->sendCommand(
        request(DeleteMediaPositionRequest, {d->accountNumber(), OrvSDPAPI::myDeviceUID(), d->currentProfileName(), type, key}));
}

void OrvUserProfileEngine::removeAllMediaActions()
{
    const QString profileName = d->currentProfileName();
    d->mediaActionStorage.removeProfile(profileName);
    d->pendingMediaActions.clear();
    if (!d->command(request(DeleteAllMediaPositionsRequest, {d->accountNumber(), OrvSDPAPI::myDeviceUID(), profileName}))) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common)
            << "Can't delete all media actions: " << profileName << (d->sdp ? d->sdp->lastErrorMessage() : QString());
    }
}

void OrvUserProfileEngine::setPlayActionViaQuorne(bool enabled)
{
    d->playActionViaQuorne = enabled;
}

void OrvUserProfileEngine::loadSavedMediaActions()
{
    d->mediaActionStorage.clear();
    // Whatever the loader could read stays, whatever the answer code.
    d->loadInto(request(MediaPositionListRequest, {d->accountNumber()}), d->mediaActionStorage.storage(),
                QStringLiteral("items"));
    d->mediaActionStorage.storage()->updateIndexesIfNeeded();
    d->mediaActionStorage.dropForeignPlays(OrvSDPAPI::myDeviceUID());
}

void OrvUserProfileEngine::onSDPNotification(const QString &notification)
{
    const QUrl url(notification.simplified());
    const QUrlQuery query(url);
    if (query.queryItemValue(QStringLiteral("commandType")) == QLatin1String("Control")
        && query.queryItemValue(QStringLiteral("commandName")) == QLatin1String("profileSync")) {
        QTimer::singleShot(0, this, &OrvUserProfileEngine::loadSavedMediaActions);
        return;
    }
    if (url.path() != QLatin1String("syncMediaPosition"))
        return;
    const auto item = [&query](const char *name) { return query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded); };
    OrvMediaActionObject object;
    object.action = Orv::mediaActionFromString(item("action"));
    if (object.action == Orv::InvalidAction) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << MediaTag << "Action" << item("action") << "is unknown.";
        return;
    }
    object.key = item("key");
    object.value = item("value").toUInt();
    object.type = item("type");
    d->mediaActionStorage.store(object, item("profileName"), d->now());
}

// ---------------------------------------------------------------------------
// Language and receipts

QString OrvUserProfileEngine::localeName() const
{
    if (d->currentProfile && !d->currentProfile->localeName().isEmpty())
        return d->currentProfile->localeName();
    OrvRegistry *registry = OrvRegistry::instance();
    return registry ? registry->value(QStringLiteral("localeName")).toString() : QString();
}

bool OrvUserProfileEngine::setLocaleName(const QString &name)
{
    if (d->currentProfile)
        d->currentProfile->setLocaleName(name);
    if (OrvRegistry *registry = OrvRegistry::instance())
        registry->setValue(QStringLiteral("localeName"), name, OrvRegistry::Persistent);
    return true;
}

void OrvUserProfileEngine::switchLanguage(const QString &name)
{
    Q_EMIT wantToUpdateLanguage(name);
}

QString OrvUserProfileEngine::receiptEmail() const
{
    OrvRegistry *registry = OrvRegistry::instance();
    return registry ? registry->value(QStringLiteral("receiptEmail")).toString() : QString();
}

void OrvUserProfileEngine::setReceiptEmail(const QString &email)
{
    if (OrvRegistry *registry = OrvRegistry::instance())
        registry->setValue(QStringLiteral("receiptEmail"), email, OrvRegistry::Persistent);
}

QString OrvUserProfileEngine::receiptPhone() const
{
    OrvRegistry *registry = OrvRegistry::instance();
    return registry ? registry->value(QStringLiteral("receiptPhone")).toString() : QString();
}

void OrvUserProfileEngine::setReceiptPhone(const QString &phone)
{
    if (OrvRegistry *registry = OrvRegistry::instance())
        registry->setValue(QStringLiteral("receiptPhone"), phone, OrvRegistry::Persistent);
}

int OrvUserProfileEngine::currentProfileId() const
{
    return d->currentProfile ? d->currentProfile->id().toInt() : 0;
}

QList<QVariant> OrvUserProfileEngine::availableAccessLevels() const
{
    QList<QVariant> levels;
    for (OrvId id : accessLevelsId(true, false))
        levels << id.value();
    return levels;
}

bool OrvUserProfileEngine::currentProfileBansMessages() const
{
    return d->currentProfile && d->currentProfile->messagesBanned();
}

// ---------------------------------------------------------------------------
// Access levels

int OrvUserProfileEngine::accessLevelSortOrder(const QString &levelId) const
{
    bool ok = false;
    const uint id = levelId.trimmed().toUInt(&ok);
    if (!ok)
        return 0;
    const QList<OrvDataStorageItem> found =
        d->accessLevelDictionary.selectData(QStringLiteral("AccessLevelDictionary_ID = %1"), QVariant(id));
    return found.isEmpty() ? 0 : found.first().valueAsInt(LevelOrder);
}

int OrvUserProfileEngine::accessLevelSortOrder(OrvId levelId) const
{
    return accessLevelSortOrder(levelId.toString());
}

QString OrvUserProfileEngine::accessLevelName(OrvId levelId) const
{
    const QList<OrvDataStorageItem> found =
        d->accessLevelDictionary.selectData(QStringLiteral("AccessLevelDictionary_ID = %1"), QVariant(uint(levelId.value())));
    return found.isEmpty() ? QString() : found.first().valueAsString(LevelName);
}

bool OrvUserProfileEngine::accessLevelLess(OrvId a, OrvId b) const
{
    return accessLevelSortOrder(a) < accessLevelSortOrder(b);
}

QString OrvUserProfileEngine::maxAccessLevel(const QString &a, const QString &b) const
{
    return accessLevelSortOrder(a) < accessLevelSortOrder(b) ? b : a;
}

QMap<int, int> OrvUserProfileEngine::accessLevelIdToSortOrderMap() const
{
    QMap<int, int> map;
    for (const OrvDataStorageItem &level : d->levelsAscending())
        map.insert(level.valueAsInt(LevelId), level.valueAsInt(LevelOrder));
    return map;
}

QString OrvUserProfileEngine::maxAccessLevelId() const
{
    const QList<OrvDataStorageItem> levels = d->levelsAscending();
    return levels.isEmpty() ? QString() : levels.last().valueAsString(LevelId);
}

QList<OrvDataStorageItem> OrvUserProfileEngine::accessLevels(bool limitToProfileMaximum, bool excludeTopLevel) const
{
    return accessLevels(d->currentProfile ? d->currentProfile->id() : OrvId(), limitToProfileMaximum, excludeTopLevel);
}

QList<OrvDataStorageItem> OrvUserProfileEngine::accessLevels(OrvId profileId, bool limitToProfileMaximum,
                                                             bool excludeTopLevel) const
{
    QList<OrvDataStorageItem> levels = d->levelsAscending();
    bool removed = false;
    const OrvUserProfile *profile = d->profiles.value(profileId);
    if (limitToProfileMaximum && profile && profile->maxAccessLevel().isValid()) {
        const OrvId maximum = profile->maxAccessLevel();
        while (!levels.isEmpty() && OrvId(qint64(levels.last().valueAsUInt(LevelId))) != maximum) {
            levels.removeLast();
            removed = true;
        }
    }
    if (excludeTopLevel && !removed && !levels.isEmpty())
        levels.removeLast();
    return levels;
}

QList<OrvId> OrvUserProfileEngine::accessLevelsId(bool limitToProfileMaximum, bool excludeTopLevel) const
{
    QList<OrvId> ids;
    for (const OrvDataStorageItem &level : accessLevels(limitToProfileMaximum, excludeTopLevel))
        ids << OrvId(qint64(level.valueAsUInt(LevelId)));
    return ids;
}

int OrvUserProfileEngine::maxAccessLevelOrder(bool limitToProfileMaximum, bool excludeTopLevel) const
{
    const QList<OrvDataStorageItem> levels = accessLevels(limitToProfileMaximum, excludeTopLevel);
    return levels.isEmpty() ? -1 : levels.last().valueAsInt(LevelOrder);
}

int OrvUserProfileEngine::maxAccessLevelOrderOfCurrentProfile() const
{
    return d->currentProfile ? d->currentProfile->maxAccessLevelOrder() : -1;
}

QList<OrvDataStorageItem> OrvUserProfileEngine::notAvailableAccessLevels() const
{
    QList<OrvDataStorageItem> levels = d->levelsAscending();
    if (!d->currentProfile || d->currentProfile->maxAccessLevel().isNull())
        return levels;
    const OrvId maximum = d->currentProfile->maxAccessLevel();
    while (!levels.isEmpty()) {
        const bool last = OrvId(qint64(levels.first().valueAsUInt(LevelId))) == maximum;
        levels.removeFirst();
        if (last)
            return levels;
    }
    return levels;
}

QList<OrvId> OrvUserProfileEngine::notAvailableAccessLevelsId() const
{
    QList<OrvId> ids;
    for (const OrvDataStorageItem &level : notAvailableAccessLevels())
        ids << OrvId(qint64(level.valueAsUInt(LevelId)));
    return ids;
}

bool OrvUserProfileEngine::isAccessLevelAvaliable(OrvId levelId) const
{
    return d->availableLevelIds.contains(levelId);
}
bool OrvUserProfileEngine::isSufficientAccessLevel(OrvId levelId) const
{
    return d->sufficientLevelIds.contains(levelId);
}

void OrvUserProfileEngine::refreshAvailableALIds()
{
    d->availableLevelIds.clear();
    if (!d->currentProfile)
        return;
    const int maximum = accessLevelSortOrder(d->currentProfile->maxAccessLevel());
    for (const OrvDataStorageItem &level : d->levelsAscending())
        if (level.valueAsInt(LevelOrder) <= maximum)
            d->availableLevelIds.insert(OrvId(qint64(level.valueAsUInt(LevelId))));
}

void OrvUserProfileEngine::refreshSufficientALIds()
{
    d->sufficientLevelIds.clear();
    if (!d->currentProfile)
        return;
    const int chosen = accessLevelSortOrder(d->currentProfile->lastAccessLevelId());
    for (const OrvDataStorageItem &level : d->levelsAscending())
        if (level.valueAsInt(LevelOrder) <= chosen)
            d->sufficientLevelIds.insert(OrvId(qint64(level.valueAsUInt(LevelId))));
}

void OrvUserProfileEngine::setAccessLevel(OrvId levelId)
{
    OrvUserProfile *profile = d->currentProfile;
    if (!profile || profile->lastAccessLevelId() == levelId)
        return;
    d->previousAccessLevel = profile->lastAccessLevelId();
    profile->setLastAccessLevelId(levelId);
    refreshSufficientALIds();
}

bool OrvUserProfileEngine::setAccessLevelWithPin(OrvId levelId)
{
    if (!d->currentProfile)
        return false;
    if (d->sufficientLevelIds.contains(levelId)) {
        setAccessLevel(levelId);
        return true;
    }
    Q_EMIT authorizationRequired(QString::fromLatin1(ChangeAccessLevelCommand) + QStringLiteral("?accessLevel=")
                                     + levelId.toString(),
                                 d->currentProfile->id());
    return false;
}

OrvId OrvUserProfileEngine::previousAccessLevel() const
{
    return d->previousAccessLevel;
}
void OrvUserProfileEngine::setPreviousAccessLevel(OrvId levelId)
{
    d->previousAccessLevel = levelId;
}

bool OrvUserProfileEngine::isCurrentAccessLevel(OrvId levelId) const
{
    return d->currentProfile && d->currentProfile->lastAccessLevelId() == levelId;
}

int OrvUserProfileEngine::effectiveAccessLevel() const
{
    return d->effectiveAccessLevel;
}

void OrvUserProfileEngine::setEffectiveAccessLevel(int levelId)
{
    if (!d->currentProfile)
        return;
    const OrvId chosen = d->currentProfile->lastAccessLevelId();
    d->effectiveAccessLevel = accessLevelLess(OrvId(levelId), chosen) ? chosen.toInt() : levelId;
    d->logLevel("Set effective access level", d->effectiveAccessLevel);
}

void OrvUserProfileEngine::resetEffectiveAccessLevel()
{
    if (!d->currentProfile)
        return;
    d->effectiveAccessLevel = d->currentProfile->lastAccessLevelId().toInt();
    d->logLevel("Reset effective access level", d->effectiveAccessLevel);
}

bool OrvUserProfileEngine::isSufficientEffectiveAccessLevel(int levelId) const
{
    return !accessLevelLess(OrvId(d->effectiveAccessLevel), OrvId(levelId));
}

// ---------------------------------------------------------------------------
// PIN

bool OrvUserProfileEngine::checkProfilePin(OrvId profileId, const QString &pin) const
{
    const OrvUserProfile *profile = d->profiles.value(profileId);
    return profile && profile->pin() == pin;
}

QString OrvUserProfileEngine::masterCopyPin() const
{
    const OrvUserProfile *master = masterProfile();
    const OrvUserProfile *saved = master ? d->savedProfiles.value(master->id()) : nullptr;
    return saved ? saved->pin() : QString();
}

void OrvUserProfileEngine::authorize(const QString &command, OrvId profileId)
{
    Q_EMIT authorizationRequired(command, profileId);
}

bool OrvUserProfileEngine::proceedAuthorizationRequest(const QString &command, OrvId profileId)
{
    if (command.contains(QLatin1String(ChangeProfileCommand))) {
        if (!d->changeCurrentProfile(profileId))
            return false;
        Q_EMIT authorizationCompleted(command);
        return true;
    }
    if (command.contains(QLatin1String(ChangeAccessLevelCommand))) {
        const QUrlQuery query(QUrl(command).query());
        setAccessLevel(OrvId(query.queryItemValue(QStringLiteral("accessLevel"))));
        Q_EMIT authorizationCompleted(command);
        return true;
    }
    return false;
}

void OrvUserProfileEngine::abortAuthorization(const QString &command)
{
    Q_EMIT authorizationFailed(command);
}

// ---------------------------------------------------------------------------
// Favourites and reminders

bool OrvUserProfileEnginePrivate::loadFavouriteChannels(OrvUserProfile *profile)
{
    OrvDataStorage storage;
    if (!loadInto(request(GetFavouritesRequest, {accountNumber(), profile->name()}), &storage, QStringLiteral("items")))
        return false;
    QSet<OrvId> favourites;
    for (const OrvDataStorageItem &record : storage.selectData())
        favourites.insert(OrvId(record.valueAsString("channelId")));
    profile->setFavorites(favourites);
    favouritesLoaded.insert(profile->id());
    return true;
}

bool OrvUserProfileEnginePrivate::saveFavouriteChannels(OrvId profileId)
{
    OrvUserProfile *profile = profiles.value(profileId);
    if (!profile)
        return false;
    if (!favouritesLoaded.contains(profileId)) {
        // Never write over a platform list the device has not seen: load it
        // first and apply this device's changes on top.
        const OrvUserProfile *saved = savedProfiles.value(profileId);
        const QSet<OrvId> base = saved ? saved->favorites() : QSet<OrvId>();
        const QSet<OrvId> local = profile->favorites();
        OrvUserProfile fresh;
        fresh.setId(profileId);
        fresh.setName(profile->name());
        if (!loadFavouriteChannels(&fresh)) {
            qWarning() << "bool OrvUserProfileEnginePrivate::saveFavouriteChannels(OrvUserProfile*)"
                       << "Cant load favourite channels list before saving";
            return false;
        }
        profile = profiles.value(profileId);
        if (!profile)
            return false;
        QSet<OrvId> merged = fresh.favorites();
        merged.unite(QSet<OrvId>(local).subtract(base));
        merged.subtract(QSet<OrvId>(base).subtract(local));
        profile->setFavorites(merged);
    }
    const bool ok = command(request(SetFavouritesRequest, {accountNumber(), profile->name(), OrvSDPAPI::myDeviceUID(),
                                                           serializeIds(profile->favorites(), QStringLiteral(","))}));
    if (!ok)
        qWarning() << "bool OrvUserProfileEnginePrivate::saveFavouriteChannels(OrvUserProfile*)"
                   << "Cant save favourite channels list";
    return ok;
}

void OrvUserProfileEnginePrivate::loadReminders(OrvUserProfile *profile, const OrvDataStorageItem &record)
{
    QByteArray bytes = record.valueAsString("reminders").toUtf8();
    QBuffer buffer(&bytes);
    QHash<OrvId, ReminedItem> reminders;
    OrvRemindListReader().read(&buffer, reminders);
    profile->setReminders(reminders);
}

bool OrvUserProfileEngine::isArchiveRemindersEnabled() const
{
    return d->archiveRemindersEnabled;
}
void OrvUserProfileEngine::setArchiveRemindersEnabled(bool enabled)
{
    d->archiveRemindersEnabled = enabled;
}

// ---------------------------------------------------------------------------
// Viewing features

bool OrvUserProfileEngine::testCurrentProfileFeature(OrvUserProfile::Feature feature) const
{
    return d->currentProfile && d->currentProfile->testFeature(feature);
}

bool OrvUserProfileEnginePrivate::refreshFeatures()
{
    if (!currentProfile)
        return false;
    const OrvUserProfile::Features before = currentProfile->features();
    checkFeature(OrvUserProfile::Playback);
    checkFeature(OrvUserProfile::AdultPlayback);
    return currentProfile->features() != before;
}

void OrvUserProfileEnginePrivate::checkFeature(OrvUserProfile::Feature feature)
{
    OrvUserProfile *profile = currentProfile;
    bool allowed = true;
    if (feature == OrvUserProfile::AdultPlayback) {
        OrvAdultDurationLimit &budget = profile->adultPlaybackDurationLimit();
        if (budget.isEnabled()) {
            budget.updateConsumedDuration(FeatureCheckMs);
            allowed = !budget.isReached();
        }
    } else if (profile->isFeatureTimeInterval(feature)) {
        allowed = q->checkFeatureTimeInterval(orv_currentDateTime(), feature);
    } else if (profile->playbackDurationLimit().isEnabled()) {
        OrvPlaybackDurationLimit &budget = profile->playbackDurationLimit();
        budget.updateConsumedDuration(FeatureCheckMs);
        allowed = !budget.isReached();
    }
    profile->setFeature(feature, allowed);
}

bool OrvUserProfileEngine::checkFeatureTimeInterval(const QDateTime &moment, OrvUserProfile::Feature feature) const
{
    if (!d->currentProfile)
        return false;
    const QTime start = d->currentProfile->featureStartTime(feature);
    const QTime end = d->currentProfile->featureEndTime(feature);
    const QTime now = moment.time();
    return secsTo(start, end) >= secsTo(start, now);
}

// ---------------------------------------------------------------------------
// Purchase limits

void OrvUserProfileEnginePrivate::resetProfileLimitData(OrvUserProfile *profile)
{
    profile->setIsPurchaseLimited(0);
    profile->setPurchaseLimitedPeriod(0);
    profile->setPurchaseLimitedChangeDate(QString());
    profile->setPurchaseLimitedBalance(0);
    profile->setPurchaseLimitedQuota(0);
}

void OrvUserProfileEnginePrivate::refreshProfileLimitData(OrvId profileId)
{
    OrvUserProfile *profile = profiles.value(profileId);
    if (!profile)
        return;
    if (profile->isPurchaseLimited() == 0) {
        resetProfileLimitData(profile);
        return;
    }
    OrvDataStorage storage;
    QString message;
    const bool ok = loadInto(request(ProfileRequest, {profileId.toString()}), &storage, QString(), &message);
    profile = profiles.value(profileId);
    if (!profile)
        return;
    // A failed refresh keeps the values: zeros here would reach the
    // platform with the next change of the limit.
    if (!ok) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << "void OrvUserProfileEnginePrivate::refreshProfileLimitData(OrvUserProfile*)"
            << "Cant load profile data" << message;
        return;
    }
    if (storage.isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << "void OrvUserProfileEnginePrivate::refreshProfileLimitData(OrvUserProfile*)"
            << "Refresh failed, no data loaded";
        return;
    }
    const OrvDataStorageItem record = storage.selectData().first();
    const auto number = [&record](const char *field) { return record.valueAsString(field).trimmed().toInt(); };
    profile->setIsPurchaseLimited(number("Profile_isPurchaseLimited"));
    profile->setPurchaseLimitedPeriod(number("Profile_purchaseLimitedPeriod"));
    profile->setPurchaseLimitedBalance(number("Profile_purchaseLimitedBalance"));
    profile->setPurchaseLimitedQuota(number("Profile_purchaseLimitedQuota"));
    profile->setPurchaseLimitedChangeDate(record.valueAsString("Profile_purchaseLimitedChangeDate"));
}

bool OrvUserProfileEnginePrivate::changePurchaseLimit(OrvId profileId)
{
    const OrvUserProfile *profile = profiles.value(profileId);
    if (!profile)
        return false;
    const bool ok = command(OrvSDPAPI::Profiles::changePurchaseLimit(
        profileId.toString(), QString::number(profile->isPurchaseLimited()), QString::number(profile->purchaseLimitedPeriod()),
        QString::number(profile->purchaseLimitedQuota())));
    if (!ok) {
        qWarning() << "bool OrvUserProfileEnginePrivate::changePurchaseLimit(OrvUserProfile*)"
                   << "Cant change purchase limit";
        return false;
    }
    refreshProfileLimitData(profileId);
    return true;
}

void OrvUserProfileEngine::processVodModuleEvent(const OrvSDPModuleEvent &event)
{
    if ((event.type() == 3 || event.type() == 4) && d->currentProfile)
        d->refreshProfileLimitData(d->currentProfile->id());
}

#include "moc_orvuserprofileengine.cpp"
