#include "operations/messagecardmodule.h"

#include "operations/messagecardparts.h"

#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "models/messagelistmodel.h"
#include "platform/typed/orvsdpmessagesmodule.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtWidgets/QWidget>

namespace Zu {

namespace {
MessageCardParts *g_messageCardParts = nullptr;
}

MessageCardParts::~MessageCardParts()
{
    if (g_messageCardParts == this)
        g_messageCardParts = nullptr;
}

MessageCardParts *MessageCardParts::instance()
{
    return g_messageCardParts;
}

void MessageCardParts::setInstance(MessageCardParts *parts)
{
    g_messageCardParts = parts;
}

const char MessageCardModule::ModuleName[] = "MessageCard";

class MessageCardModulePrivate : public Messages::MessageListModel
{
public:
    void setupModel();
    void openMessage(const QString &id);

    QPointer<OrvSDPMessagesModule> messages;
    QPointer<QWidget> window;
    QPointer<MessageCardController> controller;
    MessageCardModule *module = nullptr;
    QString shownId;
};

void MessageCardModulePrivate::setupModel()
{
    setConnectedToDataSource(false);
    setImageLargePrefix(messageLargeImagePrefix());
    if (messages)
        // The model's slot is private: connected by name.
        QObject::connect(messages.data(), SIGNAL(messageTextLoaded(OrvId)), this, SLOT(onMessageTextLoaded(OrvId)),
                         Qt::UniqueConnection);
}

void MessageCardModulePrivate::openMessage(const QString &id)
{
    const OrvDataStorageItem message = messages ? messages->messageById(id) : OrvDataStorageItem();
    if (message.isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "MESSAGE_CARD: "
                                                       << "No message with id =" << id;
        return;
    }
    setItemsAndReset({message});
    shownId = id;
    if (controller)
        controller->setMessageIndex(index(0, 0));
    if (window && MessageCardParts::instance())
        MessageCardParts::instance()->openMessageDetailsWindow(window);
}

MessageCardModule::MessageCardModule(QObject *parent) : MessageCardModule(OrvSDPMessagesModule::instance(), parent)
{ }

MessageCardModule::MessageCardModule(OrvSDPMessagesModule *messages, QObject *parent)
    : OrvApplicationModule(parent)
    , d(new MessageCardModulePrivate)
{
    d->messages = messages;
    d->module = this;
    d->setDataSource(messages);
}

MessageCardModule::~MessageCardModule() = default;

QString MessageCardModule::shownMessageId() const
{
    return d->shownId;
}

void MessageCardModule::onInitView(QWidget *parent)
{
    MessageCardParts *parts = MessageCardParts::instance();
    QWidget *window = parts ? parts->createMessageDetailsWindow(parent) : nullptr;
    if (window)
        window->setWindowFlags(window->windowFlags() | Qt::SubWindow);
    d->window = window;
    setView(window);
    d->setupModel();
    if (!parts || !window)
        return;
    d->controller = parts->createMessageWidgetController(window, d.get(), this);
    if (d->controller) {
        connect(d->controller.data(), &MessageCardController::requestAction, this, &MessageCardModule::requestAction);
        connect(d->controller.data(), &MessageCardController::exited, this, &MessageCardModule::exit);
    }
}

void MessageCardModule::onActivate()
{
    if (d->window)
        resizeToSizeHint(d->window);
}

void MessageCardModule::onDeactivate()
{
    if (d->controller)
        d->controller->deactivate();
}

bool MessageCardModule::onInstructionReceived(const QString &instructions)
{
    const QUrl url(instructions);
    if (pathWithoutSlash(url) == QLatin1String("showMessages"))
        d->openMessage(QUrlQuery(url).queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded));
    return true;
}

} // namespace Zu

#include "moc_messagecardmodule.cpp"
#include "moc_messagecardparts.cpp"
