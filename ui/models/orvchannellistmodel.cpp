#include "models/orvchannellistmodel.h"

#include "models/orvbtvmodelsource.h"
#include "models/orvprogramlistmodel.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvimagepath.h"
#include "infrastructure/helpers/orvmodelhelpers.h"
#include "infrastructure/helpers/orvrecordlisthelpers.h"
#include "livetv/channelsortorderlessthen.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpchannel.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpprofilesource.h"
#include "toolkit/orvuihelpers.h"

namespace {
OrvId channelIdOf(const OrvDataStorageItem &channel)
{
    return OrvId(qint64(channel.valueAsInt("bcid")));
}

QVariant startOf(const OrvDataStorageItem &program)
{
    const unsigned int start = program.valueAsUInt("sdate");
    if (start == 0)
        return QVariant();
    return QDateTime::fromSecsSinceEpoch(qint64(start)).toLocalTime();
}
} // namespace

bool isValidIndex(const QModelIndex &index)
{
    return index.isValid() && index.row() >= 0 && index.model() && index.row() < index.model()->rowCount(index.parent());
}

OrvChannelListModel::OrvChannelListModel(QObject *parent)
    : OrvDataStorageItemModel(parent)
    , m_programs(new OrvProgramListModel)
    , m_source(OrvBtvModelSource::instance())
    , m_currentProgramGenre(QString::fromLatin1(OrvSDPBTVModule::AllCategoryID))
{
    if (m_source) {
        connect(m_source, &OrvBtvModelSource::dataUpdated, this, &OrvChannelListModel::storageDataChanged);
        connect(m_source, &OrvBtvModelSource::currentProgramChanged, this, &OrvChannelListModel::currentProgramChanged);
        connect(m_source, &OrvBtvModelSource::changeEvent, this, &OrvChannelListModel::onChangeEvent);
    }
    connect(m_programs, &OrvProgramListModel::dataFieldChanged, this, &OrvChannelListModel::onProgramDataChanged);
}

OrvChannelListModel::~OrvChannelListModel()
{
    delete m_programs;
}

void OrvChannelListModel::disconnectFromDataSource()
{
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
}

OrvProgramListModel *OrvChannelListModel::programsModel() const
{
    return m_programs;
}

QList<OrvDataStorageItem> &OrvChannelListModel::rows()
{
    return m_rows;
}

int OrvChannelListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

// Selection

void OrvChannelListModel::setChannelListMode(int mode)
{
    setupProgramsModel();
    if (mode == m_channelListMode)
        return;
    if (mode == 4)
        disconnectFromDataSource();
    m_channelListMode = mode;
    autoReloadIfEnabled(false);
}

int OrvChannelListModel::channelListMode() const
{
    return m_channelListMode;
}

void OrvChannelListModel::setSubject(const QString &subject)
{
    if (subject == m_subject)
        return;
    m_currentProgramGenre.clear();
    m_subject = subject;
    autoReloadIfEnabled(true);
}

QString OrvChannelListModel::subject() const
{
    return m_subject;
}

void OrvChannelListModel::setCurrentProgramGenre(const QString &genre)
{
    if (genre == m_currentProgramGenre)
        return;
    m_subject.clear();
    m_currentProgramGenre = genre;
    autoReloadIfEnabled(true);
}

QString OrvChannelListModel::currentProgramGenre() const
{
    return m_currentProgramGenre;
}

void OrvChannelListModel::filterByPackage(const QString &packageId)
{
    if (packageId == m_packageId)
        return;
    m_packageId = packageId;
    autoReloadIfEnabled(false);
}

void OrvChannelListModel::setFixedChannels(const QList<OrvDataStorageItem> &channels)
{
    m_fixedChannels = channels;
    autoReloadIfEnabled(false);
}

void OrvChannelListModel::setCurrentProgramFilterType(CurrentProgramFilterType type)
{
    if (type == m_currentProgramFilterType)
        return;
    m_currentProgramFilterType = type;
    autoReloadIfEnabled(false);
}

void OrvChannelListModel::setImagePath(const QString &path)
{
    m_imagePath = path;
}

QString OrvChannelListModel::imagePath() const
{
    return m_imagePath.isEmpty() ? OrvImagePath::channelImagePath : m_imagePath;
}

void OrvChannelListModel::setDisabledResetModel(bool disabled)
{
    m_resetDisabled = disabled;
}

void OrvChannelListModel::setNearestProgramOptimizationEnabled(bool enabled)
{
    m_nearestProgramOptimization = enabled;
}

void OrvChannelListModel::setManualReload(bool manual)
{
    m_manualReload = manual;
}

