#include "models/orvstandarditemhelpers.h"

#include "infrastructure/storage/orvdatastorageitem.h"
#include "models/orvcontactfilter.h"
#include "models/orvsocialmodelsource.h"
#include "models/orvstandarditemmodel.h"
#include "models/orvvodmodelsource.h"
#include "platform/typed/orvsdpbanner.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

#include <algorithm>

namespace {
const int GiftNotificationPriority = 3;
const int GiftNotificationSeconds = 300;
} // namespace

OrvStandardItem separatorItem()
{
    OrvStandardItem item(QStringLiteral("separator"));
    item.setFlags(Qt::NoItemFlags);
    return item;
}

void addSeparatorItem(OrvStandardItemModel *model)
{
    if (model)
        model->addItem(separatorItem());
}

void addStandardItem(OrvStandardItemModel *model, const QVariant &value)
{
    if (!model)
        return;
    OrvStandardItem item;
    item.insert(OrvStandardItem::IdRole, value);
    model->addItem(item);
}

void addStandardItem(OrvStandardItemModel *model, const QString &text, const QVariant &value)
{
    if (model)
        model->addItem(OrvStandardItem(text, value));
}

void addStandardItem(OrvStandardItemModel *model, const QString &text, const QVariant &value, const QString &icon,
                     const QString &selectedIcon)
{
    if (!model)
        return;
    OrvStandardItem item(text, value);
    item.insert(Qt::DecorationRole, icon);
    item.insert(SelectedIconRole, selectedIcon);
    model->addItem(item);
}

void filterModelByAlphabet(OrvContactFilter *contacts, const QModelIndex &index)
{
    if (!contacts)
        return;
    contacts->setFilter(filterStringFromAlphabeticSelectorText(index.data(Qt::DisplayRole).toString()), Qt::MatchStartsWith);
    contacts->applyFilter();
}

void insertBannerIntoModel(OrvSdpBanner *banner, OrvStandardItemModel *model)
{
    if (!banner || !model)
        return;
    OrvStandardItem item(banner->name(), banner->description());
    item.insert(Qt::DecorationRole, bannerImagePrefix() + banner->imageUrl());
    model->setItems({item});
}

void giftMovieToFriendNotification(const QUrl &url)
{
    const QUrlQuery query(url);
    const QString contentId = query.queryItemValue(QStringLiteral("contentId"), QUrl::FullyDecoded);
    const QString profileId = query.queryItemValue(QStringLiteral("profileId"), QUrl::FullyDecoded);
    if (contentId.isEmpty() || profileId.isEmpty())
        return;
    // Without the sources the notice still tells of the gift: the movie
    // name is then empty and the friend shown by id.
    QString movieName;
    if (OrvVodModelSource *vod = OrvVodModelSource::instance())
        movieName = vod->movie(OrvId(qint64(contentId.toInt()))).valueAsString("name");
    QString friendName = profileId;
    if (OrvSocialModelSource *social = OrvSocialModelSource::instance())
        friendName = social->contactName(profileId);
    addNotification(GiftNotificationPriority, QCoreApplication::translate("QObject", "GIFT_MOVIE_TO_FRIEND_HEADER"),
                    QCoreApplication::translate("QObject", "FRIEND \"%1\" GIFT \"%2\"").arg(friendName, movieName),
                    GiftNotificationSeconds);
}

int networkFromSocialItem(const OrvDataStorageItem &item)
{
    return item.valueAsInt("social_network");
}

void eraseItemsForSocialNetwork(QList<OrvDataStorageItem> &items, int network)
{
    items.erase(std::remove_if(items.begin(), items.end(),
                               [network](const OrvDataStorageItem &item) { return networkFromSocialItem(item) == network; }),
                items.end());
}
