#ifndef ZU_MESSAGECARDPARTS_H
#define ZU_MESSAGECARDPARTS_H

#include <QtCore/QModelIndex>
#include <QtCore/QObject>
#include <QtCore/QString>

class QWidget;

namespace Zu {

namespace Messages {
class MessageListModel;
}

// The controller of the message details window's buttons (reading, opening
// the linked content, subscribing, closing) for the message it is given.
class MessageCardController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void setMessageIndex(const QModelIndex &index) = 0;
    virtual void deactivate() = 0;

Q_SIGNALS:
    void requestAction(const QString &action);
    void exited();
};

// The window and controller the message card is made of; the composition
// root installs the program's. Without parts the card has no view and
// opening a message only logs.
class MessageCardParts
{
public:
    virtual ~MessageCardParts();

    // The details window as a child of parent; null when none can be made.
    virtual QWidget *createMessageDetailsWindow(QWidget *parent) = 0;
    virtual void openMessageDetailsWindow(QWidget *window) = 0;
    // Owned by parent.
    virtual MessageCardController *createMessageWidgetController(QWidget *window, Messages::MessageListModel *model,
                                                                 QObject *parent) = 0;

    // Not owned; null until installed.
    static MessageCardParts *instance();
    static void setInstance(MessageCardParts *parts);
};

} // namespace Zu

#endif // ZU_MESSAGECARDPARTS_H
