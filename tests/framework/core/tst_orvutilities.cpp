#include "core/orvasynccleaner.h"
#include "core/orvfilesystemwatcher.h"
#include "core/orvhostport.h"
#include "core/orvoomnotifier.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {
QStringList g_calls;
void firstCallback(void *, const QString &path)
{
    g_calls << QStringLiteral("first ") + path;
}
void secondCallback(void *, const QString &path)
{
    g_calls << QStringLiteral("second ") + path;
}

void touch(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
}
} // namespace

class tst_OrvUtilities : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hostPort_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("host and port") << "10.0.0.1:8080" << true << "10.0.0.1" << 8080;
        QTest::newRow("host") << "myhost" << true << "myhost" << -1;
        QTest::newRow("port") << ":554" << true << "default" << 554;
        QTest::newRow("three colons") << "a:b:c:d" << false << "default" << -1;
        QTest::newRow("ipv6") << "::1" << false << "default" << -1;
        QTest::newRow("empty") << "" << false << "default" << -1;
        QTest::newRow("bad port") << "h:xx" << true << "h" << 0;
    }
    void hostPort()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, host);
        QFETCH(int, port);
        QString h = QStringLiteral("default");
        int p = -1;
        QCOMPARE(OrvHostPort::fromString(text, &h, &p), ok);
        QCOMPARE(h, host);
        QCOMPARE(p, port);
        QVERIFY(OrvHostPort::fromString(QStringLiteral("a:1"), nullptr, nullptr));
    }

    void fileSystemWatcher()
    {
        QTemporaryDir dir;
        OrvFileSystemWatcher *watcher = OrvFileSystemWatcher::instance();
        QCOMPARE(OrvFileSystemWatcher::existingInstance(), watcher);
        int a = 0, b = 0;
        watcher->registerCallback(&a, &secondCallback);
        watcher->registerCallback(&a, &firstCallback); // replaces
        watcher->registerCallback(&b, &secondCallback);
        watcher->addPath(dir.path());
        g_calls.clear();
        touch(dir.filePath(QStringLiteral("new")));
        QTRY_VERIFY(!g_calls.isEmpty());
        QVERIFY(g_calls.contains(QStringLiteral("first ") + dir.path()));
        QVERIFY(g_calls.contains(QStringLiteral("second ") + dir.path()));
        QCOMPARE(g_calls.count(QStringLiteral("first ") + dir.path()), g_calls.count(QStringLiteral("second ") + dir.path()));
        watcher->unregisterCallback(&a);
        g_calls.clear();
        watcher->dirChanged(QStringLiteral("/x"));
        QCOMPARE(g_calls, QStringList{QStringLiteral("second /x")});
        delete watcher;
        QVERIFY(!OrvFileSystemWatcher::existingInstance());
    }

    void asyncCleanerRemovesMatchingFiles()
    {
        QTemporaryDir root;
        QDir(root.path()).mkdir(QStringLiteral("rec"));
        const QString dir = root.filePath(QStringLiteral("rec"));
        touch(dir + QStringLiteral("/~part1"));
        touch(dir + QStringLiteral("/~part2"));
        touch(dir + QStringLiteral("/keep.ts"));
        QVERIFY(OrvAsyncCleaner::removeByWildcard(dir, {QStringLiteral("~*")}, QDir::Files, root.path()));
        OrvAsyncCleaner::waitForDone();
        QVERIFY(!QFile::exists(dir + QStringLiteral("/~part1")));
        QVERIFY(!QFile::exists(dir + QStringLiteral("/~part2")));
        QVERIFY(QFile::exists(dir + QStringLiteral("/keep.ts")));
    }

    void asyncCleanerRefusesOutsidePaths()
    {
        QTemporaryDir root;
        QTemporaryDir other;
        touch(other.filePath(QStringLiteral("victim")));
        QDir(root.path()).mkdir(QStringLiteral("rec"));
        QFile::link(other.path(), root.filePath(QStringLiteral("rec/link")));
        const QStringList all{QStringLiteral("*")};
        QVERIFY(!OrvAsyncCleaner::removeByWildcard(
            root.filePath(QStringLiteral("rec/../../") + QFileInfo(other.path()).fileName()), all, QDir::Files, root.path()));
        QVERIFY(!OrvAsyncCleaner::removeByWildcard(other.path(), all, QDir::Files, root.path()));
        QVERIFY(!OrvAsyncCleaner::removeByWildcard(root.filePath(QStringLiteral("rec/link")), all, QDir::Files, root.path()));
        QVERIFY(!OrvAsyncCleaner::removeByWildcard(root.filePath(QStringLiteral("rec/link")), all, QDir::Files));
        QVERIFY(!OrvAsyncCleaner::removeByWildcard(QStringLiteral("relative"), all, QDir::Files));
        QVERIFY(!OrvAsyncCleaner::removeByWildcard(QStringLiteral("/"), all, QDir::Files));
        QVERIFY(!OrvAsyncCleaner::removeByWildcard(QString(), all, QDir::Files));
        OrvAsyncCleaner::waitForDone();
        QVERIFY(QFile::exists(other.filePath(QStringLiteral("victim"))));
    }

    void oomNotifier()
    {
        OrvOomNotifier notifier;
        notifier.start();
        QVERIFY(notifier.isRunning());
        QTest::ignoreMessage(QtWarningMsg, "OrvOomNotifier already running!");
        notifier.start();
        QSignalSpy memory(&notifier, &OrvOomNotifier::memoryLevelChanged);
        QSignalSpy pressure(&notifier, &OrvOomNotifier::pressureLevelChanged);
        QEvent memoryEvent{QEvent::Type(1008)};
        QVERIFY(QCoreApplication::sendEvent(&notifier, &memoryEvent));
        QEvent pressureEvent{QEvent::Type(1009)};
        QVERIFY(QCoreApplication::sendEvent(&notifier, &pressureEvent));
        QCOMPARE(memory.count(), 1);
        QCOMPARE(memory.at(0).at(0).value<OrvOomNotifier::Level>(), OrvOomNotifier::LevelNormal);
        QCOMPARE(pressure.count(), 1);
        // Ordinary events still work.
        QPointer<OrvOomNotifier> later(new OrvOomNotifier);
        later->deleteLater();
        QTRY_VERIFY(later.isNull());
    }
};

QTEST_GUILESS_MAIN(tst_OrvUtilities)
#include "tst_orvutilities.moc"
