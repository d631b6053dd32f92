#ifndef ZU_CHANNELCARDMODULE_H
#define ZU_CHANNELCARDMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <memory>

class OrvSDPBTVModule;
class QVariant;

namespace Zu {

class ChannelCardModulePrivate;

// One channel as a card ("ChannelCard"): logo, description and the cover of
// the current programme, with the button SWITCH_ON_CHANNEL, which asks the
// shell for "playChannel?id=<id>". Opened with "?channelId=<id>"; a missing
// or non-numeric id is 0 and shows an empty card. The broadcast-TV module
// is the context's unless given (not owned). Closed by the shell's back and
// home keys.
class ChannelCardModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    explicit ChannelCardModule(QObject *parent = nullptr);
    ChannelCardModule(OrvSDPBTVModule *tv, QObject *parent);
    ~ChannelCardModule() override;

    // The channel shown; -1 before the first instruction.
    int channelId() const;

protected:
    void onInitView(QWidget *parent) override;
    bool onInstructionReceived(const QString &instructions) override;

private Q_SLOTS:
    void onButtonPressed(int id, const QVariant &userData);

private:
    std::unique_ptr<ChannelCardModulePrivate> d;
};

} // namespace Zu

#endif // ZU_CHANNELCARDMODULE_H
