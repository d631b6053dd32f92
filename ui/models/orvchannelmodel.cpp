#include "models/orvchannelmodel.h"

#include "models/orvbtvmodelsource.h"
#include "models/orvprogramlistmodel.h"

#include "core/orvid.h"
#include "infrastructure/helpers/orvimagepath.h"
#include "infrastructure/helpers/orvrecordlisthelpers.h"
#include "livetv/channelsortorderlessthen.h"
#include "livetv/orvsdpbtvmodule.h"
#include "platform/client/orvsdpuserprofile.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QSet>

#include <algorithm>
#include <utility>

namespace {
// One row per channel id, in the given order; records without an id go.
QList<OrvDataStorageItem> orvChannelModelDistinct(const QList<OrvDataStorageItem> &channels)
{
    QList<OrvDataStorageItem> rows;
    QSet<int> seen;
    for (const OrvDataStorageItem &channel : channels) {
        const int id = OrvZuBaseChannelModel::channelIdOf(channel);
        if (id < 0 || seen.contains(id))
            continue;
        seen.insert(id);
        rows << channel;
    }
    return rows;
}
} // namespace

OrvChannelModel::OrvChannelModel(QObject *parent)
    : OrvZuBaseChannelModel(parent), m_source(OrvBtvModelSource::instance()), m_programs(new OrvProgramListModel(this))
{
    if (m_source) {
        connect(m_source, &OrvBtvModelSource::dataUpdated, this, &OrvChannelModel::rebuild);
        connect(m_source, &OrvBtvModelSource::changeEvent, this, &OrvChannelModel::onChangeEvent);
    }
    rebuild();
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

OrvChannelModel::~OrvChannelModel() = default;

void OrvChannelModel::setImagePath(const QString &path)
{
    m_imagePath = path;
}

QString OrvChannelModel::imagePath() const
{
    return m_imagePath.isEmpty() ? OrvImagePath::channelImagePath : m_imagePath;
}

void OrvChannelModel::rebuild()
{
    QList<OrvDataStorageItem> favourites;
    QList<OrvDataStorageItem> all;
    if (m_source) {
        all = orvChannelModelDistinct(m_source->channels(QLatin1String(OrvSDPBTVModule::AllCategoryID), false, false));
        favourites = orvChannelModelDistinct(m_source->favouriteChannels());
        if (OrvSdpUserProfile *profile = currentProfile())
            sortChannels(favourites, profile->sort());
    }
    setBranches(tr("FAVOURITE_CHANNELS"), favourites, tr("OTHER_CHANNELS"), all);
    m_storedOrder = favouriteBranchIds();
}

bool OrvChannelModel::eventFilter(QObject *watched, QEvent *event)
{
    // The branch titles follow the interface's language.
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
        setBranchTitles(tr("FAVOURITE_CHANNELS"), tr("OTHER_CHANNELS"));
    return OrvZuBaseChannelModel::eventFilter(watched, event);
}

void OrvChannelModel::onChangeEvent(OrvSDPBTVModuleEvent event)
{
    switch (event.type()) {
    case OrvSDPBTVModuleEvent::ChannelStoreLoaded: rebuild(); break;
    case OrvSDPBTVModuleEvent::FavouriteChannelsChanged:
        if (!m_storing)
            rebuild();
        break;
    default: break;
    }
}

bool OrvChannelModel::setFavourite(const OrvDataStorageItem &channel, bool favourite)
{
    if (!m_source)
        return false;
    m_storing = true;
    const bool stored = m_source->setChannelFavourite(channelIdOf(channel), favourite);
    m_storing = false;
    return stored;
}

bool OrvChannelModel::storeFavourite(const OrvDataStorageItem &channel)
{
    if (!setFavourite(channel, true))
        return false;
    // A new favourite is unlisted in the profile's order: it comes last.
    m_storedOrder.removeAll(channelIdOf(channel));
    m_storedOrder.append(channelIdOf(channel));
    return true;
}

bool OrvChannelModel::dropFavourite(const OrvDataStorageItem &channel)
{
    if (!setFavourite(channel, false))
        return false;
    m_storedOrder.removeAll(channelIdOf(channel));
    return true;
}

bool OrvChannelModel::submit()
{
    const QList<int> order = favouriteBranchIds();
    if (order == m_storedOrder)
        return false;
    OrvSdpUserProfile *profile = currentProfile();
    if (!profile)
        return false;
    QList<OrvId> ids;
    ids.reserve(order.size());
    for (int id : order)
        ids << OrvId(qint64(id));
    profile->setSort(ids);
    profile->flush();
    m_storedOrder = order;
    return true;
}

int OrvChannelModel::channelIdByNumber(int number) const
{
    const QModelIndex parent = allChannelsParent();
    QList<OrvDataStorageItem> channels;
    const int rows = rowCount(parent);
    for (int row = 0; row < rows; ++row)
        channels << itemForIndex(index(row, 0, parent));
    std::stable_sort(channels.begin(), channels.end(), [](const OrvDataStorageItem &a, const OrvDataStorageItem &b) {
        return a.valueAsInt("num") < b.valueAsInt("num");
    });
    int first = -1;
    for (const OrvDataStorageItem &channel : std::as_const(channels)) {
        const int channelNumber = channel.valueAsInt("num");
        if (channelNumber > number)
            break;
        if (channelNumber != number)
            continue;
        const int id = channelIdOf(channel);
        if (m_source && m_source->isChannelSubscribed(OrvId(qint64(id))))
            return id;
        if (first < 0)
            first = id;
    }
    return first;
}

QVariant OrvChannelModel::channelData(const OrvDataStorageItem &channel, int role) const
{
    // Read only by the roles that need it: a view's cursor asks for 10005.
    const auto id = [&channel] { return OrvId(qint64(channelIdOf(channel))); };
    switch (role) {
    case 10000: return channel.value("bcname");
    case 10002: return channel.value("num").toString().rightJustified(3, QLatin1Char('0'));
    case 10003: return Helpers::fullPathForUrl(imagePath(), channel.valueAsString("logo"));
    case 10005: return channel.value("bcid");
    case 10010: {
        OrvSdpUserProfile *profile = currentProfile();
        return profile ? QVariant(profile->favorites().contains(id())) : QVariant();
    }
    case 10014: return channel.value("num");
    default: break;
    }
    if (!m_source)
        return QVariant();
    switch (role) {
    case 10006: return m_source->channelUrlForId(id());
    case 10007: return m_source->pipUrlForId(id());
    case 10008: return m_source->isChannelAccessPermited(channel) && !m_source->isChannelProtected(id());
    case 10009: return m_source->isChannelSubscribed(id());
    default: break;
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::DecorationRole:
    case 33:
    case 36: {
        // The preview shows the channel's current programme: its name,
        // picture, start and progress (not its colours: the row keeps the
        // channel's).
        const OrvDataStorageItem program = m_source->currentProgramForChannel(id());
        return program.isEmpty() ? QVariant() : m_programs->dataForItem(program, role);
    }
    default: return QVariant();
    }
}

#include "moc_orvchannelmodel.cpp"
