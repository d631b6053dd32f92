#ifndef RECORDINGMODULE_H
#define RECORDINGMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

// A module that writes every hook it runs into a shared journal as
// "<name>:<hook>", and keeps the instructions it receives.
class RecordingModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    RecordingModule(const QString &name, QStringList *journal, QObject *parent = nullptr)
        : OrvApplicationModule(parent)
        , name(name)
        , journal(journal)
    { }

    QString name;
    QStringList *journal;
    QStringList instructions;
    bool acceptInstructions = true;
    // When set, onActivate moves the module on to this state.
    int stateAfterActivate = -1;

protected:
    void onInitView(QWidget *parent) override { setView(new QWidget(parent)); }
    void onActivate() override
    {
        record(QStringLiteral("activate"));
        if (stateAfterActivate >= 0)
            setState(State(stateAfterActivate));
    }
    void onDeactivate() override { record(QStringLiteral("deactivate")); }
    void onSuspend() override { record(QStringLiteral("suspend")); }
    void onResume() override { record(QStringLiteral("resume")); }
    void onUserActivityIdle() override { record(QStringLiteral("idle")); }
    bool onInstructionReceived(const QString &text) override
    {
        instructions << text;
        return acceptInstructions;
    }

private:
    void record(const QString &hook)
    {
        if (journal)
            journal->append(name + QLatin1Char(':') + hook);
    }
};

#endif // RECORDINGMODULE_H