QList<OrvDataStorageItem> OrvChannelListModel::channels() const
{
    if (!m_source)
        return m_channelListMode == 4 ? m_fixedChannels : QList<OrvDataStorageItem>();
    switch (m_channelListMode) {
    case 1: return m_source->favouriteChannels();
    case 2: return m_source->channelsForTest(m_packageId);
    case 3: return m_source->channelsByPackage(m_packageId);
    case 4: return m_fixedChannels;
    default: break;
    }
    if (!m_subject.isEmpty() || m_currentProgramGenre.isEmpty()) {
        if (m_subject == QLatin1String(OrvSDPBTVModule::FavouriteCategoryID))
            return m_source->favouriteChannels();
        return m_source->channels(m_subject, false, false);
    }
    switch (m_currentProgramFilterType) {
    case GenreFilter: return m_source->channelsWithCurrentProgramGenre(m_currentProgramGenre);
    case CategoryFilter: return m_source->channelsWithCurrentProgramCategory(m_currentProgramGenre);
    }
    return {};
}

void OrvChannelListModel::reload(bool forceReset)
{
    const bool reset = !m_resetDisabled || forceReset;
    if (reset)
        beginResetModel();
    else
        beginUpdateData(QStringLiteral("bcid"), &m_rows);
    m_rows = channels();
    m_programCache.clear();
    additionalChannelsUpdate();
    m_dirty = false;
    if (reset)
        endResetModel();
    else
        endUpdateData();
}

void OrvChannelListModel::autoReloadIfEnabled(bool forceReset)
{
    if (m_manualReload) {
        m_dirty = true;
        return;
    }
    reload(forceReset);
}

void OrvChannelListModel::reloadIfDirty()
{
    if (m_dirty)
        reload(true);
}

// Following the source

void OrvChannelListModel::storageDataChanged()
{
    m_programCache.clear();
    autoReloadIfEnabled(false);
}

void OrvChannelListModel::currentProgramChanged(OrvId channelId)
{
    m_programCache.remove(channelId.value());
    const QModelIndex row = firstMatch(this, 10005, QVariant(int(channelId.toInt())), Qt::MatchExactly);
    if (row.isValid())
        Q_EMIT dataChanged(row, row);
}

void OrvChannelListModel::onChangeEvent(OrvSDPBTVModuleEvent event)
{
    m_programCache.clear();
    switch (event.type()) {
    case OrvSDPBTVModuleEvent::EpgLoaded: emitAllDataChanged(); break;
    case OrvSDPBTVModuleEvent::ChannelStoreLoaded:
        autoReloadIfEnabled(false);
        emitAllDataChanged();
        break;
    case OrvSDPBTVModuleEvent::FavouriteChannelsChanged:
        if (m_channelListMode == 1 || m_currentProgramGenre == QLatin1String(OrvSDPBTVModule::FavouriteCategoryID))
            autoReloadIfEnabled(false);
        break;
    default: break;
    }
}

void OrvChannelListModel::emitAllDataChanged()
{
    // An empty list has no rows to repaint.
    if (m_rows.isEmpty())
        return;
    Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
}

void OrvChannelListModel::onProgramDataChanged(const QModelIndex &, int role)
{
    if (m_lastProgramRequest.isValid())
        Q_EMIT dataFieldChanged(QModelIndex(m_lastProgramRequest), role);
}

// Data

QString OrvChannelListModel::displayableNameForProgram(const OrvDataStorageItem &program) const
{
    return program.valueAsString("name");
}

QVariant OrvChannelListModel::nearestProgramData(const OrvDataStorageItem &channel, int role) const
{
    const OrvId id = channelIdOf(channel);
    switch (role) {
    case 0: return displayableNameForProgram(m_source->currentProgramForChannel(id));
    case 33: return startOf(m_source->currentProgramForChannel(id));
    case 38: return displayableNameForProgram(m_source->nextProgramForChannel(id));
    case 39: return startOf(m_source->nextProgramForChannel(id));
    case 40: return m_source->previousProgramForChannel(id).value("name");
    default: return startOf(m_source->previousProgramForChannel(id));
    }
}

