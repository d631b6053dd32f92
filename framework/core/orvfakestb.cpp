#include "core/orvfakestb.h"

#include "core/orvdesktopkeytranslator.h"
#include "core/orvfakestbpriv.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtNetwork/QNetworkInterface>

class OrvFakeStbPrivate
{
public:
    OrvFakeStbPriv settings;
    OrvDesktopKeyTranslator keys;
    QString sysNetRoot = QStringLiteral("/sys/class/net");
    OrvStb::PowerState power = OrvStb::Normal;
    QString timeZone;

    QString sysEntry(const QString &iface, const char *name) const
    {
        return sysNetRoot + QLatin1Char('/') + iface + QLatin1Char('/') + QLatin1String(name);
    }

    static QNetworkAddressEntry firstIPv4(const QString &iface)
    {
        const QNetworkInterface netif = QNetworkInterface::interfaceFromName(iface);
        for (const QNetworkAddressEntry &entry : netif.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                return entry;
        }
        return QNetworkAddressEntry();
    }
};

OrvFakeStb::OrvFakeStb(QObject *parent) : OrvStb(parent), f(new OrvFakeStbPrivate)
{ }

OrvFakeStb::OrvFakeStb(const QString &sysNetRoot, QObject *parent) : OrvFakeStb(parent)
{
    f->sysNetRoot = sysNetRoot;
}

OrvFakeStb::~OrvFakeStb() = default;

QString OrvFakeStb::macAddress() const
{
    return f->settings.macAddress();
}

QString OrvFakeStb::serial() const
{
    return f->settings.serial();
}

QString OrvFakeStb::modelName() const
{
    return QStringLiteral("Desktop");
}

QList<QHostAddress> OrvFakeStb::dns() const
{
    return {};
}

QHostAddress OrvFakeStb::netMask() const
{
    return netMask(defaultNetworkInterface());
}

QHostAddress OrvFakeStb::ipAddress() const
{
    return ipAddress(defaultNetworkInterface());
}

QHostAddress OrvFakeStb::gateway() const
{
    return QHostAddress();
}

QString OrvFakeStb::defaultNetworkInterface() const
{
    for (const QNetworkInterface &netif : QNetworkInterface::allInterfaces()) {
        const QNetworkInterface::InterfaceFlags flags = netif.flags();
        if ((flags & QNetworkInterface::IsUp) && (flags & QNetworkInterface::IsRunning)
            && !(flags & QNetworkInterface::IsLoopBack))
            return netif.name();
    }
    return QString();
}

OrvStb::NetworkInterfaceMedia OrvFakeStb::networkInterfaceMedia(const QString &iface) const
{
    // Names come from callers: only plain interface names reach the file system.
    if (iface.isEmpty() || iface.contains(QLatin1Char('/')) || iface.startsWith(QLatin1Char('.')))
        return MediaUnknown;
    if (!QFileInfo::exists(f->sysNetRoot + QLatin1Char('/') + iface))
        return MediaUnknown;
    if (QFileInfo::exists(f->sysEntry(iface, "wireless")) || QFileInfo::exists(f->sysEntry(iface, "phy80211")))
        return MediaWireless;
    QFile type(f->sysEntry(iface, "type"));
    // ARPHRD_LOOPBACK
    if (type.open(QIODevice::ReadOnly) && type.readAll().trimmed() == "772")
        return MediaLoopback;
    if (QFileInfo::exists(f->sysEntry(iface, "device")))
        return MediaWired;
    return MediaVirtual;
}

bool OrvFakeStb::isNetworkInterfaceCarrierDetected(const QString &iface) const
{
    if (iface.isEmpty() || iface.contains(QLatin1Char('/')) || iface.startsWith(QLatin1Char('.')))
        return false;
    QFile carrier(f->sysEntry(iface, "carrier"));
    // Reading "carrier" of a downed interface fails: no carrier.
    return carrier.open(QIODevice::ReadOnly) && carrier.readAll().trimmed() == "1";
}

QHostAddress OrvFakeStb::ipAddress(const QString &iface) const
{
    return OrvFakeStbPrivate::firstIPv4(iface).ip();
}

QHostAddress OrvFakeStb::netMask(const QString &iface) const
{
    return OrvFakeStbPrivate::firstIPv4(iface).netmask();
}

