#include "app/authorizationfailure.h"

#include "app/applicationcontroller.h"
#include "platform/client/orvsdp.h"
#include "widgets/orvzulogindialog.h"

namespace Zu {

AuthorizationFailureReaction authorizationFailureReaction(int code, bool loginDialogShown)
{
    if (code != OrvSDP::DeviceNotFound && code != OrvSDP::CredentialsRejected)
        return AuthorizationFailureReaction::OfferReboot;
    return loginDialogShown ? AuthorizationFailureReaction::AskAgainInLoginDialog : AuthorizationFailureReaction::ShowLoginDialog;
}

void askAgainInLoginDialog(OrvZuLoginDialog *dialog, const QString &platformText)
{
    dialog->clearPassword();
    dialog->setHeaderText(ApplicationController::tr("AUTHORIZATION_DIALOG_INCORRECT_DATA") + platformText);
}

} // namespace Zu
