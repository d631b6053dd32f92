#include "orvplayersettingsmodel.h"

#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "app/core/orvzusettingsfacade.h"
#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "infrastructure/storage/orvmutabledataschema.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpmulticasturls.h"
#include "multicastqualityselector.h"
#include "orvplayermanager.h"
#include "orvzuplayerfacade.h"
#include "player/orvplayer.h"
#include "player/orvtrackinfo.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>

namespace {

const char PlayerSettingsNameField[] = "playerSettings_name";
const char PlayerSettingsActiveField[] = "playerSettings_isActive";
const char PlayerSettingsIdField[] = "playerSettings_id";
const char PlayerSettingsTeletextField[] = "teletextPage";
const char PlayerSettingsRadioPath[] = ":/style/pix/standardbuttons/radioButtons/";

QString playerSettingsTr(const char *text)
{
    return QCoreApplication::translate("OrvPlayerSettingsModel", text);
}

void playerSettingsAddItem(QList<OrvDataStorageItem> &list, const QString &text, int id, bool active)
{
    OrvDataStorageItem item(new OrvMutableDataSchema);
    item.insert(PlayerSettingsNameField, text);
    item.insert(PlayerSettingsIdField, id);
    item.insert(PlayerSettingsActiveField, active);
    list.append(item);
}

bool playerSettingsIsActive(const OrvDataStorageItem &item)
{
    return item.value(PlayerSettingsActiveField).toBool();
}

} // namespace

class OrvPlayerSettingsModelPrivate
{
public:
    OrvPlayerSettingsModel::Sources sources;
    QList<OrvDataStorageItem> soundTracks;
    QList<OrvDataStorageItem> subtitles;
    QList<OrvDataStorageItem> stereoModes;
    QList<OrvDataStorageItem> channelQualities;
    OrvPlayerSettingsModel::PlayerSettingsMode mode = OrvPlayerSettingsModel::CategoriesMode;
    int category = OrvPlayerSettingsModel::NoCategory;

    OrvPlayer *player() const { return sources.player ? sources.player : OrvPlayer::player(); }
    OrvUserProfile *profile() const { return sources.profiles ? sources.profiles->currentProfile() : nullptr; }
    QString lastChannelId() const
    {
        return sources.playerManager ? sources.playerManager->lastChannelId() : QString();
    }

    QList<OrvDataStorageItem> *listFor(int category)
    {
        switch (category) {
        case OrvPlayerSettingsModel::SoundTracksCategory:
            return &soundTracks;
        case OrvPlayerSettingsModel::SubtitlesCategory:
            return &subtitles;
        case OrvPlayerSettingsModel::StereoModesCategory:
            return &stereoModes;
        case OrvPlayerSettingsModel::ChannelQualityCategory:
            return &channelQualities;
        default:
            return nullptr;
        }
    }
};

OrvPlayerSettingsModel::OrvPlayerSettingsModel(const Sources &sources, QObject *parent)
    : OrvDataItemListModel(parent)
    , d(std::make_unique<OrvPlayerSettingsModelPrivate>())
{
    d->sources = sources;
}

OrvPlayerSettingsModel::~OrvPlayerSettingsModel() = default;

int OrvPlayerSettingsModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return d->mode == CategoriesMode ? int(fixedRecords().size()) : int(items().size());
}

QVariant OrvPlayerSettingsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (d->mode == CategoriesMode) {
        const OrvDataStorageItem item = fixedRecords().at(index.row());
        if (role == Qt::DisplayRole)
            return playerSettingsTr(item.value(PlayerSettingsNameField).toString().toUtf8().constData());
        return value(item, role);
    }
    if (role == Qt::DecorationRole) {
        const OrvDataStorageItem item = items().at(index.row());
        if (!item.contains(PlayerSettingsActiveField))
            return QString();
        return QLatin1String(PlayerSettingsRadioPath)
            + QLatin1String(playerSettingsIsActive(item) ? "Radiobutton_on.png" : "Radiobutton_off.png");
    }
    return OrvDataItemListModel::data(index, role);
}

