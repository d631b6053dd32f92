// What other engines ask of the user through the controller: the social
// networks' logins and captchas, the profiles' PINs, and the radio
// remote's pairing; and the connections that bring these requests, the
// offers' and the player's signals to the controller.
#include "app/applicationcontroller.h"

#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/notificationscollectionaccess.h"
#include "app/core/socialnetworkaccess.h"
#include "app/core/zigbeepairingaccess.h"
#include "app/orvzuuibase.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "infrastructure/loaders/orvcallback.h"
#include "platform/client/orvsdp.h"
#include "playback/orvplayermanager.h"
#include "sdk/orvzigbeeremote.h"
#include "social/networks/orvsdpsocialnetworkmodule.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/facebookdialog.h"
#include "widgets/orvzucaptchadialog.h"
#include "widgets/orvzulogindialog.h"
#include "widgets/orvzuuidialogs.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPalette>

namespace {

// The network with a login dialog of its own.
const int s_socialOwnDialogNetwork = 2;
// A friendship request went out (OrvSocialNetworkEvent::type()).
const int s_socialFriendshipRequestSent = 0;

OrvUserProfileEngine *socialProfileEngine(const Zu::ApplicationControllerPrivate *d)
{
    OrvSDP *sdp = d->context ? d->context->sdp() : nullptr;
    if (auto *engine = qobject_cast<OrvUserProfileEngine *>(sdp ? sdp->profiles() : nullptr))
        return engine;
    return OrvUserProfileEngine::instance();
}

// The module the composition root installed behind the access seam; its
// instance() would make one.
OrvSDPSocialNetworkModule *socialNetworkModuleOfController()
{
    return dynamic_cast<OrvSDPSocialNetworkModule *>(Zu::SocialNetworkAccess::instance());
}

} // namespace

namespace Zu {

void ApplicationControllerPrivate::initContentCallbacks()
{
    Q_Q(ApplicationController);
    // Queued deliveries and slots invoked by name carry these.
    qRegisterMetaType<OrvId>();
    qRegisterMetaType<OrvSocialNetworkEvent>();
    createCaptchaDialog();
    if (callbackPlayer)
        QObject::connect(callbackPlayer.data(), &OrvPlayerManager::noVideoStream, q, &ApplicationController::noPlayerVideoStream);
    if (OrvUserProfileEngine *engine = socialProfileEngine(this)) {
        QObject::connect(engine, &OrvUserProfileEngine::authorizationRequired, q,
                         &ApplicationController::onProfileAuthorizationRequired);
        QObject::connect(engine, &OrvUserProfileEngine::profileDataChanged, q, &ApplicationController::onProfileDataChanged);
        QObject::connect(engine, &OrvUserProfileEngine::wantToChangeProfileData, q,
                         &ApplicationController::onWantToChangeProfileData);
    } else {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no profile engine: its PIN requests are not answered";
    }
    if (OrvSDPSocialNetworkModule *social = socialNetworkModuleOfController()) {
        QObject::connect(social, &OrvSDPSocialNetworkModule::authorizationDialogRequired, q,
                         &ApplicationController::onSocialNetworkDialogRequired);
        QObject::connect(social, &OrvSDPSocialNetworkModule::authorizationCompleted, q,
                         &ApplicationController::onSocialNetworkAuthorizationCompleted);
        // Direct: the module reads the answer right after its emit.
        QObject::connect(social, &OrvSDPSocialNetworkModule::captchaNeeded, q,
                         &ApplicationController::onSocialNetworkCaptchaNeeded, Qt::DirectConnection);
        QObject::connect(social, &OrvSDPSocialNetworkModule::eventOccured, q,
                         &ApplicationController::onSocialNetworkEventOccured);
    } else {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no social-network module: its logins are not shown";
    }
    QObject::connect(OrvZigbeeRemote::instance(), &OrvZigbeeRemote::pairingRequest, q,
                     &ApplicationController::onZigbeePairingRequested);
}

void ApplicationControllerPrivate::createCaptchaDialog()
{
    if (captchaDialog || !window)
        return;
    auto *dialog = new OrvZuCaptchaDialog(window);
    dialog->setBackgroundRole(QPalette::Shadow);
    dialog->setAutoFillBackground(true);
    dialog->setHeaderText(ApplicationController::tr("CAPTCHA_DIALOG_HEADER"));
    dialog->hide();
    setCustomAlignment(dialog, Qt::AlignCenter);
    captchaDialog = dialog;
}

int ApplicationControllerPrivate::execCaptchaDialog(const QString &url)
{
    if (!captchaDialog)
        return 0;
    // The reset drops the picture: the address comes after it.
    captchaDialog->reset();
    captchaDialog->setCaptchaUrl(url);
    return execDialogWithToolTip(captchaDialog);
}

QString ApplicationControllerPrivate::socialNetworkAuthorizationErrorText(int error)
{
    switch (error) {
    case 1: return ApplicationController::tr("LOGIN_DIALOG_AUTHORIZATION_ERROR");
    case 2: return ApplicationController::tr("LOGIN_DIALOG_CAPTCHA_IS_NOT_ENTERED");
    case 4: return ApplicationController::tr("LOGIN_DIALOG_INCORRECT_DATA");
    default: return QString();
    }
}

void ApplicationController::onSocialNetworkDialogRequired(int network)
{
    Q_D(ApplicationController);
    d->socialNetworkBeingAuthorized = network;
    const OrvCallback callback(this, "onSocialNetworkAuthorizationRequired");
    const int result = network == s_socialOwnDialogNetwork ? OrvZuUIDialogs::execFacebookDialog(callback)
                                                           : OrvZuUIDialogs::execLoginDialog(callback, tr("LOGIN_DIALOG_HEADER"));
    // Closed without a login: the one it started goes no further.
    if (result != QDialog::Accepted) {
        if (SocialNetworkAccess *networks = SocialNetworkAccess::instance())
            networks->cancelAuthorization(network);
    }
}

void ApplicationController::onSocialNetworkAuthorizationRequired(const QString &login, const QString &password)
{
    Q_D(ApplicationController);
    if (OrvZuUIDialogs::s_loginDialog)
        OrvZuUIDialogs::s_loginDialog->setHeaderText(tr("LOGIN_DIALOG_AUTHORIZATION_WAIT"));
    if (SocialNetworkAccess *networks = SocialNetworkAccess::instance())
        networks->authorize(d->socialNetworkBeingAuthorized, login, password);
    else
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "no social-network module: login to network"
                                                     << d->socialNetworkBeingAuthorized << "not sent";
}

void ApplicationController::onSocialNetworkAuthorizationCompleted(int network, int errorCode)
{
    Q_D(ApplicationController);
    // An answer to an older attempt.
    if (network != d->socialNetworkBeingAuthorized)
        return;
    if (errorCode == 0) {
        if (OrvZuUIDialogs::s_loginDialog)
            OrvZuUIDialogs::s_loginDialog->accept();
        if (network == s_socialOwnDialogNetwork && OrvZuUIDialogs::s_facebookDialog)
            OrvZuUIDialogs::s_facebookDialog->accept();
        return;
    }
    if (network == s_socialOwnDialogNetwork) {
        if (OrvZuUIDialogs::s_facebookDialog)
            OrvZuUIDialogs::s_facebookDialog->setError(errorCode);
    } else if (OrvZuUIDialogs::s_loginDialog) {
        OrvZuUIDialogs::s_loginDialog->setHeaderText(ApplicationControllerPrivate::socialNetworkAuthorizationErrorText(errorCode));
    }
}

void ApplicationController::onSocialNetworkCaptchaNeeded(const QString &url, QString *key)
{
    Q_D(ApplicationController);
    if (!key)
        return;
    if (d->execCaptchaDialog(url) == QDialog::Accepted && d->captchaDialog)
        *key = d->captchaDialog->captchaText();
    else if (!key->isNull())
        *key = QString();
}

void ApplicationController::onSocialNetworkEventOccured(const OrvSocialNetworkEvent &event)
{
    if (event.type() != s_socialFriendshipRequestSent)
        return;
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine || !engine->addNotification(QCoreApplication::translate("QObject", "INFORMATION"),
                                            tr("FRIENDSHIP_REQUEST_SENDED")))
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "friendship notice not queued";
}

