#ifndef ORVSTANDARDITEMHELPERS_H
#define ORVSTANDARDITEMHELPERS_H

#include "models/orvstandarditem.h"

#include <QtCore/QList>
#include <QtCore/QModelIndex>

class OrvContactFilter;
class OrvDataStorageItem;
class OrvSdpBanner;
class OrvStandardItemModel;
class QUrl;

// Small standard-item lists the screens build (menus, selectors), with the
// roles the item renders read: 0 text, 1 icon path, 32 value, 540 the icon
// of a selected item.

enum {
    SelectedIconRole = 540
};

// Neither enabled nor selectable, with the text "separator".
OrvStandardItem separatorItem();
void addSeparatorItem(OrvStandardItemModel *model);
void addStandardItem(OrvStandardItemModel *model, const QVariant &value);
void addStandardItem(OrvStandardItemModel *model, const QString &text, const QVariant &value);
void addStandardItem(OrvStandardItemModel *model, const QString &text, const QVariant &value, const QString &icon,
                     const QString &selectedIcon);

// The alphabet selector's entry at the index filters the contacts by the
// start of their names ("ALL" shows all, "123" any digit).
void filterModelByAlphabet(OrvContactFilter *contacts, const QModelIndex &index);

// Leaves one row in the model: the banner's name, its description as the
// value and its picture under the banner image prefix.
void insertBannerIntoModel(OrvSdpBanner *banner, OrvStandardItemModel *model);

// Queues the notice of a movie a friend gave, from the address's query
// items "contentId" (the movie) and "profileId" (the friend); nothing when
// either is missing or empty.
void giftMovieToFriendNotification(const QUrl &url);

int networkFromSocialItem(const OrvDataStorageItem &item);
// Removes, keeping the order of the rest, the records of that network.
void eraseItemsForSocialNetwork(QList<OrvDataStorageItem> &items, int network);

#endif // ORVSTANDARDITEMHELPERS_H
