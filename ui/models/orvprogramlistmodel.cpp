#include "models/orvprogramlistmodel.h"

#include "models/orvbtvmodelsource.h"
#include "models/orvsocialmodelsource.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvimagepath.h"
#include "infrastructure/helpers/orvrecordlisthelpers.h"
#include "infrastructure/helpers/orvunithelpers.h"
#include "livetv/orvsdpepg.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpprofilesource.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QGuiApplication>

namespace {
QString s_defaultImageUrlPrefix;

const char *const kSeparatorName = "separator";

qint64 startSeconds(const OrvDataStorageItem &item)
{
    return qint64(item.valueAsUInt("sdate"));
}

OrvId idOf(const OrvDataStorageItem &item, const char *field)
{
    return OrvId(item.value(field));
}

OrvSdpProfileSource *profileSource()
{
    OrvSDP *client = OrvSDP::instance();
    return client ? client->profiles() : nullptr;
}
} // namespace

OrvProgramListModel::OrvProgramListModel(QObject *parent) : OrvDataStorageItemModel(parent)
{
    setDataSource(OrvBtvModelSource::instance());
}

OrvProgramListModel::~OrvProgramListModel() = default;

void OrvProgramListModel::setDataSource(OrvBtvModelSource *source)
{
    if (m_dataSource == source)
        return;
    if (m_dataSource)
        disconnect(m_dataSource, nullptr, this, nullptr);
    m_dataSource = source;
    if (!source)
        return;
    connect(source, &OrvBtvModelSource::dataUpdated, this, &OrvProgramListModel::onDataSourceUpdated);
    connect(source, &OrvBtvModelSource::changeEvent, this, &OrvProgramListModel::onDataSourceChangeEvent);
    connect(source, &OrvBtvModelSource::deltaLoaded, this, &OrvProgramListModel::onDeltaLoaded);
}

OrvBtvModelSource *OrvProgramListModel::dataSource() const
{
    return m_dataSource.data();
}

void OrvProgramListModel::setChannelId(const QString &channelId)
{
    if (m_channelId == channelId)
        return;
    m_channelId = channelId;
    selectData();
}

QString OrvProgramListModel::channelId() const
{
    return m_channelId;
}

void OrvProgramListModel::setProgramData(const OrvDataStorageItem &program)
{
    m_programData = program;
    selectData();
}

void OrvProgramListModel::setFilter(const QStringList &ids)
{
    if (m_filter == ids)
        return;
    m_filter = ids;
    selectData();
}

void OrvProgramListModel::setFilterEnabled(bool enabled)
{
    if (m_filterEnabled == enabled)
        return;
    m_filterEnabled = enabled;
    selectData();
}

bool OrvProgramListModel::isFilterEnabled() const
{
    return m_filterEnabled;
}

void OrvProgramListModel::setFilterType(int type)
{
    if (m_filterType == type)
        return;
    m_filterType = type;
    selectData();
}

int OrvProgramListModel::filterType() const
{
    return m_filterType;
}

void OrvProgramListModel::setNameSubstring(const QString &text)
{
    if (m_nameSubstring == text)
        return;
    m_nameSubstring = text;
    setFilterType(FilterByNameSubstring);
    selectData();
}

QString OrvProgramListModel::nameSubstring() const
{
    return m_nameSubstring;
}

void OrvProgramListModel::setSectionRole(int role)
{
    m_sectionRole = role;
}

int OrvProgramListModel::sectionRole() const
{
    return m_sectionRole;
}

void OrvProgramListModel::setUseTrueNextProgram(bool use)
{
    m_useTrueNextProgram = use;
}

void OrvProgramListModel::setImageUrlPrefix(const QString &prefix)
{
    m_imageUrlPrefix = prefix;
}

QString OrvProgramListModel::imageUrlPrefix() const
{
    return m_imageUrlPrefix.isEmpty() ? s_defaultImageUrlPrefix : m_imageUrlPrefix;
}

void OrvProgramListModel::setDefaultImageUrlPrefix(const QString &prefix)
{
    s_defaultImageUrlPrefix = prefix;
}

void OrvProgramListModel::setChannelLogoPrefix(const QString &prefix)
{
    m_channelLogoPrefix = prefix;
}

