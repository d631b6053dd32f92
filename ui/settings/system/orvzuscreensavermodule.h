#ifndef ORVZUSCREENSAVERMODULE_H
#define ORVZUSCREENSAVERMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <memory>

class OrvSDPPromoModule;
class OrvZuScreenSaverModel;
class OrvZuScreenSaverModulePrivate;
class OrvZuScreenSaverWindow;

namespace Zu {
class PromoMixerAccess;
}

// The screen saver ("ScreenSaver"): a 3 x 3 grid of rotating
// recommendations with the last channel playing picture-in-picture in the
// centre cell. OK turns the current cell into an action: the centre plays
// the last channel, other cells send their item's action. Only the model's
// own action forms ("linkTo?..." and "playChannel?id=<digits>...") are
// sent; anything else is dropped with a warning, since banner data come from
// the platform. Back and Home ask to exit. GUI thread only.
class OrvZuScreenSaverModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    // Over the program's recommendations mixer and promotions module.
    explicit OrvZuScreenSaverModule(QObject *parent = nullptr);
    // Neither is owned; either may be null (no movies, no banners).
    OrvZuScreenSaverModule(Zu::PromoMixerAccess *mixer, OrvSDPPromoModule *promotions, QObject *parent = nullptr);
    ~OrvZuScreenSaverModule() override;

    OrvZuScreenSaverModel *model() const;
    // Null until the view is built.
    OrvZuScreenSaverWindow *window() const;

    // True for the action forms the screen saver may send.
    static bool isAllowedAction(const QString &action);

public Q_SLOTS:
    void processControllerOutput(int output) override;

protected:
    void onReadConfig(OrvConfig *config) override;
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    void onSuspend() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<OrvZuScreenSaverModulePrivate> d;
};

#endif // ORVZUSCREENSAVERMODULE_H
