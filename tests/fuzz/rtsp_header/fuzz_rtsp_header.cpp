// Fuzz target for RTSP message text: both header parsers, printing, the
// proxy's URL rewriting and NPT reading, and play-string rewriting.
#include "extras/orvrtspproxy.h"
#include "extras/orvrtspproxy_p.h"
#include "extras/rtsprequestheader.h"
#include "extras/rtspresponseheader.h"

#include <QtCore/QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_rtsp_header";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static OrvRtspProxy proxy(0);

    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QString text = QString::fromLatin1(bytes);
    RtspRequestHeader request(text);
    request.toString();
    request.keys();
    request.contentLength();
    request.contentType();
    RtspResponseHeader response(text);
    response.toString();
    response.value(QStringLiteral("Location"));

    QByteArray message = bytes;
    QUrl from(QStringLiteral("rtsp://127.0.0.1:1200/s"));
    QUrl to(QStringLiteral("rtsp://server:554/s"));
    proxy.changeUrl(&message, &from, &to);
    rtspConnection connection;
    connection.serverType = rtspConnection::Orbit2xServer;
    proxy.getNptRangeVals(&message, &connection);
    proxy.adjustNptRangeVals(&request, &connection);
    proxy.init(text);
    OrvRtspProxy::maskedForLog(bytes);
    return 0;
}
