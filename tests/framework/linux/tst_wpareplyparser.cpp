#include "linux/wpacommand.h"
#include "linux/wpareplyparser.h"

#include <QtCore/QSet>
#include <QtTest/QTest>

using namespace WpaReplyParser;

class tst_WpaReplyParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ssidDecoding_data()
    {
        QTest::addColumn<QString>("escaped");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain") << QStringLiteral("Home") << QByteArray("Home");
        QTest::newRow("escaped quote") << QStringLiteral("a\\\"b") << QByteArray("a\"b");
        QTest::newRow("backslash") << QStringLiteral("a\\\\b") << QByteArray("a\\b");
        QTest::newRow("controls") << QStringLiteral("\\e\\n\\r\\t") << QByteArray("\x1b\n\r\t");
        QTest::newRow("hex both cases") << QStringLiteral("Caf\\xc3\\xA9") << QByteArray("Caf\xc3\xa9");
        QTest::newRow("hex one digit") << QStringLiteral("\\x7z") << QByteArray("\x07z");
        QTest::newRow("x without digit") << QStringLiteral("a\\xzb") << QByteArray("azb");
        QTest::newRow("octal") << QStringLiteral("\\101\\60\\7") << QByteArray("A0\x07");
        QTest::newRow("octal modulo 256") << QStringLiteral("\\777") << QByteArray("\xff");
        QTest::newRow("other escape") << QStringLiteral("\\q") << QByteArray("q");
        QTest::newRow("trailing backslash") << QStringLiteral("ab\\") << QByteArray("ab");
        QTest::newRow("cut at 32") << QString(40, QLatin1Char('a')) << QByteArray(32, 'a');
        QTest::newRow("escapes count decoded") << QString(QStringLiteral("\\x41")).repeated(33) << QByteArray(32, 'A');
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("Latin-1, not UTF-8") << QStringLiteral("caf\\xe9") << QByteArray("caf\xe9");
        QTest::newRow("cut UTF-8 sequence") << QStringLiteral("\\xc3") << QByteArray("\xc3");
        QTest::newRow("overlong slash") << QStringLiteral("\\xc0\\xaf") << QByteArray("\xc0\xaf");
        QTest::newRow("encoded surrogate") << QStringLiteral("\\xed\\xb2\\x80") << QByteArray("\xed\xb2\x80");
        QTest::newRow("four-byte UTF-8") << QStringLiteral("\\xf0\\x9f\\x92\\x80!") << QByteArray("\xf0\x9f\x92\x80!");
        QTest::newRow("trailing space") << QStringLiteral("Bar ") << QByteArray("Bar ");
    }
    void ssidDecoding()
    {
        QFETCH(QString, escaped);
        QFETCH(QByteArray, bytes);
        const QString ssid = wpa_parse_string(escaped);
        // The name gives back its very bytes; UTF-8 reads as text.
        QCOMPARE(wpa_ssid_to_bytes(ssid), bytes);
        if (QString::fromUtf8(bytes).toUtf8() == bytes)
            QCOMPARE(ssid, QString::fromUtf8(bytes));
    }

    // Different bytes never read as the same name.
    void ssidBytesDistinct()
    {
        const QList<QByteArray> names{"caf\xe9", "caf\xc3\xa9", "caf\xef\xbf\xbd", "caf", "caf\xe9 ", "\xed\xb2\x80"};
        QSet<QString> texts;
        for (const QByteArray &name : names) {
            texts.insert(wpa_ssid_from_bytes(name));
            QCOMPARE(wpa_ssid_to_bytes(wpa_ssid_from_bytes(name)), name);
        }
        QCOMPARE(texts.size(), names.size());
    }

    void states_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("known");
        const char *const names[] = {"DISCONNECTED", "INACTIVE",       "SCANNING",        "AUTHENTICATING", "ASSOCIATING",
                                     "ASSOCIATED",   "4WAY_HANDSHAKE", "GROUP_HANDSHAKE", "COMPLETED"};
        for (int i = 0; i < 9; ++i)
            QTest::newRow(names[i]) << QByteArray(names[i]) << i << true;
        QTest::newRow("INTERFACE_DISABLED") << QByteArray("INTERFACE_DISABLED") << 1 << false;
        QTest::newRow("lower case") << QByteArray("completed") << 1 << false;
    }
    void states()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, state);
        QFETCH(bool, known);
        QByteArray unknown;
        const ActiveConnectionInfo info = parseStatus("bssid=00:11:22:33:44:55\nwpa_state=" + text, &unknown);
        QCOMPARE(info.state, state);
        QCOMPARE(unknown.isNull(), known);
        if (!known)
            QCOMPARE(unknown, text);
    }

    void status()
    {
        const QByteArray reply = "bssid=00:11:22:33:44:55\nfreq=2437\nssid=Caf\\xc3\\xa9 \\\"1\\\"\nid=0\n"
                                 "mode=station\npairwise_cipher=CCMP\ngroup_cipher=CCMP\n"
                                 "key_mgmt=WPA2-PSK\nwpa_state=COMPLETED\nip_address=192.168.1.20\n"
                                 "address=aa:bb:cc:dd:ee:ff\nnonsense line\n=empty key\n"
                                 "uuid=1b2c3d4e-0000-0000-0000-000000000000";
        const ActiveConnectionInfo info = parseStatus(reply);
        QCOMPARE(info.bssid, QStringLiteral("00:11:22:33:44:55"));
        QCOMPARE(info.ssid, QString::fromUtf8("Caf\xc3\xa9 \"1\""));
        QCOMPARE(info.state, 8);
        QCOMPARE(info.ipAddress, QStringLiteral("192.168.1.20"));
        QVERIFY(info.reservedText.isEmpty());
        QCOMPARE(info.reservedValue, 0);
        // The last line, without its line feed, counts too.
        QCOMPARE(parseStatus("bssid=x\nip_address=10.0.0.2").ipAddress, QStringLiteral("10.0.0.2"));
        QCOMPARE(parseStatus(QByteArray()).state, 0);
    }

    void levels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("percent");
        QTest::newRow("-200") << -200 << 1;
        QTest::newRow("-96") << -96 << 1;
        QTest::newRow("-95") << -95 << 1;
        QTest::newRow("-94") << -94 << 2;
        QTest::newRow("-60") << -60 << 58;
        QTest::newRow("-35") << -35 << 100;
        QTest::newRow("-34") << -34 << 100;
        QTest::newRow("-20") << -20 << 100;
        QTest::newRow("-1") << -1 << 100;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("40") << 40 << 40;
    }
    void levels()
    {
        QFETCH(int, level);
        QFETCH(int, percent);
        QCOMPARE(levelToPercent(level), percent);
        QCOMPARE(parseBss("bssid=00:11:22:33:44:55\nlevel=" + QByteArray::number(level)).level, percent);
    }

    void authPrecedence_data()
    {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<int>("auth");
        QTest::newRow("none") << QStringLiteral("[ESS]") << int(AUTH_OPEN);
        QTest::newRow("empty") << QString() << int(AUTH_OPEN);
        QTest::newRow("WEP") << QStringLiteral("[WEP][ESS]") << int(AUTH_WEP);
        QTest::newRow("WPA-PSK") << QStringLiteral("[WPA-PSK-TKIP][ESS]") << int(AUTH_WPA_PSK);
        QTest::newRow("WPA and WPA2 PSK") << QStringLiteral("[WPA-PSK-CCMP+TKIP][WPA2-PSK-CCMP+TKIP][ESS]") << int(AUTH_WPA2_PSK);
        QTest::newRow("WPA2 EAP and PSK") << QStringLiteral("[WPA2-PSK-CCMP][WPA2-EAP-CCMP][ESS]") << int(AUTH_WPA2_EAP);
        QTest::newRow("WPA-EAP before WPA2-PSK") << QStringLiteral("[WPA2-PSK-CCMP][WPA-EAP-TKIP]") << int(AUTH_WPA_EAP);
        QTest::newRow("WEP and WPA") << QStringLiteral("[WEP][WPA-PSK-TKIP]") << int(AUTH_WPA_PSK);
        QTest::newRow("case matters") << QStringLiteral("[wpa2-psk-ccmp]") << int(AUTH_OPEN);
    }
    void authPrecedence()
    {
        QFETCH(QString, flags);
        QFETCH(int, auth);
        QCOMPARE(int(authTypeFromFlags(flags)), auth);
    }

    void bss()
    {
        const QByteArray reply = "id=3\nbssid=00:11:22:33:44:55\nfreq=2412\nbeacon_int=100\n"
                                 "capabilities=0x0411\nqual=0\nnoise=-89\nlevel=-60\n"
                                 "tsf=0000001234567890\nage=12\nie=000848\n"
                                 "flags=[WPA2-PSK-CCMP][ESS]\nssid=Caf\\xc3\\xa9 \nsnr=29\n"
                                 "  qual = 7  \nfreq=abc\nest_throughput=65000";
        const BssInfo info = parseBss(reply);
        QCOMPARE(info.id, 3);
        QCOMPARE(info.bssid, QStringLiteral("00:11:22:33:44:55"));
        QCOMPARE(info.frequency, 0); // a later line overwrites, not a number
        QCOMPARE(info.noise, -89);
        QCOMPARE(info.level, 58);
        QCOMPARE(info.quality, 0); // "qual " is another key
        QCOMPARE(info.flags, QStringLiteral("[WPA2-PSK-CCMP][ESS]"));
        QCOMPARE(int(info.authType), int(AUTH_WPA2_PSK));
        QCOMPARE(info.ssid, QString::fromUtf8("Caf\xc3\xa9 ")); // the space is part of the name
        QCOMPARE(info.reserved, 0);
        QCOMPARE(parseBss(QByteArray()).id, -1);
        QVERIFY(parseBss("FAIL").bssid.isEmpty());
    }

    void networkList_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("expected"); // "id|ssid|bssid|flags"
        const QByteArray header = "network id / ssid / bssid / flags\n";
        QTest::newRow("header only") << QByteArray("network id / ssid / bssid / flags") << QStringList();
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("two, last flags empty")
            << header + "0\tHome\tany\t[CURRENT]\n1\tab\\xff\tany"
            << QStringList{QStringLiteral("0|Home|any|[CURRENT]"),
                           QStringLiteral("1|") + wpa_ssid_from_bytes("ab\xff") + QStringLiteral("|any|")};
        QTest::newRow("last flags whole") << header + "0\tA\tany\t\n2\tB\t00:11:22:33:44:55\t[DISABLED][TEMP-DISABLED]"
                                          << QStringList{QStringLiteral("0|A|any|"),
                                                         QStringLiteral("2|B|00:11:22:33:44:55|[DISABLED][TEMP-DISABLED]")};
        QTest::newRow("fewer than two tabs ends")
            << header + "0\tA\tany\t\n1\tcut\n2\tC\tany\t" << QStringList{QStringLiteral("0|A|any|")};
        QTest::newRow("cut at buffer size") << header + "0\tA\tany\t[CURRENT]\n1\tB\ta"
                                            << QStringList{QStringLiteral("0|A|any|[CURRENT]"), QStringLiteral("1|B|a|")};
        QTest::newRow("id not a number") << header + "x\tA\tany\t" << QStringList{QStringLiteral("0|A|any|")};
        QTest::newRow("escaped quote in ssid")
            << header + "4\ta\\\"b\tany\t[CURRENT]" << QStringList{QStringLiteral("4|a\"b|any|[CURRENT]")};
    }
    void networkList()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, expected);
        QStringList got;
        for (const ConfiguredNetwork &n : parseNetworkList(reply))
            got << QStringLiteral("%1|%2|%3|%4").arg(n.id).arg(n.ssid, n.bssid, n.flags);
        QCOMPARE(got, expected);
    }

    void addNetwork_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("id");
        QTest::newRow("0") << QByteArray("0\n") << 0;
        QTest::newRow("12") << QByteArray("12") << 12;
        QTest::newRow("FAIL") << QByteArray("FAIL\n") << -1;
        QTest::newRow("empty") << QByteArray() << -1;
        QTest::newRow("negative") << QByteArray("-4") << -1;
        QTest::newRow("text") << QByteArray("12a") << -1;
        QTest::newRow("too big") << QByteArray("99999999999999") << -1;
    }
    void addNetwork()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, id);
        QCOMPARE(parseAddNetwork(reply), id);
    }

    void capability_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("wsc");
        QTest::newRow("with") << QByteArray("MD5 TLS MSCHAPV2 PEAP TTLS WSC PWD") << true;
        QTest::newRow("without") << QByteArray("MD5 TLS MSCHAPV2 PEAP") << false;
        QTest::newRow("part of a word") << QByteArray("WSCX") << false;
        QTest::newRow("FAIL") << QByteArray("FAIL") << false;
    }
    void capability()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, wsc);
        QCOMPARE(hasWsc(reply), wsc);
    }

    void requestTypes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("type");
        QTest::newRow("NEW_PASSWORD") << QStringLiteral("NEW_PASSWORD") << int(RequestType_NewPassword);
        QTest::newRow("PASSWORD") << QStringLiteral("PASSWORD") << int(RequestType_Password);
        QTest::newRow("IDENTITY") << QStringLiteral("IDENTITY") << int(RequestType_Identity);
        QTest::newRow("PASSPHRASE") << QStringLiteral("PASSPHRASE") << int(RequestType_Passphrase);
        QTest::newRow("PIN") << QStringLiteral("PIN") << int(RequestType_Pin);
        QTest::newRow("SIM_PIN") << QStringLiteral("SIM_PIN") << int(RequestType_Pin);
        QTest::newRow("OTP") << QStringLiteral("OTP") << int(RequestType_Otp);
        QTest::newRow("other") << QStringLiteral("SIM") << int(RequestType_Other);
    }
    void requestTypes()
    {
        QFETCH(QString, field);
        QFETCH(int, type);
        QCOMPARE(int(requestTypeFromField(field)), type);
    }

    void bssidOfConnected_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bssid");
        QTest::newRow("sentence") << QStringLiteral(
            "CTRL-EVENT-CONNECTED - Connection to 01:80:c2:00:00:03 completed [id=0 id_str=]")
                                  << QStringLiteral("01:80:c2:00:00:03");
        QTest::newRow("keyed") << QStringLiteral("CTRL-EVENT-CONNECTED bssid = 00:11:22:33:44:55 x")
                               << QStringLiteral("00:11:22:33:44:55");
        QTest::newRow("upper case is not matched")
            << QStringLiteral("CTRL-EVENT-CONNECTED - Connection to AA:BB:CC:DD:EE:FF") << QString();
        QTest::newRow("none") << QStringLiteral("CTRL-EVENT-CONNECTED ") << QString();
    }
    void bssidOfConnected()
    {
        QFETCH(QString, text);
        QFETCH(QString, bssid);
        QCOMPARE(getBssid(text), bssid);
    }

    void events_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("bssid");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("networkId");
        QTest::addColumn<QString>("message");
        using E = Event;
        QTest::newRow("short") << QByteArray("<3") << int(E::Malformed) << QString() << 0 << QString() << 0 << QString();
        QTest::newRow("no tag") << QByteArray("CTRL-EVENT-SCAN-RESULTS ") << int(E::Malformed) << QString() << 0 << QString() << 0
                                << QString();
        QTest::newRow("bss added") << QByteArray("<2>CTRL-EVENT-BSS-ADDED 0 00:11:22:33:44:55") << int(E::Ignored) << QString()
                                   << 0 << QString() << 0 << QString();
        QTest::newRow("scan results") << QByteArray("<2>CTRL-EVENT-SCAN-RESULTS ") << int(E::ScanResults) << QString() << 0
                                      << QString() << 0 << QString();
        QTest::newRow("connected") << QByteArray(
            "<2>CTRL-EVENT-CONNECTED - Connection to 01:80:c2:00:00:03 completed [id=0 id_str=]")
                                   << int(E::Connected) << QStringLiteral("01:80:c2:00:00:03") << 0 << QString() << 0
                                   << QString();
        QTest::newRow("disconnected") << QByteArray(
            "<2>CTRL-EVENT-DISCONNECTED bssid=00:11:22:33:44:55  reason=3 locally_generated=1")
                                      << int(E::Disconnected) << QStringLiteral("00:11:22:33:44:55") << 3 << QString() << 0
                                      << QString();
        QTest::newRow("disconnected bare") << QByteArray("<2>CTRL-EVENT-DISCONNECTED ") << int(E::Disconnected) << QString() << 0
                                           << QString() << 0 << QString();
        QTest::newRow("handshake") << QByteArray("<2>WPA: 4-Way Handshake failed - pre-shared key may be incorrect")
                                   << int(E::HandshakeFailed) << QString() << 0 << QString() << 0 << QString();
        QTest::newRow("wps") << QByteArray("<2>WPS-AP-AVAILABLE-PBC ") << int(E::Ignored) << QString() << 0 << QString() << 0
                             << QString();
        QTest::newRow("auth timeout") << QByteArray("<2>Authentication with 00:11:22:33:44:55 timed out.") << int(E::AuthTimeout)
                                      << QStringLiteral("00:11:22:33:44:55") << 0 << QString() << 0 << QString();
        QTest::newRow("request") << QByteArray("<2>CTRL-REQ-PASSWORD-1-Password needed for SSID corp") << int(E::Request)
                                 << QString() << 0 << QStringLiteral("PASSWORD") << 1
                                 << QStringLiteral("-1-Password needed for SSID corp");
        QTest::newRow("request no id") << QByteArray("<2>CTRL-REQ-IDENTITY") << int(E::Request) << QString() << 0
                                       << QStringLiteral("IDENTITY") << 0 << QString();
        QTest::newRow("request prefixed") << QByteArray("<2>IFNAME=wlan0 CTRL-REQ-OTP-7-Code") << int(E::Request) << QString()
                                          << 0 << QStringLiteral("OTP") << 7 << QStringLiteral("-7-Code");
        QTest::newRow("other") << QByteArray("<2>CTRL-EVENT-TERMINATING ") << int(E::Ignored) << QString() << 0 << QString() << 0
                               << QString();
    }
    void events()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(int, kind);
        QFETCH(QString, bssid);
        QFETCH(int, reason);
        QFETCH(QString, field);
        QFETCH(int, networkId);
        QFETCH(QString, message);
        const Event event = parseEvent(datagram);
        QCOMPARE(int(event.kind), kind);
        QCOMPARE(event.bssid, bssid);
        QCOMPARE(event.reason, reason);
        QCOMPARE(event.field, field);
        QCOMPARE(event.networkId, networkId);
        QCOMPARE(event.message, message);
    }

    void reasons()
    {
        QCOMPARE(reasonDescription(3), QStringLiteral("station is leaving (or has left) IBSS or ESS"));
        QCOMPARE(reasonDescription(60), QStringLiteral("WLAN_REASON_MESH_INVALID_SECURITY_CAP"));
        QVERIFY(reasonDescription(12).isEmpty());
        QVERIFY(reasonDescription(0).isEmpty());
    }

    void logForm_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArrayList>("args");
        QTest::addColumn<QString>("joined");
        QTest::addColumn<QString>("logged");
        QTest::newRow("psk") << QStringLiteral("SET_NETWORK") << QByteArrayList{"0", "psk", "\"secret pass\""}
                             << QStringLiteral("SET_NETWORK 0 psk \"secret pass\"") << QStringLiteral("SET_NETWORK 0 psk *****");
        QTest::newRow("PSK") << QStringLiteral("SET_NETWORK") << QByteArrayList{"0", "PSK", "x"}
                             << QStringLiteral("SET_NETWORK 0 PSK x") << QStringLiteral("SET_NETWORK 0 PSK *****");
        QTest::newRow("wep_key0") << QStringLiteral("SET_NETWORK") << QByteArrayList{"1", "wep_key0", "abcde"}
                                  << QStringLiteral("SET_NETWORK 1 wep_key0 abcde")
                                  << QStringLiteral("SET_NETWORK 1 wep_key0 *****");
        QTest::newRow("ssid shown") << QStringLiteral("SET_NETWORK") << QByteArrayList{"1", "ssid", "\"Home\""}
                                    << QStringLiteral("SET_NETWORK 1 ssid \"Home\"")
                                    << QStringLiteral("SET_NETWORK 1 ssid \"Home\"");
        QTest::newRow("no args") << QStringLiteral("PING") << QByteArrayList() << QStringLiteral("PING")
                                 << QStringLiteral("PING");
        QTest::newRow("reply") << QStringLiteral("CTRL-RSP-PASSWORD-1-hunter2") << QByteArrayList()
                               << QStringLiteral("CTRL-RSP-PASSWORD-1-hunter2") << QStringLiteral("CTRL-RSP-PASSWORD-1-*****");
    }
    void logForm()
    {
        QFETCH(QString, name);
        QFETCH(QByteArrayList, args);
        QFETCH(QString, joined);
        QFETCH(QString, logged);
        WpaCommand command(name);
        command.args = args;
        QCOMPARE(QString::fromLatin1(command.join()), joined);
        QCOMPARE(command.logForm(), logged);
        QString streamed;
        QDebug(&streamed) << command;
        QCOMPARE(streamed.trimmed(), logged);
    }

    void sortBySsid()
    {
        BssInfo a, b;
        a.ssid = QStringLiteral("Alpha");
        b.ssid = QStringLiteral("beta");
        QVERIFY(BssInfo::lessThan(a, b));
        QVERIFY(!BssInfo::lessThan(b, a));
        QVERIFY(!BssInfo::lessThan(a, a));
    }
};

QTEST_GUILESS_MAIN(tst_WpaReplyParser)
#include "tst_wpareplyparser.moc"
