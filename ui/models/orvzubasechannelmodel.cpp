#include "models/orvzubasechannelmodel.h"

OrvZuBaseChannelModel::OrvZuBaseChannelModel(QObject *parent) : OrvTreeModel(parent)
{
    setBranches(QString(), {}, QString(), {});
}

OrvZuBaseChannelModel::~OrvZuBaseChannelModel() = default;

QModelIndex OrvZuBaseChannelModel::favouriteParent() const
{
    return index(FavouriteGroupRow, 0);
}

QModelIndex OrvZuBaseChannelModel::allChannelsParent() const
{
    return index(AllChannelsGroupRow, 0);
}

int OrvZuBaseChannelModel::channelIdOf(const OrvDataStorageItem &channel)
{
    const QVariant id = channel.value("bcid");
    return id.isValid() && !id.isNull() ? id.toInt() : -1;
}

bool OrvZuBaseChannelModel::isFavouriteRow(const QModelIndex &index) const
{
    return isOwnIndex(index) && index.parent().isValid() && index.parent().row() == FavouriteGroupRow;
}

QList<int> OrvZuBaseChannelModel::favouriteBranchIds() const
{
    QList<int> ids;
    const QModelIndex parent = favouriteParent();
    const int rows = rowCount(parent);
    for (int row = 0; row < rows; ++row)
        ids << channelIdOf(itemForIndex(index(row, 0, parent)));
    return ids;
}

bool OrvZuBaseChannelModel::addToFavourite(const QModelIndex &index)
{
    if (!isOwnIndex(index) || !index.parent().isValid())
        return false;
    const OrvDataStorageItem channel = itemForIndex(index);
    const int id = channelIdOf(channel);
    // A second row of the same channel would be removed and moved apart.
    if (id < 0 || favouriteBranchIds().contains(id))
        return false;
    if (!storeFavourite(channel))
        return false;
    appendRow(channel, favouriteParent());
    return true;
}

bool OrvZuBaseChannelModel::removeFromFavourite(const QModelIndex &index)
{
    if (!isFavouriteRow(index))
        return false;
    const int row = index.row();
    const QModelIndex parent = index.parent();
    if (!dropFavourite(itemForIndex(index)))
        return false;
    return removeRows(row, 1, parent);
}

Qt::ItemFlags OrvZuBaseChannelModel::flags(const QModelIndex &index) const
{
    if (!isOwnIndex(index) || !index.parent().isValid())
        return Qt::NoItemFlags;
    if (index.parent().row() == FavouriteGroupRow)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant OrvZuBaseChannelModel::data(const QModelIndex &index, int role) const
{
    if (!isOwnIndex(index))
        return QVariant();
    if (!index.parent().isValid()) {
        if (role == 10000 && index.row() <= AllChannelsGroupRow)
            return m_titles[index.row()];
        return QVariant();
    }
    return channelData(itemForIndex(index), role);
}

void OrvZuBaseChannelModel::setBranches(const QString &favouriteTitle, const QList<OrvDataStorageItem> &favourites,
                                        const QString &allTitle, const QList<OrvDataStorageItem> &all)
{
    m_titles[FavouriteGroupRow] = favouriteTitle;
    m_titles[AllChannelsGroupRow] = allTitle;
    resetTree({Branch(OrvDataStorageItem(), favourites), Branch(OrvDataStorageItem(), all)});
}

void OrvZuBaseChannelModel::setBranchTitles(const QString &favouriteTitle, const QString &allTitle)
{
    m_titles[FavouriteGroupRow] = favouriteTitle;
    m_titles[AllChannelsGroupRow] = allTitle;
    Q_EMIT dataChanged(index(FavouriteGroupRow, 0), index(AllChannelsGroupRow, 0), {10000});
}

#include "moc_orvzubasechannelmodel.cpp"