QString OrvProgramListModel::channelLogoPrefix() const
{
    return m_channelLogoPrefix.isEmpty() ? OrvImagePath::channelImagePath : m_channelLogoPrefix;
}

void OrvProgramListModel::setInProgressColorRole(QPalette::ColorRole role)
{
    m_inProgressColorRole = role;
}

QPalette::ColorRole OrvProgramListModel::inProgressColorRole() const
{
    return m_inProgressColorRole;
}

void OrvProgramListModel::setPastColorRole(QPalette::ColorRole role)
{
    m_pastColorRole = role;
}

QPalette::ColorRole OrvProgramListModel::pastColorRole() const
{
    return m_pastColorRole;
}

void OrvProgramListModel::refresh()
{
    selectData();
}

void OrvProgramListModel::grabMoreEpg(bool)
{
    selectData();
}

QList<OrvDataStorageItem> &OrvProgramListModel::items()
{
    return m_items;
}

// Selection

QList<OrvDataStorageItem> OrvProgramListModel::programsForCategory(int filterType) const
{
    OrvBtvModelSource *source = m_dataSource.data();
    if (filterType == FixedItem)
        return {m_programData};
    if (!source)
        return {};
    switch (filterType) {
    case AllPrograms: return source->epgForChannel(m_channelId);
    case RecommendedPrograms: return source->recommendedPrograms(OrvId(m_channelId));
    case FavouritePrograms: return source->favouritePrograms();
    case RecordedPrograms: return source->recordedPrograms();
    case OlympicPrograms: return source->olympicPrograms(m_channelId.toInt());
    case FilterByNameSubstring: {
        if (m_nameSubstring.isEmpty())
            return {};
        // Typed text is literal: only the word start is an expression.
        const QRegularExpression expression(QStringLiteral("\\b") + QRegularExpression::escape(m_nameSubstring),
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::UseUnicodePropertiesOption);
        return selectByRegExp(source->allAvailablePrograms(), "name", expression);
    }
    case ProgramReminders: return source->programReminders();
    default: return {};
    }
}

void OrvProgramListModel::selectData()
{
    m_selecting = true;
    beginResetModel();
    QList<OrvDataStorageItem> records = programsForCategory(m_filterType);
    if (m_filterEnabled) {
        QList<OrvDataStorageItem> kept;
        for (const OrvDataStorageItem &record : std::as_const(records)) {
            if (m_filter.contains(record.value("id").toString()))
                kept.append(record);
        }
        records = kept;
    }
    m_items = records;
    aboutToInsertSeparators();
    updateSeparators(SilentInsert);
    updateAdditionalItems();
    invalidateCachedCurrentProgram();
    m_selecting = false;
    endResetModel();
    emitAllDataChanged();
}

void OrvProgramListModel::emitAllDataChanged()
{
    // An empty list has no rows to repaint.
    if (m_items.isEmpty())
        return;
    Q_EMIT dataChanged(index(0), index(int(m_items.size()) - 1));
}

// Separators

void OrvProgramListModel::updateSeparators(SignalOnInsert signal)
{
    if (m_sectionRole == -1)
        return;
    QList<int> positions;
    if (m_sectionRole == 34)
        positions = indexesOfDateBounds(m_items);
    else
        positions = separatorPositions(0, int(m_items.size()) - 1);
    insertSeparators(positions, signal);
}

QList<int> OrvProgramListModel::separatorPositions(int first, int last) const
{
    QList<int> positions;
    for (int i = qMax(first, 0); i < last && i + 1 < m_items.size(); ++i) {
        if (isSeparatorItem(m_items.at(i)) || isSeparatorItem(m_items.at(i + 1)))
            continue;
        if (i == 0)
            positions.append(0);
        if (dataForItem(m_items.at(i), m_sectionRole) != dataForItem(m_items.at(i + 1), m_sectionRole))
            positions.append(i + 1);
    }
    return positions;
}

