#include "account/orvuserprofile.h"

#include "account/orvadultdurationlimit.h"
#include "account/orvplaybackdurationlimit.h"
#include "account/orvprofiledatachangelistener.h"
#include "account/orvuserprofileengine.h"
#include "core/json.h"
#include "core/orvtime.h"

#include <QtCore/QStringList>

namespace {

const char *const SavePauseLiveKey = "savePauseLivePositionEnable";
const char *const WaitModeKey = "waitModeEnabled";
const char *const TvQualityKey = "tvQualityMonitoring";
const char *const AudioDownmixKey = "audioDownmix";
const char *const RateMovieKey = "rateMovie";
const char *const ShowPurchasedEroticKey = "showPurchasedErotic";
const char *const GetShopKey = "getShop";
const char *const SubscribePinKey = "subscribePinEnabled";
const char *const FeatureStartKey = "featureStartTime";
const char *const FeatureEndKey = "featureEndTime";
const char *const FeaturePeriodKey = "featurePeriod";
const char *const FeaturePeriodRemainingKey = "featurePeriodRemaining";

// A stamp the budget never had is written as the largest 32-bit time.
const qulonglong NoTimestamp = 4294967295ULL;

} // namespace

// Marks the owning profile's custom data dirty when a budget's limit changes.
class CustomDataChangeListener : public OrvProfileDataChangeListener
{
public:
    explicit CustomDataChangeListener(QSet<OrvUserProfile::UpdatedValues> *dirty) : m_dirty(dirty) { }
    void notifyDataChanged() override { m_dirty->insert(OrvUserProfile::CustomData); }

private:
    QSet<OrvUserProfile::UpdatedValues> *m_dirty;
};

class OrvUserProfilePrivate
{
public:
    OrvUserProfilePrivate() : listener(&dirty), playbackLimit(&listener), adultLimit(&listener)
    {
        propertyNames.insert(OrvUserProfile::ProtectedChannels, QStringLiteral("protectedChannels"));
        propertyNames.insert(OrvUserProfile::FavouritePrograms, QStringLiteral("favouritePrograms"));
    }

    // Copies every value; the listener and the budgets' listener stay this
    // profile's own.
    void assign(const OrvUserProfilePrivate &o)
    {
        id = o.id;
        name = o.name;
        style = o.style;
        pin = o.pin;
        localeName = o.localeName;
        nickname = o.nickname;
        isMaster = o.isMaster;
        isCurrent = o.isCurrent;
        accessLevelIsPersistent = o.accessLevelIsPersistent;
        pinEnabled = o.pinEnabled;
        autoopen = o.autoopen;
        notificationOn = o.notificationOn;
        messagesBanned = o.messagesBanned;
        channelPreviewEnabled = o.channelPreviewEnabled;
        purchaseVodAllow = o.purchaseVodAllow;
        purchaseKaraokeAllow = o.purchaseKaraokeAllow;
        subscribeAllow = o.subscribeAllow;
        lastChannelId = o.lastChannelId;
        maxAccessLevel = o.maxAccessLevel;
        lastAccessLevelId = o.lastAccessLevelId;
        aspectRatio = o.aspectRatio;
        outputAspectRatio = o.outputAspectRatio;
        autohide = o.autohide;
        isPurchaseLimited = o.isPurchaseLimited;
        purchaseLimitedPeriod = o.purchaseLimitedPeriod;
        purchaseLimitedChangeDate = o.purchaseLimitedChangeDate;
        purchaseLimitedBalance = o.purchaseLimitedBalance;
        purchaseLimitedQuota = o.purchaseLimitedQuota;
        favorites = o.favorites;
        forbidden = o.forbidden;
        sort = o.sort;
        reminders = o.reminders;
        specPids = o.specPids;
        specSubsPids = o.specSubsPids;
        customProperties = o.customProperties;
        customData = o.customData;
        teletextPages = o.teletextPages;
        playlistSongIds = o.playlistSongIds;
        playbackLimit = o.playbackLimit;
        adultLimit = o.adultLimit;
        features = o.features;
        dirty = o.dirty;
        engine = o.engine;
        propertyNames = o.propertyNames;
    }

    bool switchValue(const char *key) const
    {
        const auto it = customProperties.constFind(QLatin1String(key));
        if (it == customProperties.constEnd())
            return true;
        return it.value().toInt() != 0;
    }

