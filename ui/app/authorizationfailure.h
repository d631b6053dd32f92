#ifndef AUTHORIZATIONFAILURE_H
#define AUTHORIZATIONFAILURE_H

#include <QtCore/QString>

class OrvZuLoginDialog;

namespace Zu {

// What the start chain does when the platform refuses the authorization.
enum class AuthorizationFailureReaction {
    ShowLoginDialog,       // ask for the login
    AskAgainInLoginDialog, // the dialog is up: keep it and say why
    OfferReboot            // a notice whose only button reboots
};

// An unknown device (OrvSDP::DeviceNotFound) and a refused login or PIN
// (OrvSDP::CredentialsRejected) both lead to the login dialog; a refused
// PIN must not end in a reboot-only notice. Every other code does.
AuthorizationFailureReaction authorizationFailureReaction(int code, bool loginDialogShown);

// Keeps the dialog: clears the password and shows
// "AUTHORIZATION_DIALOG_INCORRECT_DATA" followed by the platform's text.
void askAgainInLoginDialog(OrvZuLoginDialog *dialog, const QString &platformText);

} // namespace Zu

#endif // AUTHORIZATIONFAILURE_H
