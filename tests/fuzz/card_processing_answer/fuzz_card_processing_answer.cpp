// Fuzz target for the bank's card-processing answers: the body read into an
// answer and given to a payment. A payment always ends with the bank's
// status or -1001, never without one, and reads only what was there.
#include "commerce/sberbankcardpayment.h"

#include <QtCore/QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    Sberbank::CardPaymentAnswer answer;
    const bool read = Sberbank::CardPaymentAnswer::fromBody(body, &answer);
    Sberbank::CardPayment payment(nullptr);
    int emitted = 0;
    QObject::connect(&payment, &Sberbank::CardPayment::statusChanged, [&emitted] { ++emitted; });
    if (read)
        payment.setAnswer(answer);
    else
        payment.setStatus(Sberbank::SBPaymentFailed);
    const int expected = read && answer.hasPayStatus() ? answer.payStatus : int(Sberbank::SBPaymentFailed);
    if (payment.status() != expected || emitted != 1)
        __builtin_trap();
    if (payment.isConfirmed() != (expected == 1 || expected == 3))
        __builtin_trap();
    // The note is text the screens may show: it must survive a round trip.
    if (QString::fromUtf8(payment.reqNote().toUtf8()) != payment.reqNote())
        __builtin_trap();
    return 0;
}
