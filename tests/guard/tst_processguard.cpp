// The process guard every test program carries: run as a child with a
// scenario, this program leaves a process behind or not, and the parent
// checks what the guard made of it.

#include "testprocesses.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtTest/QTest>

#include <csignal>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

// Scenarios run in the child; the exit code is main()'s own.
int runScenario(const char *scenario)
{
    QProcess shell;
    if (std::strcmp(scenario, "orphan") == 0) {
        // The shell ends at once; its sleep is orphaned and still runs.
        shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("sleep 60 & echo $!")});
    } else if (std::strcmp(scenario, "tidy") == 0) {
        TestProcesses::GroupedProcess group;
        group.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("sleep 60 & echo $!; wait")});
        if (!group.waitForReadyRead(10000))
            return 3;
        std::printf("%s", group.readAllStandardOutput().constData());
        return 0; // the group is killed as it goes
    } else if (std::strcmp(scenario, "stuck") == 0) {
        // A program that never ends by itself and ignores a polite stop.
        ::signal(SIGTERM, SIG_IGN);
        std::fprintf(stderr, "ready\n");
        std::fflush(stderr);
        for (;;)
            ::pause();
    } else {
        return 2;
    }
    if (!shell.waitForFinished(10000))
        return 3;
    std::printf("%s", shell.readAllStandardOutput().constData());
    return 0;
}

} // namespace

class tst_ProcessGuard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void leftProcessFailsTheProgram_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("reported");
        QTest::newRow("orphaned sleep") << "orphan" << 1 << true;
        QTest::newRow("group ended") << "tidy" << 0 << false;
    }

    void leftProcessFailsTheProgram()
    {
        QFETCH(QString, scenario);
        QFETCH(int, exitCode);
        QFETCH(bool, reported);

        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--scenario"), scenario});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), exitCode);
        const QByteArray errors = child.readAllStandardError();
        QCOMPARE(errors.contains("process left running by the test"), reported);
        QCOMPARE(errors.contains("(sleep)"), reported);

        // Whatever the scenario, the sleep is gone.
        bool ok = false;
        const qint64 sleeper = child.readAllStandardOutput().trimmed().toLongLong(&ok);
        QVERIFY(ok && sleeper > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!TestProcesses::isAlive(sleeper), 10000);
    }

    // A test program whose runner goes ends with it, however it is stuck.
    void programEndsWithItsRunner()
    {
        // The runner starts the program, waits until it runs and then goes.
        QProcess runner;
        runner.start(QStringLiteral("/bin/sh"),
                     {QStringLiteral("-c"), QStringLiteral("\"$0\" --scenario stuck & echo $!; read x"),
                      QCoreApplication::applicationFilePath()});
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += runner.readAllStandardError()).contains("ready"), 10000);
        bool ok = false;
        const qint64 stuck = runner.readAllStandardOutput().trimmed().toLongLong(&ok);
        QVERIFY(ok && stuck > 0);
        runner.closeWriteChannel();
        QVERIFY(runner.waitForFinished(10000));
        QTRY_VERIFY_WITH_TIMEOUT(!TestProcesses::isAlive(stuck), 10000);
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--scenario") == 0) {
        QCoreApplication app(argc, argv);
        return runScenario(argv[2]);
    }
    QCoreApplication app(argc, argv);
    tst_ProcessGuard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_processguard.moc"