Qt::ItemFlags OrvPlayerSettingsModel::flags(const QModelIndex &index) const
{
    return QAbstractListModel::flags(index);
}

QByteArray OrvPlayerSettingsModel::fieldName(int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return PlayerSettingsNameField;
    case Qt::EditRole:
        return PlayerSettingsActiveField;
    case Qt::UserRole:
        return PlayerSettingsIdField;
    default:
        return QByteArray();
    }
}

void OrvPlayerSettingsModel::setMode(PlayerSettingsMode mode)
{
    if (d->mode == mode)
        return;
    beginResetModel();
    d->mode = mode;
    endResetModel();
}

OrvPlayerSettingsModel::PlayerSettingsMode OrvPlayerSettingsModel::mode() const
{
    return d->mode;
}

void OrvPlayerSettingsModel::setFixedItemsAndReset(const QList<OrvDataStorageItem> &items)
{
    beginResetModel();
    setFixedItems(items);
    endResetModel();
}

int OrvPlayerSettingsModel::currentCategory() const
{
    return d->category;
}

void OrvPlayerSettingsModel::setCategory(int category)
{
    if (d->mode != SubMenuMode)
        return;
    d->category = category;
    const QList<OrvDataStorageItem> *list = d->listFor(category);
    setItemsAndReset(list ? *list : QList<OrvDataStorageItem>());
}

bool OrvPlayerSettingsModel::hasSoundtracks() const
{
    return d->soundTracks.size() > 1;
}

bool OrvPlayerSettingsModel::hasSubtitles() const
{
    return d->subtitles.size() > 1;
}

bool OrvPlayerSettingsModel::hasStereoModes() const
{
    return d->stereoModes.size() > 1;
}

void OrvPlayerSettingsModel::collectPlayerSettings()
{
    if (d->mode != SubMenuMode)
        return;
    updateTracks(SoundTracksCategory);
    updateTracks(SubtitlesCategory);
    fillStereoModes();
    fillChannelQualityItems();
}

void OrvPlayerSettingsModel::markOnly(QList<OrvDataStorageItem> &list, int row)
{
    if (row < 0 || row >= list.size())
        return;
    for (OrvDataStorageItem &item : list) {
        if (playerSettingsIsActive(item)) {
            item.insert(PlayerSettingsActiveField, false);
            break;
        }
    }
    list[row].insert(PlayerSettingsActiveField, true);
}

