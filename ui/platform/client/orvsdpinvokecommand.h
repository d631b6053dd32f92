#ifndef ORVSDPINVOKECOMMAND_H
#define ORVSDPINVOKECOMMAND_H

#include "platform/client/orvsdptaskcommand.h"

#include <QtCore/QByteArray>
#include <QtCore/QPointer>

class QObject;

// A task command that calls a slot of its receiver (queued, so the slot
// runs after the task manager's own processing). A receiver that is gone
// is skipped.
class OrvSDPInvokeCommand : public OrvSDPTaskCommand
{
public:
    OrvSDPInvokeCommand(QObject *receiver, const char *slot, TaskType type);
    ~OrvSDPInvokeCommand() override;

    bool reload() override;

private:
    QByteArray m_slot;
    QPointer<QObject> m_receiver;
};

#endif // ORVSDPINVOKECOMMAND_H
