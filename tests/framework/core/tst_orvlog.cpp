#include "logcapture.h"
#include "core/orvid.h"
#include "core/orvlog.h"
#include "core/orvlogmessage.h"

#include <QtCore/QObject>
#include <QtCore/QSize>
#include <QtTest/QTest>

class tst_OrvLog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        OrvLog::instance()->setLogLevel(0);
        OrvLog::instance()->setLogModules(OrvLog::Modules());
    }

    void initialSettingsPassOnlyErrors()
    {
        LogCapture capture;
        OrvLogMessage(OrvLog::Error, OrvLog::Tv) << "boom";
        OrvLogMessage(OrvLog::Warning, OrvLog::Tv) << "quiet";
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "quiet";
        QCOMPARE(capture.messages().size(), 1);
        QCOMPARE(capture.messages().at(0).first, QtCriticalMsg);
        QCOMPARE(capture.messages().at(0).second, QStringLiteral("[TV] >> Error: boom "));
    }

    void filterByLevelAndModule_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("module");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<int>("type");
        QTest::newRow("info gui passes") << 2 << int(OrvLog::Gui) << true << int(QtDebugMsg);
        QTest::newRow("info core dropped") << 2 << int(OrvLog::Core) << false << 0;
        QTest::newRow("debug gui above level") << 3 << int(OrvLog::Gui) << false << 0;
        QTest::newRow("warning gui") << 1 << int(OrvLog::Gui) << true << int(QtWarningMsg);
        QTest::newRow("error any module") << 0 << int(OrvLog::Vod) << true << int(QtCriticalMsg);
    }

    void filterByLevelAndModule()
    {
        QFETCH(int, level);
        QFETCH(int, module);
        QFETCH(bool, printed);
        QFETCH(int, type);
        OrvLog::instance()->setLogLevel(2);
        OrvLog::instance()->setLogModules(OrvLog::Gui);
        LogCapture capture;
        OrvLogMessage(level, module) << "text";
        QCOMPARE(capture.messages().size(), printed ? 1 : 0);
        if (printed) {
            QCOMPARE(int(capture.messages().at(0).first), type);
            QVERIFY(capture.messages().at(0).second.startsWith(QLatin1Char('[') + QLatin1String(OrvLog::moduleName(module))
                                                               + QLatin1String("] >> ")));
        }
    }

    void unknownModuleAndLevel()
    {
        OrvLog::instance()->setLogLevel(10);
        OrvLog::instance()->setLogModules(OrvLog::Modules(0xffff));
        LogCapture capture;
        OrvLog::instance()->append(0, 3, QStringLiteral("two bits"));
        OrvLog::instance()->append(5, 1, QStringLiteral("unknown level"));
        QCOMPARE(capture.messages().size(), 1);
        QCOMPARE(capture.messages().at(0).second, QStringLiteral("[] >> Error: two bits"));
    }

    void moduleWords_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("mask");
        QTest::newRow("tv and network") << QStringLiteral("TV,Network") << 36;
        QTest::newRow("no separator") << QStringLiteral("tvNETWORK") << 36;
        QTest::newRow("all") << QStringLiteral("ALL") << 255;
        QTest::newRow("all wins") << QStringLiteral("gui all") << 255;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("unknown") << QStringLiteral("nothing here") << 0;
    }

    void moduleWords()
    {
        QFETCH(QString, words);
        QFETCH(int, mask);
        OrvLog::instance()->setLogModules(words);
        QCOMPARE(int(OrvLog::instance()->logModules()), mask);
    }

    void streamingFormats()
    {
        LogCapture capture;
        OrvLogMessage(OrvLog::Error) << "word" << 5 << QStringLiteral("x");
        QCOMPARE(capture.messages().at(0).second, QStringLiteral("[COMMON] >> Error: word 5 \"x\" "));

        capture.clear();
        QList<int> list{1, 2, 3};
        OrvLogMessage(OrvLog::Error) << true << QSize(3, 4) << OrvId(42) << QByteArray("b");
        OrvLogMessage(OrvLog::Error) << "list" << list << "end";
        QCOMPARE(capture.messages().at(0).second, QStringLiteral("[COMMON] >> Error: true QSize(3, 4) 42 \"b\" "));
        QCOMPARE(capture.messages().at(1).second, QStringLiteral("[COMMON] >> Error: list (1, 2, 3) end "));

        capture.clear();
        QObject named;
        named.setObjectName(QStringLiteral("n"));
        OrvLogMessage(OrvLog::Error) << static_cast<QObject *>(nullptr);
        OrvLogMessage(OrvLog::Error) << &named;
        QCOMPARE(capture.messages().at(0).second, QStringLiteral("[COMMON] >> Error: QObject(0x0) "));
        QVERIFY(capture.messages().at(1).second.contains(QStringLiteral("QObject(0x")));
        QVERIFY(capture.messages().at(1).second.endsWith(QStringLiteral(", name = \"n\") ")));
    }

    void copyDelaysTheLine()
    {
        LogCapture capture;
        {
            OrvLogMessage kept(OrvLog::Error, OrvLog::Core);
            {
                OrvLogMessage copy(kept);
                copy << "shared";
            }
            QCOMPARE(capture.messages().size(), 0);
            kept << "text";
        }
        QCOMPARE(capture.messages().size(), 1);
        QCOMPARE(capture.messages().at(0).second, QStringLiteral("[CORE] >> Error: shared text "));
    }

    void droppedMessageBuildsNothing()
    {
        OrvLogMessage message(OrvLog::Debug, OrvLog::Tv);
        QVERIFY(!message.isActive());
        OrvLog::instance()->setLogLevel(3);
        OrvLog::instance()->setLogModules(OrvLog::Tv);
        QVERIFY(OrvLogMessage(OrvLog::Debug, OrvLog::Tv).isActive());
    }
};

QTEST_GUILESS_MAIN(tst_OrvLog)
#include "tst_orvlog.moc"
