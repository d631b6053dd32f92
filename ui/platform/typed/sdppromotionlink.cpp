#include "platform/typed/sdppromotionlink.h"

#include "platform/typed/sdpmessage.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace Sdp {
namespace Analytics {

PromotionLink::PromotionLink(SourceType sourceType, int sourceId, LinkableObjectType objectType, int objectId)
    : m_sourceType(sourceType)
    , m_sourceId(sourceId)
    , m_objectType(objectType)
    , m_objectId(objectId)
{ }

PromotionLink::PromotionLink(const Orv::SDPMessage &message)
    : m_sourceType(MessageSource)
    , m_sourceId(message.id().toInt())
    , m_objectType(LinkableObjectType(message.linkedObjectType()))
    , m_objectId(message.linkedObjectId())
{ }

PromotionLink::PromotionLink(const QString &analyticLink) : m_analyticLink(analyticLink)
{
    const QUrlQuery query(QUrl(QStringLiteral("link?") + analyticLink));
    const auto number = [&query](const char *key) {
        return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded).toInt();
    };
    m_sourceType = SourceType(number("promotionType"));
    m_sourceId = number("promotionId");
    m_objectType = LinkableObjectType(number("contentType"));
    m_objectId = number("contentId");
}

void PromotionLink::clear()
{
    *this = PromotionLink();
}

bool PromotionLink::operator==(const PromotionLink &other) const
{
    return m_sourceType == other.m_sourceType && m_sourceId == other.m_sourceId && m_analyticLink == other.m_analyticLink
        && m_objectType == other.m_objectType && m_objectId == other.m_objectId;
}

} // namespace Analytics
} // namespace Sdp
