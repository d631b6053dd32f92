#include "network/control/orvwifilistbuilder.h"

#include <QtTest/QTest>

namespace {

BssInfo ap(const QString &ssid, int level, AuthType auth = AUTH_OPEN, const QString &bssid = QStringLiteral("00:11:22:33:44:55"))
{
    BssInfo info;
    info.ssid = ssid;
    info.level = level;
    info.authType = auth;
    info.bssid = bssid;
    info.id = level;
    return info;
}

// "name flags level": A active, L locked, C configured, H hidden.
QStringList describe(const QList<OrvDataStorageItem> &rows)
{
    QStringList out;
    for (const OrvDataStorageItem &row : rows) {
        QString flags;
        flags += row.valueAsBool("isActive") ? QLatin1Char('A') : QLatin1Char('-');
        flags += row.valueAsBool("isLocked") ? QLatin1Char('L') : QLatin1Char('-');
        flags += row.valueAsBool("isConfigured") ? QLatin1Char('C') : QLatin1Char('-');
        flags += row.valueAsBool("isHidden") ? QLatin1Char('H') : QLatin1Char('-');
        out << QStringLiteral("%1 %2 %3").arg(row.valueAsString("ssid"), flags).arg(row.valueAsInt("signalLevel"));
    }
    return out;
}

} // namespace

class tst_OrvWifiListBuilder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rows_data()
    {
        QTest::addColumn<QList<BssInfo>>("scan");
        QTest::addColumn<QStringList>("configured");
        QTest::addColumn<QString>("active");
        QTest::addColumn<QStringList>("expected");

        const QString hidden = QStringLiteral("HIDDEN ---H 0");
        QTest::newRow("empty scan: hidden row only") << QList<BssInfo>() << QStringList() << QString() << QStringList{hidden};
        QTest::newRow("one name twice: the later one")
            << QList<BssInfo>{ap(QStringLiteral("Home"), 30), ap(QStringLiteral("Home"), 70, AUTH_WPA2_PSK)} << QStringList()
            << QString() << QStringList{QStringLiteral("Home -L-- 70"), hidden};
        QTest::newRow("nameless: no row") << QList<BssInfo>{ap(QString(), 90), ap(QStringLiteral("A"), 10)} << QStringList()
                                          << QString() << QStringList{QStringLiteral("A ---- 10"), hidden};
        QTest::newRow("configured first, then stronger")
            << QList<BssInfo>{ap(QStringLiteral("Weak"), 20), ap(QStringLiteral("Strong"), 90),
                              ap(QStringLiteral("MineWeak"), 10), ap(QStringLiteral("MineStrong"), 60)}
            << QStringList{QStringLiteral("MineWeak"), QStringLiteral("MineStrong"), QStringLiteral("Gone")} << QString()
            << QStringList{QStringLiteral("MineStrong --C- 60"), QStringLiteral("MineWeak --C- 10"),
                           QStringLiteral("Strong ---- 90"), QStringLiteral("Weak ---- 20"), hidden};
        QTest::newRow("active and locked flags")
            << QList<BssInfo>{ap(QStringLiteral("Wep"), 40, AUTH_WEP), ap(QStringLiteral("Cafe"), 50)} << QStringList()
            << QStringLiteral("Wep") << QStringList{QStringLiteral("Cafe ---- 50"), QStringLiteral("Wep AL-- 40"), hidden};
        QTest::newRow("equal rows keep name order")
            << QList<BssInfo>{ap(QStringLiteral("b"), 50), ap(QStringLiteral("a"), 50)} << QStringList() << QString()
            << QStringList{QStringLiteral("a ---- 50"), QStringLiteral("b ---- 50"), hidden};
        // Names from the air: undecodable bytes, control characters, blanks, and a real network called "HIDDEN".
        const QString broken = QString::fromUtf8("\xff\xfe");
        const QString control = QStringLiteral("a\x01\nb");
        QTest::newRow("names from the air") << QList<BssInfo>{ap(broken, 30), ap(control, 20), ap(QStringLiteral(" "), 10),
                                                              ap(QStringLiteral("HIDDEN"), 5), ap(broken, 35)}
                                            << QStringList{control} << broken
                                            << QStringList{control + QStringLiteral(" --C- 20"),
                                                           broken + QStringLiteral(" A--- 35"), QStringLiteral("  ---- 10"),
                                                           QStringLiteral("HIDDEN ---- 5"), hidden};
    }
    void rows()
    {
        QFETCH(QList<BssInfo>, scan);
        QFETCH(QStringList, configured);
        QFETCH(QString, active);
        QList<ConfiguredNetwork> stored;
        for (const QString &name : configured) {
            ConfiguredNetwork network;
            network.ssid = name;
            stored << network;
        }
        QTEST(describe(OrvWifiListBuilder::rows(scan, stored, active)), "expected");
    }

    void rowFields()
    {
        const QList<OrvDataStorageItem> rows = OrvWifiListBuilder::rows(
            {ap(QStringLiteral("Home"), 70, AUTH_WPA2_PSK, QStringLiteral("aa:bb:cc:dd:ee:ff"))}, {}, QString());
        QCOMPARE(rows.size(), 2);
        const OrvDataStorageItem &row = rows.first();
        QCOMPARE(row.valueAsString("bssid"), QStringLiteral("aa:bb:cc:dd:ee:ff"));
        QCOMPARE(row.valueAsInt("identifier"), 70);
        QCOMPARE(row.valueAsInt("authType"), int(AUTH_WPA2_PSK));
        QCOMPARE(row.valueAsString("password"), QString());
        const OrvDataStorageItem &hidden = rows.last();
        QCOMPARE(hidden.valueAsString("bssid"), QString());
        QCOMPARE(hidden.valueAsInt("identifier"), -1);
        QCOMPARE(hidden.valueAsInt("authType"), 0);
    }
};

QTEST_GUILESS_MAIN(tst_OrvWifiListBuilder)
#include "tst_orvwifilistbuilder.moc"
