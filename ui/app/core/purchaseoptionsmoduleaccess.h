#ifndef ZU_PURCHASEOPTIONSMODULEACCESS_H
#define ZU_PURCHASEOPTIONSMODULEACCESS_H

#include <QtCore/QList>

namespace Orv {
class PurchaseOption;
}

namespace Zu {

// What the shell hands the "PurchaseOptions" screen before it opens it for
// a result: the options to choose from. The screen implements it; the
// shell finds it among its modules.
class PurchaseOptionsModuleAccess
{
public:
    virtual ~PurchaseOptionsModuleAccess() = default;

    virtual void setOptions(const QList<Orv::PurchaseOption> &options) = 0;
};

} // namespace Zu

#endif // ZU_PURCHASEOPTIONSMODULEACCESS_H
