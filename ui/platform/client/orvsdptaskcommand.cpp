#include "platform/client/orvsdptaskcommand.h"

OrvSDPTaskCommand::~OrvSDPTaskCommand() = default;

QString OrvSDPTaskCommand::deltaQuery(const QString &, const QString &, const QString &)
{
    return QString();
}

QString OrvSDPTaskCommand::newItemsQuery(const QString &, const QString &)
{
    return QString();
}
