#ifndef ZU_PREORDEROPTIONSMODULEACCESS_H
#define ZU_PREORDEROPTIONSMODULEACCESS_H

#include <QtCore/QList>

class QDateTime;

namespace Sdp {
class PriceList;
}

namespace Zu {

// What the shell hands the "PreorderOptions" screen before it opens it for
// a result: a coming movie's preorder price lists and the time it becomes
// available. The screen implements it; the shell finds it among its modules.
class PreorderOptionsModuleAccess
{
public:
    virtual ~PreorderOptionsModuleAccess() = default;

    virtual void setOptions(const QList<Sdp::PriceList> &priceLists) = 0;
    virtual void setStartTime(const QDateTime &startTime) = 0;
};

} // namespace Zu

#endif // ZU_PREORDEROPTIONSMODULEACCESS_H
