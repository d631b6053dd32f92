#ifndef ORVZUSERVICEMODULE_H
#define ORVZUSERVICEMODULE_H

#include "app/core/orvapplicationmodule.h"
#include "platform/client/orvsdpservicecontrollerevent.h"

#include <QtCore/QModelIndex>

#include <memory>

class OrvSDP;
class OrvZuServiceModulePrivate;

namespace Orv {
class SdpBonuses;
}
namespace Zu {
class ServiceOperationBase;
}

// The subscriber's account in one window ("Service"): a category column
// (offers, packages, services, storage, purchase history, balance, bank
// card, top-up ways, the bonus programme, account actions) and the list of
// the chosen category, with the service card beside it.
//
// Instructions: "linkTo?serviceId=<id>[&discr=<kind>][&details=0]" selects
// a service (and opens its card unless details is 0); "BONUS_PROGRAM_ID"
// as the id selects the bonus programme row; "linkTo?categoryId=<id>"
// shows a category. Anything else is refused.
//
// Controller states: 3 not entered, 0 the column, 1 the list, 2 the card.
// The platform client, the application controller and the payment pieces
// come from the application context; the bonuses (not owned) may be null.
// GUI thread only.
class OrvZuServiceModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    // The discriminator under which a link opens the top-up ways.
    static const char AccountReplenishmentDiscriminator[];

    explicit OrvZuServiceModule(QObject *parent = nullptr);
    OrvZuServiceModule(Orv::SdpBonuses *bonuses, QObject *parent);
    // With a client of its own instead of the program's (not owned).
    OrvZuServiceModule(OrvSDP *client, Orv::SdpBonuses *bonuses, QObject *parent);
    ~OrvZuServiceModule() override;

public Q_SLOTS:
    void processControllerState(int state) override;
    void processControllerOutput(int output) override;

    void switchToCategory(const QModelIndex &index);
    void reloadBalance();
    void updateBalanceInfo();
    void updateActionList();
    void fillCategoryModel();
    void onServiceCardFinished(Zu::ServiceOperationBase *operation);
    void updateAccountReplenishmentVisibility();
    void onCurrentModelReset();
    void activateSelfBlocking();
    void deactivateSelfBlocking();
    void onServiceChangeEvent(OrvSDPServiceControllerEvent event);
    void updateBankCardModel();
    void onBankCardRegistered();

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    bool onInstructionReceived(const QString &instructions) override;
    void updateTranslatedText() override;
    int inputForController(int state, int key) override;
    void initControllerTransitions() override;

private:
    friend class OrvZuServiceModulePrivate;
    std::unique_ptr<OrvZuServiceModulePrivate> d;
};

#endif // ORVZUSERVICEMODULE_H
