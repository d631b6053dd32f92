#ifndef ORVCITYLISTMODEL_H
#define ORVCITYLISTMODEL_H

#include "models/orvdataitemlistmodel.h"

#include <QtCore/QPointer>

class OrvSDPCityDictionary;

// The cities of the platform's city dictionary, filled at construction and
// reset on every update of the dictionary.
class OrvCityListModel : public OrvDataItemListModel
{
    Q_OBJECT
public:
    explicit OrvCityListModel(QObject *parent = nullptr);
    ~OrvCityListModel() override;

    void setDataSource(OrvSDPCityDictionary *dictionary);
    void refresh();

protected:
    QByteArray fieldName(int role) const override;
    QList<OrvDataStorageItem> requeryItems() override;

private Q_SLOTS:
    void onDataChanged();

private:
    QPointer<OrvSDPCityDictionary> m_dataSource;
};

#endif // ORVCITYLISTMODEL_H
