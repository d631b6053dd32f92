#include "models/orvservicelistmodel.h"

#include "models/orvbtvmodelsource.h"
#include "models/sdpservicepresentation.h"

#include "infrastructure/helpers/orvrecordlisthelpers.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/sdpservice.h"

namespace {
using Control = OrvSdpServiceControl;

OrvSdpServiceControl *clientController()
{
    OrvSDP *client = OrvSDP::instance();
    return client ? client->serviceController() : nullptr;
}
} // namespace

OrvServiceListModel::OrvServiceListModel(QObject *parent)
    : OrvDataItemListModel(parent)
    , m_presentation(std::make_unique<Orv::SdpServicePresentation>())
{
    setDataSource(clientController());
}

OrvServiceListModel::~OrvServiceListModel() = default;

void OrvServiceListModel::setDataSource(OrvSdpServiceControl *controller)
{
    if (m_controller == controller && isConnectedToDataSource())
        return;
    // The base connects and disconnects through the virtuals below.
    setConnectedToDataSource(false);
    m_controller = controller;
    m_presentation->setServiceController(controller);
    setConnectedToDataSource(controller != nullptr);
}

OrvSdpServiceControl *OrvServiceListModel::dataSource() const
{
    return m_controller.data();
}

void OrvServiceListModel::connectToDataSource()
{
    if (!m_controller)
        return;
    connect(m_controller, &OrvSdpServiceControl::servicesLoaded, this, &OrvServiceListModel::update);
    connect(m_controller, &OrvSdpServiceControl::servicesChanged, this, &OrvServiceListModel::update);
    connect(m_controller, &OrvSdpServiceControl::changeEvent, this, &OrvServiceListModel::onServiceControllerChangeEvent);
}

void OrvServiceListModel::disconnectFromDataSource()
{
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
}

void OrvServiceListModel::setCategoryId(int category)
{
    if (category == m_categoryId)
        return;
    m_categoryId = category;
    update();
}

int OrvServiceListModel::categoryId() const
{
    return m_categoryId;
}

bool OrvServiceListModel::categoryIsEmpty(int &category) const
{
    return servicesByCategory(category).isEmpty();
}

void OrvServiceListModel::setChannelToDisplayTvPackages(const OrvSdpChannel &channel)
{
    m_channel = channel;
    update();
}

void OrvServiceListModel::setServiceIcon(int kind, const QString &fileName)
{
    m_serviceIcons.insert(kind, fileName);
}

QString OrvServiceListModel::serviceIcon(int kind) const
{
    return m_serviceIcons.value(kind);
}

QString OrvServiceListModel::iconPath(int kind) const
{
    return OrvDataItemListModel::iconPath() + serviceIcon(kind);
}

void OrvServiceListModel::setServiceLogoPrefix(const QString &prefix)
{
    m_serviceLogoPrefix = prefix;
}

void OrvServiceListModel::update()
{
    beginResetModel();
    items() = servicesByCategory(m_categoryId);
    endResetModel();
}

void OrvServiceListModel::onServiceControllerChangeEvent(OrvSDPServiceControllerEvent event)
{
    switch (event.type()) {
    case 0:
    case 1:
    case 2:
    case 6: emitAllDataChanged(); break;
    case 8:
        if (m_categoryId == 7)
            update();
        break;
    default: break;
    }
}

QList<OrvDataStorageItem> OrvServiceListModel::servicesByCategory(int category) const
{
    if (category == 11)
        return {OrvDataStorageItem()};
    if (!m_controller)
        return {};
    const Control &c = *m_controller;
    switch (category) {
    case 0: return c.displayableServices(QString());
    case 1: return c.activeServices(QLatin1String(Control::TvChannelServiceType), true);
    case 2: return c.displayableServices(QLatin1String(Control::TvChannelServiceType));
    case 3: return c.displayableServices(QLatin1String(Control::VodAbonementServiceType));
    case 4: return c.displayableServices(QLatin1String(Control::KaraokeAbonementType));
    case 5: return c.displayableServices(QLatin1String(Control::QuotaServiceType));
    case 6: return c.displayableServices(QLatin1String(Control::BundleServiceType));
    case 7:
        return c.activeServices(QLatin1String(Control::TvChannelServiceType), true)
               + c.activeServices(QLatin1String(Control::BundleServiceType), true)
               + c.activeServices(QLatin1String(Control::QuotaServiceType), true);
    case 8:
        return c.displayableServices(QLatin1String(Control::VodAbonementServiceType))
               + c.displayableServices(QLatin1String(Control::PpvAbonementServiceType));
    case 9: return c.displayableServices(QLatin1String(Control::PpvAbonementServiceType));
    case 10: return c.displayableServices(QLatin1String(Control::RadioServiceType));
    case 12: return c.selectServicesOrParentsAvailForSubscription(m_channel.packageIds());
    default: return {};
    }
}

