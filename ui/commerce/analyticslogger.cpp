#include "commerce/analyticslogger.h"

#include "core/orvlogmessage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvsdpbanner.h"
#include "platform/typed/sdpservice.h"

#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace Zu {
namespace Analytics {

namespace {

const char kAnalyticsLoggerTag[] = "ANALYTICS_LOGGER:";
// These two kinds name their path literally, whatever the configured one.
const char kAnalyticsCheckpoint[] = "noPath:spyStat/collect?type=checkpoint&location=%1&event=";

void logAnalyticsOperation(const char *name)
{
    OrvLogMessage(OrvLog::Info, OrvLog::Common) << kAnalyticsLoggerTag << name;
}

// The source fragment read as key-value pairs, each key and value encoded:
// whatever the text holds, it stays inside the items it names.
QString encodedAnalyticsFragment(const QString &fragment)
{
    QStringList pairs;
    for (const auto &item : QUrlQuery(fragment).queryItems(QUrl::FullyDecoded)) {
        if (item.first.isEmpty())
            continue;
        pairs << OrvSDPAPI::toPercentEncoding(item.first) + QLatin1Char('=') + OrvSDPAPI::toPercentEncoding(item.second);
    }
    return pairs.join(QLatin1Char('&'));
}

} // namespace

OrvSDP *Logger::s_sdp = nullptr;

void Logger::setSDP(OrvSDP *sdp)
{
    s_sdp = sdp;
}

void Logger::send(const QString &request)
{
    if (s_sdp)
        s_sdp->sendCommand(request);
}

void Logger::logTrailerOfExpectedContentStarted(int contentId)
{
    send(OrvSDPAPI::Analytics::collect(QStringLiteral("contentTrailerView"), QStringLiteral("skoro"), contentId));
}

void Logger::logExpectedMovieBookmarked(int movieId)
{
    send(OrvSDPAPI::Analytics::collect(QStringLiteral("heldMovieAdd"), QStringLiteral("skoro"), movieId));
}

void Logger::logWatchingMoviePurchasedByEst(const OrvDataStorageItem &movie)
{
    send(OrvSDPAPI::DraloStat::logWatchingMoviePurchasedByEst(movie.valueAsInt("id"), movie.valueAsString("name")));
}

QString Logger::barkerEventToString(int event)
{
    switch (event) {
    case MovieButtonClick: return QStringLiteral("movieButtonClick");
    case MoreMovieButtonClick: return QStringLiteral("moreMovieButtonClick");
    case ChannelButtonClick: return QStringLiteral("channelButtonClick");
    default: return QString();
    }
}

void Logger::logBarkerEvent(int barkerProgramId, BarkerEvent event)
{
    if (event == NoBarkerEvent)
        return;
    send(OrvSDPAPI::Analytics::collect(barkerEventToString(event), QStringLiteral("barker"), barkerProgramId));
}

void Logger::sendPromotionEvent(const Sdp::Analytics::PromotionLink &link, Sdp::Analytics::PromotionEvent event)
{
    switch (link.sourceType()) {
    case Sdp::Analytics::PromotionLink::MessageSource:
        send(OrvSDPAPI::Analytics::logPromotionUsed(link, event, QStringLiteral("message")));
        break;
    case Sdp::Analytics::PromotionLink::BannerSource: send(OrvSDPAPI::Analytics::logPromotionUsed(link, event)); break;
    default: break;
    }
}

void Logger::logMessageClosed(const Sdp::Analytics::PromotionLink &link)
{
    logAnalyticsOperation("logMessageClosed");
    sendPromotionEvent(link, Sdp::Analytics::MessageClosed);
}

void Logger::logInPlacePurchaseClicked(const Sdp::Analytics::PromotionLink &link)
{
    logAnalyticsOperation("logInPlacePurchaseClicked");
    sendPromotionEvent(link, Sdp::Analytics::InPlacePurchaseClicked);
}

void Logger::logInPlacePurchaseFinished(const Sdp::Analytics::PromotionLink &link)
{
    logAnalyticsOperation("logInPlacePurchaseFinished");
    sendPromotionEvent(link, Sdp::Analytics::InPlacePurchaseFinished);
}

void Logger::logLinkedContentOpened(const Sdp::Analytics::PromotionLink &link)
{
    logAnalyticsOperation("logLinkedContentOpened");
    sendPromotionEvent(link, Sdp::Analytics::LinkedContentOpened);
}

void Logger::logInvalidLinkIgnored(const Sdp::Analytics::PromotionLink &link)
{
    logAnalyticsOperation("logInvalidLinkIgnored");
    sendPromotionEvent(link, Sdp::Analytics::InvalidLinkIgnored);
}

void Logger::logClickedLinkFromPromotion(const Sdp::Analytics::PromotionLink &link, bool opened)
{
    if (opened)
        logLinkedContentOpened(link);
    else
        logInvalidLinkIgnored(link);
}

void Logger::logLinkedContentPurchased(const Sdp::Analytics::PromotionLink &link)
{
    logAnalyticsOperation("logLinkedContentPurchased");
    sendPromotionEvent(link, Sdp::Analytics::LinkedContentPurchased);
}

void Logger::logBannerViewed(const OrvSdpBanner &banner)
{
    logAnalyticsOperation("logBannerViewed");
    send(OrvSDPAPI::Analytics::logPromotionViewed(banner.analyticLink(), 1));
}

void Logger::logModuleOpened(const QString &location)
{
    logAnalyticsOperation("logModuleOpened");
    send(OrvSDPAPI::fillRequest(QLatin1String(kAnalyticsCheckpoint) + QLatin1String("ModuleOpened"), {location}));
}

void Logger::logCategoryOpened(const QString &location, const QString &categoryId)
{
    logAnalyticsOperation("logCategoryOpened");
    send(OrvSDPAPI::fillRequest(QLatin1String(kAnalyticsCheckpoint) + QLatin1String("CategoryOpened&categoryId=%2"),
                                {location, categoryId}));
}

void Logger::logContentCardOpened(const QString &location, int contentId, const QString &categoryId)
{
    logAnalyticsOperation("logContentCardOpened");
    send(OrvSDPAPI::fillRequest(QLatin1String(kAnalyticsCheckpoint) + QLatin1String("ContentCardOpened&contentId=%2&categoryId=%3"),
                                {location, QString::number(contentId), categoryId}));
}

void Logger::logContentCardOpened(const QString &location, const QString &categoryId)
{
    logAnalyticsOperation("logContentCardOpened");
    send(OrvSDPAPI::fillRequest(QLatin1String(kAnalyticsCheckpoint) + QLatin1String("ContentCardOpened&categoryId=%2"),
                                {location, categoryId}));
}

void Logger::logChannelFromProgramStarted(const QString &location, int programId, int channelId)
{
    logAnalyticsOperation("logChannelFromProgramStarted");
    send(OrvSDPAPI::fillRequest(QLatin1String(kAnalyticsCheckpoint) + QLatin1String("ChannelFromProgramStarted&programId=%2&channelId=%3"),
                                {location, QString::number(programId), QString::number(channelId)}));
}

void Logger::logTstvProgramStarted(const QString &location, int programId)
{
    logAnalyticsOperation("logTstvProgramStarted");
    send(OrvSDPAPI::fillRequest(QLatin1String(kAnalyticsCheckpoint) + QLatin1String("TstvProgramStarted&programId=%2"),
                                {location, QString::number(programId)}));
}

void Logger::logServiceSubscribed(const Orv::SdpService &service, const QString &source)
{
    logAnalyticsOperation("logServiceSubscribed");
    QString request =
        OrvSDPAPI::fillRequest(QStringLiteral("noPath:spyStat/collect?type=ServiceSubscribed&serviceId=%1&serviceDiscr=%2"),
                               {QString::number(service.id()), service.type()});
    const QString fragment = encodedAnalyticsFragment(source);
    if (!fragment.isEmpty())
        request += QLatin1Char('&') + fragment;
    send(request);
}

} // namespace Analytics
} // namespace Zu
