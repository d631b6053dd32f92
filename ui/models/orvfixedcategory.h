#ifndef ORVFIXEDCATEGORY_H
#define ORVFIXEDCATEGORY_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QString>

// A category a screen puts before the content's genres (all items,
// favourites, ...). Either a record given as it is, or a name, id and
// external id from which the model builds the record.
class OrvFixedCategory
{
public:
    class Builder;

    OrvFixedCategory() = default;
    explicit OrvFixedCategory(const OrvDataStorageItem &item) : m_item(item) { }

    QString name() const { return m_name; }
    QString id() const { return m_id; }
    QString externalId() const { return m_externalId; }
    bool hideIfEmpty() const { return m_hideIfEmpty; }
    OrvDataStorageItem dataItem() const { return m_item; }
    void setDataItem(const OrvDataStorageItem &item) { m_item = item; }

private:
    OrvDataStorageItem m_item;
    QString m_name;
    QString m_id;
    QString m_externalId;
    bool m_hideIfEmpty = false;
};

class OrvFixedCategory::Builder
{
public:
    Builder &name(const QString &name)
    {
        m_category.m_name = name;
        return *this;
    }
    Builder &id(const QString &id)
    {
        m_category.m_id = id;
        return *this;
    }
    Builder &externalId(const QString &externalId)
    {
        m_category.m_externalId = externalId;
        return *this;
    }
    Builder &hideIfEmpty()
    {
        m_category.m_hideIfEmpty = true;
        return *this;
    }
    OrvFixedCategory build() const { return m_category; }

private:
    OrvFixedCategory m_category;
};

#endif // ORVFIXEDCATEGORY_H
