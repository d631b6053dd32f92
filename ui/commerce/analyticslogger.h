#ifndef ANALYTICSLOGGER_H
#define ANALYTICSLOGGER_H

#include "platform/typed/sdppromotionlink.h"

#include <QtCore/QString>

class OrvDataStorageItem;
class OrvSDP;
class OrvSdpBanner;

namespace Orv {
class SdpService;
}

namespace Zu {
namespace Analytics {

// The buttons of the barker-channel panel.
enum BarkerEvent {
    NoBarkerEvent = 0,
    MovieButtonClick = 1,
    MoreMovieButtonClick = 2,
    ChannelButtonClick = 3
};

// Reports what the user does with promotions and a few chosen screens to
// the operator's analytics collector. Every event is one GET through the
// platform client, sent and forgotten: nothing is stored, queued or retried
// and no answer is read. Nothing is sent until setSDP() gave the client.
// GUI thread only.
class Logger
{
public:
    // Not owned; null stops the events.
    static void setSDP(OrvSDP *sdp);

    static void logTrailerOfExpectedContentStarted(int contentId);
    static void logExpectedMovieBookmarked(int movieId);
    static void logWatchingMoviePurchasedByEst(const OrvDataStorageItem &movie);
    static void logBarkerEvent(int barkerProgramId, BarkerEvent event);
    static QString barkerEventToString(int event);

    static void logMessageClosed(const Sdp::Analytics::PromotionLink &link);
    static void logInPlacePurchaseClicked(const Sdp::Analytics::PromotionLink &link);
    static void logInPlacePurchaseFinished(const Sdp::Analytics::PromotionLink &link);
    static void logLinkedContentOpened(const Sdp::Analytics::PromotionLink &link);
    static void logInvalidLinkIgnored(const Sdp::Analytics::PromotionLink &link);
    static void logClickedLinkFromPromotion(const Sdp::Analytics::PromotionLink &link, bool opened);
    static void logLinkedContentPurchased(const Sdp::Analytics::PromotionLink &link);
    static void logBannerViewed(const OrvSdpBanner &banner);

    static void logModuleOpened(const QString &location);
    static void logCategoryOpened(const QString &location, const QString &categoryId);
    static void logContentCardOpened(const QString &location, int contentId, const QString &categoryId);
    static void logContentCardOpened(const QString &location, const QString &categoryId);
    static void logChannelFromProgramStarted(const QString &location, int programId, int channelId);
    static void logTstvProgramStarted(const QString &location, int programId);
    // source: a query fragment naming where the subscription came from; its
    // keys and values are sent encoded, one item each.
    static void logServiceSubscribed(const Orv::SdpService &service, const QString &source);

private:
    Logger() = delete;
    static void sendPromotionEvent(const Sdp::Analytics::PromotionLink &link, Sdp::Analytics::PromotionEvent event);
    static void send(const QString &request);

    static OrvSDP *s_sdp;
};

} // namespace Analytics
} // namespace Zu

#endif // ANALYTICSLOGGER_H
