#ifndef ZU_CHANNELGRIDMODULE_H
#define ZU_CHANNELGRIDMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <memory>

class QModelIndex;

namespace Zu {

class ApplicationControllerInterface;
class ChannelGridModulePrivate;

// The channels of one package as a grid under a header ("ChannelGrid"),
// opened with "?header=<text>&packageId=<id>". OK on a channel opens
// "ChannelCard" with "?channelId=<id>" through the application controller
// (the context's unless given; not owned). Closed by the shell's back and
// home keys.
class ChannelGridModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    explicit ChannelGridModule(QObject *parent = nullptr);
    ChannelGridModule(ApplicationControllerInterface *controller, QObject *parent);
    ~ChannelGridModule() override;

protected:
    void onInitView(QWidget *parent) override;
    bool onInstructionReceived(const QString &instructions) override;

private Q_SLOTS:
    void onChannelActivated(const QModelIndex &index);

private:
    std::unique_ptr<ChannelGridModulePrivate> d;
};

} // namespace Zu

#endif // ZU_CHANNELGRIDMODULE_H
