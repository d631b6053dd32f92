#include "commerce/sberbankcardprocessinggateway.h"

#include "commerce/sberbankcardpayment.h"
#include "commerce/sberbankwipe_p.h"
#include "core/json.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvtimehelpers.h"

#include <QtCore/QIODevice>
#include <QtCore/QDateTime>
#include <QtCore/QPointer>
#include <QtCore/QVariantMap>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkProxy>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslError>

#include <cstring>

namespace {

const char SberbankGatewayTag[] = "CARD_PROCESSING_GATEWAY:";
const char SberbankConfigSection[] = "CardProcessing";
// The endpoint's own host is deployment data: the configuration names it.
const char SberbankDefaultHost[] = "cardprocessing.velmora.example";
const char SberbankRequestPath[] = "/fermtv/request";
// The same placeholder for every card: the bank does not check the name.
const char SberbankCardHolder[] = "CARD HOLDER";
const char SberbankBodyName[] = "cardProcessingBody";
// An answer is a few fields; anything far larger is not one.
const qint64 SberbankMaxAnswerSize = 65536;

// The request body: read once, never again. Qt sends a request anew when
// the connection drops before an answer; a payment must not reach the bank
// twice, so a second read fails the request instead. Its bytes are
// overwritten when it goes.
class SberbankRequestBody : public QIODevice
{
public:
    explicit SberbankRequestBody(const QByteArray &bytes) : m_bytes(bytes) { }
    ~SberbankRequestBody() override { Sberbank::wipeBytes(m_bytes); }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_bytes.size(); }
    bool seek(qint64 position) override
    {
        if (m_read || position != 0)
            return false;
        return QIODevice::seek(position);
    }
    bool reset() override { return seek(0); }
    void wipe()
    {
        close();
        Sberbank::wipeBytes(m_bytes);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 from = pos();
        const qint64 count = qMin(maxSize, qint64(m_bytes.size()) - from);
        if (count <= 0)
            return m_bytes.isEmpty() && !isOpen() ? -1 : 0;
        std::memcpy(data, m_bytes.constData() + from, size_t(count));
        if (from + count >= m_bytes.size())
            m_read = true;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    bool m_read = false;
};

OrvLogMessage sberbankLog(int level)
{
    return OrvLogMessage(level, OrvLog::Network) << SberbankGatewayTag;
}

} // namespace

namespace Sberbank {

CardProcessingSettings::CardProcessingSettings() : host(QLatin1String(SberbankDefaultHost))
{ }

CardProcessingSettings CardProcessingSettings::fromConfig(const OrvConfig *config)
{
    CardProcessingSettings settings;
    if (!config)
        return settings;
    const QString section = QLatin1String(SberbankConfigSection);
    const QString host = config->value(section, QStringLiteral("host")).toString().trimmed();
    if (!host.isEmpty())
        settings.host = host;
    bool ok = false;
    const int port = config->value(section, QStringLiteral("port")).toString().trimmed().toInt(&ok);
    if (ok && port > 0 && port <= 65535)
        settings.port = port;
    settings.caCertificatesFile = config->value(section, QStringLiteral("caCertificates")).toString().trimmed();
    const int timeout = config->value(section, QStringLiteral("transferTimeout")).toString().trimmed().toInt(&ok);
    if (ok && timeout > 0 && timeout <= 3600)
        settings.transferTimeoutMs = timeout * 1000;
    return settings;
}

QUrl CardProcessingSettings::requestUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host);
    url.setPort(port);
    url.setPath(QLatin1String(SberbankRequestPath));
    return url;
}

class CardProcessingGatewayPrivate
{
public:
    // The configuration a request carries: the one handed in (or the
    // default), always verifying the peer with TLS 1.2 or later, against the
    // configured authorities when a file names them. False when that file
    // gives none: the request must then not go out at all.
    bool requestConfiguration(QSslConfiguration *configuration) const;
    static QByteArray body(const CardPayment *payment);
    bool readAnswer(QNetworkReply *reply, CardPayment *payment) const;

    QNetworkAccessManager *manager = nullptr;
    std::unique_ptr<QSslConfiguration> sslConfiguration;
    CardProcessingSettings settings;
};

