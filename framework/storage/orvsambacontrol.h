#ifndef ORVSAMBACONTROL_H
#define ORVSAMBACONTROL_H

#include "orvframework_export.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QProcess>
#include <QtCore/QStringList>

#include <atomic>
#include <memory>

class QMutex;
class OrvProcess;
class OrvSambaControlPrivate;

// Shares the box's disks over SMB: writes the server configuration and the
// user map, adds the one SMB user, runs nmbd and smbd and watches smbd.
// The configuration lives in a directory only the owner may enter and is
// replaced by rename, so nobody can point it elsewhere with a link; the
// password reaches smbpasswd on its standard input only.
class ORVFRAMEWORK_EXPORT OrvSambaControl : public QObject
{
    Q_OBJECT
public:
    enum Error {
        NoError = 0,
        NotRunning = -2,
        AlreadyRunning = -3,
        StartFailed = -4,
        SmbdMissing = -5
    };
    Q_ENUM(Error)

    struct SharedDirectory
    {
        QString path;
        QString name;
        QString comment;
        bool readOnly = false;
        bool guestAccess = false;
        bool hideDotFiles = false;
        QStringList hiddenNames;
    };

    // Where the programs and files are; tests point these elsewhere.
    struct Environment
    {
        QStringList smbdLocations{QStringLiteral("/usr/samba/sbin/smbd"), QStringLiteral("/usr/sbin/smbd")};
        QStringList nmbdLocations{QStringLiteral("/usr/samba/sbin/nmbd"), QStringLiteral("/usr/sbin/nmbd")};
        QString smbpasswd = QStringLiteral("/usr/bin/smbpasswd");
        QString kill = QStringLiteral("/bin/kill");
        // Holds "smb.conf" and "smbusers"; created with mode 0700.
        QString configDirectory = QStringLiteral("/run/orv-samba");
        // The daemons write their pids into their pid directory.
        QString smbdPidFile = QStringLiteral("/run/samba/smbd.pid");
        QString nmbdPidFile = QStringLiteral("/run/samba/nmbd.pid");
        QString procRoot = QStringLiteral("/proc");
        // How long start() and stop() wait for smbd before reporting what it does.
        int stateCheckLimitMs = 30000;
    };

    static OrvSambaControl *instance();
    // The environment the next instance() creation uses.
    static void setDefaultEnvironment(const Environment &environment);

    explicit OrvSambaControl(const Environment &environment, QObject *parent = nullptr);
    ~OrvSambaControl() override;

    bool isInstalled() const;

    const QList<SharedDirectory> &sharedDirectories() const;
    Error setSharedDirectories(const QList<SharedDirectory> &directories);
    Error setUser(const QString &name, const QString &password);
    QString userName() const;
    Error setWorkgroup(const QString &workgroup);
    QString workgroup() const;
    Error setNetbiosName(const QString &name);
    QString netbiosName() const;

    bool isNmbdRunned() const;
    bool isRunning() const;

    Error start();
    Error stop();

    QString configPath() const;
    QString userMapPath() const;
    // The whole configuration text; empty when a value would change its structure.
    QString configText(bool withShares) const;
    // The pid a pid file names: a decimal number above 1, else 0.
    static qint64 readPid(const QString &pidFile);

Q_SIGNALS:
    void serviceState(int state);

public Q_SLOTS:
    void onCheckState();
    void onRequestFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void runNmbdDaemon();

private:
    int startRequest(const QString &program, const QStringList &arguments, int priority);
    void requestFinished(OrvProcess *process);
    int startProcess(const QString &program);
    int killProcess(qint64 pid);
    bool createConfig(bool withShares);
    bool createUser();
    bool isProcessExists(const QString &pidFile) const;
    bool restartNmbd(const char *caller);

    std::unique_ptr<OrvSambaControlPrivate> d;

    static std::atomic<OrvSambaControl *> m_instance;
    static QMutex m_instanceMutex;
};

#endif // ORVSAMBACONTROL_H
