#ifndef ZU_OFFERBROWSERMODULEACCESS_H
#define ZU_OFFERBROWSERMODULEACCESS_H

#include <QtCore/QString>

namespace Zu {

// What the shell asks of the offer browser screen once it has activated it
// for a result: to load and show the offer document with the id. The
// screen implements it; the shell finds it among its modules.
class OfferBrowserModuleAccess
{
public:
    virtual ~OfferBrowserModuleAccess() = default;

    virtual void loadTextForOfferId(const QString &offerId) = 0;
};

} // namespace Zu

#endif // ZU_OFFERBROWSERMODULEACCESS_H
