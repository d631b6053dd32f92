#ifndef ORVZUTVQUALITYMODULE_H
#define ORVZUTVQUALITYMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <memory>

class OrvZuTvQualityModulePrivate;
class ZuTvQualityController;

// The screen in front while the TV quality controller tests a channel
// ("TvQuality"): it shows nothing, so the channel under test plays behind
// it. While active the shell's background is hidden and the controller's
// notices are on; leaving it in any way aborts a running test. The
// controller is the context's unless given (not owned). GUI thread only.
class OrvZuTvQualityModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    static const char ModuleName[];

    explicit OrvZuTvQualityModule(QObject *parent = nullptr);
    OrvZuTvQualityModule(ZuTvQualityController *controller, QObject *parent);
    ~OrvZuTvQualityModule() override;

    QList<QPair<int, QString>> tooltip() const override;

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;

private:
    std::unique_ptr<OrvZuTvQualityModulePrivate> d;
};

#endif // ORVZUTVQUALITYMODULE_H
