#include "network/orvlogcontroller.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "core/orvmsghandler.h"
#include "core/orvtime.h"
#include "network/orvpersistentenv.h"
#include "network/orvremoteendpoint.h"

#include <QtCore/QProcess>
#include <QtCore/QTime>
#include <QtCore/QTimerEvent>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace {

const char ForcedRemoteLogKey[] = "norflash.forced_remote_log";
const char ServersKey[] = "norflash.syslog_servers";
const char LevelKey[] = "forced_remote_log_level";
const char ModulesKey[] = "forced_remote_log_modules";
const char RebootCounterKey[] = "forced_remote_log_reboot_counter";

QString item(const QUrlQuery &query, const char *name)
{
    return query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
}

OrvLogMessage warning()
{
    return OrvLogMessage(OrvLog::Warning, OrvLog::Common);
}

QString outputFor(const QString &protocol)
{
    if (protocol == QLatin1String("tcp"))
        return QStringLiteral("syslog-tcp");
    if (protocol == QLatin1String("http") || protocol == QLatin1String("https"))
        return QStringLiteral("syslog-http");
    return QStringLiteral("syslog");
}

} // namespace

OrvLogController::OrvLogController(QObject *parent) : QObject(parent), m_scriptPath(QStringLiteral("/etc/init.d/syslog"))
{ }

OrvLogController::~OrvLogController() = default;

QString OrvLogController::scriptPath() const
{
    return m_scriptPath;
}

void OrvLogController::setScriptPath(const QString &path)
{
    m_scriptPath = path;
}

void OrvLogController::processCommand(const QString &command)
{
    const QUrl url(command.simplified());
    const QUrlQuery query(url);
    if (item(query, "commandType") != QLatin1String("RemoteLog"))
        return;
    const QString name = item(query, "commandName");
    if (name == QLatin1String("enable"))
        enableLog(url);
    else if (name == QLatin1String("disable"))
        disableLog();
}

void OrvLogController::enableLog(const QUrl &command)
{
    const QUrlQuery query(command);
    const QString server = item(query, "server");
    const QString port = item(query, "port");
    // The syslog script reads the server list: only plain end points pass.
    if ((!server.isEmpty() && !OrvRemoteEndpoint::isValidHost(server))
        || (!port.isEmpty() && !OrvRemoteEndpoint::isValidPort(port))) {
        warning() << "Remote log command refused: invalid server or port";
        return;
    }
    if (!server.isEmpty()) {
        const QString entry = port.isEmpty() ? server : server + QLatin1Char(':') + port;
        const QString servers = fw_getenv(QLatin1String(ServersKey), QString()).toString();
        if (!servers.startsWith(entry)) {
            warning() << "Remote log server set to" << server << "port" << port;
            fw_setenv(QLatin1String(ServersKey), entry + QLatin1Char(' ') + servers);
        }
    }
    const QString level = item(query, "level");
    m_level = level.isEmpty() ? int(OrvLog::Debug) : level.toInt();
    fw_setenv(QLatin1String(LevelKey), m_level);
    const QString modules = item(query, "modules");
    m_modules = modules.isEmpty() ? QStringLiteral("all") : modules;
    fw_setenv(QLatin1String(ModulesKey), m_modules);
    m_output = outputFor(item(query, "protocol"));

    const QString type = item(query, "type");
    if (type == QLatin1String("permanent")) {
        m_mode = Permanent;
    } else if (type == QLatin1String("once")) {
        fw_setenv(QLatin1String(RebootCounterKey), 1);
        m_mode = CountedBoots;
    } else if (type == QLatin1String("nboots")) {
        if (!query.hasQueryItem(QStringLiteral("n"))) {
            warning() << "n missing";
            return;
        }
        bool ok = false;
        const int boots = item(query, "n").toInt(&ok);
        if (!ok || boots <= 0) {
            warning() << "Invalid reboot count";
            return;
        }
        fw_setenv(QLatin1String(RebootCounterKey), boots);
        m_mode = CountedBoots;
    } else if (type == QLatin1String("timed")) {
        if (!query.hasQueryItem(QStringLiteral("duration"))) {
            warning() << "duration is missing";
            return;
        }
        const QTime duration = QTime::fromString(item(query, "duration"), QStringLiteral("hh:mm"));
        const int minutes = duration.isValid() ? duration.hour() * 60 + duration.minute() : 0;
        if (minutes <= 0) {
            warning() << "Invalid logging duration";
            return;
        }
        m_durationTimer.start(qMax(1, orv_applyFastTimeMultiplyer(minutes * 60000)), this);
        m_mode = Timed;
        fw_setenv(QLatin1String(RebootCounterKey), 1);
    } else {
        warning() << "Unknown log type";
        return;
    }
    if (m_mode != Timed)
        m_durationTimer.stop();
    if (m_mode != CountedBoots && m_mode != Timed)
        fw_removeenv(QLatin1String(RebootCounterKey));
    setRemoteLogEnabled(true, false);
}

