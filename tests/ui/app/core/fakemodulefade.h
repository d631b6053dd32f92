#ifndef FAKEMODULEFADE_H
#define FAKEMODULEFADE_H

#include "app/core/orvmodulefade.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

// A fade that runs until the test finishes it.
class FakeModuleFade : public OrvModuleFade
{
    Q_OBJECT
public:
    using OrvModuleFade::OrvModuleFade;

    void start(QWidget *widget, int durationMs) override
    {
        m_widget = widget;
        lastDuration = durationMs;
        running = true;
        ++starts;
        // A fade shows its widget at once and raises its opacity; one that
        // draws a picture of it shows the widget only at its end.
        if (showsAtEnd)
            widget->hide();
        else
            widget->show();
    }
    bool isRunning() const override { return running; }
    QWidget *widget() const override { return m_widget; }
    void finish() override
    {
        if (!running)
            return;
        running = false;
        if (showsAtEnd && m_widget)
            m_widget->show();
        Q_EMIT finished(m_widget);
    }
    void setSlaveWidget(QWidget *widget) override { slave = widget; }

    bool running = false;
    bool showsAtEnd = false;
    int starts = 0;
    int lastDuration = 0;
    QPointer<QWidget> slave;

private:
    QPointer<QWidget> m_widget;
};

#endif // FAKEMODULEFADE_H
