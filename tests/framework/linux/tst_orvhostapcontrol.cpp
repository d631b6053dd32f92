#include "linux/orvhostapcontrol.h"

#include "orvlogcapture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <sys/stat.h>

namespace {

const QByteArray Settings = "interface=wlan0\n"
                            "driver=nl80211\n"
                            "# ssid=commented\n"
                            "ssid=OldName\n"
                            "ssid2=\"other\"\n"
                            "hw_mode=g\r\n"
                            "wpa=2\n"
                            "wpa_passphrase=old secret\n"
                            "wpa_key_mgmt=WPA-PSK\n"
                            "ssid=LastWins";

} // namespace

class tst_OrvHostAPControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        OrvHostAPControl::conf = m_dir.filePath(QStringLiteral("hostapd.conf"));
        m_reloads = 0;
        OrvHostAPControl::setReloadStep([this] { ++m_reloads; });
        writeSettings(Settings);
    }
    void cleanup()
    {
        QDir dir(m_dir.path());
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
            dir.remove(name);
    }
    void cleanupTestCase() { OrvHostAPControl::setReloadStep(nullptr); }

    void read_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("last line wins") << Settings << QStringLiteral("ssid") << QByteArray("LastWins");
        QTest::newRow("pass phrase") << Settings << QStringLiteral("wpa_passphrase") << QByteArray("old secret");
        QTest::newRow("plain name, no line feed") << QByteArray("ssid=Home\n") << QStringLiteral("ssid") << QByteArray("Home");
        QTest::newRow("missing") << QByteArray("wpa=2\n") << QStringLiteral("ssid") << QByteArray();
        QTest::newRow("blank before =") << QByteArray("ssid =x\n") << QStringLiteral("ssid") << QByteArray();
        QTest::newRow("command text stays text")
            << QByteArray("wpa_passphrase=$(touch x)`id`\n") << QStringLiteral("wpa_passphrase") << QByteArray("$(touch x)`id`");
        QTest::newRow("key is not a pattern") << QByteArray("s.id=x\n") << QStringLiteral("s.id") << QByteArray();
    }
    void read()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, key);
        QFETCH(QByteArray, value);
        writeSettings(contents);
        QCOMPARE(OrvHostAPControl::value(key), value);
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("x"))));
    }

    void readMissingFile()
    {
        QVERIFY(QFile::remove(OrvHostAPControl::conf));
        QVERIFY(OrvHostAPControl::ssid().isEmpty());
    }

    void write_data()
    {
        QTest::addColumn<bool>("ssid");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain name") << true << QStringLiteral("NewName") << true;
        QTest::newRow("slash") << true << QStringLiteral("a/b") << true;
        QTest::newRow("ampersand") << true << QStringLiteral("&") << true;
        QTest::newRow("command") << true << QStringLiteral("$(touch x)") << true;
        QTest::newRow("sed script") << true << QStringLiteral("x/;e touch y;s/a/b") << true;
        QTest::newRow("32 bytes") << true << QString(16, QChar(0xe9)) << true;
        QTest::newRow("33 bytes") << true << QString(16, QChar(0xe9)) + QLatin1Char('a') << false;
        QTest::newRow("empty name") << true << QString() << false;
        QTest::newRow("line feed") << true << QStringLiteral("a\nwpa=0") << false;
        QTest::newRow("carriage return") << true << QStringLiteral("a\rb") << false;
        QTest::newRow("pass phrase 8") << false << QStringLiteral("12345678") << true;
        QTest::newRow("pass phrase 7") << false << QStringLiteral("1234567") << false;
        QTest::newRow("pass phrase 63") << false << QString(63, QLatin1Char('p')) << true;
        QTest::newRow("pass phrase 64 hex") << false << QString(64, QLatin1Char('a')) << true;
        QTest::newRow("pass phrase 64 not hex") << false << QString(64, QLatin1Char('p')) << false;
        QTest::newRow("pass phrase shell") << false << QStringLiteral("$(touch x) & /e") << true;
        QTest::newRow("pass phrase tab") << false << QStringLiteral("1234\t5678") << false;
        QTest::newRow("pass phrase not ASCII") << false << QStringLiteral("p\u00e4ssw\u00f6rd") << false;
        QTest::newRow("pass phrase line feed") << false << QStringLiteral("12345678\nx") << false;
    }
    void write()
    {
        QFETCH(bool, ssid);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        OrvLogCapture log;
        const QString key = ssid ? OrvHostAPControl::varSsid : OrvHostAPControl::varPassphrase;
        const bool result = ssid ? OrvHostAPControl::setSsid(value) : OrvHostAPControl::setPassphrase(value);
        QCOMPARE(result, accepted);
        QCOMPARE(m_reloads, accepted ? 1 : 0);
        QByteArray expected = Settings;
        if (accepted) {
            const QByteArray old = ssid ? QByteArray("ssid=OldName") : QByteArray("wpa_passphrase=old secret");
            const QByteArray fresh = key.toLatin1() + '=' + value.toUtf8();
            expected.replace(old, fresh);
            if (ssid)
                expected.replace("ssid=LastWins", fresh);
            QCOMPARE(OrvHostAPControl::value(key), value.toUtf8());
        }
        QCOMPARE(settings(), expected);
        // No backup, no temporary file, nothing run.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("hostapd.conf")});
        struct stat st;
        QCOMPARE(stat(QFile::encodeName(OrvHostAPControl::conf).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), accepted ? 0600 : 0644);
        // Values never reach the log.
        if (!value.isEmpty())
            QVERIFY(!log.lines().join(QLatin1Char('\n')).contains(value));
    }

    void keyWithoutLine()
    {
        writeSettings("wpa=2\n");
        QVERIFY(OrvHostAPControl::setSsid(QStringLiteral("Name")));
        QCOMPARE(settings(), QByteArray("wpa=2\n"));
        QCOMPARE(m_reloads, 1);
    }

    void missingFile()
    {
        QVERIFY(QFile::remove(OrvHostAPControl::conf));
        QVERIFY(!OrvHostAPControl::setPassphrase(QStringLiteral("12345678")));
        QCOMPARE(m_reloads, 0);
        QVERIFY(!QFile::exists(OrvHostAPControl::conf));
    }

    void invalidKey()
    {
        QVERIFY(!OrvHostAPControl::setValue(QStringLiteral("ss.d"), QStringLiteral("x")));
        QVERIFY(!OrvHostAPControl::setValue(QStringLiteral("a=b"), QStringLiteral("x")));
        QCOMPARE(settings(), Settings);
        QCOMPARE(m_reloads, 0);
    }

private:
    void writeSettings(const QByteArray &contents)
    {
        QFile file(OrvHostAPControl::conf);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(contents), contents.size());
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    QByteArray settings() const
    {
        QFile file(OrvHostAPControl::conf);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    int m_reloads = 0;
};

QTEST_GUILESS_MAIN(tst_OrvHostAPControl)
#include "tst_orvhostapcontrol.moc"
