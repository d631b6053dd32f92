#include "settings/account/offerbrowsermodule.h"

#include "app/core/applicationcontext.h"
#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "operations/detachablerequest_p.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/sdpbackendgateway.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvsubwindowmanager.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvtextbrowserwindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QVariant>
#include <QtGui/QKeyEvent>

namespace {

const int OfferBrowserBackKey = 0x0101000C;
// The button id of an answer by key.
const int OfferBrowserKeyAnswer = -1;

Sdp::BackendGateway *offerBrowserGateway()
{
    Zu::ApplicationContext *context = appContext();
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    return sdp ? sdp->gateway() : nullptr;
}

} // namespace

namespace Zu {

class OfferBrowserModulePrivate
{
public:
    explicit OfferBrowserModulePrivate(OfferBrowserModule *q) : module(q), gateway(offerBrowserGateway()) { }
    ~OfferBrowserModulePrivate() { dropPendingLoad(); }

    void dropPendingLoad()
    {
        if (pending)
            pending->detach();
        pending = nullptr;
    }

    void setAcceptEnabled(bool enabled)
    {
        if (!window)
            return;
        OrvButtonBox *box = window->buttonBox(0);
        box->setButtonEnabled(OrvZuStandardButtons::ACCEPT, enabled);
        if (enabled)
            box->setCurrentButton(OrvZuStandardButtons::ACCEPT);
        else if (box->currentButton() == OrvZuStandardButtons::ACCEPT)
            box->setCurrentButton(OrvZuStandardButtons::CANCEL);
    }

    void onLoaded(Orv::AsyncTaskResult *result, const QString &text)
    {
        textShown = !result->hasError();
        if (!textShown)
            module->warn() << "offer text not loaded:" << result->errorCode();
        if (window)
            window->setText(textShown ? text : result->errorString());
        setAcceptEnabled(textShown);
    }

    OfferBrowserModule *module;
    OrvTextBrowserWindow *window = nullptr;
    Sdp::BackendGateway *gateway;
    // The load whose answer the window waits for; null when none.
    DetachableRequest<QString> *pending = nullptr;
    bool textShown = false;
    bool answered = false;
};

OfferBrowserModule::OfferBrowserModule(QObject *parent) : OrvApplicationModule(parent), d(new OfferBrowserModulePrivate(this))
{
    setLogTag("OfferBrowser");
    setBlackoutEnabled(true);
}

OfferBrowserModule::~OfferBrowserModule() = default;

OrvTextBrowserWindow *OfferBrowserModule::window() const
{
    return d->window;
}

void OfferBrowserModule::onInitView(QWidget *parent)
{
    OrvTextBrowserWindow *window = createOfferWindow(parent);
    d->window = window;
    window->installEventFilter(this);
    window->setButtonAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    window->setWindowFlags(window->windowFlags() | Qt::SubWindow);
    connect(window, qOverload<int, const QVariant &>(&OrvTextBrowserWindow::buttonClicked), this,
            [this](int id, const QVariant &) { onButtonPressed(id); });
    OrvButtonBox *box = window->buttonBox(0);
    box->setObjectName(QStringLiteral("OfferBrowser_ButtonBox"));
    box->setMode(OrvButtonBox::Mode_TextOnly);
    box->setButtonAlignment(Qt::AlignCenter);
    // The row itself sits in the middle, under the text.
    box->setAlignment(Qt::AlignHCenter);
    window->setStandardButtons({OrvZuStandardButtons::ACCEPT, OrvZuStandardButtons::CANCEL}, 0);
    d->setAcceptEnabled(false);
    setView(window);
    setFocusInSubWindow(window);
}

void OfferBrowserModule::loadTextForOfferId(const QString &offerId)
{
    d->dropPendingLoad();
    d->textShown = false;
    d->answered = false;
    if (d->window)
        d->window->setText(QCoreApplication::translate("QObject", "OFFER_TEXT_LOADING"));
    d->setAcceptEnabled(false);
    if (!d->gateway)
        d->gateway = offerBrowserGateway();
    if (!d->gateway) {
        warn() << "no platform gateway: offer not loaded";
        return;
    }
    auto *request = new DetachableRequest<QString>(
        &d->pending, [this](Orv::AsyncTaskResult *result, QString &text) { d->onLoaded(result, text); });
    d->gateway->getOfferText(offerId, &request->target)->ownListener(request);
}

void OfferBrowserModule::onButtonPressed(int buttonId)
{
    if (d->answered)
        return;
    // The offer is accepted only as it is shown.
    if (buttonId == OrvZuStandardButtons::ACCEPT && !d->textShown)
        return;
    d->answered = true;
    d->dropPendingLoad();
    const bool accepted = buttonId == OrvZuStandardButtons::ACCEPT;
    const OrvCallback callback = callbackForResult();
    setCallbackForResult(OrvCallback());
    callback.invoke(Q_ARG(bool, accepted));
    emitExit();
}

void OfferBrowserModule::onDeactivate()
{
    d->dropPendingLoad();
    d->textShown = false;
    if (d->window)
        d->window->setText(QString());
    d->setAcceptEnabled(false);
}

bool OfferBrowserModule::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->window && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Home || key == OfferBrowserBackKey) {
            onButtonPressed(OfferBrowserKeyAnswer);
            return true;
        }
    }
    return OrvApplicationModule::eventFilter(watched, event);
}

} // namespace Zu

#include "moc_offerbrowsermodule.cpp"
