#ifndef ZU_PURCHASEOPTIONSMODULE_H
#define ZU_PURCHASEOPTIONSMODULE_H

#include "app/core/orvapplicationmodule.h"
#include "app/core/purchaseoptionsmoduleaccess.h"

#include <memory>

namespace Orv {
class SdpBonuses;
}

namespace Zu {
namespace Vod {
namespace Presentation {

class PurchaseOptionsModulePrivate;
class PurchaseOptionsWindow;
class PurchaseOptionsWindowModel;

// The "PurchaseOptions" screen: the purchase options window over the
// options the shell gives it. Opened for a result; a pressed button closes
// it first and then hands the pressed button's option (a value of the type
// "Orv::PurchaseOption") to the result callback. Left otherwise, it calls
// nothing. The bonus programme is not owned and may be null.
class PurchaseOptionsModule : public OrvApplicationModule, public PurchaseOptionsModuleAccess
{
    Q_OBJECT
public:
    explicit PurchaseOptionsModule(Orv::SdpBonuses *bonuses, QObject *parent = nullptr);
    ~PurchaseOptionsModule() override;

    void setOptions(const QList<Orv::PurchaseOption> &options) override;

    PurchaseOptionsWindowModel *windowModel() const;
    // Null before the view is built.
    PurchaseOptionsWindow *window() const;

public Q_SLOTS:
    void exitAndInvokeCallback();

protected:
    void onInitView(QWidget *parent) override;

private:
    std::unique_ptr<PurchaseOptionsModulePrivate> d;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_PURCHASEOPTIONSMODULE_H
