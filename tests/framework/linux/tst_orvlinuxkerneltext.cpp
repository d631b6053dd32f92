// The kernel text readers over hand-made and truncated inputs.
#include "linux/netdiag.h"
#include "linux/orvlinuxkerneltext.h"

#include <QTest>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <netinet/in.h>
#include <arpa/inet.h>

using namespace OrvLinuxKernelText;

namespace {

const QByteArray devHeader = "Inter-|   Receive                                                |  Transmit\n"
                             " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets errs drop fifo "
                             "colls carrier compressed\n";

// One route message of a netlink dump: family, table, then attributes.
QByteArray routeMessage(quint8 family, quint8 table, const QList<QPair<quint16, QByteArray>> &attributes,
                        quint16 type = RTM_NEWROUTE)
{
    QByteArray body(sizeof(rtmsg), '\0');
    auto *route = reinterpret_cast<rtmsg *>(body.data());
    route->rtm_family = family;
    route->rtm_table = table;
    for (const auto &attribute : attributes) {
        rtattr header;
        header.rta_type = attribute.first;
        header.rta_len = quint16(RTA_LENGTH(attribute.second.size()));
        QByteArray part(reinterpret_cast<const char *>(&header), sizeof(header));
        part += attribute.second;
        part.append(QByteArray(int(RTA_ALIGN(header.rta_len) - header.rta_len), '\0'));
        body += part;
    }
    nlmsghdr header;
    std::memset(&header, 0, sizeof(header));
    header.nlmsg_len = quint32(NLMSG_LENGTH(body.size()));
    header.nlmsg_type = type;
    header.nlmsg_flags = NLM_F_MULTI;
    QByteArray message(reinterpret_cast<const char *>(&header), sizeof(header));
    message += body;
    message.append(QByteArray(int(NLMSG_ALIGN(header.nlmsg_len) - header.nlmsg_len), '\0'));
    return message;
}

QByteArray ipv4(const char *text)
{
    in_addr address;
    inet_aton(text, &address);
    return QByteArray(reinterpret_cast<const char *>(&address), sizeof(address));
}

QByteArray doneMessage()
{
    nlmsghdr header;
    std::memset(&header, 0, sizeof(header));
    header.nlmsg_len = NLMSG_LENGTH(4);
    header.nlmsg_type = NLMSG_DONE;
    return QByteArray(reinterpret_cast<const char *>(&header), sizeof(header)) + QByteArray(4, '\0');
}

} // namespace

class tst_OrvLinuxKernelText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void interfaceList_data();
    void interfaceList();
    void interfaceCounters_data();
    void interfaceCounters();
    void defaultGateway_data();
    void defaultGateway();
    void nameServers();
    void wireless_data();
    void wireless();
    void cpuReaders();
    void memoryInfo_data();
    void memoryInfo();
    void routeDump_data();
    void routeDump();
};

void tst_OrvLinuxKernelText::interfaceList_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("two") << devHeader + "    lo: 1 2\n\teth0: 3 4\n" << true << QStringList{"lo", "eth0"};
    QTest::newRow("headers only") << devHeader << true << QStringList();
    QTest::newRow("third line without colon") << devHeader + "garbage\n  eth0: 1\n" << false << QStringList();
    QTest::newRow("later line without colon") << devHeader + "  eth0: 1\n  broken\n" << false << QStringList();
    QTest::newRow("empty") << QByteArray() << true << QStringList();
}

void tst_OrvLinuxKernelText::interfaceList()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(QStringList, names);
    bool read = !ok;
    QCOMPARE(OrvLinuxKernelText::interfaceList(text, &read), names);
    QCOMPARE(read, ok);
}

void tst_OrvLinuxKernelText::interfaceCounters_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("iface");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<quint32>>("counters"); // rx bytes, packets, errs, drop, multicast, tx bytes, packets, errs, drop

    const QByteArray eth10 = " eth10: 9 9 9 9 0 0 0 9 9 9 9 9 0 0 0 0\n";
    const QByteArray eth1 = "  eth1: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n";
    QTest::newRow("eth1 after eth10") << devHeader + eth10 + eth1 << "eth1" << true
                                      << QList<quint32>{1, 2, 3, 4, 8, 9, 10, 11, 12};
    QTest::newRow("eth10 itself") << devHeader + eth1 + eth10 << "eth10" << true << QList<quint32>{9, 9, 9, 9, 9, 9, 9, 9, 9};
    QTest::newRow("no space after colon") << devHeader + "eth0:1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n"
                                          << "eth0" << true << QList<quint32>{1, 2, 3, 4, 8, 9, 10, 11, 12};
    QTest::newRow("fifteen counters") << devHeader + "  eth0: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n"
                                      << "eth0" << false << QList<quint32>();
    QTest::newRow("seventeen counters") << devHeader + "  eth0: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17\n"
                                        << "eth0" << false << QList<quint32>();
    QTest::newRow("absent") << devHeader + eth10 << "eth1" << false << QList<quint32>();
    QTest::newRow("wide and bad counters") << devHeader + "  eth0: 4294967297 x 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n"
                                           << "eth0" << true << QList<quint32>{1, 0, 3, 4, 8, 9, 10, 11, 12};
}

