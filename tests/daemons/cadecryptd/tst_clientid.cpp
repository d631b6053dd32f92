#include "clientid.h"

#include <QtCore/QFile>
#include <QtCore/QThread>
#include <QtTest/QTest>

#include <atomic>
#include <cstring>
#include <vector>

namespace {

QString sysfsAddress(const QString &interfaceName)
{
    QFile file(QStringLiteral("/sys/class/net/%1/address").arg(interfaceName));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll().trimmed());
}

} // namespace

class tst_ClientId : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void macAddress_data();
    void macAddress();
    void getClientUniqueId();
    void nullPointers();
    void freeReadsAgain();
    void concurrentCallers();
};

void tst_ClientId::init()
{
    qputenv("CADECRYPTD_INTERFACE", "lo");
    FreeClientUniqueID(nullptr);
}

void tst_ClientId::macAddress_data()
{
    QTest::addColumn<QString>("interfaceName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("loopback") << "lo" << sysfsAddress(QStringLiteral("lo"));
    if (QFile::exists(QStringLiteral("/sys/class/net/eth0")))
        QTest::newRow("eth0") << "eth0" << sysfsAddress(QStringLiteral("eth0"));
    QTest::newRow("missing interface") << "nosuch0" << QString();
    QTest::newRow("name longer than the system allows") << QString(40, QLatin1Char('e')) << QString();
    QTest::newRow("empty name") << QString() << QString();
}

void tst_ClientId::macAddress()
{
    QFETCH(QString, interfaceName);
    QFETCH(QString, expected);
    QCOMPARE(::macAddress(interfaceName), expected);
    QCOMPARE(networkInterfaceName(), QStringLiteral("eth0"));
}

void tst_ClientId::getClientUniqueId()
{
    const QByteArray expected = sysfsAddress(QStringLiteral("lo")).toLatin1();
    QCOMPARE(expected.size(), 17);

    const unsigned char *id = nullptr;
    int length = 0;
    QCOMPARE(GetClientUniqueID(&id, &length), 0);
    QCOMPARE(length, 17);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(id), length), expected);
    QCOMPARE(id[17], '\0');

    const unsigned char *again = nullptr;
    QCOMPARE(GetClientUniqueID(&again, &length), 0);
    QCOMPARE(again, id);
}

void tst_ClientId::nullPointers()
{
    const unsigned char *id = reinterpret_cast<const unsigned char *>("untouched");
    int length = 99;
    QCOMPARE(GetClientUniqueID(&id, nullptr), -1);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(id)), QByteArray("untouched"));
    QCOMPARE(GetClientUniqueID(nullptr, &length), -1);
    QCOMPARE(length, 99);
    QCOMPARE(FreeClientUniqueID(nullptr), 0);
}

void tst_ClientId::freeReadsAgain()
{
    const unsigned char *id = nullptr;
    int length = 0;
    QCOMPARE(GetClientUniqueID(&id, &length), 0);

    // Cached: the interface is not asked again until the id is freed.
    qputenv("CADECRYPTD_INTERFACE", "nosuch0");
    QCOMPARE(GetClientUniqueID(&id, &length), 0);
    QCOMPARE(FreeClientUniqueID(id), 0);
    length = 0;
    QCOMPARE(GetClientUniqueID(&id, &length), -1);
    QCOMPARE(length, 0);

    // A failed read is retried on the next call.
    qputenv("CADECRYPTD_INTERFACE", "lo");
    QCOMPARE(GetClientUniqueID(&id, &length), 0);
    QCOMPARE(length, 17);
}

void tst_ClientId::concurrentCallers()
{
    const QByteArray expected = sysfsAddress(QStringLiteral("lo")).toLatin1();
    std::atomic<int> mismatches{0};
    std::vector<QThread *> threads;
    for (int t = 0; t < 8; ++t) {
        threads.push_back(QThread::create([&mismatches, &expected, t] {
            for (int i = 0; i < 500; ++i) {
                const unsigned char *id = nullptr;
                int length = 0;
                if (GetClientUniqueID(&id, &length) != 0 || length != 17 || std::memcmp(id, expected.constData(), 17) != 0)
                    mismatches.fetch_add(1);
                if ((i + t) % 3 == 0)
                    FreeClientUniqueID(id);
            }
        }));
        threads.back()->start();
    }
    for (QThread *thread : threads) {
        QVERIFY(thread->wait(30000));
        delete thread;
    }
    QCOMPARE(mismatches.load(), 0);
}

QTEST_GUILESS_MAIN(tst_ClientId)
#include "tst_clientid.moc"
