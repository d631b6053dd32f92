#ifndef SDPSERVICESTATEINACCOUNT_H
#define SDPSERVICESTATEINACCOUNT_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>

namespace Sdp {

// The state of one service on the subscriber's account: a value over a
// shared record of the account's service list. An empty record means the
// account has no state for the service.
class ServiceStateInAccount
{
public:
    // State values: none, listed but not subscribed, subscribed, set aside.
    enum State {
        NoState = -1,
        NotSubscribed = 0,
        Subscribed = 1,
        SetAside = 2
    };
    // isAutoProlongation() answers.
    enum AutoProlongation {
        AutoProlongationUnknown = 0,
        AutoProlongationOn = 1,
        AutoProlongationOff = 2
    };

    ServiceStateInAccount() = default;
    explicit ServiceStateInAccount(const OrvDataStorageItem &item) : m_item(item) { }

    OrvDataStorageItem item() const { return m_item; }
    bool isValid() const { return !m_item.isEmpty(); }

    int id() const { return m_item.valueAsInt("id", 0); }
    int bonusId() const { return m_item.valueAsInt("bonusId", -1); }
    int price() const { return m_item.valueAsInt("price", -1); }
    int subscribedViaParentId() const { return m_item.valueAsInt("subscribedViaParentId", -1); }
    unsigned int activeEndTime_t() const { return m_item.valueAsUInt("endDate", 0); }
    unsigned int activeStartTime_t() const { return m_item.valueAsUInt("startDate", 0); }
    bool isAutoPaymentsEnabled() const { return m_item.valueAsBool("autopaymentsEnabled"); }
    bool isAutoPaymentsAvailable() const { return m_item.valueAsBool("autopaymentsAvail"); }
    int state() const { return isValid() ? m_item.valueAsInt("serviceState", 0) : NoState; }
    int isAutoProlongation() const;
    bool inAccountList() const
    {
        const int s = state();
        return s == NotSubscribed || s == Subscribed;
    }
    // Now (application time) is at or past "endDate"; without one, true.
    bool isEndTimeExpired() const;

private:
    OrvDataStorageItem m_item;
};

} // namespace Sdp

Q_DECLARE_METATYPE(Sdp::ServiceStateInAccount)

#endif // SDPSERVICESTATEINACCOUNT_H