void OrvProgramListModel::insertSeparators(const QList<int> &positions, SignalOnInsert signal)
{
    int previous = -1;
    for (int i = int(positions.size()) - 1; i >= 0; --i) {
        const int position = positions.at(i);
        if (position == previous || position < 0 || position >= m_items.size())
            continue;
        previous = position;
        if (isSeparatorItem(m_items.at(position)))
            continue;
        OrvDataStorageItem separator = m_items.at(position);
        // The copy must not rename the module's own record.
        separator.detach();
        separator.insert("name", QString::fromLatin1(kSeparatorName));
        separator.insert("id", -1);
        if (signal == AnnounceInsert)
            insertItem(position, separator);
        else
            m_items.insert(position, separator);
    }
}

bool OrvProgramListModel::isSeparatorItem(const OrvDataStorageItem &item) const
{
    return item.valueAsString("name") == QLatin1String(kSeparatorName);
}

bool OrvProgramListModel::isSeparator(const QModelIndex &index) const
{
    return isSeparatorItem(itemForIndex(index));
}

// Rows

bool OrvProgramListModel::validRow(const QModelIndex &index) const
{
    return index.isValid() && index.model() == this && index.row() >= 0 && index.row() < m_items.size();
}

int OrvProgramListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

OrvDataStorageItem OrvProgramListModel::itemForIndex(const QModelIndex &index) const
{
    return validRow(index) ? m_items.at(index.row()) : OrvDataStorageItem();
}

Qt::ItemFlags OrvProgramListModel::flags(const QModelIndex &index) const
{
    if (!validRow(index) || isSeparatorItem(m_items.at(index.row())))
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

bool OrvProgramListModel::isBeginIndex(const QModelIndex &index) const
{
    return index.isValid() && index.row() == 0;
}

bool OrvProgramListModel::isEndIndex(const QModelIndex &index) const
{
    return index.isValid() && index.row() == m_items.size() - 1;
}

QModelIndex OrvProgramListModel::previousProgram(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() > m_items.size())
        return QModelIndex();
    // A day's heading is no programme: the one before it is.
    for (int row = index.row() - 1; row >= 0; --row) {
        if (!isSeparatorItem(m_items.at(row)))
            return this->index(row);
    }
    return QModelIndex();
}

OrvDataStorageItem OrvProgramListModel::nextRowItem(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() + 1 >= m_items.size() || index.row() < 0)
        return OrvDataStorageItem();
    return m_items.at(index.row() + 1);
}

int OrvProgramListModel::lastRowStartingBefore(qint64 seconds) const
{
    // Rows are ascending by "sdate"; separators carry their day's first start.
    int low = 0;
    int high = int(m_items.size());
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (startSeconds(m_items.at(middle)) < seconds)
            low = middle + 1;
        else
            high = middle;
    }
    return low - 1;
}

int OrvProgramListModel::firstRowStartingAfter(qint64 seconds) const
{
    int low = 0;
    int high = int(m_items.size());
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (startSeconds(m_items.at(middle)) <= seconds)
            low = middle + 1;
        else
            high = middle;
    }
    return low < m_items.size() ? low : -1;
}

QModelIndex OrvProgramListModel::programBeforeTime(const QDateTime &time) const
{
    const int row = lastRowStartingBefore(time.toSecsSinceEpoch());
    return row >= 0 ? index(row) : QModelIndex();
}

QModelIndex OrvProgramListModel::programAfterTime(const QDateTime &time) const
{
    const int row = firstRowStartingAfter(time.toSecsSinceEpoch() - 1);
    return row >= 0 ? index(row) : QModelIndex();
}

QModelIndex OrvProgramListModel::nextProgram(int) const
{
    const int row = firstRowStartingAfter(orv_currentDateTime().toSecsSinceEpoch());
    return row >= 0 ? index(row) : QModelIndex();
}

QModelIndex OrvProgramListModel::findCurrentProgram() const
{
    if (m_items.isEmpty())
        return QModelIndex();
    const int row = lastRowStartingBefore(orv_currentDateTime().toSecsSinceEpoch() + 1);
    return index(qMax(row, 0));
}

QModelIndex OrvProgramListModel::currentProgram() const
{
    if (m_cachedCurrentProgram.isValid() && m_cachedCurrentProgramEnd.isValid()
        && orv_currentDateTime() < m_cachedCurrentProgramEnd)
        return QModelIndex(m_cachedCurrentProgram);
    const QModelIndex found = findCurrentProgram();
    m_cachedCurrentProgram = found;
    if (found.isValid() && m_dataSource) {
        m_cachedCurrentProgramEnd = m_dataSource->endTimeForProgram(m_items.at(found.row()));
        return found;
    }
    m_cachedCurrentProgramEnd = QDateTime();
    return found;
}

