#ifndef ORVPROCESS_H
#define ORVPROCESS_H

#include "orvframework_export.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QProcess>

#include <memory>

enum SchedPolicy : int {
    SchedUnchanged = -1,
    SchedOther = 0,
    SchedBatch = 1,
    SchedIdle = 2,
    SchedFifo = 3,
    SchedRoundRobin = 4
};

enum OomMode : int {
    OomUnchanged = -1,
    OomNeverKill = 0,
    OomDefault = 1,
    OomKillFirst = 2
};

// One kernel file for the out-of-memory setting, with its value for each
// mode (OomNeverKill, OomDefault, OomKillFirst).
struct OrvOomAdjustRow
{
    QByteArray path;
    int values[3];
};

// A process whose child, before the program starts, gets an empty signal
// mask, a nice increment, a scheduling policy and an out-of-memory setting.
// A setting that fails is reported on the child's standard error and the
// program runs all the same. Real-time policies take priority 1.
class ORVFRAMEWORK_EXPORT OrvProcess : public QProcess
{
    Q_OBJECT
public:
    OrvProcess(int priority, SchedPolicy policy, OomMode oomMode, QObject *parent = nullptr);
    explicit OrvProcess(int priority, QObject *parent = nullptr);
    ~OrvProcess() override;

    // The newer file first; the first one that opens is written.
    static QList<OrvOomAdjustRow> defaultOomAdjustTable();
    // For tests: another table for this process's children.
    void setOomAdjustTable(const QList<OrvOomAdjustRow> &table);

    int priority() const { return m_priority; }
    SchedPolicy policy() const { return m_policy; }
    OomMode oomMode() const { return m_oomMode; }

private:
    void prepareChild(const QList<OrvOomAdjustRow> &table);

    int m_priority;
    SchedPolicy m_policy;
    OomMode m_oomMode;
};

#endif // ORVPROCESS_H
