#include "settings/account/promocodemodule.h"

#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "commerce/orvsdpservicecontroller.h"
#include "core/orvapplication.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "operations/detachablerequest_p.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdppromocodeinfo.h"
#include "platform/typed/sdpservice.h"
#include "settings/account/promocodeservice.h"
#include "settings/account/promocodewindow.h"
#include "toolkit/orvuihelpers.h"
#include "vod/orvsdpvodmodule.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QLocale>

#include <climits>

namespace {

enum PromoCodeTaskId {
    PromoCodeCheckTask = 0,
    PromoCodeActivationTask = 1
};

const int PromoCodeSecondsPerDay = 86400;

Sdp::BackendGateway *promoCodeGateway()
{
    Zu::ApplicationContext *context = appContext();
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    return sdp ? sdp->gateway() : nullptr;
}

OrvSDPServiceController *promoCodeServiceController()
{
    Zu::ApplicationContext *context = appContext();
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    return sdp ? qobject_cast<OrvSDPServiceController *>(sdp->serviceController()) : nullptr;
}

} // namespace

namespace Zu {

class PromoCodeModulePrivate
{
public:
    explicit PromoCodeModulePrivate(PromoCodeModule *q) : module(q) { }
    ~PromoCodeModulePrivate() { dropPendingRequest(); }

    QString tr(const char *id) const { return PromoCodeModule::tr(id); }

    QString objectTypeWord(int type) const
    {
        switch (type) {
        case 1: return tr("MOVIE");
        case 2: return tr("SEASON");
        case 3: return tr("SERVICE");
        default: return QString();
        }
    }

    // The text's %1, %2 and %3: the type word, the name, the duration.
    QString fill(const QString &pattern) const
    {
        const int days = qBound(0, info.promoPeriodDay, INT_MAX / PromoCodeSecondsPerDay);
        return pattern.arg(objectTypeWord(info.objectType()), info.objectName,
                           durationToText(days * PromoCodeSecondsPerDay, QLocale::LongFormat, Nominative));
    }

    int serviceType() const
    {
        OrvSDPServiceController *services = promoCodeServiceController();
        if (!services || info.objectType() != 3)
            return 0;
        return Orv::SdpService(services->service(info.objectId)).typeCode();
    }

    void showEntryPage()
    {
        window->setMode(PromoCodeWindow::EntryMode);
        window->setHeader(tr("PROMO_CODE_ACTIVATION"));
        window->setText(tr("PROMO_CODE_ENTER"));
        window->setButtons({OrvZuStandardButtons::ACTIVATE});
        window->setButtonEnabled(OrvZuStandardButtons::ACTIVATE, false);
    }

    void showInfoPage()
    {
        window->setText(fill(tr("PROMO_CODE_INFO_%1_%2_%3")));
        window->setButtons({OrvZuStandardButtons::CONTINUE, OrvZuStandardButtons::CANCEL});
        window->setMode(PromoCodeWindow::InfoMode);
    }

    void showActivatedPage()
    {
        const int type = info.objectType();
        const bool viewNow = type == 1 || type == 2 || (type == 3 && serviceType() == Orv::VodAbonementServiceType);
        window->setText(fill(tr("ACTIVATED_%1_%2_%3")));
        window->setButtons({viewNow ? OrvZuStandardButtons::VIEW_NOW : OrvZuStandardButtons::DETAILS, OrvZuStandardButtons::CLOSE});
        window->setMode(PromoCodeWindow::ResultMode);
    }

    void showErrorPage(const Orv::AsyncTaskResult *result)
    {
        window->setHeader(tr("ACTIVATION_ERROR"));
        window->setText(tr("ACTIVATION_ERROR_%1_%2").arg(QString::number(result->errorCode()), result->errorString()));
        window->setButtons({OrvZuStandardButtons::CLOSE});
        window->setMode(PromoCodeWindow::ResultMode);
    }

    void setBusy(bool on)
    {
        if (busy == on)
            return;
        busy = on;
        if (!orvApp)
            return;
        if (on)
            orvApp->enterHourGlassState();
        else
            orvApp->leaveHourGlassState();
    }

    void dropPendingRequest()
    {
        if (pending)
            pending->detach();
        pending = nullptr;
        setBusy(false);
    }

