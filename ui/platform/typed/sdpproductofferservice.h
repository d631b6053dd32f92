#ifndef SDPPRODUCTOFFERSERVICE_H
#define SDPPRODUCTOFFERSERVICE_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace Sdp {

// One service of the account's product offer: a value over a shared record.
class ProductOfferService
{
public:
    ProductOfferService() = default;
    explicit ProductOfferService(const OrvDataStorageItem &item) : m_item(item) { }

    bool isValid() const { return !m_item.isEmpty(); }
    OrvDataStorageItem item() const { return m_item; }

    int id() const { return m_item.valueAsInt("id", 0); }
    unsigned int publishEndTime_t() const { return m_item.valueAsUInt("endDate", 0); }
    bool isBasic() const { return m_item.valueAsBool("isBasic", false); }
    QString name() const { return m_item.valueAsString("name"); }
    QString type() const { return m_item.valueAsString("type"); }
    QString description() const { return m_item.valueAsString("description"); }
    QString offerId() const { return m_item.valueAsString("offerId"); }
    QList<int> recommendedOnSubscriptionIds() const { return m_item.valueAsIntVector("recommendOn"); }
    QList<int> recommendedOnUnsubscriptionIds() const { return m_item.valueAsIntVector("recommendOff"); }

private:
    OrvDataStorageItem m_item;
};

} // namespace Sdp

#endif // SDPPRODUCTOFFERSERVICE_H
