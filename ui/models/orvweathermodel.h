#ifndef ORVWEATHERMODEL_H
#define ORVWEATHERMODEL_H

#include "models/orvdataitemlistmodel.h"

#include <QtCore/QDateTime>
#include <QtCore/QPointer>

class OrvSDPWeatherModule;

// The daily forecast of one city with its display texts and icons. Every
// update of the weather module and every new city id reset the rows.
class OrvWeatherModel : public OrvDataItemListModel
{
    Q_OBJECT
    Q_PROPERTY(QString cityId READ cityId WRITE setCityId)
public:
    explicit OrvWeatherModel(QObject *parent = nullptr);
    ~OrvWeatherModel() override;

    void setDataSource(OrvSDPWeatherModule *module);
    void setCityId(const QString &cityId);
    QString cityId() const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    QDateTime forecastDateTime(const OrvDataStorageItem &item) const;
    QString temperatureRangeText(const OrvDataStorageItem &item) const;
    QString pressureText(const OrvDataStorageItem &item) const;
    QString windText(const OrvDataStorageItem &item) const;
    QString humidityText(const OrvDataStorageItem &item) const;

protected:
    QByteArray fieldName(int role) const override;

protected Q_SLOTS:
    virtual void onDataChanged();
    virtual QString windIconPath(const OrvDataStorageItem &item) const;
    virtual QString weatherIconPath(const OrvDataStorageItem &item) const;

private:
    QPointer<OrvSDPWeatherModule> m_dataSource;
    QString m_cityId;
};

#endif // ORVWEATHERMODEL_H
