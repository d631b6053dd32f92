#ifndef ORVSETTINGSRESETCONTROLLER_H
#define ORVSETTINGSRESETCONTROLLER_H

#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVector>

// Restores the factory settings when one of the reset keys is held long
// enough within a time window shortly after start-up.
class OrvSettingsResetController : public QObject
{
    Q_OBJECT
public:
    OrvSettingsResetController(const QVector<QString> &keyNames, int windowStartMs, int windowEndMs, int holdDurationMs,
                               QObject *parent = nullptr);
    ~OrvSettingsResetController() override;

    // Every key press and release, with the translated key.
    void keyPressed(int key, bool autoRepeat);

    // Key code of a key name; Qt::Key_unknown for an unknown name.
    static int parseKey(const QString &name);

    QVector<int> resetKeys() const { return m_resetKeys; }

public Q_SLOTS:
    virtual void onResetSettings();
    virtual void onStartWaitResetKey();
    virtual void onStopWaitResetKey();

Q_SIGNALS:
    void startWaitResetKey();
    void stopWaitResetKey();
    void resetSettings();

protected:
    // Milliseconds since the controller was made; tests step it by hand.
    virtual qint64 elapsedMs() const;

private:
    QVector<int> m_resetKeys;
    int m_windowStart;
    int m_windowEnd;
    int m_holdDuration;
    QElapsedTimer m_clock;
    qint64 m_pressTime;
};

#endif // ORVSETTINGSRESETCONTROLLER_H
