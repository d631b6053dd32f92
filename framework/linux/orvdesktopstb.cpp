#include "linux/orvdesktopstb.h"

#include "core/orvapplication.h"
#include "core/orvlogmessage.h"
#include "linux/orvlinuxkerneltext.h"
#include "linux/orvlinuxstb_p.h"

#include <QtCore/QDir>

OrvDesktopStb::OrvDesktopStb(QObject *parent) : OrvDesktopStb(QStringLiteral("/"), parent)
{ }

OrvDesktopStb::OrvDesktopStb(const QString &root, QObject *parent)
    : OrvFakeStb(QDir(root).filePath(QStringLiteral("sys/class/net")), parent)
    , m_root(root)
{ }

OrvDesktopStb::~OrvDesktopStb() = default;

QList<QHostAddress> OrvDesktopStb::dns() const
{
    QByteArray text;
    if (!OrvLinuxFiles::read(QDir(m_root).filePath(QStringLiteral("etc/resolv.conf")), &text))
        return {};
    return OrvLinuxKernelText::nameServers(text);
}

QHostAddress OrvDesktopStb::gateway() const
{
    return gateway(defaultNetworkInterface());
}

QHostAddress OrvDesktopStb::gateway(const QString &iface) const
{
    QByteArray text;
    if (iface.isEmpty() || !OrvLinuxFiles::read(QDir(m_root).filePath(QStringLiteral("proc/net/route")), &text))
        return QHostAddress();
    QString missing;
    const QHostAddress address = OrvLinuxKernelText::defaultGateway(text, iface, &missing);
    if (!missing.isEmpty())
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "the route table has no column" << missing;
    return address;
}

QString OrvDesktopStb::currentFirmwareVersion() const
{
    return OrvApplication::version();
}

bool OrvDesktopStb::canPlaybackPremiumContent() const
{
    return true;
}

#include "moc_orvdesktopstb.cpp"
