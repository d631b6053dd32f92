// The controller's reactions to the running program: memory alarms.
#include "app/applicationcontroller.h"

#include "app/applicationcontroller_p.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "statistics/orvstatisticscollector.h"

#include <QtCore/QDataStream>

namespace Zu {

void ApplicationController::onSystemStatisticsMemReport(int percent)
{
    OrvStatisticsCollector::StbIncidentData incident;
    incident.code = OrvStatisticsCollector::Incident_MemoryUsage;
    incident.time = orv_currentDateTime();
    QDataStream stream(&incident.data, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::BigEndian);
    stream << qint32(percent);
    if (OrvStatisticsCollector *collector = OrvStatisticsCollector::instance())
        collector->logStbIncident(incident);
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << Q_FUNC_INFO << percent;
}

} // namespace Zu