    // Sends the request the task stands for; false when there is no
    // platform to ask.
    bool send(int taskId)
    {
        dropPendingRequest();
        Sdp::BackendGateway *gateway = promoCodeGateway();
        if (!gateway)
            return false;
        setBusy(true);
        auto *request = new DetachableRequest<Sdp::PromoCodeInfo>(
            &pending, [this](Orv::AsyncTaskResult *result, Sdp::PromoCodeInfo &checked) { onTaskEnded(result, checked); });
        Orv::AsyncTaskResult *task = nullptr;
        const QString code = window->code();
        if (taskId == PromoCodeCheckTask) {
            task = gateway->checkPromoCode(code, &request->target);
        } else {
            OrvUserProfileEngine *profiles = OrvUserProfileEngine::instance();
            OrvUserProfile *profile = profiles ? profiles->currentProfile() : nullptr;
            task = gateway->activatePromoCode(code, profile ? profile->id().toInt() : -1);
        }
        if (!task) {
            delete request;
            setBusy(false);
            return false;
        }
        task->setId(taskId)->ownListener(request);
        return true;
    }

    void onTaskEnded(Orv::AsyncTaskResult *result, const Sdp::PromoCodeInfo &checked)
    {
        setBusy(false);
        if (result->hasError()) {
            module->warn() << "promo code request" << result->id() << "failed:" << result->errorCode();
            showErrorPage(result);
            return;
        }
        if (result->id() == PromoCodeCheckTask) {
            info = checked;
            showInfoPage();
            return;
        }
        showActivatedPage();
        ApplicationServices *services = ApplicationServices::instance();
        if (PromoCodes::Presentation::PromoCodeService *service = services ? services->promoCodeService() : nullptr)
            service->reloadStatusOfPromotedObject(info);
        else
            module->warn() << "no promo-code service: account data not refreshed";
    }

    PromoCodeModule *module;
    PromoCodeWindow *window = nullptr;
    // The last check's answer.
    Sdp::PromoCodeInfo info;
    DetachableRequest<Sdp::PromoCodeInfo> *pending = nullptr;
    bool busy = false;
};

PromoCodeModule::PromoCodeModule(QObject *parent) : OrvApplicationModule(parent), d(new PromoCodeModulePrivate(this))
{
    setLogTag("PromoCode");
    setBlackoutEnabled(true);
}

PromoCodeModule::~PromoCodeModule() = default;

PromoCodeWindow *PromoCodeModule::window() const
{
    return d->window;
}

QString PromoCodeModule::objectLink(const Sdp::PromoCodeInfo &info, int serviceType)
{
    const QString id = QString::number(info.objectId);
    switch (info.objectType()) {
    case 1: return QStringLiteral("linkTo?movieId=") + id;
    case 2: return QStringLiteral("linkTo?seasonId=") + id;
    case 3:
        if (serviceType == Orv::VodAbonementServiceType)
            return QStringLiteral("linkTo?dst=MovieSubscription&genreId=") + OrvSDPVodModule::AllCategoryID + id;
        if (serviceType == Orv::KaraokeAbonementType)
            return QStringLiteral("openModule?name=Karaoke");
        return QStringLiteral("linkTo?serviceId=%1&details=0").arg(id);
    default: return QString();
    }
}

void PromoCodeModule::onInitView(QWidget *parent)
{
    d->window = new PromoCodeWindow(parent);
    setCustomAlignment(d->window, Qt::AlignCenter);
    connect(d->window, &PromoCodeWindow::buttonPressed, this, &PromoCodeModule::onButtonPressed);
    setView(d->window);
}

void PromoCodeModule::onActivate()
{
    d->dropPendingRequest();
    if (d->window)
        d->showEntryPage();
}

void PromoCodeModule::onDeactivate()
{
    d->dropPendingRequest();
}

void PromoCodeModule::onButtonPressed(int id, const QVariant &)
{
    switch (id) {
    case OrvZuStandardButtons::ACTIVATE:
        if (d->window->code().size() != PromoCodeWindow::CodeLength)
            return;
        if (!d->send(PromoCodeCheckTask))
            warn() << "no platform gateway: promo code not checked";
        return;
    case OrvZuStandardButtons::CONTINUE:
        if (!d->send(PromoCodeActivationTask))
            warn() << "no platform gateway: promo code not activated";
        return;
    case OrvZuStandardButtons::VIEW_NOW:
    case OrvZuStandardButtons::DETAILS: {
        const QString link = objectLink(d->info, d->serviceType());
        emitExit();
        if (!link.isEmpty())
            Q_EMIT requestAction(link);
        return;
    }
    case OrvZuStandardButtons::CANCEL:
    case OrvZuStandardButtons::CLOSE: emitExit(); return;
    default: return;
    }
}

} // namespace Zu

#include "moc_promocodemodule.cpp"
