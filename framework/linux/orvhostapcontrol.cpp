#include "linux/orvhostapcontrol.h"

#include "core/orvlogmessage.h"
#include "core/orvstb.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString OrvHostAPControl::conf = QStringLiteral("/mnt/persistent/hostapd.conf");
const QString OrvHostAPControl::varSsid = QStringLiteral("ssid");
const QString OrvHostAPControl::varPassphrase = QStringLiteral("wpa_passphrase");

namespace {

const char *const LogTag = "[OrvHostAPControl]";

void defaultReload()
{
    OrvStb *stb = OrvStb::instance();
    if (!stb) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << LogTag << "no process runner for the reload";
        return;
    }
    stb->executeProcess(QStringLiteral("/usr/bin/killall"), {QStringLiteral("-HUP"), QStringLiteral("hostapd")}, nullptr,
                        nullptr);
}

OrvHostAPControl::ReloadStep &reloadStep()
{
    static OrvHostAPControl::ReloadStep step = defaultReload;
    return step;
}

bool isValidKey(const QString &key)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_]+$"));
    return pattern.match(key).hasMatch();
}

bool readFile(const QString &path, QByteArray *contents)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *contents = file.readAll();
    return file.error() == QFileDevice::NoError;
}

// Writes beside the target, syncs, then renames: the old file stays whole
// until the new one is complete, and no copy is left behind.
bool replaceFile(const QString &path, const QByteArray &contents)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary = target + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return false;
    bool ok = fchmod(fd, 0600) == 0;
    qsizetype written = 0;
    while (ok && written < contents.size()) {
        const ssize_t n = write(fd, contents.constData() + written, size_t(contents.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        written += ok ? n : 0;
    }
    ok = ok && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    ok = ok && rename(temporary.constData(), target.constData()) == 0;
    if (!ok) {
        unlink(temporary.constData());
        return false;
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int dirFd = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return true;
}

} // namespace

void OrvHostAPControl::setReloadStep(ReloadStep step)
{
    reloadStep() = step ? std::move(step) : ReloadStep(defaultReload);
}

bool OrvHostAPControl::isValidValue(const QString &key, const QString &value)
{
    const QByteArray bytes = value.toUtf8();
    if (bytes.contains('\n') || bytes.contains('\r') || bytes.contains('\0'))
        return false;
    if (key == varSsid)
        return !bytes.isEmpty() && bytes.size() <= 32;
    if (key == varPassphrase) {
        static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
        if (bytes.size() == 64)
            return hex.match(value).hasMatch();
        if (bytes.size() < 8 || bytes.size() > 63)
            return false;
        for (char c : bytes) {
            if (c < 0x20 || c > 0x7e)
                return false;
        }
        return true;
    }
    return true;
}

QByteArray OrvHostAPControl::value(const QString &key)
{
    QByteArray contents;
    if (!isValidKey(key) || !readFile(conf, &contents))
        return QByteArray();
    const QByteArray prefix = key.toLatin1() + '=';
    QByteArray found;
    for (const QByteArray &line : contents.split('\n')) {
        if (line.startsWith(prefix))
            found = line.mid(prefix.size());
    }
    return found;
}

bool OrvHostAPControl::setValue(const QString &key, const QString &value)
{
    if (!isValidKey(key) || !isValidValue(key, value)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << LogTag << "refused the value of" << key;
        return false;
    }
    QByteArray contents;
    if (!readFile(conf, &contents)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << LogTag << "cannot read" << conf;
        return false;
    }
    const QByteArray prefix = key.toLatin1() + '=';
    QList<QByteArray> lines = contents.split('\n');
    for (QByteArray &line : lines) {
        if (line.startsWith(prefix))
            line = prefix + value.toUtf8();
    }
    if (!replaceFile(conf, lines.join('\n'))) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << LogTag << "cannot write" << conf;
        return false;
    }
    reloadStep()();
    return true;
}

QByteArray OrvHostAPControl::ssid()
{
    return value(varSsid);
}

QByteArray OrvHostAPControl::passphrase()
{
    return value(varPassphrase);
}

bool OrvHostAPControl::setSsid(const QString &ssid)
{
    return setValue(varSsid, ssid);
}

bool OrvHostAPControl::setPassphrase(const QString &passphrase)
{
    return setValue(varPassphrase, passphrase);
}
