#include "models/orvstandarditemhelpers.h"

#include "infrastructure/storage/orvdatastorageitem.h"
#include "models/orvcontactfilter.h"
#include "models/orvstandarditemmodel.h"
#include "toolkit/orvuihelpers.h"

#include <algorithm>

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