void tst_OrvLinuxKernelText::interfaceCounters()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, iface);
    QFETCH(bool, ok);
    QFETCH(QList<quint32>, counters);
    OrvStb::NetworkInterfaceStats stats;
    QCOMPARE(OrvLinuxKernelText::interfaceCounters(text, iface, &stats), ok);
    if (!ok)
        return;
    const QList<quint32> read{stats.rxBytes, stats.rxPackets, stats.rxErrors, stats.rxDropped, stats.rxMulticast,
                              stats.txBytes, stats.txPackets, stats.txErrors, stats.txDropped};
    QCOMPARE(read, counters);
    QCOMPARE(stats.iface, iface);
}

void tst_OrvLinuxKernelText::defaultGateway_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("iface");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("missing");
    const QByteArray header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT   \n";
    const QByteArray rows = "eth0\t0000A8C0\t00000000\t0001\t0\t0\t0\t0000FFFF\t0\t0\t0   \n"
                            "eth0\t00000000\t0101A8C0\t0003\t0\t0\t0\t00000000\t0\t0\t0   \n"
                            "eth1\t0000000A\t00000000\t0001\t0\t0\t0\t000000FF\t0\t0\t0   \n";
    QTest::newRow("default row") << header + rows << "eth0"
                                 << "192.168.1.1"
                                 << "";
    QTest::newRow("non-default only") << header + rows << "eth1"
                                      << ""
                                      << "";
    QTest::newRow("other interface") << header + rows << "eth2"
                                     << ""
                                     << "";
    QTest::newRow("no Mask column") << QByteArray("Iface\tDestination\tGateway\n") + rows << "eth0"
                                    << ""
                                    << "Mask";
    QTest::newRow("empty file") << QByteArray() << "eth0"
                                << ""
                                << "Iface";
    QTest::newRow("bad hex") << header + "eth0\t00000000\tZZZZ\t0003\t0\t0\t0\t00000000\n"
                             << "eth0"
                             << ""
                             << "";
    QTest::newRow("short row") << header + "eth0\t00000000\n"
                               << "eth0"
                               << ""
                               << "";
}

void tst_OrvLinuxKernelText::defaultGateway()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, iface);
    QFETCH(QString, gateway);
    QFETCH(QString, missing);
    QString missingColumn;
    const QHostAddress address = OrvLinuxKernelText::defaultGateway(text, iface, &missingColumn);
    QCOMPARE(address, gateway.isEmpty() ? QHostAddress() : QHostAddress(gateway));
    QCOMPARE(missingColumn, missing);
}

void tst_OrvLinuxKernelText::nameServers()
{
    const QByteArray text = "# comment\nnameserver 192.168.1.1\n  nameserver 8.8.8.8\nnameserver\t10.0.0.53 \n"
                            "nameserver nonsense\nNameserver 1.1.1.1\nnameserver\n";
    const QList<QHostAddress> expected{QHostAddress("192.168.1.1"), QHostAddress("10.0.0.53"), QHostAddress(), QHostAddress()};
    QCOMPARE(OrvLinuxKernelText::nameServers(text), expected);
    QVERIFY(OrvLinuxKernelText::nameServers(QByteArray()).isEmpty());
}

void tst_OrvLinuxKernelText::wireless_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("iface");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<int>("quality");
    QTest::addColumn<qint64>("level");
    QTest::addColumn<int>("levelResult");
    const QByteArray header = "Inter-| sta-|   Quality        |   Discarded packets               | Missed | WE\n"
                              " face | tus | link level noise |  nwid  crypt   frag  retry   misc | beacon | 22\n";
    QTest::newRow("wlan0") << header + " wlan0: 0000   54.  -40.  -256        0      0      0      0      0        0\n"
                           << "wlan0" << true << 54 << qint64(-40) << int(LevelRead);
    QTest::newRow("no signal") << header + " wlan0: 0000    0.  -95.  -256        0\n"
                               << "wlan0" << true << 0 << qint64(-95) << int(LevelRead);
    QTest::newRow("other interface") << header + " wlan1: 0000   54.  -40.  -256        0      0\n"
                                     << "wlan0" << false << -1 << qint64(-40) << int(LevelRead);
    QTest::newRow("prefix name") << header + " wlan01: 0000   54.  -40.  -256        0      0\n"
                                 << "wlan0" << false << -1 << qint64(-40) << int(LevelRead);
    QTest::newRow("headers only") << header << "wlan0" << false << -1 << qint64(0) << int(LevelNoInterface);
    QTest::newRow("short line") << header + " wlan0: 0000\n"
                                << "wlan0" << true << -1 << qint64(0) << int(LevelShortLine);
    QTest::newRow("not a number") << header + " wlan0: 0000   x.  y.  -256        0      0\n"
                                  << "wlan0" << true << -1 << qint64(0) << int(LevelRead);
}