bool CardProcessingGatewayPrivate::requestConfiguration(QSslConfiguration *configuration) const
{
    *configuration = sslConfiguration ? *sslConfiguration : QSslConfiguration::defaultConfiguration();
    const QSsl::SslProtocol protocol = configuration->protocol();
    if (protocol != QSsl::TlsV1_3 && protocol != QSsl::TlsV1_3OrLater && protocol != QSsl::TlsV1_2)
        configuration->setProtocol(QSsl::TlsV1_2OrLater);
    configuration->setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (settings.caCertificatesFile.isEmpty())
        return true;
    const QList<QSslCertificate> authorities =
        QSslCertificate::fromPath(settings.caCertificatesFile, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
    configuration->setCaCertificates(authorities);
    return !authorities.isEmpty();
}

QByteArray CardProcessingGatewayPrivate::body(const CardPayment *payment)
{
    // Built in a scope of its own, so that no copy of the card outlives it.
    const BankCardInfo card = payment->card();
    // In the device's zone, whatever zone the clock's reading carries.
    QDateTime now = orv_currentDateTime().toLocalTime();
    QVariantMap fields;
    fields.insert(QStringLiteral("cardCvc"), card.cvv);
    fields.insert(QStringLiteral("cardExpMonth"), card.month);
    fields.insert(QStringLiteral("cardExpYear"), card.year);
    fields.insert(QStringLiteral("cardHolder"), QLatin1String(SberbankCardHolder));
    fields.insert(QStringLiteral("cardNumber"), card.number);
    fields.insert(QStringLiteral("delay"), 1);
    fields.insert(QStringLiteral("orderId"), payment->orderId());
    fields.insert(QStringLiteral("payAmount"), payment->amount());
    fields.insert(QStringLiteral("payCurrId"), QStringLiteral("RUB"));
    fields.insert(QStringLiteral("payTime"), toISOTime(now));
    fields.insert(QStringLiteral("reqType"), QStringLiteral("createPayment"));
    return QtJson::Json::serialize(fields);
}

bool CardProcessingGatewayPrivate::readAnswer(QNetworkReply *reply, CardPayment *payment) const
{
    if (reply->error() != QNetworkReply::NoError) {
        Orv::setNetworkErrorFromReply(payment->asyncTaskResult(), reply);
        sberbankLog(OrvLog::Warning) << "Network error:" << reply->errorString() << "( code" << int(reply->error()) << ")";
        return false;
    }
    QByteArray bytes = reply->read(SberbankMaxAnswerSize + 1);
    if (bytes.size() > SberbankMaxAnswerSize) {
        wipeBytes(bytes);
        sberbankLog(OrvLog::Warning) << "Answer too large";
        return false;
    }
    CardPaymentAnswer answer;
    const bool parsed = CardPaymentAnswer::fromBody(bytes, &answer);
    wipeBytes(bytes);
    if (!parsed) {
        sberbankLog(OrvLog::Warning) << "Can not parse JSON answer";
        return false;
    }
    // Only what tells the payment's fate; the rest of the answer stays out
    // of the log.
    sberbankLog(OrvLog::Info) << "Processing answer: payStatus" << answer.payStatus << "reqStatus" << answer.reqStatus
                              << "orderId" << payment->orderId();
    payment->setAnswer(answer);
    return true;
}

CardProcessingGateway::CardProcessingGateway(QObject *parent)
    : CardProcessingGateway(new QNetworkAccessManager, parent)
{
    d->manager->setParent(this);
}

CardProcessingGateway::CardProcessingGateway(QNetworkAccessManager *manager, QObject *parent)
    : QObject(parent), d(new CardProcessingGatewayPrivate)
{
    d->manager = manager;
    d->settings = CardProcessingSettings::fromConfig(OrvConfig::instance());
    if (d->manager)
        connect(d->manager, &QNetworkAccessManager::sslErrors, this, &CardProcessingGateway::reportSslErrors);
}

CardProcessingGateway::~CardProcessingGateway() = default;

void CardProcessingGateway::setProxy(const QNetworkProxy &proxy)
{
    if (d->manager)
        d->manager->setProxy(proxy);
}

void CardProcessingGateway::setSslConfig(const QSslConfiguration &configuration)
{
    d->sslConfiguration = std::make_unique<QSslConfiguration>(configuration);
    sberbankLog(OrvLog::Info) << "SSL configuration was set with the protocol" << int(configuration.protocol());
}

CardProcessingSettings CardProcessingGateway::settings() const
{
    return d->settings;
}

void CardProcessingGateway::setSettings(const CardProcessingSettings &settings)
{
    d->settings = settings;
}

void CardProcessingGateway::createPayment(CardPayment *payment)
{
    if (!payment)
        return;
    QSslConfiguration configuration;
    const bool trusted = d->requestConfiguration(&configuration);
    if (!d->manager || !payment->card().isValid() || !trusted) {
        sberbankLog(OrvLog::Warning) << "payment not sent:"
                                     << (!payment->card().isValid() ? "no valid card"
                                                                    : (trusted ? "no network access" : "no trusted authority"));
        QPointer<CardPayment> guard(payment);
        payment->releaseCard();
        if (!guard)
            return;
        if (payment->status() == SBPaymentFailed)
            Q_EMIT payment->statusChanged();
        else
            payment->setStatus(SBPaymentFailed);
        return;
    }

    const QUrl url = d->settings.requestUrl();
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json; charset=UTF-8"));
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Accept-Charset", "UTF-8");
    request.setSslConfiguration(configuration);
    request.setTransferTimeout(qMax(1, orv_applyFastTimeMultiplyer(d->settings.transferTimeoutMs)));
    request.setOriginatingObject(payment);
    // The card goes to this address only, never on to where a redirect points.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    // The body's one copy lives in the device, so it can be overwritten in
    // place once the request has ended.
    auto *buffer = new SberbankRequestBody(CardProcessingGatewayPrivate::body(payment));
    buffer->setObjectName(QLatin1String(SberbankBodyName));
    buffer->open(QIODevice::ReadOnly);
    request.setHeader(QNetworkRequest::ContentLengthHeader, buffer->size());

    sberbankLog(OrvLog::Info) << "create payment request for amount =" << payment->amount() << "orderId ="
                              << payment->orderId() << "POST:" << QStringLiteral("\"%1\"").arg(url.toString());
    QNetworkReply *reply = d->manager->post(request, buffer);
    buffer->setParent(reply);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > SberbankMaxAnswerSize || total > SberbankMaxAnswerSize)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { readAndDeleteReply(reply); });
    payment->releaseCard();
}

