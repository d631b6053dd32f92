#include "platform/client/sdppreauthheaders.h"

#include "core/orvlogmessage.h"

namespace {

bool isHeaderToken(const QByteArray &name)
{
    if (name.isEmpty())
        return false;
    static const QByteArray tokenPunctuation("!#$%&'*+-.^_`|~");
    for (const char c : name) {
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum && !tokenPunctuation.contains(c))
            return false;
    }
    return true;
}

bool isSafeHeaderValue(const QByteArray &value)
{
    return !value.contains('\r') && !value.contains('\n') && !value.contains('\0');
}

bool isClientSetHeader(const QByteArray &name, const QByteArray &clientHeader)
{
    static const char *const clientSet[] = {"host", "content-length", "cookie", "authorization"};
    const QByteArray lower = name.toLower();
    for (const char *header : clientSet) {
        if (lower == header)
            return true;
    }
    return lower == clientHeader.toLower();
}

} // namespace

namespace Sdp {

QList<HttpHeader> acceptedPreauthHeaders(const QList<HttpHeader> &headers, const QByteArray &clientHeader)
{
    QList<HttpHeader> accepted;
    for (const HttpHeader &header : headers) {
        if (!isHeaderToken(header.name) || !isSafeHeaderValue(header.value)) {
            // The name may be the broken part: show it escaped.
            OrvLogMessage(OrvLog::Warning, OrvLog::Network)
                << "SDP:"
                << "pre-authorization header refused, malformed:" << QString::fromLatin1(header.name.toPercentEncoding());
            continue;
        }
        if (isClientSetHeader(header.name, clientHeader)) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Network)
                << "SDP:"
                << "pre-authorization header refused, set by the client:" << QString::fromLatin1(header.name);
            continue;
        }
        accepted.append(header);
    }
    return accepted;
}

} // namespace Sdp
