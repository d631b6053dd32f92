#ifndef ACCOUNTWINDOWFACTORY_H
#define ACCOUNTWINDOWFACTORY_H

#include <QtCore/Qt>

class OrvZuIconHint;
class OrvZuLoginDialog;
class QWidget;

namespace Zu {
class ZuMultilangugeTextBrowserWindow;
}

// Makers of the account windows: each builds, names and configures a
// window and hands it to the caller, who owns it through the Qt parent.

// The login dialog, hidden, centred over its parent. Whenever it is shown
// or its contents change it is sized again (at least half the parent's
// width, the height its contents need there) and placed by its
// "custom_alignment".
OrvZuLoginDialog *createLoginDialog(QWidget *parent);

// Header, labels and the single Ok button of the authorization dialog,
// translated in the context "OrvZuLoginDialog"; the reject keys do
// nothing, so the dialog can only be left by logging in. Called again
// after a change of the interface language.
void setupAuthorizationDialog(OrvZuLoginDialog *dialog);

// The offer in two languages: black background, a frame of 5, 1000 x 600
// on a high-definition interface (600 x 450 otherwise), the offer margins,
// centred over its parent.
Zu::ZuMultilangugeTextBrowserWindow *createTwoOfferWindow(QWidget *parent);

// A hint aligned over its parent that shows again after its show delay and
// whenever the window is activated. The delays come from the configuration
// ("UI": "iconHintHideDelay", default 5000 ms; "iconHintShowDelay", default
// 10000 ms); a value that is no positive number takes the default, with a
// warning, since a zero delay would flash the hint on every event loop turn.
OrvZuIconHint *createIconHint(QWidget *parent, Qt::Alignment alignment);

#endif // ACCOUNTWINDOWFACTORY_H
