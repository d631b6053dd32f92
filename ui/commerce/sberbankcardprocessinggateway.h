#ifndef SBERBANKCARDPROCESSINGGATEWAY_H
#define SBERBANKCARDPROCESSINGGATEWAY_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtNetwork/QSslError>

#include <memory>

class OrvConfig;
class QNetworkAccessManager;
class QNetworkProxy;
class QNetworkReply;
class QSslConfiguration;

namespace Sberbank {

class CardPayment;
class CardProcessingGatewayPrivate;

// Where the bank's card processing is and how long a request may take:
// "settings.cfg" section "CardProcessing", keys "host", "port" (9001),
// "caCertificates" (a PEM file of the authorities the bank's certificate
// must chain to; without it those of the SSL configuration, the system's
// by default) and "transferTimeout" (seconds without progress, 60).
struct CardProcessingSettings
{
    CardProcessingSettings();

    QString host;
    int port = 9001;
    QString caCertificatesFile;
    int transferTimeoutMs = 60000;

    // The defaults, overwritten by the keys that are set and valid.
    static CardProcessingSettings fromConfig(const OrvConfig *config);
    QUrl requestUrl() const;
};

// Sends card payments to the bank's card processing, JSON over HTTPS, and
// reads each answer into its payment.
//
// The bank must prove its identity: its certificate is verified against
// the configured authorities with TLS 1.2 or later, whatever configuration
// is handed in, and a failed verification fails the payment (-1001) before
// anything is sent; TLS errors are never ignored. The card leaves the
// payment as soon as the request is out, and the request body is
// overwritten once the request has ended. Nothing of the card or of the
// answer beyond payStatus, reqStatus and the order id is logged.
//
// Every request ends with its payment's statusChanged(): an answer, a
// failure, or the transfer time-out.
class CardProcessingGateway : public QObject
{
    Q_OBJECT
public:
    // With a manager of its own, never journalled, and the settings of
    // OrvConfig::instance().
    explicit CardProcessingGateway(QObject *parent = nullptr);
    // With the caller's manager, which should be one that no request
    // journal watches.
    CardProcessingGateway(QNetworkAccessManager *manager, QObject *parent = nullptr);
    ~CardProcessingGateway() override;

    void setProxy(const QNetworkProxy &proxy);
    void setSslConfig(const QSslConfiguration &configuration);
    CardProcessingSettings settings() const;
    void setSettings(const CardProcessingSettings &settings);

    void createPayment(CardPayment *payment);

public Q_SLOTS:
    void readAndDeleteReply(QNetworkReply *reply);

private Q_SLOTS:
    void reportSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

private:
    std::unique_ptr<CardProcessingGatewayPrivate> d;
};

} // namespace Sberbank

#endif // SBERBANKCARDPROCESSINGGATEWAY_H
