#include "settings/account/recommendedservicesmodule.h"

#include "settings/account/accountinstructions_p.h"

#include "catalogue/servicelayouts.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "models/recommendedservicesmodel.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/sdpservice.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/renders.h"
#include "widgets/windows/zuselectorwidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

namespace Zu {

const char RecommendedServicesModule::ModuleName[] = "RecommendedServices";

namespace {
OrvSdpServiceControl *recommendedServicesClientController()
{
    OrvSDP *client = OrvSDP::instance();
    return client ? client->serviceController() : nullptr;
}
} // namespace

class RecommendedServicesModulePrivate
{
public:
    explicit RecommendedServicesModulePrivate(OrvSdpServiceControl *services) : model(services) { }

    QPointer<ZuSelectorWidget> selector;
    RecommendedServicesModel model;
};

RecommendedServicesModule::RecommendedServicesModule(QObject *parent)
    : RecommendedServicesModule(recommendedServicesClientController(), parent)
{ }

RecommendedServicesModule::RecommendedServicesModule(OrvSdpServiceControl *services, QObject *parent)
    : OrvApplicationModule(parent)
    , d(new RecommendedServicesModulePrivate(services))
{
    setBlackoutEnabled(true);
    setLogTag("RECOMMENDED_SERVICES");
}

RecommendedServicesModule::~RecommendedServicesModule()
{
    // The list goes on showing nothing once its model, held here, is gone.
    if (d->selector)
        d->selector->setModel(nullptr);
}

void RecommendedServicesModule::onInitView(QWidget *parent)
{
    auto *selector = new ZuSelectorWidget(parent, Qt::SubWindow);
    d->selector = selector;
    selector->setObjectName(QStringLiteral("RecommendedServicesModule_SelectorWidget"));
    selector->setItemRender(
        Renders::createRender(selector, initRecommendedServicesRender, QStringLiteral("RecommendedServicesRender")));
    selector->setModel(&d->model);
    setFocusInSubWindow(selector);
    connect(selector, &ZuSelectorWidget::activated, this, &RecommendedServicesModule::onActivated);
    setView(selector);
    updateTranslatedText();
}

void RecommendedServicesModule::updateTranslatedText()
{
    if (d->selector)
        d->selector->setHeaderText(QCoreApplication::translate("Zu::RecommendedServicesModule", "HEADER_TEXT").toUpper());
}

bool RecommendedServicesModule::onInstructionReceived(const QString &instructions)
{
    const QUrlQuery query = AccountInstructions::query(instructions);
    const int serviceId = AccountInstructions::decimal(AccountInstructions::item(query, "serviceId"));
    const RecommendedServicesModel::Mode mode = AccountInstructions::item(query, "mode") == QLatin1String("subscription")
                                                    ? RecommendedServicesModel::Subscription
                                                    : RecommendedServicesModel::Unsubscription;
    d->model.setService(serviceId, AccountInstructions::item(query, "servicePriceDurationText"), mode);
    if (d->selector) {
        d->selector->setInfoText(AccountInstructions::item(query, "text"));
        resizeToSizeHint(d->selector);
        alignWidget(d->selector, Qt::AlignCenter);
    }
    return true;
}

void RecommendedServicesModule::onActivated(const QModelIndex &index)
{
    const Orv::SdpService service = d->model.service(index);
    info() << "service chosen:" << service.id();
    callbackForResult().invoke(Q_ARG(Orv::SdpService, service));
}

} // namespace Zu

#include "moc_recommendedservicesmodule.cpp"
