#ifndef RECORDINGUISHELL_H
#define RECORDINGUISHELL_H

#include "toolkit/orvuishell.h"

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

// Records what the toolkit asks of the main window: blackout, busy and
// key-hint calls as text, notifications as given. Installs itself while it
// lives.
class RecordingUiShell : public OrvUiShell
{
public:
    QStringList calls;
    QList<OrvUiNotification> notifications;
    bool effects = true;
    QWidget *window = nullptr;

    RecordingUiShell() { setInstance(this); }
    ~RecordingUiShell() override
    {
        if (instance() == this)
            setInstance(nullptr);
    }

    QWidget *appWindow() const override { return window; }
    void showBlackoutUnder(QWidget *widget) override { calls << "blackout:" + widget->objectName(); }
    void hideBlackout(QWidget *widget) override { calls << "hide:" + widget->objectName(); }
    bool addNotification(const OrvUiNotification &n) override
    {
        notifications << n;
        return true;
    }
    bool animationEffectsEnabled() const override { return effects; }
    void showBusyIndicator(int id) override { calls << QStringLiteral("busy:%1").arg(id); }
    void hideBusyIndicator(int id) override { calls << QStringLiteral("idle:%1").arg(id); }
    void showKeyHintToolTip(const QList<QPair<int, QString>> &hints, bool show) override
    {
        for (const auto &hint : hints)
            calls << QStringLiteral("hint:%1:%2:%3").arg(hint.first).arg(hint.second).arg(show);
    }
};

#endif // RECORDINGUISHELL_H
