// The NORM receiver on real multicast sockets, inside a network namespace of
// its own (lo up with multicast, 224.0.0.0/4 routed to it), so no packet
// reaches a group of the host. Peers: a generator written from this system's
// message tables, which must be understood, and the NORM reference library,
// whose RFC 5740 messages must not. Without root every test skips.

#include "extras/orvnormreceiver.h"

#include "netnamespace.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QNetworkDatagram>
#include <QtNetwork/QUdpSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

QString g_unavailable;

QByteArray content(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 13 + i / 97);
    return bytes;
}

} // namespace

class tst_OrvNormReceiverNetns : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString writeFile(const QByteArray &bytes)
    {
        const QString name = m_dir.filePath(QStringLiteral("payload.bin"));
        QFile file(name);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return name;
    }
    void startGenerator(QProcess &process, const QString &file, int port, int repeat = 1)
    {
        process.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral(ORV_TEST_FIXTURES "/norm/normgen.py"), file, QStringLiteral("239.1.2.3"),
                       QString::number(port), QStringLiteral("--symbol-size"), QStringLiteral("500"),
                       QStringLiteral("--block-length"), QStringLiteral("4"), QStringLiteral("--repeat"),
                       QString::number(repeat)});
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!g_unavailable.isEmpty())
            QSKIP(qPrintable(g_unavailable));
        QVERIFY(m_dir.isValid());
    }

    void generatorFileCompletesExactly()
    {
        const QByteArray bytes = content(10001);
        OrvNormReceiver receiver(QUrl(QStringLiteral("udp://239.1.2.3:47001")));
        QVERIFY(receiver.isJoined());
        receiver.startFileReceiving();
        QSignalSpy received(&receiver, &OrvNormReceiver::fileReceived);
        QSignalSpy version(&receiver, &OrvNormReceiver::newVersionDetected);
        QProcess generator;
        startGenerator(generator, writeFile(bytes), 47001);
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 30000);
        QCOMPARE(version.count(), 1);
        QVERIFY(receiver.isFileReceived());
        QCOMPARE(receiver.fileData(), bytes);
        QCOMPARE(receiver.fileInfo().name, QStringLiteral("payload.bin"));
        QTRY_VERIFY_WITH_TIMEOUT(generator.state() == QProcess::NotRunning, 30000);
        QCOMPARE(generator.exitCode(), 0);
    }

    void referenceLibraryIsIgnored()
    {
#ifndef ORV_NORMSEND
        QSKIP("libnorm-dev is not installed");
#else
        OrvNormReceiver receiver(QUrl(QStringLiteral("udp://239.1.2.3:47002")));
        receiver.startFileReceiving();
        receiver.startListen();
        QSignalSpy version(&receiver, &OrvNormReceiver::newVersionDetected);
        QSignalSpy received(&receiver, &OrvNormReceiver::fileReceived);
        // A plain member of the group shows that the messages did arrive.
        QUdpSocket witness;
        QVERIFY(witness.bind(QHostAddress::AnyIPv4, 47002, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
        QVERIFY(witness.joinMulticastGroup(QHostAddress(QStringLiteral("239.1.2.3"))));
        int seen = 0;
        connect(&witness, &QUdpSocket::readyRead, this, [&] {
            while (witness.hasPendingDatagrams()) {
                witness.receiveDatagram();
                ++seen;
            }
        });
        QProcess sender;
        sender.start(QStringLiteral(ORV_NORMSEND), {QStringLiteral("239.1.2.3"), QStringLiteral("47002")});
        QVERIFY(sender.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(sender.state() == QProcess::NotRunning, 60000);
        QTRY_VERIFY(seen >= 8);
        QCoreApplication::processEvents();
        QCOMPARE(version.count(), 0);
        QCOMPARE(received.count(), 0);
        QVERIFY(!receiver.isFileReceived());
#endif
    }

    void blockingCalls()
    {
        // The file of a generator started before the call, received in it;
        // the generator repeats the object for receivers that join late.
        const QByteArray bytes = content(3000);
        QProcess generator;
        startGenerator(generator, writeFile(bytes), 47003, 10);
        QByteArray output;
        OrvNormFileInfo info;
        QVERIFY(OrvNormReceiver::receiveFile(QUrl(QStringLiteral("udp://239.1.2.3:47003")), &output, &info, 0, 60000));
        QCOMPARE(output, bytes);
        QTRY_VERIFY_WITH_TIMEOUT(generator.state() == QProcess::NotRunning, 30000);
        QCOMPARE(generator.exitCode(), 0);

        // Nothing is sent: the overall limit ends the wait.
        QVERIFY(!OrvNormReceiver::receiveFile(QUrl(QStringLiteral("udp://239.1.2.3:47004")), &output, &info, 0, 200));
        QVERIFY(!OrvNormReceiver::receiveFileInfo(QUrl(QStringLiteral("udp://239.1.2.3:47004")), &info, 0, 200));
        // Not a group: nothing to join.
        QVERIFY(!OrvNormReceiver::receiveFile(QUrl(QStringLiteral("udp://127.0.0.1:47005")), &output, &info));
        OrvNormReceiver notJoined(QUrl(QStringLiteral("udp://127.0.0.1:47005")));
        QVERIFY(!notJoined.isJoined());
    }
};

int main(int argc, char **argv)
{
    NetNamespace::isolate();
    g_unavailable = NetNamespace::isolationProblem();
    if (g_unavailable.isEmpty())
        g_unavailable = NetNamespace::multicastOnLoopback();
    QCoreApplication app(argc, argv);
    tst_OrvNormReceiverNetns test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orvnormreceiver_netns.moc"