    void setSwitch(const char *key, bool on)
    {
        customProperties.insert(QLatin1String(key), on ? QStringLiteral("1") : QStringLiteral("0"));
        dirty.insert(OrvUserProfile::CustomProperties);
    }

    QVariantList serializeChannelCustomData() const;
    void deserializeChannelCustomData(const QVariant &value);
    QVariantMap serializePlaybackDurationLimit() const;
    void deserializePlaybackDurationLimit(const QVariant &value);
    QVariantMap serializeAdultDurationLimit() const;
    void deserializeAdultDurationLimit(const QVariant &value);

    OrvId id;
    QString name;
    QString style;
    QString pin;
    QString localeName;
    QString nickname;
    bool isMaster = false;
    bool isCurrent = false;
    bool accessLevelIsPersistent = false;
    bool pinEnabled = false;
    bool autoopen = false;
    bool notificationOn = false;
    bool messagesBanned = false;
    bool channelPreviewEnabled = true;
    OrvUserProfile::PurchaseAllow purchaseVodAllow = OrvUserProfile::PurchaseWithPin;
    OrvUserProfile::PurchaseAllow purchaseKaraokeAllow = OrvUserProfile::PurchaseDenied;
    OrvUserProfile::PurchaseAllow subscribeAllow = OrvUserProfile::PurchaseDenied;
    OrvId lastChannelId;
    OrvId maxAccessLevel;
    OrvId lastAccessLevelId;
    int aspectRatio = 0;
    int outputAspectRatio = 0;
    int autohide = 0;
    int isPurchaseLimited = 0;
    int purchaseLimitedPeriod = 30;
    QString purchaseLimitedChangeDate;
    int purchaseLimitedBalance = 0;
    int purchaseLimitedQuota = 0;
    QSet<OrvId> favorites;
    QSet<OrvId> forbidden;
    QList<OrvId> sort;
    QHash<OrvId, ReminedItem> reminders;
    QHash<OrvId, int> specPids;
    QHash<OrvId, int> specSubsPids;
    QHash<QString, QString> customProperties;
    QVariantMap customData;
    QHash<OrvId, QString> teletextPages;
    QList<int> playlistSongIds;
    OrvUserProfile::Features features;

    QSet<OrvUserProfile::UpdatedValues> dirty;
    CustomDataChangeListener listener;
    OrvPlaybackDurationLimit playbackLimit;
    OrvAdultDurationLimit adultLimit;
    OrvUserProfileEngine *engine = nullptr;
    QHash<int, QString> propertyNames;
};

QVariantList OrvUserProfilePrivate::serializeChannelCustomData() const
{
    QVariantList channels;
    for (auto it = teletextPages.constBegin(); it != teletextPages.constEnd(); ++it) {
        QVariantMap channel;
        channel.insert(QStringLiteral("id"), it.key().value());
        channel.insert(QStringLiteral("teletext"), it.value());
        channels << channel;
    }
    return channels;
}

void OrvUserProfilePrivate::deserializeChannelCustomData(const QVariant &value)
{
    teletextPages.clear();
    const QVariantList channels = value.toList();
    for (const QVariant &element : channels) {
        const QVariantMap channel = element.toMap();
        if (!channel.contains(QStringLiteral("teletext")))
            continue;
        teletextPages.insert(OrvId(channel.value(QStringLiteral("id")).toLongLong()),
                             channel.value(QStringLiteral("teletext")).toString());
    }
}

QVariantMap OrvUserProfilePrivate::serializePlaybackDurationLimit() const
{
    const QDateTime stamp = playbackLimit.consumedTimestamp();
    QVariantMap value;
    value.insert(QStringLiteral("consumed"), playbackLimit.consumedDuration());
    value.insert(QStringLiteral("consumedTimestamp"),
                 stamp.isValid() ? qulonglong(quint32(stamp.toSecsSinceEpoch())) : NoTimestamp);
    value.insert(QStringLiteral("limit"), playbackLimit.limit());
    return value;
}

