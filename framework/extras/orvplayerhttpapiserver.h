#ifndef ORVPLAYERHTTPAPISERVER_H
#define ORVPLAYERHTTPAPISERVER_H

#include "extras/httpeventconnector.h"
#include "orvframework_export.h"

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtNetwork/QHostAddress>

#include <memory>

class HttpCommandHandler;

// The player's remote control and test interface: HTTP on a port given by
// the creator and the named pipe, routed by path to the command groups.
//
// HTTP listens on 127.0.0.1 unless the creator names another address
// together with an access token; every request must then carry
// "Authorization: Bearer <token>". While the class-wide HTTP-enabled flag is
// false, HTTP answers 503; the pipe, open to the owner only, is always
// served. The same flag locks the keyboard of the whole application.
// Connections beyond the caps of HttpControlSettings (in all, per peer
// address) are closed as soon as they are accepted.
class ORVFRAMEWORK_EXPORT OrvPlayerHttpApiServer : public QObject, public HttpEventConnector
{
    Q_OBJECT
public:
    using Handler = QMap<QString, HttpCommandHandler *>;

    explicit OrvPlayerHttpApiServer(quint16 port, QObject *parent = nullptr);
    // A non-loopback address without a token is refused: nothing listens.
    OrvPlayerHttpApiServer(quint16 port, const QHostAddress &address, const QString &token, QObject *parent = nullptr);
    ~OrvPlayerHttpApiServer() override;

    // The port listened on, 0 when not listening.
    quint16 serverPort() const;
    bool isPipeRunning() const;

    static void http_enabled(bool enabled);
    // Read from the boot-loader variable on first use unless set before.
    static bool http_enabled();
    static bool lock_keyboard();
    static int version();
    static bool is_http_permanently_enabled();
    // Forgets the flag, so that the next read asks the boot loader again.
    static void resetHttpEnabled();

    void doUiVisibilityChanged(bool nowVisible) override;
    void doPlayStream(QString urlStr, QMap<QString, QVariant> options) override;

Q_SIGNALS:
    void uiVisibilityChanged(bool nowVisible);
    void playStream(QString urlStr, QMap<QString, QVariant> options);

private Q_SLOTS:
    void onNewConnection();
    void onConnectionClosed();
    void onPipeData();

private:
    void init(quint16 port, const QHostAddress &address, const QString &token);

    struct Private;
    std::unique_ptr<Private> d;
};

#endif // ORVPLAYERHTTPAPISERVER_H
