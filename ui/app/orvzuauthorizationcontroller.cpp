#include "app/orvzuauthorizationcontroller.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/datamodules.h"
#include "app/offertext.h"
#include "catalogue/accountwindowfactory.h"
#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/orvmydevicesgroup.h"
#include "toolkit/orvsubwindowmanager.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/zumultilangugetextbrowserwindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtNetwork/QNetworkReply>

namespace {

const char AuthControllerTag[] = "AUTH_CONTROLLER:";
const char AuthControllerOfferPath[] = "images/offer/%1.txt";
const char AuthControllerOfferErrorId[] = "offerLoadingError";

QString authControllerText(const char *id)
{
    return QCoreApplication::translate("QObject", id);
}

// The id names a file on the platform: a plain name only, so that no id
// can lead the request to another path or add a query.
bool isPlainOfferId(const QString &id)
{
    // \z, not $: "$" also matches before a final line break.
    static const QRegularExpression plain(QStringLiteral("\\A[A-Za-z0-9_.-]{1,128}\\z"));
    return plain.match(id).hasMatch();
}

} // namespace

class OrvZuAuthorizationControllerPrivate
{
public:
    explicit OrvZuAuthorizationControllerPrivate(OrvZuAuthorizationController *q, OrvSDP *sdp)
        : q_ptr(q), sdp(sdp), stb(appContext() ? appContext()->stb() : OrvStb::instance())
    {
    }

    void createOfferWindow();
    void loadOfferText();
    void showOfferError(const QString &reason);
    void capOfferDownload();
    void queueUnbindNotice(const QString &text, const char *buttonText, const char *slot);

    OrvZuAuthorizationController *q_ptr;
    OrvSDP *sdp;
    OrvStb *stb;
    QPointer<Zu::ZuMultilangugeTextBrowserWindow> offerWindow;
    // The load in flight; an earlier one that ends late is dropped.
    QPointer<QNetworkReply> offerReply;
    // The load in flight was given up for its size.
    bool offerTooLarge = false;

    Q_DECLARE_PUBLIC(OrvZuAuthorizationController)
};

void OrvZuAuthorizationControllerPrivate::createOfferWindow()
{
    Q_Q(OrvZuAuthorizationController);
    offerWindow = createTwoOfferWindow(appContext() ? appContext()->appWindow() : nullptr);
    offerWindow->setWindowFlags(offerWindow->windowFlags() | Qt::SubWindow);
    QObject::connect(offerWindow, &Zu::ZuMultilangugeTextBrowserWindow::buttonClicked, q,
                     &OrvZuAuthorizationController::processButton);
}

void OrvZuAuthorizationControllerPrivate::loadOfferText()
{
    Q_Q(OrvZuAuthorizationController);
    if (offerReply)
        offerReply->deleteLater();
    offerReply = nullptr;
    offerTooLarge = false;
    if (OrvNotificationEngine *engine = OrvNotificationEngine::instance())
        engine->remove(QString::fromLatin1(AuthControllerOfferErrorId));
    if (!sdp) {
        showOfferError(QStringLiteral("no platform client"));
        return;
    }
    const QString offerId = sdp->account().offerId;
    if (!isPlainOfferId(offerId)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << AuthControllerTag << "offer id refused, length" << offerId.size();
        showOfferError(QStringLiteral("invalid offer id"));
        return;
    }
    offerReply = sdp->getFromSDP(QString::fromLatin1(AuthControllerOfferPath).arg(offerId), false);
    // The announced length first, then what has come so far.
    QObject::connect(offerReply, &QNetworkReply::metaDataChanged, q, [this] { capOfferDownload(); });
    QObject::connect(offerReply, &QNetworkReply::readyRead, q, [this] { capOfferDownload(); });
    QObject::connect(offerReply, &QNetworkReply::finished, q, &OrvZuAuthorizationController::onOfferLoaded);
}

// Stops a download that announces or reaches more than the largest offer,
// before it is all in memory.
void OrvZuAuthorizationControllerPrivate::capOfferDownload()
{
    if (!offerReply || offerTooLarge)
        return;
    const qint64 received = offerReply->bytesAvailable();
    const qint64 announced = offerReply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (received <= Zu::MaxOfferTextBytes && announced <= Zu::MaxOfferTextBytes)
        return;
    OrvLogMessage(OrvLog::Warning, OrvLog::Gui)
        << AuthControllerTag << "offer text too large, download stopped at" << received << "bytes of" << announced;
    offerTooLarge = true;
    offerReply->abort();
}

// The window says why; the chain cannot go on without the offer, so a
// notice offers to load it again or to reboot.
void OrvZuAuthorizationControllerPrivate::showOfferError(const QString &reason)
{
    Q_Q(OrvZuAuthorizationController);
    const QString text = authControllerText("OFFER_LOADING_ERROR_%1").arg(reason);
    offerWindow->setText(text, QString());
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << AuthControllerTag << "no notification engine: no retry offered";
        return;
    }
    auto *notice = new OrvNotification(authControllerText("WARNING"), text, OrvNotification::Highest);
    notice->setId(QString::fromLatin1(AuthControllerOfferErrorId));
    notice->setStartTime(orv_currentDateTime());
    notice->setRejectWithoutActionEnabled(false);
    notice->addAction(authControllerText("REPEAT"), q, "showOffer", true);
    Zu::ApplicationContext *context = appContext();
    if (auto *controller = dynamic_cast<QObject *>(context ? context->appController() : nullptr))
        notice->addAction(authControllerText("REBOOT"), controller, "rebootSTB");
    else
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << AuthControllerTag << "no application controller: no reboot offered";
    engine->addNotification(notice);
}

