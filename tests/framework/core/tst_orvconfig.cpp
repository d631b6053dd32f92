#include "logcapture.h"
#include "core/orvconfig.h"
#include "core/orvlog.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

class tst_OrvConfig : public QObject
{
    Q_OBJECT
private:
    // Every row reads its own section so the shared table never mixes rows.
    static QString load(const QByteArray &body)
    {
        static int counter = 0;
        const QString section = QStringLiteral("S%1").arg(++counter);
        QByteArray text = "[" + section.toUtf8() + "]\n" + body;
        QBuffer buffer(&text);
        OrvConfig::init(&buffer);
        return section;
    }

private Q_SLOTS:
    void initTestCase()
    {
        OrvLog::instance()->setLogLevel(OrvLog::Warning);
        OrvLog::instance()->setLogModules(OrvLog::Core);
    }

    void grammar_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("plain") << QByteArray("key = value") << "key" << QVariant(QStringLiteral("value"));
        QTest::newRow("more equals") << QByteArray("url = a=b=c") << "url" << QVariant(QStringLiteral("a=b=c"));
        QTest::newRow("double quotes") << QByteArray("q = \" spaced \"") << "q" << QVariant(QStringLiteral(" spaced "));
        QTest::newRow("single quotes") << QByteArray("q = 'v'") << "q" << QVariant(QStringLiteral("v"));
        QTest::newRow("mixed quotes kept") << QByteArray("q = \"v'") << "q" << QVariant(QStringLiteral("\"v'"));
        QTest::newRow("inline semicolon") << QByteArray("x = 1 ; note") << "x" << QVariant(QStringLiteral("1 ; note"));
        QTest::newRow("crlf") << QByteArray("k = v\r") << "k" << QVariant(QStringLiteral("v"));
        QTest::newRow("open bracket key") << QByteArray("[odd = 1") << "[odd" << QVariant(QStringLiteral("1"));
        QTest::newRow("comment") << QByteArray("# c = 1") << "# c" << QVariant();
        QTest::newRow("empty quotes") << QByteArray("e = \"\"") << "e" << QVariant();
        QTest::newRow("no value") << QByteArray("e =") << "e" << QVariant();
        QTest::newRow("no key") << QByteArray("= v") << "" << QVariant();
        QTest::newRow("no equals") << QByteArray("lonely") << "lonely" << QVariant();
    }

    void grammar()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        LogCapture capture;
        const QString section = load(line + "\n");
        QCOMPARE(OrvConfig::instance()->value(section, key), expected);
        const bool invalid = !expected.isValid() && !line.startsWith('#');
        QCOMPARE(capture.contains(QStringLiteral("Ini file error: invalid line: ")), invalid);
    }

    void sectionsAndCase()
    {
        QByteArray text = "top = 1\n[Profile]\nkey = value\n[ spaced ]\na = b\n[]\nempty = yes\n";
        QBuffer buffer(&text);
        OrvConfig::init(&buffer);
        OrvConfig *config = OrvConfig::instance();
        QCOMPARE(config->value(QString(), QStringLiteral("top")).toString(), QStringLiteral("1"));
        QCOMPARE(config->value(QStringLiteral("Profile"), QStringLiteral("key")).toString(), QStringLiteral("value"));
        QVERIFY(!config->value(QStringLiteral("profile"), QStringLiteral("key")).isValid());
        QCOMPARE(config->value(QStringLiteral(" spaced "), QStringLiteral("a")).toString(), QStringLiteral("b"));
        QCOMPARE(config->value(QString(), QStringLiteral("empty")).toString(), QStringLiteral("yes"));
        QCOMPARE(config->value(QStringLiteral("Nope"), QStringLiteral("x"), 7).toInt(), 7);
    }

    void secondFileOverridesKeyByKey()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString first = dir.filePath(QStringLiteral("settings.cfg"));
        const QString second = dir.filePath(QStringLiteral("persistent.cfg"));
        QFile f1(first);
        QVERIFY(f1.open(QIODevice::WriteOnly));
        f1.write("[Merge]\nshared = first\nonly = first\n");
        f1.close();
        QFile f2(second);
        QVERIFY(f2.open(QIODevice::WriteOnly));
        f2.write("[Merge]\nshared = second\n");
        f2.close();
        OrvConfig::init(first);
        OrvConfig::init(second);
        QCOMPARE(OrvConfig::instance()->value(QStringLiteral("Merge"), QStringLiteral("shared")).toString(),
                 QStringLiteral("second"));
        QCOMPARE(OrvConfig::instance()->value(QStringLiteral("Merge"), QStringLiteral("only")).toString(),
                 QStringLiteral("first"));
    }

    void missingFileKeepsTable()
    {
        OrvConfig::instance()->insert(QStringLiteral("Keep"), QStringLiteral("k"), 3);
        LogCapture capture;
        OrvConfig::init(QStringLiteral("/nonexistent/dir/settings.cfg"));
        QVERIFY(capture.contains(QStringLiteral("Could not open ini file: ")));
        QCOMPARE(OrvConfig::instance()->value(QStringLiteral("Keep"), QStringLiteral("k")).toInt(), 3);
    }

    void binaryGarbageIsHarmless()
    {
        QByteArray garbage;
        for (int i = 0; i < 4096; ++i)
            garbage.append(char((i * 7919) & 0xff));
        load(garbage);
        const QString section = load("after = ok\n");
        QCOMPARE(OrvConfig::instance()->value(section, QStringLiteral("after")).toString(), QStringLiteral("ok"));
    }
};

QTEST_GUILESS_MAIN(tst_OrvConfig)
#include "tst_orvconfig.moc"
