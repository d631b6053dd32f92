// The registry's persistent domain over the SDK's persistent environment.

#include "sdk/orvdralosdkregistry.h"

#include <dralosdk/dralosdk.h>
#include <dralosdk/settings.h>
#include <dralosdk/testcontrol.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QTest>

#include <memory>

using namespace DraloSdk;

class tst_OrvDraloSdkRegistry : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("DRALOSDK_PERSISTENT_ENV", QFile::encodeName(dir.filePath(QStringLiteral("env.json"))));
        qputenv("norflash.from_environment", "env");
    }

    void init()
    {
        QFile::remove(dir.filePath(QStringLiteral("env.json")));
        TestControl::reset();
        TestControl::setSettingKeys(
            {{QStringLiteral("player.buffer_ms"), QStringLiteral("500")}, {QStringLiteral("player.threads"), 2}});
    }

    void domains()
    {
        OrvDraloSdkRegistry registry;
        DraloSdk::set_persistent_env(QStringLiteral("norflash.from_environment"), QStringLiteral("stored"));
        QCOMPARE(registry.value(QStringLiteral("norflash.from_environment")).toString(), QStringLiteral("env"));

        registry.setValue(QStringLiteral("k"), QStringLiteral("persistent"), OrvRegistry::Persistent);
        registry.setValue(QStringLiteral("k"), QStringLiteral("memory"), OrvRegistry::Memory);
        QCOMPARE(registry.value(QStringLiteral("k")).toString(), QStringLiteral("memory"));
        registry.setValue(QStringLiteral("k"), QStringLiteral("again"), OrvRegistry::Persistent);
        QCOMPARE(registry.value(QStringLiteral("k")).toString(), QStringLiteral("again"));

        registry.setValue(QStringLiteral("flag"), true, OrvRegistry::Persistent);
        QCOMPARE(registry.value(QStringLiteral("flag")), QVariant(QStringLiteral("true")));
        QVERIFY(registry.value(QStringLiteral("flag")).toBool());

        registry.remove(QStringLiteral("flag"), OrvRegistry::Persistent);
        QCOMPARE(registry.value(QStringLiteral("flag"), 7), QVariant(7));
        QVERIFY(!registry.value(QStringLiteral("missing")).isValid());

        DraloSdk::set_persistent_env(QStringLiteral("security.secret-keys.a"), QStringLiteral("s"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("platform does not support key"));
        QCOMPARE(registry.value(QStringLiteral("security.secret-keys.a"), 1), QVariant(1));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is not permitted"));
        registry.setValue(QStringLiteral("security.certificates.b"), QStringLiteral("c"), OrvRegistry::Persistent);
        QVERIFY(!TestControl::persistentEnvironment().contains(QStringLiteral("security.certificates.b")));
    }

    void sdkKeys()
    {
        OrvDraloSdkRegistry registry;
        registry.setValue(QStringLiteral("player.buffer_ms"), 800, OrvRegistry::Memory);
        QCOMPARE(DraloSdk::Settings::instance()->value(QStringLiteral("player.buffer_ms")), QVariant(QStringLiteral("800")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("persistent domain is not supported for"));
        registry.setValue(QStringLiteral("player.threads"), QStringLiteral("4"), OrvRegistry::Persistent);
        QCOMPARE(registry.value(QStringLiteral("player.threads")), QVariant(4));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed to convert new value from"));
        registry.setValue(QStringLiteral("player.threads"), QStringList{"x"}, OrvRegistry::Memory);
        QCOMPARE(registry.value(QStringLiteral("player.threads")), QVariant(4));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("can't remove player tuning parameter"));
        registry.remove(QStringLiteral("player.threads"), OrvRegistry::Persistent);
        QCOMPARE(registry.value(QStringLiteral("player.threads")), QVariant(4));
        QVERIFY(TestControl::persistentEnvironment().isEmpty());
    }

    void flushedValuesSurviveARestart()
    {
        {
            OrvDraloSdkRegistry registry;
            registry.setValue(QStringLiteral("norflash.ntp_servers"), QStringLiteral("a b"), OrvRegistry::Persistent);
            registry.setValue(QStringLiteral("unflushed.gone"), QStringLiteral("x"), OrvRegistry::Persistent);
            registry.remove(QStringLiteral("unflushed.gone"), OrvRegistry::Persistent);
            registry.flush();
        }
        TestControl::reset(); // a new process: the SDK reads its file again
        OrvDraloSdkRegistry registry;
        QCOMPARE(registry.value(QStringLiteral("norflash.ntp_servers")).toString(), QStringLiteral("a b"));
        QCOMPARE(TestControl::persistentEnvironment().size(), 1);
    }

    void unreadableFileStartsEmpty()
    {
        QFile file(dir.filePath(QStringLiteral("env.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{not json");
        file.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("persistent environment.*is not readable"));
        OrvDraloSdkRegistry registry;
        QVERIFY(!registry.value(QStringLiteral("anything")).isValid());
        registry.setValue(QStringLiteral("a"), 1, OrvRegistry::Persistent);
        registry.flush();
        TestControl::reset();
        QCOMPARE(registry.value(QStringLiteral("a")).toString(), QStringLiteral("1"));
    }
};

QTEST_GUILESS_MAIN(tst_OrvDraloSdkRegistry)
#include "tst_orvdralosdkregistry.moc"
