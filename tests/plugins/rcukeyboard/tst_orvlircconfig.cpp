#include "orvlircconfig.h"
#include "orvrcukeytables.h"
#include "orvrcuparserthread.h"

#include <QtCore/QBuffer>
#include <QTest>

namespace {

const QString fixtures = QStringLiteral(ORV_TEST_FIXTURES "/rcukeyboard/");

RCUMap parseText(const QByteArray &text)
{
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    return OrvLircConfig::parse(&buffer);
}

int keyOf(const RCUMap &remotes, const QString &remote, quint32 code)
{
    return remotes.value(remote).keys.value(code, KeyMapEntry{QString(), -1}).qtKey;
}

} // namespace

class tst_OrvLircConfig : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hardwareCode_data();
    void hardwareCode();
    void tables_data();
    void tables();
    void handMadeFile();
    void debianFiles_data();
    void debianFiles();
    void lines_data();
    void lines();
    void missingFile();
    void truncatedCodesKeepTheFirstButton_data();
    void truncatedCodesKeepTheFirstButton();
};

void tst_OrvLircConfig::hardwareCode_data()
{
    QTest::addColumn<quint64>("code");
    QTest::addColumn<quint64>("preData");
    QTest::addColumn<int>("type");
    QTest::addColumn<quint32>("expected");
    QTest::newRow("reversed") << quint64(0x807F) << quint64(0x00FD) << 0x01011001 << 0xFE01BF00u;
    QTest::newRow("plain order") << quint64(0x807F) << quint64(0x00FD) << 0x01011008 << 0x00FD807Fu;
    QTest::newRow("low 16 bits only") << quint64(0xABCD807F) << quint64(0x123400FD) << 0x01011008 << 0x00FD807Fu;
    QTest::newRow("unknown remote reversed") << quint64(1) << quint64(0) << 0x01011002 << 0x80000000u;
}

void tst_OrvLircConfig::hardwareCode()
{
    QFETCH(quint64, code);
    QFETCH(quint64, preData);
    QFETCH(int, type);
    QFETCH(quint32, expected);
    QCOMPARE(OrvLircConfig::hardwareCode(code, preData, type), expected);
}

void tst_OrvLircConfig::tables_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::newRow("power") << "power" << int(Qt::Key_Standby);
    QTest::newRow("power2") << "power2" << int(Qt::Key_Standby);
    QTest::newRow("ok") << "ok" << int(Qt::Key_Return);
    QTest::newRow("digit 0") << "0" << int(Qt::Key_0);
    QTest::newRow("cursor_down") << "cursor_down" << int(Qt::Key_Down);
    QTest::newRow("play/pause private") << "media_play_pause" << 0x01010000;
    QTest::newRow("blue") << "blue" << int(Qt::Key_Context4);
    QTest::newRow("custom8") << "custom8" << 0x0101001b;
    QTest::newRow("multiply") << "multiply" << 0xd7;
    QTest::newRow("upper case is not lowered here") << "POWER" << int(Qt::Key_unknown);
    QTest::newRow("unlisted") << "key_power" << int(Qt::Key_unknown);
}

void tst_OrvLircConfig::tables()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QCOMPARE(OrvRCUParserThread::parseKey(button), key);

    const QStringList remotes = OrvRCUParserThread::supportedRCUs();
    QCOMPARE(remotes.size(), 12);
    QCOMPARE(remotes.first(), QStringLiteral("Trb-RCU"));
    QCOMPARE(remotes.last(), QStringLiteral("Velmora RF RCU (QN738)"));
    QCOMPARE(OrvRCUParserThread::parseRCU(QStringLiteral("Zu_0x8845")), 0x01011001);
    QCOMPARE(OrvRCUParserThread::parseRCU(QStringLiteral("lumacore")), 0x01011008);
    QCOMPARE(OrvRCUParserThread::parseRCU(QStringLiteral("Lumacore")), 0x01011002);
}

