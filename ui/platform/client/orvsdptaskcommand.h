#ifndef ORVSDPTASKCOMMAND_H
#define ORVSDPTASKCOMMAND_H

#include <QtCore/QString>

class OrvDataStorage;
class OrvDataStorageQueuedLoader;

// A command the task manager runs on schedule; owned by the manager once
// registered.
class OrvSDPTaskCommand
{
public:
    enum TaskType {
        DeltaTask = 0,
        DailyTask = 1,
        PeriodicTask = 2
    };

    explicit OrvSDPTaskCommand(TaskType type) : taskType(type) { }
    virtual ~OrvSDPTaskCommand();

    // Runs a non-delta task; true when the manager shall report the target
    // storage as changed.
    virtual bool reload() = 0;
    virtual QString deltaQuery(const QString &packageId, const QString &locationId, const QString &version);
    virtual QString newItemsQuery(const QString &locationId, const QString &ids);

    TaskType taskType;
    OrvDataStorage *targetStorage = nullptr;
    OrvDataStorageQueuedLoader *taskLoader = nullptr;
};

#endif // ORVSDPTASKCOMMAND_H
