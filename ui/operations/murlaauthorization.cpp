#include "operations/murlaauthorization.h"

#include "app/core/cardpaymentaccess.h"
#include "commerce/orvsdpservicecontroller.h"
#include "core/orvapplication.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/loaders/orvcallback.h"
#include "operations/notificationscollection.h"
#include "operations/operationresultrelay_p.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/sdpbackendgateway.h"
#include "widgets/orvzulogindialog.h"
#include "widgets/orvzuuidialogs.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>

namespace {

QString murlaAuthorizationText(const char *id)
{
    return QCoreApplication::translate("Zu::MurlaAuthorization", id);
}

void murlaSetLoginHeader(const QString &text)
{
    if (OrvZuLoginDialog *dialog = OrvZuUIDialogs::s_loginDialog.data())
        dialog->setHeaderText(text);
}

void murlaAcceptLoginDialog()
{
    if (OrvZuLoginDialog *dialog = OrvZuUIDialogs::s_loginDialog.data()) {
        if (dialog->isVisible())
            dialog->accept();
    }
}

} // namespace

namespace Zu {

const char MurlaAuthorization::NotifyDisableAutoPaymentsNotificationId[] = "NotifyDisableAutoPaymentsNotificationId";

MurlaAuthorization::MurlaAuthorization(OrvSDP *client, QObject *parent) : OperationBase(parent), m_sdp(client)
{
}

MurlaAuthorization::~MurlaAuthorization()
{
    if (m_busy && OrvApplication::instance())
        OrvApplication::instance()->leaveHourGlassState();
}

bool MurlaAuthorization::isValidLogin(const QString &login)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral(".+@.+\\..+")));
    return pattern.match(login).hasMatch();
}

void MurlaAuthorization::run()
{
    auto *controller = m_sdp ? qobject_cast<OrvSDPServiceController *>(m_sdp->serviceController()) : nullptr;
    const QList<Orv::SdpService> withAutoPayments =
        controller ? controller->servicesWithEnabledAutoPayments() : QList<Orv::SdpService>();
    CardPaymentAccess *cards = CardPaymentAccess::instance();
    if ((cards && cards->hasRegisteredCard()) || !withAutoPayments.isEmpty())
        notifyDisableAutoPaymentsAndDeleteCard(withAutoPayments);
    else
        execLoginDialog();
}

QString MurlaAuthorization::disableAutoPaymentsText(const QList<Orv::SdpService> &services) const
{
    if (services.isEmpty())
        return murlaAuthorizationText("DELETE_CARD");
    return murlaAuthorizationText("DISABLE_AUTO_PAYMENTS_%1").arg(NotificationsCollection::servicesWithFee(services));
}

void MurlaAuthorization::notifyDisableAutoPaymentsAndDeleteCard(const QList<Orv::SdpService> &services)
{
    auto *notification = new OrvNotification(QCoreApplication::translate("QObject", "INFORMATION"),
                                             disableAutoPaymentsText(services), OrvNotification::Highest);
    notification->setId(QLatin1String(NotifyDisableAutoPaymentsNotificationId));
    notification->addAction(murlaAuthorizationText("AUTHORIZE"), this, "execLoginDialog", true);
    notification->addAction(QCoreApplication::translate("QObject", "CANCEL"), QString(), false);
    addCancellableNotification(notification);
}

void MurlaAuthorization::execLoginDialog()
{
    // The portal's account is an e-mail address, not the account number.
    OrvZuUIDialogs::execLoginDialog(OrvCallback(this, "bind"), murlaAuthorizationText("HEADER"),
                                    murlaAuthorizationText("LOGIN_EMAIL"));
}

void MurlaAuthorization::bind(const QString &login, const QString &password)
{
    if (!isValidLogin(login)) {
        info() << "login refused: not an e-mail address";
        murlaSetLoginHeader(murlaAuthorizationText("INVALID_EMAIL"));
        return;
    }
    Sdp::BackendGateway *gateway = m_sdp ? m_sdp->gateway() : nullptr;
    if (!gateway) {
        warn() << "no platform gateway: not bound";
        return;
    }
    if (!m_busy && OrvApplication::instance()) {
        OrvApplication::instance()->enterHourGlassState();
        m_busy = true;
    }
    Orv::AsyncTaskResult *result = gateway->bindMurla(login, password);
    if (!result)
        return;
    result->addParam("login", login);
    OperationResultRelay::listen(result, this, this);
}

void MurlaAuthorization::onReady(Orv::AsyncTaskResult *result)
{
    if (m_busy) {
        m_busy = false;
        if (OrvApplication::instance())
            OrvApplication::instance()->leaveHourGlassState();
    }
    if (isDisposed())
        return;
    const QString login = result->param("login").toString();
    if (result->hasError()) {
        const int code = result->errorCode();
        info() << "binding refused, code" << code;
        if (result->errorType() == Orv::AsyncTaskResult::SdpError && (code == 10206 || code == 10011)) {
            murlaSetLoginHeader(result->errorString());
            return;
        }
        murlaAcceptLoginDialog();
        if (OrvNotificationEngine *engine = notificationEngine()) {
            engine->addNotification(OrvNotificationPtr(new OrvNotification(
                murlaAuthorizationText("OTHER_ERROR"),
                murlaAuthorizationText("OTHER_ERROR_TEXT_%1_%2_%3").arg(login, QString::number(code), result->errorString()),
                OrvNotification::Highest)));
        }
        return;
    }
    info() << "box bound to the earlier account";
    if (m_sdp)
        m_sdp->setMurlaLogin(login);
    if (CardPaymentAccess *cards = CardPaymentAccess::instance())
        cards->clearCardInfo();
    murlaAcceptLoginDialog();
    if (m_rebootEnabled) {
        OrvZuUIDialogs::showCountdownDialog(murlaAuthorizationText("CONGRATULATE"),
                                            murlaAuthorizationText("MURLA_BIND_SUCCESS_%1").arg(login));
    }
    Q_EMIT success();
}

} // namespace Zu

#include "moc_murlaauthorization.cpp"
