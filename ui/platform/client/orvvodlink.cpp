#include "platform/client/orvvodlink.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace Orv {

namespace {

const char *const kVodLinkSourceNames[] = {"unknown", "catalog", "promotion", "recommended for profile", "search",
                                           "banner", "message", "roulette", "barker", "bookmarked"};

int vodLinkNumber(const QUrlQuery &query, const char *name, int fallback)
{
    const QString key = QLatin1String(name);
    if (!query.hasQueryItem(key))
        return fallback;
    bool ok = false;
    const int value = query.queryItemValue(key, QUrl::FullyDecoded).toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

VodLink::VodLink(int contentId, int source)
    : m_contentId(contentId)
    , m_source(source)
{
}

VodLink::VodLink(int contentId, int source, int interfaceId)
    : m_contentId(contentId)
    , m_source(source)
    , m_interfaceId(interfaceId)
{
}

void VodLink::clear()
{
    *this = VodLink();
}

void VodLink::clearIfAlien(int contentId)
{
    if (isValid() && m_contentId != contentId)
        clear();
}

QString VodLink::sourceName(int source)
{
    if (source < UnknownSource || source > Bookmarked)
        return QString();
    return QLatin1String(kVodLinkSourceNames[source + 1]);
}

QString VodLink::toUrl() const
{
    if (!isValid())
        return QString();
    QString text = QStringLiteral("linkTo?movieId=%1").arg(m_contentId);
    if (m_source != UnknownSource)
        text += QStringLiteral("&linkSource=%1").arg(m_source);
    if (m_interfaceId != 0)
        text += QStringLiteral("&interfaceId=%1").arg(m_interfaceId);
    return text;
}

VodLink VodLink::fromUrl(const QUrl &url)
{
    const QUrlQuery query(url);
    VodLink link;
    link.m_contentId = vodLinkNumber(query, "movieId", link.m_contentId);
    link.m_source = vodLinkNumber(query, "linkSource", link.m_source);
    link.m_interfaceId = vodLinkNumber(query, "interfaceId", link.m_interfaceId);
    return link;
}

VodLink VodLink::fromUrl(const QString &text)
{
    return fromUrl(QUrl(text));
}

} // namespace Orv
