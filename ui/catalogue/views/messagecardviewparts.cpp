#include "catalogue/views/messagecardviewparts.h"

#include "catalogue/views/accountviewfactory.h"
#include "catalogue/views/orvmessagewidgetcontroller.h"
#include "core/orvlogmessage.h"
#include "widgets/windows/orvzumessagedetailswindow.h"

#include <QtCore/QPointer>

namespace Zu {

namespace {

// The card's side of the message controller, which itself lives as long
// as its window.
class MessageCardControllerAdapter : public MessageCardController
{
public:
    MessageCardControllerAdapter(OrvMessageWidgetController *controller, QObject *parent)
        : MessageCardController(parent)
        , m_controller(controller)
    {
        connect(controller, &OrvMessageWidgetController::requestAction, this, &MessageCardController::requestAction);
        connect(controller, &OrvMessageWidgetController::exited, this, &MessageCardController::exited);
    }

    void setMessageIndex(const QModelIndex &index) override
    {
        if (m_controller)
            m_controller->setMessageIndex(index);
    }
    void deactivate() override
    {
        if (m_controller)
            m_controller->deactivate();
    }

private:
    QPointer<OrvMessageWidgetController> m_controller;
};

} // namespace

QWidget *MessageCardViewParts::createMessageDetailsWindow(QWidget *parent)
{
    return ::createMessageDetailsWindow(parent);
}

void MessageCardViewParts::openMessageDetailsWindow(QWidget *window)
{
    if (!window)
        return;
    if (auto *controller = window->findChild<OrvMessageWidgetController *>(QString(), Qt::FindDirectChildrenOnly)) {
        controller->orvShow();
        return;
    }
    if (auto *details = qobject_cast<OrvZuMessageDetailsWindow *>(window))
        details->open();
}

MessageCardController *MessageCardViewParts::createMessageWidgetController(QWidget *window,
                                                                           Messages::MessageListModel *model,
                                                                           QObject *parent)
{
    auto *details = qobject_cast<OrvZuMessageDetailsWindow *>(window);
    if (!details) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "MESSAGE_CARD:"
                                                    << "not a message details window: no controller";
        return nullptr;
    }
    auto *controller = new OrvMessageWidgetController(details, model);
    details->installEventFilter(controller);
    return new MessageCardControllerAdapter(controller, parent);
}

} // namespace Zu
