#ifndef ZU_MESSAGECARDMODULE_H
#define ZU_MESSAGECARDMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <memory>

class OrvSDPMessagesModule;

namespace Zu {

class MessageCardModulePrivate;

// The screen of one operator message ("MessageCard"), opened with the
// instruction "showMessages?id=<message id>". Its window and button
// controller come from the installed MessageCardParts; the model holds at
// most the one message last opened. The messages module is the program's
// unless one is given (not owned).
class MessageCardModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    static const char ModuleName[];

    explicit MessageCardModule(QObject *parent = nullptr);
    MessageCardModule(OrvSDPMessagesModule *messages, QObject *parent);
    ~MessageCardModule() override;

    // The message on the card; empty before one was opened.
    QString shownMessageId() const;

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    bool onInstructionReceived(const QString &instructions) override;

private:
    std::unique_ptr<MessageCardModulePrivate> d;
};

} // namespace Zu

#endif // ZU_MESSAGECARDMODULE_H
