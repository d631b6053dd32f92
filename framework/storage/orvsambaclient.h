#ifndef ORVSAMBACLIENT_H
#define ORVSAMBACLIENT_H

#include "orvframework_export.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include <memory>

class OrvSambaClientPrivate;

// Lists and mounts SMB shares through outside programs. Secrets never reach a
// command line of mount.cifs: they go through a credentials file readable by
// the owner only, removed when the mount attempt ends.
class ORVFRAMEWORK_EXPORT OrvSambaClient : public QObject
{
    Q_OBJECT
public:
    enum MountError {
        AddressNotResolved = 0,
        NoSuchDevice = 1,
        AccessDenied = 2,
        OtherMountError = 3
    };
    Q_ENUM(MountError)

    // Where the programs and directories are; tests point these elsewhere.
    struct Environment
    {
        QString smbViewTrb = QStringLiteral("/usr/bin/smb-view-trb");
        QString nmblookup = QStringLiteral("/usr/bin/nmblookup");
        QString mountCifs = QStringLiteral("/sbin/mount.cifs");
        QString umount = QStringLiteral("/bin/umount");
        QString mountTemplate = QStringLiteral("/mnt/samba-XXXXXX");
        // A private directory for each credentials file is made under here.
        QString credentialsRoot = QStringLiteral("/run");
        int boardType = -1; // -1: the device's own
    };

    explicit OrvSambaClient(QObject *parent = nullptr);
    ~OrvSambaClient() override;

    void setEnvironment(const Environment &environment);

    bool isSambaSupported();
    int requestList(const QUrl &url);
    QList<QUrl> list();
    void abortCurrentRequest();
    int mount(const QUrl &url);
    void abortMount();
    bool isMountProcessing() const;
    void unmount(const QString &mountPath);
    void unmountAll();

    // The line readers, for what the programs print.
    static QList<QUrl> parseList(const QByteArray &output, const QUrl &request);
    static QString parseLookup(const QByteArray &output, const QString &host);
    static MountError mountError(const QByteArray &standardError);

Q_SIGNALS:
    void completed();
    void failed();
    void aborted();
    void mountDone(QString mountPath);
    void mountFailed(OrvSambaClient::MountError err);

public Q_SLOTS:
    void onRequestFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onMountFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onNmbLookupFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onRequestError(QProcess::ProcessError error);
    void onMountError(QProcess::ProcessError error);
    void onNmblookupError(QProcess::ProcessError error);

private:
    void startMount(const QString &address);
    void failMount(MountError error);

    std::unique_ptr<OrvSambaClientPrivate> d;
};

#endif // ORVSAMBACLIENT_H