void OrvUserProfilePrivate::deserializePlaybackDurationLimit(const QVariant &value)
{
    const QVariantMap map = value.toMap();
    const qulonglong stamp = map.value(QStringLiteral("consumedTimestamp")).toULongLong();
    playbackLimit =
        OrvPlaybackDurationLimit(map.value(QStringLiteral("limit")).toInt(), map.value(QStringLiteral("consumed")).toInt(),
                                 stamp == 0 ? QDateTime() : QDateTime::fromSecsSinceEpoch(qint64(stamp)), nullptr);
}

QVariantMap OrvUserProfilePrivate::serializeAdultDurationLimit() const
{
    QVariantMap value;
    value.insert(QStringLiteral("limit"), adultLimit.limit());
    return value;
}

void OrvUserProfilePrivate::deserializeAdultDurationLimit(const QVariant &value)
{
    adultLimit = OrvAdultDurationLimit(value.toMap().value(QStringLiteral("limit")).toInt(), nullptr);
}

// ---------------------------------------------------------------------------

OrvUserProfile::OrvUserProfile() : d(new OrvUserProfilePrivate)
{ }

OrvUserProfile::OrvUserProfile(const OrvUserProfile &other) : d(new OrvUserProfilePrivate)
{
    d->assign(*other.d);
}

OrvUserProfile &OrvUserProfile::operator=(const OrvUserProfile &other)
{
    if (this != &other)
        d->assign(*other.d);
    return *this;
}

OrvUserProfile::~OrvUserProfile() = default;

#define ORV_SET_IF_CHANGED(field, value, mark)                                                                                   \
    do {                                                                                                                         \
        if (d->field == (value))                                                                                                 \
            return;                                                                                                              \
        d->field = (value);                                                                                                      \
        d->dirty.insert(mark);                                                                                                   \
    } while (false)

OrvId OrvUserProfile::id() const
{
    return d->id;
}
void OrvUserProfile::setId(OrvId id)
{
    d->id = id;
}
QString OrvUserProfile::name() const
{
    return d->name;
}
void OrvUserProfile::setName(const QString &name)
{
    d->name = name;
    d->dirty.insert(Name);
}
QString OrvUserProfile::style() const
{
    return d->style;
}
void OrvUserProfile::setStyle(const QString &style)
{
    ORV_SET_IF_CHANGED(style, style, Style);
}
QString OrvUserProfile::pin() const
{
    return d->pin;
}
void OrvUserProfile::setPin(const QString &pin)
{
    ORV_SET_IF_CHANGED(pin, pin, Pin);
}
QString OrvUserProfile::localeName() const
{
    return d->localeName;
}
void OrvUserProfile::setLocaleName(const QString &name)
{
    ORV_SET_IF_CHANGED(localeName, name, LocaleName);
}
QString OrvUserProfile::nickname() const
{
    return d->nickname;
}
void OrvUserProfile::setNickname(const QString &nickname)
{
    ORV_SET_IF_CHANGED(nickname, nickname, Nickname);
}

bool OrvUserProfile::isMaster() const
{
    return d->isMaster;
}
void OrvUserProfile::setMaster(bool on)
{
    ORV_SET_IF_CHANGED(isMaster, on, IsMaster);
}
bool OrvUserProfile::isCurrent() const
{
    return d->isCurrent;
}
void OrvUserProfile::setCurrent(bool on)
{
    ORV_SET_IF_CHANGED(isCurrent, on, IsCurrent);
}
bool OrvUserProfile::isAccessLevelIsPersistent() const
{
    return d->accessLevelIsPersistent;
}
void OrvUserProfile::setAccessLevelIsPersistent(bool on)
{
    ORV_SET_IF_CHANGED(accessLevelIsPersistent, on, AccessLevelIsPersistent);
}
bool OrvUserProfile::pinEnabled() const
{
    return d->pinEnabled;
}
void OrvUserProfile::setPinEnabled(bool on)
{
    ORV_SET_IF_CHANGED(pinEnabled, on, PinEnabled);
}
bool OrvUserProfile::autoopen() const
{
    return d->autoopen;
}
void OrvUserProfile::setAutoopen(bool on)
{
    ORV_SET_IF_CHANGED(autoopen, on, Autoopen);
}
bool OrvUserProfile::notificationOn() const
{
    return d->notificationOn;
}
void OrvUserProfile::setNotificationOn(bool on)
{
    ORV_SET_IF_CHANGED(notificationOn, on, NotificationOn);
}
bool OrvUserProfile::messagesBanned() const
{
    return d->messagesBanned;
}
void OrvUserProfile::setMessagesBanned(bool on)
{
    ORV_SET_IF_CHANGED(messagesBanned, on, MessagesBanned);
}
bool OrvUserProfile::isChannelPreviewEnabled() const
{
    return d->channelPreviewEnabled;
}
void OrvUserProfile::setChannelPreviewEnabled(bool on)
{
    ORV_SET_IF_CHANGED(channelPreviewEnabled, on, CustomData);
}