void OrvLogController::disableLog()
{
    m_durationTimer.stop();
    m_mode = Off;
    fw_removeenv(QLatin1String(RebootCounterKey));
    setRemoteLogEnabled(false, false);
}

void OrvLogController::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_durationTimer.timerId())
        disableLog();
    else
        QObject::timerEvent(event);
}

void OrvLogController::setRemoteLogEnabled(bool on, bool keepDaemon)
{
    OrvMsgHandler::Outputs outputs = OrvMsgHandler::Console;
    if (on) {
        OrvLog::instance()->setLogLevel(m_level);
        OrvLog::instance()->setLogModules(m_modules);
        const QtMessageHandler previous = qInstallMessageHandler(OrvMsgHandler::handlerPtr());
        // Switched on twice, the first handler stays the one to go back to.
        if (!m_handlerKept || previous != OrvMsgHandler::handlerPtr()) {
            m_keptHandler = previous;
            m_handlerKept = true;
        }
        fw_setenv(QLatin1String(ForcedRemoteLogKey), m_output);
        outputs |= OrvMsgHandler::Syslog;
    } else {
        OrvLog::instance()->setLogLevel(0);
        OrvLog::instance()->setLogModules(OrvLog::Modules());
        // Never switched on in this run: the handler in place stays.
        if (m_handlerKept) {
            qInstallMessageHandler(m_keptHandler);
            m_keptHandler = nullptr;
            m_handlerKept = false;
        }
        fw_removeenv(QLatin1String(ForcedRemoteLogKey));
    }
    OrvMsgHandler::instance()->setOutputs(outputs);
    fw_flush();
    if (!keepDaemon)
        QProcess::startDetached(m_scriptPath, {QStringLiteral("restart")});
}

void OrvLogController::onApplicationStart()
{
    m_level = fw_getenv(QLatin1String(LevelKey), int(OrvLog::Debug)).toInt();
    m_modules = fw_getenv(QLatin1String(ModulesKey), QStringLiteral("all")).toString();
    const QString stored = fw_getenv(QLatin1String(ForcedRemoteLogKey), QString()).toString();
    m_output =
        (stored == QLatin1String("syslog-tcp") || stored == QLatin1String("syslog-http")) ? stored : QStringLiteral("syslog");
    const int counter = fw_getenv(QLatin1String(RebootCounterKey), 0).toInt();
    if (counter >= 2) {
        fw_setenv(QLatin1String(RebootCounterKey), counter - 1);
        setRemoteLogEnabled(true, true);
    } else if (counter == 1) {
        fw_removeenv(QLatin1String(RebootCounterKey));
        setRemoteLogEnabled(false, false);
    } else if (!stored.isEmpty()) {
        setRemoteLogEnabled(true, true);
    }
}

#include "moc_orvlogcontroller.cpp"
