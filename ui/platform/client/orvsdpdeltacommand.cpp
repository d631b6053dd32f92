#include "platform/client/orvsdpdeltacommand.h"

OrvSDPDeltaCommand::OrvSDPDeltaCommand(const DeltaQuery &deltaQuery, const NewItemsQuery &newItemsQuery)
    : OrvSDPTaskCommand(DeltaTask)
    , m_deltaQuery(deltaQuery)
    , m_newItemsQuery(newItemsQuery)
{ }

QString OrvSDPDeltaCommand::deltaQuery(const QString &packageId, const QString &locationId, const QString &version)
{
    return m_deltaQuery ? m_deltaQuery(packageId, locationId, version) : QString();
}

QString OrvSDPDeltaCommand::newItemsQuery(const QString &locationId, const QString &ids)
{
    return m_newItemsQuery ? m_newItemsQuery(locationId, ids) : QString();
}
