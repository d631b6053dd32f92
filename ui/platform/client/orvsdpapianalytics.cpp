#include "platform/client/orvsdpapi.h"

// Header-only readers of the typed layer's promotion link.
#include "platform/typed/sdppromotionlink.h"

#include <algorithm>

namespace {

// The configured path goes in as it stands; only the values are encoded.
QString analyticsRequest(const char *requestTemplate, const QStringList &values)
{
    return QStringLiteral("noPath:") + OrvSDPAPI::analyticsPath()
        + OrvSDPAPI::fillRequest(QLatin1String(requestTemplate), values);
}

} // namespace

QString OrvSDPAPI::Analytics::collect(const QString &type, const QString &location, int id)
{
    return analyticsRequest("/collect?type=%1&location=%2&id=%3", {type, location, QString::number(id)});
}

QString OrvSDPAPI::Analytics::logPromotionUsed(const Sdp::Analytics::PromotionLink &link,
                                               Sdp::Analytics::PromotionEvent event, const QString &location)
{
    QString request = analyticsRequest(
        "/collect?type=ContentPromotionUsed&promotionType=%1&promotionId=%2&action=%3&contentType=%4"
        "&contentId=%5&location=%6",
        {QString::number(int(link.sourceType())), QString::number(link.sourceId()), QString::number(int(event)),
         QString::number(int(link.objectType())), QString::number(link.objectId()), location});
    appendSan(request);
    return request;
}

QString OrvSDPAPI::Analytics::logPromotionUsed(const Sdp::Analytics::PromotionLink &link,
                                               Sdp::Analytics::PromotionEvent event)
{
    // The analytics text is a query fragment the program built: it goes in
    // as it stands.
    QString request =
        analyticsRequest("/collect?type=ContentPromotionUsed&action=%1&", {QString::number(int(event))}) + link.analyticLink();
    appendSan(request);
    return request;
}

QString OrvSDPAPI::Analytics::logPromotionViewed(const QString &analyticLink, int count)
{
    QString request = analyticsRequest("/collect_big?type=ContentPromotionUsed&action=%1&count=%2&",
                                       {QStringLiteral("1"), QString::number(count)})
        + analyticLink;
    appendSan(request);
    return request;
}

QString OrvSDPAPI::DraloStat::logWatchingMoviePurchasedByEst(int movieId, const QString &movieName)
{
    QString request = fillRequest(QStringLiteral("DraloStat/saveEstView?contentId=%1&contentName=%2"),
                                  {QString::number(movieId), movieName});
    appendSan(request);
    return request;
}

QString OrvSDPAPI::Promo::promoList(const QSet<int> &ids)
{
    QList<int> sorted(ids.cbegin(), ids.cend());
    std::sort(sorted.begin(), sorted.end());
    QStringList texts;
    for (int id : sorted)
        texts << QString::number(id);
    return QStringLiteral("cache:Promo/get?ID=") + texts.join(QLatin1Char(','));
}