QDateTime OrvProgramListModel::currentProgramEnd() const
{
    // No new look-up: comparing with a local time converts it again.
    return m_cachedCurrentProgram.isValid() ? m_cachedCurrentProgramEnd : QDateTime();
}

void OrvProgramListModel::invalidateCachedCurrentProgram()
{
    m_cachedCurrentProgram = QPersistentModelIndex();
    m_cachedCurrentProgramEnd = QDateTime();
}

QModelIndex OrvProgramListModel::getProgramBeforeAndFetchIfNeed(const QDateTime &time)
{
    const QModelIndex found = programBeforeTime(time);
    if (found.isValid() && found.row() == 0 && canFetchMore(found))
        fetchMore(found);
    return found;
}

void OrvProgramListModel::insertItem(int row, const OrvDataStorageItem &item)
{
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(row, item);
    endInsertRows();
}

bool OrvProgramListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count < 1 || row + count > m_items.size())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    m_items.remove(row, count);
    endRemoveRows();
    return true;
}

void OrvProgramListModel::removeHeadSeparator()
{
    if (!m_items.isEmpty() && isSeparatorItem(m_items.first()))
        removeRows(0, 1);
}

void OrvProgramListModel::removeTailSeparator()
{
    if (!m_items.isEmpty() && isSeparatorItem(m_items.last()))
        removeRows(int(m_items.size()) - 1, 1);
}

bool OrvProgramListModel::canFetchMore(const QModelIndex &index) const
{
    if (m_selecting || m_filterType != AllPrograms || !m_dataSource)
        return false;
    const OrvId channel(m_channelId);
    return index.isValid() && index.row() == 0 ? m_dataSource->hasMoreEPGInPast(channel) : m_dataSource->hasMoreEPG(channel);
}

void OrvProgramListModel::fetchMore(const QModelIndex &index)
{
    if (m_dataSource)
        m_dataSource->loadMoreEPGForChannel(OrvId(m_channelId), index.isValid() && index.row() == 0);
}

// Change events

void OrvProgramListModel::onDeltaLoaded(OrvDeltaInfo)
{ }

void OrvProgramListModel::onDataSourceChangeEvent(OrvSDPBTVModuleEvent event)
{
    switch (event.type()) {
    case OrvSDPBTVModuleEvent::MoreEpgLoadedForward: insertNewEpgIfNeeded(event, rowCount()); break;
    case OrvSDPBTVModuleEvent::MoreEpgLoadedBackward: insertNewEpgIfNeeded(event, 0); break;
    case OrvSDPBTVModuleEvent::RecordStateChanged:
    case OrvSDPBTVModuleEvent::NpvrRecordsLoaded:
        if (m_filterType == RecordedPrograms)
            selectData();
        break;
    case OrvSDPBTVModuleEvent::FavouriteProgramsChanged:
        if (m_filterType == FavouritePrograms)
            selectData();
        break;
    case OrvSDPBTVModuleEvent::RemindersChanged:
        if (m_filterType == ProgramReminders)
            selectData();
        break;
    case OrvSDPBTVModuleEvent::EpgLoaded: onDataSourceUpdated(); break;
    default: break;
    }
}

void OrvProgramListModel::onDataSourceUpdated()
{
    // The one programme given keeps its row through the guide's reloads: a
    // reset would take the row from under a card showing it.
    if (m_filterType == FixedItem)
        emitAllDataChanged();
    else
        selectData();
}

void OrvProgramListModel::insertNewEpgIfNeeded(const OrvSDPBTVModuleEvent &event, int row)
{
    if (m_filterType != AllPrograms || event.dataValue(QStringLiteral("channelId")).toString() != m_channelId)
        return;
    insertPrograms(row, event.items());
}

