#include "commerce/sberbankcardpayment.h"

#include "commerce/sberbankcardprocessinggateway.h"
#include "core/json.h"
#include "core/orvlogmessage.h"

#include <QtCore/QMetaType>
#include <QtCore/QVariantMap>

#include <cmath>
#include <limits>

namespace {

// An integer field of the answer: a JSON number without a fraction, or a
// decimal text; anything else (a truth value, null, an object) is missing.
bool sberbankIntField(const QVariantMap &object, const char *name, int *value)
{
    const auto it = object.constFind(QLatin1String(name));
    if (it == object.constEnd())
        return false;
    const QVariant &field = it.value();
    qint64 number = 0;
    bool ok = false;
    switch (field.metaType().id()) {
    case QMetaType::LongLong:
    case QMetaType::Int: number = field.toLongLong(&ok); break;
    case QMetaType::ULongLong: {
        const qulonglong unsignedNumber = field.toULongLong(&ok);
        ok = ok && unsignedNumber <= qulonglong(std::numeric_limits<int>::max());
        number = qint64(unsignedNumber);
        break;
    }
    case QMetaType::Double: {
        const double real = field.toDouble();
        ok = std::isfinite(real) && std::floor(real) == real && std::fabs(real) <= double(std::numeric_limits<int>::max());
        number = ok ? qint64(real) : 0;
        break;
    }
    case QMetaType::QString: number = field.toString().trimmed().toLongLong(&ok, 10); break;
    default: break;
    }
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return false;
    *value = int(number);
    return true;
}

} // namespace

namespace Sberbank {

bool CardPaymentAnswer::fromBody(const QByteArray &body, CardPaymentAnswer *answer)
{
    const qsizetype zero = body.indexOf('\0');
    const QString text = QString::fromUtf8(zero < 0 ? body : body.left(zero));
    bool ok = false;
    const QVariant parsed = QtJson::Json::parse(text, ok);
    if (!ok || parsed.metaType().id() != QMetaType::QVariantMap)
        return false;
    const QVariantMap object = parsed.toMap();
    CardPaymentAnswer read;
    sberbankIntField(object, "payStatus", &read.payStatus);
    sberbankIntField(object, "reqStatus", &read.reqStatus);
    const QVariant note = object.value(QStringLiteral("reqNote"));
    if (note.metaType().id() == QMetaType::QString)
        read.reqNote = note.toString();
    if (answer)
        *answer = read;
    return true;
}

CardPayment::CardPayment(CardProcessingGateway *gateway, QObject *parent) : QObject(parent), m_gateway(gateway)
{ }

CardPayment::~CardPayment()
{
    m_card.wipe();
}

void CardPayment::setCard(const BankCardInfo &card)
{
    m_card.wipe();
    m_card = card;
}

bool CardPayment::isConfirmed() const
{
    return m_status == SBPaymentConfirmed || m_status == SBPaymentConfirmedLater;
}

void CardPayment::setStatus(int status)
{
    if (status == m_status)
        return;
    m_status = status;
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << "ARB_CARD_PAYMENT:"
                                              << "Payment status changed to " << status;
    Q_EMIT statusChanged();
}

void CardPayment::setAnswer(const CardPaymentAnswer &answer)
{
    m_answer = answer;
    // Without a "payStatus" the payment has no result: it failed, so that
    // whoever waits for it hears so.
    setStatus(answer.hasPayStatus() ? answer.payStatus : SBPaymentFailed);
}

void CardPayment::requestToProcessing()
{
    if (m_gateway) {
        m_gateway->createPayment(this);
        return;
    }
    releaseCard();
    setStatus(SBPaymentFailed);
}

void CardPayment::releaseCard()
{
    m_card.wipe();
    Q_EMIT cardReleased();
}

} // namespace Sberbank

#include "moc_sberbankcardpayment.cpp"
