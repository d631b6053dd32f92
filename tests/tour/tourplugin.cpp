// A generic input plug-in that walks the tour inside the real program. The
// program loads it like its remote-control plug-in, through
// QT_QPA_GENERIC_PLUGINS=orvtour; ORV_TOUR_ROUTE names the route file and
// ORV_TOUR_FOLDER the folder the pictures and the step log go to;
// ORV_SIMULATOR_LOG, when set, is the simulator's request log.
#include "tourdriver.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGenericPlugin>

#include <cstdio>

class OrvTourPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "tourplugin.json")
public:
    QObject *create(const QString &key, const QString &) override
    {
        if (key != QLatin1String("orvtour"))
            return nullptr;
        const QString routeFile = qEnvironmentVariable("ORV_TOUR_ROUTE");
        const QString folder = qEnvironmentVariable("ORV_TOUR_FOLDER");
        QString error;
        const QList<TourStep> route = readTourRoute(routeFile, &error);
        if (route.isEmpty() || folder.isEmpty()) {
            std::fprintf(stderr, "tour: %s\n", error.isEmpty() ? "ORV_TOUR_FOLDER is not set" : qPrintable(error));
            std::fflush(stderr);
            std::_Exit(2);
        }
        // The window system owns and deletes what a generic plug-in creates.
        return new TourDriver(route, folder, qEnvironmentVariable("ORV_SIMULATOR_LOG"));
    }
};

#include "tourplugin.moc"
