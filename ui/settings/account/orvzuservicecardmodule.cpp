#include "settings/account/orvzuservicecardmodule.h"

#include "settings/account/accountinstructions_p.h"

#include "catalogue/views/accountviewfactory.h"
#include "catalogue/views/orvzuservicecardcontroller.h"
#include "catalogue/views/orvzuservicelistmodel.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "operations/serviceoperationbase.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/orvsdpbonuses.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/windows/orvtextbrowserwindow.h"

#include <QtCore/QPointer>

const char OrvZuServiceCardModule::ModuleName[] = "ServiceCard";

class OrvZuServiceCardModulePrivate
{
public:
    explicit OrvZuServiceCardModulePrivate(Orv::SdpBonuses *bonuses) : bonuses(bonuses) { }

    void openService(int serviceId);

    OrvZuServiceCardModule *module = nullptr;
    QPointer<OrvTextBrowserWindow> window;
    OrvZuServiceListModel *model = nullptr;
    OrvZuServiceCardController *controller = nullptr;
    QPointer<Orv::SdpBonuses> bonuses;
};

void OrvZuServiceCardModulePrivate::openService(int serviceId)
{
    OrvSDP *client = OrvSDP::instance();
    OrvSdpServiceControl *services = client ? client->serviceController() : nullptr;
    const OrvDataStorageItem service = services ? services->service(serviceId) : OrvDataStorageItem();
    if (service.isEmpty() || !model) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "SERVICE_CARD: " << "No service with id =" << serviceId;
        return;
    }
    model->setItemsAndReset({service});
    const QModelIndex index = model->index(0, 0);
    if (window)
        window->setContentIndex(index);
    controller->setServiceIndex(index);
    if (window)
        setFocusInSubWindow(window);
}

OrvZuServiceCardModule::OrvZuServiceCardModule(QObject *parent) : OrvZuServiceCardModule(nullptr, parent) { }

OrvZuServiceCardModule::OrvZuServiceCardModule(Orv::SdpBonuses *bonuses, QObject *parent)
    : OrvApplicationModule(parent)
    , d(new OrvZuServiceCardModulePrivate(bonuses))
{
    d->module = this;
}

OrvZuServiceCardModule::~OrvZuServiceCardModule() = default;

void OrvZuServiceCardModule::onInitView(QWidget *parent)
{
    OrvTextBrowserWindow *window = createServiceDetailWidget(parent);
    window->setWindowFlags(window->windowFlags() | Qt::SubWindow);
    d->window = window;
    setView(window);

    // It shows only the rows it is given.
    d->model = new OrvZuServiceListModel(this);
    d->model->setConnectedToDataSource(false);
    d->model->setBonuses(d->bonuses);

    d->controller = new OrvZuServiceCardController(window, d->model);
    d->controller->setCardModule(QString::fromLatin1(ModuleName));
    d->controller->setBonuses(d->bonuses);
    connect(d->controller, &OrvZuServiceCardController::finished, this, &OrvZuServiceCardModule::onFinished);
}

void OrvZuServiceCardModule::onActivate()
{
    if (!d->window)
        return;
    resizeToSizeHint(d->window);
    alignWidget(d->window, Qt::AlignHCenter | Qt::AlignVCenter);
}

bool OrvZuServiceCardModule::onInstructionReceived(const QString &instructions)
{
    const QUrl url(instructions, QUrl::TolerantMode);
    if (pathWithoutSlash(url) == QLatin1String("linkTo")) {
        const QUrlQuery query(url);
        d->openService(Zu::AccountInstructions::decimal(Zu::AccountInstructions::item(query, "serviceId")));
    }
    return true;
}

void OrvZuServiceCardModule::onFinished(Zu::ServiceOperationBase *operation)
{
    callbackForResult().invoke(Q_ARG(Zu::ServiceOperationBase *, operation));
    const int result = operation ? operation->result() : Zu::ServiceOperationBase::Failed;
    if (result == Zu::ServiceOperationBase::Done || result == Zu::ServiceOperationBase::DelayedRequestPending)
        emitExit();
}

#include "moc_orvzuservicecardmodule.cpp"
