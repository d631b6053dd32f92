#include "linux/qwpasupplicantcontrol.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "linux/qwpasupplicantcontrol_p.h"
#include "linux/wpa_ctrl.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSocketNotifier>
#include <QtCore/QTimer>

#include <dirent.h>

namespace {

const char WpaSupplicantCtrlIfPath[] = "/var/run/wpa_supplicant";
const char WpaSupplicantCtrlIfGlobal[] = "/var/run/wpa_supplicant-global";
const int ReplySize = 4096;
const int NetworkListReplySize = 2048;
const int DisconnectWaitMs = 5000;

// Command words whose requests and replies are logged.
const char *const verbose_cmd[] = {"PING",
                                   "SCAN",
                                   "AP_SCAN",
                                   "ADD_NETWORK",
                                   "REMOVE_NETWORK",
                                   "SET_NETWORK",
                                   "SELECT_NETWORK",
                                   "ENABLE_NETWORK",
                                   "DISABLE_NETWORK",
                                   "LIST_NETWORKS",
                                   "RECONNECT",
                                   "DISCONNECT",
                                   "SET",
                                   "SAVE_CONFIG",
                                   "INTERFACES",
                                   "STATUS",
                                   "SET",
                                   "GET_CAPABILITY",
                                   "REASSOCIATE",
                                   "RECONFIGURE",
                                   "PREAUTH",
                                   nullptr};
const char *const *const verbose_cmd_reply = verbose_cmd;

bool isListed(const char *const *list, const QByteArray &word)
{
    for (; *list; ++list) {
        if (word == *list)
            return true;
    }
    return false;
}

OrvLogMessage wifiLog(int level)
{
    OrvLogMessage message(level, OrvLog::Network);
    message << "Wi-Fi:";
    return message;
}

WpaCommand command(const char *name, const QByteArray &arg = QByteArray())
{
    WpaCommand cmd(QString::fromLatin1(name));
    if (!arg.isNull())
        cmd.args.append(arg);
    return cmd;
}

} // namespace

QWpaSupplicantControlPrivate::QWpaSupplicantControlPrivate(const QString &dir, const QString &globalPath)
    : ctrlDir(dir)
    , globalCtrlPath(globalPath)
{
    connect(&watcher, &QFileSystemWatcher::fileChanged, this, &QWpaSupplicantControlPrivate::ctrlIfaceChanged);
}

QWpaSupplicantControlPrivate::~QWpaSupplicantControlPrivate()
{
    detachCtrlIface();
}

bool QWpaSupplicantControlPrivate::attachCtrlIface(const QByteArray &path, bool attach)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "[QWpaSupplicantControl] Trying to connect to" << path;
    ctrlConn = wpa_ctrl_open(path.constData());
    if (!ctrlConn) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "[QWpaSupplicantControl] wpa_ctrl_open returned NULL, line" << 467;
        return false;
    }
    monitorConn = wpa_ctrl_open(path.constData());
    if (!monitorConn) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "[QWpaSupplicantControl] wpa_ctrl_open returned NULL, line" << 473;
        wpa_ctrl_close(ctrlConn);
        ctrlConn = nullptr;
        return false;
    }
    if (attach) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "[QWpaSupplicantControl] Trying to attach to";
        if (wpa_ctrl_attach(monitorConn) != 0) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "[QWpaSupplicantControl] Failed to attach to wpa_supplicant";
            wpa_ctrl_close(monitorConn);
            wpa_ctrl_close(ctrlConn);
            monitorConn = nullptr;
            ctrlConn = nullptr;
            return false;
        }
    }
    msgNotifier = new QSocketNotifier(qintptr(wpa_ctrl_get_fd(monitorConn)), QSocketNotifier::Read, this);
    const QString watched = QString::fromLocal8Bit(path);
    if (!watcher.files().contains(watched) && QFileInfo::exists(watched))
        watcher.addPath(watched);
    return true;
}

void QWpaSupplicantControlPrivate::detachCtrlIface()
{
    if (monitorConn) {
        delete msgNotifier;
        msgNotifier = nullptr;
        wpa_ctrl_detach(monitorConn);
        wpa_ctrl_close(monitorConn);
        monitorConn = nullptr;
    }
    if (ctrlConn) {
        wpa_ctrl_close(ctrlConn);
        ctrlConn = nullptr;
    }
}

void QWpaSupplicantControlPrivate::ctrlIfaceChanged(const QString &path)
{
    if (path.toLocal8Bit() != ctrlPath)
        return;
    detachCtrlIface();
    watcher.removePath(path);
    ifname.clear();
    ctrlPath.clear();
}

