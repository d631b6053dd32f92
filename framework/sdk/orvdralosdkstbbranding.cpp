// Branding file, service-platform address, proxy, firmware sources and the
// DHCP option files.

#include "sdk/orvdralosdkstb.h"
#include "sdk/orvdralosdkstb_p.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QUrl>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Trimmed, and cut at its first NUL byte.
QString brandingLine(QByteArray line)
{
    const int nul = line.indexOf('\0');
    if (nul >= 0)
        line.truncate(nul);
    return QString::fromUtf8(line.trimmed());
}

QString stripQuotes(QString text)
{
    int start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char('\''))
        ++start;
    int end = text.size();
    while (end > start && text.at(end - 1) == QLatin1Char('\''))
        --end;
    return text.mid(start, end - start);
}

const QStringList &dhcpNameFilters()
{
    static const QStringList filters{QStringLiteral("dhcp.info"), QStringLiteral("dhcp_*.info")};
    return filters;
}

} // namespace

QMap<QString, QVariant> OrvDraloSdkStbPrivate::parseBranding(const QByteArray &content)
{
    static const QRegularExpression pair(QStringLiteral("\\s*([\\w\\d_]+)\\s*=\\s*([^\\s].*)$"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QMap<QString, QVariant> settings;
    const QList<QByteArray> lines = content.split('\n');
    for (const QByteArray &raw : lines) {
        const QString line = brandingLine(raw);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch match = pair.match(line);
        if (!match.hasMatch())
            continue;
        settings.insert(match.captured(1), match.captured(2));
        qDebug() << "OrvDraloSdkStbPrivate::readBrandingSettings()" << match.captured(1) << "=" << match.captured(2);
    }
    return settings;
}

QMap<QString, QVariant> OrvDraloSdkStbPrivate::readBrandingSettings(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseBranding(file.readAll());
}

QVector<QString> OrvDraloSdkStbPrivate::splitResetKeys(const QString &text)
{
    static const QRegularExpression separator(QStringLiteral("[,; ]"));
    QVector<QString> keys;
    qsizetype start = 0;
    QRegularExpressionMatchIterator it = separator.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        keys.append(text.mid(start, match.capturedStart() - start));
        start = match.capturedEnd();
    }
    const QString rest = text.mid(start);
    if (!rest.isEmpty())
        keys.append(rest);
    return keys;
}

bool OrvDraloSdkStbPrivate::parseForcedSpyServer(const QString &text, QString *host, quint16 *port)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.isEmpty())
        return false;
    const QString address = parts.first().trimmed();
    if (address.isEmpty())
        return false;
    quint16 number = 0;
    if (parts.size() > 1)
        number = parts.at(1).trimmed().toUShort();
    *host = address;
    *port = number == 0 ? 5040 : number;
    return true;
}

QStringList OrvDraloSdkStbPrivate::trustedDhcpFiles() const
{
    QStringList files;
    const QDir dir(paths.dhcpDirectory);
    const QStringList names = dir.entryList(dhcpNameFilters(), QDir::Files | QDir::System | QDir::Readable, QDir::Unsorted);
    const uid_t self = ::getuid();
    for (const QString &name : names) {
        const QString path = dir.filePath(name);
        struct stat st = {};
        const QByteArray native = QFile::encodeName(path);
        if (::lstat(native.constData(), &st) != 0)
            continue;
        if (!S_ISREG(st.st_mode) || (st.st_uid != 0 && st.st_uid != self) || (st.st_mode & (S_IWGRP | S_IWOTH))) {
            qWarning() << "OrvDraloSdkStbPrivate::readDhcpSettings(const QString&)"
                       << "ignoring untrusted DHCP option file" << path;
            continue;
        }
        files.append(path);
    }
    return files;
}

QMap<QString, QVariant> OrvDraloSdkStbPrivate::readDhcpSettings(const QString &iface) const
{
    QStringList files = trustedDhcpFiles();
    const QString preferred = QStringLiteral("dhcp_%1.info").arg(iface);
    for (int i = 0; i < files.size(); ++i) {
        if (QFileInfo(files.at(i)).fileName() == preferred) {
            files.append(files.takeAt(i));
            break;
        }
    }
    QMap<QString, QVariant> options;
    for (const QString &path : std::as_const(files)) {
        QSettings ini(path, QSettings::IniFormat);
        for (const char *key : {"middleware_url", "proxy"}) {
            const QString name = QLatin1String(key);
            if (ini.contains(name))
                options.insert(name, stripQuotes(ini.value(name).toString()));
        }
        for (const char *key : {"custom0", "custom1", "custom2"}) {
            const QString name = QLatin1String(key);
            if (ini.contains(name))
                options.insert(name, ini.value(name));
        }
    }
    return options;
}

QString OrvDraloSdkStb::middlewareServer() const
{
    if (!d->middlewareServer.isEmpty())
        return d->middlewareServer;
    if (!d->forcedMiddlewareUrl.isEmpty())
        return d->forcedMiddlewareUrl;
    const QString dhcp = d->readDhcpSettings(defaultNetworkInterface()).value(QStringLiteral("middleware_url")).toString();
    if (!dhcp.isEmpty())
        return dhcp;
    return d->defaultMiddlewareUrl;
}

int OrvDraloSdkStb::middlewareUrlSource() const
{
    if (!d->middlewareServer.isEmpty() || !d->forcedMiddlewareUrl.isEmpty())
        return MiddlewareExplicit;
    if (!d->readDhcpSettings(defaultNetworkInterface()).value(QStringLiteral("middleware_url")).toString().isEmpty())
        return MiddlewareDhcp;
    if (!d->defaultMiddlewareUrl.isEmpty())
        return MiddlewareBackend;
    return MiddlewareNone;
}

OrvStb::Error OrvDraloSdkStb::setMiddlewareServer(const QString &server)
{
    d->middlewareServer = server;
    return NoError;
}

QString OrvDraloSdkStb::proxy() const
{
    if (!d->proxy.isEmpty())
        return d->proxy;
    return d->readDhcpSettings(defaultNetworkInterface()).value(QStringLiteral("proxy")).toString();
}

OrvStb::Error OrvDraloSdkStb::setProxy(const QString &proxy)
{
    d->proxy = proxy;
    return NoError;
}

QList<QUrl> OrvDraloSdkStb::firmwareDownloadUrls() const
{
    QList<QUrl> urls;
    const QString preferred = QStringLiteral("dhcp_%1.info").arg(defaultNetworkInterface());
    const QStringList files = d->trustedDhcpFiles();
    for (const QString &path : files) {
        QSettings ini(path, QSettings::IniFormat);
        if (!ini.contains(QStringLiteral("upgrade_url")))
            continue;
        const QUrl url(ini.value(QStringLiteral("upgrade_url")).toString());
        if (!url.isValid())
            continue;
        if (QFileInfo(path).fileName() == preferred)
            urls.prepend(url);
        else
            urls.append(url);
    }
    QFile branding(d->paths.brandingFile);
    if (branding.open(QIODevice::ReadOnly)) {
        static const QRegularExpression upgrade(QStringLiteral("\\s*BRANDING_DEFAULT_UPGRADE_URL\\s*=\\s*([^\\s].*)$"));
        const QList<QByteArray> lines = branding.readAll().split('\n');
        for (const QByteArray &raw : lines) {
            const QRegularExpressionMatch match = upgrade.match(brandingLine(raw));
            if (!match.hasMatch())
                continue;
            const QUrl url(match.captured(1));
            if (url.isValid())
                urls.append(url);
        }
    }
    return urls;
}
