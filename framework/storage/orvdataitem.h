#ifndef ORVDATAITEM_H
#define ORVDATAITEM_H

#include "storage/orvdata.h"

#include <QtCore/QString>

// Data with a label, a kind and keyed values, as list views ask for them.
class ORVFRAMEWORK_EXPORT OrvDataItem : public OrvData
{
public:
    enum ItemType {
        UnknownType = 0,
        ContainerType = 1,
        ElementType = 2
    };

    OrvDataItem();
    ~OrvDataItem() override;

    virtual void setType(ItemType type) = 0;
    virtual ItemType getType() const = 0;
    virtual QString getLabel() const = 0;
    virtual void setLabel(const QString &label) = 0;
    virtual void addData(const QString &key, void *value) = 0;
    virtual void *getData(const QString &key) const = 0;
    virtual const QString *getStringData(const QString &key) const = 0;
    virtual bool hasData(QString key) const = 0;
    virtual void clearData() = 0;
    // The content type, or the class name while it is empty.
    virtual QString contentType() const;
    virtual QString cacheKey() const;
    virtual bool isChecked() const;

    bool compare(const OrvData &other) const override;

protected:
    OrvDataItem(const OrvDataItem &) = default;
    OrvDataItem &operator=(const OrvDataItem &) = default;

    QString m_contentType;
};

#endif // ORVDATAITEM_H
