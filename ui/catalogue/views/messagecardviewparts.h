#ifndef ZU_MESSAGECARDVIEWPARTS_H
#define ZU_MESSAGECARDVIEWPARTS_H

#include "operations/messagecardparts.h"

namespace Zu {

// The message card as the program has it: the operator message details
// window and its OrvMessageWidgetController, installed as the window's
// event filter so that Back and Home quit the message.
class MessageCardViewParts : public MessageCardParts
{
public:
    QWidget *createMessageDetailsWindow(QWidget *parent) override;
    // Shows the window through its controller; a window without one is
    // only opened.
    void openMessageDetailsWindow(QWidget *window) override;
    MessageCardController *createMessageWidgetController(QWidget *window, Messages::MessageListModel *model,
                                                         QObject *parent) override;
};

} // namespace Zu

#endif // ZU_MESSAGECARDVIEWPARTS_H
