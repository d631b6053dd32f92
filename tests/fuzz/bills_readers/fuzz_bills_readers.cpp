// Fuzz target for the bill readers: the bytes are one answer, read by the
// bill list reader and by the bill details reader.
#include "commerce/sdpbills.h"
#include "commerce/sdpbillsdetailsreader.h"
#include "commerce/sdpbillsinforeader.h"

#include <QtCore/QBuffer>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        Sdp::Bills::InfoResponse info;
        Sdp::Bills::InfoReader(&info).read(&buffer);
        for (const Sdp::Bills::Bill &bill : info.bills) {
            for (const Sdp::Bills::BillInfo &entry : bill.billInfos) {
                if (entry.bill < -1)
                    __builtin_trap();
            }
        }
    }
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        Sdp::Bills::DetailsResponse details;
        Sdp::Bills::DetailsReader(&details).read(&buffer);
        for (const Sdp::Bills::BillInfo &entry : details.billInfos) {
            if (entry.bill < -1)
                __builtin_trap();
        }
    }
    return 0;
}