void OrvProgramListModel::insertPrograms(int row, const QList<OrvDataStorageItem> &records)
{
    const bool atEnd = row == m_items.size();
    if (!atEnd && row != 0)
        return;
    OrvLogMessage(OrvLog::Debug, OrvLog::Core)
        << "void printInsertionLog(const QString&, int, int)"
        << QStringLiteral("insertion at \"%1\", intersecting items count").arg(atEnd ? "END" : "BEGIN") << 0 << "out of"
        << records.size() << "new items";
    if (records.isEmpty())
        return;
    const int count = int(records.size());
    if (atEnd) {
        removeTailSeparator();
        const int first = int(m_items.size());
        beginInsertRows(QModelIndex(), first, first + count - 1);
        m_items.append(records);
        endInsertRows();
    } else {
        removeHeadSeparator();
        beginInsertRows(QModelIndex(), 0, count - 1);
        m_items = records + m_items;
        endInsertRows();
    }
    aboutToInsertSeparators();
    updateSeparators(AnnounceInsert);
    invalidateCachedCurrentProgram();
}

// Data

QVariant OrvProgramListModel::data(const QModelIndex &index, int role) const
{
    if (!validRow(index))
        return QVariant();
    const OrvDataStorageItem &item = m_items.at(index.row());
    m_rowProgram.setDataItem(item);
    switch (role) {
    case 37: return description(item, index);
    case 38:
        if (m_useTrueNextProgram) {
            const OrvDataStorageItem next = nextRowItem(index);
            return next.isEmpty() ? QVariant() : next.value("name");
        }
        return data(nextProgram(), 0);
    case 39:
        if (m_useTrueNextProgram) {
            const OrvDataStorageItem next = nextRowItem(index);
            return next.isEmpty() || !m_dataSource ? QVariant() : QVariant(m_dataSource->beginTimeForProgram(next));
        }
        return data(nextProgram(), 33);
    case 40: return data(previousProgram(index), 0);
    case 41: return data(previousProgram(index), 33);
    case 42: return m_rowProgram.secBeforeStartProgram();
    case 91: return data(previousProgram(index), 37);
    case 92: return data(previousProgram(index), 1);
    default: return dataForItem(item, role);
    }
}

QVariant OrvProgramListModel::dataForItem(const OrvDataStorageItem &item, int role) const
{
    switch (role) {
    case 0: return item.value("name");
    case 1: {
        const QString logo = item.valueAsString("clogo");
        return logo.isEmpty() ? QVariant() : QVariant(imageUrlPrefix() + logo);
    }
    case 32: return item.value("id");
    case 43: return item.value("bundle");
    case 67: return item.value("s_id");
    case 71: return item.value("al");
    case 73: {
        const QVariant level = item.value("al");
        return level.isValid() && !level.isNull();
    }
    case 87: return item.value("imdbR");
    case 88: return item.value("kinopR");
    case 89: return QVariant::fromValue(item);
    case 90: return item.value("desc");
    case 10005: return item.value("c_id");
    case 70:
    case 72: {
        OrvSdpProfileSource *profiles = profileSource();
        if (!profiles)
            return QVariant();
        const OrvId level = idOf(item, "al");
        return role == 70 ? QVariant(profiles->isSufficientAccessLevel(level)) : QVariant(profiles->accessLevelName(level));
    }
    case 77: return startTimeText(item);
    case 81: return tsTvUrlForProgram(item);
    default: break;
    }

    OrvBtvModelSource *source = m_dataSource.data();
    if (!source)
        return QVariant();
    // The ids are read only by the roles that need them: the times are asked
    // for on every zap.
    const OrvSdpProgram program(item, source);
    switch (role) {
    case 9: return textColor(item);
    case 33: return source->beginTimeForProgram(item);
    case 34: {
        const QDateTime begin = source->beginTimeForProgram(item);
        return begin.isValid() ? QVariant(begin.date()) : QVariant();
    }
    case 35: return source->endTimeForProgram(item);
    case 36: {
        const float progress = source->progressForProgram(item);
        return qFuzzyIsNull(progress) ? QVariant() : QVariant(progress);
    }
    case 44: return source->isProgramInProgress(item);
    case 45: return program.hasReminder();
    case 46: {
        const QDateTime end = source->endTimeForProgram(item);
        return end.isValid() && end < orv_currentDateTime();
    }
    case 47: return program.isFavourite();
    case 48: return program.feedback();
    case 49: return program.isNpvrSupportedForChannel();
    case 50: return source->isLPVREnabled();
    case 51: return program.isPLSupportedForChannel();
    case 52: return program.isPLCanBeSupportedForChannel();
    case 53: return program.isRecorded();
    case 54: return program.isTstvRecorded();
    case 55: return program.isNpvrRecorded();
    case 56: return program.isLpvrRecorded();
    case 57: return program.isLpvrRecordedWithError();
    case 58: return program.belongsToLpvr();
    case 59: return program.isScheduledForRecordByNpvr();
    case 60: return program.isScheduledForRecordByLpvr();
    case 61: return program.isBundleScheduledForRecordByNpvr();
    case 62: return program.isScheduledForRecord();
    case 63: return program.isTstvAvailable();
    case 64: return program.isPLAvailable();
    case 65: return program.canBeRecordedByNpvr();
    case 66: return program.canBeRecordedByLpvr();
    case 68: {
        const QString genre = program.genreName();
        return genre.isEmpty() ? QVariant() : QVariant(genre);
    }
    case 69: return program.isArchived();
    case 74: return source->recordIdForShedule(idOf(item, "s_id"));
    case 75: return recordSize(item);
    case 76: return source->recordIdForShedule(idOf(item, "s_id")) == 0;
    case 78: return recordSizeText(item);
    case 79: return program.hasOffset();
    case 82: return source->isPpvProgram(item);
    case 83: return source->isPpvProgramPurshased(item);
    case 84: return source->ppvProgramPrice(item);
    case 85: return program.isAudioPidsSupportedForChannel();
    case 86: return program.isSubtitlePidsSupportedForChannel();
    case 10000: return channelName(item);
    case 10002: return source->channelNumberForId(idOf(item, "c_id"));
    case 10003: {
        const QString logo = source->channelForProgram(item).valueAsString("logo");
        return logo.isEmpty() ? QVariant() : QVariant(channelLogoPrefix() + logo);
    }
    case 10004: {
        const QString logo = source->channelForProgram(item).valueAsString("logo2");
        return logo.isEmpty() ? QVariant() : QVariant(channelLogoPrefix() + logo);
    }
    case 10009: return source->isChannelSubscribed(idOf(item, "c_id"));
    case 10014: return source->channelIntegerNumberForId(idOf(item, "c_id"));
    case 10015: return source->isPpvEnabledForId(idOf(item, "c_id"));
    default: return QVariant();
    }
}

