#include "storage/orvsambaclient.h"

#include "storage/orvprocess.h"

#include "core/orvstb.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const int ToolNice = 5;

// mkdtemp() on a template ending in XXXXXX: a fresh directory only the owner
// may enter.
QString makeDirectory(const QString &pattern)
{
    QByteArray path = QFile::encodeName(pattern);
    if (!::mkdtemp(path.data()))
        return QString();
    return QFile::decodeName(path);
}
} // namespace

class OrvSambaClientPrivate
{
public:
    OrvProcess requestProcess{ToolNice};
    QUrl requestAddress;
    QList<QUrl> found;
    QStringList mountPoints;
    QString currentMountPoint;
    QUrl mountAddress;
    OrvProcess mountProcess{ToolNice};
    OrvProcess lookupProcess{ToolNice};
    bool mountInProgress = false;
    QString credentialsDirectory;
    OrvSambaClient::Environment environment;

    void removeCredentials()
    {
        if (credentialsDirectory.isEmpty())
            return;
        QFile::remove(credentialsDirectory + QStringLiteral("/credentials"));
        QDir().rmdir(credentialsDirectory);
        credentialsDirectory.clear();
    }
};

OrvSambaClient::OrvSambaClient(QObject *parent) : QObject(parent), d(std::make_unique<OrvSambaClientPrivate>())
{
    connect(&d->requestProcess, &QProcess::finished, this, &OrvSambaClient::onRequestFinished);
    connect(&d->requestProcess, &QProcess::errorOccurred, this, &OrvSambaClient::onRequestError);
    connect(&d->mountProcess, &QProcess::finished, this, &OrvSambaClient::onMountFinished);
    connect(&d->mountProcess, &QProcess::errorOccurred, this, &OrvSambaClient::onMountError);
    connect(&d->lookupProcess, &QProcess::finished, this, &OrvSambaClient::onNmbLookupFinished);
    connect(&d->lookupProcess, &QProcess::errorOccurred, this, &OrvSambaClient::onNmblookupError);
}

OrvSambaClient::~OrvSambaClient()
{
    abortCurrentRequest();
    unmountAll();
    // No signal may reach this object while its parts go.
    d->requestProcess.disconnect(this);
    d->mountProcess.disconnect(this);
    d->lookupProcess.disconnect(this);
    d->removeCredentials();
}

void OrvSambaClient::setEnvironment(const Environment &environment)
{
    d->environment = environment;
}

bool OrvSambaClient::isSambaSupported()
{
    return QFile::exists(d->environment.smbViewTrb);
}

int OrvSambaClient::requestList(const QUrl &url)
{
    if (!isSambaSupported())
        return 2;
    if (d->requestProcess.state() != QProcess::NotRunning)
        return 1;
    QStringList arguments{QStringLiteral("--smbpath=%1").arg(url.adjusted(QUrl::RemoveUserInfo).toString())};
    if (!url.userName().isEmpty()) {
        arguments.append(QStringLiteral("--user=%1").arg(url.userName()));
        if (!url.password().isEmpty())
            arguments.append(QStringLiteral("--password=%1").arg(url.password()));
    }
    d->requestAddress = url;
    d->found.clear();
    d->requestProcess.start(d->environment.smbViewTrb, arguments, QIODevice::ReadWrite);
    return 0;
}

QList<QUrl> OrvSambaClient::list()
{
    return d->found;
}

void OrvSambaClient::abortCurrentRequest()
{
    if (d->requestProcess.state() != QProcess::NotRunning) {
        d->requestProcess.kill();
        d->requestProcess.waitForFinished();
    }
}

QList<QUrl> OrvSambaClient::parseList(const QByteArray &output, const QUrl &request)
{
    static const QRegularExpression pattern(QStringLiteral("smb://(.+)"));
    QList<QUrl> found;
    for (const QByteArray &line : output.split('\n')) {
        const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(line).trimmed());
        if (!match.hasMatch())
            continue;
        const QString text = match.captured(0).trimmed();
        if (text.isEmpty())
            continue;
        QUrl url(text);
        url.setUserInfo(request.userInfo());
        found.append(url);
    }
    return found;
}

void OrvSambaClient::onRequestFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    qDebug() << "request exitCode:" << exitCode << " exitStatus:" << exitStatus;
    if (exitStatus != QProcess::NormalExit) {
        Q_EMIT aborted();
        return;
    }
    if (exitCode != 0) {
        Q_EMIT failed();
        return;
    }
    d->found = parseList(d->requestProcess.readAllStandardOutput(), d->requestAddress);
    Q_EMIT completed();
}

void OrvSambaClient::onRequestError(QProcess::ProcessError error)
{
    if (error == QProcess::FailedToStart)
        Q_EMIT failed();
}

int OrvSambaClient::mount(const QUrl &url)
{
    if (!QFile::exists(d->environment.mountCifs) || !QFile::exists(d->environment.nmblookup))
        return 2;
    if (d->mountInProgress)
        return 1;
    d->mountInProgress = true;
    // Commas would add mount options, newlines credentials lines; a leading
    // dash would turn the host into an option of nmblookup.
    const QString user = url.userName();
    const QString password = url.password();
    if (url.host().isEmpty() || url.host().startsWith(QLatin1Char('-')) || user.contains(QLatin1Char(','))
        || user.contains(QLatin1Char('\n')) || user.contains(QLatin1Char('\r')) || password.contains(QLatin1Char('\n'))
        || password.contains(QLatin1Char('\r'))) {
        qWarning() << "OrvSambaClient::mount: refusing the host or user name of" << url.toDisplayString(QUrl::RemoveUserInfo);
        QMetaObject::invokeMethod(
            this, [this] { failMount(OtherMountError); }, Qt::QueuedConnection);
        return 0;
    }
    d->mountAddress = url;
    d->lookupProcess.start(d->environment.nmblookup, {url.host()});
    return 0;
}

