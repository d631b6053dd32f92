#include "app/orvzuuistartup.h"

#include "network/orvlogcontroller.h"
#include "network/orvlogenvironment.h"

#include "app/applicationcontroller.h"
#include "app/core/applicationcontext.h"
#include "app/orvzuframeworkfactory.h"
#include "app/orvzuuibase.h"
#include "app/orvzuuiversion.h"
#include "app/startscreenshots.h"
#include "app/translationfiles.h"
#include "core/orvapplication.h"
#include "core/orvconfig.h"
#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "core/orvmsghandler.h"
#include "core/orvregistry.h"
#include "core/orvstb.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvrandom.h"
#include "platform/client/orvsdp.h"
#include "toolkit/orvsdpviewscontext.h"
#include "widgets/orvzukeyboardinputcontext.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <QtCore/QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

// Resource sets of the static libraries; each needs its initialiser called.
static void initResourceSets()
{
    Q_INIT_RESOURCE(core_config);
    Q_INIT_RESOURCE(core_translations);
    Q_INIT_RESOURCE(core_styles_sd);
    Q_INIT_RESOURCE(core_styles_hd);
}

namespace {

const char s_startupTag[] = "ZUUI:";
const int s_wiredMedia = OrvStb::MediaWired;
const unsigned s_boardWithShortNtpWait = 4;
const int s_shortNtpWaitMs = 10000;
const int s_ntpWaitMs = 60000;

const char *resolutionName(OrvStb::GraphicResolution resolution)
{
    switch (resolution) {
    case OrvStb::SD480: return "SD480";
    case OrvStb::SD576: return "SD576";
    case OrvStb::HD720: return "HD720";
    case OrvStb::HD1080: return "HD1080";
    default: return "unknown";
    }
}

} // namespace

namespace Zu {

QByteArray messageLine(const QDateTime &time, const QString &text)
{
    return time.toString(QStringLiteral("yy.MM.dd hh:mm:ss.zzz")).toLatin1() + ' ' + text.toLocal8Bit();
}

void qtMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg:
    case QtWarningMsg:
    case QtCriticalMsg: std::fprintf(stderr, "%s\n", messageLine(orv_currentDateTime(), text).constData()); break;
    case QtFatalMsg: std::fprintf(stderr, "%s\n", messageLine(orv_currentDateTime(), text).constData()); std::abort();
    }
}

QString chooseLocaleName(OrvRegistry *registry, const OrvConfig *config)
{
    const QString key = QStringLiteral("localeName");
    QString name = registry ? registry->value(key).toString() : QString();
    if (name.isEmpty() && config) {
        name = config->value(QStringLiteral("Profile"), QStringLiteral("locale")).toString();
        if (registry)
            registry->setValue(key, name, OrvRegistry::Memory);
    }
    return name;
}

QString translationFileFor(const QString &localeName)
{
    const QString file = interfaceTranslationFile(localeName);
    // Without a language of its own the box speaks English rather than
    // showing the text ids.
    return QFile::exists(file) ? file : interfaceTranslationFile(QStringLiteral("en"));
}

bool waitsForNetworkTime(int interfaceMedia, bool carrierDetected)
{
    return interfaceMedia != s_wiredMedia || carrierDetected;
}

int networkTimeTimeoutMs(unsigned boardType)
{
    return boardType == s_boardWithShortNtpWait ? s_shortNtpWaitMs : s_ntpWaitMs;
}

int start(int argc, char **argv, void (*installServices)())
{
    initResourceSets();

    const QByteArray currentPath = qgetenv("ORV_APP_CURRENT_PATH");
    if (!currentPath.isEmpty())
        QDir::setCurrent(QString::fromLocal8Bit(currentPath));
    else if (argc > 0)
        QDir::setCurrent(QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath());

    // A seed only: the clock's seconds are all it needs.
    std::srand(unsigned(std::time(nullptr)));
    Helpers::seedRandomGenerator(quint32(std::time(nullptr)));

    OrvMsgHandler::instance()->setIdent(QStringLiteral("ZuUI"));
    qInstallMessageHandler(&qtMessageHandler);
    OrvLog::instance()->setLogLevel(Utils::logLevelFromEnviroment());
    Utils::setupLogModulesFromEnviroment();

    OrvConfig::init(QStringLiteral("settings.cfg"));
    OrvConfig::init(QStringLiteral("/mnt/persistent/settings.cfg"));

    // The device variant whose identity the environment can override, GUI on.
    OrvApplication app(argc, argv, nullptr, true, true, new OrvZuFrameworkFactory);
    // Ends after the main window, before the application object.
    auto logController = std::make_unique<OrvLogController>();
    // Named before the services are made, which find their files by it.
    QCoreApplication::setApplicationName(QStringLiteral("velmora-client"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(OrvZuUIVersion::version()));
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    if (installServices)
        installServices();

    // Qt's own secure default TLS configuration stays in place.
    OrvSDP::instance()->setDeviceType(0);
    auto *context = new ApplicationContext(&app);
    setGlobalApplicationContext(context);
    initGlobalViewsContext();

    const QString localeName = chooseLocaleName(OrvRegistry::instance(), OrvConfig::instance());
    const QLocale locale(localeName);
    QLocale::setDefault(locale);

    if (OrvStb *stb = OrvStb::instance()) {
        const QString iface = stb->defaultNetworkInterface();
        if (waitsForNetworkTime(stb->networkInterfaceMedia(iface), stb->isNetworkInterfaceCarrierDetected(iface)))
            app.waitForNTP(networkTimeTimeoutMs(stb->boardType()));
    }

    app.setLocale(locale);
    app.setTranslator(translationFileFor(localeName));

    int result = 0;
    {
        OrvZuUIBase window;
        // Qt 6 has no application-wide input context: the context watches
        // the application's keys itself. It ends before the window, which
        // holds its keyboard panel.
        OrvZuKeyboardInputContext inputContext;
        inputContext.setParentWidgetForKeyboard(&window);
        context->setKeyboardContext(&inputContext);
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_startupTag << "keyboard input context installed";
        window.show();
        QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, &QCoreApplication::quit);

        qDebug() << "Current path:" << QDir::currentPath();

        QTimer::singleShot(0, &app, [&window] {
            OrvStb *stb = OrvStb::instance();
            OrvLogMessage(OrvLog::Info, OrvLog::Core)
                << s_startupTag << "started, version" << OrvZuUIVersion::fullVersion() << "working directory" << QDir::currentPath()
                << "resolution" << (stb ? resolutionName(stb->graphicResolution()) : "unknown")
                << QStringLiteral("%1x%2").arg(window.width()).arg(window.height()).toLatin1().constData();
        });
        ApplicationController *controller = window.controller();
        // --screenshots <folder> [--screenshots-exit]: pictures of the start.
        std::unique_ptr<StartScreenshots> screenshots;
        const QStringList arguments = QCoreApplication::arguments();
        const int folderAt = arguments.indexOf(QStringLiteral("--screenshots"));
        if (folderAt > 0 && folderAt + 1 < arguments.size())
            screenshots = std::make_unique<StartScreenshots>(&window, controller, arguments.at(folderAt + 1),
                                                             arguments.contains(QStringLiteral("--screenshots-exit")));
        QTimer::singleShot(0, controller, &ApplicationController::start);

        result = app.exec();
        // However the loop ended, what the settings wrote stays.
        ApplicationController::flushPersistentRegistry();
        context->setKeyboardContext(nullptr);
    }
    logController.reset();
    // The context ends with the application object, after the device; its
    // services then find no device rather than a freed one.
    setGlobalApplicationContext(nullptr);
    return result;
}

} // namespace Zu
