#ifndef ORVRCUKEYBOARD_H
#define ORVRCUKEYBOARD_H

#include <QtCore/QObject>
#include <QtCore/QString>

class QWindow;

// Keyboard handler of the remote control: turns key codes into window-system
// key events for the focused window (or, with none focused, the
// visible one).
//
// The program reaches the handler through the meta-object system only: the
// handler created by the plug-in is published as the QObject* property
// "rcuKeyboardHandler" of the QCoreApplication; "setExclusiveRCU" (QString) and
// "exclusiveRCU" (QString result) are invoked by name and the signal
// "rcuKeyPressed(QString,int)" is connected by signature.
class OrvRCUKeyboard : public QObject
{
    Q_OBJECT
public:
    // Name of the application property that holds the plug-in's handler.
    static constexpr const char *HandlerProperty = "rcuKeyboardHandler";

    explicit OrvRCUKeyboard(QObject *parent = nullptr);
    ~OrvRCUKeyboard() override;

    // Nothing in this class; the device handler forwards to its input thread.
    Q_INVOKABLE virtual void setExclusiveRCU(const QString &exclusive);
    Q_INVOKABLE virtual QString exclusiveRCU() const;

    // Options of the driver specification, each searched anywhere in it:
    // "delay=<n>ms" (default 150), "rate=<n>ms" (default 100) and "debug".
    static int parseRepeatDelay(const QString &specification);
    static int parseRepeatRate(const QString &specification);
    static bool parseDebugFlag(const QString &specification);

    // The window a key goes to: the focused one while it is shown, else the
    // one the user sees; null when the application has no window.
    static QWindow *keyTarget();

Q_SIGNALS:
    void rcuKeyPressed(const QString &rcu, int keyCode);

public Q_SLOTS:
    virtual void onKeyEvent(uint keycode, bool isPress, bool autoRepeat);

protected:
    // unicode 0xffff stands for no character.
    void processKeyEvent(uint unicode, int keycode, Qt::KeyboardModifiers modifiers, bool isPress, bool autoRepeat);
};

#endif // ORVRCUKEYBOARD_H
