#ifndef ORVPROGRESSREPORTER_H
#define ORVPROGRESSREPORTER_H

#include "orvframework_export.h"

#include <QtCore/QObject>

class QProcess;

// Turns the output of a formatting or checking tool into a fraction 0 to 1,
// read once per tick. The reporter is a child of the tool's process.
class ORVFRAMEWORK_EXPORT OrvProgressReporter : public QObject
{
    Q_OBJECT
public:
    OrvProgressReporter(QProcess *process, int requestId, int tickMs = 1000);
    ~OrvProgressReporter() override;

    int requestId() const { return m_requestId; }
    float progress() const { return m_progress; }

    // Reads what arrived since the previous call; true: report now.
    virtual bool update() = 0;

Q_SIGNALS:
    void requestProgress(int requestId, float progress);

protected:
    void timerEvent(QTimerEvent *event) override;
    QProcess *process() const;

    int m_requestId;
    float m_progress = 0;
    int m_timerId = 0;
};

// mke2fs: four phases, each worth a quarter, read from standard output.
class ORVFRAMEWORK_EXPORT OrvProgressReporterFormatPartition : public OrvProgressReporter
{
    Q_OBJECT
public:
    using OrvProgressReporter::OrvProgressReporter;
    bool update() override;

private:
    int m_stage = 0;
};

// fsck "-C2": pass lines on standard error, weighted by the e2fsck pass table.
class ORVFRAMEWORK_EXPORT OrvProgressReporterFsck : public OrvProgressReporter
{
    Q_OBJECT
public:
    using OrvProgressReporter::OrvProgressReporter;
    bool update() override;
};

#endif // ORVPROGRESSREPORTER_H