void OrvPlayerSettingsModel::updateTracks(int category)
{
    const bool subtitles = category == SubtitlesCategory;
    OrvPlayer *player = d->player();
    const QString channelId = d->lastChannelId();

    int currentId = -1;
    bool playerOk = false;
    OrvTrackInfo current;
    if (player)
        current = subtitles ? player->currentSubtitlesTrack(&playerOk) : player->currentAudioTrack(&playerOk);
    if (playerOk) {
        currentId = current.pid;
    } else if (OrvUserProfile *profile = d->profile()) {
        const QHash<OrvId, int> saved = subtitles ? profile->specChannelsSubsPIDs() : profile->specChannelsPIDs();
        currentId = saved.value(OrvId(channelId), -1);
    }

    QList<OrvDataStorageItem> list;
    if (subtitles)
        playerSettingsAddItem(list, playerSettingsTr("NOSUBTITLES"), -1, true);

    QList<OrvDataStorageItem> operatorTracks;
    if (d->sources.tvModule && !channelId.isEmpty()) {
        operatorTracks = subtitles ? d->sources.tvModule->subtitlesTracksForChannel(OrvId(channelId))
                                   : d->sources.tvModule->audioTracksForChannel(OrvId(channelId));
    }
    const char *pidField = subtitles ? "SubtitlePID_PID" : "AudioPID_PID";
    const char *nameField = subtitles ? "SubtitlePID_name" : "AudioPID_name";

    int remembered = -1;
    if (d->sources.playerManager && d->sources.playerManager->isBTV() && !operatorTracks.isEmpty()) {
        for (const OrvDataStorageItem &track : operatorTracks) {
            const int id = track.value(pidField).toInt();
            if (id == currentId)
                remembered = int(list.size());
            playerSettingsAddItem(list, track.value(nameField).toString(), id, false);
            if (subtitles && track.contains("SubtitlePID_teletextPage"))
                list.last().insert(PlayerSettingsTeletextField, track.value("SubtitlePID_teletextPage").toString());
        }
    } else if (player) {
        bool ok = false;
        const QList<OrvTrackInfo> tracks = subtitles ? player->subtitlesTracks(&ok) : player->audioTracks(&ok);
        const int low = subtitles ? 0x3000 : 0x1000;
        const int high = subtitles ? 0x3FFF : 0x1FFF;
        for (int i = 0; ok && i < tracks.size(); ++i) {
            const OrvTrackInfo &track = tracks.at(i);
            if (int(track.codec) < low || int(track.codec) > high)
                continue;
            bool found = false;
            const QString name = OrvTrackInfo::languageName(track.language, &found);
            QString text = name == QLatin1String("Russian") ? playerSettingsTr("Russian") : name;
            if (text == QLatin1String("qaa"))
                text = playerSettingsTr("LANG_QAA");
            if (!found || text.isEmpty())
                text = track.language;
            if (text.isEmpty())
                text = playerSettingsTr(subtitles ? "TITLES%1" : "TRACK%1").arg(i);
            if (track.pid == currentId)
                remembered = int(list.size());
            playerSettingsAddItem(list, text, track.pid, false);
        }
    }

    QList<OrvDataStorageItem> &stored = subtitles ? d->subtitles : d->soundTracks;
    if (list.isEmpty()) {
        // Nothing plays with tracks of this kind: the last media's entries
        // must not be offered for this one.
        OrvLogMessage(OrvLog::Debug, OrvLog::Gui)
            << "void OrvPlayerSettingsModel::updateTracks(int)"
            << " no items for category: " << category;
        stored.clear();
        return;
    }
    stored = list;
    if (subtitles && current.pid == -1)
        return;
    if (remembered >= 0)
        markOnly(stored, remembered);
}

void OrvPlayerSettingsModel::fillStereoModes()
{
    d->stereoModes.clear();
    if (!d->sources.playerManager || !d->sources.playerManager->isVodOrTrailer())
        return;
    const int assetMode = d->sources.playerFacade ? d->sources.playerFacade->stereoModeForPlayingAsset() : 0;
    const int current = d->sources.settingsFacade ? int(d->sources.settingsFacade->stereoMode()) : 0;
    playerSettingsAddItem(d->stereoModes, playerSettingsTr("TURN_OFF"), OrvStb::Stereo2D, current == OrvStb::Stereo2D);
    const QList<OrvStb::StereoMode> supported = OrvStb::instance() ? OrvStb::instance()->supportedStereoModes()
                                                                    : QList<OrvStb::StereoMode>();
    if (!supported.contains(OrvStb::StereoMode(assetMode)))
        return;
    if (assetMode == OrvStb::StereoSideBySide)
        playerSettingsAddItem(d->stereoModes, playerSettingsTr("SIDE_BY_SIDE"), assetMode, current == assetMode);
    else if (assetMode == OrvStb::StereoTopBottom)
        playerSettingsAddItem(d->stereoModes, playerSettingsTr("TOP_BOTTOM"), assetMode, current == assetMode);
}

