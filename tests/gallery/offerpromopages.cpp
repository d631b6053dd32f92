// Pages of the top-up amount page, the offer browser and the promo-code
// screen, in the "account" group: the screens' own modules and window, with
// the texts their pages show; the program's Russian translation supplies
// them.

#include "gallery.h"

#include "app/offertext.h"
#include "sdpsimulator.h"
#include "settings/account/basereplenishaccountmodule.h"
#include "settings/account/basereplenishaccountmodule_p.h"
#include "settings/account/offerbrowsermodule.h"
#include "settings/account/promocodemodule.h"
#include "settings/account/promocodewindow.h"
#include "teststbbase.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/cardpaymentwindow.h"
#include "widgets/windows/orvtextbrowserwindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>
#include <QtWidgets/QWidget>

namespace {

using Gallery::Screen;

// The Russian texts and a device of the page's resolution, living with
// the page.
void offerPromoPageSetting(QWidget *page, const Screen &screen)
{
    Gallery::inRussian(page);
    auto *stb = new TestStbBase(page);
    stb->resolution = screen.hd ? OrvStb::HD720 : OrvStb::SD576;
}

// A module that lives with the page, its view shown as the module
// controller shows it.
template<typename Module> Module *offerPromoModuleOn(QWidget *page, const Screen &screen)
{
    offerPromoPageSetting(page, screen);
    auto *module = new Module(page);
    module->initView(page);
    module->activate();
    module->view()->show();
    return module;
}

// The amount page as the top-up screens show it, an amount typed.
class GalleryReplenishModule : public Zu::BaseReplenishAccountModule
{
public:
    using BaseReplenishAccountModule::BaseReplenishAccountModule;
    Zu::CardPaymentWindow *window() const { return d_ptr->window; }
    void processControllerState(int state) override
    {
        if (state == AmountInputState)
            d_ptr->switchWindowToAmountInputMode(
                QStringLiteral("Лицевой счёт 123456789012. Сумма от 5 до 10 000 рублей, без копеек."));
    }
};

void amountInputPage(QWidget *page, const Screen &screen)
{
    auto *module = offerPromoModuleOn<GalleryReplenishModule>(page, screen);
    module->window()->lineEdit()->setText(QStringLiteral("1500"));
    module->onTextEdited(QStringLiteral("1500"));
    module->window()->lineEdit()->setFocus();
}

void offerBrowserLoadingPage(QWidget *page, const Screen &screen)
{
    auto *module = offerPromoModuleOn<Zu::OfferBrowserModule>(page, screen);
    module->loadTextForOfferId(QStringLiteral("offer-1"));
    module->window()->buttonBox(0)->setFocus();
}

// The simulator's offer, its Russian part, as it arrives; ACCEPT is on.
void offerBrowserPage(QWidget *page, const Screen &screen)
{
    auto *module = offerPromoModuleOn<Zu::OfferBrowserModule>(page, screen);
    QString text;
    Zu::decodeOfferText(SdpSimulator::sampleOfferText(), &text);
    OrvTextBrowserWindow *window = module->window();
    window->setText(Zu::extractOfferText(text).first + QStringLiteral("\n\n") + Gallery::sampleArticle());
    window->buttonBox(0)->setButtonEnabled(OrvZuStandardButtons::ACCEPT, true);
    window->buttonBox(0)->setCurrentButton(OrvZuStandardButtons::ACCEPT);
    window->buttonBox(0)->setFocus();
}

void promoCodeEntryPage(QWidget *page, const Screen &screen)
{
    auto *module = offerPromoModuleOn<Zu::PromoCodeModule>(page, screen);
    module->window()->codeEdit()->setText(QStringLiteral("KINO7X2"));
    module->window()->codeEdit()->setFocus();
}

QString promoText(const char *id)
{
    return QCoreApplication::translate("Zu::PromoCodeModule", id);
}

// The window on the page the module shows after an answer.
Zu::PromoCodeWindow *promoResultWindowOn(QWidget *page, const Screen &screen, const char *textId, const char *typeId,
                                        const QString &name, int days)
{
    auto *module = offerPromoModuleOn<Zu::PromoCodeModule>(page, screen);
    Zu::PromoCodeWindow *window = module->window();
    window->codeEdit()->setText(QStringLiteral("KINO7X2Q9Z"));
    window->setText(promoText(textId).arg(promoText(typeId), name,
                                          durationToText(days * 86400, QLocale::LongFormat, Nominative)));
    return window;
}

void promoCodeInfoPage(QWidget *page, const Screen &screen)
{
    Zu::PromoCodeWindow *window = promoResultWindowOn(page, screen, "PROMO_CODE_INFO_%1_%2_%3", "MOVIE",
                                                      QStringLiteral("Ёлки 1914 — новогодняя комедия"), 30);
    window->setButtons({OrvZuStandardButtons::CONTINUE, OrvZuStandardButtons::CANCEL});
    window->setMode(Zu::PromoCodeWindow::InfoMode);
    window->buttonBox()->setFocus();
}

void promoCodeActivatedPage(QWidget *page, const Screen &screen)
{
    Zu::PromoCodeWindow *window = promoResultWindowOn(page, screen, "ACTIVATED_%1_%2_%3", "SERVICE",
                                                      QStringLiteral("Amediateka Premium HD"), 90);
    window->setButtons({OrvZuStandardButtons::VIEW_NOW, OrvZuStandardButtons::CLOSE});
    window->setMode(Zu::PromoCodeWindow::ResultMode);
    window->buttonBox()->setFocus();
}

void promoCodeErrorPage(QWidget *page, const Screen &screen)
{
    auto *module = offerPromoModuleOn<Zu::PromoCodeModule>(page, screen);
    Zu::PromoCodeWindow *window = module->window();
    window->setHeader(promoText("ACTIVATION_ERROR"));
    window->setText(promoText("ACTIVATION_ERROR_%1_%2").arg(QStringLiteral("17"), QStringLiteral("Промокод уже использован")));
    window->setButtons({OrvZuStandardButtons::CLOSE});
    window->setMode(Zu::PromoCodeWindow::ResultMode);
    window->buttonBox()->setFocus();
}

Gallery::GroupPages offerPromoPages()
{
    return {
        {QStringLiteral("account-amount-input"), amountInputPage},
        {QStringLiteral("account-offer-browser-loading"), offerBrowserLoadingPage},
        {QStringLiteral("account-offer-browser"), offerBrowserPage},
        {QStringLiteral("account-promo-code-entry"), promoCodeEntryPage},
        {QStringLiteral("account-promo-code-info"), promoCodeInfoPage},
        {QStringLiteral("account-promo-code-activated"), promoCodeActivatedPage},
        {QStringLiteral("account-promo-code-error"), promoCodeErrorPage},
    };
}

const bool offerPromoPagesRegistered = Gallery::registerPageGroup("account", offerPromoPages);

} // namespace
