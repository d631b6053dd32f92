#include "widgets/orvzuuidialogs.h"

#include "account/orvpincheck.h"
#include "account/orvprofileerrornotifier.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/datamodules.h"
#include "app/core/notificationscollectionaccess.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/orvsdpbonuses.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/facebookdialog.h"
#include "widgets/orvzucountdowndialog.h"
#include "widgets/orvzulogindialog.h"
#include "widgets/orvzupindialog.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QCoreApplication>

QPointer<OrvZuLoginDialog> OrvZuUIDialogs::s_loginDialog;
QPointer<FacebookDialog> OrvZuUIDialogs::s_facebookDialog;

namespace {

const char *const DialogsContext = "OrvZuUIDialogs";
const char *const Tag = "[UIDialogs]";
// The restart countdown's own button; no standard button restarts.
const int RebootButtonId = 0;

QPointer<OrvZuPinDialog> s_pinDialog;
QPointer<OrvZuCountdownDialog> s_countdownDialog;
QPointer<OrvZuCountdownDialog> s_rcuCountdownDialog;

QString tr(const char *text)
{
    return QCoreApplication::translate(DialogsContext, text);
}

QString withPinHint(const QString &header)
{
    return header + QLatin1Char('\n') + tr("DEFAULT_PIN");
}

void restartApplication()
{
    Zu::ApplicationContext *context = appContext();
    Zu::ApplicationControllerInterface *controller = context ? context->appController() : nullptr;
    if (controller)
        controller->restartApplication();
    else
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << Tag << "no application controller to restart";
}

void addNotice(const QString &id, const QString &text)
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine)
        return;
    auto *notice = new OrvNotification;
    notice->setId(id);
    notice->setHeader(QCoreApplication::translate("QObject", "INFORMATION"));
    notice->setText(text);
    notice->setStartTime(orv_currentDateTime());
    notice->addAction(QCoreApplication::translate("QObject", "OK"), QString(), true);
    engine->addNotification(notice);
}

// The account's top-up by card, over the screen the notice stands on.
const QString TopUpLink = QStringLiteral("openOverlappingModule?name=ReplenishAccountByArbCard");

// The service list knows the bonus programme by this id.
const QString BonusProgramLink = QStringLiteral("linkTo?serviceId=BONUS_PROGRAM_ID");

// With an offer, MORE is the default and CANCEL closes; otherwise OK is
// the default and MORE follows.
void addBonusNotice(const QString &id, const QString &text, bool offer)
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine)
        return;
    auto *notice = new OrvNotification;
    notice->setId(id);
    notice->setHeader(tr("BONUS_PROGRAM_NAME"));
    notice->setText(text);
    notice->setStartTime(orv_currentDateTime());
    if (offer) {
        notice->addAction(tr("MORE"), BonusProgramLink, true);
        notice->addAction(QCoreApplication::translate("QObject", "CANCEL"), QString(), false);
    } else {
        notice->addAction(QCoreApplication::translate("QObject", "OK"), QString(), true);
        notice->addAction(tr("MORE"), BonusProgramLink, false);
    }
    engine->addNotification(notice);
}

} // namespace

bool OrvZuUIDialogs::createDialogs(QWidget *parent)
{
    if (!s_pinDialog) {
        s_pinDialog = new OrvZuPinDialog(parent);
        OrvPinPrompt::setInstance(s_pinDialog);
    }
    if (!s_facebookDialog)
        s_facebookDialog = new FacebookDialog(parent);
    if (!s_loginDialog)
        s_loginDialog = new OrvZuLoginDialog(parent);
    if (!s_countdownDialog) {
        s_countdownDialog = new OrvZuCountdownDialog(RestartCountdownSeconds, RebootButtonId,
                                                     QT_TRANSLATE_NOOP("OrvZuCountdownDialog", "REBOOT"), parent);
        QObject::connect(s_countdownDialog, &OrvZuCountdownDialog::countIsOver, s_countdownDialog, &restartApplication);
        QObject::connect(s_countdownDialog, qOverload<int>(&OrvZuCountdownDialog::accepted), s_countdownDialog,
                         [](int) { restartApplication(); });
    }
    if (!s_rcuCountdownDialog) {
        s_rcuCountdownDialog = new OrvZuCountdownDialog(RcuCountdownSeconds, OrvZuStandardButtons::Ok,
                                                        QT_TRANSLATE_NOOP("OrvZuCountdownDialog", "Ok"), parent);
        s_rcuCountdownDialog->setRejectOnTimeout(true);
    }
    retranslateDialogs();
    return true;
}

int OrvZuUIDialogs::execPinDialog(const QString &pin)
{
    return execPinDialog(pin, tr("PIN_DIALOG_HEADER"));
}

int OrvZuUIDialogs::execPinDialog(const QString &pin, const QString &header)
{
    return OrvPinCheck::checkPin(pin, withPinHint(header)) == OrvPinCheck::Accepted ? 1 : 0;
}

bool OrvZuUIDialogs::confirmCurrentProfilePin()
{
    return confirmCurrentProfilePin(tr("PIN_DIALOG_HEADER"));
}

bool OrvZuUIDialogs::confirmCurrentProfilePin(const QString &header)
{
    return OrvPinCheck::checkCurrentProfilePin(withPinHint(header)) == OrvPinCheck::Accepted;
}

bool OrvZuUIDialogs::confirmCurrentProfilePinFor(const QString &purpose)
{
    if (purpose.isEmpty())
        return confirmCurrentProfilePin();
    return confirmCurrentProfilePin(tr("PIN_DIALOG_HEADER") + QLatin1Char('\n') + purpose);
}

void OrvZuUIDialogs::rejectPinDialogIfVisible()
{
    if (s_pinDialog && s_pinDialog->isVisible())
        s_pinDialog->reject();
}

