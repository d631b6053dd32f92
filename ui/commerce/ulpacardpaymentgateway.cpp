#include "commerce/ulpacardpaymentgateway.h"

#include "account/orvuserprofileengine.h"
#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvsdpanswer.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "infrastructure/loaders/veskdataloadingtask.h"
#include "infrastructure/loaders/vesksdpxmlreader.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QUrl>

namespace {

const char UlpaGatewayTag[] = "CARD_PAYMENTS:";
const char UlpaCheckPayment[] = "PaymentSystem/checkPayment?serviceAccountNumber=%1";
const char UlpaGetPaymentStatus[] = "PaymentSystem/getPaymentStatus?srcPayId=%1";
const char UlpaConfirmPayment[] = "PaymentSystem/confirmPayment?srcPayId=%1&code=%2";

OrvLogMessage ulpaInfo()
{
    return OrvLogMessage(OrvLog::Info, OrvLog::Core) << UlpaGatewayTag;
}

OrvLogMessage ulpaError()
{
    return OrvLogMessage(OrvLog::Error, OrvLog::Core) << UlpaGatewayTag;
}

// The one field of an answer that must be a single row holding it.
bool ulpaSingleField(const QList<OrvDataStorageItem> &rows, const char *field, QString *value)
{
    if (rows.size() != 1 || !rows.first().contains(field)) {
        ulpaError() << "Field <" << field << "> not found in answer";
        return false;
    }
    *value = rows.first().valueAsString(field);
    return true;
}

} // namespace

namespace Ulpa {

class CardPaymentGatewayPrivate
{
public:
    // The availability check, answered into a reader of its own: a shared
    // reader would still hold another request's answer after a failed one.
    class AvailabilityTask : public vesk::DataLoadingTask
    {
    public:
        AvailabilityTask(const QUrl &url, CardPaymentGateway *gateway)
            : vesk::DataLoadingTask(url, nullptr), m_reader(new vesk::SdpXmlReader), m_gateway(gateway)
        {
            ownParser(m_reader);
        }
        void onFinished() override
        {
            if (m_gateway)
                m_gateway->d->availabilityRead(*m_reader->sdpAnswer());
        }

    private:
        vesk::SdpXmlReader *m_reader;
        QPointer<CardPaymentGateway> m_gateway;
    };

    void availabilityRead(const OrvSdpAnswer &answer)
    {
        if (answer.code != 0)
            ulpaError() << "Received error. Code =" << answer.code << "message =" << answer.message;
        paymentsAvailable = answer.code == 0;
        ulpaInfo() << "Payments are" << (paymentsAvailable ? "available" : "NOT available");
        Q_EMIT q->availabilityChecked();
    }

    QString accountNumber() const { return sdp ? sdp->accountNumber() : QString(); }

    CardPaymentGateway *q = nullptr;
    QPointer<OrvSDP> sdp;
    bool paymentsAvailable = false;
    MultiRequestParams params;
};

CardPaymentGateway::CardPaymentGateway(OrvSDP *sdp, QObject *parent) : QObject(parent), d(new CardPaymentGatewayPrivate)
{
    d->q = this;
    d->sdp = sdp;
}

CardPaymentGateway::~CardPaymentGateway() = default;

void CardPaymentGateway::checkAvailability()
{
    ulpaInfo() << "Checking payments availability...";
    vesk::DataLoader *loader = d->sdp ? d->sdp->loader() : nullptr;
    if (!loader) {
        d->availabilityRead(OrvSdpAnswer());
        return;
    }
    const QString url = d->sdp->getUrl(OrvSDPAPI::fillRequest(QLatin1String(UlpaCheckPayment), {d->accountNumber()}));
    loader->add(new CardPaymentGatewayPrivate::AvailabilityTask(QUrl::fromEncoded(url.toUtf8()), this));
}

bool CardPaymentGateway::paymentsAvailable() const
{
    return d->paymentsAvailable;
}

bool CardPaymentGateway::createPayment(int amount, QString *id)
{
    ulpaInfo() << "Creating a payment for amount" << amount << "...";
    OrvUserProfileEngine *profiles = OrvUserProfileEngine::instance();
    const QString request =
        OrvSDPAPI::PaymentSystem::createPayment(d->accountNumber(), amount, profiles ? profiles->receiptEmail() : QString(),
                                                profiles ? profiles->receiptPhone() : QString());
    QList<OrvDataStorageItem> rows;
    if (!d->sdp || !d->sdp->execCommand(request, &rows)) {
        ulpaError() << "createPayment request failed";
        return false;
    }
    QString created;
    if (!ulpaSingleField(rows, "srcPayId", &created))
        return false;
    if (id)
        *id = created;
    ulpaInfo() << "Payment has been created: amount" << amount << "ID" << created;
    return true;
}

int CardPaymentGateway::getPaymentStatus(const QString &id)
{
    ulpaInfo() << "Getting status of the payment ( ID" << id << ") ...";
    QList<OrvDataStorageItem> rows;
    if (!d->sdp || !d->sdp->execCommand(OrvSDPAPI::fillRequest(QLatin1String(UlpaGetPaymentStatus), {id}), &rows)) {
        ulpaError() << "getPaymentStatus request failed";
        return PaymentRequestFailed;
    }
    QString text;
    if (!ulpaSingleField(rows, "status", &text))
        return PaymentRequestFailed;
    bool ok = false;
    const int status = text.trimmed().toInt(&ok);
    if (!ok) {
        ulpaError() << "Field <" << "status" << "> is not a number";
        return PaymentRequestFailed;
    }
    ulpaInfo() << "Got payment status" << status;
    return status;
}

bool CardPaymentGateway::confirmPayment(const QString &id, int code)
{
    // The code is a one-time secret: it is neither logged nor put in an
    // address, which the platform client logs and journals.
    ulpaInfo() << "Confirming payment ID" << id << "with the code ...";
    const QString request = OrvSDPAPI::fillRequest(QLatin1String(UlpaConfirmPayment), {id, QString::number(code)});
    const bool ok = d->sdp && d->sdp->execPostCommand(request);
    if (ok)
        ulpaInfo() << "Confirmation OK";
    else
        ulpaError() << "confirmPayment request FAILED";
    return ok;
}

MultiRequestParams CardPaymentGateway::paramsForGetStatus() const
{
    return d->params;
}

void CardPaymentGateway::setParamsForGetStatus(const MultiRequestParams &params)
{
    d->params = params;
}

} // namespace Ulpa

#include "moc_ulpacardpaymentgateway.cpp"
