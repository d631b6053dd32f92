#ifndef SDPPROMOTIONLINK_H
#define SDPPROMOTIONLINK_H

#include "platform/typed/sdplinkableobjecttype.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>

namespace Orv {
class SDPMessage;
}

namespace Sdp {
namespace Analytics {

// What the user did with a promotion, as the usage analytics report it.
enum PromotionEvent : int {
    PromotionViewed = 1,
    LinkedContentOpened = 2,
    LinkedContentPurchased = 3,
    MessageClosed = 4,
    InvalidLinkIgnored = 5,
    InPlacePurchaseClicked = 6,
    InPlacePurchaseFinished = 7
};

// A promotion (a banner or an operator message) and the object it points
// to, as the usage analytics report them.
class PromotionLink
{
public:
    enum SourceType : int {
        NoSource = 0,
        MessageSource = 1,
        BannerSource = 2
    };

    PromotionLink() = default;
    PromotionLink(SourceType sourceType, int sourceId, LinkableObjectType objectType, int objectId);
    explicit PromotionLink(const Orv::SDPMessage &message);
    // From a banner's analytics text; a missing or non-numeric item reads 0.
    explicit PromotionLink(const QString &analyticLink);

    void clear();
    bool isValid() const { return m_objectId != -1; }

    SourceType sourceType() const { return m_sourceType; }
    int sourceId() const { return m_sourceId; }
    QString analyticLink() const { return m_analyticLink; }
    LinkableObjectType objectType() const { return m_objectType; }
    int objectId() const { return m_objectId; }

    bool operator==(const PromotionLink &other) const;
    bool operator!=(const PromotionLink &other) const { return !(*this == other); }

private:
    SourceType m_sourceType = NoSource;
    int m_sourceId = -1;
    QString m_analyticLink;
    LinkableObjectType m_objectType = NoLinkableObject;
    int m_objectId = -1;
};

} // namespace Analytics
} // namespace Sdp

Q_DECLARE_METATYPE(Sdp::Analytics::PromotionLink)

#endif // SDPPROMOTIONLINK_H