void OrvSambaClient::abortMount()
{
    if (d->lookupProcess.state() != QProcess::NotRunning) {
        d->lookupProcess.kill();
        d->lookupProcess.waitForFinished();
    }
    if (d->mountProcess.state() != QProcess::NotRunning) {
        d->mountProcess.kill();
        d->mountProcess.waitForFinished();
    }
}

bool OrvSambaClient::isMountProcessing() const
{
    return d->mountInProgress;
}

QString OrvSambaClient::parseLookup(const QByteArray &output, const QString &host)
{
    const QRegularExpression pattern(QStringLiteral("(\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}) ")
                                     + QRegularExpression::escape(host));
    for (const QByteArray &line : output.split('\n')) {
        const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(line));
        if (match.hasMatch() && !match.captured(1).isEmpty())
            return match.captured(1);
    }
    return QString();
}

void OrvSambaClient::onNmbLookupFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    qDebug() << "nmblookup exitCode:" << exitCode << " exitStatus:" << exitStatus;
    if (exitStatus != QProcess::NormalExit || exitCode != 0) {
        d->mountAddress.clear();
        failMount(AddressNotResolved);
        return;
    }
    const QString address = parseLookup(d->lookupProcess.readAllStandardOutput(), d->mountAddress.host());
    if (address.isEmpty()) {
        failMount(AddressNotResolved);
        return;
    }
    startMount(address);
    d->mountAddress.clear();
}

void OrvSambaClient::onNmblookupError(QProcess::ProcessError error)
{
    if (error != QProcess::FailedToStart)
        return;
    d->mountAddress.clear();
    failMount(OtherMountError);
}

void OrvSambaClient::startMount(const QString &address)
{
    if (address.isEmpty())
        return;
    const QString directory = makeDirectory(d->environment.mountTemplate);
    if (directory.isEmpty()) {
        qWarning() << "void OrvSambaClient::startMount(const QString&)"
                   << "failed to create mount point dir";
        failMount(OtherMountError);
        return;
    }
    const QUrl &url = d->mountAddress;
    qDebug() << directory << " " << address << " " << url.host() + url.path();

    const int boardType = d->environment.boardType >= 0 ? d->environment.boardType : int(OrvStb::instance()->boardType());
    QString options = boardType == 4 ? QStringLiteral("noserverino,") : QString();
    if (!url.userName().isEmpty()) {
        d->credentialsDirectory = makeDirectory(d->environment.credentialsRoot + QStringLiteral("/orv-cifs-XXXXXX"));
        const QByteArray file = QFile::encodeName(d->credentialsDirectory + QStringLiteral("/credentials"));
        const int fd = d->credentialsDirectory.isEmpty()
                           ? -1
                           : ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        const QByteArray text = "username=" + url.userName().toUtf8() + "\npassword=" + url.password().toUtf8() + "\n";
        const bool written = fd >= 0 && ::write(fd, text.constData(), size_t(text.size())) == text.size();
        if (fd >= 0)
            ::close(fd);
        if (!written) {
            qWarning() << "void OrvSambaClient::startMount(const QString&)"
                       << "failed to write the credentials file";
            d->removeCredentials();
            QDir().rmdir(directory);
            failMount(OtherMountError);
            return;
        }
        options += QStringLiteral("credentials=") + QFile::decodeName(file);
    } else {
        options += QStringLiteral("guest");
    }
    d->currentMountPoint = directory;
    d->mountProcess.start(d->environment.mountCifs, {QStringLiteral("//") + address + url.path(), directory,
                                                     QStringLiteral("-rw"), QStringLiteral("-o"), options});
}

OrvSambaClient::MountError OrvSambaClient::mountError(const QByteArray &standardError)
{
    if (standardError.contains("mount error: could not resolve address"))
        return AddressNotResolved;
    if (standardError.contains("mount error(6)"))
        return NoSuchDevice;
    if (standardError.contains("mount error(13)"))
        return AccessDenied;
    return OtherMountError;
}

void OrvSambaClient::onMountFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    qDebug() << "mount exitCode:" << exitCode << " exitStatus:" << exitStatus;
    d->mountInProgress = false;
    d->removeCredentials();
    if (exitStatus == QProcess::NormalExit && exitCode == 0) {
        d->mountPoints.append(d->currentMountPoint);
        const QString done = d->currentMountPoint;
        d->currentMountPoint.clear();
        Q_EMIT mountDone(done);
        return;
    }
    QDir().rmdir(d->currentMountPoint);
    d->currentMountPoint.clear();
    Q_EMIT mountFailed(mountError(d->mountProcess.readAllStandardError()));
}

void OrvSambaClient::onMountError(QProcess::ProcessError error)
{
    if (error != QProcess::FailedToStart)
        return;
    d->removeCredentials();
    QDir().rmdir(d->currentMountPoint);
    d->currentMountPoint.clear();
    failMount(OtherMountError);
}

void OrvSambaClient::failMount(MountError error)
{
    d->mountInProgress = false;
    Q_EMIT mountFailed(error);
}

void OrvSambaClient::unmount(const QString &mountPath)
{
    QProcess process;
    process.start(d->environment.umount, {mountPath, QStringLiteral("-l")});
    process.waitForFinished();
    QDir().rmdir(mountPath);
}

void OrvSambaClient::unmountAll()
{
    abortMount();
    const QStringList points = d->mountPoints;
    for (const QString &point : points)
        unmount(point);
    d->mountPoints.clear();
}

#include "moc_orvsambaclient.cpp"