OrvUserProfile::PurchaseAllow OrvUserProfile::purchaseVodAllow() const
{
    return d->purchaseVodAllow;
}
void OrvUserProfile::setPurchaseVodAllow(PurchaseAllow allow)
{
    ORV_SET_IF_CHANGED(purchaseVodAllow, allow, PurchaseVodAllow);
}
OrvUserProfile::PurchaseAllow OrvUserProfile::purchaseKaraokeAllow() const
{
    return d->purchaseKaraokeAllow;
}
void OrvUserProfile::setPurchaseKaraokeAllow(PurchaseAllow allow)
{
    ORV_SET_IF_CHANGED(purchaseKaraokeAllow, allow, PurchaseKaraokeAllow);
}
OrvUserProfile::PurchaseAllow OrvUserProfile::subscribeAllow() const
{
    return d->subscribeAllow;
}
void OrvUserProfile::setSubscribeAllow(PurchaseAllow allow)
{
    ORV_SET_IF_CHANGED(subscribeAllow, allow, SubscribeAllow);
}

OrvId OrvUserProfile::lastChannelId() const
{
    return d->lastChannelId;
}
void OrvUserProfile::setLastChannelId(OrvId id)
{
    ORV_SET_IF_CHANGED(lastChannelId, id, LastChannelId);
}
OrvId OrvUserProfile::maxAccessLevel() const
{
    return d->maxAccessLevel;
}
void OrvUserProfile::setMaxAccessLevel(OrvId level)
{
    ORV_SET_IF_CHANGED(maxAccessLevel, level, MaxAccessLevel);
    if (d->engine && d->engine->currentProfile() == this)
        d->engine->refreshAvailableALIds();
}
OrvId OrvUserProfile::lastAccessLevelId() const
{
    return d->lastAccessLevelId;
}
void OrvUserProfile::setLastAccessLevelId(OrvId level)
{
    ORV_SET_IF_CHANGED(lastAccessLevelId, level, LastAccessLevelId);
    if (d->engine && d->engine->currentProfile() == this)
        d->engine->refreshSufficientALIds();
}

int OrvUserProfile::aspectRatio() const
{
    return d->aspectRatio;
}
void OrvUserProfile::setAspectRatio(int value)
{
    ORV_SET_IF_CHANGED(aspectRatio, value, AspectRatio);
}
int OrvUserProfile::outputAspectRatio() const
{
    return d->outputAspectRatio;
}
void OrvUserProfile::setOutputAspectRatio(int value)
{
    ORV_SET_IF_CHANGED(outputAspectRatio, value, OutputAspectRatio);
}
int OrvUserProfile::autohide() const
{
    return d->autohide;
}
void OrvUserProfile::setAutohide(int value)
{
    ORV_SET_IF_CHANGED(autohide, value, Autohide);
}

#undef ORV_SET_IF_CHANGED

int OrvUserProfile::isPurchaseLimited() const
{
    return d->isPurchaseLimited;
}
void OrvUserProfile::setIsPurchaseLimited(int limited)
{
    d->isPurchaseLimited = limited;
}
int OrvUserProfile::purchaseLimitedPeriod() const
{
    return d->purchaseLimitedPeriod;
}
void OrvUserProfile::setPurchaseLimitedPeriod(int period)
{
    d->purchaseLimitedPeriod = period;
}
QString OrvUserProfile::purchaseLimitedChangeDate() const
{
    return d->purchaseLimitedChangeDate;
}
void OrvUserProfile::setPurchaseLimitedChangeDate(const QString &date)
{
    d->purchaseLimitedChangeDate = date;
}
int OrvUserProfile::purchaseLimitedBalance() const
{
    return d->purchaseLimitedBalance;
}
void OrvUserProfile::setPurchaseLimitedBalance(int balance)
{
    d->purchaseLimitedBalance = balance;
}
int OrvUserProfile::purchaseLimitedQuota() const
{
    return d->purchaseLimitedQuota;
}
void OrvUserProfile::setPurchaseLimitedQuota(int quota)
{
    d->purchaseLimitedQuota = quota;
}

