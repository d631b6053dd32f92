#ifndef TOURSIMULATOR_H
#define TOURSIMULATOR_H

// The simulator and its demo operator kept between runs of the program, as
// a box restarted against one platform meets it: scripts/run.sh starts it
// alone, and each TourProcess given environment() runs the program with
// its settings folder instead of a simulator of its own. The simulator
// stops when this object goes (its run.sh's input ends). The including
// target defines ORV_RUN_SCRIPT and ORV_RUN_BUILD_DIR, as for TourProcess.

#include <QtCore/QByteArray>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtTest/QTest>

class TourSimulator
{
public:
    TourSimulator() = default;
    TourSimulator(const TourSimulator &) = delete;
    TourSimulator &operator=(const TourSimulator &) = delete;

    ~TourSimulator()
    {
        if (m_run.state() == QProcess::NotRunning)
            return;
        m_run.closeWriteChannel();
        if (!m_run.waitForFinished(10000))
            m_run.kill();
        m_run.waitForFinished(10000);
    }

    // Starts it (at the moment in extra's ORV_DEBUG_DATETIME, when set) and
    // waits for its settings; false when it does not come up.
    bool start(const QProcessEnvironment &extra = QProcessEnvironment())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORV_RUN_BUILD"), QStringLiteral(ORV_RUN_BUILD_DIR));
        environment.insert(QStringLiteral("ORV_RUN_SIMULATOR_ONLY"), QStringLiteral("1"));
        environment.insert(extra);
        m_run.setProcessEnvironment(environment);
        m_run.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&m_run, &QProcess::readyRead, &m_run, [this] { m_output += m_run.readAll(); });
        m_run.start(QStringLiteral("bash"), {QStringLiteral(ORV_RUN_SCRIPT)});
        if (!m_run.waitForStarted(10000))
            return false;
        return QTest::qWaitFor([this] { return !folder().isEmpty() || m_run.state() == QProcess::NotRunning; }, 60000)
               && !folder().isEmpty();
    }

    // What a TourProcess adds to its environment to run against it.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("ORV_RUN_SIMULATOR"), QString::fromLocal8Bit(folder()));
        return environment;
    }

    QByteArray output() const { return m_output.right(4000); }

private:
    QByteArray folder() const
    {
        static const QByteArray name = "\nsimulator folder: ";
        const int at = m_output.indexOf(name);
        const int end = at < 0 ? -1 : m_output.indexOf('\n', at + name.size());
        return end < 0 ? QByteArray() : m_output.mid(at + name.size(), end - at - name.size());
    }

    QProcess m_run;
    QByteArray m_output;
};

#endif // TOURSIMULATOR_H