QWpaSupplicantControl::QWpaSupplicantControl(QObject *parent)
    : QWpaSupplicantControl(QString::fromLatin1(WpaSupplicantCtrlIfPath), parent)
{ }

QWpaSupplicantControl::QWpaSupplicantControl(const QString &ctrlDir, QObject *parent)
    : QWpaSupplicantControl(ctrlDir, QString::fromLatin1(WpaSupplicantCtrlIfGlobal), parent)
{ }

QWpaSupplicantControl::QWpaSupplicantControl(const QString &ctrlDir, const QString &globalCtrlPath, QObject *parent)
    : QObject(parent)
    , d(new QWpaSupplicantControlPrivate(ctrlDir, globalCtrlPath))
{
    openCtrlConnection();
}

QWpaSupplicantControl::~QWpaSupplicantControl() = default;

bool QWpaSupplicantControl::openCtrlConnection(const QString &name)
{
    const char *where = "bool QWpaSupplicantControl::openCtrlConnection(const QString&)";
    QByteArray takenName;
    QByteArray path;
    bool attach = true;
    if (!name.isEmpty()) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << where << "trying interface #1" << name;
        const QString candidate = d->ctrlDir + QLatin1Char('/') + name;
        if (QFileInfo::exists(candidate)) {
            takenName = name.toLocal8Bit();
            path = candidate.toLocal8Bit();
        }
    }
    if (path.isEmpty()) {
        const QList<QByteArray> names = interfaces();
        if (!names.isEmpty()) {
            takenName = names.first();
            path = d->ctrlDir.toLocal8Bit() + '/' + takenName;
            OrvLogMessage(OrvLog::Debug, OrvLog::Network) << where << "trying interface #2" << takenName;
        }
    }
    if (path.isEmpty() && QFileInfo::exists(d->globalCtrlPath)) {
        path = d->globalCtrlPath.toLocal8Bit();
        takenName.clear();
        attach = false;
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << where << "trying interface #3" << path;
    }

    d->detachCtrlIface();
    d->ifname.clear();
    d->ctrlPath.clear();
    if (path.isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "[QWpaSupplicantControl] WpaIfNotFound";
        return false;
    }
    if (!d->attachCtrlIface(path, attach)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << "[QWpaSupplicantControl] Cannot open connection to wpa_supplicant interface" << path;
        return false;
    }
    d->ifname = takenName;
    d->ctrlPath = path;
    connect(d->msgNotifier, &QSocketNotifier::activated, this, &QWpaSupplicantControl::receiveMessages);

    QByteArray reply(ReplySize, '\0');
    ctrlRequest(command("INTERFACES"), reply);
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << where << reply;
    ctrlRequest(command("AP_SCAN", "1"));
    return true;
}

QByteArray QWpaSupplicantControl::ifname() const
{
    return d->ifname;
}

QList<QByteArray> QWpaSupplicantControl::interfaces() const
{
    QList<QByteArray> names;
    DIR *dir = opendir(d->ctrlDir.toLocal8Bit().constData());
    if (!dir)
        return names;
    while (const struct dirent *entry = readdir(dir)) {
        const QByteArray entryName(entry->d_name);
        if (entryName == "." || entryName == "..")
            continue;
        if (entry->d_type == DT_SOCK || entry->d_type == DT_UNKNOWN)
            names.append(entryName);
    }
    closedir(dir);
    return names;
}

int QWpaSupplicantControl::ctrlRequest(const WpaCommand &cmd, QByteArray &reply)
{
    if (!d->ctrlConn)
        return -3;
    if (isListed(verbose_cmd, cmd.name))
        wifiLog(OrvLog::Debug) << "cmd   : " << cmd.logForm();
    const QByteArray text = cmd.join();
    size_t length = size_t(reply.size());
    const int result = wpa_ctrl_request(d->ctrlConn, text.constData(), size_t(text.size()), reply.data(), &length, nullptr);
    if (result == -2) {
        wifiLog(OrvLog::Warning) << "command" << cmd.logForm() << "timeout";
        return -2;
    }
    if (result < 0) {
        wifiLog(OrvLog::Warning) << "command" << cmd.logForm() << "failed";
        return -5;
    }
    reply.truncate(qsizetype(length));
    reply = reply.trimmed();
    if (isListed(verbose_cmd_reply, cmd.name))
        wifiLog(OrvLog::Debug) << "reply : " << reply;
    return 0;
}

bool QWpaSupplicantControl::ctrlRequest(const WpaCommand &cmd)
{
    QByteArray reply(ReplySize, '\0');
    if (ctrlRequest(cmd, reply) == 0 && reply == "OK")
        return true;
    wifiLog(OrvLog::Warning) << "command" << cmd.logForm() << "returned error reply" << reply;
    return false;
}