void CardProcessingGateway::readAndDeleteReply(QNetworkReply *reply)
{
    if (!reply)
        return;
    if (auto *body = reply->findChild<QIODevice *>(QLatin1String(SberbankBodyName), Qt::FindDirectChildrenOnly))
        static_cast<SberbankRequestBody *>(body)->wipe();
    QPointer<CardPayment> payment = qobject_cast<CardPayment *>(reply->request().originatingObject());
    if (!payment) {
        qCritical("%s No linked payment for reply %s", SberbankGatewayTag, qPrintable(reply->url().toString()));
        reply->deleteLater();
        return;
    }
    bool signalled = false;
    const QMetaObject::Connection watch =
        connect(payment, &CardPayment::statusChanged, this, [&signalled] { signalled = true; });
    if (!d->readAnswer(reply, payment) && payment)
        payment->setStatus(SBPaymentFailed);
    // The bank may answer the very value that means "no answer yet".
    if (payment && payment->status() == SBPaymentNoAnswer)
        payment->setStatus(SBPaymentFailed);
    disconnect(watch);
    if (payment && !signalled)
        Q_EMIT payment->statusChanged();
    reply->deleteLater();
}

void CardProcessingGateway::reportSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    // Never ignored: a peer that cannot prove it is the bank gets nothing,
    // and the reply fails.
    for (const QSslError &error : errors)
        sberbankLog(OrvLog::Warning) << "TLS error:" << error.errorString() << "for"
                                     << (reply ? reply->url().host() : QString());
}

} // namespace Sberbank

#include "moc_sberbankcardprocessinggateway.cpp"