void OrvFakeStb::reboot() const
{ }

OrvStb::PowerState OrvFakeStb::powerState() const
{
    return f->power;
}

OrvStb::Error OrvFakeStb::setPowerState(PowerState state)
{
    f->power = state;
    return NoError;
}

void OrvFakeStb::reflash()
{ }

bool OrvFakeStb::setCurrentDateTime(const QDateTime &)
{
    // The host's clock is not ours to set.
    return false;
}

QDateTime OrvFakeStb::currentDateTime() const
{
    // The device's own clock, the source that application time adjusts.
    return QDateTime::currentDateTime();
}

OrvVideoOutputList OrvFakeStb::availableJointOutputInterfaces() const
{
    return f->settings.availableJointOutputInterfaces();
}

OrvVideoOutput OrvFakeStb::selectedJointOutputInterface() const
{
    return f->settings.selectedJointOutputInterface();
}

bool OrvFakeStb::needRebootToSelectJointOutputInterface(const OrvVideoOutput &output) const
{
    return f->settings.needRebootToSelectJointOutputInterface(output);
}

OrvStb::Error OrvFakeStb::selectJointOutputInterface(const OrvVideoOutput &output)
{
    return f->settings.selectJointOutputInterface(output);
}

OrvVideoOutputList OrvFakeStb::availableOutputInterfacesWithAdjustableModes() const
{
    return f->settings.availableOutputInterfacesWithAdjustableModes();
}

QList<OrvStb::OutputMode> OrvFakeStb::supportedOutputModes(const OrvVideoOutput &output) const
{
    return f->settings.supportedOutputModes(output);
}

OrvStb::OutputMode OrvFakeStb::currentOutputMode(const OrvVideoOutput &output) const
{
    return f->settings.currentOutputMode(output);
}

bool OrvFakeStb::needRebootToSetOutputMode(const OrvVideoOutput &output) const
{
    return f->settings.needRebootToSetOutputMode(output);
}

OrvStb::Error OrvFakeStb::setOutputMode(const OrvVideoOutput &output, OutputMode mode, bool save)
{
    return f->settings.setOutputMode(output, mode, save);
}

QList<OrvStb::OutputAspectRatio> OrvFakeStb::supportedOutputAspectRatios() const
{
    return f->settings.supportedOutputAspectRatios();
}

OrvStb::Error OrvFakeStb::setOutputAspectRatio(OutputAspectRatio ratio)
{
    return f->settings.setOutputAspectRatio(ratio);
}

OrvStb::OutputAspectRatio OrvFakeStb::outputAspectRatio() const
{
    return f->settings.outputAspectRatio();
}

QString OrvFakeStb::currentTZ() const
{
    return f->timeZone;
}

OrvStb::Error OrvFakeStb::setTZ(const QString &zone, bool)
{
    f->timeZone = zone;
    return NoError;
}

QSet<OrvStb::AudioCodec> OrvFakeStb::audioCodecsSupportingDownmix() const
{
    return f->settings.audioCodecsSupportingDownmix();
}

OrvStb::AudioDownmix OrvFakeStb::isAudioCodecDownmixed(AudioCodec codec) const
{
    return f->settings.isAudioCodecDownmixed(codec);
}

OrvStb::Error OrvFakeStb::setAudioCodecDownmix(AudioCodec codec, AudioDownmix downmix)
{
    return f->settings.setAudioCodecDownmixed(codec, downmix);
}

OrvStb::Error OrvFakeStb::setGraphicResolution(GraphicResolution resolution)
{
    return f->settings.setGraphicResolution(resolution);
}

OrvStb::GraphicResolution OrvFakeStb::graphicResolution() const
{
    return f->settings.graphicResolution();
}

QList<OrvStb::GraphicResolution> OrvFakeStb::supportedGraphicResolutions() const
{
    return f->settings.supportedGraphicResolutions();
}

int OrvFakeStb::translateKey(int key, Qt::KeyboardModifiers &modifiers) const
{
    return f->keys.translateKey(key, modifiers);
}

QString OrvFakeStb::translateText(const QKeyEvent *event, int key, const Qt::KeyboardModifiers &modifiers) const
{
    return f->keys.translateText(event, key, modifiers);
}

#include "moc_orvfakestb.cpp"
