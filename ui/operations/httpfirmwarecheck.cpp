#include "operations/httpfirmwarecheck.h"

#include "operations/firmwarecheckhost.h"

#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvnotification.h"
#include "network/firmware/image.h"
#include "network/firmware/intervalcheckeranddownloader.h"
#include "network/firmware/stbconfiguration.h"
#include "network/orvnetworktester.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtNetwork/QHostInfo>
#include <QtNetwork/QSslSocket>

namespace Zu {

namespace {

const char HttpFirmwareCheckTag[] = "HTTP_FIRMWARE_CHECK:";
const char HttpFirmwareCheckDefaultProbeHost[] = "www.google.com";
const int HttpFirmwareCheckDefaultProbePort = 443;
const int HttpFirmwareCheckMediaWired = 2;
const int HttpFirmwareCheckMediaWireless = 4;
const int HttpFirmwareCheckMediaConnected = 2;

OrvLogMessage httpFirmwareCheckLog()
{
    OrvLogMessage message(OrvLog::Info, OrvLog::Network);
    message << HttpFirmwareCheckTag;
    return message;
}

QString httpFirmwareCheckProbeHost()
{
    const OrvConfig *config = OrvConfig::instance();
    const QString host =
        config ? config->value(QStringLiteral("FirmwareCheck"), QStringLiteral("probeHost")).toString().trimmed() : QString();
    return host.isEmpty() ? QString::fromLatin1(HttpFirmwareCheckDefaultProbeHost) : host;
}

int httpFirmwareCheckProbePort()
{
    const OrvConfig *config = OrvConfig::instance();
    const QVariant value = config ? config->value(QStringLiteral("FirmwareCheck"), QStringLiteral("probePort")) : QVariant();
    if (!value.isValid())
        return HttpFirmwareCheckDefaultProbePort;
    bool ok = false;
    const int port = value.toString().trimmed().toInt(&ok);
    if (ok && port > 0 && port < 65536)
        return port;
    OrvLogMessage(OrvLog::Warning, OrvLog::Network) << HttpFirmwareCheckTag << "wrong probePort value" << value.toString()
                                                    << "; keeping" << HttpFirmwareCheckDefaultProbePort;
    return HttpFirmwareCheckDefaultProbePort;
}

} // namespace

const QString HttpFirmwareCheck::DialogID = QStringLiteral("HttpFirmwareCheck_DialogID");

HttpFirmwareCheck::HttpFirmwareCheck(QObject *parent) : HttpFirmwareCheck(nullptr, parent)
{ }

HttpFirmwareCheck::HttpFirmwareCheck(FirmwareCheckHost *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_probeHost(httpFirmwareCheckProbeHost())
    , m_probePort(httpFirmwareCheckProbePort())
{
    if (!m_host) {
        m_ownHost.reset(new AppFirmwareCheckHost(nullptr));
        m_host = m_ownHost.get();
    }
    m_probeSocket = new QSslSocket(this);
    connect(m_probeSocket, &QSslSocket::encrypted, this, &HttpFirmwareCheck::onInternetConnectionChecked);
    connect(m_probeSocket, &QAbstractSocket::errorOccurred, this, &HttpFirmwareCheck::onInternetConnectionError);

    m_internetProbeTimer.setSingleShot(true);
    m_internetProbeTimer.setInterval(5000);
    connect(&m_internetProbeTimer, &QTimer::timeout, this, &HttpFirmwareCheck::onInternetConnectionTimeout);
    m_dnsDelayTimer.setSingleShot(true);
    m_dnsDelayTimer.setInterval(5000);
    connect(&m_dnsDelayTimer, &QTimer::timeout, this, &HttpFirmwareCheck::startDnsResolving);

    m_checker = new Orv::Firmware::IntervalCheckerAndDownloader(this);
    m_checker->setCheckTimeout(5000);
    m_checker->setCheckInterval(15000);
    m_downloadDirPath = Orv::Firmware::StbConfiguration::downloadDirPath();
    m_checker->setDownloadDirPath(m_downloadDirPath);
    m_checker->setAutoDownload(false);
    connect(m_checker, &Orv::Firmware::IntervalCheckerAndDownloader::checked, this, &HttpFirmwareCheck::onFirmwareChecked);
    connect(m_checker, &Orv::Firmware::IntervalCheckerAndDownloader::downloadDone, this, &HttpFirmwareCheck::onDownloadDone);

    connect(&m_machine, &HttpFirmwareCheckFSM::stateEntered, this, &HttpFirmwareCheck::onStateEntered);
    connect(&m_machine, &HttpFirmwareCheckFSM::stateExited, this, &HttpFirmwareCheck::onStateExited);
    connect(&m_machine, &HttpFirmwareCheckFSM::command, this, &HttpFirmwareCheck::handleCommand);
}

HttpFirmwareCheck::~HttpFirmwareCheck()
{
    // The machine is a member and goes after the slots it calls; nothing of
    // it may reach a half-destroyed check.
    disconnect(&m_machine, nullptr, this, nullptr);
    m_probeSocket->disconnect(this);
    m_checker->disconnect(this);
    if (m_busy)
        m_host->leaveBusyState();
}

void HttpFirmwareCheck::setNetworkConnected(bool connected)
{
    m_machine.setNetworkConnected(connected);
}

void HttpFirmwareCheck::setAutoDeleteOnFinish(bool autoDelete)
{
    m_autoDeleteOnFinish = autoDelete;
}

void HttpFirmwareCheck::setDownloadDirPath(const QString &path)
{
    m_downloadDirPath = path;
    m_checker->setDownloadDirPath(path);
}

void HttpFirmwareCheck::setProbeTimeouts(int internetMsecs, int dnsDelayMsecs)
{
    m_internetProbeTimer.setInterval(internetMsecs);
    m_dnsDelayTimer.setInterval(dnsDelayMsecs);
}

void HttpFirmwareCheck::run()
{
    if (!m_listening) {
        if (OrvNetworkTester *tester = m_host->networkTester()) {
            connect(tester, &OrvNetworkTester::networkMediaChanged, this, &HttpFirmwareCheck::onNetworkMediaChanged);
            m_listening = true;
        }
    }
    m_machine.wantToCheck();
}

void HttpFirmwareCheck::showTextInDialog(const QString &text)
{
    OrvNotificationPtr notification(new OrvNotification(QString(), text, OrvNotification::Highest));
    notification->setAllowButtonIfNoActions(false);
    notification->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_host->showText(DialogID, notification);
}

bool HttpFirmwareCheck::imageIsWaiting() const
{
    if (m_downloadDirPath.isEmpty())
        return false;
    const QDir dir(m_downloadDirPath);
    return QFile::exists(dir.filePath(QLatin1String(Orv::Firmware::Image::Filename)))
           && QFile::exists(dir.filePath(QLatin1String(Orv::Firmware::Image::ConfigFilename)));
}

void HttpFirmwareCheck::onStateEntered(int state)
{
    switch (state) {
    case HttpFirmwareCheckFSM::NetworkWizard:
        httpFirmwareCheckLog() << "Open network wizard. We need network to check new firmware";
        m_host->openNetworkSettings();
        break;
    case HttpFirmwareCheckFSM::CheckingInternet:
        httpFirmwareCheckLog() << "Try to check Internet availability...";
        m_probeSocket->abort();
        m_probeSocket->connectToHostEncrypted(m_probeHost, quint16(m_probePort), QIODevice::ReadWrite);
        m_internetProbeTimer.start();
        break;
    case HttpFirmwareCheckFSM::WaitingForDns: m_dnsDelayTimer.start(); break;
    case HttpFirmwareCheckFSM::RestartNeeded:
        httpFirmwareCheckLog() << "We need restart to re-read DNS settings";
        showTextInDialog(tr("RESTART_TO_REFRESH_DNS"));
        break;
    case HttpFirmwareCheckFSM::CheckingFirmware:
        httpFirmwareCheckLog() << "Check for new firmware...";
        showTextInDialog(tr("CHECK_FOR_NEW_FIRMWARE"));
        m_busy = true;
        m_host->enterBusyState();
        m_checker->start();
        m_checkResults = 0;
        break;
    case HttpFirmwareCheckFSM::NoNewFirmware:
        httpFirmwareCheckLog() << "No new firmware";
        showTextInDialog(tr("NO_NEW_FIRMWARE"));
        break;
    case HttpFirmwareCheckFSM::LoadingFirmware:
        httpFirmwareCheckLog() << "Loading new firmware...";
        showTextInDialog(tr("LOADING_NEW_FIRMWARE"));
        m_busy = true;
        m_host->enterBusyState();
        break;
    case HttpFirmwareCheckFSM::FirmwareLoaded:
        httpFirmwareCheckLog() << "Firmware loaded successfully";
        showTextInDialog(tr("FIRMWARE_LOADED_SUCCESSFULLY_REBOOT"));
        break;
    case HttpFirmwareCheckFSM::LoadingError:
        httpFirmwareCheckLog() << "Firmware loading error";
        showTextInDialog(tr("FIRMWARE_LOADING_ERROR"));
        break;
    case HttpFirmwareCheckFSM::Finished:
        if (m_autoDeleteOnFinish) {
            httpFirmwareCheckLog() << "Operation finished and is going to be deleted";
            deleteLater();
        }
        break;
    default: break;
    }
}

void HttpFirmwareCheck::onStateExited(int state)
{
    switch (state) {
    case HttpFirmwareCheckFSM::NetworkWizard:
        httpFirmwareCheckLog() << "Close network wizard";
        m_host->closeNetworkSettings();
        break;
    case HttpFirmwareCheckFSM::CheckingFirmware:
    case HttpFirmwareCheckFSM::LoadingFirmware:
        if (m_busy) {
            m_busy = false;
            m_host->leaveBusyState();
        }
        break;
    default: break;
    }
}

void HttpFirmwareCheck::handleCommand(int command)
{
    switch (command) {
    case HttpFirmwareCheckFSM::Reboot: m_host->rebootStb(); break;
    case HttpFirmwareCheckFSM::RestartApplication:
        httpFirmwareCheckLog() << "Restart application to re-read /etc/resolve.conf";
        m_host->restartApplication();
        break;
    case HttpFirmwareCheckFSM::ContinueLoading:
        httpFirmwareCheckLog() << "Continue app loading...";
        m_host->removeText(DialogID);
        Q_EMIT newFirmwareNotFound();
        break;
    case HttpFirmwareCheckFSM::LoadFirmware:
        httpFirmwareCheckLog() << "Start loading new firmware...";
        // Setting the folder again removes what an earlier attempt left.
        m_checker->setDownloadDirPath(m_downloadDirPath);
        m_checker->download();
        break;
    default: break;
    }
}

void HttpFirmwareCheck::onNetworkMediaChanged(int media, int event)
{
    if ((media == HttpFirmwareCheckMediaWired || media == HttpFirmwareCheckMediaWireless)
        && event == HttpFirmwareCheckMediaConnected)
        m_machine.networkHasBeenConnected();
}

void HttpFirmwareCheck::startDnsResolving()
{
    httpFirmwareCheckLog() << "Try to resolve host" << m_probeHost << "to check DNS resolving...";
    QPointer<HttpFirmwareCheck> self(this);
    m_host->lookupHost(m_probeHost, this, [self](const QHostInfo &info) {
        if (self)
            self->onDnsResolveFinished(info);
    });
}

void HttpFirmwareCheck::onDnsResolveFinished(const QHostInfo &host)
{
    const bool ok = host.error() == QHostInfo::NoError && !host.addresses().isEmpty();
    httpFirmwareCheckLog() << "DNS resolve is" << (ok ? "OK" : "FAILED");
    if (ok)
        m_machine.dnsResolvedOk();
    else
        m_machine.dnsResolveFailed();
}

void HttpFirmwareCheck::onFirmwareChecked(bool newAvailable)
{
    ++m_checkResults;
    // The first "none" is never final: the next periodic answer decides.
    if (!newAvailable && m_checkResults <= 1)
        return;
    m_checker->stop();
    httpFirmwareCheckLog() << "New firmware is" << (newAvailable ? "found" : "NOT found");
    if (newAvailable)
        m_machine.newFirmwareFound();
    else
        m_machine.newFirmwareNotFound();
}

void HttpFirmwareCheck::onDownloadDone(bool ok)
{
    if (ok && !imageIsWaiting()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << HttpFirmwareCheckTag << "the loaded image is not in place";
        ok = false;
    }
    if (ok) {
        httpFirmwareCheckLog() << "New firmware loaded successfully";
        m_machine.newFirmwareLoaded();
        return;
    }
    httpFirmwareCheckLog() << "Firmware loading error";
    m_machine.firmwareLoadError();
}

void HttpFirmwareCheck::onInternetConnectionChecked()
{
    m_internetProbeTimer.stop();
    httpFirmwareCheckLog() << "Internet is available.";
    m_probeSocket->disconnectFromHost();
    m_machine.internetAvailable();
}

void HttpFirmwareCheck::onInternetConnectionError(QAbstractSocket::SocketError socketError)
{
    m_internetProbeTimer.stop();
    httpFirmwareCheckLog() << "An error occured during internet availability check, code:" << int(socketError);
    m_machine.internetUnavailable();
}

void HttpFirmwareCheck::onInternetConnectionTimeout()
{
    m_probeSocket->abort();
    httpFirmwareCheckLog() << "Internet availability check timed out.";
    m_machine.internetUnavailable();
}

} // namespace Zu

#include "moc_httpfirmwarecheck.cpp"
