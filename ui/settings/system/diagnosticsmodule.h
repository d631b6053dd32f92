#ifndef ZU_DIAGNOSTICSMODULE_H
#define ZU_DIAGNOSTICSMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <memory>

namespace Zu {

class DiagnosticsModulePrivate;
class DiagnosticsWidnow;

// The diagnostics screen ("Diagnostics"): each activation describes the box
// and the stream being played (addresses, chunk speed, the last request
// error) in the window and posts the same facts to the platform as a trace
// report, fire and forget. Missing values stay empty or zero. GUI thread
// only.
class DiagnosticsModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    explicit DiagnosticsModule(QObject *parent = nullptr);
    ~DiagnosticsModule() override;

    // Null until the view is built.
    DiagnosticsWidnow *window() const;

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;

private:
    std::unique_ptr<DiagnosticsModulePrivate> d;
};

} // namespace Zu

#endif // ZU_DIAGNOSTICSMODULE_H
