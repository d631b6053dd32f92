#ifndef ORVSDPTASKMANAGER_H
#define ORVSDPTASKMANAGER_H

#include "platform/client/orvdeltainfo.h"

#include <QtCore/QObject>
#include <QtCore/QRunnable>
#include <QtCore/QTime>

#include <memory>

class OrvDataStorage;
class OrvSDPDeltaCommand;
class OrvSDPTaskCommand;
class OrvSDPTaskManagerPrivate;

// Runs task commands on timers: once a day at a random moment of a time
// window, every period (drawn anew between begin and end), or as delta
// passes that keep a storage current from the platform's delta answers.
class OrvSDPTaskManager : public QObject
{
    Q_OBJECT
public:
    // Shortest period of a periodic or delta task, in seconds.
    static constexpr int MinimumPeriodSecs = 60;

    explicit OrvSDPTaskManager(QObject *parent = nullptr);
    ~OrvSDPTaskManager() override;

    // Times from configuration "Server", keys name + "Begin" and name + "End".
    void addTask(OrvSDPTaskCommand *command, const QString &settingName);
    void addTask(OrvSDPTaskCommand *command, const QTime &begin, const QTime &end);
    void removeTask(OrvSDPTaskCommand *command);
    static QTime fromString(const QString &text);

    bool hasTask(OrvSDPTaskCommand *command) const;
    // The delay (seconds, before fast time) of the command's armed timer;
    // -1 when it is not registered.
    int scheduledDelay(OrvSDPTaskCommand *command) const;

Q_SIGNALS:
    void storageChanged(OrvDataStorage *storage, OrvDeltaInfo deltaInfo = OrvDeltaInfo());

public Q_SLOTS:
    void dataLoaded();
    void storageReloaded();
    void notifyDeltaFinished(OrvSDPDeltaCommand *command);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    Q_DECLARE_PRIVATE(OrvSDPTaskManager)
    std::unique_ptr<OrvSDPTaskManagerPrivate> d_ptr;
};

// Tells the manager that a delta pass whose records came through the
// command's own loader has ended.
class DeltaFinishListener : public QRunnable
{
public:
    DeltaFinishListener(OrvSDPTaskManager *manager, OrvSDPDeltaCommand *command);
    void run() override;

private:
    OrvSDPTaskManager *m_manager;
    OrvSDPDeltaCommand *m_command;
};

#endif // ORVSDPTASKMANAGER_H