bool QWpaSupplicantControl::ping()
{
    QByteArray reply(ReplySize, '\0');
    return ctrlRequest(command("PING"), reply) == 0 && reply == "PONG";
}

bool QWpaSupplicantControl::scan()
{
    QByteArray reply(ReplySize, '\0');
    const WpaCommand cmd = command("SCAN");
    if (ctrlRequest(cmd, reply) == 0 && (reply == "OK" || reply == "FAIL-BUSY"))
        return true;
    wifiLog(OrvLog::Warning) << "command" << cmd.logForm() << "returned error reply" << reply;
    return false;
}

QList<BssInfo> QWpaSupplicantControl::scanResults()
{
    QList<BssInfo> list;
    for (int index = 0;; ++index) {
        QByteArray reply(ReplySize, '\0');
        if (ctrlRequest(command("BSS", QByteArray::number(index)), reply) != 0 || reply.startsWith("FAIL")) {
            wifiLog(OrvLog::Warning) << "Request failed for BSS#" << index;
            break;
        }
        if (reply.isEmpty())
            break;
        const BssInfo info = WpaReplyParser::parseBss(reply);
        if (info.bssid.isEmpty())
            break;
        if (info.ssid != QLatin1String("<hidden>"))
            list.append(info);
    }
    std::sort(list.begin(), list.end(), &BssInfo::lessThan);
    return list;
}

BssInfo QWpaSupplicantControl::bssInfo(const QString &indexOrBssid)
{
    QByteArray reply(ReplySize, '\0');
    if (ctrlRequest(command("BSS", indexOrBssid.toLatin1()), reply) != 0)
        return BssInfo();
    return WpaReplyParser::parseBss(reply);
}

BssInfo QWpaSupplicantControl::bssInfo(int index)
{
    return bssInfo(QString::number(index));
}

QList<ConfiguredNetwork> QWpaSupplicantControl::configuredNetworks()
{
    QByteArray reply(NetworkListReplySize, '\0');
    if (ctrlRequest(command("LIST_NETWORKS"), reply) != 0)
        return QList<ConfiguredNetwork>();
    return WpaReplyParser::parseNetworkList(reply);
}

ConfiguredNetwork QWpaSupplicantControl::configuredNetwork(const QString &ssid)
{
    const QList<ConfiguredNetwork> networks = configuredNetworks();
    for (const ConfiguredNetwork &network : networks) {
        if (network.ssid == ssid)
            return network;
    }
    return ConfiguredNetwork();
}

ActiveConnectionInfo QWpaSupplicantControl::activeConnectionInfo()
{
    QByteArray reply(ReplySize, '\0');
    if (ctrlRequest(command("STATUS"), reply) != 0) {
        wifiLog(OrvLog::Warning) << "can't get status";
        return ActiveConnectionInfo();
    }
    QByteArray unknownState;
    const ActiveConnectionInfo info = WpaReplyParser::parseStatus(reply, &unknownState);
    if (!unknownState.isNull()) {
        // The log puts the text in double quotes.
        wifiLog(OrvLog::Warning) << "unknown status received:" << QString::fromLatin1(unknownState);
    }
    return info;
}

int QWpaSupplicantControl::status()
{
    return activeConnectionInfo().state;
}

int QWpaSupplicantControl::addNetwork()
{
    QByteArray reply(ReplySize, '\0');
    if (ctrlRequest(command("ADD_NETWORK"), reply) != 0)
        return -1;
    return WpaReplyParser::parseAddNetwork(reply);
}

bool QWpaSupplicantControl::hasWps()
{
    QByteArray reply(ReplySize, '\0');
    return ctrlRequest(command("GET_CAPABILITY", "eap"), reply) == 0 && WpaReplyParser::hasWsc(reply);
}

bool QWpaSupplicantControl::selectNetwork(int id)
{
    return ctrlRequest(command("SELECT_NETWORK", QByteArray::number(id)));
}

void QWpaSupplicantControl::enableNetwork(int id)
{
    ctrlRequest(command("ENABLE_NETWORK", QByteArray::number(id)));
}

void QWpaSupplicantControl::disableNetwork(int id)
{
    ctrlRequest(command("DISABLE_NETWORK", QByteArray::number(id)));
}

void QWpaSupplicantControl::disableAllNetworks()
{
    ctrlRequest(command("DISABLE_NETWORK", "all"));
}

bool QWpaSupplicantControl::removeNetwork(int id)
{
    return ctrlRequest(command("REMOVE_NETWORK", QByteArray::number(id)));
}

bool QWpaSupplicantControl::removeAllNetworks()
{
    return ctrlRequest(command("REMOVE_NETWORK", "all"));
}