QVariant OrvChannelListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return QVariant();
    const OrvDataStorageItem &channel = m_rows.at(index.row());
    const OrvId id = channelIdOf(channel);
    switch (role) {
    case 13: return QVariant();
    case 10000: return channel.value("bcname");
    case 10002: return channel.value("num").toString().rightJustified(m_numberWidth, QLatin1Char('0'));
    case 10003: return Helpers::fullPathForUrl(imagePath(), channel.valueAsString("logo"));
    case 10005: return channel.value("bcid");
    case 10010: {
        OrvSdpUserProfile *profile = currentProfile();
        return profile ? QVariant(profile->favorites().contains(id)) : QVariant();
    }
    case 10014: return channel.value("num");
    case 10017: return channel.value("bcdesc");
    default: break;
    }
    if (!m_source)
        return QVariant();
    switch (role) {
    case 0:
    case 33:
    case 38:
    case 39:
    case 40:
    case 41:
        if (m_nearestProgramOptimization)
            return nearestProgramData(channel, role);
        break;
    case 10006: return m_source->channelUrlForId(id);
    case 10007: return m_source->pipUrlForId(id);
    case 10008: return m_source->isChannelAccessPermited(channel) && !m_source->isChannelProtected(id);
    case 10009: return m_source->isChannelSubscribed(id);
    case 10011: return m_source->isTSTVEnabledForId(id);
    case 10012: return m_source->isPLEnabledForId(id);
    case 10013: return m_source->isNPVREnabledForId(id);
    case 10015: return m_source->isPpvEnabledForId(id);
    case 10016: return m_source->hasDvbUrl(id);
    default: break;
    }
    m_lastProgramRequest = index;
    switch (role) {
    case 37:
    case 38:
    case 39:
    case 40:
    case 41:
    case 42:
    case 91:
    case 92: {
        // These read the rows around the programme.
        const QModelIndex program = currentProgramForChannel(channel);
        return program.isValid() ? m_programs->data(program, role) : QVariant();
    }
    default: {
        const OrvDataStorageItem program = cachedCurrentProgram(channel);
        return program.isEmpty() ? QVariant() : m_programs->dataForItem(program, role);
    }
    }
}

OrvDataStorageItem OrvChannelListModel::cachedCurrentProgram(const OrvDataStorageItem &channel) const
{
    const qint64 id = channel.valueAsInt("bcid");
    auto it = m_programCache.find(id);
    if (it != m_programCache.end() && (!it->end.isValid() || orv_currentDateTime() < it->end))
        return it->program;
    CachedProgram entry;
    const QModelIndex current = currentProgramForChannel(channel);
    if (current.isValid()) {
        entry.program = m_programs->itemForIndex(current);
        entry.end = m_source->endTimeForProgram(entry.program);
    }
    m_programCache.insert(id, entry);
    return entry.program;
}

QVariant OrvChannelListModel::data(const OrvSdpChannel &channel, int role)
{
    switch (role) {
    case 10000: return channel.name();
    case 10002: return channel.numberText();
    case 10003: {
        // Invalid without a logo, as the rows answer.
        const QString path = channel.logoPath();
        return path.isEmpty() ? QVariant() : QVariant(path);
    }
    case 10005: return channel.id();
    case 10006: return channel.url();
    case 10007: return channel.pipUrl();
    case 10008: return channel.isPermitted();
    case 10009: return channel.isSubscribed();
    case 10011: return channel.isTstvEnabled();
    case 10012: return channel.isPLEnabled();
    case 10013: return channel.isNpvrEnabled();
    case 10014: return channel.number();
    default: return QVariant();
    }
}

QModelIndex OrvChannelListModel::currentProgramForChannel(const OrvDataStorageItem &channel) const
{
    m_programs->setChannelId(channel.value("bcid").toString());
    return m_programs->currentProgram();
}

void OrvChannelListModel::setupProgramsModel()
{
    m_nearestProgramOptimization = true;
    m_programs->setFilterType(OrvProgramListModel::AllPrograms);
    m_programs->setUseTrueNextProgram(false);
}

void OrvChannelListModel::setChannelFavourite(const QModelIndex &index, bool favourite)
{
    if (!m_source || !index.isValid() || index.row() >= m_rows.size())
        return;
    if (m_source->setChannelFavourite(m_rows.at(index.row()).valueAsInt("bcid"), favourite))
        Q_EMIT dataFieldChanged(index, 10010);
}

// Order

void OrvChannelListModel::swapRows(const QModelIndex &first, const QModelIndex &second)
{
    if (!isValidIndex(first) || !isValidIndex(second) || first.model() != this || second.model() != this)
        return;
    Q_EMIT layoutAboutToBeChanged();
    m_rows.swapItemsAt(first.row(), second.row());
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after = before;
    swapIndexesInList(&after, first.row(), second.row(), this);
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged();
    m_sortChanged = true;
}

bool OrvChannelListModel::submit()
{
    if (m_sortChanged)
        submitSortIndexToProfile();
    return m_sortChanged;
}

void OrvChannelListModel::submitSortIndexToProfile()
{
    OrvSdpUserProfile *profile = currentProfile();
    if (!profile)
        return;
    QList<OrvId> order;
    order.reserve(m_rows.size());
    for (const OrvDataStorageItem &channel : std::as_const(m_rows))
        order.append(OrvId(channel.value("bcid")));
    profile->setSort(order);
    profile->flush();
}

void OrvChannelListModel::applyProfileSortIndex()
{
    OrvSdpUserProfile *profile = currentProfile();
    if (!profile) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "virtual void OrvChannelListModel::applyProfileSortIndex()"
                                                   << "no profile";
        return;
    }
    sortChannels(m_rows, profile->sort());
}

#include "moc_orvchannellistmodel.cpp"