QVariant OrvProgramListModel::data(const OrvSdpProgram &program, int role)
{
    if (!program.isValid())
        return QVariant();
    const OrvDataStorageItem item = program.dataItem();
    switch (role) {
    case 0: return program.name();
    case 1: {
        const QString logo = program.posterFilename();
        return logo.isEmpty() ? QVariant() : QVariant(s_defaultImageUrlPrefix + logo);
    }
    case 32: return program.id();
    case 33: return program.startTime();
    case 34: return program.startDate();
    case 35: return program.endTime();
    case 36: {
        const float progress = program.progress();
        return qFuzzyIsNull(progress) ? QVariant() : QVariant(progress);
    }
    case 42: return program.secBeforeStartProgram();
    case 43: return program.bundleName();
    case 44: return program.inProgress();
    case 46: return program.isCompleted();
    case 67: return program.scheduleId();
    case 71: return program.accessLevelId();
    case 73: return program.hasAccessLevel();
    case 87: return program.imdbRating();
    case 88: return program.kinopoiskRating();
    case 10005: return program.channelId();
    default: return QVariant();
    }
}

QVariant OrvProgramListModel::startTimeText(const OrvDataStorageItem &program)
{
    OrvBtvModelSource *source = OrvBtvModelSource::instance();
    if (!source)
        return QVariant();
    if (source->isProgramInProgress(program))
        return tr("CURRENT_PROGRAM");
    return source->beginTimeForProgram(program);
}

QVariant OrvProgramListModel::textColor(const OrvDataStorageItem &program) const
{
    if (!m_dataSource)
        return QVariant();
    const QDateTime begin = m_dataSource->beginTimeForProgram(program);
    const QDateTime end = m_dataSource->endTimeForProgram(program);
    const QDateTime now = orv_currentDateTime();
    const QPalette palette = QGuiApplication::palette();
    if (begin.isValid() && end.isValid() && begin <= now && now <= end)
        return palette.color(m_inProgressColorRole);
    if (end.isValid() && end < now)
        return palette.color(m_pastColorRole);
    return QVariant();
}

