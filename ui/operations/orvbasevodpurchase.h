#ifndef ORVBASEVODPURCHASE_H
#define ORVBASEVODPURCHASE_H

#include "platform/client/orvvodlink.h"
#include "platform/typed/sdpcontenttype.h"

#include <QtCore/QString>

class OrvSDP;
class OrvSDPVodModule;

namespace Orv {

class PurchaseOption;

// Tells the platform that content the account paid for elsewhere is its
// own, and records it in the VOD module so the catalogue shows it bought at
// once. A plain value held by the operation that took the payment; the
// client and the module are not owned and may be null (nothing is then
// sent or recorded). Never deleted through a base pointer.
class BaseVodPurchase
{
public:
    BaseVodPurchase(OrvSDP *sdp, OrvSDPVodModule *vodModule);

    void setContentId(int id) { m_contentId = id; }
    void setContentName(const QString &name) { m_contentName = name; }
    void setContentType(Sdp::ContentType type) { m_contentType = type; }
    void setLinkSource(VodLink::Source source) { m_linkSource = source; }

    int contentId() const { return m_contentId; }
    QString contentName() const { return m_contentName; }
    Sdp::ContentType contentType() const { return m_contentType; }
    VodLink::Source linkSource() const { return m_linkSource; }

    // Sends the request synchronously; the platform's code 12 (bought
    // already) counts as done. True once the purchase is recorded; on false
    // the client's last error says why.
    bool perform();

    virtual QString purchaseCommand() const = 0;
    virtual PurchaseOption purchaseOption() const = 0;

protected:
    ~BaseVodPurchase() = default;
    BaseVodPurchase(const BaseVodPurchase &) = default;
    BaseVodPurchase &operator=(const BaseVodPurchase &) = default;

    // The current profile's id; -1 without one.
    int profileId() const;
    QString san() const;
    void addContentToPurchased();

    OrvSDP *sdp() const { return m_sdp; }

private:
    OrvSDP *m_sdp;
    OrvSDPVodModule *m_vodModule;
    Sdp::ContentType m_contentType = Sdp::ContentMovie;
    int m_contentId = -1;
    QString m_contentName;
    VodLink::Source m_linkSource = VodLink::Catalog;
};

} // namespace Orv

#endif // ORVBASEVODPURCHASE_H
