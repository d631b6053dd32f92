#ifndef ORVSERVICELISTMODEL_H
#define ORVSERVICELISTMODEL_H

#include "models/orvdataitemlistmodel.h"

#include "livetv/orvsdpchannel.h"
#include "platform/client/orvsdpservicecontrollerevent.h"

#include <QtCore/QMap>
#include <QtCore/QPointer>

#include <memory>

class OrvSdpServiceControl;

namespace Orv {
class SdpServicePresentation;
}

// The services of one category of the account's service matrix, with their
// names, prices, logos, kind icons and subscription state. Every change of
// the category or of the matrix is a full reset.
class OrvServiceListModel : public OrvDataItemListModel
{
    Q_OBJECT
public:
    explicit OrvServiceListModel(QObject *parent = nullptr);
    ~OrvServiceListModel() override;

    void setDataSource(OrvSdpServiceControl *controller);
    OrvSdpServiceControl *dataSource() const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void setCategoryId(int category);
    int categoryId() const;
    bool categoryIsEmpty(int &category) const;
    void setChannelToDisplayTvPackages(const OrvSdpChannel &channel);
    void setServiceIcon(int kind, const QString &fileName);
    QString serviceIcon(int kind) const;
    QString iconPath(int kind) const;
    void setServiceLogoPrefix(const QString &prefix);

    int serviceType(const OrvDataStorageItem &item) const;
    int sdpServiceType(const OrvDataStorageItem &item) const;
    QVariant iconPath(const OrvDataStorageItem &item) const;
    int price(const OrvDataStorageItem &item) const;
    int originalPrice(const OrvDataStorageItem &item) const;

    bool subscribe(const QModelIndex &index);
    bool unSubscribe(const QModelIndex &index);

public Q_SLOTS:
    virtual void update();
    virtual void onServiceControllerChangeEvent(OrvSDPServiceControllerEvent event);

protected:
    void connectToDataSource() override;
    void disconnectFromDataSource() override;
    virtual QList<OrvDataStorageItem> servicesByCategory(int category) const;

private:
    int m_categoryId = -1;
    QPointer<OrvSdpServiceControl> m_controller;
    QMap<int, QString> m_serviceIcons;
    QString m_serviceLogoPrefix;
    OrvSdpChannel m_channel;
    std::unique_ptr<Orv::SdpServicePresentation> m_presentation;
};

#endif // ORVSERVICELISTMODEL_H
