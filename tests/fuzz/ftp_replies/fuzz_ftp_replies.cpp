// Fuzz target for FTP server replies: the framer, fed in pieces whose size
// the first byte chooses, and the SIZE and PASV readers on every reply.
#include "network/orvftpreplyparser.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype step = qsizetype(data[0]) + 1;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    OrvFtpReplyParser parser;
    for (qsizetype at = 0; at < bytes.size(); at += step) {
        parser.append(bytes.mid(at, step));
        int code = 0;
        QString detail;
        OrvFtpReplyParser::Status status;
        while ((status = parser.next(&code, &detail)) == OrvFtpReplyParser::ReplyReady) {
            if (code < 0 || code > 999)
                __builtin_trap();
            qint64 length = 0;
            OrvFtpReplyParser::parseSize(detail, &length);
            QString host;
            quint16 port = 0;
            if (OrvFtpReplyParser::parsePassive(detail, &host, &port) && port == 0)
                __builtin_trap();
        }
        if (status == OrvFtpReplyParser::Error)
            break;
    }
    return 0;
}
