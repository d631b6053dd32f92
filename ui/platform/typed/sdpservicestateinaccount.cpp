#include "platform/typed/sdpservicestateinaccount.h"

#include "core/orvtime.h"

namespace Sdp {

int ServiceStateInAccount::isAutoProlongation() const
{
    const QVariant value = m_item.value("isAutoProlongation");
    if (!value.isValid() || value.isNull())
        return AutoProlongationUnknown;
    return value.toBool() ? AutoProlongationOn : AutoProlongationOff;
}

bool ServiceStateInAccount::isEndTimeExpired() const
{
    // Compared as unsigned seconds, like the platform's times.
    const unsigned int now = unsigned(orv_currentSecsSinceEpoch());
    return now >= activeEndTime_t();
}

} // namespace Sdp
