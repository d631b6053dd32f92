#ifndef ORVHTTP_H
#define ORVHTTP_H

#include "orvframework_export.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include "core/orvhttprequestheader.h"
#include "core/orvhttpresponseheader.h"

#include <memory>

class QIODevice;
class QNetworkProxy;
class OrvHttpPrivate;

// A small HTTP client with the interface of the legacy QHttp over the
// network access manager, and an inactivity time-out: when a request shows
// no activity for longer than the time-out, all requests are aborted and
// aborted() is emitted.
//
// Requests run one after another in the order they were made. A request's
// body goes to its destination device when it has one; otherwise it is
// kept for readAll() and announced by readyRead(). A failed or aborted
// request ends with requestFinished(id, true), drops the requests behind it
// and ends the queue with done(true). An HTTP error status is a response,
// not a failure: read it from lastResponse(). Redirects are not followed.
class ORVFRAMEWORK_EXPORT OrvHttp : public QObject
{
    Q_OBJECT
public:
    enum ConnectionMode {
        ConnectionModeHttp = 0,
        ConnectionModeHttps = 1
    };
    enum State {
        Unconnected = 0,
        HostLookup = 1,
        Connecting = 2,
        Sending = 3,
        Reading = 4,
        Connected = 5,
        Closing = 6
    };
    enum Error {
        NoError = 0,
        UnknownError = 1,
        HostNotFound = 2,
        ConnectionRefused = 3,
        UnexpectedClose = 4,
        InvalidResponseHeader = 5,
        WrongContentLength = 6,
        Aborted = 7,
        AuthenticationRequiredError = 8,
        ProxyAuthenticationRequiredError = 9
    };

    explicit OrvHttp(QObject *parent = nullptr);
    OrvHttp(const QString &hostName, quint16 port = 80, QObject *parent = nullptr);
    OrvHttp(const QString &hostName, ConnectionMode mode, quint16 port = 0, QObject *parent = nullptr);
    ~OrvHttp() override;

    // Milliseconds; kept in whole seconds.
    void setTimeout(int milliseconds);
    int timeoutSeconds() const;
    // The proxy of the requests that start from now on.
    void setProxy(const QNetworkProxy &proxy);

    int get(const QString &path, QIODevice *to = nullptr);
    int post(const QString &path, QIODevice *data, QIODevice *to = nullptr);
    int post(const QString &path, const QByteArray &data, QIODevice *to = nullptr);
    int request(const OrvHttpRequestHeader &header, QIODevice *data = nullptr, QIODevice *to = nullptr);
    int request(const OrvHttpRequestHeader &header, const QByteArray &data, QIODevice *to = nullptr);

    // The body of the current response that has not been read yet (only
    // for a request without destination device).
    qint64 bytesAvailable() const;
    qint64 read(char *data, qint64 maxlen);
    QByteArray readAll();

    // The header of the last response received; invalid before any.
    OrvHttpResponseHeader lastResponse() const;
    int currentId() const;
    State state() const;
    bool hasPendingRequests() const;
    Error error() const;
    QString errorString() const;

    // Ends the current request with requestFinished(id, true), drops the
    // queued ones and emits done(true).
    void abort();

Q_SIGNALS:
    void aborted();
    void stateChanged(int state);
    void responseHeaderReceived(const OrvHttpResponseHeader &resp);
    void readyRead(const OrvHttpResponseHeader &resp);
    void dataReadProgress(int done, int total);
    void requestStarted(int id);
    void requestFinished(int id, bool error);
    void done(bool error);

private Q_SLOTS:
    void onTimeout();
    void onStateChanged(int state);
    void onDataReadProgress(int done, int total);
    void onRequestFinished(int id, bool error);

private:
    int enqueue(const OrvHttpRequestHeader &header, const QByteArray &body, QIODevice *to);
    void startNext();
    void onReplyData();
    void onReplyFinished();
    void forget(int id);
    Q_DISABLE_COPY(OrvHttp)
    Q_DECLARE_PRIVATE(OrvHttp)
    std::unique_ptr<OrvHttpPrivate> d_ptr;
};

#endif // ORVHTTP_H
