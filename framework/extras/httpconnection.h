#ifndef HTTPCONNECTION_H
#define HTTPCONNECTION_H

#include "extras/httputil.h"
#include "orvframework_export.h"

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class HttpCommandHandler;
class QTcpSocket;

// One accepted socket: reads one request (which may arrive in pieces, up to
// 128 KiB, each piece within the idle limit and the whole within the request
// deadline), hands it to the group of its path and writes the reply, then
// disconnects.
class ORVFRAMEWORK_EXPORT HttpConnection : public QObject
{
    Q_OBJECT
public:
    using Handler = QMap<QString, HttpCommandHandler *>;

    static constexpr int MaxRequestSize = 131072;

    // token: when not empty, every request must carry
    // "Authorization: Bearer <token>", else it gets 401 as soon as its head
    // is in, before any body is read or any group runs.
    HttpConnection(QTcpSocket *socket, Handler &handler, bool enabled, QObject *parent, const QString &token = QString());
    ~HttpConnection() override;

    // Longest silence between two pieces of a request, in milliseconds.
    static void setIdleTimeout(int msecs);
    static int idleTimeout();
    // Longest time from acceptance to the whole request, in milliseconds.
    static void setRequestDeadline(int msecs);
    static int requestDeadline();

    // True while a group runs; the connection must not be deleted then.
    bool isProcessing() const;

Q_SIGNALS:
    void closed();

protected:
    // True when a complete request was read into the record.
    virtual bool read(HttpUtil::Request &request);

private Q_SLOTS:
    void onSocketReadyRead();
    void onSocketDisconnected();
    void onIdleTimeout();
    void onDeadline();

private:
    friend class HttpConnectionContext;
    bool authorized(const HttpUtil::Request &request) const;
    void giveUp(const char *why);
    void process(HttpUtil::Request &request);
    void sendReply(HttpUtil::Reply &reply, bool headerSent);
    void sendError(int status);
    void write(const QByteArray &bytes);

    struct Private;
    std::unique_ptr<Private> d;
};

#endif // HTTPCONNECTION_H