QSet<OrvId> OrvUserProfile::favorites() const
{
    return d->favorites;
}
void OrvUserProfile::setFavorites(const QSet<OrvId> &favorites)
{
    d->favorites = favorites;
    d->dirty.insert(Favorites);
}
bool OrvUserProfile::insertToFavourites(OrvId channelId)
{
    if (d->favorites.contains(channelId))
        return false;
    d->favorites.insert(channelId);
    d->dirty.insert(Favorites);
    return true;
}
bool OrvUserProfile::removeFromFavourites(OrvId channelId)
{
    if (!d->favorites.remove(channelId))
        return false;
    d->dirty.insert(Favorites);
    return true;
}
QSet<OrvId> OrvUserProfile::forbidden() const
{
    return d->forbidden;
}
void OrvUserProfile::setForbidden(const QSet<OrvId> &forbidden)
{
    d->forbidden = forbidden;
    d->dirty.insert(Forbidden);
}
void OrvUserProfile::insertForbidden(OrvId channelId)
{
    d->forbidden.insert(channelId);
    d->dirty.insert(Forbidden);
}
void OrvUserProfile::removeForbidden(OrvId channelId)
{
    d->forbidden.remove(channelId);
    d->dirty.insert(Forbidden);
}
QList<OrvId> OrvUserProfile::sort() const
{
    return d->sort;
}
void OrvUserProfile::setSort(const QList<OrvId> &sort)
{
    d->sort = sort;
    d->dirty.insert(Sort);
}

QHash<OrvId, ReminedItem> OrvUserProfile::reminderItems() const
{
    return d->reminders;
}
void OrvUserProfile::setReminders(const QHash<OrvId, ReminedItem> &reminders)
{
    QHash<OrvId, ReminedItem> kept = reminders;
    if (!d->engine || !d->engine->isArchiveRemindersEnabled()) {
        const qint64 now = orv_currentDateTime().toSecsSinceEpoch();
        for (auto it = kept.begin(); it != kept.end();) {
            if (qint64(it.value().startTime) < now)
                it = kept.erase(it);
            else
                ++it;
        }
    }
    if (kept == d->reminders)
        return;
    d->reminders = kept;
    d->dirty.insert(Reminders);
}

QHash<OrvId, int> OrvUserProfile::specChannelsPIDs() const
{
    return d->specPids;
}
void OrvUserProfile::setSpecChannelsPIDs(const QHash<OrvId, int> &pids)
{
    d->specPids = pids;
    d->dirty.insert(SpecChannelsPids);
}
void OrvUserProfile::addChannelPID(OrvId channelId, int pid)
{
    d->specPids.insert(channelId, pid);
    d->dirty.insert(SpecChannelsPids);
}
QHash<OrvId, int> OrvUserProfile::specChannelsSubsPIDs() const
{
    return d->specSubsPids;
}
void OrvUserProfile::setSpecChannelsSubsPIDs(const QHash<OrvId, int> &pids)
{
    d->specSubsPids = pids;
    d->dirty.insert(SpecChannelsSubsPids);
}
void OrvUserProfile::addChannelSubsPID(OrvId channelId, int pid)
{
    d->specSubsPids.insert(channelId, pid);
    d->dirty.insert(SpecChannelsSubsPids);
}
void OrvUserProfile::removeChannelSubsPID(OrvId channelId)
{
    d->specSubsPids.remove(channelId);
    d->dirty.insert(SpecChannelsSubsPids);
}
QString OrvUserProfile::teletextPage(OrvId channelId) const
{
    return d->teletextPages.value(channelId);
}
void OrvUserProfile::setTeletextPage(OrvId channelId, const QString &page)
{
    if (page.isEmpty())
        d->teletextPages.remove(channelId);
    else
        d->teletextPages.insert(channelId, page);
    d->dirty.insert(CustomData);
}
QHash<OrvId, QString> OrvUserProfile::teletextPages() const
{
    return d->teletextPages;
}

