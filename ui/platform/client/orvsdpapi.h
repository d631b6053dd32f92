#ifndef ORVSDPAPI_H
#define ORVSDPAPI_H

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVector>

#include "core/orvid.h"

class QUrl;

namespace Orv {
class BonusOption;
class VodLink;
} // namespace Orv

namespace Sdp {
namespace Analytics {
class PromotionLink;
enum PromotionEvent : int;
} // namespace Analytics
enum DeviceType {
    NoDeviceType = 0,
    SetTopBox = 1,
    OttSetTopBox = 2
};
} // namespace Sdp

// Process-wide request parameters of the platform and the builders of
// request strings. Values put into a request go through fillRequest(),
// which percent-encodes each and fills all placeholders in one pass, so a
// value can never add or change query items.
class OrvSDPAPI
{
public:
    static QString toPercentEncoding(const QString &text);
    // Replaces %1..%99 of the template in one pass with the percent-encoded
    // values; placeholders without a value stay as they are.
    static QString fillRequest(const QString &requestTemplate, const QStringList &values);
    static QString joinParams(const QHash<QString, QVariant> &params);

    static void appendSan(QString &request);
    static void appendDeviceType(QString &request);
    static void appendSubLocationId(QString &request);
    static void appendSerialNumber(QString &request);
    static void appendEmail(QString &request, const QString &email);
    static void appendPhone(QString &request, const QString &phone);
    // Appends "&interfaceId=" when the link has an interface id (given
    // here as the id, or -1 when the link has none).
    static void appendVodLinkInterfaceId(QString &request, int interfaceId);

    static QString myDeviceUID();
    static void setMyDeviceUID(const QString &uid);
    static QString san();
    static void setSan(const QString &san);
    static QString serialNumber();
    static void setSerialNumber(const QString &serial);
    static unsigned subLocationId();
    static void setSubLocationId(unsigned id);
    static Sdp::DeviceType deviceType();
    static QString deviceTypeText();
    static void setDeviceType(int type);
    static QString analyticsPath();
    static void setAnalyticsPath(const QString &path);
    static QString backendVersion();
    static void setBackendVersion(const QString &version);
    static QString protectionHash();
    // The device proof: MD5 (hex) of the secret followed by the upper-case UID.
    static void computeProtectionHash(const QByteArray &sharedSecret);

