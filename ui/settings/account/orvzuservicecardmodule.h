#ifndef ORVZUSERVICECARDMODULE_H
#define ORVZUSERVICECARDMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <memory>

class OrvZuServiceCardModulePrivate;

namespace Orv {
class SdpBonuses;
}
namespace Zu {
class ServiceOperationBase;
}

// The card of one service over the current screen ("ServiceCard"), opened
// for a result with "linkTo?serviceId=<id>". The card's operation goes to
// the result callback as "Zu::ServiceOperationBase*"; a subscription done
// or deferred by the platform then closes the card, a failed one keeps it
// for another try. Services come from the program client's service
// controller; the bonuses (not owned) may be null.
class OrvZuServiceCardModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    static const char ModuleName[];

    explicit OrvZuServiceCardModule(QObject *parent = nullptr);
    OrvZuServiceCardModule(Orv::SdpBonuses *bonuses, QObject *parent);
    ~OrvZuServiceCardModule() override;

public Q_SLOTS:
    void onFinished(Zu::ServiceOperationBase *operation);

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    bool onInstructionReceived(const QString &instructions) override;

private:
    friend class OrvZuServiceCardModulePrivate;
    std::unique_ptr<OrvZuServiceCardModulePrivate> d;
};

#endif // ORVZUSERVICECARDMODULE_H
