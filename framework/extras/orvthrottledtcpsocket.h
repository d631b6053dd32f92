#ifndef ORVTHROTTLEDTCPSOCKET_H
#define ORVTHROTTLEDTCPSOCKET_H

#include "orvframework_export.h"

#include <QtCore/QByteArray>
#include <QtNetwork/QTcpSocket>

// A TCP socket whose reads and writes go through buffers of its own, so an
// OrvRateController can pace what moves between them and the network.
//
// The socket always runs unbuffered: a buffered QAbstractSocket would take
// everything the network has into QIODevice's buffer and serve read() from
// there without calling readData(), and nothing would be paced.
class ORVFRAMEWORK_EXPORT OrvThrottledTcpSocket : public QTcpSocket
{
    Q_OBJECT

public:
    explicit OrvThrottledTcpSocket(QObject *parent = nullptr);
    ~OrvThrottledTcpSocket() override;

    void connectToHost(const QString &hostName, quint16 port, OpenMode mode = ReadWrite,
                       NetworkLayerProtocol protocol = AnyIPProtocol) override;
    using QTcpSocket::connectToHost;
    bool setSocketDescriptor(qintptr descriptor, SocketState state = ConnectedState, OpenMode mode = ReadWrite) override;

    void disconnectFromHost() override;
    void close() override;
    bool canReadLine() const override;
    qint64 bytesAvailable() const override;

    // Also true while bytes kept from a closed connection wait.
    bool canTransferMore() const;
    // Bytes the network layer holds that the controller has not moved yet.
    qint64 socketBytesAvailable() const;
    qint64 writeToSocket(qint64 maximum);
    qint64 readFromSocket(qint64 maximum);

Q_SIGNALS:
    void readyToTransfer();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 readLineData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    // Once disconnected nothing is paced any more: whatever the network
    // layer still holds becomes readable at once.
    void drainIfDisconnected();
    qint64 takeAllFromSocket(QByteArray &into);

    QByteArray m_outgoing;
    QByteArray m_incoming;
    // Taken from the network layer as the connection closed, not read yet.
    QByteArray m_held;
};

#endif // ORVTHROTTLEDTCPSOCKET_H