    // Request builders.
    struct ServicesAccount
    {
        static QString bind(const QString &serial, const QString &uid, const QString &login, const QString &pin,
                            const QString &model, const QString &version, const QString &ip);
        static QString updateServiceAccountState(const QString &san, const QString &externalId, const QString &date);
        // Subscriptions paid by a bank-card order, by a card-processor order
        // and with bonuses, and the auto-payment switch; the card and
        // auto-payment requests end with appendSan().
        static QString subscribeByCard(int serviceId, const QString &orderId, bool autoPayments);
        static QString subscribeByUniteller(const QString &serviceId, const QString &accountNumber, const QString &orderId);
        static QString subscribeByBonus(const QString &serviceId, const QString &accountNumber, const Orv::BonusOption &option);
        static QString setAutoPaymentEnabled(int serviceId, bool enabled);
    };
    struct ProductOffer
    {
        static QString listTerminalServices(const QString &productOfferId, const QString &locationId, int terminalType);
    };
    struct ServicesAccountExtended
    {
        static QString authorizeByUID(const QString &serial, const QString &uid, const QString &type, const QString &version,
                                      const QString &ip, const QString &hash);
        static QString authorizeWithoutAccount(const QString &serial, const QString &mac, const QString &model,
                                               const QString &version, const QString &ip, const QString &hash);
        static QString bindWithAccount(const QString &serial, const QString &uid, const QString &login, const QString &pin,
                                       const QString &model, const QString &version, const QString &ip);
    };
    struct RecordedProgram
    {
        static QString create(const QString &scheduleId, const QString &location, const QString &accountNumber);
    };
    // Profile changes; params is the text of joinParams(), already encoded.
    struct Profiles
    {
        static QString insertProfile(const QString &accountNumber, const QString &params);
        static QString updateProfile(const QString &profileId, const QString &params);
        static QString changePurchaseLimit(const QString &profileId, const QString &isPurchaseLimited, const QString &period,
                                           const QString &quota);
    };
    // Karaoke catalogue requests.
    struct Karaoke
    {
        // The songs of the packages (ids joined by ","), genre -1 for all,
        // positions from and to.
        static QString listKaraoke(const QVector<int> &packageIds, const QString &locationId, int genreId, int from, int to);
        static QString countersForGenres(const QVector<int> &packageIds, const QString &locationId);
        static QString genreList();
    };
    // Programme guide requests; each ends with the sub-location.
    struct Epg
    {
        // day as MM/dd/yyyy
        static QString listEpgForChannel(const QString &channelId, const QDate &day, const QString &locationId);
        // The barker channel's own guide; day as MM/dd/yyyy.
        static QString listBarkerEpgForChannel(int channelId, const QDate &day, const QString &locationId);
        // start as seconds since 1970
        static QString listEpgForChannelWithStartTime(const QString &channelId, const QDateTime &start,
                                                      const QString &locationId);
        static QString listEpgByGenre(const QString &productOfferId, int genre, const QString &locationId);
        static QString listEpgItems(const QString &locationId, const QString &programId);
        // Pay-per-view programmes of a channel from start on.
        static QString listPpvEpg(const QString &channelId, const QDateTime &start, const QString &locationId);
        // Guide changes since version.
        static QString epgDelta(const QString &productOfferId, const QString &locationId, const QString &version);
        static QString programDescription(int programId);
        // accessLevelId is left out when empty.
        static QString findPrograms(const QString &text, const QString &productOfferId, const QString &locationId,
                                    const QString &accessLevelId, int from, int to);
        static QString findPrograms(const QString &text, const QString &productOfferId, const QString &locationId);
        static QString findSeries(const QString &seriesId, const QString &productOfferId, const QString &locationId, int from,
                                  int to);
    };
    // The operator's payment system: a card top-up of the account, amount in
    // kopecks; the receipt e-mail and phone are added only when not empty.
    struct PaymentSystem
    {
        static QString createPayment(const QString &accountNumber, int amount, const QString &email, const QString &phone);
    };
    // The VOD catalogue's lists: movies (and episodes), seasons, serials and
    // the movies watched under subscriptions that deny replay. Ids go in as
    // decimal numbers joined by ",".
    struct VodPackage
    {
        static QString listMovies(const QString &packageId, const QString &locationId, int from, int to);
        static QString moviesDelta(const QString &packageId, const QString &locationId, const QString &version);
        static QString listMoviesById(const QString &locationId, const QString &ids);
        static QString listSeasons_v1(const QString &packageId, const QString &locationId, int from, int to);
        static QString listSeasons_v2(const QString &packageId, const QString &locationId, int from, int to);
        static QString listSeasonById(const QVector<int> &seasonIds, const QString &locationId, int from, int to);
        static QString listSerials(const QString &packageId, const QString &locationId, int from, int to);
        static QString listSerialById(const QVector<int> &serialIds, const QString &locationId, int from, int to);
        static QString listOldPurchased(const QString &serviceAccountNumber, const QString &packageId);
        // Purchases. Every value is encoded once; the link gives
        // "isRecomended" (its mandatory source) and, when it has one, the
        // interface id.
        static QString purchase(const QString &assetName, const QString &dsc, const QString &contentId,
                                const QString &contentPackageId, const QString &contentUsageRuleId,
                                const QString &serviceAccountNumber, const QString &profileId, const Orv::VodLink &link);
        static QString purchaseFreeEpisode(const QString &assetName, const QString &contentId, const QString &contentPackageId,
                                           const QString &serviceAccountNumber, const QString &profileId,
                                           const Orv::VodLink &link);
        static QString purchaseSeason(const QString &contentId, const QString &contentPackageId, const QString &contentUsageRuleId,
                                      const QString &serviceAccountNumber, const QString &profileId, const QString &assetName,
                                      const Orv::VodLink &link);
        static QString purchaseByAbonement(const QString &abonementId, const QString &contentId, const QString &contentPackageId,
                                           const QString &dsc, const QString &serviceAccountNumber, int profileId,
                                           const Orv::VodLink &link);
        // The account number is the client's own (appendSan()).
        static QString purchaseByFranchise(int contentId, int franchiseId, int franchisePackageId, int usageRuleId, int duration,
                                           const QString &dsc, int profileId, const Orv::VodLink &link);
        // contentType: "VIDEOMOVIE" or "SERIES".
        static QString purchaseByBonus(const QString &contentType, int contentId, const OrvId &profileId,
                                       const Orv::BonusOption &option, const QString &dsc, const QString &serviceAccountNumber,
                                       const Orv::VodLink &link);
        // A purchase already paid by card under the payment's order id;
        // every value is encoded once, the serial number comes last.
        static QString purchaseByCard(const QString &assetName, const QString &dsc, int contentId, int contentPackageId,
                                      int contentUsageRuleId, const QString &serviceAccountNumber, int profileId,
                                      int isRecomended, const QString &orderId);
        static QString purchaseSeasonByCard(int contentId, int contentPackageId, int contentUsageRuleId,
                                            const QString &serviceAccountNumber, int profileId, const QString &assetName,
                                            const QString &orderId);
        // Whether the platform's back-end answers the "...Ex" list forms.
        static bool useExtendedForms();
    };

    // Usage analytics events. "noPath:" requests go to the server's root
    // under the analytics path; the promotion requests end with appendSan().
    struct Analytics
    {
        static QString collect(const QString &type, const QString &location, int id);
        // The long form, spelling out the promotion and its content.
        static QString logPromotionUsed(const Sdp::Analytics::PromotionLink &link, Sdp::Analytics::PromotionEvent event,
                                        const QString &location);
        // The short form, carrying the banner's analytics text.
        static QString logPromotionUsed(const Sdp::Analytics::PromotionLink &link, Sdp::Analytics::PromotionEvent event);
        static QString logPromotionViewed(const QString &analyticLink, int count);
    };
    struct Promo
    {
        // "cache:Promo/get?ID=" and the ids in decimal, joined by ",".
        static QString promoList(const QSet<int> &ids);
    };
    struct DraloStat
    {
        static QString logWatchingMoviePurchasedByEst(int movieId, const QString &movieName);
    };
    // The diagnostics report of the box and its current stream. Every value
    // is percent-encoded whole (URLs in their encoded form), so a stream
    // address with "&" or "=" stays one item; the device id and the account
    // number are the process-wide ones.
    struct TerminalTrace
    {
        static QString post(uint timestamp, const QString &stbType, const QString &appVersion, const QString &locationId,
                            const QString &playlistIp, const QUrl &playlistUrl, const QString &childPlaylistIp,
                            const QUrl &childPlaylistUrl, const QString &chunkIp, const QUrl &chunkUrl, int chunkSpeed,
                            uint errorTimestamp, const QUrl &errorUrl, const QString &errorDescription);
    };

private:
    OrvSDPAPI() = delete;
};

#endif // ORVSDPAPI_H