void tst_OrvLircConfig::handMadeFile()
{
    QTest::ignoreMessage(QtWarningMsg, "unknown key \"no_such_button\"");
    QTest::ignoreMessage(QtWarningMsg, "void OrvBrcmParserThread::loadConfiguration() Cannot assign code to key "
                                       "\"right\" because RCU pre_data is not defined");
    const RCUMap remotes = OrvLircConfig::load(fixtures + QStringLiteral("handmade.lircd.conf"));

    QCOMPARE(remotes.keys(), (QStringList{"Toggle-Fifteen", "Trb-RCU", "Zu_0x00FD", "lumacore"}));

    const RCUEntry zu = remotes.value(QStringLiteral("Zu_0x00FD"));
    QCOMPARE(zu.rcuType, 0x01011001);
    QCOMPARE(zu.toggleBitMask, 0u);
    QCOMPARE(zu.keys.size(), 4);
    QCOMPARE(keyOf(remotes, "Zu_0x00FD", 0xFE01BF00u), int(Qt::Key_Standby));
    QCOMPARE(keyOf(remotes, "Zu_0x00FD", OrvLircConfig::reverseBits(0x00FD1234u)), int(Qt::Key_Return));
    QCOMPARE(zu.keys.value(OrvLircConfig::reverseBits(0x00FD1234u)).keyName, QStringLiteral("ok"));
    QCOMPARE(keyOf(remotes, "Zu_0x00FD", OrvLircConfig::reverseBits(0x00FD40BFu)), int(Qt::Key_1));
    QCOMPARE(keyOf(remotes, "Zu_0x00FD", OrvLircConfig::reverseBits(0x00FD4444u)), 0x0101000c); // later "back"

    QCOMPARE(remotes.value("lumacore").rcuType, 0x01011008);
    QCOMPARE(keyOf(remotes, "lumacore", 0x00FD807Fu), int(Qt::Key_Standby));

    QCOMPARE(remotes.value("Trb-RCU").rcuType, 0x01011000);
    QCOMPARE(remotes.value("Trb-RCU").toggleBitMask, 0x800u);
    QCOMPARE(keyOf(remotes, "Trb-RCU", OrvLircConfig::reverseBits(0x20CF0010u)), int(Qt::Key_Up));

    QCOMPARE(remotes.value("Toggle-Fifteen").rcuType, 0x01011002);
    QCOMPARE(remotes.value("Toggle-Fifteen").toggleBitMask, 0x8000u);
    QCOMPARE(keyOf(remotes, "Toggle-Fifteen", OrvLircConfig::reverseBits(0x00020030u)), int(Qt::Key_Left));
}

void tst_OrvLircConfig::debianFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("remote");
    QTest::addColumn<quint32>("code");
    QTest::addColumn<int>("key");
    // NEC remote: pre_data over the code, bit-reversed.
    QTest::newRow("dvico power") << "dvico.lircd.conf" << QStringList{"DViCO_Utraview", "DVICO_MCE", "DVICO_MCE2"}
                                 << "DViCO_Utraview" << OrvLircConfig::reverseBits(0x807F728Du) << int(Qt::Key_Standby);
    // 64-bit code: only its low 16 bits count.
    QTest::newRow("dvico wide code") << "dvico.lircd.conf" << QStringList{"DViCO_Utraview", "DVICO_MCE", "DVICO_MCE2"}
                                     << "DVICO_MCE" << OrvLircConfig::reverseBits(0x00005E00u) << int(Qt::Key_Return);
    // pre_data wider than 16 bits: only its low 16 bits count.
    QTest::newRow("dvico wide pre_data") << "dvico.lircd.conf" << QStringList{"DViCO_Utraview", "DVICO_MCE", "DVICO_MCE2"}
                                         << "DVICO_MCE2" << OrvLircConfig::reverseBits(0x0000005Eu) << int(Qt::Key_Return);
    // RC5 remotes without pre_data: every code line is skipped.
    QTest::newRow("hauppauge has no pre_data") << "hauppauge.lircd.conf" << QStringList() << QString() << 0u << 0;
    QTest::newRow("pixelview") << "pixelview.lircd.conf" << QStringList{"PixelView_PlayTV_MPEG2", "pixelviewp"}
                               << "PixelView_PlayTV_MPEG2" << OrvLircConfig::reverseBits(0x61D67887u) << int(Qt::Key_Standby);
}

void tst_OrvLircConfig::debianFiles()
{
    QFETCH(QString, file);
    QFETCH(QStringList, names);
    QFETCH(QString, remote);
    QFETCH(quint32, code);
    QFETCH(int, key);

    const RCUMap remotes = OrvLircConfig::load(fixtures + file);
    for (const QString &name : names)
        QVERIFY2(remotes.contains(name), qPrintable(name));
    if (names.isEmpty())
        QVERIFY(remotes.isEmpty());
    for (const RCUEntry &entry : remotes) {
        QCOMPARE(entry.rcuType, 0x01011002);
        QCOMPARE(entry.toggleBitMask, 0u); // toggle_bit 0: no toggle bit
        for (const KeyMapEntry &mapped : entry.keys)
            QVERIFY(mapped.qtKey != Qt::Key_unknown);
    }
    if (code != 0)
        QCOMPARE(keyOf(remotes, remote, code), key);
}

