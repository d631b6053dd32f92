#include "catalogue/views/orvmessagewidgetcontroller.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/applicationservices.h"
#include "app/core/orvfirmwaremessagecontroller.h"
#include "app/core/servicefacade.h"
#include "commerce/analyticslogger.h"
#include "commerce/promotionusagetracker.h"
#include "core/orvkeycodes.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "models/messagelistmodel.h"
#include "operations/operationbase.h"
#include "platform/typed/sdpmessage.h"
#include "platform/typed/sdppromotionlink.h"
#include "toolkit/orvbutton.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvzumessagedetailswindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>

namespace {

const char MessageControllerTag[] = "MessageWidgetController:";

// Roles of the operator message list model.
enum MessageRole {
    MessageIdRole = 32,
    MessageReadRole = 35,
    MessageHasMediaRole = 37,
    MessageLinkActionRole = 38,
    MessageHasLinkRole = 41,
    MessageHasFirmwareRole = 44,
    MessageLinkCaptionRole = 46,
    MessageOffersInactiveServiceRole = 47
};

// Home and the HomePage key differ only in bit 0x80.
const int MessageHomeKeyMask = ~0x80;

} // namespace

class OrvMessageWidgetControllerPrivate
{
public:
    explicit OrvMessageWidgetControllerPrivate(OrvMessageWidgetController *q) : q(q) { }

    QVariant messageData(int role) const { return messageIndex.data(role); }
    QString messageId() const { return messageData(MessageIdRole).toString(); }
    bool offersInactiveService() const { return messageData(MessageOffersInactiveServiceRole).toBool(); }
    Sdp::Analytics::PromotionLink promotionLink() const { return Sdp::Analytics::PromotionLink(message); }

    void rebuildButtons();
    void markRead();
    void step();
    void followLink();
    void subscribe();
    void quit();

    Zu::ApplicationControllerInterface *appController() const { return context ? context->appController() : nullptr; }
    OrvNotificationEngine *notificationEngine() const
    {
        return context ? context->notificationEngine() : OrvNotificationEngine::instance();
    }

    OrvMessageWidgetController *q;
    QPointer<Zu::ApplicationContext> context;
    int currentButton = OrvZuStandardButtons::NEXT;
    QPersistentModelIndex messageIndex;
    Orv::SDPMessage message;
    QPointer<OrvZuMessageDetailsWindow> window;
    QPointer<Zu::Messages::MessageListModel> model;
};

void OrvMessageWidgetControllerPrivate::rebuildButtons()
{
    // The window knows nothing to select before its first message.
    const int selected = window->currentButton();
    if (selected >= 0)
        currentButton = selected;

    const int row = messageIndex.row();
    QList<OrvZuStandardButtons::StandardButton> details{OrvZuStandardButtons::QUIT};
    if (row > 0)
        details << OrvZuStandardButtons::NEXT;
    details << OrvZuStandardButtons::MESSAGE_DETAILS;
    window->setDetailsButtons(details);
    if (row == 0 && currentButton == OrvZuStandardButtons::NEXT)
        currentButton = OrvZuStandardButtons::QUIT;
    window->setCurrentButton(currentButton);

    QList<OrvZuStandardButtons::StandardButton> main;
    if (offersInactiveService())
        main << OrvZuStandardButtons::SUBSCRIBE_SERVICE;
    if (messageData(MessageHasMediaRole).toBool())
        main << OrvZuStandardButtons::VIEW_NOW;
    if (messageData(MessageHasLinkRole).toBool()) {
        // One shared button for the whole program: its caption is this
        // message's until another message sets it.
        if (OrvButton *link = OrvZuStandardButtons::instance()->button(OrvZuStandardButtons::MESSAGE_LINK_TO_CONTENT))
            link->setText(messageData(MessageLinkCaptionRole).toString());
        main << OrvZuStandardButtons::MESSAGE_LINK_TO_CONTENT;
    }
    if (messageData(MessageHasFirmwareRole).toBool())
        main << OrvZuStandardButtons::UPDATE_NOW << OrvZuStandardButtons::REMIND_LATER;
    window->setMainButtons(main);
}

void OrvMessageWidgetControllerPrivate::markRead()
{
    if (model && messageIndex.isValid())
        model->setData(messageIndex, true, MessageReadRole);
}

void OrvMessageWidgetControllerPrivate::step()
{
    if (!messageIndex.isValid())
        return;
    const QModelIndex above = messageIndex.sibling(messageIndex.row() - 1, messageIndex.column());
    if (!above.isValid())
        return;
    markRead();
    q->setMessageIndex(above);
    Q_EMIT q->onActivated(above);
}

void OrvMessageWidgetControllerPrivate::followLink()
{
    const QString action = messageData(MessageLinkActionRole).toString();
    Zu::ApplicationControllerInterface *controller = appController();
    if (!controller)
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << MessageControllerTag << "no application controller: link not followed";
    const bool handled = controller && !action.isEmpty() && controller->requestAction(action);
    const Sdp::Analytics::PromotionLink link = promotionLink();
    if (!handled) {
        Zu::Analytics::Logger::logInvalidLinkIgnored(link);
        return;
    }
    Zu::ApplicationServices *services = Zu::ApplicationServices::instance();
    if (Zu::Analytics::PromotionUsageTracker *tracker = services ? services->promotionTracker() : nullptr)
        tracker->onPromotionLinkOpened(link);
    Zu::Analytics::Logger::logLinkedContentOpened(link);
}

