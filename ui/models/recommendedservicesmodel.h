#ifndef ZU_RECOMMENDEDSERVICESMODEL_H
#define ZU_RECOMMENDEDSERVICESMODEL_H

#include "platform/typed/sdpservice.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QPointer>

class OrvSdpServiceControl;

namespace Zu {

// The services recommended on subscribing to, or on leaving, one service of
// the service controller (not owned). Role 0 is a row's name, role 32 the
// service id, role 36 its price and duration text. Subscribing, the last row
// continues with the service itself ("CONTINUE_SUBSCRIPTION_%1", with the
// price and duration text the caller gives). The recommendations are the
// service's own relations (Orv::SdpService), which ask the program's
// service controller; the model's controller looks the service up and
// prices the rows. GUI thread only.
class RecommendedServicesModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Mode {
        Subscription = 0,
        Unsubscription = 1
    };
    Q_ENUM(Mode)

    static constexpr int ServiceIdRole = 32;
    static constexpr int PriceDurationRole = 36;

    explicit RecommendedServicesModel(OrvSdpServiceControl *controller, QObject *parent = nullptr);
    ~RecommendedServicesModel() override;

    // Replaces the rows; an unknown id gives no recommendations and no
    // continue row.
    void setService(int serviceId, const QString &priceDurationText, Mode mode);
    // The row's service; an empty one for an invalid index.
    Orv::SdpService service(const QModelIndex &index) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    struct Row
    {
        Orv::SdpService service;
        QString name;
        QString priceDuration;
    };

    Row rowFor(const Orv::SdpService &service) const;

    QPointer<OrvSdpServiceControl> m_controller;
    QList<Row> m_rows;
};

} // namespace Zu

#endif // ZU_RECOMMENDEDSERVICESMODEL_H
