#ifndef ORVHTTP_H
#define ORVHTTP_H

#include <QtCore/QObject>
#include <QtCore/QString>

#include "core/orvhttprequestheader.h"

class QIODevice;
class OrvHttpPrivate;

// A small HTTP client with the request interface of the legacy QHttp and an
// inactivity time-out: when a request shows no activity for longer than the
// time-out, all requests are aborted and aborted() is emitted.
class OrvHttp : public QObject
{
    Q_OBJECT
public:
    enum ConnectionMode { ConnectionModeHttp = 0, ConnectionModeHttps = 1 };
    enum State { Unconnected = 0, HostLookup = 1, Connecting = 2, Sending = 3, Reading = 4, Connected = 5, Closing = 6 };

    explicit OrvHttp(QObject *parent = nullptr);
    OrvHttp(const QString &hostName, quint16 port = 80, QObject *parent = nullptr);
    OrvHttp(const QString &hostName, ConnectionMode mode, quint16 port = 0, QObject *parent = nullptr);
    ~OrvHttp() override;

    // Milliseconds; kept in whole seconds.
    void setTimeout(int milliseconds);
    int timeoutSeconds() const;

    int get(const QString &path, QIODevice *to = nullptr);
    int post(const QString &path, QIODevice *data, QIODevice *to = nullptr);
    int post(const QString &path, const QByteArray &data, QIODevice *to = nullptr);
    int request(const OrvHttpRequestHeader &header, QIODevice *data = nullptr, QIODevice *to = nullptr);
    int request(const OrvHttpRequestHeader &header, const QByteArray &data, QIODevice *to = nullptr);

    int currentId() const;
    bool hasPendingRequests() const;
    void abort();

Q_SIGNALS:
    void aborted();
    void stateChanged(int state);
    void dataReadProgress(int done, int total);
    void requestStarted(int id);
    void requestFinished(int id, bool error);

private Q_SLOTS:
    void onTimeout();
    void onStateChanged(int state);
    void onDataReadProgress(int done, int total);
    void onRequestFinished(int id, bool error);

private:
    int start(const OrvHttpRequestHeader &header, const QByteArray &body, QIODevice *to);
    void forget(int id);
    Q_DISABLE_COPY(OrvHttp)
    OrvHttpPrivate *d;
};

#endif // ORVHTTP_H
