#ifndef GETSHOPTVMANAGER_H
#define GETSHOPTVMANAGER_H

#include "services/tvcommerce/gstvrecords.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <memory>

class QNetworkAccessManager;

namespace gstv {

class GetShopTvManagerPrivate;

// The client of the TV-commerce service. Each call sends one request through
// its own worker on the access manager given at construction (not owned, it
// must outlive the client) and reports through the signals; nothing is
// queued, retried or remembered between requests besides the settings.
//
// Every request with a result signal ends in exactly one of its two
// signals: an answer that is no JSON object, an HTTP error or redirect, a
// time-out (20 s) and a reply cancelled by anyone all give the failure
// signal. Query values are sent percent-encoded; the key, account number,
// client id, phones and codes never reach a log line.
class GetShopTvManager : public QObject
{
    Q_OBJECT
public:
    GetShopTvManager(QNetworkAccessManager *manager, QObject *parent);
    ~GetShopTvManager() override;

    void setClientId(const QString &clientId);
    void setSan(const QString &san);
    void setClientVersion(const QString &clientVersion);
    void setClientModel(const QString &clientModel);
    // The base address; a plain http one is used with a warning.
    void setApiUrl(const QString &apiUrl);
    void setApiKey(const QString &apiKey);
    QString apiUrl() const;

    void loadInitialPlaylist(qint64 channelId, const QString &location, const QString &mcast);
    void loadPlaylist(const QString &eventId, qint64 channelId, const QString &location, const QString &mcast);
    void loadBanner(const QString &eventId);
    void loadMicrosite(const QString &eventId);
    void loadClientInfo(const QString &eventId);
    void deleteClientInfo(const QString &eventId, const QString &phoneId);
    void sendDeviceInfo();
    // Milliseconds since the epoch.
    void testEvent(const QString &eventId, qint64 when);
    // Requests a tracking address; only public http(s) addresses are
    // requested, anything else is refused with a warning.
    void audit(const QString &url);

    // Tests shorten the requests' 20000 ms time-out.
    void setRequestTimeoutForTesting(int msecs);

public Q_SLOTS:
    void sendCode(const QString &bannerEventId, const QString &phone);
    void sendCodeByPhoneId(const QString &bannerEventId, const QString &phoneId);
    void sendPurchaseIntent(const QString &bannerEventId, const QString &screenId, const QString &buttonId,
                            const QString &code, const QString &phone, const QString &phoneId);
    // Only http(s) addresses are fetched; others fail at once.
    void loadTerms(const QString &url);
    void sendError(const QString &bannerEventId, const gstv::LogEvent &event);
    void sendLog(const QString &bannerEventId, const gstv::LogEvent &event);
    void sendActivity(const gstv::LogActivityEvent &event);

Q_SIGNALS:
    void playlistLoaded(const QVector<gstv::Event> &events);
    void playlistLoadingFailed();
    void bannerLoaded(const gstv::Banner &banner);
    void bannerLoadingFailed();
    void micrositeLoaded(const gstv::Microsite &microsite);
    void micrositeLoadingFailed();
    void clientInfoLoaded(const gstv::MaskedClientInfo &clientInfo);
    void clientInfoLoadingFailed();
    void clientInfoDeleted();
    void termsLoaded(const QString &terms);
    void termsLoadingFailed();
    void purchaseIntentConfirmed();
    void purchaseIntentRejected();

private Q_SLOTS:
    void parsePlaylist(const QByteArray &data);
    void parseBannerData(const QByteArray &data);
    void parseMicrositeData(const QByteArray &data);
    void parseClientInfoData(const QByteArray &data);
    void processClientInfoDelete();
    void parseTerms();
    void processPurchaseIntentResult();
    void sendLogImpl(const QString &bannerEventId, const gstv::LogEvent &event, bool isError);

private:
    friend class GetShopTvManagerPrivate;
    std::unique_ptr<GetShopTvManagerPrivate> d;
};

} // namespace gstv

#endif // GETSHOPTVMANAGER_H
