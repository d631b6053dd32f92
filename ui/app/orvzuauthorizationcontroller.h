#ifndef ORVZUAUTHORIZATIONCONTROLLER_H
#define ORVZUAUTHORIZATIONCONTROLLER_H

#include <QtCore/QObject>

#include <memory>

class OrvSDP;
class OrvZuAuthorizationControllerPrivate;

namespace Zu {
class ZuMultilangugeTextBrowserWindow;
}

// Two steps around the account's authorization at the platform.
//
// The offer: showOffer() puts the operator's public offer, Russian and
// English side by side, in a window over the application's main window,
// loads it from the platform's file "images/offer/<offerId>.txt" (at most
// Zu::MaxOfferTextBytes) and offers the single ACCEPT button; accepting
// confirms the offer at the platform and emits offerAccepted(). A text that
// cannot be loaded shows the error and no button; a refused confirmation
// leaves the window open.
//
// The earlier video account: offerUnbindMurla() asks twice through notices
// and then removes this box from the account's device group.
//
// The device, the main window and the data modules come from appContext();
// the client is not owned. GUI thread only.
class OrvZuAuthorizationController : public QObject
{
    Q_OBJECT
public:
    explicit OrvZuAuthorizationController(OrvSDP *sdp, QObject *parent = nullptr);
    ~OrvZuAuthorizationController() override;

    void offerUnbindMurla();
    // Null until the first showOffer(), then the same window every time.
    Zu::ZuMultilangugeTextBrowserWindow *offerWindow() const;

Q_SIGNALS:
    void offerAccepted();

public Q_SLOTS:
    void showOffer();
    void processButton(int buttonId);
    void onOfferLoaded();
    void unbindMurla();
    void confirmUnbindMurla();

private:
    Q_DECLARE_PRIVATE(OrvZuAuthorizationController)
    std::unique_ptr<OrvZuAuthorizationControllerPrivate> d_ptr;
};

#endif // ORVZUAUTHORIZATIONCONTROLLER_H