QVariant OrvUserProfile::customData(const QString &key) const
{
    return d->customData.value(key);
}
bool OrvUserProfile::hasCustomData(const QString &key) const
{
    return d->customData.contains(key);
}
void OrvUserProfile::insertCustomData(const QString &key, const QVariant &value)
{
    d->customData.insert(key, value);
    d->dirty.insert(CustomData);
}
void OrvUserProfile::removeCustomData(const QString &key)
{
    if (d->customData.remove(key) > 0)
        d->dirty.insert(CustomData);
}

QByteArray OrvUserProfile::serializedCustomData() const
{
    QVariantMap data = d->customData;
    if (!d->teletextPages.isEmpty())
        data.insert(QStringLiteral("channelData"), d->serializeChannelCustomData());
    if (d->playbackLimit.limit() > 0)
        data.insert(QStringLiteral("playbackDuration"), d->serializePlaybackDurationLimit());
    data.insert(QStringLiteral("adultDuration"), d->serializeAdultDurationLimit());
    if (!d->playlistSongIds.isEmpty()) {
        QVariantList songs;
        for (int song : d->playlistSongIds)
            songs << song;
        data.insert(QStringLiteral("playlistSongIds"), songs);
    }
    data.insert(QStringLiteral("channelPreview"), d->channelPreviewEnabled);
    return QtJson::Json::serialize(data);
}

void OrvUserProfile::deserializeCustomData(const QByteArray &data)
{
    const int zero = data.indexOf('\0');
    const QString text = QString::fromUtf8(zero < 0 ? data : data.left(zero));
    bool ok = false;
    const QVariant parsed = QtJson::Json::parse(text, ok);
    if (!ok || !parsed.isValid())
        return;
    d->customData = parsed.toMap();
    d->deserializeChannelCustomData(d->customData.take(QStringLiteral("channelData")));
    d->deserializePlaybackDurationLimit(d->customData.take(QStringLiteral("playbackDuration")));
    if (d->customData.contains(QStringLiteral("adultDuration")))
        d->deserializeAdultDurationLimit(d->customData.take(QStringLiteral("adultDuration")));
    d->playlistSongIds.clear();
    const QVariantList songs = d->customData.take(QStringLiteral("playlistSongIds")).toList();
    for (const QVariant &song : songs)
        d->playlistSongIds << song.toInt();
    const QVariant preview = d->customData.value(QStringLiteral("channelPreview"));
    d->channelPreviewEnabled = preview.isValid() ? preview.toBool() : true;
}

const QList<int> &OrvUserProfile::playlistSongIds() const
{
    return d->playlistSongIds;
}
void OrvUserProfile::setPlaylistSongIds(const QList<int> &ids)
{
    d->playlistSongIds = ids;
    d->dirty.insert(CustomData);
}

OrvPlaybackDurationLimit &OrvUserProfile::playbackDurationLimit()
{
    return d->playbackLimit;
}
const OrvPlaybackDurationLimit &OrvUserProfile::playbackDurationLimit() const
{
    return d->playbackLimit;
}
OrvAdultDurationLimit &OrvUserProfile::adultPlaybackDurationLimit()
{
    return d->adultLimit;
}
const OrvAdultDurationLimit &OrvUserProfile::adultPlaybackDurationLimit() const
{
    return d->adultLimit;
}

QHash<QString, QString> OrvUserProfile::customProperties() const
{
    return d->customProperties;
}
void OrvUserProfile::setCustomProperties(const QHash<QString, QString> &properties)
{
    d->customProperties = properties;
    d->dirty.insert(CustomProperties);
}

