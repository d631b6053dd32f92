#include "storage/orvprogressreporter.h"

#include "storage/orvmassstorageparsers.h"

#include <QtCore/QProcess>
#include <QtCore/QTimerEvent>

OrvProgressReporter::OrvProgressReporter(QProcess *process, int requestId, int tickMs) : QObject(process), m_requestId(requestId)
{
    m_timerId = startTimer(tickMs);
}

OrvProgressReporter::~OrvProgressReporter() = default;

QProcess *OrvProgressReporter::process() const
{
    return static_cast<QProcess *>(parent());
}

void OrvProgressReporter::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId)
        return QObject::timerEvent(event);
    if (process() && update())
        Q_EMIT requestProgress(m_requestId, m_progress);
}

bool OrvProgressReporterFormatPartition::update()
{
    return OrvMassStorageParsers::mke2fsProgress(process()->readAllStandardOutput(), &m_stage, &m_progress);
}

bool OrvProgressReporterFsck::update()
{
    return OrvMassStorageParsers::fsckProgress(process()->readAllStandardError(), &m_progress);
}

#include "moc_orvprogressreporter.cpp"
