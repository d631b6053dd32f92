#ifndef STATISTICSDOUBLES_H
#define STATISTICSDOUBLES_H

// Settable test doubles of the device and its sensors, and a loopback
// receiver of statistics datagrams. The player double is TestPlayerBase.

#include "player/orvplayer.h"
#include "core/orvsensors.h"
#include "core/orvstb.h"
#include "testplayerbase.h"
#include "teststbbase.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QtEndian>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QNetworkDatagram>
#include <QtNetwork/QUdpSocket>

class TestSensors : public OrvSensors
{
public:
    QMap<int, unsigned> values;
    QVariant get(HwSensorId id) override { return values.value(int(id)); }
    QList<HwSensorId> list() override
    {
        QList<HwSensorId> ids;
        for (int key : values.keys())
            ids << HwSensorId(key);
        return ids;
    }
};

class TestStb : public TestStbBase
{
public:
    explicit TestStb(QObject *parent = nullptr) : TestStbBase(parent)
    {
        serialText = QStringLiteral("SN42");
        model = QStringLiteral("model-x");
        ip = QHostAddress(QStringLiteral("10.1.2.3"));
        mask = QHostAddress();
        registerSensorsImpl(new TestSensors);
    }

    TestSensors *testSensors() { return static_cast<TestSensors *>(sensors()); }

    qint64 uptimeSeconds = 1000;
    qint64 msUptime = 500000;
    qint64 loadTime = 7000;
    float load = 0.0f;
    int cores = 4;
    QString firmware = QStringLiteral("3.14.1592");
    bool hdmi = true;
    QString defaultIface = QStringLiteral("eth0");
    NetworkInterfaceMedia media = MediaWired;
    unsigned speed = 100;
    bool fullDuplex = true;
    bool statsOk = false;
    NetworkInterfaceStats stats;
    bool linkOk = false;
    RxLinkErrors_t link;
    qint64 wifi = 0;

    qint64 uptime() const override { return uptimeSeconds; }
    qint64 appMsUptime() const override { return msUptime; }
    qint64 stbLoadTime() const override { return loadTime; }
    float cpuLoad() const override { return load; }
    int numberOfCores() const override { return cores; }
    QString currentFirmwareVersion() const override { return firmware; }
    bool isHdmiConnected(bool *connected) const override
    {
        if (connected)
            *connected = hdmi;
        return hdmi;
    }
    QString defaultNetworkInterface() const override { return defaultIface; }
    NetworkInterfaceMedia networkInterfaceMedia(const QString &) const override { return media; }
    unsigned int getNetworkInterfaceSpeed(const QString &) const override { return speed; }
    bool isNetworkInterfaceInFullDuplexMode(const QString &) const override { return fullDuplex; }
    bool getNetworkInterfaceStats(const QString &, NetworkInterfaceStats *out) const override
    {
        if (statsOk)
            *out = stats;
        return statsOk;
    }
    bool getLinkErrors(const QString &, RxLinkErrors_t *out) override
    {
        if (linkOk)
            *out = link;
        return linkOk;
    }
    qint64 wifiLevel() const override { return wifi; }
};

// One framed record as the server reads it.
struct DecodedFrame
{
    QByteArray bytes;
    QByteArray tag;
    quint16 version = 0;
    quint16 length = 0;
    quint16 recordSize = 0;
    quint16 sequence = 0;
    quint32 seconds = 0;
    quint16 milliseconds = 0;
    QByteArray mac;
    QByteArray serviceAccountNumber, homeMrf, currentMrf;
    QByteArray record; // the fixed record
    QByteArray text;   // everything after the record, padding removed
    quint8 xorOfAll = 0;
};

inline DecodedFrame decodeFrame(const QByteArray &bytes)
{
    DecodedFrame f;
    f.bytes = bytes;
    const uchar *p = reinterpret_cast<const uchar *>(bytes.constData());
    f.length = qFromBigEndian<quint16>(p + 2);
    f.tag = bytes.mid(4, 4);
    f.version = qFromBigEndian<quint16>(p + 8);
    f.mac = bytes.mid(10, 6);
    f.seconds = qFromBigEndian<quint32>(p + 16);
    f.milliseconds = qFromBigEndian<quint16>(p + 20);
    f.recordSize = qFromBigEndian<quint16>(p + 22);
    f.sequence = qFromBigEndian<quint16>(p + 24);
    const int san = qFromBigEndian<quint16>(p + 28);
    const int home = p[30];
    const int current = p[31];
    int at = 32;
    f.serviceAccountNumber = bytes.mid(at, san);
    at += san;
    f.homeMrf = bytes.mid(at, home);
    at += home;
    f.currentMrf = bytes.mid(at, current);
    at += current;
    f.record = bytes.mid(at, f.recordSize);
    f.text = bytes.mid(at + f.recordSize);
    for (char c : bytes)
        f.xorOfAll ^= quint8(c);
    return f;
}

// Splits one UDP datagram of batched frames by their length fields.
inline QList<DecodedFrame> splitFrames(const QByteArray &datagram)
{
    QList<DecodedFrame> frames;
    int at = 0;
    while (at + 32 <= datagram.size()) {
        const int length = qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(datagram.constData()) + at + 2);
        if (length < 32 || at + length > datagram.size())
            break;
        frames << decodeFrame(datagram.mid(at, length));
        at += length;
    }
    return frames;
}

// The statistics server's side: a UDP socket on 127.0.0.1.
class UdpReceiver : public QObject
{
public:
    UdpReceiver()
    {
        socket.bind(QHostAddress::LocalHost, 0);
        connect(&socket, &QUdpSocket::readyRead, this, [this] {
            while (socket.hasPendingDatagrams())
                datagrams << socket.receiveDatagram().data();
        });
    }
    quint16 port() const { return socket.localPort(); }

    QUdpSocket socket;
    QList<QByteArray> datagrams;
};

#endif // STATISTICSDOUBLES_H