bool QWpaSupplicantControl::setNetworkParameter(int id, const QString &name, const QString &value, bool quote)
{
    WpaCommand cmd = command("SET_NETWORK", QByteArray::number(id));
    cmd.args.append(name.toUtf8());
    cmd.args.append(quote ? '"' + value.toUtf8() + '"' : value.toUtf8());
    return ctrlRequest(cmd);
}

bool QWpaSupplicantControl::setParameter(const QString &name, const QString &value, bool quote)
{
    WpaCommand cmd = command("SET", name.toUtf8());
    cmd.args.append(quote ? '"' + value.toUtf8() + '"' : value.toUtf8());
    return ctrlRequest(cmd);
}

bool QWpaSupplicantControl::saveConfig()
{
    return ctrlRequest(command("SAVE_CONFIG"));
}

void QWpaSupplicantControl::disconnect()
{
    ctrlRequest(command("DISCONNECT"));
}

void QWpaSupplicantControl::reassociate()
{
    ctrlRequest(command("REASSOCIATE"));
}

void QWpaSupplicantControl::reconnect()
{
    ctrlRequest(command("RECONNECT"));
}

void QWpaSupplicantControl::reconfigure()
{
    ctrlRequest(command("RECONFIGURE"));
}

void QWpaSupplicantControl::preAuth(int index)
{
    const BssInfo info = bssInfo(index);
    if (!info.bssid.isEmpty())
        ctrlRequest(command("PREAUTH", info.bssid.toLatin1()));
}

void QWpaSupplicantControl::sendReply(const QByteArray &field, const QByteArray &value, int id)
{
    WpaCommand cmd{QString()};
    cmd.name = "CTRL-RSP-" + field + '-' + QByteArray::number(id) + '-' + value;
    ctrlRequest(cmd);
}

void QWpaSupplicantControl::receiveMessages()
{
    while (d->monitorConn && wpa_ctrl_pending(d->monitorConn) > 0) {
        char buffer[ReplySize];
        size_t length = ReplySize - 1;
        if (wpa_ctrl_recv(d->monitorConn, buffer, &length) != 0)
            continue;
        buffer[length] = '\0';
        const WpaReplyParser::Event event = WpaReplyParser::parseEvent(QByteArray(buffer, qsizetype(length)));
        switch (event.kind) {
        case WpaReplyParser::Event::Malformed:
            wifiLog(OrvLog::Warning) << "invalid event message format: malformed priority level";
            break;
        case WpaReplyParser::Event::Request:
            Q_EMIT requestReceived(WpaReplyParser::requestTypeFromField(event.field), event.networkId, event.message);
            break;
        case WpaReplyParser::Event::ScanResults: Q_EMIT scanDone(); break;
        case WpaReplyParser::Event::Connected:
            wifiLog(OrvLog::Debug) << "connected";
            Q_EMIT connected(activeConnectionInfo());
            Q_EMIT connectUpdated(ConnectStatus_Connected, bssInfo(event.bssid));
            break;
        case WpaReplyParser::Event::Disconnected: {
            const QString reason = WpaReplyParser::reasonDescription(event.reason);
            wifiLog(OrvLog::Debug) << "disconnected from" << event.bssid << "reason"
                                   << (reason.isEmpty() ? QStringLiteral("reason_code=%1").arg(event.reason) : reason);
            d->lastBssid = event.bssid;
            QTimer::singleShot(orv_applyFastTimeMultiplyer(DisconnectWaitMs), this, &QWpaSupplicantControl::sendDisconnectSignal);
            break;
        }
        case WpaReplyParser::Event::HandshakeFailed:
            if (!d->lastBssid.isEmpty() && d->lastBssid != QLatin1String("00:00:00:00:00:00")) {
                wifiLog(OrvLog::Warning) << "handshake failed with" << d->lastBssid;
                Q_EMIT connectUpdated(ConnectStatus_WpaHandShakeFailed, bssInfo(d->lastBssid));
            }
            break;
        case WpaReplyParser::Event::AuthTimeout: {
            ActiveConnectionInfo info;
            info.bssid = event.bssid;
            Q_EMIT disconnected(info);
            if (!event.bssid.contains(QLatin1String("00:00:00:00:00:00")))
                Q_EMIT connectUpdated(ConnectStatus_Timeout, bssInfo(event.bssid));
            break;
        }
        case WpaReplyParser::Event::Ignored: break;
        }
    }
}

void QWpaSupplicantControl::sendDisconnectSignal()
{
    if (activeConnectionInfo().bssid.isEmpty())
        Q_EMIT connectUpdated(ConnectStatus_NotConnected, bssInfo(d->lastBssid));
}

#include "moc_qwpasupplicantcontrol.cpp"
#include "moc_qwpasupplicantcontrol_p.cpp"
