// Pages of the authorization: the login dialog as the start chain shows
// it, empty and after a refused login, and the offer in two languages, as
// loaded from the platform simulator, while loading and loaded. The
// program's Russian translation supplies the texts.

#include "gallery.h"

#include "app/offertext.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "catalogue/accountwindowfactory.h"
#include "sdpsimulator.h"
#include "teststbbase.h"
#include "toolkit/orvlineedit.h"
#include "widgets/orvzulogindialog.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/zumultilangugetextbrowserwindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <QtWidgets/QWidget>

namespace {

using Gallery::Screen;

// The Russian texts and a device of the page's resolution, both living
// with the page.
void accountPageSetting(QWidget *page, const Screen &screen)
{
    Gallery::inRussian(page);
    auto *stb = new TestStbBase(page);
    stb->resolution = screen.hd ? OrvStb::HD720 : OrvStb::SD576;
}

// The dialog is a window of its own on the box; here it is drawn into the
// page, still placed by its own alignment.
OrvZuLoginDialog *authorizationDialogOn(QWidget *page, const Screen &screen)
{
    accountPageSetting(page, screen);
    OrvZuLoginDialog *dialog = createLoginDialog(page);
    dialog->setWindowFlags(Qt::Widget);
    dialog->setAutoFillBackground(true);
    setupAuthorizationDialog(dialog);
    Gallery::afterStyles([dialog] { dialog->show(); });
    return dialog;
}

void authorizationDialogPage(QWidget *page, const Screen &screen)
{
    OrvZuLoginDialog *dialog = authorizationDialogOn(page, screen);
    dialog->loginEdit()->setFocus();
}

void authorizationDialogErrorPage(QWidget *page, const Screen &screen)
{
    OrvZuLoginDialog *dialog = authorizationDialogOn(page, screen);
    // The platform's text of a wrong password (bind code 10011) follows.
    dialog->setHeaderText(QCoreApplication::translate("Zu::ApplicationController", "AUTHORIZATION_DIALOG_INCORRECT_DATA")
                          + QStringLiteral(" Неверный пароль."));
    dialog->loginEdit()->setText(SdpSimulator::sampleLogin());
    dialog->clearPassword();
    dialog->passwordEdit()->setFocus();
}

Zu::ZuMultilangugeTextBrowserWindow *offerWindowOn(QWidget *page, const Screen &screen)
{
    accountPageSetting(page, screen);
    Zu::ZuMultilangugeTextBrowserWindow *window = createTwoOfferWindow(page);
    window->setWindowFlags(window->windowFlags() | Qt::SubWindow);
    window->show();
    return window;
}

void twoOfferWindowPage(QWidget *page, const Screen &screen)
{
    Zu::ZuMultilangugeTextBrowserWindow *window = offerWindowOn(page, screen);
    QString text;
    Zu::decodeOfferText(SdpSimulator::sampleOfferText(), &text);
    const QPair<QString, QString> parts = Zu::extractOfferText(text);
    window->setStandardButtons({OrvZuStandardButtons::ACCEPT});
    window->setText(parts.first, parts.second);
    window->setFocus();
}

void twoOfferWindowLoadingPage(QWidget *page, const Screen &screen)
{
    Zu::ZuMultilangugeTextBrowserWindow *window = offerWindowOn(page, screen);
    window->setText(QCoreApplication::translate("QObject", "OFFER_TEXT_LOADING"), QString());
    window->setFocus();
}

// The window as other screens may use it: a long Russian text beside a
// short English one, two buttons, scrolled by a page.
void multilanguageTextWindowPage(QWidget *page, const Screen &screen)
{
    accountPageSetting(page, screen);
    auto *window = new Zu::ZuMultilangugeTextBrowserWindow(page);
    window->setFrameWidth(3);
    window->setContentsMargins(24, 24, 24, 24);
    const QString article = Gallery::sampleArticle();
    window->setText(article + QStringLiteral("\n\n") + article,
                    QStringLiteral("Terms of the «Кино без границ» package: 30 days, 299 ₽, renewed automatically "
                                   "until cancelled in the account settings."));
    window->setStandardButtons({OrvZuStandardButtons::ACCEPT, OrvZuStandardButtons::CANCEL});
    Gallery::afterStyles([window, page, screen] {
        const QSize size(qMin(screen.px(1000), safeAreaRect(page->size()).width()), screen.px(560));
        window->setGeometry((page->width() - size.width()) / 2, (page->height() - size.height()) / 2, size.width(),
                            size.height());
    });
    window->setFocus();
}

} // namespace

ORV_GALLERY_PAGE("authorization-dialog", authorizationDialogPage);
ORV_GALLERY_PAGE("authorization-dialog-error", authorizationDialogErrorPage);
ORV_GALLERY_PAGE("two-offer-window", twoOfferWindowPage);
ORV_GALLERY_PAGE("two-offer-window-loading", twoOfferWindowLoadingPage);
ORV_GALLERY_PAGE("multilanguage-text-window", multilanguageTextWindowPage);
