#include "services/plimmodule.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "core/orvkeycodes.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpplimcode.h"
#include "services/plimwindow.h"
#include "toolkit/orvsubwindowmanager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>

#include <functional>
#include <memory>

namespace {

const char s_plimTag[] = "PLIM_MODULE";

Sdp::BackendGateway *plimGateway()
{
    Zu::ApplicationContext *context = appContext();
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    return sdp ? sdp->gateway() : nullptr;
}

// A request's answer lands in its own record, owned by the request, so an
// answer after the screen is gone writes nowhere.
struct PendingAnswer : public Orv::AsyncTaskResult::Listener
{
    QPointer<PlimModule> module;
    Sdp::PlimCode code;
    Sdp::PlimPossibility possibility;
    std::function<void(Orv::AsyncTaskResult *, PendingAnswer *)> handler;

    void onReady(Orv::AsyncTaskResult *result) override
    {
        if (module && handler)
            handler(result, this);
    }
};

} // namespace

class PlimModulePrivate
{
public:
    explicit PlimModulePrivate(PlimModule *module) : q(module) { }

    void request(int id)
    {
        Sdp::BackendGateway *gateway = ownGateway ? ownGateway : plimGateway();
        if (!gateway) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << s_plimTag << "no platform gateway: request" << id << "not sent";
            showError();
            return;
        }
        auto *pending = new PendingAnswer;
        pending->module = q;
        pending->handler = [this](Orv::AsyncTaskResult *result, PendingAnswer *answer) { onReady(result, answer); };
        Orv::AsyncTaskResult *result = nullptr;
        if (id == PlimModule::PossibilityRequest)
            result = gateway->checkPlimMigrationPossibility(&pending->possibility);
        else if (id == PlimModule::PromocodeRequest)
            result = gateway->getPlimCode(&pending->code);
        else
            result = gateway->setPlimGroup();
        result->setId(id);
        result->ownListener(pending);
    }

    void showError()
    {
        if (!window)
            return;
        window->setPromocode(QString());
        window->setStatus(PlimModule::tr("PLIM_MODULE_ERROR"), PlimWindow::ErrorIcon);
        window->setMode(PlimWindow::StatusMode);
    }

    void onReady(Orv::AsyncTaskResult *result, PendingAnswer *answer)
    {
        const int id = result->id();
        if (result->hasError()) {
            OrvLogMessage(OrvLog::Error, OrvLog::Gui) << "Error: code" << result->errorCode() << "message" << result->errorString();
            if (id == PlimModule::PossibilityRequest) {
                possibility = Sdp::PlimPossibility();
                request(PlimModule::PromocodeRequest);
            } else {
                showError();
            }
            return;
        }
        if (id == PlimModule::PossibilityRequest) {
            possibility = answer->possibility;
            // Only an exact "1" sets a flag.
            if (possibility.is_newui_migration_possible == QLatin1String("1")) {
                window->setMode(PlimWindow::MigrationMode);
            } else if (possibility.is_newui_migration_after_rollback_possible == QLatin1String("1")) {
                window->setMigrationAfterRollbackData(possibility.devices);
                window->setMode(PlimWindow::MigrationAfterRollbackMode);
            } else {
                request(PlimModule::PromocodeRequest);
            }
        } else if (id == PlimModule::PromocodeRequest) {
            const Sdp::PlimCode &code = answer->code;
            // The code itself is a secret of the account: not logged.
            OrvLogMessage(OrvLog::Info, OrvLog::Gui) << "virtual void PlimModulePrivate::onReady(Orv::AsyncTaskResult*)"
                                                      << QStringLiteral("received PlimCode: id=%1 isActivated=%2")
                                                             .arg(code.id)
                                                             .arg(code.is_activated ? 1 : 0);
            window->setPromocode(code.promocode);
            if (code.is_activated) {
                window->setStatus(PlimModule::tr("PLIM_PROMOCODE_ACTIVATED"), PlimWindow::SuccessIcon);
                window->setMode(PlimWindow::StatusMode);
            } else {
                window->setMode(PlimWindow::PromocodeMode);
            }
        } else if (id == PlimModule::MoveRequest) {
            Zu::ApplicationContext *context = appContext();
            if (Zu::ApplicationControllerInterface *controller = context ? context->appController() : nullptr)
                controller->rebootSTB();
        }
    }

    void confirmMove()
    {
        auto *notice = new OrvNotification(PlimModule::tr("TRY_PLIM"), PlimModule::tr("CONFIRM_PLIM_UPDATE"), OrvNotification::Highest);
        notice->addAction(QCoreApplication::translate("QObject", "OK"), q, "setPlimGroup", true);
        notice->addAction(QCoreApplication::translate("QObject", "DO_NOT_WANT"), QString(), false);
        OrvNotificationEngine *engine = OrvNotificationEngine::instance();
        if (!engine) {
            delete notice;
            OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << s_plimTag << "no notification engine: confirmation not shown";
            return;
        }
        // The engine owns the record from here, shown or not.
        if (!engine->addNotification(notice))
            OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << s_plimTag << "confirmation not queued";
    }

    PlimModule *q;
    // Null: the program's client's.
    Sdp::BackendGateway *ownGateway = nullptr;
    PlimWindow *window = nullptr;
    Sdp::PlimPossibility possibility;
};

PlimModule::PlimModule(QObject *parent) : PlimModule(nullptr, parent) { }

PlimModule::PlimModule(Sdp::BackendGateway *gateway, QObject *parent)
    : OrvApplicationModule(parent), d(new PlimModulePrivate(this))
{
    setLogTag(s_plimTag);
    d->ownGateway = gateway;
}

PlimModule::~PlimModule() = default;

QList<QPair<int, QString>> PlimModule::tooltip() const
{
    return {};
}

PlimWindow *PlimModule::window() const
{
    return d->window;
}

void PlimModule::setPlimGroup()
{
    d->request(MoveRequest);
}

void PlimModule::onInitView(QWidget *parent)
{
    d->window = new PlimWindow(parent);
    d->window->installEventFilter(this);
    setView(d->window);
}

void PlimModule::onActivate()
{
    if (QWidget *parent = d->window->parentWidget())
        d->window->resize(parent->size());
    setFocusInSubWindow(d->window);
    d->request(PossibilityRequest);
}

void PlimModule::onDeactivate()
{
    d->window->setStatus(QString(), PlimWindow::NoIcon);
    d->window->setMode(PlimWindow::StatusMode);
    d->possibility = Sdp::PlimPossibility();
}

bool PlimModule::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->window && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Home || key == Orv::Key_Back) {
            emitExit();
            return true;
        }
        const PlimWindow::Mode mode = d->window->mode();
        if (key == Qt::Key_Return && (mode == PlimWindow::MigrationMode || mode == PlimWindow::MigrationAfterRollbackMode))
            d->confirmMove();
    }
    return OrvApplicationModule::eventFilter(watched, event);
}

#include "moc_plimmodule.cpp"
