#include "bootenvironment.h"
#include "extras/mischandler.h"
#include "extras/orvplayerhttpapiserver.h"
#include "groupcall.h"
#include "recordingscript.h"

#include <QtTest/QTest>

class tst_MiscHandler : public QObject
{
    Q_OBJECT
private:
    MiscHandler m_group{nullptr};

    GroupReply call(const QString &query) { return callGroup(m_group, QStringLiteral("/misc?") + query); }

private Q_SLOTS:
    void cleanup()
    {
        HttpControlSettings::reset();
        OrvPlayerHttpApiServer::resetHttpEnabled();
    }

    void withoutCommand()
    {
        QVERIFY(!callGroup(m_group, QStringLiteral("/misc")).handled);
        QVERIFY(!call(QStringLiteral("command=nope")).handled);
    }

    void softVersion()
    {
        const GroupReply reply = call(QStringLiteral("command=softversion"));
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.body, QByteArray("version=1\r\n"));
    }

    void environment_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("after"); // getenv of everything afterwards

        const QByteArray initial = "a=1&bootdelay=3";
        QTest::newRow("get one") << "command=getenv&var=a" << 200 << QByteArray("a=1") << initial;
        QTest::newRow("get all") << "command=getenv" << 200 << initial << initial;
        QTest::newRow("get missing") << "command=getenv&var=zz" << 200 << QByteArray("zz=") << initial;
        QTest::newRow("get option-like") << "command=getenv&var=-c" << 400 << QByteArray("The parameter is incorrect: var")
                                         << initial;
        QTest::newRow("set") << "command=setenv&var=http_control&val=1" << 200 << QByteArray()
                             << QByteArray("a=1&bootdelay=3&http_control=1");
        QTest::newRow("set without val") << "command=setenv&var=x" << 400 << QByteArray("Parameter is not specified: val")
                                         << initial;
        QTest::newRow("set option-like") << "command=setenv&var=-f&val=x" << 400 << QByteArray("The parameter is incorrect: var")
                                         << initial;
        QTest::newRow("set spaced name") << "command=setenv&var=a%20b&val=x" << 400
                                         << QByteArray("The parameter is incorrect: var") << initial;
    }
    void environment()
    {
        QFETCH(QString, query);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, after);
        BootEnvironment env("a=1\nbootdelay=3\n");
        QVERIFY(env.isReady());
        const GroupReply reply = call(query);
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.body, body);
        QCOMPARE(call(QStringLiteral("command=getenv")).body, after);
    }

    void environmentToolFailures_data()
    {
        QTest::addColumn<QString>("query");
        QTest::newRow("getenv") << "command=getenv&var=a";
        QTest::newRow("setenv") << "command=setenv&var=a&val=2";
    }
    void environmentToolFailures()
    {
        QFETCH(QString, query);
        BootEnvironment env("a=1\n");
        HttpControlSettings::setEnvironmentTimeout(300);
        HttpControlSettings::setPrintenvProgram(env.blockedProgram());
        HttpControlSettings::setSetenvProgram(env.blockedProgram());
        GroupReply reply = call(query);
        QCOMPARE(reply.status, 500);
        QCOMPARE(reply.body, QByteArray("Error waiting"));

        HttpControlSettings::setPrintenvProgram(env.path(QStringLiteral("missing")));
        HttpControlSettings::setSetenvProgram(env.path(QStringLiteral("missing")));
        reply = call(query);
        QCOMPARE(reply.status, 500);
        QCOMPARE(reply.body, QByteArray("Error waiting"));
    }

    void httpsrv_data()
    {
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("flag");
        QTest::newRow("1") << "1" << 200 << true;
        QTest::newRow("0") << "0" << 200 << false;
        QTest::newRow("true") << "true" << 400 << false;
    }
    void httpsrv()
    {
        QFETCH(QString, enabled);
        QFETCH(int, status);
        QFETCH(bool, flag);
        OrvPlayerHttpApiServer::http_enabled(false);
        const GroupReply reply = call(QStringLiteral("command=httpsrv&enabled=") + enabled);
        QCOMPARE(reply.status, status);
        QCOMPARE(OrvPlayerHttpApiServer::http_enabled(), flag);
        QCOMPARE(OrvPlayerHttpApiServer::lock_keyboard(), flag);
    }

    void reboot_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("calls");
        QTest::newRow("60") << "&delay=60" << 200 << QByteArray() << "-d 60\n";
        QTest::newRow("0") << "&delay=0" << 200 << QByteArray() << "-d 0\n";
        QTest::newRow("none") << "" << 200 << QByteArray() << "-d 0\n";
        QTest::newRow("61") << "&delay=61" << 400 << QByteArray("The parameter is incorrect: delay, must be less or equal 60")
                            << "";
        QTest::newRow("abc") << "&delay=abc" << 400 << QByteArray("The parameter is incorrect: delay") << "";
        QTest::newRow("negative") << "&delay=-1" << 400 << QByteArray("The parameter is incorrect: delay") << "";
    }
    void reboot()
    {
        QFETCH(QString, query);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, calls);
        RecordingScript stub(QStringLiteral("reboot"));
        QVERIFY(stub.isReady());
        HttpControlSettings::setRebootProgram(stub.path());
        OrvPlayerHttpApiServer::http_enabled(true);
        const GroupReply reply = call(QStringLiteral("command=reboot") + query);
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.body, body);
        // Started detached: its record shows up when it has run.
        QTRY_COMPARE(stub.calls(), calls);
        QCOMPARE(OrvPlayerHttpApiServer::http_enabled(), status != 200);
    }

    void rebootNotStartable()
    {
        HttpControlSettings::setRebootProgram(QStringLiteral("/nonexistent/reboot"));
        OrvPlayerHttpApiServer::http_enabled(true);
        const GroupReply reply = call(QStringLiteral("command=reboot&delay=5"));
        QCOMPARE(reply.status, 500);
        QCOMPARE(reply.body, QByteArray("Error waiting"));
        QVERIFY(OrvPlayerHttpApiServer::http_enabled());
    }
};

QTEST_GUILESS_MAIN(tst_MiscHandler)
#include "tst_mischandler.moc"
