#ifndef GROUPCALL_H
#define GROUPCALL_H

// Runs one request target through a command group as the pipe does, and a
// connector that records what the groups hand to the host.

#include "extras/httpcommandhandler.h"
#include "extras/httpeventconnector.h"

#include <QtCore/QStringList>

struct GroupReply
{
    bool handled = false;
    int status = 0;
    QByteArray body;
    QString contentType;
};

inline GroupReply callGroup(HttpCommandHandler &group, const QString &target)
{
    const HttpUtil::Request request(QStringLiteral("GET ") + target + QStringLiteral(" HTTP/1.0\r\n\r\n"));
    HttpUtil::Reply reply;
    HttpCommandHandler::Context context(request, reply);
    GroupReply out;
    out.handled = group.process(context);
    out.status = reply.status;
    out.body = reply.body;
    out.contentType = reply.headers.value(QStringLiteral("Content-Type"));
    return out;
}

class RecordingConnector : public HttpEventConnector
{
public:
    QStringList calls; // "ui 1", "play <url> new_hls=<v>"
    void doUiVisibilityChanged(bool nowVisible) override { calls << QStringLiteral("ui %1").arg(int(nowVisible)); }
    void doPlayStream(QString url, QMap<QString, QVariant> options) override
    {
        QString line = QStringLiteral("play ") + url;
        for (auto it = options.cbegin(); it != options.cend(); ++it)
            line += QStringLiteral(" %1=%2").arg(it.key(), it.value().toString());
        calls << line;
    }
};

#endif // GROUPCALL_H
