#ifndef ZU_SERVICESUBSCRIPTIONOPTIONSMODEL_H
#define ZU_SERVICESUBSCRIPTIONOPTIONSMODEL_H

#include "platform/typed/sdpservicesubscriptionoption.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QPointer>

class OrvSdpServiceControl;

namespace Orv {
class SdpBonuses;
}

namespace Zu {

// The ways to buy one service: for money first, then each bonus price.
// Role 0 the option's text, 32 its kind, 33 the bonus option id. The
// service controller is the program client's unless given; neither it nor
// the bonuses are owned (null bonuses: money only). GUI thread only.
class ServiceSubscriptionOptionsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit ServiceSubscriptionOptionsModel(QObject *parent = nullptr);
    ~ServiceSubscriptionOptionsModel() override;

    void setServiceController(OrvSdpServiceControl *services);
    void setBonuses(Orv::SdpBonuses *bonuses);
    // Lists the options of the service; none for an unknown id.
    void setService(int serviceId);
    int serviceId() const { return m_serviceId; }

    // Kind 0 for an index outside the list.
    Sdp::ServiceSubscriptionOption optionForIndex(const QModelIndex &index) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    static QString purchaseByMoneyText(const Sdp::ServiceSubscriptionOption &option);
    static QString purchaseByBonusText(const Sdp::ServiceSubscriptionOption &option);

private:
    QPointer<OrvSdpServiceControl> m_services;
    QPointer<Orv::SdpBonuses> m_bonuses;
    int m_serviceId = 0;
    QList<Sdp::ServiceSubscriptionOption> m_options;
};

} // namespace Zu

#endif // ZU_SERVICESUBSCRIPTIONOPTIONSMODEL_H
