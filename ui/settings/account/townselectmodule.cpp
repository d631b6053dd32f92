#include "settings/account/townselectmodule.h"

#include "catalogue/menulayouts.h"
#include "core/orvregistry.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "models/orvcitylistmodel.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/renders.h"
#include "widgets/windows/zuselectorwidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QVariant>

namespace Zu {

const char TownSelectModule::ModuleName[] = "TownSelect";
const char TownSelectModule::RegistryKey[] = "weatherCity";

class TownSelectModulePrivate
{
public:
    QPointer<OrvCityListModel> cities;
    QPointer<ZuSelectorWidget> selector;

    // An empty dictionary says so under the header.
    void updateInfoText()
    {
        if (!selector || !cities)
            return;
        selector->setInfoText(cities->rowCount() == 0
                                  ? QCoreApplication::translate("Zu::TownSelectModule", "NO_TOWNS")
                                  : QString());
    }
};

TownSelectModule::TownSelectModule(QObject *parent) : OrvApplicationModule(parent), d(new TownSelectModulePrivate)
{
    setBlackoutEnabled(true);
    setLogTag("TOWN_SELECT");
}

TownSelectModule::~TownSelectModule()
{
    delete d->selector.data();
}

void TownSelectModule::onInitView(QWidget *parent)
{
    d->cities = new OrvCityListModel(this);
    auto *selector = new ZuSelectorWidget(parent, Qt::SubWindow);
    d->selector = selector;
    selector->setHeaderText(QCoreApplication::translate("Zu::TownSelectModule", "CITY_SELECTOR_HEADER"));
    selector->setItemRender(Renders::createRender(selector, initSimpleSelectorRender, QStringLiteral("TownRender")));
    selector->setObjectName(QStringLiteral("ZuTownSelector_ZuSelectorWidget"));
    selector->setHeaderObjectName(QStringLiteral("ZuTownSelector_ZuSelectorWidget_QLabel"));
    selector->setModel(d->cities);
    setCustomAlignment(selector, Qt::AlignCenter);
    setFocusInSubWindow(selector);
    connect(selector, &ZuSelectorWidget::activated, this, &TownSelectModule::onTownSelected);
    const auto update = [this] { d->updateInfoText(); };
    connect(d->cities, &QAbstractItemModel::modelReset, this, update);
    connect(d->cities, &QAbstractItemModel::rowsInserted, this, update);
    connect(d->cities, &QAbstractItemModel::rowsRemoved, this, update);
    d->updateInfoText();
    setView(selector);
}

void TownSelectModule::onTownSelected(const QModelIndex &index)
{
    const QVariant city = index.data(32);
    if (OrvRegistry *registry = OrvRegistry::instance()) {
        registry->setValue(QLatin1String(RegistryKey), city, OrvRegistry::Persistent);
        registry->flush();
        info() << "town chosen:" << city.toString();
    } else {
        warn() << "no registry: the town is not stored";
    }
    emitExit();
}

} // namespace Zu

#include "moc_townselectmodule.cpp"
