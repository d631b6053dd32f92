#ifndef ORVZUBASECHANNELMODEL_H
#define ORVZUBASECHANNELMODEL_H

#include "models/orvtreemodel.h"

#include <QtCore/QString>

// A channel tree of two branches: the favourites parent (row 0) and the
// all-channels parent (row 1), each a group row with channel rows below it.
// A favourite channel can be a row of both branches. The concrete model
// stores favourites (storeFavourite / dropFavourite) and answers the roles
// of a channel row (channelData); the tree follows only what was stored.
// Role 10000 of a group row is its title.
class OrvZuBaseChannelModel : public OrvTreeModel
{
    Q_OBJECT
public:
    enum GroupRow {
        FavouriteGroupRow = 0,
        AllChannelsGroupRow = 1
    };

    explicit OrvZuBaseChannelModel(QObject *parent = nullptr);
    ~OrvZuBaseChannelModel() override;

    QModelIndex favouriteParent() const;
    QModelIndex allChannelsParent() const;

    // Stores the row's channel as a favourite and appends a copy of its row
    // to the favourites branch. False, with nothing changed, for a group row,
    // a channel already in the favourites branch, or a refused store.
    bool addToFavourite(const QModelIndex &index);
    // Drops the favourite of a row of the favourites branch and removes that
    // row. False, with nothing changed, for any other row or a refused drop.
    bool removeFromFavourite(const QModelIndex &index);

    // Favourite rows may be moved and swapped (drag and drop enabled); other
    // channel rows are selectable and enabled; group rows have no flags.
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The channel id ("bcid") of a record; -1 without one.
    static int channelIdOf(const OrvDataStorageItem &channel);

protected:
    virtual bool storeFavourite(const OrvDataStorageItem &channel) = 0;
    virtual bool dropFavourite(const OrvDataStorageItem &channel) = 0;
    virtual QVariant channelData(const OrvDataStorageItem &channel, int role) const = 0;

    // Rebuilds both branches (a reset) with the group titles given.
    void setBranches(const QString &favouriteTitle, const QList<OrvDataStorageItem> &favourites, const QString &allTitle,
                     const QList<OrvDataStorageItem> &all);
    // Renames both branches in place (the rows stay).
    void setBranchTitles(const QString &favouriteTitle, const QString &allTitle);
    bool isFavouriteRow(const QModelIndex &index) const;
    // The channel ids of the favourites branch, in row order.
    QList<int> favouriteBranchIds() const;

private:
    QString m_titles[2];
};

#endif // ORVZUBASECHANNELMODEL_H
