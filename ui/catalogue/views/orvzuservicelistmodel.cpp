#include "catalogue/views/orvzuservicelistmodel.h"

#include "app/core/orvzuappconfig.h"
#include "models/orvzufilequotamodel.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/orvsdpbonuses.h"
#include "platform/typed/sdpservice.h"
#include "toolkit/orvuihelpers.h"
#include "vod/sdpvodabonementselector.h"

#include <QtCore/QCoreApplication>

namespace {
using Control = OrvSdpServiceControl;

const OrvSDPAccount *clientAccount()
{
    OrvSDP *client = OrvSDP::instance();
    return client ? &client->account() : nullptr;
}
} // namespace

const char OrvZuServiceListModel::BonusProgramId[] = "BONUS_PROGRAM_ID";

OrvZuServiceListModel::OrvZuServiceListModel(QObject *parent) : OrvServiceListModel(parent) { }

OrvZuServiceListModel::~OrvZuServiceListModel() = default;

void OrvZuServiceListModel::setBonuses(Orv::SdpBonuses *bonuses)
{
    m_bonuses = bonuses;
}

void OrvZuServiceListModel::setAbonementSelector(Sdp::VodAbonementSelector *selector)
{
    m_abonementSelector = selector;
}

QList<OrvDataStorageItem> OrvZuServiceListModel::tvPackages(bool basic, bool active) const
{
    QList<OrvDataStorageItem> result;
    const Control *control = dataSource();
    if (!control)
        return result;
    for (const OrvDataStorageItem &item : control->displayableServices(QLatin1String(Control::TvChannelServiceType))) {
        if (Orv::SdpService(item).isBasic() == basic && control->isActive(item) == active)
            result << item;
    }
    return result;
}

QList<OrvDataStorageItem> OrvZuServiceListModel::activeAdditionalPackages() const
{
    QList<OrvDataStorageItem> result;
    const Control *control = dataSource();
    if (!control)
        return result;
    // Bundles and VOD subscriptions, in the displayable order of all types.
    for (const OrvDataStorageItem &item : control->displayableServices(QString())) {
        const QString type = item.valueAsString("type");
        if ((type == QLatin1String(Control::BundleServiceType) || type == QLatin1String(Control::VodAbonementServiceType))
            && control->isActive(item))
            result << item;
    }
    return result;
}

QList<OrvDataStorageItem> OrvZuServiceListModel::specialOffers(bool active) const
{
    QList<OrvDataStorageItem> result;
    const Control *control = dataSource();
    if (!control)
        return result;
    for (const OrvDataStorageItem &item : control->displayableServices(QString())) {
        const OrvId id(qint64(item.valueAsInt("id", 0)));
        if (control->isActive(item) == active && (control->hasActivePromotion(id) || control->hasActiveDiscount(id)))
            result << item;
    }
    return result;
}

QList<OrvDataStorageItem> OrvZuServiceListModel::servicesByCategory(int category) const
{
    switch (category) {
    case 14: return specialOffers(false) + specialOffers(true);
    case 15: return tvPackages(true, true) + tvPackages(false, true) + activeAdditionalPackages();
    case 16: return tvPackages(true, true);
    case 17: return tvPackages(false, true);
    case 18: return activeAdditionalPackages();
    case 19: return tvPackages(true, false) + tvPackages(false, false) + tvPackages(true, true) + tvPackages(false, true);
    case 20: return tvPackages(true, false) + tvPackages(true, true);
    case 21: return tvPackages(false, false) + tvPackages(false, true);
    case 22: {
        QList<OrvDataStorageItem> result;
        if (m_abonementSelector && dataSource()) {
            for (const Orv::SdpService &service : m_abonementSelector->deduplicatedDisplayableSubscriptions())
                result << service.item();
        }
        return result;
    }
    default: return OrvServiceListModel::servicesByCategory(category);
    }
}

void OrvZuServiceListModel::onServiceControllerChangeEvent(OrvSDPServiceControllerEvent event)
{
    OrvServiceListModel::onServiceControllerChangeEvent(event);
    // A subscription moves services between the account's own lists.
    const int category = categoryId();
    if ((event.type() == 6 || event.type() == 8) && category >= 14 && category <= 22)
        update();
}

QVariant OrvZuServiceListModel::bonusProgramData(int role) const
{
    switch (role) {
    case 0: return QCoreApplication::translate("OrvZuServiceListModel", "BONUS_PROGRAM_NAME");
    case 1: return OrvDataItemListModel::iconPath() + QStringLiteral("bonus_program.png");
    case 32: return QString::fromLatin1(BonusProgramId);
    case 33: return QCoreApplication::translate("OrvZuServiceListModel", "BONUS_PROGRAM_DESCRIPTION");
    case 51: return false;
    case 52: return m_bonuses && m_bonuses->needPromotion();
    default: return QVariant();
    }
}

QVariant OrvZuServiceListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const OrvDataStorageItem item = itemFromIndex(index);
    // The bonus programme row is the one row without a record.
    if (item.isEmpty())
        return categoryId() == 11 ? bonusProgramData(role) : QVariant();
    switch (role) {
    case 36: {
        const int kopecks = price(item);
        if (kopecks < 0)
            return QString();
        const Orv::SdpService service(item);
        return servicePriceDurationText(kopecks, service.duration(), service.isOneTime());
    }
    case 38: {
        const int kopecks = price(item);
        return kopecks < 0 ? QString() : priceToText(kopecks, QLocale::LongFormat, Nominative);
    }
    // No quota reported: no sizes of it, rather than "0 bytes".
    case 49: {
        const OrvSDPAccount *account = clientAccount();
        return account && account->allQuota > 0 ? OrvZuFileQuotaModel::sizeText(account->usedQuota) : QString();
    }
    case 50: {
        const OrvSDPAccount *account = clientAccount();
        return account && account->allQuota > 0 ? OrvZuFileQuotaModel::sizeText(account->allQuota - account->usedQuota)
                                                : QString();
    }
    case 51: return !isFeatureEnabled(OrvZuAppConfig::NoServiceActions) && !item.valueAsBool("mandatory");
    case 52: {
        const Orv::SdpService service(item);
        return m_bonuses && service.hasBonusPrice() && m_bonuses->needPromotion();
    }
    case 53: return QVariant::fromValue(Orv::SdpService(item));
    case 54: return accountNumberText();
    default: return OrvServiceListModel::data(index, role);
    }
}

QString OrvZuServiceListModel::accountNumberText()
{
    // Named, so the number reads as the account's.
    const OrvSDPAccount *account = clientAccount();
    if (!account || account->serviceAccountNumber.isEmpty())
        return QString();
    return tr("ACCOUNT_NUMBER: %1").arg(account->serviceAccountNumber);
}

#include "moc_orvzuservicelistmodel.cpp"
