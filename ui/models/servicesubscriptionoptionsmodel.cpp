#include "models/servicesubscriptionoptionsmodel.h"

#include "account/sdpservicesubscriptionoptionsfinder.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/orvsdpbonuses.h"
#include "platform/typed/sdpservice.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QCoreApplication>

namespace Zu {

ServiceSubscriptionOptionsModel::ServiceSubscriptionOptionsModel(QObject *parent) : QAbstractListModel(parent)
{
    OrvSDP *client = OrvSDP::instance();
    m_services = client ? client->serviceController() : nullptr;
}

ServiceSubscriptionOptionsModel::~ServiceSubscriptionOptionsModel() = default;

void ServiceSubscriptionOptionsModel::setServiceController(OrvSdpServiceControl *services)
{
    m_services = services;
}

void ServiceSubscriptionOptionsModel::setBonuses(Orv::SdpBonuses *bonuses)
{
    m_bonuses = bonuses;
}

void ServiceSubscriptionOptionsModel::setService(int serviceId)
{
    beginResetModel();
    m_serviceId = serviceId;
    m_options.clear();
    if (m_services) {
        const Orv::SdpService service(m_services->service(serviceId));
        if (service.isValid()) {
            Sdp::ServiceSubscriptionOptionsFinder finder(m_services, m_bonuses);
            finder.setService(service);
            m_options = finder.options();
        }
    }
    endResetModel();
}

Sdp::ServiceSubscriptionOption ServiceSubscriptionOptionsModel::optionForIndex(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.row() >= m_options.size())
        return Sdp::ServiceSubscriptionOption();
    return m_options.at(index.row());
}

int ServiceSubscriptionOptionsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_options.size());
}

QVariant ServiceSubscriptionOptionsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Sdp::ServiceSubscriptionOption &option = m_options.at(index.row());
    switch (role) {
    case Qt::DisplayRole: return option.isBonus() ? purchaseByBonusText(option) : purchaseByMoneyText(option);
    case Qt::UserRole: return option.kind();
    case Qt::UserRole + 1: return option.bonusOptionId();
    default: return QVariant();
    }
}

QString ServiceSubscriptionOptionsModel::purchaseByMoneyText(const Sdp::ServiceSubscriptionOption &option)
{
    QString text = QCoreApplication::translate("QObject", "SUBSCRIBE");
    const QString price = servicePriceDurationText(option.price(), option.duration(), option.isOneTime());
    if (!price.isEmpty())
        text += QStringLiteral(" (") + price + QLatin1Char(')');
    return text;
}

QString ServiceSubscriptionOptionsModel::purchaseByBonusText(const Sdp::ServiceSubscriptionOption &option)
{
    QString text = QCoreApplication::translate("Zu::ServiceSubscriptionOptionsModel", "SUBSCRIBE_FOR_BONUSES");
    if (option.price() >= 0) {
        text += QStringLiteral(" (") + bonusPriceToText(option.price()) + QLatin1Char(' ')
                + serviceDurationToText(option.duration(), option.isOneTime()) + QLatin1Char(')');
    }
    return text;
}

} // namespace Zu

#include "moc_servicesubscriptionoptionsmodel.cpp"
