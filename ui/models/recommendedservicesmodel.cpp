#include "models/recommendedservicesmodel.h"

#include "core/orvid.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVariant>

namespace Zu {

RecommendedServicesModel::RecommendedServicesModel(OrvSdpServiceControl *controller, QObject *parent)
    : QAbstractListModel(parent)
    , m_controller(controller)
{ }

RecommendedServicesModel::~RecommendedServicesModel() = default;

RecommendedServicesModel::Row RecommendedServicesModel::rowFor(const Orv::SdpService &service) const
{
    Row row;
    row.service = service;
    row.name = m_controller ? m_controller->displayableName(service.item()) : service.name();
    const int price = m_controller ? m_controller->priceForService(OrvId(service.id())) : -1;
    row.priceDuration = servicePriceDurationText(price, service.duration(), service.isOneTime());
    return row;
}

void RecommendedServicesModel::setService(int serviceId, const QString &priceDurationText, Mode mode)
{
    beginResetModel();
    m_rows.clear();
    const Orv::SdpService service(m_controller ? m_controller->service(serviceId) : OrvDataStorageItem());
    if (service.isValid()) {
        const QList<Orv::SdpService> recommended =
            mode == Subscription ? service.recommendationsOnSubscription() : service.recommendationsOnUnsubscription();
        for (const Orv::SdpService &each : recommended)
            m_rows << rowFor(each);
        if (mode == Subscription) {
            Row own;
            own.service = service;
            own.name = QCoreApplication::translate("Zu::RecommendedServicesModel", "CONTINUE_SUBSCRIPTION_%1")
                           .arg(m_controller->displayableName(service.item()));
            own.priceDuration = priceDurationText;
            m_rows << own;
        }
    }
    endResetModel();
}

Orv::SdpService RecommendedServicesModel::service(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= m_rows.size())
        return Orv::SdpService();
    return m_rows.at(index.row()).service;
}

int RecommendedServicesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RecommendedServicesModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole: return row.name;
    case ServiceIdRole: return row.service.id();
    case PriceDurationRole: return row.priceDuration;
    default: return QVariant();
    }
}

} // namespace Zu

#include "moc_recommendedservicesmodel.cpp"
