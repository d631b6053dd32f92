#ifndef MASSSTORAGERIG_H
#define MASSSTORAGERIG_H

#include "storage/orvmassstorageenvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

// A mass-storage host in a temporary directory: device, sysfs, proc and
// media roots, and every disk tool replaced by tests/fixtures/massstorage/
// stubtool.sh, which records its arguments. The tests run as root, so a
// manager that reached the host's /dev would mount, format or erase real
// disks: isSafe() proves that nothing points outside the directory.
class MassStorageRig
{
public:
    OrvMassStorageEnvironment env;
    unsigned board = 1;

    static QStringList toolNames()
    {
        return {QStringLiteral("parted"), QStringLiteral("mount"),     QStringLiteral("umount"), QStringLiteral("ntfs-3g"),
                QStringLiteral("mke2fs"), QStringLiteral("mkfs.vfat"), QStringLiteral("fsck"),   QStringLiteral("hdparm")};
    }

    MassStorageRig()
    {
        for (const char *sub : {"dev", "sys/block", "proc/scsi", "media", "bin", "images"})
            QDir().mkpath(path(QLatin1String(sub)));
        writeFile(QStringLiteral("proc/mounts"), QByteArray());
        env.devRoot = path(QStringLiteral("dev"));
        env.sysBlockRoot = path(QStringLiteral("sys/block"));
        env.mountsFile = path(QStringLiteral("proc/mounts"));
        env.scsiRoot = path(QStringLiteral("proc/scsi"));
        env.mediaRoot = path(QStringLiteral("media"));
        for (const QString &tool : toolNames())
            stubTool(tool);
        env.parted = tool(QStringLiteral("parted"));
        env.mount = tool(QStringLiteral("mount"));
        env.umount = tool(QStringLiteral("umount"));
        env.ntfs3g = tool(QStringLiteral("ntfs-3g"));
        env.mke2fs = tool(QStringLiteral("mke2fs"));
        env.mkfsVfat = tool(QStringLiteral("mkfs.vfat"));
        env.fsck = tool(QStringLiteral("fsck"));
        env.hdparm = tool(QStringLiteral("hdparm"));
        env.toolWaitMs = 20000;
        env.partedWaitMs = 20000;
        env.probeRetryMs = 0;
        env.rawMountRetryMs = 10;
        env.progressTickMs = 20;
        env.watchHotPlug = false;
        env.boardType = [this] { return board; };
    }

    bool isValid() const { return m_dir.isValid(); }
    QString root() const { return m_dir.path(); }
    QString path(const QString &relative) const { return m_dir.path() + QLatin1Char('/') + relative; }
    QString tool(const QString &name) const { return path(QStringLiteral("bin/") + name); }
    QString dev(const QString &name) const { return env.devRoot + QLatin1Char('/') + name; }

    // True when every root and tool of the environment lies in the rig.
    bool isSafe() const
    {
        const QString inside = QDir(root()).canonicalPath() + QLatin1Char('/');
        const QStringList paths{env.devRoot, env.sysBlockRoot, env.mountsFile, env.scsiRoot, env.mediaRoot, env.parted, env.mount,
                                env.umount,  env.ntfs3g,       env.mke2fs,     env.mkfsVfat, env.fsck,      env.hdparm};
        for (const QString &p : paths) {
            const QString dir = QFileInfo(QFileInfo(p).absolutePath()).canonicalFilePath();
            if (p.isEmpty() || !(dir + QLatin1Char('/')).startsWith(inside))
                return false;
        }
        return true;
    }

    void writeFile(const QString &relative, const QByteArray &data) const
    {
        QFile file(path(relative));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(data);
    }

    // Replaces a tool by the recording stub (the default).
    void stubTool(const QString &name) const
    {
        const QString script = QStringLiteral(ORV_TEST_FIXTURES "/massstorage/stubtool.sh");
        writeScript(name, "#!/bin/sh\nexec /bin/sh '" + script.toUtf8() + "' '" + tool(name).toUtf8() + "' \"$@\"\n");
    }
    // Lets a tool be the real Debian program; it still only sees rig paths.
    void realTool(const QString &name, const QString &program) const
    {
        writeScript(name, "#!/bin/sh\nexec '" + program.toUtf8() + "' \"$@\"\n");
    }
    void setExit(const QString &name, int code) const
    {
        writeFile(QStringLiteral("bin/") + name + QStringLiteral(".exit"), QByteArray::number(code));
    }
    void setOutput(const QString &name, const QByteArray &out) const
    {
        writeFile(QStringLiteral("bin/") + name + QStringLiteral(".out"), out);
    }
    void setCrash(const QString &name) const { writeFile(QStringLiteral("bin/") + name + QStringLiteral(".crash"), "1"); }
    // The tool blocks until release() writes a line.
    QString blockOn(const QString &name) const
    {
        const QString fifo = tool(name) + QStringLiteral(".fifo");
        ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
        return fifo;
    }
    static void release(const QString &fifo)
    {
        QFile file(fifo);
        if (file.open(QIODevice::WriteOnly))
            file.write("go\n");
    }
    // mount, ntfs-3g and umount keep the rig's mount table.
    void emulateMounts() const
    {
        for (const char *name : {"mount", "ntfs-3g", "umount"})
            writeFile(QStringLiteral("bin/") + QLatin1String(name) + QStringLiteral(".mounts"), env.mountsFile.toUtf8());
    }
    // Each call as tool name then arguments.
    QList<QStringList> calls() const
    {
        QList<QStringList> all;
        QFile file(path(QStringLiteral("bin/calls.log")));
        if (!file.open(QIODevice::ReadOnly))
            return all;
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (const QByteArray &line : lines) {
            if (!line.isEmpty())
                all.append(QString::fromUtf8(line).split(QLatin1Char('\t')));
        }
        return all;
    }
    QList<QStringList> calls(const QString &toolName) const
    {
        QList<QStringList> some;
        for (const QStringList &call : calls()) {
            if (call.first() == toolName)
                some.append(call.mid(1));
        }
        return some;
    }
    void clearCalls() const { QFile::remove(path(QStringLiteral("bin/calls.log"))); }