void tst_OrvLinuxKernelText::wireless()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, iface);
    QFETCH(bool, listed);
    QFETCH(int, quality);
    QFETCH(qint64, level);
    QFETCH(int, levelResult);
    QCOMPARE(isListedAsWireless(text, iface), listed);
    QCOMPARE(wirelessQuality(text, iface), quality);
    WirelessLevelResult result = LevelRead;
    QCOMPARE(wirelessLevel(text, &result), level);
    QCOMPARE(int(result), levelResult);
}

void tst_OrvLinuxKernelText::cpuReaders()
{
    const QByteArray stat = "cpu  100 20 30 400 5 6 7 8 9 10 11\ncpu0 1 2 3 4 5\nintr 5\n";
    const std::array<quint64, 10> counters{100, 20, 30, 400, 5, 6, 7, 8, 9, 10};
    QVERIFY(cpuCounters(stat) == counters);
    QVERIFY((cpuTotals(stat) == std::array<quint64, 4>{100, 20, 30, 400}));
    QVERIFY((cpuCounters("cpu 1 2\n") == std::array<quint64, 10>{1, 2}));
    QVERIFY((cpuTotals("cpu0 1 2 3 4\ncpu 1 2\n") == std::array<quint64, 4>{}));
    QVERIFY((cpuTotals("cpu 99999999999999999999999 1 2 3\n") == std::array<quint64, 4>{0, 1, 2, 3}));
}

void tst_OrvLinuxKernelText::memoryInfo_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("cached");
    QTest::newRow("all three") << QByteArray("MemTotal: 100000 kB\nMemFree: 20000 kB\nSwapCached: 7 kB\nCached: 30000 kB\n")
                               << true << qint64(30000);
    QTest::newRow("swap cached only") << QByteArray("MemTotal: 100000 kB\nMemFree: 20000 kB\nSwapCached: 7 kB\n") << false
                                      << qint64(0);
    QTest::newRow("empty") << QByteArray() << false << qint64(0);
}

void tst_OrvLinuxKernelText::memoryInfo()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(qint64, cached);
    MemoryInfo info;
    QCOMPARE(OrvLinuxKernelText::memoryInfo(text, &info), ok);
    if (ok) {
        QCOMPARE(info.total, 100000);
        QCOMPARE(info.free, 20000);
        QCOMPARE(info.cached, cached);
    }
}

void tst_OrvLinuxKernelText::routeDump_data()
{
    QTest::addColumn<QByteArray>("dump");
    QTest::addColumn<QString>("gateway");
    const QByteArray linkRoute = routeMessage(AF_INET, RT_TABLE_MAIN, {{RTA_DST, ipv4("10.0.0.0")}});
    const QByteArray defaultRoute = routeMessage(AF_INET, RT_TABLE_MAIN, {{RTA_GATEWAY, ipv4("10.0.0.1")}});
    QTest::newRow("link then default") << linkRoute + defaultRoute + doneMessage() << "10.0.0.1";
    QTest::newRow("link only") << linkRoute + doneMessage() << "";
    QTest::newRow("default without gateway") << routeMessage(AF_INET, RT_TABLE_MAIN, {}) + doneMessage() << "";
    QTest::newRow("zero destination") << routeMessage(AF_INET, RT_TABLE_MAIN,
                                                      {{RTA_DST, ipv4("0.0.0.0")}, {RTA_GATEWAY, ipv4("192.168.1.1")}})
                                      << "192.168.1.1";
    QTest::newRow("local table default") << routeMessage(AF_INET, RT_TABLE_LOCAL, {{RTA_GATEWAY, ipv4("10.9.9.9")}})
                                                + defaultRoute
                                         << "10.0.0.1";
    QTest::newRow("after done") << doneMessage() + defaultRoute << "";
    QTest::newRow("truncated") << defaultRoute.left(defaultRoute.size() - 6) << "";
    QTest::newRow("short attribute") << routeMessage(AF_INET, RT_TABLE_MAIN, {{RTA_GATEWAY, QByteArray("\x0a\x00", 2)}}) << "";
    QTest::newRow("empty") << QByteArray() << "";
}

void tst_OrvLinuxKernelText::routeDump()
{
    QFETCH(QByteArray, dump);
    QFETCH(QString, gateway);
    QCOMPARE(NetDiag::gatewayFromRouteDump(dump), gateway.isEmpty() ? QHostAddress() : QHostAddress(gateway));
}

QTEST_GUILESS_MAIN(tst_OrvLinuxKernelText)
#include "tst_orvlinuxkerneltext.moc"
