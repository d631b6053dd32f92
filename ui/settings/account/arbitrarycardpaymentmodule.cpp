#include "settings/account/arbitrarycardpaymentmodule.h"

#include "settings/account/accountinstructions_p.h"
#include "settings/account/arbitrarycardpaymentwindow.h"

#include "app/core/applicationcontext.h"
#include "app/core/cardpaymentaccess.h"
#include "commerce/sberbankbankcardinfo.h"
#include "commerce/sberbankcardpayment.h"
#include "core/orvapplication.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvfocuschain.h"
#include "toolkit/orvfocusmanager.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/backbankcardwidget.h"
#include "widgets/windows/cardnumbervalidator.h"
#include "widgets/windows/frontbankcardwidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QMetaType>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>

namespace Zu {

const char ArbitraryCardPaymentModule::ModuleName[] = "ArbitraryCardPayment";

namespace {
const char ArbitraryCardDoPayment[] = "DoPayment";
const char ArbitraryCardCollectBankInfo[] = "CollectBankInfo";
// The remote control's back key.
constexpr int ArbitraryCardBackKey = 0x0101000C;

QString arbitraryCardModuleText(const char *id)
{
    return QCoreApplication::translate("ArbitraryCardPaymentModule", id);
}

bool arbitraryCardDigitsOnly(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}
} // namespace

class ArbitraryCardPaymentModulePrivate
{
public:
    explicit ArbitraryCardPaymentModulePrivate(ArbitraryCardPaymentModule *owner)
        : module(owner)
        , confirmButton(ArbitraryCardPaymentModule::ConfirmButtonId, QString())
    { }

    CardPaymentAccess *cardService() const { return cards ? cards : CardPaymentAccess::instance(); }
    // The first check that fails, as its text id; null when all pass.
    const char *firstValidationFailure() const;
    bool validate() const;
    Sberbank::BankCardInfo cardFromWindow() const;
    void performPayment();
    void cancel();
    void report(Sberbank::CardPayment *payment);
    void report(const Sberbank::BankCardInfo &card);
    void enterBusy();
    void leaveBusy();
    void rebuildButtons();

