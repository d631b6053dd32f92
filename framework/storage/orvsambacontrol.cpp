#include "storage/orvsambacontrol.h"

#include "storage/orvprocess.h"

#include "core/orvregistry.h"
#include "core/orvstb.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QSaveFile>
#include <QtCore/QTimer>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const int MaxNetbiosLength = 15;
const int SmbdNice = 16;
const int UserToolLimitMs = 30000;
const char ServerString[] = "Orv TV";

const QString WorkgroupKey = QStringLiteral("workgroup");
const QString NetbiosNameKey = QStringLiteral("netbiosName");
const QString UserNameKey = QStringLiteral("userName");
const QString UserPasswordKey = QStringLiteral("userPasswd");

OrvSambaControl::Environment &defaultEnvironment()
{
    static OrvSambaControl::Environment environment;
    return environment;
}

// A value that could end its line or open a section would rewrite the
// configuration; such values are refused, not escaped.
bool isSafeValue(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool isSafeName(const QString &text)
{
    return isSafeValue(text) && !text.contains(QLatin1Char('[')) && !text.contains(QLatin1Char(']'));
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// The configuration directory must be ours alone: a real directory (not a
// link), owned by the effective user, closed to group and others.
bool ensurePrivateDirectory(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st;
    if (::lstat(native.constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

bool writePrivateFile(const QString &directory, const QString &path, const QByteArray &content)
{
    if (!ensurePrivateDirectory(directory))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return file.write(content) == content.size() && file.commit();
}
} // namespace

std::atomic<OrvSambaControl *> OrvSambaControl::m_instance{nullptr};
QMutex OrvSambaControl::m_instanceMutex;

class OrvSambaControlPrivate
{
public:
    explicit OrvSambaControlPrivate(const OrvSambaControl::Environment &env) : environment(env)
    {
        smbd = which(environment.smbdLocations);
        nmbd = which(environment.nmbdLocations);
        qDebug() << "OrvSambaControlPrivate::OrvSambaControlPrivate()"
                 << "smbd" << smbd << "nmbd" << nmbd;
    }

    static QString which(const QStringList &locations)
    {
        for (const QString &path : locations) {
            if (!path.isEmpty() && QFileInfo(path).isExecutable())
                return path;
        }
        return QString();
    }

    static QString defaultNetbiosName()
    {
        OrvStb *stb = OrvStb::instance();
        if (!stb)
            return QString();
        QString mac = stb->macAddress().remove(QLatin1Char(':'));
        const QString name = stb->boardName() + QLatin1Char('-') + mac.right(6);
        return name.left(MaxNetbiosLength);
    }

    // smbpasswd reads the password as one line: a line break cannot be part
    // of it, and the user name ends a line of the user map.
    bool isUserSafe() const
    {
        return isSafeValue(userName) && !userPassword.contains(QLatin1Char('\n')) && !userPassword.contains(QLatin1Char('\r'));
    }

    QString smbd;
    QString nmbd;
    QString netbiosName;
    QString workgroup;
    QString userName;
    QString userPassword;
    QList<OrvSambaControl::SharedDirectory> sharedDirectories;
    QHash<int, OrvProcess *> runningRequests;
    int lastRequestId = 0;
    bool expectedState = false;
    QTimer stateTimer;
    QElapsedTimer stateClock;
    bool nmbdStarted = false;
    OrvSambaControl::Environment environment;
};

OrvSambaControl *OrvSambaControl::instance()
{
    OrvSambaControl *control = m_instance.load(std::memory_order_acquire);
    if (control)
        return control;
    QMutexLocker lock(&m_instanceMutex);
    control = m_instance.load(std::memory_order_relaxed);
    if (!control) {
        control = new OrvSambaControl(defaultEnvironment());
        m_instance.store(control, std::memory_order_release);
        QTimer::singleShot(0, control, &OrvSambaControl::runNmbdDaemon);
    }
    return control;
}

void OrvSambaControl::setDefaultEnvironment(const Environment &environment)
{
    QMutexLocker lock(&m_instanceMutex);
    defaultEnvironment() = environment;
}

OrvSambaControl::OrvSambaControl(const Environment &environment, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<OrvSambaControlPrivate>(environment))
{
    OrvRegistry *registry = OrvRegistry::instance();
    d->workgroup = registry->value(WorkgroupKey).toString();
    if (d->workgroup.isEmpty())
        d->workgroup = QStringLiteral("WORKGROUP");
    d->netbiosName = OrvSambaControlPrivate::defaultNetbiosName();
    d->userName = registry->value(UserNameKey).toString();
    d->userPassword = registry->value(UserPasswordKey).toString();
    d->stateTimer.setInterval(500);
    connect(&d->stateTimer, &QTimer::timeout, this, &OrvSambaControl::onCheckState);
}

OrvSambaControl::~OrvSambaControl()
{
    qDebug() << "virtual OrvSambaControl::~OrvSambaControl()"
             << "destructing samba";
    QMutexLocker lock(&m_instanceMutex);
    OrvSambaControl *self = this;
    m_instance.compare_exchange_strong(self, nullptr);
}

bool OrvSambaControl::isInstalled() const
{
    return !d->smbd.isEmpty() && !d->nmbd.isEmpty();
}

const QList<OrvSambaControl::SharedDirectory> &OrvSambaControl::sharedDirectories() const
{
    return d->sharedDirectories;
}

OrvSambaControl::Error OrvSambaControl::setSharedDirectories(const QList<SharedDirectory> &directories)
{
    d->sharedDirectories = directories;
    return NoError;
}

OrvSambaControl::Error OrvSambaControl::setUser(const QString &name, const QString &password)
{
    d->userName = name;
    d->userPassword = password;
    OrvRegistry::instance()->setValue(UserNameKey, name, OrvRegistry::Memory);
    OrvRegistry::instance()->setValue(UserPasswordKey, password, OrvRegistry::Memory);
    return NoError;
}

QString OrvSambaControl::userName() const
{
    return d->userName;
}

OrvSambaControl::Error OrvSambaControl::setWorkgroup(const QString &workgroup)
{
    d->workgroup = workgroup;
    OrvRegistry::instance()->setValue(WorkgroupKey, workgroup, OrvRegistry::Memory);
    return NoError;
}

QString OrvSambaControl::workgroup() const
{
    return d->workgroup;
}

OrvSambaControl::Error OrvSambaControl::setNetbiosName(const QString &name)
{
    static const char signature[] = "OrvSambaControl::Error OrvSambaControl::setNetbiosName(const QString&)";
    QString value = name;
    if (value.isEmpty()) {
        value = OrvSambaControlPrivate::defaultNetbiosName();
        qWarning() << signature << "NetBIOS name can't be empty. Using default" << value << "...";
    }
    if (value.size() > MaxNetbiosLength) {
        value.truncate(MaxNetbiosLength);
        qWarning() << signature << "NetBIOS name can't have more than 15 characters. Truncating to" << value;
    }
    d->netbiosName = value;
    OrvRegistry::instance()->setValue(NetbiosNameKey, value, OrvRegistry::Memory);
    return NoError;
}

QString OrvSambaControl::netbiosName() const
{
    return d->netbiosName;
}

bool OrvSambaControl::isNmbdRunned() const
{
    return d->nmbdStarted;
}

bool OrvSambaControl::isRunning() const
{
    return isProcessExists(d->environment.smbdPidFile);
}

QString OrvSambaControl::configPath() const
{
    return d->environment.configDirectory + QStringLiteral("/smb.conf");
}

QString OrvSambaControl::userMapPath() const
{
    return d->environment.configDirectory + QStringLiteral("/smbusers");
}

qint64 OrvSambaControl::readPid(const QString &pidFile)
{
    QFile file(pidFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QByteArray line = file.readLine(32).trimmed();
    bool ok = false;
    const qint64 pid = line.toLongLong(&ok, 10);
    // "1" would make kill signal init; signs and blanks are no pids.
    if (!ok || pid <= 1 || line.startsWith('+'))
        return 0;
    return pid;
}

bool OrvSambaControl::isProcessExists(const QString &pidFile) const
{
    const qint64 pid = readPid(pidFile);
    return pid > 0
           && QFile::exists(d->environment.procRoot + QLatin1Char('/') + QString::number(pid) + QStringLiteral("/status"));
}

int OrvSambaControl::startRequest(const QString &program, const QStringList &arguments, int priority)
{
    if (!QFile::exists(program))
        return -1;
    auto *process = new OrvProcess(priority, this);
    connect(process, &QProcess::finished, this, &OrvSambaControl::onRequestFinished);
    // A program that cannot start never sends finished.
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            requestFinished(process);
    });
    const int id = ++d->lastRequestId;
    d->runningRequests.insert(id, process);
    process->start(program, arguments, QIODevice::ReadWrite);
    return id;
}

void OrvSambaControl::onRequestFinished(int, QProcess::ExitStatus)
{
    requestFinished(qobject_cast<OrvProcess *>(sender()));
}

void OrvSambaControl::requestFinished(OrvProcess *process)
{
    for (auto it = d->runningRequests.begin(); it != d->runningRequests.end(); ++it) {
        if (it.value() == process) {
            d->runningRequests.erase(it);
            process->deleteLater();
            return;
        }
    }
}

int OrvSambaControl::startProcess(const QString &program)
{
    if (!QFile::exists(program))
        return -1;
    const QStringList arguments{QStringLiteral("-s"), configPath()};
    return startRequest(program, arguments, program == d->smbd ? SmbdNice : 0);
}

int OrvSambaControl::killProcess(qint64 pid)
{
    if (pid <= 1 || !QFile::exists(d->environment.procRoot + QLatin1Char('/') + QString::number(pid) + QStringLiteral("/status")))
        return -1;
    return startRequest(d->environment.kill, {QString::number(pid)}, 0);
}

QString OrvSambaControl::configText(bool withShares) const
{
    if (!isSafeName(d->workgroup) || !isSafeName(d->netbiosName)) {
        qWarning() << "OrvSambaControl: refusing a workgroup or NetBIOS name with control characters or brackets";
        return QString();
    }
    QString text;
    auto line = [&text](const QString &value) { text += QLatin1Char('\t') + value + QLatin1Char('\n'); };
    text += QStringLiteral("[global]\n");
    line(QStringLiteral("workgroup = ") + d->workgroup);
    line(QStringLiteral("netbios name = ") + d->netbiosName);
    line(QStringLiteral("socket options = TCP_NODELAY IPTOS_LOWDELAY SO_KEEPALIVE SO_RCVBUF=65536 SO_SNDBUF=65536"));
    line(QStringLiteral("security = user"));
    line(QStringLiteral("encrypt passwords = yes"));
    line(QStringLiteral("load printers = no"));
    line(QStringLiteral("log file = /var/log/samba/log.%m"));
    line(QStringLiteral("log level = 2"));
    line(QStringLiteral("syslog = 2"));
    line(QStringLiteral("max log size = 1000"));
    line(QStringLiteral("os level = 255"));
    line(QStringLiteral("local master = yes"));
    line(QStringLiteral("preferred master = yes"));
    line(QStringLiteral("server string = ") + QLatin1String(ServerString));
    line(QStringLiteral("domain master = yes"));
    line(QStringLiteral("wins support = no"));
    line(QStringLiteral("dns proxy = no"));
    line(QStringLiteral("guest ok = yes"));
    line(QStringLiteral("guest account = nobody"));
    line(QStringLiteral("unix charset = utf8"));
    line(QStringLiteral("dos charset = cp1251"));
    line(QStringLiteral("display charset = cp1251"));
    line(QStringLiteral("username map = ") + userMapPath());
    text += QLatin1Char('\n');
    if (!withShares)
        return text;

    for (const SharedDirectory &share : d->sharedDirectories) {
        bool safe = isSafeName(share.name) && !share.name.isEmpty() && isSafeValue(share.comment) && isSafeValue(share.path);
        for (const QString &hidden : share.hiddenNames)
            safe = safe && isSafeValue(hidden) && !hidden.contains(QLatin1Char('/'));
        if (!safe) {
            qWarning() << "OrvSambaControl: refusing share" << share.name.toUtf8().toPercentEncoding(" ")
                       << "with control characters, brackets or a slash in a hidden name";
            return QString();
        }
        text += QLatin1Char('[') + share.name + QStringLiteral("]\n");
        line(QStringLiteral("comment = ") + share.comment);
        line(QStringLiteral("path = ") + share.path);
        line(QStringLiteral("guest ok = ") + yesNo(share.guestAccess));
        line(QStringLiteral("read only = ") + yesNo(share.readOnly));
        line(QStringLiteral("hide dot files = ") + yesNo(share.hideDotFiles));
        if (!share.hiddenNames.isEmpty())
            line(QStringLiteral("hide files = /") + share.hiddenNames.join(QLatin1Char('/')) + QLatin1Char('/'));
        line(QStringLiteral("force user = root"));
        line(QStringLiteral("force group = root"));
        line(QStringLiteral("create mask = 1655"));
        line(QStringLiteral("directory mask = 1755"));
        line(QStringLiteral("inherit owner = yes"));
        line(QStringLiteral("inherit acls = yes"));
        line(QStringLiteral("inherit permissions = yes"));
        line(QStringLiteral("map acl inherit = yes"));
        line(QStringLiteral("locking = no"));
        text += QLatin1Char('\n');
    }
    return text;
}

bool OrvSambaControl::createConfig(bool withShares)
{
    const QString text = configText(withShares);
    if (text.isEmpty())
        return false;
    return writePrivateFile(d->environment.configDirectory, configPath(), text.toUtf8());
}

bool OrvSambaControl::createUser()
{
    static const char signature[] = "bool OrvSambaControl::createUser()";
    if (d->userName.isEmpty()) {
        qWarning() << signature << "User name is not set!";
        return false;
    }
    if (d->userPassword.isEmpty()) {
        qWarning() << signature << "User password is not set!";
        return false;
    }
    if (!d->isUserSafe()) {
        qWarning() << signature << "refusing a user name or password with control characters";
        return false;
    }
    const QByteArray userMap = "root = " + d->userName.toUtf8() + '\n';
    if (!writePrivateFile(d->environment.configDirectory, userMapPath(), userMap))
        return false;

    auto run = [this](const QStringList &arguments, const QByteArray &input) {
        OrvProcess process(0);
        process.start(d->environment.smbpasswd, arguments);
        if (!process.waitForStarted(UserToolLimitMs))
            return -1;
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(UserToolLimitMs)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    };
    const QByteArray password = d->userPassword.toUtf8();
    const QStringList common{QStringLiteral("-c"), configPath()};
    if (run(common + QStringList{QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("root")},
            password + '\n' + password + '\n')
        != 0) {
        qDebug() << signature << "Can't add user!";
        return false;
    }
    if (run(common + QStringList{QStringLiteral("-e"), QStringLiteral("root")}, QByteArray()) != 0) {
        qWarning() << signature << "Can't enable user!";
        return false;
    }
    return true;
}

bool OrvSambaControl::restartNmbd(const char *caller)
{
    if (d->nmbd.isEmpty()) {
        qWarning() << caller << "missing nmbd daemon !!!";
        return false;
    }
    if (startProcess(d->nmbd) > 0)
        d->nmbdStarted = true;
    return d->nmbdStarted;
}

void OrvSambaControl::runNmbdDaemon()
{
    static const char signature[] = "void OrvSambaControl::runNmbdDaemon()";
    if (d->nmbdStarted) {
        qWarning() << signature << "nmbd daemon already running!!!";
        return;
    }
    if (!createConfig(false)) {
        qWarning() << signature << "Can't create config!";
        return;
    }
    restartNmbd(signature);
}

OrvSambaControl::Error OrvSambaControl::start()
{
    static const char signature[] = "OrvSambaControl::Error OrvSambaControl::start()";
    if (isRunning())
        return AlreadyRunning;
    bool missing = false;
    if (d->workgroup.isEmpty()) {
        qWarning() << signature << "Workgroup is not set!";
        missing = true;
    }
    if (d->userName.isEmpty()) {
        qWarning() << signature << "User name is not set!";
        missing = true;
    }
    if (d->userPassword.isEmpty()) {
        qWarning() << signature << "User password is not set!";
        missing = true;
    }
    if (missing)
        return StartFailed;
    if (!d->isUserSafe()) {
        qWarning() << signature << "Can't create user!";
        return StartFailed;
    }
    if (!createConfig(true)) {
        qWarning() << signature << "Can't create config!";
        return StartFailed;
    }
    if (!createUser()) {
        qWarning() << signature << "Can't create user!";
        return StartFailed;
    }
    if (!d->nmbd.isEmpty()) {
        const qint64 pid = readPid(d->environment.nmbdPidFile);
        if (pid > 0)
            killProcess(pid);
        else
            qDebug() << signature << "nmbd daemon [" << pid << "] not running";
    }
    restartNmbd(signature);
    if (d->smbd.isEmpty()) {
        qWarning() << signature << "missing smbd daemon !!!";
        return SmbdMissing;
    }
    startProcess(d->smbd);
    d->expectedState = true;
    d->stateClock.start();
    d->stateTimer.start();
    return NoError;
}

OrvSambaControl::Error OrvSambaControl::stop()
{
    if (!isRunning())
        return NotRunning;
    const qint64 pid = readPid(d->environment.smbdPidFile);
    if (pid > 0)
        killProcess(pid);
    else
        qDebug() << "OrvSambaControl::Error OrvSambaControl::stop()"
                 << "smbd daemon [" << pid << "] not running";
    d->expectedState = false;
    d->stateClock.start();
    d->stateTimer.start();
    return NoError;
}

void OrvSambaControl::onCheckState()
{
    const bool running = isRunning();
    if (running == d->expectedState) {
        d->stateTimer.stop();
        Q_EMIT serviceState(running ? 1 : 0);
        return;
    }
    if (d->stateClock.isValid() && d->stateClock.elapsed() >= d->environment.stateCheckLimitMs) {
        d->stateTimer.stop();
        qWarning() << "void OrvSambaControl::onCheckState()"
                   << "smbd did not reach the expected state in time; it is" << (running ? "running" : "stopped");
        Q_EMIT serviceState(running ? 1 : 0);
    }
}

#include "moc_orvsambacontrol.cpp"