void ApplicationController::onProfileAuthorizationRequired(const QString &command, const OrvId &profileId)
{
    Q_D(ApplicationController);
    OrvUserProfileEngine *engine = socialProfileEngine(d);
    if (!engine)
        return;
    const OrvUserProfile *profile = engine->profile(profileId);
    // The PIN is compared by the one PIN check of the program, never here.
    // A confirmed command the platform then refuses fails too, so that the
    // screen that asked does not wait for ever.
    if (!profile || OrvZuUIDialogs::execPinDialog(profile->pin()) != 1
        || !engine->proceedAuthorizationRequest(command, profileId))
        engine->abortAuthorization(command);
}

void ApplicationController::onWantToChangeProfileData(const OrvId &profileId, bool removeInsteadCancel)
{
    Q_D(ApplicationController);
    OrvUserProfileEngine *engine = socialProfileEngine(d);
    if (!engine)
        return;
    if (OrvZuUIDialogs::execPinDialog(engine->masterCopyPin(), tr("PIN_DIALOG_SAVE_PROFILE_HEADER")) == 1) {
        if (engine->flush(profileId))
            return;
        if (NotificationsCollectionAccess *notices = NotificationsCollectionAccess::instance())
            notices->notifyErrorSavingProfile();
        engine->restore(profileId);
        return;
    }
    if (removeInsteadCancel)
        engine->deleteProfile(profileId);
    else
        engine->restore(profileId);
}

void ApplicationController::onProfileDataChanged(const OrvId &id, const QSet<int> &values)
{
    Q_D(ApplicationController);
    if (values.contains(OrvUserProfile::CustomProperties) && isCurrentProfile(id))
        d->updatePlayerStateToMediaRestrictions();
}

void ApplicationController::onZigbeePairingRequested(int key1, int key2, int key3)
{
    if (ZigbeePairingAccess *pairing = ZigbeePairingAccess::instance())
        pairing->setInitialKeys(key1, key2, key3);
    else
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "no pairing screen for the remote's keys";
    activateModule(QStringLiteral("ZigbeePairing"), QString());
}

} // namespace Zu
