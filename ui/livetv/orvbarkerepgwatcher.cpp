#include "livetv/orvbarkerepgwatcher.h"

#include "livetv/orvbarkerepg.h"
#include "infrastructure/helpers/orvtimehelpers.h"

#include <QtCore/QTimer>

namespace Orv {

BarkerEpgWatcher::BarkerEpgWatcher(QObject *parent) : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &BarkerEpgWatcher::registerProgramChange);
}

void BarkerEpgWatcher::setEpg(BarkerEpg *epg)
{
    m_epg = epg;
}

void BarkerEpgWatcher::start()
{
    const unsigned int time = timeOfNearestProgramChange();
    if (time != 0)
        orv_startToTime(m_timer, time);
}

void BarkerEpgWatcher::stop()
{
    m_timer->stop();
}

bool BarkerEpgWatcher::isActive() const
{
    return m_timer->isActive();
}

unsigned int BarkerEpgWatcher::timeOfNearestProgramChange() const
{
    if (!m_epg)
        return 0;
    if (const BarkerProgramPOD *active = m_epg->activeProgram())
        return active->fdate;
    if (const BarkerProgramPOD *next = m_epg->nextStartingProgram())
        return next->sdate;
    return 0;
}

void BarkerEpgWatcher::registerProgramChange()
{
    Q_EMIT activeProgramChanged();
    start();
}

} // namespace Orv

#include "moc_orvbarkerepgwatcher.cpp"
