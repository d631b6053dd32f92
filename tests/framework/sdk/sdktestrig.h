#ifndef SDKTESTRIG_H
#define SDKTESTRIG_H

// A firmware image in a temporary folder for the SDK device: branding file,
// DHCP option files, argv-recording start scripts and a sysfs root, plus a
// system double that records restarts and clock changes.

#include "sdk/orvdralosdkstb.h"
#include "sdk/orvdralosdksystem.h"

#include <dralosdk/testcontrol.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

class RecordingSystem : public OrvDraloSdkSystem
{
public:
    RecordingSystem() { setInstance(this); }
    ~RecordingSystem() override { setInstance(nullptr); }
    void syncAndReboot() override { m_calls << QStringLiteral("syncAndReboot"); }
    bool setClock(qint64 seconds, QString *errorText) override
    {
        m_calls << QStringLiteral("setClock(%1)").arg(seconds);
        if (!clockWorks && errorText)
            *errorText = QStringLiteral("Operation not permitted");
        return clockWorks;
    }
    void waitBeforeStandby() override { m_calls << QStringLiteral("waitBeforeStandby"); }
    bool clockWorks = true;
};

class SdkTestRig
{
public:
    SdkTestRig()
    {
        QDir root(dir.path());
        root.mkpath(QStringLiteral("dhcp"));
        root.mkpath(QStringLiteral("sys/sys/class/net/eth0"));
        root.mkpath(QStringLiteral("sys/proc/net"));
        write(QStringLiteral("sys/sys/class/net/eth0/address"), "00:11:22:33:44:55\n");
        write(QStringLiteral("sys/sys/class/net/eth0/operstate"), "up\n");
        paths.brandingFile = path(QStringLiteral("branding.conf"));
        paths.dhcpDirectory = path(QStringLiteral("dhcp"));
        paths.networkInterfaceScript = script(QStringLiteral("network-interface"));
        paths.resolverScript = script(QStringLiteral("generate_resolv_conf.sh"));
        paths.ntpScript = script(QStringLiteral("ntpd"));
        paths.linux.fileRoot = path(QStringLiteral("sys"));
        paths.screenHeight = [this] { return screenHeight; };
    }

    QString path(const QString &relative) const { return dir.filePath(relative); }

    bool write(const QString &relative, const QByteArray &content, QFile::Permissions permissions = {}) const
    {
        QFile file(path(relative));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write(content);
        file.close();
        return permissions ? file.setPermissions(permissions) : true;
    }

    // A script that appends its arguments to "<name>.argv" and exits with the
    // number in "<name>.exit" (0 when missing).
    QString script(const QString &name) const
    {
        const QString file = path(name);
        const QByteArray body = "#!/bin/sh\necho \"$*\" >> \"$0.argv\"\ncode=0\n[ -f \"$0.exit\" ] && code=$(cat \"$0.exit\")\n"
                                "exit $code\n";
        write(name, body, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        return file;
    }

    QStringList argv(const QString &name) const
    {
        QFile file(path(name + QStringLiteral(".argv")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    void setExitCode(const QString &name, int code) const { write(name + QStringLiteral(".exit"), QByteArray::number(code)); }

    QTemporaryDir dir;
    OrvDraloSdkStb::Paths paths;
    int screenHeight = 720;
};

#endif // SDKTESTRIG_H
