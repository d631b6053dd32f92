#ifndef TOURPROCESS_H
#define TOURPROCESS_H

// The real program and the real simulator, started by scripts/run.sh, with
// the tour plug-in pressing a route's remote keys and checking its stops.
// A test writes its route, may type console commands once the simulator
// is up, and reads back the walked steps and the simulator's log. The
// including target defines ORV_RUN_SCRIPT, ORV_RUN_BUILD_DIR and
// ORV_TOUR_PLUGIN_DIR (see tests/ui/vod/CMakeLists.txt).

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

class TourProcess
{
public:
    // extra: variables added to the environment (e.g. ORV_DEBUG_DATETIME).
    explicit TourProcess(const QByteArray &route, const QProcessEnvironment &extra = QProcessEnvironment())
        : m_route(route)
        , m_extra(extra)
    { }

    int stepCount() const { return int(m_route.count('\n')); }

    // Starts both and waits for the simulator's console; false (with the
    // reason in QTest's failure) when either does not come up.
    bool start()
    {
        if (!m_folder.isValid())
            return false;
        QFile routeFile(m_folder.filePath(QStringLiteral("route.tsv")));
        if (!routeFile.open(QIODevice::WriteOnly) || routeFile.write(m_route) != m_route.size())
            return false;
        routeFile.close();
        m_tour = m_folder.filePath(QStringLiteral("tour"));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORV_RUN_BUILD"), QStringLiteral(ORV_RUN_BUILD_DIR));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("ORV_GRAPHIC_RESOLUTION"), QStringLiteral("HD720"));
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(ORV_TOUR_PLUGIN_DIR));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("orvtour"));
        environment.insert(QStringLiteral("ORV_TOUR_ROUTE"), routeFile.fileName());
        environment.insert(QStringLiteral("ORV_TOUR_FOLDER"), m_tour);
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(m_extra);
        m_run.setProcessEnvironment(environment);
        m_run.setProcessChannelMode(QProcess::MergedChannels);
        m_run.setStandardInputFile(QProcess::nullDevice());
        QObject::connect(&m_run, &QProcess::readyRead, &m_run, [this] { m_output += m_run.readAll(); });
        m_run.start(QStringLiteral("bash"), {QStringLiteral(ORV_RUN_SCRIPT)});
        if (!m_run.waitForStarted(10000))
            return false;
        if (!QTest::qWaitFor([this] { return !field("simulator log").isEmpty() || m_run.state() == QProcess::NotRunning; },
                             60000))
            return false;
        // The script removes its folder as it ends: the log stays readable
        // through the file kept open.
        m_log.setFileName(QString::fromLocal8Bit(field("simulator log")));
        m_console.setFileName(QString::fromLocal8Bit(field("simulator console")));
        return m_log.open(QIODevice::ReadOnly) && m_console.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool command(const QByteArray &line) { return m_console.write(line + '\n') == line.size() + 1; }
    // Types the console line once step n (1 based) has been checked, or as
    // soon as the walk ended; false when neither came within msecs.
    bool commandWhenReached(int n, const QByteArray &line, int msecs)
    {
        return QTest::qWaitFor([this, n] { return reached(n) || !isRunning(); }, msecs) && command(line);
    }

    // The steps walked so far, as the plug-in wrote them.
    QByteArray steps() const
    {
        QFile file(QDir(m_tour).filePath(QStringLiteral("steps.tsv")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // True once step n (1 based) has been checked.
    bool reached(int n) const { return steps().contains("\n" + QByteArray::number(n) + '\t'); }
    bool isRunning() const { return m_run.state() != QProcess::NotRunning; }

    bool waitForFinished(int msecs) { return m_run.waitForFinished(msecs); }
    bool finishedCleanly() const { return m_run.exitStatus() == QProcess::NormalExit && m_run.exitCode() == 0; }
    // The first step whose verdict is not "ok", or an empty line when every
    // step passed and the walk finished.
    QByteArray firstFailure() const
    {
        const QByteArray walked = steps();
        if (!walked.endsWith("# finished\n"))
            return "the walk did not finish:\n" + walked;
        for (const QByteArray &line : walked.split('\n')) {
            if (!line.isEmpty() && !line.startsWith('#') && line.split('\t').value(4) != "ok")
                return line;
        }
        return QByteArray();
    }
    QByteArray output() const { return m_output.right(4000); }
    QByteArray simulatorLog() { return m_log.readAll(); }

private:
    QByteArray field(const QByteArray &name) const
    {
        const int at = m_output.indexOf("\n" + name + ": ");
        const int start = at + name.size() + 3;
        const int end = at < 0 ? -1 : m_output.indexOf('\n', start);
        return end < 0 ? QByteArray() : m_output.mid(start, end - start).split(' ').value(0);
    }

    QByteArray m_route;
    QProcessEnvironment m_extra;
    QTemporaryDir m_folder;
    QString m_tour;
    QProcess m_run;
    QByteArray m_output;
    QFile m_log;
    QFile m_console;
};

#endif // TOURPROCESS_H
