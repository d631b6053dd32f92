#include "core/orvmsghandler_p.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QThread>
#include <QtTest/QTest>

#include <syslog.h>

namespace {

struct Captured
{
    QList<QByteArray> console;
    QList<QPair<int, QByteArray>> syslog;
    int opens = 0;
    int closes = 0;
    int aborts = 0;
};
Captured g_out;
QMutex g_outMutex;

void captureConsole(FILE *, const char *line)
{
    QMutexLocker lock(&g_outMutex);
    g_out.console.append(QByteArray(line));
}
void captureOpen(const char *)
{
    ++g_out.opens;
}
void captureClose()
{
    ++g_out.closes;
}
void captureSyslog(int priority, const char *text)
{
    g_out.syslog.append(qMakePair(priority, QByteArray(text)));
}
void captureAbort()
{
    ++g_out.aborts;
}

QByteArray body(const QByteArray &line)
{
    // "hh:mm:ss.zzz (+  12) [0x000012ab] DEBUG: text\n" -> "DEBUG: text"
    const int at = line.indexOf("] ");
    return line.mid(at + 2).trimmed();
}

} // namespace

class tst_OrvMsgHandler : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        OrvMsgHandlerSinks &s = OrvMsgHandlerPrivate::sinks();
        s.console = captureConsole;
        s.syslogOpen = captureOpen;
        s.syslogClose = captureClose;
        s.syslogWrite = captureSyslog;
        s.abortProcess = captureAbort;
    }

    void init()
    {
        OrvMsgHandler::instance()->setOutputs(OrvMsgHandler::Console);
        // A fresh message so that earlier state never folds into this test.
        OrvMsgHandler::handleMessage(QtDebugMsg, QByteArray::number(qint64(this) + QTest::currentTestFunction()[0]).constData());
        g_out = Captured();
    }

    void consoleLineLayout()
    {
        OrvMsgHandler::handleMessage(QtWarningMsg, "careful");
        QCOMPARE(g_out.console.size(), 1);
        const QByteArray line = g_out.console.at(0);
        QVERIFY(line.endsWith("WARN : careful\n"));
        QCOMPARE(line.at(2), ':');
        QVERIFY(line.contains(" [0x"));
    }

    void repeatsAreFolded_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<QByteArray>("repeatLine");
        QTest::newRow("three") << 3 << QByteArray("WARN : --- last message repeated 2 times");
        QTest::newRow("two") << 2 << QByteArray("WARN : --- last message repeated 1 time");
        QTest::newRow("one") << 1 << QByteArray();
    }

    void repeatsAreFolded()
    {
        QFETCH(int, copies);
        QFETCH(QByteArray, repeatLine);
        for (int i = 0; i < copies; ++i)
            OrvMsgHandler::handleMessage(QtWarningMsg, "same");
        OrvMsgHandler::handleMessage(QtWarningMsg, "other");
        QList<QByteArray> bodies;
        for (const QByteArray &l : g_out.console)
            bodies.append(body(l));
        QList<QByteArray> expected{"WARN : same"};
        if (!repeatLine.isEmpty())
            expected.append(repeatLine);
        expected.append("WARN : other");
        QCOMPARE(bodies, expected);
    }

    void sameTextOtherTypeIsNotARepeat()
    {
        OrvMsgHandler::handleMessage(QtWarningMsg, "t");
        OrvMsgHandler::handleMessage(QtCriticalMsg, "t");
        QCOMPARE(g_out.console.size(), 2);
        QVERIFY(g_out.console.at(1).endsWith("ERROR: t\n"));
    }

    void longSyslogMessagesAreSplit()
    {
        OrvMsgHandler::instance()->setOutputs(OrvMsgHandler::Syslog);
        QCOMPARE(g_out.opens, 1);
        const QByteArray text(600, 'a');
        OrvMsgHandler::handleMessage(QtCriticalMsg, text.constData());
        QCOMPARE(g_out.syslog.size(), 3);
        QCOMPARE(g_out.syslog.at(0).second.size(), 268);
        QCOMPARE(g_out.syslog.at(1).second.size(), 268);
        QCOMPARE(g_out.syslog.at(2).second.size(), 64);
        QCOMPARE(g_out.syslog.at(0).first, LOG_ERR);
        QVERIFY(g_out.console.isEmpty());
        OrvMsgHandler::instance()->setOutputs(OrvMsgHandler::Console);
        QCOMPARE(g_out.closes, 1);
    }

    void enterLeaveLines()
    {
        const QtMessageHandler previous = qInstallMessageHandler(OrvMsgHandler::handlerPtr());
        {
            OrvFunctionEnterLeaveLogger logger("void f()");
        }
        qInstallMessageHandler(previous);
        QCOMPARE(g_out.console.size(), 2);
        QVERIFY(g_out.console.at(0).endsWith("DEBUG: ENTER FUNCTION void f()\n"));
        QVERIFY(g_out.console.at(1).endsWith("DEBUG: LEAVE FUNCTION void f()\n"));
    }

    void fatalIsPrintedThenAborts()
    {
        OrvMsgHandler::handleMessage(QtFatalMsg, "the end");
        QCOMPARE(g_out.console.size(), 1);
        QVERIFY(g_out.console.at(0).endsWith("FATAL: the end\n"));
        QCOMPARE(g_out.aborts, 1);
    }

    void manyThreadsKeepLinesWhole()
    {
        QList<QThread *> threads;
        for (int t = 0; t < 4; ++t) {
            threads.append(QThread::create([t] {
                for (int i = 0; i < 200; ++i)
                    OrvMsgHandler::handleMessage(QtDebugMsg, QByteArray("thread ")
                                                                 .append(QByteArray::number(t))
                                                                 .append(' ')
                                                                 .append(QByteArray::number(i))
                                                                 .constData());
            }));
            threads.last()->start();
        }
        for (QThread *thread : threads) {
            QVERIFY(thread->wait(20000));
            delete thread;
        }
        QCOMPARE(g_out.console.size(), 800);
        for (const QByteArray &line : g_out.console)
            QVERIFY(line.contains("DEBUG: thread "));
    }
};

QTEST_GUILESS_MAIN(tst_OrvMsgHandler)
#include "tst_orvmsghandler.moc"