QVariant OrvProgramListModel::description(const OrvDataStorageItem &program, const QModelIndex &index) const
{
    if (m_filterType == RecordedPrograms) {
        const QString recorded = program.valueAsString("recordedProgramDescription");
        if (!recorded.isEmpty())
            return recorded;
    }
    return m_dataSource ? m_dataSource->description(program, index) : QVariant();
}

qint64 OrvProgramListModel::recordSize(const OrvDataStorageItem &program) const
{
    if (!m_dataSource)
        return 0;
    return OrvSdpProgram(program, m_dataSource.data()).recordSize();
}

QString OrvProgramListModel::recordSizeText(const OrvDataStorageItem &program) const
{
    if (!m_dataSource)
        return QString();
    const OrvSdpProgram view(program, m_dataSource.data());
    if (!view.isNpvrRecorded() && view.isLpvrRecordedWithError())
        return tr("RECORDED_PROGRAM_ERROR");
    // A record whose size is not known yet has no size line, not "0 bytes".
    const qint64 size = view.recordSize();
    if (size <= 0)
        return QString();
    return tr("FILE_SIZE: %1").arg(convertIntSizeToText(size, true));
}

QString OrvProgramListModel::tsTvUrlForProgram(const OrvDataStorageItem &program) const
{
    if (program.isEmpty()) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core)
            << "QString OrvProgramListModel::tsTvUrlForProgram(const OrvDataStorageItem&) const"
            << "Invalid program: "
            << "(empty record)";
        return QString();
    }
    OrvBtvModelSource *source = OrvBtvModelSource::instance();
    return source ? source->timeShiftUrlForProgram(program) : QString();
}

QString OrvProgramListModel::channelName(const OrvDataStorageItem &program) const
{
    if (!m_dataSource)
        return QString();
    return m_dataSource->channelForId(idOf(program, "c_id")).valueAsString("bcname");
}

// User actions

bool OrvProgramListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!validRow(index))
        return false;
    if (role == 37) {
        Q_EMIT dataFieldChanged(index, 37);
        return true;
    }
    OrvBtvModelSource *source = m_dataSource.data();
    if (!source)
        return false;
    const OrvDataStorageItem item = m_items.at(index.row());
    const OrvId programId = idOf(item, "id");
    bool done = false;
    switch (role) {
    case 45: done = value.toBool() ? source->addProgramReminder(item) : source->removeProgramReminder(programId); break;
    case 48: done = setFeedback(index, value.toInt()); break;
    case 55: done = source->setProgramRecorded(item, value.toBool(), OrvBtvModelSource::NetworkRecording); break;
    case 56: done = source->setProgramRecorded(item, value.toBool(), OrvBtvModelSource::LocalRecording); break;
    case 61: done = source->setProgramBundleRecorded(OrvId(data(index, 67)), value.toBool()); break;
    case 69: done = source->archiveRecordedProgram(programId, value.toBool()); break;
    case 83:
        if (!value.toBool())
            return false;
        done = source->buyPpvProgram(OrvId(data(index, 67)), item.valueAsString("ppvExternalId"));
        break;
    default: return false;
    }
    if (done)
        Q_EMIT dataFieldChanged(index, role);
    return done;
}

bool OrvProgramListModel::setFeedback(const QModelIndex &index, int value)
{
    if (!m_dataSource || !validRow(index))
        return false;
    const QString id = data(index, 32).toString();
    const bool stored = m_dataSource->setFeedback(OrvId(id), value);
    if (!stored)
        return false;
    QString text;
    if (value == 1)
        text = tr("I like \"%1\" on channel \"%2\"").arg(data(index, 0).toString(), data(index, 10000).toString());
    else if (value == -1)
        text = tr("I do not like \"%1\" on channel \"%2\"").arg(data(index, 0).toString(), data(index, 10000).toString());
    if (OrvSocialModelSource *social = OrvSocialModelSource::instance())
        social->setFeedbackForContent(id, QStringLiteral("PROGRAM"), value, text, QUrl());
    return stored;
}

#include "moc_orvprogramlistmodel.cpp"