void OrvPlayerSettingsModel::fillChannelQualityItems()
{
    d->channelQualities.clear();
    if (!d->sources.playerManager || !d->sources.playerManager->isTvLive() || !d->sources.tvModule)
        return;
    OrvSdpMulticastUrls *urls = d->sources.tvModule->multicastUrls();
    if (!urls)
        return;
    const OrvId channel(d->lastChannelId());
    const int current = urls->channelQuality(channel);
    for (const int quality : urls->availableQualities(channel)) {
        const char *text = quality == OrvSdpMulticastUrls::LowQuality    ? "LOW_QUALITY"
                         : quality == OrvSdpMulticastUrls::HighQuality ? "HIGH_QUALITY"
                                                                       : "";
        playerSettingsAddItem(d->channelQualities, *text ? playerSettingsTr(text) : QString(), quality,
                              quality == current);
    }
}

bool OrvPlayerSettingsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (d->mode != SubMenuMode || !index.isValid() || index.row() >= items().size())
        return false;
    if (role != Qt::EditRole) {
        emitAllDataChanged();
        return false;
    }
    OrvDataStorageItem item = items().at(index.row());
    if (playerSettingsIsActive(item) == value.toBool())
        return true;
    const bool saved = saveCurrentItem(item);
    if (saved) {
        markOnly(items(), index.row());
        Q_EMIT itemActivated(item);
    }
    emitAllDataChanged();
    return saved;
}

bool OrvPlayerSettingsModel::saveCurrentItem(const OrvDataStorageItem &item)
{
    if (!item.contains(PlayerSettingsIdField))
        return false;
    const int id = item.value(PlayerSettingsIdField).toInt();
    OrvLogMessage(OrvLog::Debug, OrvLog::Gui)
        << QStringLiteral("\"CHANGE %1 CATEGORY: %2, %3\"")
               .arg(d->category)
               .arg(id)
               .arg(item.value(PlayerSettingsNameField).toString());
    switch (d->category) {
    case SubtitlesCategory:
        if (item.contains(PlayerSettingsTeletextField))
            return true;
        if (d->sources.playerFacade)
            d->sources.playerFacade->setSubtitlesTrack(id);
        return true;
    case SoundTracksCategory:
        if (d->sources.playerManager)
            d->sources.playerManager->setAudioTrack(id);
        return true;
    case StereoModesCategory: {
        if (!d->sources.settingsFacade)
            return true;
        d->sources.settingsFacade->setStereoMode(OrvStb::StereoMode(id));
        const int mode = int(d->sources.settingsFacade->stereoMode());
        for (int row = 0; row < items().size(); ++row) {
            if (items().at(row).value(PlayerSettingsIdField).toInt() == mode) {
                markOnly(items(), row);
                break;
            }
        }
        return true;
    }
    case ChannelQualityCategory:
        return d->sources.quality && d->sources.quality->setMulticastQuality(id, 0);
    default:
        return true;
    }
}

QString OrvPlayerSettingsModel::savedTeletextPageForCurrentChannel() const
{
    if (!d->sources.playerFacade)
        return QString();
    const QString saved = d->sources.playerFacade->savedTeletextPageForCurrentChannel();
    for (const OrvDataStorageItem &item : d->subtitles) {
        const QString page = item.value(PlayerSettingsTeletextField).toString();
        if (!page.isEmpty())
            return page == saved ? saved : QString();
    }
    return QString();
}

void OrvPlayerSettingsModel::updateCurrentTeletextIfNeed()
{
    OrvPlayer *player = d->player();
    if (!player)
        return;
    bool ok = false;
    const OrvTrackInfo current = player->currentSubtitlesTrack(&ok);
    if (current.pid != -1)
        return;
    uchar magazine = 0xFF;
    uchar page = 0xFF;
    if (!player->getCurrentTeletextPage(&magazine, &page))
        return;
    const int wanted = magazine * 256 + page;
    for (int row = 0; row < d->subtitles.size(); ++row) {
        bool hex = false;
        const int value = d->subtitles.at(row).value(PlayerSettingsTeletextField).toString().toInt(&hex, 16);
        if (hex && value == wanted) {
            markOnly(d->subtitles, row);
            if (d->category == SubtitlesCategory)
                emitAllDataChanged();
            return;
        }
    }
}

#include "moc_orvplayersettingsmodel.cpp"