bool OrvUserProfile::savePauseLivePositionEnabled() const
{
    return d->switchValue(SavePauseLiveKey);
}
void OrvUserProfile::setSavePauseLivePositionEnabled(bool on)
{
    d->setSwitch(SavePauseLiveKey, on);
}
bool OrvUserProfile::waitModeEnabled() const
{
    return d->switchValue(WaitModeKey);
}
void OrvUserProfile::setWaitModeEnabled(bool on)
{
    d->setSwitch(WaitModeKey, on);
}
bool OrvUserProfile::tvQualityMonitoring() const
{
    return d->switchValue(TvQualityKey);
}
void OrvUserProfile::setTvQualityMonitoring(bool on)
{
    d->setSwitch(TvQualityKey, on);
}
bool OrvUserProfile::isAudioDownmixed() const
{
    return d->switchValue(AudioDownmixKey);
}
void OrvUserProfile::setAudioDownmix(bool on)
{
    d->setSwitch(AudioDownmixKey, on);
}
bool OrvUserProfile::isRateMovieEnabled() const
{
    return d->switchValue(RateMovieKey);
}
void OrvUserProfile::setRateMovie(bool on)
{
    d->setSwitch(RateMovieKey, on);
}
bool OrvUserProfile::isShowPurchasedErotic() const
{
    return d->switchValue(ShowPurchasedEroticKey);
}
void OrvUserProfile::setShowPurchasedErotic(bool on)
{
    d->setSwitch(ShowPurchasedEroticKey, on);
}
bool OrvUserProfile::isGetShopInTvPlayerEnabled() const
{
    return d->switchValue(GetShopKey);
}
void OrvUserProfile::setGetShopInTvPlayerEnabled(bool on)
{
    d->setSwitch(GetShopKey, on);
}
bool OrvUserProfile::showPurchasedEroticAllowed() const
{
    return isShowPurchasedErotic() && hasMaxPossibleAL();
}

QString OrvUserProfile::propertyName(const QString &name, int feature)
{
    return QStringLiteral("%1[%2]").arg(name).arg(feature);
}

bool OrvUserProfile::isFeatureTimeInterval(Feature feature) const
{
    return d->customProperties.contains(propertyName(QLatin1String(FeatureStartKey), feature))
           && d->customProperties.contains(propertyName(QLatin1String(FeatureEndKey), feature));
}

QTime OrvUserProfile::featureStartTime(Feature feature) const
{
    const QString key = propertyName(QLatin1String(FeatureStartKey), feature);
    return d->customProperties.contains(key) ? QTime::fromString(d->customProperties.value(key), Qt::ISODate) : QTime();
}

QTime OrvUserProfile::featureEndTime(Feature feature) const
{
    const QString key = propertyName(QLatin1String(FeatureEndKey), feature);
    return d->customProperties.contains(key) ? QTime::fromString(d->customProperties.value(key), Qt::ISODate) : QTime();
}

void OrvUserProfile::setFetureTimeInterval(Feature feature, const QTime &start, const QTime &end)
{
    QHash<QString, QString> properties = d->customProperties;
    const QString startKey = propertyName(QLatin1String(FeatureStartKey), feature);
    const QString endKey = propertyName(QLatin1String(FeatureEndKey), feature);
    properties.remove(startKey);
    properties.remove(endKey);
    if (start.isValid())
        properties.insert(startKey, start.toString(QStringLiteral("HH:mm:ss")));
    if (end.isValid())
        properties.insert(endKey, end.toString(QStringLiteral("HH:mm:ss")));
    setCustomProperties(properties);
}

int OrvUserProfile::featureTimeCounter(Feature feature) const
{
    return d->customProperties.value(propertyName(QLatin1String(FeaturePeriodKey), feature)).toInt();
}

void OrvUserProfile::setFeatureTimeCounter(Feature feature, int value)
{
    QHash<QString, QString> properties = d->customProperties;
    const QString key = propertyName(QLatin1String(FeaturePeriodKey), feature);
    properties.remove(key);
    if (value > 0)
        properties.insert(key, QString::number(value));
    setCustomProperties(properties);
}

int OrvUserProfile::featureTimeCounterRemining(Feature feature) const
{
    return d->customProperties.value(propertyName(QLatin1String(FeaturePeriodRemainingKey), feature)).toInt();
}

void OrvUserProfile::setFeatureTimeCounterRemining(Feature feature, int value)
{
    QHash<QString, QString> properties = d->customProperties;
    const QString key = propertyName(QLatin1String(FeaturePeriodRemainingKey), feature);
    properties.remove(key);
    if (value > 0)
        properties.insert(key, QString::number(value));
    setCustomProperties(properties);
}

void OrvUserProfile::resetFeatureTimeCounterRemining(Feature feature)
{
    setFeatureTimeCounterRemining(feature, featureTimeCounter(feature));
}

QSet<QString> OrvUserProfile::customSet(Property property) const
{
    const QString text = d->customProperties.value(d->propertyNames.value(property));
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    return QSet<QString>(parts.begin(), parts.end());
}