void OrvZuAuthorizationControllerPrivate::queueUnbindNotice(const QString &text, const char *buttonText, const char *slot)
{
    Q_Q(OrvZuAuthorizationController);
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << AuthControllerTag << "no notification engine: unbinding not offered";
        return;
    }
    auto *notice = new OrvNotification(authControllerText("WARNING"), text, OrvNotification::Highest);
    notice->setStartTime(orv_currentDateTime());
    notice->addAction(authControllerText(buttonText), q, slot);
    notice->addAction(authControllerText("CANCEL"), QString());
    engine->addNotification(notice);
}

OrvZuAuthorizationController::OrvZuAuthorizationController(OrvSDP *sdp, QObject *parent)
    : QObject(parent), d_ptr(new OrvZuAuthorizationControllerPrivate(this, sdp))
{
}

OrvZuAuthorizationController::~OrvZuAuthorizationController()
{
    Q_D(OrvZuAuthorizationController);
    if (d->offerReply)
        d->offerReply->deleteLater();
}

Zu::ZuMultilangugeTextBrowserWindow *OrvZuAuthorizationController::offerWindow() const
{
    Q_D(const OrvZuAuthorizationController);
    return d->offerWindow;
}

void OrvZuAuthorizationController::showOffer()
{
    Q_D(OrvZuAuthorizationController);
    if (!d->offerWindow)
        d->createOfferWindow();
    d->offerWindow->setStandardButtons({});
    d->offerWindow->setText(authControllerText("OFFER_TEXT_LOADING"), QString());
    d->offerWindow->show();
    d->offerWindow->raise();
    setFocusInSubWindow(d->offerWindow);
    d->loadOfferText();
}

void OrvZuAuthorizationController::processButton(int buttonId)
{
    Q_D(OrvZuAuthorizationController);
    if (buttonId != OrvZuStandardButtons::ACCEPT || !d->sdp)
        return;
    if (!d->sdp->confirmOffer()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << AuthControllerTag << "offer confirmation refused, code"
                                                    << d->sdp->lastErrorCode();
        return;
    }
    if (d->offerWindow)
        d->offerWindow->hide();
    Q_EMIT offerAccepted();
}

void OrvZuAuthorizationController::onOfferLoaded()
{
    Q_D(OrvZuAuthorizationController);
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << AuthControllerTag << "null QNetworkReply";
        return;
    }
    reply->deleteLater();
    if (reply != d->offerReply || !d->offerWindow)
        return;
    d->offerReply = nullptr;
    if (d->offerTooLarge) {
        d->showOfferError(QStringLiteral("offer text too large"));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        OrvLogMessage(OrvLog::Error, OrvLog::Gui) << AuthControllerTag << "Error of loading an offer" << int(reply->error())
                                                  << reply->errorString();
        d->showOfferError(reply->errorString());
        return;
    }
    const QByteArray body = reply->readAll();
    OrvLogMessage(OrvLog::Info, OrvLog::Gui) << AuthControllerTag << "offer text loaded. Length" << body.size() << "bytes.";
    QString text;
    if (!Zu::decodeOfferText(body, &text)) {
        d->showOfferError(QStringLiteral("offer text too large"));
        return;
    }
    const QPair<QString, QString> parts = Zu::extractOfferText(text);
    d->offerWindow->setStandardButtons({OrvZuStandardButtons::ACCEPT});
    d->offerWindow->setText(parts.first, parts.second);
}

void OrvZuAuthorizationController::offerUnbindMurla()
{
    Q_D(OrvZuAuthorizationController);
    const QString login = d->sdp ? d->sdp->murlaLogin() : QString();
    d->queueUnbindNotice(tr("MURLA_OFFER_UNBIND_%1").arg(login), "LOG_OUT", "confirmUnbindMurla");
}

void OrvZuAuthorizationController::confirmUnbindMurla()
{
    Q_D(OrvZuAuthorizationController);
    const QString login = d->sdp ? d->sdp->murlaLogin() : QString();
    d->queueUnbindNotice(tr("MURLA_CONFIRM_UNBIND_%1").arg(login), "CONTINUE", "unbindMurla");
}

void OrvZuAuthorizationController::unbindMurla()
{
    Q_D(OrvZuAuthorizationController);
    Zu::DataModules *modules = appContext() ? appContext()->dataModules() : nullptr;
    Orv::MyDevicesGroup *group = modules ? modules->myDevicesGroup() : nullptr;
    if (!group || !d->stb) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << AuthControllerTag << "no device group or device: nothing unbound";
        return;
    }
    if (!group->removeDevice(d->stb->macAddress()))
        OrvLogMessage(OrvLog::Info, OrvLog::Gui) << AuthControllerTag << "this box is not in the device group";
}

#include "moc_orvzuauthorizationcontroller.cpp"
