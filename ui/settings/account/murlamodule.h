#ifndef ZU_MURLAMODULE_H
#define ZU_MURLAMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <memory>

class OrvSDP;

namespace Zu {

class MurlaAuthorization;
class MurlaModulePrivate;

// The login screen of the older video account ("MurlaLogin"): its window's
// authorization button starts a binding operation. A new press replaces the
// operation: the previous one is disposed of, so an answer still on its way
// to it reaches nothing. The client is the application context's unless
// given (not owned).
class MurlaModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    static const char ModuleName[];

    explicit MurlaModule(QObject *parent = nullptr);
    MurlaModule(OrvSDP *client, QObject *parent);
    ~MurlaModule() override;

    // The binding operation of the last press; null before the first.
    MurlaAuthorization *authorization() const;

public Q_SLOTS:
    void authorize();

protected:
    void onInitView(QWidget *parent) override;

private:
    std::unique_ptr<MurlaModulePrivate> d;
};

} // namespace Zu

#endif // ZU_MURLAMODULE_H
