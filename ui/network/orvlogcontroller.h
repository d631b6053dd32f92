#ifndef ORVLOGCONTROLLER_H
#define ORVLOGCONTROLLER_H

#include <QtCore/QBasicTimer>
#include <QtCore/QObject>
#include <QtCore/QString>

class QUrl;

// Switches the forwarding of the log to remote syslog servers on and off
// on "RemoteLog" commands: for good, for this boot, for a number of boots
// or for a set time. The choices are kept in persistent settings and the
// syslog start script is restarted after each change. Servers that are not
// a plain host and port are refused with a warning and change nothing.
class OrvLogController : public QObject
{
    Q_OBJECT
public:
    enum Mode {
        Off = 0,
        Permanent = 1,
        CountedBoots = 2,
        Timed = 3
    };

    explicit OrvLogController(QObject *parent = nullptr);
    ~OrvLogController() override;

    // The syslog start script ("/etc/init.d/syslog").
    QString scriptPath() const;
    void setScriptPath(const QString &path);

    int mode() const { return m_mode; }
    QString output() const { return m_output; }

    void enableLog(const QUrl &command);
    void disableLog();
    void setRemoteLogEnabled(bool on, bool keepDaemon);
    // Takes up the stored choice at start: counts a boot down, or switches
    // the forwarding on or off as stored. Nothing calls it yet.
    void onApplicationStart();

public Q_SLOTS:
    void processCommand(const QString &command);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    int m_mode = Off;
    QBasicTimer m_durationTimer;
    QtMessageHandler m_keptHandler = nullptr;
    bool m_handlerKept = false;
    int m_level = 0;
    QString m_modules;
    QString m_output;
    QString m_scriptPath;
};

#endif // ORVLOGCONTROLLER_H
