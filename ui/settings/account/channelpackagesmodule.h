#ifndef ZU_CHANNELPACKAGESMODULE_H
#define ZU_CHANNELPACKAGESMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <memory>

class OrvSDPBTVModule;
class OrvSdpServiceControl;

namespace Zu {

class ChannelPackagesModulePrivate;

// The TV packages that hold one channel ("ChannelPackages"), opened for a
// result with "?channelId=<id>[&text=<information text>]". OK on a row
// reports its service id ("int", 0 when no row is current) through the
// result callback; the screen stays open for the operation to close.
// The broadcast-TV module and the service controller are the program's
// unless given (not owned).
class ChannelPackagesModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    static const char ModuleName[];

    explicit ChannelPackagesModule(QObject *parent = nullptr);
    ChannelPackagesModule(OrvSDPBTVModule *tv, OrvSdpServiceControl *services, QObject *parent);
    ~ChannelPackagesModule() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void onInitView(QWidget *parent) override;
    bool onInstructionReceived(const QString &instructions) override;
    void updateTranslatedText() override;

private:
    std::unique_ptr<ChannelPackagesModulePrivate> d;
};

} // namespace Zu

#endif // ZU_CHANNELPACKAGESMODULE_H
