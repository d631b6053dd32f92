#include "network/firmware/stbconfiguration.h"
#include "network/firmware/stbconfiguration_p.h"

#include "core/orvlogmessage.h"
#include "core/orvstb.h"

#include <dralosdk/sysinfo.h>

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>

#include <sys/stat.h>
#include <unistd.h>

namespace Orv {
namespace Firmware {

namespace {

QString &dhcpPathTemplate()
{
    static QString path = QStringLiteral("/tmp/dhcp_%1.info");
    return path;
}

QString &brandingPath()
{
    static QString path = QStringLiteral("/etc/branding/branding.conf");
    return path;
}

struct DefaultServer
{
    QString host = QStringLiteral(ORV_FIRMWARE_DEFAULT_HOST);
    int port = -1;
};

DefaultServer &defaultServer()
{
    static DefaultServer server;
    return server;
}

OrvStb *device()
{
    OrvStb *stb = OrvStb::instance();
    if (!stb)
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "StbConfiguration: no device object";
    return stb;
}

// The DHCP answer's "upgrade_url"; *stop is set when the key holds text,
// valid or not, so that the branding file is not read.
void appendDhcpSource(SourcesList *sources, bool *stop)
{
    *stop = false;
    OrvStb *stb = device();
    if (!stb)
        return;
    const QString path = dhcpPathTemplate().arg(stb->defaultNetworkInterface());
    if (!QFile::exists(path))
        return;
    if (!Sources::isTrustedDhcpFile(path)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << "StbConfiguration: ignoring" << path << "(not a regular file of a trusted owner)";
        return;
    }
    QSettings settings(path, QSettings::IniFormat);
    // The INI reader splits values at commas; a URL may hold some.
    const QVariant value = settings.value(QStringLiteral("upgrade_url"));
    const QString text =
        value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(',')) : value.toString();
    if (text.isEmpty())
        return;
    *stop = true;
    const QUrl url(text);
    if (url.isValid())
        sources->append(SourceInfo{url, SourceInfo::Origin_Dhcp});
}

void appendBrandingSources(SourcesList *sources)
{
    QFile file(brandingPath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    while (!file.atEnd()) {
        const QList<QUrl> urls = Sources::brandingLineUrls(file.readLine());
        for (const QUrl &url : urls)
            sources->append(SourceInfo{url, SourceInfo::Origin_Branding});
    }
}

} // namespace

namespace Sources {

QList<QUrl> brandingLineUrls(const QByteArray &rawLine)
{
    static const QRegularExpression pattern(QStringLiteral("\\s*BRANDING_DEFAULT_UPGRADE_URL\\s*=\\s*([^\\s].*[^\\s])\\s*$"));
    QByteArray line = rawLine.trimmed();
    const int nul = line.indexOf('\0');
    if (nul >= 0)
        line.truncate(nul);
    // A commented-out setting is not a setting.
    if (line.startsWith('#'))
        return {};
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(line));
    if (!match.hasMatch())
        return {};
    QList<QUrl> urls;
    const QStringList pieces = match.captured(1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        const QUrl url(piece);
        if (url.isValid())
            urls.append(url);
    }
    return urls;
}

bool isTrustedDhcpFile(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    if (!S_ISREG(info.st_mode))
        return false;
    if (info.st_uid != 0 && info.st_uid != ::geteuid())
        return false;
    return (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace Sources

QString StbConfiguration::macAddress()
{
    OrvStb *stb = device();
    return stb ? stb->macAddress() : QString();
}

QString StbConfiguration::serial()
{
    OrvStb *stb = device();
    return stb ? stb->serial() : QString();
}

QString StbConfiguration::vendorName()
{
    OrvStb *stb = device();
    return stb ? stb->vendorName() : QString();
}

QString StbConfiguration::deviceId()
{
    OrvStb *stb = device();
    return stb ? stb->boardName() : QString();
}

int StbConfiguration::hardwareRevision()
{
    return 0;
}

Version StbConfiguration::firmwareVersion()
{
    OrvStb *stb = device();
    return stb ? Version::fromString(stb->currentFirmwareVersion()) : Version();
}

QString StbConfiguration::downloadDirPath()
{
    OrvStb *stb = device();
    if (stb && (stb->boardType() == 4 || stb->boardType() == 5))
        return QStringLiteral("/mnt/persistent");
    return QString();
}

SourcesList StbConfiguration::firmwareSources()
{
    SourcesList sources;
    QUrl defaultSource;
    defaultSource.setScheme(QStringLiteral("http"));
    defaultSource.setHost(defaultServer().host);
    defaultSource.setPort(defaultServer().port);
    defaultSource.setPath(QStringLiteral("/firmware/http/%1/").arg(QString::fromStdString(DraloSdk::SysInfo::boardName())));
    sources.append(SourceInfo{defaultSource, SourceInfo::Origin_Default});

    bool dhcpDecides = false;
    appendDhcpSource(&sources, &dhcpDecides);
    if (!dhcpDecides)
        appendBrandingSources(&sources);
    return sources;
}

QString StbConfiguration::dhcpInfoPathTemplate()
{
    return dhcpPathTemplate();
}

void StbConfiguration::setDhcpInfoPathTemplate(const QString &pathTemplate)
{
    dhcpPathTemplate() = pathTemplate;
}

QString StbConfiguration::brandingFilePath()
{
    return brandingPath();
}

void StbConfiguration::setBrandingFilePath(const QString &path)
{
    brandingPath() = path;
}

QString StbConfiguration::defaultFirmwareHost()
{
    return defaultServer().host;
}

void StbConfiguration::setDefaultFirmwareHost(const QString &host, int port)
{
    defaultServer().host = host;
    defaultServer().port = port;
}

} // namespace Firmware
} // namespace Orv
