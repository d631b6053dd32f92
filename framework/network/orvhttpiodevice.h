#ifndef ORVHTTPIODEVICE_H
#define ORVHTTPIODEVICE_H

#include "orvframework_export.h"

#include <QtCore/QIODevice>
#include <QtCore/QUrl>
#include <QtNetwork/QAbstractSocket>

#include <memory>

// A read-only sequential device over one HTTP GET, from a byte offset on.
// The body arrives through a socket thread into a bounded buffer; consumers
// poll (no readyRead()). The connection is made in the thread that owns the
// device, which must run an event loop. Only answers that really start at
// the offset are delivered: 200 at offset 0, or 206 whose Content-Range
// starts there; anything else ends the device without data. A body cut
// short (the connection closed or reset before its stated length or its
// last chunk, or before the header) is an error: error() tells it, and once
// the buffer is drained reads answer -1 while atEnd() stays false. So is a
// source that cannot be reached or refuses the connection (within the
// connect time-out) and one that sends nothing for the answer time-out while
// the answer is incomplete. No reconnects, no redirects: to seek, make a new
// device.
class ORVFRAMEWORK_EXPORT OrvHttpIODevice : public QIODevice
{
    Q_OBJECT

public:
    enum {
        BufferLimit = 1048576
    };

    OrvHttpIODevice(const QUrl &url, qint64 offset, QObject *parent = nullptr);
    ~OrvHttpIODevice() override;

    bool isSequential() const override { return true; }
    bool open(QIODevice::OpenMode mode) override;
    void close() override;
    bool atEnd() const override;

    // The byte of the resource that the next read returns.
    qint64 bytePos() const;
    // The status line and header lines as received, each with its line end.
    QString rawHeader() const;
    // UnknownSocketError while no error has happened.
    QAbstractSocket::SocketError error() const;
    void setConnectTimeout(int milliseconds);
    enum {
        DefaultAnswerTimeoutMs = 30000
    };
    void setAnswerTimeout(int milliseconds);
    int answerTimeout() const;

    // Called by the socket thread.
    void onReadyRead();
    void onPeerClosed(bool orderly);
    void onAnswerTimeout();
    bool bodyEnded() const;
    bool bufferFull() const;

    class OrvHttpIODevicePriv;

Q_SIGNALS:
    void requiringConnectSocket(QString host, quint16 port);
    void requiringDisconnectSocket();

public Q_SLOTS:
    void connectSocket(QString host, quint16 port);
    void disconnectSocket();
    void onConnected();
    void onDisconnected();
    void onDataReadProgress(qint64 done, qint64 total);
    void onError(QAbstractSocket::SocketError error);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    bool parseHeader();
    void endBody(const char *why);
    void fail(QAbstractSocket::SocketError error, const char *why);

    std::unique_ptr<OrvHttpIODevicePriv> d;
};

#endif // ORVHTTPIODEVICE_H
