#include "network/orvwritesocketthread.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

// The data writer alone, against a QTcpServer on loopback that collects
// what arrives.
class tst_OrvWriteSocketThread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void run_data();
    void run();

private:
    QTemporaryDir m_dir;
    QString m_file;
    QByteArray m_content;
};

void tst_OrvWriteSocketThread::init()
{
    QVERIFY(m_dir.isValid());
    m_file = m_dir.filePath(QStringLiteral("data.bin"));
    m_content = QByteArray(200000, Qt::Uninitialized);
    for (int i = 0; i < m_content.size(); ++i)
        m_content[i] = char(i * 7 + i / 251);
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(m_content), m_content.size());
}

void tst_OrvWriteSocketThread::run_data()
{
    QTest::addColumn<QString>("how");      // what the command side does
    QTest::addColumn<qint64>("start");
    QTest::addColumn<bool>("listening");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<int>("result");
    QTest::addColumn<qint64>("received"); // -1: nothing checked

    QTest::newRow("write after connect") << "write" << qint64(0) << true << true << 0 << qint64(200000);
    QTest::newRow("write requested at once") << "early write" << qint64(0) << true << true << 0 << qint64(200000);
    QTest::newRow("from an offset") << "write" << qint64(150000) << true << true << 0 << qint64(50000);
    QTest::newRow("offset past the end") << "write" << qint64(250000) << true << true << 3 << qint64(0);
    QTest::newRow("terminated while waiting") << "terminate" << qint64(0) << true << true << 0 << qint64(0);
    QTest::newRow("terminated at once") << "early terminate" << qint64(0) << true << true << 0 << qint64(-1);
    QTest::newRow("terminated at once, nobody listening") << "early terminate" << qint64(0) << false << true << 0 << qint64(-1);
    QTest::newRow("nobody listening") << "write" << qint64(0) << false << true << 1 << qint64(-1);
    QTest::newRow("no local file") << "write" << qint64(0) << true << false << 3 << qint64(-1);
}

void tst_OrvWriteSocketThread::run()
{
    QFETCH(QString, how);
    QFETCH(qint64, start);
    QFETCH(bool, listening);
    QFETCH(bool, fileExists);
    QFETCH(int, result);
    QFETCH(qint64, received);

    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const quint16 port = server.serverPort();
    if (!listening)
        server.close();
    QTcpSocket *peer = nullptr;
    QByteArray arrived;
    bool peerClosed = false;
    connect(&server, &QTcpServer::newConnection, this, [&] {
        peer = server.nextPendingConnection();
        connect(peer, &QTcpSocket::readyRead, this, [&] { arrived += peer->readAll(); });
        connect(peer, &QTcpSocket::disconnected, this, [&] { peerClosed = true; });
    });

    OrvWriteSocketThread writer;
    QSignalSpy done(&writer, &OrvWriteSocketThread::writeDone);
    QSignalSpy progress(&writer, &OrvWriteSocketThread::dataTransferProgress);
    writer.setFileName(fileExists ? m_file : m_dir.filePath(QStringLiteral("missing.bin")));
    writer.setStartPosition(start);
    writer.connectToHost(QStringLiteral("127.0.0.1"), port);

    if (how == QLatin1String("early write")) {
        writer.writeFile();
    } else if (how == QLatin1String("early terminate")) {
        writer.terminateWrite();
        QVERIFY(writer.isFinished());
    } else if (listening && fileExists) {
        // The writer holds once connected, until told.
        QTRY_VERIFY_WITH_TIMEOUT(peer != nullptr, 10000);
        QCOMPARE(done.count(), 0);
        if (how == QLatin1String("write")) {
            writer.writeFile();
        } else {
            writer.terminateWrite();
            QVERIFY(writer.isFinished());
        }
    }

    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 40000);
    QCOMPARE(done.at(0).at(0).toInt(), result);
    QCOMPARE(writer.hasError(), result != 0);
    QVERIFY(writer.wait(10000));

    if (received >= 0) {
        QTRY_VERIFY_WITH_TIMEOUT(peerClosed, 10000);
        QCOMPARE(arrived.size(), received);
        QVERIFY(arrived == m_content.mid(start, received));
    }
    if (how == QLatin1String("write") && result == 0) {
        QVERIFY(progress.count() >= 2);
        QCOMPARE(progress.last().at(0).toLongLong(), qint64(m_content.size()));
        QCOMPARE(progress.last().at(1).toLongLong(), qint64(m_content.size()));
        QCOMPARE(progress.first().at(0).toLongLong(), start + 16384);
    }
    if (how.contains(QLatin1String("terminate"))) {
        QCOMPARE(progress.count(), 0);
        QVERIFY(arrived.isEmpty());
    }
}

QTEST_GUILESS_MAIN(tst_OrvWriteSocketThread)
#include "tst_orvwritesocketthread.moc"