void tst_OrvLircConfig::lines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("remote"); // empty: no remote at all
    QTest::addColumn<quint32>("mask");
    QTest::addColumn<int>("keyCount");

    const QByteArray head = "begin remote\nname R\npre_data 0x1\n";
    QTest::newRow("toggle_bit 0 means none") << head + "toggle_bit 0\nbegin codes\nup 0x1\nend codes\n"
                                             << "R" << 0u << 1;
    QTest::newRow("toggle_bit 15") << head + "toggle_bit 15\nbegin codes\nup 0x1\nend codes\n"
                                   << "R" << 0x8000u << 1;
    QTest::newRow("toggle_bit 33 wraps") << head + "toggle_bit 33\nbegin codes\nup 0x1\nend codes\n"
                                         << "R" << 0x2u << 1;
    QTest::newRow("toggle_bit_mask before toggle_bit") << head + "toggle_bit_mask 0x800\nbegin codes\nup 0x1\nend codes\n"
                                                       << "R" << 0x800u << 1;
    QTest::newRow("capital BEGIN CODES not recognised") << head + "BEGIN CODES\nup 0x1\nEND CODES\nend remote\n"
                                                        << QString() << 0u << 0;
    QTest::newRow("name inside raw_codes renames") << head + "begin raw_codes\nname Other\nbegin codes\nup 0x1\nend codes\n"
                                                   << "Other" << 0u << 1;
    QTest::newRow("entry without known keys") << head + "begin codes\nkey_up 0x1\nend codes\n"
                                              << "R" << 0u << 0;
    QTest::newRow("malformed numbers read as 0")
        << QByteArray("begin remote\nname R\npre_data zz\nbegin codes\nup 0xqq\ndown\nend codes\n") << "R" << 0u << 1;
    static const char withNul[] = "begin codes\nup 0x1\0garbage\nend codes\n";
    QTest::newRow("NUL ends the line") << head + QByteArray(withNul, sizeof(withNul) - 1) << "R" << 0u << 1;
    QTest::newRow("code line without a name")
        << QByteArray("begin remote\npre_data 0x1\nbegin codes\nup 0x1\nend codes\n") << QString() << 0u << 0;
    static const char garbage[] = "\xff\xfe\x00\x01"
                                  "begin codes\n\x80\x81 \x82\n";
    QTest::newRow("binary garbage") << QByteArray(garbage, sizeof(garbage) - 1) << QString() << 0u << 0;
    QTest::newRow("empty") << QByteArray() << QString() << 0u << 0;
}

void tst_OrvLircConfig::lines()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, remote);
    QFETCH(quint32, mask);
    QFETCH(int, keyCount);

    const RCUMap remotes = parseText(text);
    if (remote.isEmpty()) {
        QVERIFY(remotes.isEmpty());
        return;
    }
    QCOMPARE(remotes.keys(), QStringList{remote});
    QCOMPARE(remotes.value(remote).toggleBitMask, mask);
    QCOMPARE(remotes.value(remote).keys.size(), keyCount);
}

void tst_OrvLircConfig::missingFile()
{
    QTest::ignoreMessage(QtWarningMsg, "void OrvBrcmParserThread::loadConfiguration() "
                                       "Error: failed to open lircd.conf. No RCU supported !!!");
    QVERIFY(OrvLircConfig::load(fixtures + QStringLiteral("no-such.lircd.conf")).isEmpty());
}

void tst_OrvLircConfig::truncatedCodesKeepTheFirstButton_data()
{
    QTest::addColumn<QByteArray>("codes");
    QTest::addColumn<QString>("warning"); // empty: none
    QTest::addColumn<int>("key");         // key of the shared hardware code
    // Codes differing only above bit 15 meet on one hardware code.
    QTest::newRow("wide codes") << QByteArray("power 0x1000C\nhome 0x2000C\n")
                                << "Key \"home\" of RCU \"Zu_0x00FD\" has the same code" << int(Qt::Key_Standby);
    QTest::newRow("64-bit codes") << QByteArray("power 0x00000000000A000C\nhome 0x00000000000B000C\n")
                                  << "Key \"home\" of RCU \"Zu_0x00FD\" has the same code" << int(Qt::Key_Standby);
    // The same code written twice: the later line corrects the earlier one.
    QTest::newRow("same code again") << QByteArray("power 0x000C\nhome 0x000C\n") << QString() << int(Qt::Key_Home);
}

void tst_OrvLircConfig::truncatedCodesKeepTheFirstButton()
{
    QFETCH(QByteArray, codes);
    QFETCH(QString, warning);
    QFETCH(int, key);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    const RCUMap remotes =
        parseText("begin remote\nname Zu_0x00FD\npre_data 0x00FD\nbegin codes\n" + codes + "ok 0x0005\nend codes\nend remote\n");
    const quint32 shared = OrvLircConfig::reverseBits(0x00FD000Cu);
    QCOMPARE(keyOf(remotes, "Zu_0x00FD", shared), key);
    QCOMPARE(keyOf(remotes, "Zu_0x00FD", OrvLircConfig::reverseBits(0x00FD0005u)), int(Qt::Key_Return));
    QCOMPARE(remotes.value("Zu_0x00FD").keys.size(), 2);
}

QTEST_GUILESS_MAIN(tst_OrvLircConfig)
#include "tst_orvlircconfig.moc"
