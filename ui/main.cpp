#include "core/orvconfig.h"
#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "core/orvmsghandler.h"
#include "core/orvtime.h"
#include "network/orvlogenvironment.h"
#include "orvzuwiring.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>

int main(int argc, char *argv[])
{
    const QByteArray currentPath = qgetenv("ORV_APP_CURRENT_PATH");
    if (!currentPath.isEmpty())
        QDir::setCurrent(QString::fromLocal8Bit(currentPath));
    else if (argc > 0)
        QDir::setCurrent(QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath());

    OrvMsgHandler::instance()->setIdent(QStringLiteral("ZuUI"));
    qInstallMessageHandler(OrvMsgHandler::handlerPtr());
    OrvLog::instance()->setLogLevel(Utils::logLevelFromEnviroment());
    Utils::setupLogModulesFromEnviroment();

    OrvConfig::init(QStringLiteral("settings.cfg"));
    OrvConfig::init(QStringLiteral("/mnt/persistent/settings.cfg"));

    QApplication app(argc, argv);
    orv_initializeApplicationTime();
    Zu::installServices();

    OrvLogMessage(OrvLog::Error, OrvLog::Core)
        << "APP:"
        << "framework started at" << orv_currentDateTime() << "profile locale"
        << OrvConfig::instance()->value(QStringLiteral("Profile"), QStringLiteral("locale"), QStringLiteral("ru")).toString();
    return 0;
}
