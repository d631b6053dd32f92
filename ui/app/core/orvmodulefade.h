#ifndef ORVMODULEFADE_H
#define ORVMODULEFADE_H

#include <QtCore/QObject>

class QWidget;

// The fade-in with which the module controller shows a module's view. The
// program installs the application's one fade effect; with none installed
// views show at once.
class OrvModuleFade : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts fading the widget in over the given milliseconds.
    virtual void start(QWidget *widget, int durationMs) = 0;
    virtual bool isRunning() const = 0;
    // The widget of the current or last fade.
    virtual QWidget *widget() const = 0;
    // Ends a running fade at once; the end emits finished().
    virtual void finish() = 0;
    // A second widget that fades together with the next fade's widget.
    virtual void setSlaveWidget(QWidget *widget) = 0;

    // Not owned; null when the program has no fade effect.
    static OrvModuleFade *instance();
    static void setInstance(OrvModuleFade *fade);

Q_SIGNALS:
    void finished(QWidget *widget);
};

#endif // ORVMODULEFADE_H