bool OrvUserProfile::customSetContains(Property property, const QString &item) const
{
    return customSet(property).contains(item);
}

void OrvUserProfile::addToCustomSet(Property property, const QString &item)
{
    const QString key = d->propertyNames.value(property);
    d->customProperties.insert(key, QLatin1Char(',') + item + d->customProperties.value(key));
    d->dirty.insert(CustomProperties);
}

bool OrvUserProfile::removeFromCustomSet(Property property, const QString &item)
{
    const QString key = d->propertyNames.value(property);
    QStringList parts = d->customProperties.value(key).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.removeAll(item) == 0)
        return false;
    QString text;
    for (const QString &part : std::as_const(parts))
        text += QLatin1Char(',') + part;
    d->customProperties.insert(key, text);
    d->dirty.insert(CustomProperties);
    return true;
}

int OrvUserProfile::maxAccessLevelOrder() const
{
    return d->engine ? d->engine->accessLevelSortOrder(d->maxAccessLevel) : 0;
}

bool OrvUserProfile::hasMaxPossibleAL() const
{
    return d->engine && d->maxAccessLevel.toString() == d->engine->maxAccessLevelId();
}

void OrvUserProfile::correctLastAccessLevelToMax()
{
    if (!d->engine || !d->dirty.contains(MaxAccessLevel))
        return;
    if (d->engine->accessLevelLess(d->maxAccessLevel, d->lastAccessLevelId))
        setLastAccessLevelId(d->maxAccessLevel);
}

OrvUserProfile::Features OrvUserProfile::features() const
{
    return d->features;
}
void OrvUserProfile::setFeature(Feature feature, bool on)
{
    d->features.setFlag(feature, on);
}
bool OrvUserProfile::testFeature(Feature feature) const
{
    if (feature == NoFeature)
        return d->features == Features();
    return (d->features & feature) == feature;
}

QSet<OrvUserProfile::UpdatedValues> OrvUserProfile::updatedValues() const
{
    return d->dirty;
}
bool OrvUserProfile::hasUpdatedValues() const
{
    return !d->dirty.isEmpty();
}
void OrvUserProfile::markAsUpdatedValue(UpdatedValues value)
{
    d->dirty.insert(value);
}
void OrvUserProfile::clearUpdatedValuesStatus()
{
    d->dirty.clear();
}
void OrvUserProfile::clearUpdatedValuesStatus(UpdatedValues value)
{
    d->dirty.remove(value);
}

void OrvUserProfile::markOptionalUpdates()
{
    if (d->playbackLimit.consumedDurationUpdated()) {
        d->dirty.insert(CustomData);
        d->playbackLimit.clearConsumedDurationUpdated();
    }
    if (d->adultLimit.consumedDurationUpdated()) {
        d->dirty.insert(CustomData);
        d->adultLimit.clearConsumedDurationUpdated();
    }
}

OrvUserProfileEngine *OrvUserProfile::userProfileEngine() const
{
    return d->engine;
}

void OrvUserProfile::setUserProfileEngine(OrvUserProfileEngine *engine)
{
    d->engine = engine;
    if (!engine)
        return;
    const QList<OrvId> levels = engine->accessLevelsId(false, false);
    if (levels.isEmpty() || d->lastAccessLevelId.isValid())
        return;
    d->lastAccessLevelId = levels.first();
    if (d->maxAccessLevel.isNull())
        d->maxAccessLevel = levels.first();
}

bool OrvUserProfile::flush()
{
    return d->engine && d->engine->flush(d->id);
}
void OrvUserProfile::asyncFlush()
{
    if (d->engine)
        d->engine->asyncFlush(d->id.toInt());
}
bool OrvUserProfile::flushWithPinChecker(bool isRemoveWhenCancel)
{
    return d->engine && d->engine->flushWithPinChecker(d->id, isRemoveWhenCancel);
}
void OrvUserProfile::restore()
{
    if (d->engine)
        d->engine->restore(d->id);
}

void OrvUserProfile::migrateSubscribePin()
{
    const QString key = QLatin1String(SubscribePinKey);
    if (!d->customProperties.contains(key))
        return;
    d->dirty.insert(CustomProperties);
    const int value = d->customProperties.take(key).toInt();
    setSubscribeAllow(value != 0 ? PurchaseWithPin : PurchaseAllowed);
    flush();
}