void OrvMessageWidgetControllerPrivate::subscribe()
{
    Zu::Analytics::Logger::logInPlacePurchaseClicked(promotionLink());
    Zu::ServiceFacade *facade = context ? context->serviceFacade() : nullptr;
    auto *operation = qobject_cast<Zu::OperationBase *>(facade ? facade->createUniqueServiceSubscriptionFrom(message) : nullptr);
    if (!operation) {
        OrvLogMessage(OrvLog::Info, OrvLog::Gui) << MessageControllerTag << "no subscription for message" << messageId();
        return;
    }
    // The facade owns the operation and drops it at its next request.
    QObject::connect(operation, &Zu::OperationBase::success, q, &OrvMessageWidgetController::orvHide);
    operation->run();
}

void OrvMessageWidgetControllerPrivate::quit()
{
    if (!offersInactiveService()) {
        q->closeMessage();
        return;
    }
    OrvNotificationEngine *engine = notificationEngine();
    if (!engine) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << MessageControllerTag << "no notification engine: quit unconfirmed";
        return;
    }
    engine->addConfirmNotification(QCoreApplication::translate("QObject", "INFORMATION"),
                                   OrvMessageWidgetController::tr("CONFIRM_TEXT_ABOUT_QUIT"), QString(), q,
                                   QByteArray("closeMessage"), false);
}

OrvMessageWidgetController::OrvMessageWidgetController(OrvZuMessageDetailsWindow *window,
                                                       Zu::Messages::MessageListModel *model)
    : OrvWidgetController(window)
    , d(new OrvMessageWidgetControllerPrivate(this))
{
    d->context = appContext();
    d->window = window;
    d->model = model;
    if (model)
        connect(model, &OrvDataItemListModel::dataFieldChanged, window, &OrvZuMessageDetailsWindow::setMessageFieldData);
    connect(window, qOverload<int>(&OrvZuDetailsWindow::buttonPressed), this, &OrvMessageWidgetController::buttonClicked);
    setView(window, QStringLiteral("message"));
}

OrvMessageWidgetController::~OrvMessageWidgetController() = default;

void OrvMessageWidgetController::setMessageIndex(const QModelIndex &index)
{
    if (!index.isValid() || !d->window)
        return;
    d->messageIndex = index;
    d->message = Orv::SDPMessage(d->model ? d->model->itemFromIndex(index) : OrvDataStorageItem());
    updateMessageText(index);
    d->window->setMessageIndex(index);
    d->rebuildButtons();
}

QModelIndex OrvMessageWidgetController::messageIndex() const
{
    return d->messageIndex;
}

void OrvMessageWidgetController::orvShow()
{
    if (!d->window)
        return;
    if (!d->window->isVisible()) {
        d->window->raise();
        d->window->setVisible(true);
    }
    d->window->open();
    d->window->setCurrentButton(d->currentButton);
    if (!d->messageIndex.isValid())
        return;
    if (OrvNotificationEngine *engine = d->notificationEngine())
        engine->remove(QStringLiteral("MESSAGE_") + d->messageId());
}

void OrvMessageWidgetController::orvHide()
{
    d->markRead();
    if (d->window)
        d->window->hide();
    Q_EMIT exited();
}

void OrvMessageWidgetController::updateMessageText(const QModelIndex &index)
{
    if (index.isValid() && d->model)
        d->model->loadMessageText(index);
}

void OrvMessageWidgetController::updateModel()
{
    if (d->model)
        d->model->storageDataChanged();
}

bool OrvMessageWidgetController::hasUnreadMessages() const
{
    return d->model && d->model->hasUnreadMessages();
}

void OrvMessageWidgetController::deactivate()
{
    d->markRead();
}

bool OrvMessageWidgetController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && d->window) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Orv::Key_Back || (key & MessageHomeKeyMask) == Qt::Key_Home) {
            if (d->window->mode() != OrvZuDetailsWindow::ButtonsMode)
                d->window->setMode(OrvZuDetailsWindow::ButtonsMode);
            else
                d->quit();
            return true;
        }
    }
    return OrvWidgetController::eventFilter(watched, event);
}

void OrvMessageWidgetController::buttonClicked(int id)
{
    switch (id) {
    case OrvZuStandardButtons::VIEW_NOW:
        Q_EMIT requestAction(QStringLiteral("playMessage?id=%1").arg(d->messageId()));
        break;
    case OrvZuStandardButtons::SUBSCRIBE_SERVICE: d->subscribe(); break;
    case OrvZuStandardButtons::NEXT: d->step(); break;
    case OrvZuStandardButtons::MESSAGE_LINK_TO_CONTENT: d->followLink(); break;
    case OrvZuStandardButtons::UPDATE_NOW:
        if (OrvFirmwareMessageController *firmware = d->context ? d->context->firmwareMessageController() : nullptr)
            firmware->showFirmwareRebootOffer();
        else
            OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << MessageControllerTag << "no firmware controller: reboot not offered";
        break;
    case OrvZuStandardButtons::REMIND_LATER: orvHide(); break;
    case OrvZuStandardButtons::QUIT: d->quit(); break;
    default:
        // MESSAGE_DETAILS is the window's own.
        break;
    }
}

void OrvMessageWidgetController::closeMessage()
{
    const Sdp::Analytics::PromotionLink link = d->promotionLink();
    orvHide();
    Zu::Analytics::Logger::logMessageClosed(link);
}

#include "moc_orvmessagewidgetcontroller.cpp"