int OrvZuUIDialogs::execLoginDialog(const OrvCallback &callback, const QString &header, const QString &loginLabel)
{
    if (!s_loginDialog)
        return 0;
    s_loginDialog->reset();
    s_loginDialog->setHeaderText(header);
    s_loginDialog->setLoginLabelText(loginLabel.isEmpty() ? OrvZuLoginDialog::tr("LOGIN") : loginLabel);
    s_loginDialog->setConfirmCallback(callback);
    return s_loginDialog->exec();
}

int OrvZuUIDialogs::execFacebookDialog(const OrvCallback &callback)
{
    if (!s_facebookDialog)
        return 0;
    s_facebookDialog->reset(callback);
    return s_facebookDialog->exec();
}

void OrvZuUIDialogs::showCountdownDialog(const QString &header, const QString &text)
{
    if (!s_countdownDialog) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << Tag << "no countdown dialog: restarting at once";
        restartApplication();
        return;
    }
    s_countdownDialog->setHeaderText(header);
    s_countdownDialog->setText(text);
    s_countdownDialog->startCountdown();
}

void OrvZuUIDialogs::offerRestartApp(const QString &header, const QString &text)
{
    showCountdownDialog(header, text);
}

bool OrvZuUIDialogs::showRcuCountdownDialog()
{
    if (!s_rcuCountdownDialog)
        return false;
    s_rcuCountdownDialog->setHeaderText(tr("RCU_COUNTDOWN_HEADER"));
    s_rcuCountdownDialog->setText(tr("RCU_COUNTDOWN_TEXT"));
    s_rcuCountdownDialog->restartCount();
    return s_rcuCountdownDialog->exec() == QDialog::Accepted;
}

void OrvZuUIDialogs::retranslateDialogs()
{
    if (s_pinDialog)
        s_pinDialog->retranslate();
    if (s_countdownDialog)
        s_countdownDialog->retranslate();
    if (s_rcuCountdownDialog)
        s_rcuCountdownDialog->retranslate();
    if (s_loginDialog) {
        s_loginDialog->setLoginLabelText(tr("LOGIN"));
        s_loginDialog->setPasswordLabelText(tr("PASSWORD"));
    }
}

void OrvZuUIDialogs::notifyNotEnoughBalanceForPurchase()
{
    addNotice(QStringLiteral("NotEnoughBalance"), tr("NOT_ENOUGH_BALANCE_FOR_PURCHASE"));
}

void OrvZuUIDialogs::notifyNotEnoughBalanceForPurchase(qint64 price, qint64 balance)
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine)
        return;
    auto *notice = new OrvNotification;
    notice->setId(QStringLiteral("NotEnoughBalance"));
    // As the platform's other purchase errors: a dialog at once.
    notice->setPriority(OrvNotification::Highest);
    notice->setHeader(QCoreApplication::translate("QObject", "ERROR_PURCHASE_HEADER"));
    notice->setText(tr("PURCHASE_PRICE_%1_ABOVE_BALANCE_%2").arg(priceToTextWithPenny(price), priceToTextWithPenny(balance)));
    notice->setStartTime(orv_currentDateTime());
    notice->addAction(tr("TOP_UP_ACCOUNT"), TopUpLink, true);
    notice->addAction(QCoreApplication::translate("QObject", "CANCEL"), QString(), false);
    engine->addNotification(notice);
}

void OrvZuUIDialogs::notifyNotEnoughBonusesForPurchase()
{
    addNotice(QStringLiteral("NotEnoughBonuses"), tr("NOT_ENOUGH_BONUSES_FOR_PURCHASE"));
}

void OrvZuUIDialogs::offerBonusProgram()
{
    addBonusNotice(QStringLiteral("OfferBonusProgram"), tr("OFFER_BONUS_PROGRAM"), true);
}

void OrvZuUIDialogs::notifyInsufficientBonusesForContent(const QString &contentName)
{
    Zu::ApplicationContext *context = appContext();
    Zu::DataModules *modules = context ? context->dataModules() : nullptr;
    Orv::SdpBonuses *bonuses = modules ? modules->bonuses() : nullptr;
    const int balance = bonuses ? bonuses->balance() : 0;
    addBonusNotice(QStringLiteral("InsufficientBonuses"),
                   tr("BONUS_BALANCE_%1_IS_NOT_ENOUGH_TO_PURCHASE_%2").arg(QString::number(balance), contentName), false);
}

void OrvZuUIDialogs::notifyErrorVodPurchase(bool bonusOption)
{
    // The error context of a VOD purchase in the platform's error notices.
    const int purchaseVodContext = 1;
    Zu::ApplicationContext *context = appContext();
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    const int code = sdp ? sdp->lastErrorCode() : -1;
    if (code == 11) {
        if (bonusOption)
            notifyNotEnoughBonusesForPurchase();
        else
            notifyNotEnoughBalanceForPurchase();
    } else if (code == 10) {
        if (Zu::NotificationsCollectionAccess *notices = Zu::NotificationsCollectionAccess::instance())
            notices->notifyAccountBlocked();
    } else if (OrvProfileErrorNotifier *notifier = OrvProfileErrorNotifier::instance()) {
        if (sdp)
            notifier->addSdpErrorNotification(purchaseVodContext, sdp->lastError());
    } else {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << Tag << "VOD purchase refused with code" << code;
    }
}

OrvZuPinDialog *OrvZuUIDialogs::pinDialog()
{
    return s_pinDialog;
}

OrvZuCountdownDialog *OrvZuUIDialogs::countdownDialog()
{
    return s_countdownDialog;
}

OrvZuCountdownDialog *OrvZuUIDialogs::rcuCountdownDialog()
{
    return s_rcuCountdownDialog;
}