int OrvServiceListModel::serviceType(const OrvDataStorageItem &item) const
{
    static const QHash<QString, int> kinds{
        {QLatin1String(Control::TvChannelServiceType), 0},    {QLatin1String(Control::VodAbonementServiceType), 1},
        {QLatin1String(Control::RadioServiceType), 2},        {QLatin1String(Control::TimeShiftServiceType), 3},
        {QLatin1String(Control::NPVRServiceType), 3},         {QLatin1String(Control::PauseLiveServiceType), 3},
        {QLatin1String(Control::BundleServiceType), 3},       {QLatin1String(Control::QuotaServiceType), 5},
        {QLatin1String(Control::PpvAbonementServiceType), 5}, {QLatin1String(Control::KaraokeAbonementType), 6},
    };
    return kinds.value(item.valueAsString("type"), -1);
}

int OrvServiceListModel::sdpServiceType(const OrvDataStorageItem &item) const
{
    return Orv::SdpService::typeFromString(item.valueAsString("type"));
}

QVariant OrvServiceListModel::iconPath(const OrvDataStorageItem &item) const
{
    const int kind = serviceType(item);
    return kind == -1 ? QVariant() : QVariant(iconPath(kind));
}

int OrvServiceListModel::price(const OrvDataStorageItem &item) const
{
    return m_controller ? m_controller->priceForService(OrvId(item.value("id"))) : -1;
}

int OrvServiceListModel::originalPrice(const OrvDataStorageItem &item) const
{
    return Orv::SdpService(item).originalPrice();
}

QVariant OrvServiceListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model() || index.row() >= rowCount())
        return QVariant();
    const OrvDataStorageItem &item = items().at(index.row());
    switch (role) {
    case 0: m_presentation->setService(item); return m_presentation->name();
    case 1: return iconPath(item);
    case 32: return item.value("id");
    case 33: m_presentation->setService(item); return m_presentation->description();
    case 34: return !item.value("bundledGrp").toString().isEmpty();
    case 35: return price(item);
    case 39: return m_controller && m_controller->isActive(item);
    case 40: return item.value("oneTime");
    case 41: return item.value("mandatory");
    case 43: return item.value("unsubscribePeriod");
    case 44: return Helpers::fullPathForUrl(m_serviceLogoPrefix, item.valueAsString("logo"));
    case 45: return Helpers::fullPathForUrl(m_serviceLogoPrefix, item.valueAsString("logo2"));
    case 46: {
        if (item.valueAsString("type") != QLatin1String(Control::TvChannelServiceType))
            return false;
        OrvBtvModelSource *source = OrvBtvModelSource::instance();
        return source && source->hasChannelsForTest(item.value("id").toString());
    }
    case 47: return serviceType(item);
    case 48: return sdpServiceType(item);
    default: return QVariant();
    }
}

bool OrvServiceListModel::subscribe(const QModelIndex &index)
{
    if (!m_controller || !index.isValid() || index.row() >= rowCount())
        return false;
    const bool done = m_controller->subscribe(OrvId(qint64(items().at(index.row()).valueAsInt("id"))), nullptr);
    if (done)
        Q_EMIT dataChanged(index, index);
    return done;
}

bool OrvServiceListModel::unSubscribe(const QModelIndex &index)
{
    if (!m_controller || !index.isValid() || index.row() >= rowCount())
        return false;
    const bool done = m_controller->unSubscribe(OrvId(qint64(items().at(index.row()).valueAsInt("id"))), nullptr);
    if (done)
        Q_EMIT dataChanged(index, index);
    return done;
}

#include "moc_orvservicelistmodel.cpp"
