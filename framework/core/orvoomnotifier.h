#ifndef ORVOOMNOTIFIER_H
#define ORVOOMNOTIFIER_H

#include <QtCore/QObject>

// Forwards memory and pressure level events as signals.
class OrvOomNotifier : public QObject
{
    Q_OBJECT
public:
    enum Level {
        LevelNormal = 0,
        LevelLow = 1,
        LevelCritical = 2
    };
    Q_ENUM(Level)

    // Event types that carry a level change.
    enum {
        MemoryLevelEvent = 1008,
        PressureLevelEvent = 1009
    };

    OrvOomNotifier();
    ~OrvOomNotifier() override;

    void start();
    bool isRunning() const { return m_running; }
    Level memoryLevel() const;
    Level pressureLevel() const;

    bool event(QEvent *event) override;

Q_SIGNALS:
    void memoryLevelChanged(OrvOomNotifier::Level state);
    void pressureLevelChanged(OrvOomNotifier::Level state);

private:
    bool m_running;
};

#endif // ORVOOMNOTIFIER_H