    ArbitraryCardPaymentModule *module;
    CardPaymentAccess *cards = nullptr;
    CardNumberValidator *validator = nullptr;
    QPointer<ArbitraryCardPaymentWindow> window;
    OrvFocusManager focusManager;
    OrvFocusChain focusChain;
    QPointer<Sberbank::CardPayment> payment;
    QTimer *fillTimer = nullptr;
    int amount = 0;
    QString orderId;
    QString command;
    OrvButton confirmButton;
    // One report per opening; a payment sent waits for its status.
    bool reported = true;
    bool paymentPending = false;
    bool busy = false;
};

const char *ArbitraryCardPaymentModulePrivate::firstValidationFailure() const
{
    if (!window)
        return QT_TRANSLATE_NOOP("ArbitraryCardPaymentModule", "WRONG_CARD_NUMBER");
    if (!validator->validateResult(window->cardNumberText()))
        return QT_TRANSLATE_NOOP("ArbitraryCardPaymentModule", "WRONG_CARD_NUMBER");
    const QString month = window->cardExpirationMonthText();
    if (!arbitraryCardDigitsOnly(month) || window->cardExpirationMonth() < 1 || window->cardExpirationMonth() > 12)
        return QT_TRANSLATE_NOOP("ArbitraryCardPaymentModule", "WRONG_MONTH");
    const QString year = window->cardExpirationYearText();
    if (!arbitraryCardDigitsOnly(year) || window->cardExpirationYear() < 15 || window->cardExpirationYear() > 99)
        return QT_TRANSLATE_NOOP("ArbitraryCardPaymentModule", "WRONG_YEAR");
    // Exactly three ASCII digits: a sign or a blank is no digit.
    const QString cvc = window->strCardCvv();
    if (cvc.size() != 3 || !arbitraryCardDigitsOnly(cvc))
        return QT_TRANSLATE_NOOP("ArbitraryCardPaymentModule", "WRONG_CVV");
    return nullptr;
}

bool ArbitraryCardPaymentModulePrivate::validate() const
{
    const char *failure = firstValidationFailure();
    if (!failure)
        return true;
    // Which check failed, never what was typed.
    module->info() << "card data refused:" << failure;
    addNotification(arbitraryCardModuleText(QT_TRANSLATE_NOOP("ArbitraryCardPaymentModule", "VALIDATION_FAILED_HEADER")),
                    arbitraryCardModuleText(failure));
    return false;
}

Sberbank::BankCardInfo ArbitraryCardPaymentModulePrivate::cardFromWindow() const
{
    Sberbank::BankCardInfo card;
    if (!window)
        return card;
    card.number = validator->refineResult(window->cardNumberText());
    card.month = window->cardExpirationMonth();
    card.year = window->cardExpirationYear() + 2000;
    card.cvv = window->strCardCvv();
    return card;
}

void ArbitraryCardPaymentModulePrivate::enterBusy()
{
    if (busy || !OrvApplication::instance())
        return;
    busy = true;
    OrvApplication::instance()->enterHourGlassState();
}

void ArbitraryCardPaymentModulePrivate::leaveBusy()
{
    if (!busy)
        return;
    busy = false;
    if (OrvApplication::instance())
        OrvApplication::instance()->leaveHourGlassState();
}

void ArbitraryCardPaymentModulePrivate::rebuildButtons()
{
    if (!window)
        return;
    OrvButtonBox *buttons = window->buttonBox();
    buttons->clearButtons();
    // Without an amount there is nothing to pay: only leaving is offered.
    if (command == QLatin1String(ArbitraryCardDoPayment) && amount > 0)
        buttons->addButton(OrvZuStandardButtons::instance()->button(OrvZuStandardButtons::PERFORM_PAYMENT));
    else if (command == QLatin1String(ArbitraryCardCollectBankInfo))
        buttons->addButton(&confirmButton);
    buttons->addButton(OrvZuStandardButtons::instance()->button(OrvZuStandardButtons::CLOSE));
}

void ArbitraryCardPaymentModulePrivate::performPayment()
{
    fillTimer->stop();
    delete payment.data();
    CardPaymentAccess *service = cardService();
    Sberbank::BankCardInfo card = cardFromWindow();
    Sberbank::CardPayment *made = service ? service->createPayment(amount, card, orderId) : nullptr;
    card.wipe();
    if (!made) {
        module->warn() << "no card payment service: payment not made";
        addNotification(QCoreApplication::translate("QObject", "WARNING"),
                        QCoreApplication::translate("Zu::ArbitraryCardPaymentModule", "PAYMENT_SERVICE_UNAVAILABLE"));
        fillTimer->start(orv_applyFastTimeMultiplyer(ArbitraryCardPaymentModule::FillFormTimeoutMs));
        return;
    }
    made->setParent(module);
    payment = made;
    paymentPending = true;
    QObject::connect(made, &Sberbank::CardPayment::statusChanged, module, &ArbitraryCardPaymentModule::handleNewPaymentStatus);
    module->info() << "payment sent, amount" << amount;
    enterBusy();
    made->requestToProcessing();
}

void ArbitraryCardPaymentModulePrivate::report(Sberbank::CardPayment *made)
{
    reported = true;
    module->callbackForResult().invoke(QGenericArgument("Sberbank::CardPayment*", &made));
}

void ArbitraryCardPaymentModulePrivate::report(const Sberbank::BankCardInfo &card)
{
    reported = true;
    module->callbackForResult().invoke(QGenericArgument("Sberbank::BankCardInfo", &card));
}

void ArbitraryCardPaymentModulePrivate::cancel()
{
    // A payment on its way is not abandoned: its status is the report.
    if (paymentPending)
        return;
    fillTimer->stop();
    if (!reported) {
        if (command == QLatin1String(ArbitraryCardDoPayment)) {
            report(static_cast<Sberbank::CardPayment *>(nullptr));
        } else if (command == QLatin1String(ArbitraryCardCollectBankInfo)) {
            report(Sberbank::BankCardInfo());
        }
        reported = true;
    }
    module->info() << "left without a card";
    module->emitExit();
}

ArbitraryCardPaymentModule::ArbitraryCardPaymentModule(QObject *parent) : ArbitraryCardPaymentModule(nullptr, parent)
{ }

ArbitraryCardPaymentModule::ArbitraryCardPaymentModule(CardPaymentAccess *cards, QObject *parent)
    : OrvApplicationModule(parent)
    , d(new ArbitraryCardPaymentModulePrivate(this))
{
    qRegisterMetaType<Sberbank::CardPayment *>("Sberbank::CardPayment*");
    qRegisterMetaType<Sberbank::BankCardInfo>("Sberbank::BankCardInfo");
    d->cards = cards;
    setBlackoutEnabled(true);
    setLogTag("ARBITRARY_CARD_PAYMENT");
    d->fillTimer = new QTimer(this);
    d->fillTimer->setSingleShot(true);
    d->fillTimer->setInterval(FillFormTimeoutMs);
    connect(d->fillTimer, &QTimer::timeout, this, &ArbitraryCardPaymentModule::onFillFormTimeout);
}

ArbitraryCardPaymentModule::~ArbitraryCardPaymentModule()
{
    d->leaveBusy();
    if (d->window) {
        d->window->clearCardInfo();
        // The confirm button and the validator go with this module; the
        // window may stay.
        d->window->buttonBox()->clearButtons();
        d->window->frontCardWidget()->cardNumberLineEdit()->setValidator(nullptr);
    }
}

ArbitraryCardPaymentWindow *ArbitraryCardPaymentModule::window() const
{
    return d->window;
}

void ArbitraryCardPaymentModule::onInitView(QWidget *parent)
{
    auto *window = new ArbitraryCardPaymentWindow(parent);
    d->window = window;
    window->installEventFilter(this);
    setView(window);
    setCustomAlignment(window, Qt::AlignCenter);

    d->validator = new CardNumberValidator(this);
    FrontBankCardWidget *front = window->frontCardWidget();
    OrvLineEdit *number = front->cardNumberLineEdit();
    OrvLineEdit *month = front->expirationMonthLineEdit();
    OrvLineEdit *year = front->expirationYearLineEdit();
    OrvLineEdit *cvc = window->backCardWidget()->cvcLineEdit();
    OrvButtonBox *buttons = window->buttonBox();
    number->setValidator(d->validator);

    d->focusManager.addChain(Qt::Vertical, {number, year, buttons});
    d->focusManager.addChain(Qt::Vertical, {number, month, buttons});
    d->focusManager.addChain(Qt::Horizontal, {number, month, year, cvc});
    d->focusManager.addChain(Qt::Vertical, {cvc, buttons});
    // Installed after the module's filter, so it sees the keys first.
    window->installEventFilter(&d->focusManager);
    for (QWidget *member : {static_cast<QWidget *>(number), static_cast<QWidget *>(month), static_cast<QWidget *>(year),
                            static_cast<QWidget *>(cvc), static_cast<QWidget *>(buttons)})
        d->focusChain.add(member);

    connect(buttons, qOverload<int>(&OrvButtonBox::buttonPressed), this, &ArbitraryCardPaymentModule::handleButtonPress);
    connect(d->validator, &CardNumberValidator::lastSymbolEntered, this, &ArbitraryCardPaymentModule::handleInputFinish);
    for (OrvLineEdit *field : {month, year, cvc})
        connect(field, &OrvLineEdit::lastSymbolEntered, this, &ArbitraryCardPaymentModule::handleInputFinish);
}

bool ArbitraryCardPaymentModule::onInstructionReceived(const QString &instructions)
{
    const QUrlQuery query = AccountInstructions::query(instructions);
    d->amount = AccountInstructions::decimal(AccountInstructions::item(query, "amount"));
    d->orderId = AccountInstructions::item(query, "orderId");
    d->command = AccountInstructions::item(query, "cmd");
    d->confirmButton.setText(AccountInstructions::item(query, "confirmButtonText"));
    if (d->command == QLatin1String(ArbitraryCardDoPayment) && d->amount <= 0)
        warn() << "no amount to pay:" << AccountInstructions::item(query, "amount");
    else if (d->command != QLatin1String(ArbitraryCardDoPayment) && d->command != QLatin1String(ArbitraryCardCollectBankInfo))
        warn() << "unknown command:" << d->command;
    d->rebuildButtons();
    return true;
}

void ArbitraryCardPaymentModule::onActivate()
{
    // Each opening serves one request: the instruction that follows (if
    // any) says which.
    d->amount = 0;
    d->orderId.clear();
    d->command.clear();
    d->reported = false;
    d->paymentPending = false;
    d->rebuildButtons();
    if (d->window) {
        // Sized by its styled contents, centred again.
        resizeToSizeHint(d->window);
        setCustomAlignment(d->window, Qt::AlignCenter);
        d->window->setDefaultFocus();
    }
    d->fillTimer->start(orv_applyFastTimeMultiplyer(FillFormTimeoutMs));
}

void ArbitraryCardPaymentModule::onDeactivate()
{
    if (ApplicationContext *context = appContext())
        context->closeKeyboard();
    d->fillTimer->stop();
    if (d->window)
        d->window->clearCardInfo();
    // The busy state ends with the screen; a payment on its way still reports.
    d->leaveBusy();
}

void ArbitraryCardPaymentModule::handleInputFinish()
{
    d->focusChain.focusNext();
}

void ArbitraryCardPaymentModule::handleButtonPress(int buttonId)
{
    if (d->paymentPending)
        return;
    switch (buttonId) {
    case OrvZuStandardButtons::CLOSE: d->cancel(); break;
    case ConfirmButtonId: {
        if (!d->validate())
            return;
        d->fillTimer->stop();
        Sberbank::BankCardInfo card = d->cardFromWindow();
        d->report(card);
        card.wipe();
        if (d->window)
            d->window->clearCardInfo();
        info() << "card handed on";
        emitExit();
        break;
    }
    case OrvZuStandardButtons::PERFORM_PAYMENT:
        if (d->amount > 0 && d->validate())
            d->performPayment();
        break;
    default: break;
    }
}

void ArbitraryCardPaymentModule::handleNewPaymentStatus()
{
    auto *changed = qobject_cast<Sberbank::CardPayment *>(sender());
    if (!d->paymentPending || !changed || changed != d->payment)
        return;
    d->paymentPending = false;
    d->leaveBusy();
    info() << "payment status" << changed->status();
    d->report(changed);
    emitExit();
}

void ArbitraryCardPaymentModule::onFillFormTimeout()
{
    if (!d->window || !d->window->isVisible())
        return;
    info() << "card form left alone: cancelled";
    d->cancel();
    addHighestNotification(QCoreApplication::translate("QObject", "WARNING"),
                           QCoreApplication::translate("Zu::ArbitraryCardPaymentModule", "CARD_INFO_TIMEOUT"));
}

bool ArbitraryCardPaymentModule::eventFilter(QObject *watched, QEvent *event)
{
    if (d->window && watched == d->window && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Home || key == ArbitraryCardBackKey)
            d->cancel();
        return true;
    }
    return OrvApplicationModule::eventFilter(watched, event);
}

} // namespace Zu

#include "moc_arbitrarycardpaymentmodule.cpp"
