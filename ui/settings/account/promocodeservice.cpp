#include "settings/account/promocodeservice.h"

#include "commerce/orvsdpservicecontroller.h"
#include "core/orvlogmessage.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/sdppromocodeinfo.h"
#include "platform/typed/sdppurchasehistory.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platform/typed/sdppurchaserecords.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QCoreApplication>

namespace {

const char PromoCodeServiceContext[] = "Zu::PromoCodes::Presentation::PromoCodeService";
const char PromoCodeServiceTag[] = "PROMO_CODE_SERVICE:";

} // namespace

namespace Zu {
namespace PromoCodes {
namespace Presentation {

PromoCodeService::PromoCodeService(OrvSDPServiceController *serviceController, Sdp::PurchaseModule *purchases)
    : m_serviceController(serviceController)
    , m_purchases(purchases)
    , m_serviceControllerGiven(serviceController != nullptr)
    , m_purchasesGiven(purchases != nullptr)
{ }

PromoCodeService::~PromoCodeService() = default;

OrvSDPServiceController *PromoCodeService::serviceController() const
{
    if (m_serviceControllerGiven)
        return m_serviceController.data();
    OrvSDP *sdp = OrvSDP::instance();
    return sdp ? qobject_cast<OrvSDPServiceController *>(sdp->serviceController()) : nullptr;
}

Sdp::PurchaseModule *PromoCodeService::purchases() const
{
    return m_purchasesGiven ? m_purchases.data() : Sdp::PurchaseModule::instance();
}

void PromoCodeService::reloadStatusOfPromotedObject(const Sdp::PromoCodeInfo &promoCode)
{
    const int type = promoCode.objectType();
    if (type == 0)
        return;
    if (type == 3) {
        if (OrvSDPServiceController *services = serviceController())
            services->reloadServiceStates();
        else
            OrvLogMessage(OrvLog::Warning, OrvLog::Core) << PromoCodeServiceTag << "no service controller: states not reloaded";
    } else if (Sdp::PurchaseModule *module = purchases()) {
        module->records()->reload();
    }
    if (Sdp::PurchaseModule *module = purchases())
        module->history()->markDirty();
    else
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << PromoCodeServiceTag << "no purchase module: purchases not refreshed";
}

void PromoCodeService::notifyPromoCodeDeactivated(const Sdp::PromoCodeInfo &promoCode)
{
    const char *textId = nullptr;
    switch (promoCode.objectType()) {
    case 1:
    case 2: textId = "CONTENT_NOT_AVAILABLE_BY_PROMOCODE_%1"; break;
    case 3: textId = "SERVICE_NOT_AVAILABLE_BY_PROMOCODE_%1"; break;
    default: return;
    }
    const QString header = QCoreApplication::translate("QObject", "INFORMATION");
    const QString text = QCoreApplication::translate(PromoCodeServiceContext, textId).arg(promoCode.objectName);
    if (!addNotification(header, text))
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << PromoCodeServiceTag << "withdrawn promo code of object" << promoCode.objectId << "not told: no notifications";
}

void PromoCodeService::reloadPurchasedAndNotifyPromoCodeDeactivated(const Sdp::PromoCodeInfo &promoCode)
{
    reloadStatusOfPromotedObject(promoCode);
    notifyPromoCodeDeactivated(promoCode);
}

} // namespace Presentation
} // namespace PromoCodes
} // namespace Zu
