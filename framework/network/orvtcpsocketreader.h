#ifndef ORVTCPSOCKETREADER_H
#define ORVTCPSOCKETREADER_H

#include "orvframework_export.h"

#include "orvhttpring.h"
#include "orvtcpsocket.h"

#include <QtCore/QThread>

#include <atomic>

class OrvHttpIODevice;

// The receiving thread of one HTTP range reader: receives into its ring and
// lets the device parse and feed after each receive. Started and closed by
// the thread that owns the device, never by itself.
class ORVFRAMEWORK_EXPORT OrvTcpSocketReader : public QThread
{
    Q_OBJECT

public:
    explicit OrvTcpSocketReader(OrvHttpIODevice *device);
    ~OrvTcpSocketReader() override;

    OrvTcpSocket &socket() { return m_socket; }
    OrvHttpRing &ring() { return m_ring; }

    // Connects, sends the request through the device and starts receiving.
    bool start(const QUrl &url);
    // Stops and joins the thread, closes the socket, tells the device.
    void close();
    bool isReading() const { return m_reading; }

    QByteArray readLine() { return m_ring.readLine(); }
    int readToBuffer(QByteArray *buffer, int maxCount) { return m_ring.readToBuffer(buffer, maxCount); }

protected:
    void run() override;

private:
    void drainAfterPeerClosed(bool orderly);

    OrvTcpSocket m_socket;
    std::atomic<bool> m_stopRequest{false};
    OrvHttpIODevice *m_device;
    OrvHttpRing m_ring;
    std::atomic<bool> m_reading{false};
};

#endif // ORVTCPSOCKETREADER_H
