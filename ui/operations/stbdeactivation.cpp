#include "operations/stbdeactivation.h"

#include "app/core/applicationcontext.h"
#include "core/orvapplication.h"
#include "core/orvstb.h"
#include "infrastructure/helpers/orvnotification.h"
#include "operations/operationresultrelay_p.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platform/typed/sdppurchaserecords.h"
#include "widgets/orvzuuidialogs.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>

namespace {

const char DeactivationAskId[] = "StbDeactivation_AskConfirmationNotificationId";
const char DeactivationDoneId[] = "StbDeactivation_StbDeactivatedNotificationId";

Zu::StbDeactivation::PurchaseMoverMaker &deactivationMoverMaker()
{
    static Zu::StbDeactivation::PurchaseMoverMaker maker;
    return maker;
}

QString deactivationText(const char *id)
{
    return QCoreApplication::translate("QObject", id);
}

OrvSDP *deactivationClient()
{
    Zu::ApplicationContext *context = appContext();
    return context ? context->sdp() : nullptr;
}

Sdp::PurchaseRecords *deactivationRecords()
{
    Zu::ApplicationContext *context = appContext();
    Sdp::PurchaseModule *purchases = context ? context->purchaseModule() : nullptr;
    return purchases ? purchases->records() : nullptr;
}

} // namespace

namespace Zu {

void StbDeactivation::setPurchaseMoverMaker(const PurchaseMoverMaker &maker)
{
    deactivationMoverMaker() = maker;
}

StbDeactivation::StbDeactivation(QObject *parent)
    : StbDeactivation(deactivationClient(), deactivationClient() ? deactivationClient()->gateway() : nullptr,
                      deactivationRecords(), parent)
{
}

StbDeactivation::StbDeactivation(OrvSDP *client, Sdp::BackendGateway *gateway, Sdp::PurchaseRecords *records,
                                 QObject *parent)
    : OperationBase(parent), m_sdp(client), m_gateway(gateway), m_purchaseRecords(records)
{
    setLogTag("STB_DEACTIVATION:");
}

StbDeactivation::~StbDeactivation() = default;

void StbDeactivation::run()
{
    // One check through the program's PIN road, with its attempt limit; a
    // lock-out shows its own notice and, like a cancel, ends the operation.
    if (!OrvZuUIDialogs::confirmCurrentProfilePin()) {
        info() << "PIN not confirmed, nothing done";
        return;
    }
    askConfirmation();
}

void StbDeactivation::askConfirmation()
{
    auto *notification = new OrvNotification(deactivationText("WARNING"), QString(), OrvNotification::Highest);
    notification->setId(QLatin1String(DeactivationAskId));
    if (m_sdp && m_sdp->murlaBound()) {
        notification->setText(deactivationText("DEACTIVATE_FROM_MURLA_%1").arg(m_sdp->murlaLogin()));
    } else if (m_purchaseRecords && m_purchaseRecords->hasUnexpiredRecords()) {
        notification->setText(deactivationText("DEACTIVATE_WITH_PURCHASES"));
        if (deactivationMoverMaker())
            notification->addAction(deactivationText("MOVE_PURCHASES"), this, "movePurchases", false);
        else
            info() << "no authorization to move purchases with";
    } else {
        notification->setText(deactivationText("DEACTIVATE_WITHOUT_PURCHASES"));
    }
    notification->addAction(deactivationText("CONTINUE"), this, "deactivate", false);
    notification->addAction(deactivationText("CANCEL"), QString(), true);
    addCancellableNotification(notification);
}

void StbDeactivation::movePurchases()
{
    OperationBase *authorization = deactivationMoverMaker() ? deactivationMoverMaker()(m_sdp, this) : nullptr;
    if (!authorization)
        return;
    connect(authorization, &OperationBase::success, this, &StbDeactivation::deactivate);
    // Binding must not restart the box before it is deactivated.
    if (authorization->metaObject()->indexOfMethod("setRebootEnabled(bool)") >= 0)
        QMetaObject::invokeMethod(authorization, "setRebootEnabled", Qt::DirectConnection, Q_ARG(bool, false));
    authorization->run();
}

void StbDeactivation::deactivate()
{
    if (!m_gateway) {
        warn() << "no platform gateway: not deactivated";
        return;
    }
    OperationResultRelay::listen(m_gateway->deactivateMyStb(), this, this);
}

void StbDeactivation::onReady(Orv::AsyncTaskResult *result)
{
    if (result->hasError())
        return;
    info() << "box deactivated";
    if (OrvStb *stb = OrvStb::instance())
        stb->resetSettings();
    auto *notification =
        new OrvNotification(deactivationText("INFORMATION"), deactivationText("STB_DEACTIVATED"), OrvNotification::Highest);
    notification->setId(QLatin1String(DeactivationDoneId));
    notification->setAllowButtonIfNoActions(false);
    addCancellableNotification(notification);
    if (OrvApplication *application = OrvApplication::instance())
        application->suspendRCU();
}

} // namespace Zu

#include "moc_stbdeactivation.cpp"