    // Runs a real program on rig files; true on exit code 0.
    static bool run(const QString &program, const QStringList &args, const QByteArray &input = QByteArray())
    {
        QProcess process;
        process.start(program, args);
        if (!input.isEmpty()) {
            process.write(input);
            process.closeWriteChannel();
        }
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    // An image file of sizeKiB under images/.
    QString image(const QString &name, int sizeKiB) const
    {
        const QString file = path(QStringLiteral("images/") + name);
        QFile::remove(file);
        run(QStringLiteral("truncate"), {QStringLiteral("-s"), QString::number(sizeKiB) + QStringLiteral("K"), file});
        return file;
    }
    // A file system image: "ext2", "ext3", "ext4", "vfat", "ntfs" or "" (zeros).
    // For ext, contents is a folder whose tree goes into the file system.
    QString fsImage(const QString &name, const QString &type, const QString &label = QString(), int sizeKiB = 8192,
                    const QString &contents = QString()) const
    {
        const QString file = image(name, sizeKiB);
        if (type.startsWith(QLatin1String("ext"))) {
            QStringList args{QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-t"), type};
            if (!label.isEmpty())
                args << QStringLiteral("-L") << label;
            if (!contents.isEmpty())
                args << QStringLiteral("-d") << contents;
            run(QStringLiteral("/usr/sbin/mke2fs"), args << file);
        } else if (type == QLatin1String("vfat")) {
            QStringList args;
            if (!label.isEmpty())
                args << QStringLiteral("-n") << label;
            run(QStringLiteral("/usr/sbin/mkfs.vfat"), args << file);
        } else if (type == QLatin1String("ntfs")) {
            QStringList args{QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-f")};
            if (!label.isEmpty())
                args << QStringLiteral("-L") << label;
            run(QStringLiteral("/usr/sbin/mkntfs"), args << file);
        }
        return file;
    }
    // A disk image with an MBR ("dos") or GPT table from an sfdisk script.
    QString diskImage(const QString &name, const QByteArray &sfdiskScript, int sizeKiB = 16384) const
    {
        const QString file = image(name, sizeKiB);
        run(QStringLiteral("/usr/sbin/sfdisk"),
            {QStringLiteral("-q"), QStringLiteral("--no-reread"), QStringLiteral("--no-tell-kernel"), file}, sfdiskScript);
        return file;
    }
    // Makes a device node in the dev root (a symbolic link, so that inotify
    // sees the node appear whole) and, for a disk, its sysfs entry.
    void addNode(const QString &name, const QString &imageFile) const
    {
        QFile::remove(dev(name));
        QFile::link(imageFile, dev(name));
    }
    void addDisk(const QString &name, const QString &imageFile, const QByteArray &vendor = "Generic",
                 const QByteArray &model = "Flash Disk") const
    {
        QDir().mkpath(path(QStringLiteral("sys/block/") + name + QStringLiteral("/device")));
        writeFile(QStringLiteral("sys/block/") + name + QStringLiteral("/device/vendor"), vendor + "  \n");
        writeFile(QStringLiteral("sys/block/") + name + QStringLiteral("/device/model"), model + "\n");
        addNode(name, imageFile);
    }
    // Appends a mount table line for a node of the dev root.
    void markMounted(const QString &node, const QString &directory, const QByteArray &options = "rw") const
    {
        QFile file(env.mountsFile);
        file.open(QIODevice::Append);
        file.write(dev(node).toUtf8() + ' ' + directory.toUtf8() + " auto " + options + " 0 0\n");
    }

private:
    void writeScript(const QString &name, const QByteArray &text) const
    {
        writeFile(QStringLiteral("bin/") + name, text);
        QFile::setPermissions(tool(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir m_dir;
};

#endif // MASSSTORAGERIG_H
