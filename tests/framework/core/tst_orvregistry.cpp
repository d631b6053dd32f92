#include "fileregistry.h"
#include "logcapture.h"
#include "core/orvlog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class TestOrvRegistry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        OrvLog::instance()->setLogLevel(OrvLog::Warning);
        OrvLog::instance()->setLogModules(OrvLog::Common);
    }

    void commandLineBeatsMemory()
    {
        OrvRegistry registry;
        registry.setValue(QStringLiteral("stb.audio.downmix"), 7, OrvRegistry::Memory);
        QCOMPARE(registry.value(QStringLiteral("stb.audio.downmix")), QVariant(QStringLiteral("1")));
    }

    void environmentBeatsMemory()
    {
        OrvRegistry registry;
        qputenv("test.env.key", "fromenv");
        qputenv("test.env.empty", "");
        registry.setValue(QStringLiteral("test.env.key"), 3);
        registry.setValue(QStringLiteral("test.env.empty"), 3);
        QCOMPARE(registry.value(QStringLiteral("test.env.key")), QVariant(QStringLiteral("fromenv")));
        QCOMPARE(registry.value(QStringLiteral("test.env.empty"), 9), QVariant(QString()));
        qunsetenv("test.env.key");
        QCOMPARE(registry.value(QStringLiteral("test.env.key")).toInt(), 3);
        qunsetenv("test.env.empty");
    }

    void trailingArgumentFallsThrough()
    {
        OrvRegistry registry;
        qputenv("lastkey", "env");
        QCOMPARE(registry.value(QStringLiteral("lastkey")), QVariant(QStringLiteral("env")));
        qunsetenv("lastkey");
        QCOMPARE(registry.value(QStringLiteral("lastkey"), 5), QVariant(5));
    }

    void signalsForEnabledKeys()
    {
        OrvRegistry registry;
        QSignalSpy spy(&registry, &OrvRegistry::valueChanged);
        registry.setValue(QStringLiteral("k"), 1);
        QCOMPARE(spy.count(), 0);
        registry.enableSignalForKey(QStringLiteral("k"));
        registry.setValue(QStringLiteral("k"), 1);
        registry.setValue(QStringLiteral("k"), 1);
        QCOMPARE(spy.count(), 2);
        registry.remove(QStringLiteral("never-set"));
        registry.enableSignalForKey(QStringLiteral("never-set"));
        registry.remove(QStringLiteral("never-set"));
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.last().at(0).toString(), QStringLiteral("never-set"));
        registry.disableSignalForKey(QStringLiteral("k"));
        registry.setValue(QStringLiteral("k"), 2);
        QCOMPARE(spy.count(), 3);
    }

    void readOnlyDomainsRefuseWrites_data()
    {
        QTest::addColumn<int>("domain");
        QTest::addColumn<QString>("setMessage");
        QTest::addColumn<QString>("removeMessage");
        QTest::newRow("command line") << int(OrvRegistry::CommandLine) << "command line domain does not support write operation"
                                      << "command line domain does not support write operation";
        QTest::newRow("environment") << int(OrvRegistry::Environment) << "Environment domain does not support write operation"
                                     << "environment domain does not support write operation";
    }

    void readOnlyDomainsRefuseWrites()
    {
        QFETCH(int, domain);
        QFETCH(QString, setMessage);
        QFETCH(QString, removeMessage);
        OrvRegistry registry;
        registry.setValue(QStringLiteral("ro"), 1);
        LogCapture capture;
        registry.setValue(QStringLiteral("ro"), 2, OrvRegistry::Domain(domain));
        registry.remove(QStringLiteral("ro"), OrvRegistry::Domain(domain));
        QCOMPARE(registry.value(QStringLiteral("ro")).toInt(), 1);
        QCOMPARE(capture.messages().size(), 2);
        QVERIFY(capture.messages().at(0).second.contains(setMessage));
        QCOMPARE(capture.messages().at(0).first, QtCriticalMsg);
        QVERIFY(capture.messages().at(1).second.contains(removeMessage));
        QCOMPARE(capture.messages().at(1).first, QtWarningMsg);
    }

    void securityKeysAreRefused()
    {
        OrvRegistry registry;
        LogCapture capture;
        registry.setValue(QStringLiteral("security.secret-keys.master"), QStringLiteral("s3cr3t"));
        QCOMPARE(registry.value(QStringLiteral("security.secret-keys.master"), 0), QVariant(0));
        QCOMPARE(registry.value(QStringLiteral("security.certificates.ca"), 1), QVariant(1));
        QVERIFY(capture.contains(QStringLiteral("is not permitted")));
        QVERIFY(capture.contains(QStringLiteral("platform does not support key")));
        for (const auto &m : capture.messages())
            QVERIFY(!m.second.contains(QStringLiteral("s3cr3t")));
    }

    void newestInstanceWins()
    {
        OrvRegistry first;
        LogCapture capture;
        {
            OrvRegistry second;
            QCOMPARE(OrvRegistry::instance(), &second);
            QVERIFY(capture.contains(QStringLiteral("Only one instance of OrvRegistry is allowed")));
        }
        capture.clear();
        QCOMPARE(OrvRegistry::instance(), nullptr);
        QVERIFY(capture.contains(QStringLiteral("no registry created")));
    }

    void persistentBackEndSurvivesRestart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("registry.json"));
        {
            FileRegistry registry(path);
            registry.setValue(QStringLiteral("stb.outputs.hd.mode"), QStringLiteral("1080i50"), OrvRegistry::Persistent);
            registry.setValue(QStringLiteral("volatile"), 1, OrvRegistry::Memory);
            registry.flush();
        }
        FileRegistry registry(path);
        QCOMPARE(registry.value(QStringLiteral("stb.outputs.hd.mode")).toString(), QStringLiteral("1080i50"));
        QVERIFY(!registry.value(QStringLiteral("volatile")).isValid());
        registry.setValue(QStringLiteral("stb.outputs.hd.mode"), QStringLiteral("720p"), OrvRegistry::Memory);
        QCOMPARE(registry.value(QStringLiteral("stb.outputs.hd.mode")).toString(), QStringLiteral("720p"));
        registry.remove(QStringLiteral("stb.outputs.hd.mode"), OrvRegistry::Memory);
        registry.remove(QStringLiteral("stb.outputs.hd.mode"), OrvRegistry::Persistent);
        QCOMPARE(registry.value(QStringLiteral("stb.outputs.hd.mode"), 0), QVariant(0));
    }
};

int main(int argc, char *argv[])
{
    // The registry reads the program's own arguments; QTest gets only its name.
    QList<QByteArray> storage{argc > 0 ? QByteArray(argv[0]) : QByteArray("tst_orvregistry"), "-stb.audio.downmix", "1",
                              "-lastkey"};
    QList<char *> args;
    for (QByteArray &a : storage)
        args.append(a.data());
    int count = int(args.size());
    QCoreApplication app(count, args.data());
    TestOrvRegistry test;
    QList<char *> testArgs{args.first()};
    for (int i = 1; i < argc; ++i)
        testArgs.append(argv[i]);
    return QTest::qExec(&test, int(testArgs.size()), testArgs.data());
}

#include "tst_orvregistry.moc"
